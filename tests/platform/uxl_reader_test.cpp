// Reader of the output list: the blocks exactly as the list writers emit them.
#include "platform/uxl_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/uxl_calls.h"
#include "support/testenv.h"
#include "ui/uxltext.h"

namespace {

std::vector<Uxl_Kind> Kinds(const Uxl_Document& d) {
  std::vector<Uxl_Kind> k;
  for (const Uxl_Block& b : d.blocks) k.push_back(b.kind);
  return k;
}

TEST(UxlReader, ParagraphOfTheTextLayerExample) {
  // The text layer's own example, byte for byte.
  Uxl_Document d =
      Uxl_Read("\n#SHOWPARA\n0x20\n3\n2 2.3 2 0\n-1\n Belastung:\n#END_OF_TEXT\n0x0\n-1\n");
  ASSERT_EQ(d.paras.size(), 1u);
  const Uxl_Para& p = d.paras[0];
  EXPECT_EQ(p.flags, 0x20);
  EXPECT_EQ(p.format, 3);
  EXPECT_DOUBLE_EQ(p.indent[0], 2.3);
  EXPECT_DOUBLE_EQ(p.indent[1], 0.0);
  EXPECT_EQ(p.lines, std::vector<std::string>{"Belastung:"});
  EXPECT_EQ(p.char_flags, 0);
  EXPECT_EQ(d.skipped_keywords + d.skipped_commands, 0);
}

class UxlWriterReader : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    Reset_Uxl_Text();
  }
};

TEST_F(UxlWriterReader, TextLayerParagraphsWithSpacingAndIndents) {
  std::string list = Capture_Stream([](std::FILE* f) {
    UxlNewParagraph();
    UxlSetParaFormat(4);
    UxlPrintf(f, "Belastung:        ");
    UxlPrintf(f, "Streckenlast(konstant): g/p = %.2f / %.2f kN/m\n", 4.0, 2.0);
    UxlSetIndent(2.3);
    UxlAddVSpace(0.1);
    UxlSetParaFormat(4);
    UxlPrintf(f, "Einzellasten:    \n");
    UxlSetParaFormat(3);
    UxlPrintf(f, "F\xCE\\%d\xCEr: G/P = %.2f / %.2f kN,      \n", 1, 10.0, 5.0);
    UxlAddVSpace(0.3);
    UxlEndText(f);
  });
  Uxl_Document d = Uxl_Read(list);
  ASSERT_EQ(d.paras.size(), 3u) << list;
  EXPECT_EQ(d.paras[0].lines[0],
            "Belastung:        Streckenlast(konstant): g/p = 4.00 / 2.00 kN/m");
  EXPECT_EQ(d.paras[0].char_flags, 0x1004);  // another paragraph follows, 0.1 cm below
  EXPECT_DOUBLE_EQ(d.paras[0].space_below, 0.1);
  EXPECT_EQ(d.paras[1].format, 4);
  EXPECT_DOUBLE_EQ(d.paras[1].indent[0], 2.3);
  EXPECT_EQ(d.paras[2].format, 3);
  EXPECT_EQ(d.paras[2].lines[0], "F\xCE\\1\xCEr: G/P = 10.00 / 5.00 kN,      ");
  EXPECT_EQ(d.paras[2].char_flags, 0x1000);  // the closing block carries the 0.3 cm
  EXPECT_DOUBLE_EQ(d.paras[2].space_below, 0.3);
}

TEST_F(UxlWriterReader, CommentBlockWithTheLayoutCalls) {
  // The comment writer's sequence: flags, stored position, logo, margins, text, back.
  std::string list = Capture_Stream([](std::FILE* f) {
    UXL_setFlags_(f, 0x1000000);
    UXL_setFlags_(f, 0x8000000);
    UXL_setFlags_(f, 0x200);
    UXL_storeYPosition_(f, 1);
    std::fprintf(f, "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0.0 1.2 1.2 0.0\n");
    std::fprintf(f, "27 0.0 0.0 %%FONT%%\\UserCommentLogo.ocm\n-1\n");
    UXL_pushMargins_(f, 1);
    UXL_setMarginsCM_(f, 1, 1.4);
    UXL_restoreYPosition_(f, 1);
    UxlNewParagraph();
    UxlPrintf(f, "%s\n", "Erste Zeile");
    UxlPrintf(f, "%s\n", "Zweite Zeile");
    UxlSetTextEndFlag();
    UxlEndText(f);
    UXL_popMargins_(f);
    UXL_setYPositionCM_(f, 4, 0.0);
    UXL_setFlags_(f, 0x2000000);
  });
  Uxl_Document d = Uxl_Read(list);
  using K = Uxl_Kind;
  std::vector<K> expected = {K::SetFlags, K::SetFlags,    K::SetFlags,   K::StoreY,
                             K::Grafic,   K::PushMargins, K::SetMargins, K::RestoreY,
                             K::Para,     K::PopMargins,  K::SetY,       K::SetFlags};
  EXPECT_EQ(Kinds(d), expected) << list;
  EXPECT_EQ(d.blocks[0].ival, 0x1000000);
  EXPECT_EQ(d.blocks[2].ival, 0x200);
  EXPECT_EQ(d.blocks[6].ival, 1);
  EXPECT_DOUBLE_EQ(d.blocks[6].dval, 1.4);
  EXPECT_EQ(d.blocks[10].ival, 4);
  EXPECT_EQ(d.blocks[11].ival, 0x2000000);
  ASSERT_EQ(d.grafics.size(), 1u);
  const Uxl_Grafic& g = d.grafics[0];
  const std::vector<Uxl_Gcmd> cmds = Uxl_Commands(g);
  EXPECT_TRUE(g.frame_ok);
  EXPECT_EQ(g.size_word, -1);
  ASSERT_EQ(cmds.size(), 1u);
  EXPECT_EQ(cmds[0].code, 27);
  EXPECT_EQ(cmds[0].text, "%FONT%\\UserCommentLogo.ocm");
  EXPECT_EQ(d.paras[0].lines, (std::vector<std::string>{"Erste Zeile", "Zweite Zeile"}));
  EXPECT_EQ(d.paras[0].char_flags, 0x2000);
}

TEST(UxlCalls, TextFormOfEveryLayoutCall) {
  std::string list = Capture_Stream([](std::FILE* f) {
    UXL_setFlags_(f, 640);
    UXL_pushMargins_(f, 1);
    UXL_popMargins_(f);
    UXL_setMarginsCM_(f, 1, 0.7);
    UXL_storeYPosition_(f, 2);
    UXL_restoreYPosition_(f, 2);
    UXL_setYPositionCM_(f, 1, -0.8);
    UXL_reserveSpaceCM_(f, 2.5);
    UXL_setLayout_(f, 4114);
  });
  EXPECT_EQ(list,
            "#SETFLAGS\n 640\n\n#PUSHMARGINS\n 1\n\n#POPMARGINS\n\n#SETMARGINS\n 1 0.7\n\n"
            "#STOREYPOS\n 2\n\n#RESTOREYPOS\n 2\n\n#SETYPOS\n 1 -0.8\n\n#RESERVESPACE\n 2.5\n\n"
            "#SETLAYOUT\n 4114\n\n");
  EXPECT_EQ(UXL_setFlags_(nullptr, 512), 0);
}

TEST(UxlReader, DrawingCommandsOfTheDiagrams) {
  Uxl_Document d = Uxl_Read(
      "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n 0.000000 17.500000 3.000000 0.000000\n"
      "7 4\n2 0.01 1.0 \xAESystem\xAF\n"
      "35 2.300000 1.800000 0.500000 0.000000 Links-Fest\n"
      "34 2.300000 2.600000 ML_DOT\n"
      "9 4.0 2.4 4.8 2.8 210 \xAE"
      "5.00\xAF\n"
      "18 3 5.0 1.7 4.9 1.5 5.1 1.5\n"
      "99 1 2 3\n"
      "61\n50 255 0 0\n60\n"
      "-1\n");
  ASSERT_EQ(d.grafics.size(), 1u);
  const Uxl_Grafic& g = d.grafics[0];
  const std::vector<Uxl_Gcmd> cmds = Uxl_Commands(g);
  EXPECT_DOUBLE_EQ(g.frame[1], 17.5);
  EXPECT_DOUBLE_EQ(g.frame[2], 3.0);
  std::vector<int> codes;
  for (const Uxl_Gcmd& c : Uxl_Commands(g)) codes.push_back(c.code);
  EXPECT_EQ(codes, (std::vector<int>{7, 2, 35, 34, 9, 18, 61, 50, 60}));
  EXPECT_EQ(cmds[1].text, "System");
  EXPECT_EQ(cmds[2].text, "Links-Fest");
  EXPECT_EQ(cmds[2].num.size(), 4u);
  EXPECT_EQ(cmds[3].text, "ML_DOT");
  EXPECT_EQ(cmds[4].text, "5.00");
  EXPECT_DOUBLE_EQ(cmds[4].num[4], 210);
  EXPECT_EQ(cmds[5].num.size(), 7u);
  EXPECT_EQ(d.skipped_commands, 1);  // command 99 is skipped, the rest is read
}

TEST(UxlReader, HotSectionPictureOfTheFireDesign) {
  // Size word instead of -1, frame with bottom 0 and top above, a circle whose count line
  // has no line end, and a rectangle with a stray closing mark behind its last operand.
  std::string circle = " 18 32";
  for (int k = 0; k < 32; ++k) circle += " 10.0 " + std::to_string(k) + ".0\n";
  Uxl_Document d = Uxl_Read(
      "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n 2929\n 0.0 42.0 0.0 72.0\n"
      " 6 0.02\n 20 20\n 21 1\n" +
      circle +
      " 4 1\n 20 0\n 24 1.0 2.0 3.0 4.0\xAF\n"
      " 19 5.0 6.0 5.6 6.0 0.3\n"
      " 9 1.0 1.0 1.0 1.0 65746 \xAE"
      "7\xAF\n-1\n");
  ASSERT_EQ(d.grafics.size(), 1u);
  const Uxl_Grafic& g = d.grafics[0];
  const std::vector<Uxl_Gcmd> cmds = Uxl_Commands(g);
  EXPECT_EQ(g.size_word, 2929);
  EXPECT_DOUBLE_EQ(g.frame[3], 72.0);
  ASSERT_EQ(cmds.size(), 9u);
  EXPECT_EQ(cmds[3].code, 18);
  EXPECT_EQ(cmds[3].num.size(), 65u);
  EXPECT_DOUBLE_EQ(cmds[3].num[64], 31.0);
  EXPECT_EQ(cmds[6].code, 24);
  EXPECT_DOUBLE_EQ(cmds[6].num[3], 4.0);
  EXPECT_EQ(cmds[8].text, "7");
  EXPECT_EQ(d.skipped_commands, 0);
}

TEST(UxlReader, TablesWithAndWithoutTitles) {
  Uxl_Document d = Uxl_Read(
      "#SHOWTABLE\n0 1 1\n Lagerreaktionen\n (charakteristisch)\n 1 1 -1 -1 1\n8.0\n"
      "               A         B     \n minimal     12.00     30.00\n#END_OF_TEXT\n"
      "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n 'hei\xE1"
      "er' Querschnitt:\n#END_OF_TEXT\n"
      "#SHOWTABLE\n0 0 0\n1 1 -1 -1 2\n3.5 24.5\n Pkt     y      z\n#END_OF_TEXT\n");
  ASSERT_EQ(d.tables.size(), 3u);
  EXPECT_EQ(d.tables[0].titles,
            (std::vector<std::string>{"Lagerreaktionen", "(charakteristisch)"}));
  EXPECT_EQ(d.tables[0].widths, std::vector<double>{8.0});
  EXPECT_EQ(d.tables[0].rows.size(), 2u);
  EXPECT_EQ(d.tables[0].rows[1], "minimal     12.00     30.00");
  EXPECT_TRUE(d.tables[1].titles.empty());
  EXPECT_EQ(d.tables[1].rows, std::vector<std::string>{"'hei\xE1"
                                                       "er' Querschnitt:"});
  EXPECT_EQ(d.tables[2].widths, (std::vector<double>{3.5, 24.5}));
  EXPECT_EQ(d.tables[2].rows.size(), 1u);
}

TEST(UxlReader, HeadOfTheListAndLineEnds) {
  std::string head =
      "\n#LIBMASK\n%FONT%\\MASKEN.UXL\n\n\n#LIBMACRO\n%EXEC%\\Q7-VARBX\\UXL-MCRO.LB\n\n"
      "#SETFLAGS\n 512\n\n#CONTENTS\n Pos. Tr\x84ger\n\n#BOOKMARK\n 0\n"
      " System, Belastung und Ergebnisse\n\n";
  std::string crlf;
  for (char c : head) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  for (const std::string& list : {head, crlf, head.substr(0, head.size() - 2)}) {
    Uxl_Document d = Uxl_Read(list);
    using K = Uxl_Kind;
    ASSERT_EQ(Kinds(d),
              (std::vector<K>{K::LibMask, K::LibMacro, K::SetFlags, K::Contents, K::Bookmark}));
    EXPECT_EQ(d.blocks[0].text, "%FONT%\\MASKEN.UXL");
    EXPECT_EQ(d.blocks[2].ival, 512);
    EXPECT_EQ(d.blocks[3].text, "Pos. Tr\x84ger");
    EXPECT_EQ(d.blocks[4].ival, 0);
    EXPECT_EQ(d.blocks[4].text, "System, Belastung und Ergebnisse");
  }
}

TEST(UxlReader, UnknownAndBrokenBlocksAreSkipped) {
  Uxl_Document d = Uxl_Read(
      "#NEWBLOCK\n 1 2 3\n\n"
      "#SHOWGRAFIC\n0 0 0\n"                      // broken off by a keyword
      "#SHOWPARA\n0x0\n4\n-1\n Text\n"            // no end of text
      "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Zeile\n");  // no end of the list's table
  EXPECT_EQ(d.skipped_keywords, 1);
  ASSERT_EQ(d.grafics.size(), 1u);
  EXPECT_FALSE(d.grafics[0].frame_ok);
  ASSERT_EQ(d.paras.size(), 1u);
  EXPECT_EQ(d.paras[0].lines, std::vector<std::string>{"Text"});
  ASSERT_EQ(d.tables.size(), 1u);
  EXPECT_EQ(d.tables[0].rows, std::vector<std::string>{"Zeile"});
}

}  // namespace
