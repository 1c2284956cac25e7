// Page layout of the output list: sizes, positions, page breaks and the layout blocks.
#include "platform/uxl_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Figure(double w, double h) {
  char frame[96];
  std::snprintf(frame, sizeof frame, " %f %f %f %f\n", 0.0, w, h, 0.0);
  return std::string("#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n") + frame + "6 0.02\n1 0 0 1 1\n-1\n";
}

std::string Para(const std::string& text, int format = 4, double indent = 0.0) {
  char head[96];
  if (indent != 0.0)
    std::snprintf(head, sizeof head, "0x20\n%d\n2 %g 2 0\n-1\n", format, indent);
  else
    std::snprintf(head, sizeof head, "0x0\n%d\n-1\n", format);
  return "\n#SHOWPARA\n" + std::string(head) + " " + text + "\n#END_OF_TEXT\n0x0\n-1\n";
}

const Uxl_Item* First_Item(const Uxl_Layout& l, Uxl_Item_Kind kind, int page = 0) {
  for (const Uxl_Item& i : l.pages[page].items)
    if (i.kind == kind) return &i;
  return nullptr;
}

TEST(UxlLayout, FiguresStandAtTheirSizeInCm) {
  Uxl_Layout l = Uxl_Lay_Out(Uxl_Read(Figure(17.5, 3.0) + Figure(18.0, 2.5) + Figure(36.0, 2.0)));
  ASSERT_EQ(l.pages.size(), 1u);
  ASSERT_EQ(l.pages[0].items.size(), 3u);
  const Uxl_Item& a = l.pages[0].items[0];
  EXPECT_DOUBLE_EQ(a.x, kUxlTextLeft);
  EXPECT_DOUBLE_EQ(a.y, kUxlTextTop);
  EXPECT_DOUBLE_EQ(a.w, 17.5);
  EXPECT_DOUBLE_EQ(a.h, 3.0);
  EXPECT_DOUBLE_EQ(l.pages[0].items[1].w, 18.0);  // the full text column
  EXPECT_GT(l.pages[0].items[1].y, a.y + a.h);
  // Wider than the column: scaled down to it, in its own shape.
  EXPECT_DOUBLE_EQ(l.pages[0].items[2].w, kUxlTextRight - kUxlTextLeft);
  EXPECT_DOUBLE_EQ(l.pages[0].items[2].h, 1.0);
}

TEST(UxlLayout, FigureOfTheHotSectionTakesTheAreaOfItsSizeWord) {
  // 3.5 cm x 6 cm at 300 dpi, one bit a dot: the fire design's size word; frame 42 x 72.
  long size = static_cast<long>(3.5 / 2.54 * 300 * 6.0 / 2.54 * 300 * 0.125);
  Uxl_Grafic g;
  g.frame_ok = true;
  g.frame[1] = 42.0;
  g.frame[3] = 72.0;
  g.size_word = size;
  double w = 0, h = 0;
  ASSERT_TRUE(Uxl_Figure_Size(g, &w, &h));
  EXPECT_NEAR(w, 3.5, 0.01);
  EXPECT_NEAR(h, 6.0, 0.01);
}

TEST(UxlLayout, FiguresThatDoNotFitStartANewPage) {
  std::string list = "#SETFLAGS\n 512\n\n";
  for (int k = 0; k < 10; ++k) list += Figure(17.5, 3.0);
  Uxl_Layout l = Uxl_Lay_Out(Uxl_Read(list));
  // 26.2 cm of column take 8 figures of 3.0 cm with their gaps of 0.25 cm.
  ASSERT_EQ(l.pages.size(), 2u);
  EXPECT_EQ(l.pages[0].items.size(), 8u);
  EXPECT_EQ(l.pages[1].items.size(), 2u);
  EXPECT_DOUBLE_EQ(l.pages[1].items[0].y, kUxlTextTop);
  EXPECT_EQ(l.placed.size(), 10u);
}

TEST(UxlLayout, ParagraphFormatsAndIndents) {
  std::string list = Para("Belastung:", 3, 2.3) + Para("Material:", 4, 0.0);
  Uxl_Layout l = Uxl_Lay_Out(Uxl_Read(list));
  ASSERT_EQ(l.pages[0].items.size(), 2u);
  EXPECT_NEAR(l.pages[0].items[0].x, kUxlTextLeft + 2.3, 1e-9);  // format 3: at the indent
  EXPECT_NEAR(l.pages[0].items[1].x, kUxlTextLeft, 1e-9);        // format 4: first line
  EXPECT_EQ(l.pages[0].items[0].runs[0].utf8, "Belastung:");
}

TEST(UxlLayout, LongLinesWrapAtBlanksWithinTheColumn) {
  std::string words;
  for (int k = 0; k < 60; ++k) words += "Wort" + std::to_string(k) + " ";
  Uxl_Layout l = Uxl_Lay_Out(Uxl_Read(Para(words, 4, 2.3)));
  const std::vector<Uxl_Item>& items = l.pages[0].items;
  ASSERT_GE(items.size(), 3u);
  EXPECT_NEAR(items[0].x, kUxlTextLeft, 1e-9);
  for (size_t k = 1; k < items.size(); ++k) {
    EXPECT_NEAR(items[k].x, kUxlTextLeft + 2.3, 1e-9);  // further lines at the indent
    EXPECT_GT(items[k].y, items[k - 1].y);
  }
  for (const Uxl_Item& i : items) EXPECT_LE(i.x + i.w, kUxlTextRight + 1e-6);
  // A word longer than the column is cut, not lost.
  Uxl_Layout cut = Uxl_Lay_Out(Uxl_Read(Para(std::string(400, 'x'))));
  int chars = 0;
  for (const Uxl_Item& i : cut.pages[0].items) {
    EXPECT_LE(i.w, kUxlTextRight - kUxlTextLeft + 1e-6);
    for (const Uxl_Run& r : i.runs) chars += r.chars;
  }
  EXPECT_EQ(chars, 400);
}

// Words joined by the no-break space of code page 850 (0xFF) wrap as one word: a value
// stays with its unit. Forty pairs "12.50 kN" on a line that takes some eight of them.
TEST(UxlLayout, NoBreakSpacesHoldTheirWordsOnOneLine) {
  std::string text;
  for (int k = 0; k < 40; ++k) text += "Wert" + std::to_string(k) + " = 12.50\xFFkN, ";
  Uxl_Layout l = Uxl_Lay_Out(Uxl_Read(Para(text, 3, 2.3)));
  const std::vector<Uxl_Item>& items = l.pages[0].items;
  ASSERT_GE(items.size(), 3u);
  int paare = 0;
  for (const Uxl_Item& i : items) {
    std::string zeile;
    for (const Uxl_Run& r : i.runs) zeile += r.utf8;
    // No line ends in a value whose unit went to the next line.
    const std::string t = zeile.substr(0, zeile.find_last_not_of(' ') + 1);
    EXPECT_NE(t.substr(t.size() - 5), "12.50") << zeile;
    for (size_t at = 0; (at = zeile.find("12.50\xC2\xA0kN", at)) != std::string::npos; ++at)
      ++paare;
  }
  EXPECT_EQ(paare, 40);
}

TEST(UxlLayout, CommentTextStandsBesideItsLogo) {
  std::string list = "#STOREYPOS\n 1\n\n" + Figure(1.2, 1.2) +
                     "#PUSHMARGINS\n 1\n\n#SETMARGINS\n 1 1.4\n\n#RESTOREYPOS\n 1\n\n" +
                     Para("Anmerkung") + "#POPMARGINS\n\n#SETYPOS\n 4 0\n\n" + Para("danach");
  Uxl_Layout l = Uxl_Lay_Out(Uxl_Read(list));
  const std::vector<Uxl_Item>& items = l.pages[0].items;
  ASSERT_EQ(items.size(), 3u);
  EXPECT_NEAR(items[1].x, kUxlTextLeft + 1.4, 1e-9);
  EXPECT_LT(items[1].y, items[0].y + items[0].h);  // beside the logo, not below it
  EXPECT_NEAR(items[2].x, kUxlTextLeft, 1e-9);     // margins restored
  EXPECT_GT(items[2].y, items[0].y + items[0].h);  // below the logo and the text
}

TEST(UxlLayout, GroupThatRunsOverThePageEndMovesWhole) {
  std::string list = "#SETFLAGS\n 512\n\n";
  for (int k = 0; k < 7; ++k) list += Figure(17.5, 3.0);
  list +=
      "#SETFLAGS\n 16777216\n\n" + Para("Titel") + Figure(17.5, 3.0) + "#SETFLAGS\n 33554432\n\n";
  Uxl_Layout l = Uxl_Lay_Out(Uxl_Read(list));
  ASSERT_EQ(l.pages.size(), 2u);
  EXPECT_EQ(l.pages[0].items.size(), 7u);
  ASSERT_EQ(l.pages[1].items.size(), 2u);
  EXPECT_EQ(l.pages[1].items[0].kind, Uxl_Item_Kind::Text);
  EXPECT_EQ(l.placed.size(), 9u);  // every block once, the moved ones on their new page
  EXPECT_EQ(l.placed.back().page, 1);
}

TEST(UxlLayout, ReserveSpaceAndVerticalMoves) {
  std::string list = Figure(17.5, 20.0) + "#RESERVESPACE\n 7.0\n\n" + Para("neue Seite") +
                     "#SETYPOS\n 2 3.0\n\n" + Para("bei 3 cm");
  Uxl_Layout l = Uxl_Lay_Out(Uxl_Read(list));
  ASSERT_EQ(l.pages.size(), 2u);
  ASSERT_EQ(l.pages[1].items.size(), 2u);
  EXPECT_LT(l.pages[1].items[0].y, kUxlTextTop + 0.6);
  EXPECT_GT(l.pages[1].items[1].y, kUxlTextTop + 3.0);
  EXPECT_LT(l.pages[1].items[1].y, kUxlTextTop + 3.6);
}

TEST(UxlLayout, TableRowsAreFixedPitchAndTheHeadIsBold) {
  std::string list =
      "#SHOWTABLE\n0 1 1\n Lagerreaktionen\n (charakteristisch)\n 1 1 -1 -1 1\n8.0\n"
      "    M\xCE\\A\xCEr        A     \n   kNm        kN    \n"
      " minimal     12.00     30.00\n st\x84ndig     10.00     20.00\n#END_OF_TEXT\n";
  Uxl_Layout l = Uxl_Lay_Out(Uxl_Read(list));
  std::vector<const Uxl_Item*> texts;
  int rules = 0;
  for (const Uxl_Item& i : l.pages[0].items) {
    if (i.kind == Uxl_Item_Kind::Text) texts.push_back(&i);
    rules += i.kind == Uxl_Item_Kind::Rule;
  }
  ASSERT_EQ(texts.size(), 6u);
  EXPECT_EQ(texts[0]->face, UXL_SANS_BOLD);
  EXPECT_EQ(texts[2]->face, UXL_MONO_BOLD);  // head rows: letters and units
  EXPECT_EQ(texts[3]->face, UXL_MONO_BOLD);
  EXPECT_EQ(texts[4]->face, UXL_MONO);
  EXPECT_EQ(rules, 3);  // under the titles, the head and the last row
  // One cell per character, a subscript included: the blanks after it keep the columns.
  double cell = Uxl_Text_Width(UXL_MONO, texts[2]->size, "0");
  ASSERT_EQ(texts[2]->runs.size(), 3u);
  EXPECT_NEAR(texts[2]->run_x[1], kUxlTextLeft + 4 * cell, 1e-9);
  EXPECT_NEAR(texts[2]->run_x[2], kUxlTextLeft + 5 * cell, 1e-9);
  // A row wider than the column is set smaller so that it fits.
  std::string wide = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n " + std::string(150, '9') + "\n#END_OF_TEXT\n";
  Uxl_Layout wide_layout = Uxl_Lay_Out(Uxl_Read(wide));
  const Uxl_Item* row = First_Item(wide_layout, Uxl_Item_Kind::Text);
  ASSERT_NE(row, nullptr);
  EXPECT_LE(row->w, kUxlTextRight - kUxlTextLeft + 1e-6);
}

TEST(UxlLayout, PageHeadFromContentsAndBookmarks) {
  std::string list = "#CONTENTS\n Pos. 1\n\n#BOOKMARK\n 0\n Ergebnisse\n\n" + Figure(17.5, 20.0) +
                     Figure(17.5, 20.0);
  Uxl_Layout l = Uxl_Lay_Out(Uxl_Read(list));
  ASSERT_EQ(l.pages.size(), 2u);
  EXPECT_EQ(l.pages[0].header, "Pos. 1");
  EXPECT_EQ(l.pages[1].header, "Pos. 1");
  EXPECT_EQ(l.title, "Pos. 1");
  ASSERT_EQ(l.bookmarks.size(), 1u);
  EXPECT_EQ(l.bookmarks[0].utf8, "Ergebnisse");
  EXPECT_EQ(l.bookmarks[0].page, 0);
}

TEST(UxlLayout, EndlessListsStopAtThePageLimit) {
  std::string list;
  for (int k = 0; k < kUxlMaxPages + 5; ++k) list += Figure(17.5, 20.0);
  Uxl_Layout l = Uxl_Lay_Out(Uxl_Read(list));
  EXPECT_TRUE(l.truncated);
  EXPECT_EQ(static_cast<int>(l.pages.size()), kUxlMaxPages);
}

}  // namespace
