// Reader of the UXL output list: turns the list's bytes (code page 850, CRLF or LF, with or
// without a final line end) into a sequence of blocks for the list viewer (uxl_view.h, which
// describes the format). The reader never fails: a block it cannot make sense of is kept as
// far as it was read or counted as skipped, and reading goes on at the next keyword line.
// Texts stay code page 850 bytes with their markup; uxl_font.h turns them into glyphs.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The markup byte of list texts: with the code that follows it, it changes the text's style
// and prints nothing (uxl_font.h); doubled, it prints the byte itself.
constexpr unsigned char kUxl_Markup = 0xCE;

// One drawing command of a graphics block: its number, its numeric operands and, for the
// commands that have one, its text operand (the text between 0xAE and 0xAF, or the file
// or symbol name).
struct Uxl_Gcmd {
  int code = 0;
  std::vector<double> num;
  std::string text;
};

// "#SHOWGRAFIC": the frame (left, right, bottom, top in the block's own units), the size
// word of the fourth line (-1: the frame is in cm; above 0: the byte count of a one-bit
// picture at 300 dpi whose area the block covers) and the command lines as the list holds
// them. A figure of a long beam holds hundreds of thousands of commands: they are kept as
// their text (a few bytes each) and read one at a time when the figure is drawn.
struct Uxl_Grafic {
  double frame[4] = {0, 0, 0, 0};
  long size_word = -1;
  bool frame_ok = false;
  std::string body;
};

// Reads the figure's drawing commands in their order and gives each to visit (the command
// is valid during the call only); commands the reader does not know are left out. Returns
// how many were left out.
int Uxl_For_Each_Command(const Uxl_Grafic& g, const std::function<void(const Uxl_Gcmd&)>& visit);
// All the figure's drawing commands.
std::vector<Uxl_Gcmd> Uxl_Commands(const Uxl_Grafic& g);

// One paragraph of a "#SHOWPARA" text: its flag word and format code, the space above
// (paragraph block) and below (the character block that follows), the indent pair and
// the text lines without their leading blank.
struct Uxl_Para {
  int flags = 0;
  int format = 4;
  double space_above = 0.0;
  double indent[2] = {0.0, 0.0};
  double space_below = 0.0;
  int char_flags = 0;
  std::vector<std::string> lines;
};

// "#SHOWTABLE": the three numbers of its first line, the title lines, the column line, the
// column widths and the rows (each without its leading blank).
struct Uxl_Table {
  int head[3] = {0, 0, 0};
  std::vector<std::string> titles;
  std::vector<double> columns;
  std::vector<double> widths;
  std::vector<std::string> rows;
};

// "#SHOWXYPLOT": a curve of segments over x with its plot size in cm, the y range and
// its texts (title, axis labels and notes).
struct Uxl_XYPlot {
  std::string title;
  double width = 0.0, height = 0.0;
  double x_from = 0.0, x_to = 0.0;
  double y_min = 0.0, y_max = 0.0;
  std::vector<double> x;  // two per segment: start and end
  std::vector<double> y;  // two per segment
  std::vector<std::string> labels;
  bool ok = false;
};

enum class Uxl_Kind {
  Grafic,
  Para,
  Table,
  XYPlot,
  SetFlags,
  Contents,
  Bookmark,
  LibMask,
  LibMacro,
  PushMargins,
  PopMargins,
  SetMargins,
  StoreY,
  RestoreY,
  SetY,
  ReserveSpace,
  SetLayout,
};

// One block of the list. Settings carry their numbers in ival/dval and their text in text.
struct Uxl_Block {
  Uxl_Kind kind = Uxl_Kind::SetFlags;
  int ival = 0;
  double dval = 0.0;
  std::string text;
  int index = -1;  // into the document's grafics, paras, tables or plots
};

struct Uxl_Document {
  std::vector<Uxl_Block> blocks;
  std::vector<Uxl_Grafic> grafics;
  std::vector<Uxl_Para> paras;
  std::vector<Uxl_Table> tables;
  std::vector<Uxl_XYPlot> plots;
  int skipped_keywords = 0;  // keyword lines the reader does not know
  int skipped_commands = 0;  // drawing commands it does not know
};

// Reads a whole list.
Uxl_Document Uxl_Read(std::string_view bytes);

// True when the bytes hold a block of a list (what Uxl_Read would find), without reading
// the rest.
bool Uxl_Has_Block(std::string_view bytes);

// 1 when the content block counts as a laid-out block (graphics, paragraph, table, plot).
inline bool Uxl_Is_Content(Uxl_Kind k) {
  return k == Uxl_Kind::Grafic || k == Uxl_Kind::Para || k == Uxl_Kind::Table ||
         k == Uxl_Kind::XYPlot;
}
