#include "output/kommentar.h"

#include <gtest/gtest.h>

#include "list_support.h"
#include "output/userblocks.h"
#include "platform/fonts.h"
#include "platform/uxl_font.h"
#include "platform/uxl_reader.h"
#include "ui/textfile.h"
#include "ui/uxltext.h"

namespace {

class CommentList : public ListTest {
 protected:
  static std::string Comment(const char* text) {
    return Capture([text](std::FILE* f) { Write_User_Comment(f, text); });
  }
  // The text lines of the comment's paragraph, without their leading blank.
  static std::vector<std::string> Text_Lines(const std::string& list) {
    std::vector<std::string> lines, all = Lines(list);
    size_t k = 0;
    while (k < all.size() && all[k] != "#SHOWPARA") ++k;
    k += 4;  // flags, format, end of the parameters
    for (; k < all.size() && all[k] != "#END_OF_TEXT"; ++k) lines.push_back(all[k].substr(1));
    return lines;
  }
  static int Width(const std::string& text) { return Get_Text_Width_in_Font(text.c_str(), 0x1000); }
};

TEST_F(CommentList, NoTextWritesNothing) {
  for (const char* text : {static_cast<const char*>(nullptr), "", " ", "\n"})
    EXPECT_EQ(Comment(text), "") << (text ? text : "null");
}

TEST_F(CommentList, TwoBlanksWriteTheBlock) {
  const std::string s = Comment("  ");
  EXPECT_TRUE(Contains(s,
                       "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0.0 1.2 1.2 0.0\n"
                       "27 0.0 0.0 %FONT%\\UserCommentLogo.ocm\n-1\n"));
  EXPECT_TRUE(Contains(s, "\n#SHOWPARA\n0x0\n4\n-1\n   \n#END_OF_TEXT\n0x2000\n-1\n"));
}

TEST_F(CommentList, LineFeedsAndEmptyLines) {
  const std::string s = Comment("erste Zeile\n\nletzte Zeile\n");
  EXPECT_EQ(Text_Lines(s), (std::vector<std::string>{"erste Zeile", " ", "letzte Zeile"}));
  EXPECT_TRUE(Contains(s, "#END_OF_TEXT\n0x2000\n-1\n"));
}

// Lines of the user's comment that read like the list's own lines stay text in the printed
// list: keyword lines begin in the first column, text lines behind the writer's blank. A
// line "#END_OF_TEXT" used to end the comment there and drop the rest.
TEST_F(CommentList, LinesThatLookLikeTheListsOwnStayText) {
  const std::vector<std::string> lines = {"Zeile 1", "#END_OF_TEXT", "  #END_OF_TEXT ", "#SHOWPARA",
                                          "-1",      "0x2000",       "Zeile 7"};
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  const std::string list = Comment(text.c_str());
  const Uxl_Document d = Uxl_Read(list);
  ASSERT_EQ(d.paras.size(), 1u) << list;
  EXPECT_EQ(d.paras[0].lines, lines);
  EXPECT_EQ(d.paras[0].char_flags, 0x2000);  // closed by the writer's own keyword line
  EXPECT_EQ(d.skipped_keywords + d.skipped_commands, 0);
  // The blocks behind the comment are read as before: margins back, position, flags.
  ASSERT_GE(d.blocks.size(), 3u);
  EXPECT_EQ(d.blocks[d.blocks.size() - 3].kind, Uxl_Kind::PopMargins);
  EXPECT_EQ(d.blocks.back().kind, Uxl_Kind::SetFlags);
}

// The list's markup byte 0xCE ("╬") typed in the comment is written doubled, so that the
// viewer prints it with the letter behind it instead of taking the pair as a style code:
// "A╬rB ╬\C" printed as "AB C" before.
TEST_F(CommentList, TheListsMarkupByteIsPrintedAsTyped) {
  const std::string typed = "A\xCErB \xCE\\C";
  const std::vector<std::string> lines = Text_Lines(Comment(typed.c_str()));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "A\xCE\xCErB \xCE\xCE\\C");
  EXPECT_EQ(Uxl_Plain_Text(lines[0]),
            "A\xE2\x95\xAC"
            "rB \xE2\x95\xAC\\C");  // UTF-8
  EXPECT_EQ(Uxl_Literal_Text("ohne"), "ohne");
}

TEST_F(CommentList, WordLongerThanTheLineIsCutWhereItCrossesTheLimit) {
  const std::string text(1000, 'x');
  const std::vector<std::string> lines = Text_Lines(Comment(text.c_str()));
  ASSERT_GT(lines.size(), 1u);
  std::string joined;
  for (size_t k = 0; k < lines.size(); ++k) {
    joined += lines[k];
    if (k + 1 == lines.size()) break;
    EXPECT_GT(Width(lines[k]), kCommentLineWidth) << k;
    EXPECT_LE(Width(lines[k].substr(0, lines[k].size() - 1)), kCommentLineWidth) << k;
  }
  EXPECT_EQ(joined, text);
}

TEST_F(CommentList, WrapsAfterTheLastBlankThatFits) {
  std::string text;
  for (int k = 0; k < 60; ++k) text += "Wort" + std::to_string(k) + (k % 7 == 3 ? "   " : " ");
  text += "\nNeue Zeile";
  const std::vector<std::string> lines = Text_Lines(Comment(text.c_str()));
  ASSERT_GT(lines.size(), 3u);
  std::string joined;
  for (size_t k = 0; k + 1 < lines.size(); ++k) {
    joined += lines[k];
    const std::string& l = lines[k];
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l.back(), ' ') << k;
    EXPECT_LE(Width(l.substr(0, l.size() - 1)), kCommentLineWidth) << k;
    // The next word would not have fitted.
    const std::string& next = lines[k + 1];
    if (k + 2 < lines.size()) {
      EXPECT_GT(Width(l + next.substr(0, next.find(' '))), kCommentLineWidth) << k;
    }
  }
  EXPECT_EQ(lines.back(), "Neue Zeile");
  EXPECT_EQ(joined + "\n" + lines.back(), text);
}

TEST_F(CommentList, FontIsRestored) {
  Pop_RFont_(0x1003);
  Comment("Text");
  EXPECT_EQ(Current_RFont(), 0x1003);
  Push_RFont_();
}

TEST_F(CommentList, CommentSectionFollowsItsSwitch) {
  Set_UserComment_Text("Anmerkung");
  UserComment.flag = 1;
  EXPECT_TRUE(
      Contains(Capture([](std::FILE* f) { Write_UserComment_to_UXL(f, 1); }), " Anmerkung\n"));
  EXPECT_EQ(Capture([](std::FILE* f) { Write_UserComment_to_UXL(f, 2); }), "");
  UserComment.flag = 0;
  EXPECT_EQ(Capture([](std::FILE* f) { Write_UserComment_to_UXL(f, 1); }), "");
}

}  // namespace
