// The list viewer end to end: hand-made lists of a two-span beam and of the checks, as the
// list writers emit them, rendered to PDF and read back with poppler's pdftotext.
#include "platform/uxl_view.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/messages.h"
#include "platform/uxl_draw.h"
#include "platform/uxl_font.h"
#include "platform/uxl_reader.h"
#include "support/alloc_count.h"
#include "support/testenv.h"

namespace {

// The text without its blanks, the no-break space (U+00A0, how a list keeps a value with
// its unit) included.
std::string Without_Blanks(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s.compare(i, 2, "\xC2\xA0") == 0) {
      ++i;
      continue;
    }
    if (!std::isspace(static_cast<unsigned char>(s[i]))) out += s[i];
  }
  return out;
}

int Pdf_Pages(const std::string& pdf) {
  std::string info = Command_Output("pdfinfo '" + pdf + "' 2>/dev/null");
  size_t at = info.find("Pages:");
  return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + 6);
}

// Every text of the list (figure texts, paragraph lines, table titles and rows, the head):
// as the viewer prints them, without blanks.
std::vector<std::string> List_Texts(const Uxl_Document& d) {
  std::vector<std::string> texts;
  auto add = [&](const std::string& cp850) {
    std::string t = Without_Blanks(Uxl_Plain_Text(cp850));
    if (!t.empty()) texts.push_back(t);
  };
  for (const Uxl_Grafic& g : d.grafics)
    for (const Uxl_Gcmd& c : Uxl_Commands(g))
      if (c.code == 2 || c.code == 9) add(c.text);
  for (const Uxl_Para& p : d.paras)
    for (const std::string& l : p.lines) add(l);
  for (const Uxl_Table& t : d.tables) {
    for (const std::string& l : t.titles) add(l);
    for (const std::string& l : t.rows) add(l);
  }
  for (const Uxl_XYPlot& p : d.plots) {
    add(p.title);
    for (const std::string& l : p.labels) add(l);
  }
  for (const Uxl_Block& b : d.blocks)
    if (b.kind == Uxl_Kind::Contents) add(b.text);
  return texts;
}

class UxlView : public TempDirTest {
 protected:
  // Renders a fixture of tests/platform/data and checks what every list must give: every
  // block laid out, every text in the PDF's text. Returns the PDF's text.
  std::string Render_Fixture(const std::string& name, int pages) {
    return Render_Source("tests/platform/data/" + name, pages);
  }
  // The same for a list anywhere in the source tree.
  std::string Render_Source(const std::string& name, int pages) {
    std::string bytes = Read_File(Source_Path(name));
    EXPECT_FALSE(bytes.empty()) << name;
    Uxl_Render_Report report;
    EXPECT_EQ(Uxl_Render_Pdf(bytes, "list.pdf", 50, &report), 1);
    EXPECT_EQ(report.pages, pages);
    EXPECT_EQ(Pdf_Pages("list.pdf"), pages);
    EXPECT_GT(report.content_blocks, 0);
    EXPECT_EQ(report.placed_blocks, report.content_blocks);
    EXPECT_EQ(static_cast<int>(report.png_files.size()), pages);
    for (const std::string& png : report.png_files) EXPECT_TRUE(File_Exists(png)) << png;
    std::string text = Command_Output("pdftotext -raw list.pdf -");
    std::string flat = Without_Blanks(text);
    for (const std::string& t : List_Texts(Uxl_Read(bytes)))
      EXPECT_NE(flat.find(t), std::string::npos) << "missing in the PDF: " << t;
    return text;
  }
};

// A list of some 20 MB of diagram lines (what a long beam's list held before its diagrams
// were thinned) is drawn while the program holds little more than the list's own bytes:
// the figures keep their command text and read it command by command as they are drawn,
// instead of a record of some hundred bytes for every command.
TEST_F(UxlView, LargeListRendersWithMemoryBoundedByItsSize) {
  std::string list = "#SETFLAGS\n 512\n\n";
  char line[96];
  for (int figure = 0; list.size() < 20u * 1000u * 1000u; ++figure) {
    list += "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n 0.000000 17.500000 3.000000 0.000000\n";
    for (int i = 0; i < 40000; ++i) {
      const double x = 2.3 + 14.2 * i / 40000.0;
      std::snprintf(line, sizeof line, "1 %f %f %f %f\n", x, 1.5, x, 1.5 + (i % 97) / 97.0);
      list += line;
      if (i % 4 == 0) list += "6 0.02\n50 0 0 255\n";
    }
    list += "-1\n";
  }
  const long before = New_Bytes_Held();
  Reset_New_Bytes_Peak();
  Uxl_Render_Report report;
  ASSERT_EQ(Uxl_Render_In_Memory(list, 20.0, &report), 1);
  EXPECT_GE(report.pages, 2);
  EXPECT_EQ(report.skipped, 0);
  const long grown = New_Bytes_Peak() - before;
  EXPECT_LT(grown, static_cast<long>(list.size()) + 8L * 1024 * 1024)
      << grown / 1024 / 1024 << " MiB for a list of " << list.size() / 1024 / 1024 << " MiB";
}

TEST_F(UxlView, TwoSpanBeamListOnOnePage) {
  std::string text = Render_Fixture("TRAEGER_01.UXL", 1);
  // The page head, the page number and list-font signs as a reader sees them (UTF-8).
  for (const char* expected : {"Pos. Durchlauftr\xC3\xA4ger \xC3\xBC"
                               "ber zwei Felder",
                               "Seite 1", "Stahl-\xC3\x98", "\xCE\xB8 = 40\xC2\xB0",
                               "3 \xC3\x98"
                               "12 mm",
                               "cm\xC2\xB2", "-53.37 kNm"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

// The list the program writes for the example member (the golden list of the list writer):
// one page with the system sketch, the diagrams with their value labels and the reactions.
TEST_F(UxlView, ExampleMemberListAsWritten) {
  std::string text = Render_Source("tests/output/golden/TRAE_01.UXL", 1);
  for (const char* expected : {"System", "Momente",
                               "Querkr\xC3\xA4"
                               "fte",
                               "Verformungen", "Ausnutzungen", "Lagerreaktionen", "kNm", "Seite 1"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

TEST_F(UxlView, ChecksAndFireDesignListOverTwoPages) {
  std::string text = Render_Fixture("NACHWEIS_01.UXL", 2);
  // Greek letters and signs of the list font: tau, eta, less-equal, arrow, per mille,
  // epsilon, gamma, sigma, Delta, greater-equal.
  for (const char* sign : {"\xCF\x84", "\xCE\xB7", "\xE2\x89\xA4", "\xE2\x87\x92", "\xE2\x80\xB0",
                           "\xCE\xB5", "\xCE\xB3", "\xCF\x83", "\xCE\x94", "\xE2\x89\xA5"})
    EXPECT_NE(text.find(sign), std::string::npos) << sign;
  EXPECT_NE(text.find("Seite 2"), std::string::npos);
}

TEST_F(UxlView, BrokenListStillRenders) {
  std::string bytes = Read_File(Source_Path("tests/platform/data/TRAEGER_01.UXL"));
  Uxl_Render_Report report;
  for (size_t cut : {size_t{0}, size_t{1}, bytes.size() / 3, bytes.size() / 2, bytes.size() - 1})
    EXPECT_EQ(Uxl_Render_In_Memory(bytes.substr(0, cut), 10, &report), 1) << cut;
  EXPECT_EQ(Uxl_Render_Pdf("", "empty.pdf", 0, &report), 1);
  EXPECT_EQ(report.pages, 1);
  EXPECT_EQ(Pdf_Pages("empty.pdf"), 1);
  EXPECT_EQ(Uxl_Render_Pdf("#SETFLAGS\n 512\n", "no-such-folder/x.pdf", 0, &report), 0);
}

TEST_F(UxlView, ViewerAndPrintManagerWriteThePdfBesideTheList) {
  std::string bytes = Read_File(Source_Path("tests/platform/data/TRAEGER_01.UXL"));
  std::filesystem::create_directories("sub");
  Write_File("sub/BSP_01.UXL", bytes);
  EXPECT_EQ(Uxl_Pdf_Name("sub/BSP_01.UXL"), "sub/BSP_01.pdf");

  EXPECT_EQ(Quick_UXL_View_("BSP", "sub\\BSP_01.UXL"), 1);
  EXPECT_EQ(Pdf_Pages("sub/BSP_01.pdf"), 1);
  EXPECT_TRUE(File_Exists("sub/BSP_01-1.png"));
  ASSERT_FALSE(Recorded_Messages().empty());
  EXPECT_NE(Recorded_Messages().back().find("sub/BSP_01.pdf"), std::string::npos);

  std::filesystem::remove("sub/BSP_01.pdf");
  std::filesystem::remove("sub/BSP_01-1.png");
  EXPECT_EQ(Quick_UXL_Print_("BSP", "sub\\BSP_01.UXL"), 1);
  EXPECT_EQ(Pdf_Pages("sub/BSP_01.pdf"), 1);
  EXPECT_FALSE(File_Exists("sub/BSP_01-1.png"));
  EXPECT_NE(Recorded_Messages().back().find("Drucken"), std::string::npos);

  size_t shown = Recorded_Messages().size();
  EXPECT_EQ(Quick_UXL_View_("BSP", "BSP_02.UXL"), 0);
  EXPECT_EQ(Recorded_Messages().size(), shown + 1);
  EXPECT_FALSE(File_Exists("BSP_02.pdf"));
}

// The viewer's messages name the file and the reason it could not be read or written.
TEST_F(UxlView, ViewerMessagesNameFileAndReason) {
  Write_File("BSP_01.UXL", Read_File(Source_Path("tests/platform/data/TRAEGER_01.UXL")));
  std::filesystem::create_directory("BSP_01.pdf");
  EXPECT_EQ(Quick_UXL_View_("BSP", "BSP_01.UXL"), 0);
  ASSERT_FALSE(Recorded_Messages().empty());
  EXPECT_NE(Recorded_Messages().back().find("BSP_01.pdf (it is a folder, not a file)"),
            std::string::npos)
      << Recorded_Messages().back();
  std::filesystem::create_directory("BSP_02.UXL");
  EXPECT_EQ(Quick_UXL_View_("BSP", "BSP_02.UXL"), 0);
  EXPECT_NE(Recorded_Messages().back().find("BSP_02.UXL (it is a folder, not a file)"),
            std::string::npos)
      << Recorded_Messages().back();
}

TEST_F(UxlView, RenderCommandLine) {
  Write_File("L_01.UXL", Read_File(Source_Path("tests/platform/data/TRAEGER_01.UXL")));
  std::string err;
  EXPECT_EQ(Run_Varbx({"--render", "L_01.UXL"}, &err), 0) << err;
  EXPECT_EQ(Pdf_Pages("L_01.pdf"), 1);
  EXPECT_TRUE(File_Exists("L_01-1.png"));
  EXPECT_EQ(Run_Varbx({"--render", "L_01.UXL", "out.pdf"}, &err), 0) << err;
  EXPECT_EQ(Pdf_Pages("out.pdf"), 1);
  EXPECT_EQ(Run_Varbx({"--render"}, &err), 2);
  EXPECT_EQ(Run_Varbx({"--render", "missing.UXL"}, &err), 1);
  EXPECT_NE(err.find("missing.UXL"), std::string::npos);
  EXPECT_NE(err.find("does not exist"), std::string::npos) << err;
}

// The render command never writes over its own input, never blocks on a FIFO and refuses
// an input that holds no list: the input stays as it was, the status is 1.
TEST_F(UxlView, RenderCommandRefusesWhatIsNoList) {
  const std::string list = Read_File(Source_Path("tests/platform/data/TRAEGER_01.UXL"));
  Write_File("L_01.UXL", list);
  Write_File("notes.txt", "just some text\nwithout a list block\n");
  std::filesystem::create_directory("sub");
  ASSERT_EQ(symlink("../L_01.UXL", "sub/alias.pdf"), 0);
  mkfifo("fifo.UXL", 0644);
  struct Case {
    std::vector<std::string> args;
    const char* says;
  } cases[] = {
      {{"--render", "L_01.UXL", "L_01.UXL"}, "would replace the list it is made from"},
      {{"--render", "L_01.UXL", "./L_01.UXL"}, "would replace the list"},
      {{"--render", "L_01.UXL", "sub/alias.pdf"}, "would replace the list"},
      {{"--render", "notes.txt", "notes.pdf"}, "notes.txt is not a list"},
      {{"--render", "fifo.UXL", "fifo.pdf"}, "not a regular file"},
      {{"--render", "sub", "sub.pdf"}, "folder"},
  };
  for (const auto& c : cases) {
    std::string err;
    EXPECT_EQ(Run_Varbx(c.args, &err), 1) << c.args[1];
    EXPECT_NE(err.find(c.says), std::string::npos) << err;
  }
  EXPECT_EQ(Read_File("L_01.UXL"), list);
  EXPECT_FALSE(File_Exists("notes.pdf"));
  EXPECT_FALSE(File_Exists("fifo.pdf"));
}

// A page image is an output too: "--render X-1.png X.pdf" would write page 1 over the list
// it reads, and so would an image name that is a link or a second name of the list. Nothing
// is written then, not even the PDF; the list keeps its bytes, the status is 1.
TEST_F(UxlView, RenderCommandNeverWritesAPageImageOverItsList) {
  const std::string list = Read_File(Source_Path("tests/platform/data/TRAEGER_01.UXL"));
  Write_File("X-1.png", list);
  Write_File("L_01.UXL", list);
  ASSERT_EQ(symlink("L_01.UXL", "LINK-1.png"), 0);
  ASSERT_EQ(link("L_01.UXL", "HARD-1.png"), 0);
  struct Case {
    std::vector<std::string> args;
    const char* input;
    const char* pdf;
    const char* says;
  } cases[] = {
      {{"--render", "X-1.png", "X.pdf"},
       "X-1.png",
       "X.pdf",
       "varbx: X-1.png cannot be written: it would replace the list it is made from\n"},
      {{"--render", "L_01.UXL", "LINK.pdf"},
       "L_01.UXL",
       "LINK.pdf",
       "varbx: LINK-1.png cannot be written: it would replace the list it is made from\n"},
      {{"--render", "L_01.UXL", "HARD.pdf"},
       "L_01.UXL",
       "HARD.pdf",
       "varbx: HARD-1.png cannot be written: it would replace the list it is made from\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[2]);
    std::string err;
    EXPECT_EQ(Run_Varbx(c.args, &err), 1);
    EXPECT_EQ(err, c.says);
    EXPECT_EQ(Read_File(c.input), list);
    EXPECT_FALSE(File_Exists(c.pdf));
  }
  EXPECT_TRUE(std::filesystem::is_symlink("LINK-1.png"));
  // The same list to a name of its own is rendered.
  std::string err;
  EXPECT_EQ(Run_Varbx({"--render", "X-1.png", "Y.pdf"}, &err), 0) << err;
  EXPECT_EQ(Read_File("X-1.png"), list);
  EXPECT_TRUE(File_Exists("Y-1.png"));
}

// An output the render command cannot replace is named with its own reason, never with a
// stale system error; nothing is written in its place.
// The PDF and the page images show the list: they are made for the list's readers. The
// owner's 0600 list in the owner's folder that others may write; a neighbour puts empty 0666
// files of its own at the PDF's and the first page's names. Rendered by root or by the owner,
// both are the owner's and 0600. Before, they took the neighbour's 0666 (and, from root, the
// neighbour as their owner).
TEST_F(UxlView, RenderedPagesAreMadeForTheListsReaders) {
  if (!Running_As_Root()) GTEST_SKIP() << "a second user needs root";
  ASSERT_EQ(chmod(dir_.c_str(), 0755), 0);
  std::filesystem::create_directory("shared");
  ASSERT_EQ(chown("shared", kOwnerUid, kOwnerUid), 0);
  ASSERT_EQ(chmod("shared", 0777), 0);
  ASSERT_EQ(chdir("shared"), 0);
  Write_File("L_01.UXL", Read_File(Source_Path("tests/platform/data/TRAEGER_01.UXL")));
  ASSERT_EQ(chown("L_01.UXL", kOwnerUid, kOwnerUid), 0);
  ASSERT_EQ(chmod("L_01.UXL", 0600), 0);
  for (unsigned runner : {0u, kOwnerUid}) {
    SCOPED_TRACE(runner ? "the owner renders" : "root renders");
    for (const char* name : {"L_01.pdf", "L_01-1.png"}) {
      std::remove(name);
      ASSERT_EQ(Run_As_User(kNeighbourUid,
                            [name] {
                              Write_File(name, "");
                              return chmod(name, 0666);
                            }),
                0);
    }
    auto render = [] {
      umask(022);
      return Run_Varbx({"--render", "L_01.UXL"});
    };
    EXPECT_EQ(runner ? Run_As_User(runner, render) : Run_In_Child(render), 0);
    for (const char* name : {"L_01.pdf", "L_01-1.png"}) {
      struct stat st;
      ASSERT_EQ(lstat(name, &st), 0) << name;
      EXPECT_EQ(st.st_uid, kOwnerUid) << name;
      EXPECT_EQ(st.st_mode & 07777, 0600u) << name;
      EXPECT_GT(st.st_size, 0) << name;
    }
  }
}

// The pages take the list's group, not the project folder's (2775, group kProjectGid that a
// neighbour shares): a list in the owner's own group gives pages the neighbour cannot read, a
// list shared with the project gives pages the project reads, and an owner who is no member
// of the list's group gives pages without group bits. Before, every page took the folder's
// group with the list's 0640: the neighbour read a private list's pages.
TEST_F(UxlView, RenderedPagesTakeTheListsGroup) {
  if (!Running_As_Root()) GTEST_SKIP() << "users and groups of their own need root";
  const unsigned E = kOwnerUid, P = kProjectGid;
  ASSERT_EQ(chmod(dir_.c_str(), 0755), 0);
  std::filesystem::create_directory("project");
  ASSERT_EQ(chown("project", E, P), 0);
  ASSERT_EQ(chmod("project", 02775), 0);
  ASSERT_EQ(chdir("project"), 0);
  struct Case {
    const char* name;
    unsigned list_gid;
    std::vector<unsigned> groups;  // the owner's; the primary group is the first
    unsigned pages_gid;
    mode_t pages_mode;
    bool neighbour_reads;
  } const cases[] = {
      {"list in the owner's own group", E, {E, P}, E, 0640, false},
      {"list shared with the project", P, {E, P}, P, 0640, true},
      {"owner no member of the list's group", E, {P}, P, 0600, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* name : {"L_01.UXL", "L_01.pdf", "L_01-1.png"}) std::remove(name);
    Write_File("L_01.UXL", Read_File(Source_Path("tests/platform/data/TRAEGER_01.UXL")));
    ASSERT_EQ(chown("L_01.UXL", E, c.list_gid), 0);
    ASSERT_EQ(chmod("L_01.UXL", 0640), 0);
    EXPECT_EQ(Run_As_User(E, c.groups[0], c.groups,
                          [] {
                            umask(022);
                            return Run_Varbx({"--render", "L_01.UXL"});
                          }),
              0);
    for (const char* name : {"L_01.pdf", "L_01-1.png"}) {
      struct stat st;
      ASSERT_EQ(lstat(name, &st), 0) << name;
      EXPECT_EQ(st.st_uid, E) << name;
      EXPECT_EQ(st.st_gid, c.pages_gid) << name;
      EXPECT_EQ(st.st_mode & 07777, c.pages_mode) << name;
      const std::string path = dir_ + "/project/" + name;
      const int read = Run_As_User(kNeighbourUid, kNeighbourUid, {kNeighbourUid, P}, [&] {
        const int fd = open(path.c_str(), O_RDONLY);
        return fd >= 0 ? 0 : 1;
      });
      EXPECT_EQ(read == 0, c.neighbour_reads) << name;
    }
  }
}

TEST_F(UxlView, RenderCommandNamesWhyTheOutputCannotBeWritten) {
  Write_File("L_01.UXL", Read_File(Source_Path("tests/platform/data/TRAEGER_01.UXL")));
  std::filesystem::create_directory("out.pdf");
  mkfifo("pipe.pdf", 0644);
  struct Case {
    const char* out;
    const char* says;
  } cases[] = {
      {"out.pdf", "varbx: out.pdf cannot be written: it is a folder, not a file\n"},
      {"pipe.pdf", "varbx: pipe.pdf cannot be written: it is a FIFO, not a regular file\n"},
      {"/dev/full", "varbx: /dev/full cannot be written: it is a device, not a regular file\n"},
  };
  for (const auto& c : cases) {
    std::string err;
    EXPECT_EQ(Run_Varbx({"--render", "L_01.UXL", c.out}, &err), 1) << c.out;
    EXPECT_EQ(err, c.says);
  }
  EXPECT_TRUE(std::filesystem::is_directory("out.pdf"));
  EXPECT_TRUE(std::filesystem::is_fifo("pipe.pdf"));
}

// Pictures of a list from elsewhere: only regular files inside the list's folder or DATA.
TEST_F(UxlView, PicturesComeOnlyFromTheListFolderOrData) {
  std::filesystem::create_directories("lists/img");
  Write_File("lists/img/logo.png", "png");
  Write_File("outside.png", "png");
  ASSERT_EQ(symlink("../../outside.png", "lists/img/escape.png"), 0);
  const std::string here = std::filesystem::current_path().string();
  setenv("DATA", (here + "/lists/img").c_str(), 1);
  setenv("SECRET", here.c_str(), 1);
  Uxl_Set_Picture_Folder("lists");
  struct Case {
    const char* name;
    bool opened;
  } cases[] = {
      {"img\\logo.png", true},
      {"img/logo.png", true},
      {"%DATA%\\logo.png", true},
      {"%SECRET%\\outside.png", false},
      {"..\\outside.png", false},
      {"img\\..\\..\\outside.png", false},
      {"/etc/passwd", false},
      {"img\\escape.png", false},
      {"img", false},
      {"%DATA%\\..\\..\\outside.png", false},
      {"img\\missing.png", false},
  };
  for (const Case& c : cases) EXPECT_EQ(!Uxl_Picture_Path(c.name).empty(), c.opened) << c.name;
  EXPECT_EQ(Uxl_Picture_Path("img\\logo.png"), here + "/lists/img/logo.png");
  Uxl_Set_Picture_Folder("");
  EXPECT_EQ(Uxl_Picture_Path("img\\logo.png"), "");  // no list folder: none of its pictures
  unsetenv("SECRET");
}

}  // namespace
