#include "output/kommentar.h"

#include <cstring>
#include <string>

#include "output/userblocks.h"
#include "platform/fonts.h"
#include "ui/textfile.h"
#include "ui/uxltext.h"

namespace {

constexpr int kCommentFont = 0x1000;  // raster font of the list's running text

// Where the comment block asks the host's list library for its layout.
enum Comment_Layout_Step {
  COMMENT_BEFORE_LOGO,  // keep the block together, remember the height of the logo
  COMMENT_BESIDE_LOGO,  // text margin beside the logo, back to the logo's height
  COMMENT_AFTER_TEXT,   // margins back, continue below the block
};

// The list library's layout calls of the comment block. Stand-in until the list library's
// layout calls exist: the block is written without them, so the text follows below the logo
// instead of beside it.
void Write_Comment_Layout_Calls(std::FILE* list, Comment_Layout_Step step) {
  (void)list;
  (void)step;
}

bool Leerer_Kommentar(const char* text) {
  return !text || !*text || std::strcmp(text, " ") == 0 || std::strcmp(text, "\n") == 0;
}

}  // namespace

int Next_Comment_Line(const char* text, int limit, const char** next) {
  std::string prefix;
  int len = 0;
  bool zu_breit = false;
  // Take characters while the part taken so far fits the limit.
  while (text[len] != '\0' && text[len] != '\n') {
    prefix.assign(text, static_cast<size_t>(len));
    if (Get_Text_Width(prefix.c_str()) > limit) {
      zu_breit = true;
      break;
    }
    ++len;
  }
  if (!zu_breit) {
    *next = text[len] == '\n' ? text + len + 1 : text + len;
    return len;
  }
  // Too wide: end after the last blank of the line; a word longer than the line is cut
  // where it crossed the limit.
  for (int k = len - 1; k > 0; --k) {
    if (text[k] == ' ') {
      len = k + 1;
      break;
    }
  }
  if (len == 0) len = 1;  // always go on
  *next = text + len;
  return len;
}

void Write_User_Comment(std::FILE* list, const char* text) {
  if (!list || Leerer_Kommentar(text)) return;
  Write_Comment_Layout_Calls(list, COMMENT_BEFORE_LOGO);
  std::fprintf(list, "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0.0 1.2 1.2 0.0\n");
  std::fprintf(list, "27 0.0 0.0 %%FONT%%\\UserCommentLogo.ocm\n");
  std::fprintf(list, "-1\n");
  Write_Comment_Layout_Calls(list, COMMENT_BESIDE_LOGO);

  Pop_RFont_(kCommentFont);
  UxlNewParagraph();
  for (const char* zeile = text; *zeile;) {
    const char* naechste = nullptr;
    const int len = Next_Comment_Line(zeile, kCommentLineWidth, &naechste);
    if (len == 0)
      UxlPrintf(list, " \n");
    else
      UxlPrintf(list, "%.*s\n", len, zeile);
    zeile = naechste;
  }
  UxlSetTextEndFlag();
  UxlEndText(list);
  Push_RFont_();

  Write_Comment_Layout_Calls(list, COMMENT_AFTER_TEXT);
}

void Write_UserComment_to_UXL(std::FILE* list, int mode) {
  if (mode != 1) return;
  if (UserComment.flag && UserComment.text) Write_User_Comment(list, UserComment.text);
}
