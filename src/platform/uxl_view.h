// The list viewer and print manager of the host: renders the printed calculation (the UXL
// output list) on A4 pages with cairo, as a PDF and, for a quick look, PNG pages. Serves the
// print sheet (Quick_UXL_View_, Quick_UXL_Print_) and the command line ("--render").
//
// How the viewer reads the list. Keywords stand alone on a line beginning with "#"; the
// lines after a keyword are its arguments; lines outside blocks are ignored; a keyword the
// viewer does not know is skipped with its argument lines, a drawing command it does not
// know is skipped with its line; nothing stops the rendering.
//
//   #LIBMASK, #LIBMACRO  name of the host's symbol and macro library: read, not opened;
//                        the viewer draws the symbols the program uses itself (below).
//   #CONTENTS            the page head: the text stands at the top left of every page from
//                        the page it is read on, after the position number; the rest of
//                        the page's frame is told in uxl_frame.h.
//   #BOOKMARK            level line and text line: an entry of the PDF's outline.
//   #SETFLAGS            the flag word (decimal or 0x...). Its bits 0x1000000 and up are
//                        actions and leave the word as it is; a value with other bits
//                        replaces the word. 0x200: a block that does not fit on the rest of
//                        the page starts on the next one whole (the lists set it in their
//                        head and before every diagram); without it running text and tables
//                        break between lines. 0x1000000 opens and 0x2000000 closes a group of
//                        blocks kept on one page: when the group runs over the page end, it
//                        is laid out again from the top of a new page. 0x8000000 marks the
//                        group's blocks as placed side by side (the comment's logo and
//                        text): the stored positions already do that, so it changes nothing.
//                        All other bits (0x80, 0x100 ...) are kept and change nothing.
//   Layout blocks of the list library (uxl_calls.h), lengths in cm:
//     #PUSHMARGINS n / #POPMARGINS   save and restore both margins (n is not used).
//     #SETMARGINS side v             side 1: the left margin is v from the text area's left
//                                    edge; 2: the right margin v from its right edge; 3: both.
//     #STOREYPOS k / #RESTOREYPOS k  store the vertical position in slot k (0-8) / go back
//                                    to it (only on the page it was stored on).
//     #SETYPOS mode v                1: move by v; 2: v below the text area's top; 3: v below
//                                    the position of slot 1; 4: v below the lowest point
//                                    that any block reached since the last stored position.
//     #RESERVESPACE v                a new page unless v cm are left.
//     #SETLAYOUT code                low four bits 2: table lines at a closer pitch; other
//                                    codes (4113 ...) the normal pitch.
//
//   #SHOWGRAFIC  a figure: two lines of three numbers (not used), the size word, the frame
//     line "left right bottom top", the drawing commands, "-1". The figure is as large on
//     the page as its frame says in cm (size word -1) or, for a size word above 0, as large
//     as a one-bit 300-dpi picture of that many bytes in the frame's shape; a figure wider
//     than the text column or higher than a page is scaled down. Frame coordinates map
//     linearly onto the figure, so a frame with bottom below top (the fire design's section)
//     is drawn upright. Texts, line widths and symbols keep their size on paper. Commands
//     (operands may run on over following lines only for the corners of 18):
//       1 x1 y1 x2 y2        line                 2 x y «t»    text, (x, y) left end of its
//       4 n    line style: 2 dashed, 3 dotted, others solid        baseline
//       6 w    line width (cm)                     7 n  text size step: 1 5.5 pt, 2 6.5 pt,
//       9 x1 y1 x2 y2 n «t»  text in a box;             3 7 pt, 4 8 pt, 5 10 pt, 6 12 pt
//              n = 0x10000 * p + 100 * h + 10 * v + f: h 0 left, 1 right, 2 centred;
//              v 0 top, 1 centred, 2 on the bottom edge; f 1 frames the box; p 1 sets the
//              text above and right of the box's middle (a label beside a point). The
//              lists' 210 centres the text in its box.
//       18 n x1 y1 ... xn yn polygon, filled (and outlined under 21 1)
//       19 x1 y1 x2 y2 r     circular segment over the chord, radius |r|, bulging to the
//                            left of the chord's direction on the page for r > 0, to the
//                            right for r < 0, filled in the line colour (a bar is two)
//       20 n   fill shade of 18 and 24: 0 the fill colour (51); 1-50 the line colour at n
//              percent over white (the hot section's 20 is a light grey); above 50 the line
//              colour itself (the point-load arrowheads under "20 55" are solid dark blue).
//              Until a figure gives 20, shapes are filled in the line colour: the lists
//              colour the utilisation above 100 % and the minimum-reinforcement band by 50.
//       21 n   1: filled shapes get an outline in the line colour; 0: none (the start)
//       23 m n m = 1: texts of 2 and 9 stand on a background of the fill colour, n percent
//              of the text size wider than the text on every side (the lists write "23 1 15"
//              before dimension and load texts, so the lines under them are blanked out)
//       24 x1 y1 x2 y2       filled rectangle (outlined under 21 1)
//       27 x y file          picture in the rest of the frame from (x, y); %NAME% in the file
//                            name is the host folder NAME. A PNG is drawn; the comment logo
//                            (UserCommentLogo.ocm) is drawn by the viewer as a speech bubble;
//                            any other picture as a crossed-out box.
//       34 x y name          mask symbol: ML_DOT, a dot of 0.9 mm; other names draw nothing
//       35 x y s a name      support symbol at the beam point, s cm per symbol unit, turned by
//                            a degrees: P-Fest a pinned support (triangle with its hinge on a
//                            hatched ground line), Links-Fest and Rechts-Fest a fixed end (a
//                            wall hatched on the side away from the beam); other names draw
//                            nothing
//       50 r g b  line and text colour             51 r g b  fill colour
//       60, 61    bracket colour changes: nothing to do on a colour page
//     Each figure starts in black, white fill, width 0.01, size step 2, solid lines, filled
//     shapes in the line colour, no outline and no text background.
//
//   #SHOWPARA  running text: paragraph blocks (flag word, format code, "2 v" space above
//     when bit 0x10, "2 a 2 b" indents when bit 0x20, "-1"), text lines (one blank, the
//     text), "#END_OF_TEXT" and a character block (flag word, "2 v" space below when bit
//     0x1000; bit 4 says another paragraph block of the same text follows, otherwise "-1"
//     closes the text). Unit code 1 is mm, 2 cm, 3 pt. Format 3: every line starts at the
//     indent a; 1 centred; 2 right-aligned; 4 and any other: the paragraph's first line at
//     the margin and its further lines at the indent a. b indents from the right. Lines
//     are set in 9 pt and wrapped at blanks to the column; runs of blanks are kept. The
//     character block's bit 0x2000 (the end of the user comment) keeps the paragraph on one
//     page.
//   #SHOWTABLE  a table: a line of three numbers (not used), title lines, the column line
//     "r h -1 -1 k", k column widths (not needed: the rows are fixed-pitch text whose blanks
//     align the columns; one cell per character, markup included), the rows, "#END_OF_TEXT".
//     A table stands 0.15 cm below the block before it and keeps 0.5 cm below its last
//     line (the fire design's "#SETYPOS 1 -0.5" draws its next table up to it). The first
//     title line is bold. h not 0: the rows up to the first one holding a figure
//     with decimals are the head, set bold; r not 0: rules between titles and rows, below the
//     head and below the last row. Rows are 8 pt, smaller when the widest row needs it.
//   #SHOWXYPLOT  a curve over x (the fire design's stress-strain line) with its title, axis
//     texts and range, in its size in cm.
//
// List texts, the list font's bytes and the markup: see uxl_font.h.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/uxl_frame.h"

struct Uxl_Render_Report {
  int pages = 0;
  int content_blocks = 0;  // figures, paragraphs, tables and plots in the list
  int placed_blocks = 0;   // of these, the ones laid out on a page
  int skipped = 0;         // keywords and drawing commands the viewer does not know
  bool truncated = false;  // the page limit cut the list
  std::vector<std::string> png_files;
  std::string failed_file;  // the file that could not be written, if any
  std::string error;        // why not
};

// Renders list bytes to a PDF file and, when png_dpi > 0, each page to a PNG file named
// after the PDF ("LIST.pdf" gives "LIST-1.png", "LIST-2.png" ...). 1 done, 0 when a file
// cannot be written. The report (when given) says what was laid out. Every page stands in
// the frame (uxl_frame.h); without one given, a frame of the program and today's date.
// list_path names the list file the bytes came from (empty: none): pictures of the list are
// taken only from its folder and DATA, and nothing is written when the PDF or a page image
// would be the list itself (its name, a link to it, a second name of it; report->error
// says so). Each file written replaces its old one whole and is made for the list's readers
// (platform/files.h): list_read is the list as it was read, or null for the file at
// list_path as it is now.
int Uxl_Render_Pdf(std::string_view bytes, const std::string& pdf_path, int png_dpi,
                   Uxl_Render_Report* report, const Uxl_Page_Frame* frame = nullptr,
                   const std::string& list_path = std::string(),
                   const File_Stand* list_read = nullptr);
// The same in the default frame.
int Uxl_Render_Pdf(std::string_view bytes, const std::string& pdf_path, int png_dpi,
                   Uxl_Render_Report* report, const std::string& list_path);

// Renders every page into memory at the given resolution without writing files.
int Uxl_Render_In_Memory(std::string_view bytes, double dpi, Uxl_Render_Report* report);

// The PDF beside a list: its name with the extension replaced by ".pdf".
std::string Uxl_Pdf_Name(const std::string& list_path);

// Renders the member's list (list file name in Windows form) to the PDF beside it with PNG
// pages, and tells the user where it is; 1 done, 0 when the list cannot be read or the
// PDF cannot be written (a message says so).
int Quick_UXL_View_(const char* base_name, const char* list_file_name);
// The same for printing: the print-ready PDF beside the list, without PNG pages.
int Quick_UXL_Print_(const char* base_name, const char* list_file_name);

// The command line "varbx --render LIST.UXL [OUT.pdf]": renders the list to OUT.pdf (the
// list's name with ".pdf" by default) and PNG pages beside it. The exit status (0 done, 1 a
// file could not be read or written, the output would replace the list, or the input is not
// a list; 2 a wrong command line), or -1 when the command line is not a render command.
int Uxl_Render_Command(int argc, char** argv);
