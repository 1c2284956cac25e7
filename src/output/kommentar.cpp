#include "output/kommentar.h"

#include <cstring>
#include <string>
#include <string_view>

#include "output/userblocks.h"
#include "platform/fonts.h"
#include "platform/uxl_calls.h"
#include "ui/textfile.h"
#include "ui/uxltext.h"

namespace {

constexpr int kCommentFont = 0x1000;  // raster font of the list's running text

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
  // Keep the block together and remember the height at which the logo starts.
  UXL_setFlags_(list, 0x1000000);
  UXL_setFlags_(list, 0x8000000);
  UXL_setFlags_(list, 0x200);
  UXL_storeYPosition_(list, 1);
  std::fprintf(list, "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0.0 1.2 1.2 0.0\n");
  std::fprintf(list, "27 0.0 0.0 %%FONT%%\\UserCommentLogo.ocm\n");
  std::fprintf(list, "-1\n");
  // The text beside the logo: left margin 1.4 cm, back to the logo's height.
  UXL_pushMargins_(list, 1);
  UXL_setMarginsCM_(list, 1, 1.4);
  UXL_restoreYPosition_(list, 1);

  Pop_RFont_(kCommentFont);
  UxlNewParagraph();
  for (const char* zeile = text; *zeile;) {
    const char* naechste = nullptr;
    const int len = Next_Comment_Line(zeile, kCommentLineWidth, &naechste);
    if (len == 0)
      UxlPrintf(list, " \n");
    else
      UxlPrintf(list, "%s\n",
                Uxl_Literal_Text(std::string_view(zeile, static_cast<size_t>(len))).c_str());
    zeile = naechste;
  }
  UxlSetTextEndFlag();
  UxlEndText(list);
  Push_RFont_();

  // Margins back; continue below the block.
  UXL_popMargins_(list);
  UXL_setYPositionCM_(list, 4, 0.0);
  UXL_setFlags_(list, 0x2000000);
}

void Write_UserComment_to_UXL(std::FILE* list, int mode) {
  if (mode != 1) return;
  if (UserComment.flag && UserComment.text) Write_User_Comment(list, UserComment.text);
}
