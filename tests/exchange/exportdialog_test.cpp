// The export sheet "Datenexport", scripted on a headless screen of 1280 x 800: the choice,
// the buttons, help, the close box, the outcome's reports; the material icon; and the rules
// of the prologue (folder check, identifications) and of the point-load helpers.
//
// The sheet is (508, 33)-(692, 206) around its centre (600, 120); its view area starts at
// (514, 69). Entries (click areas) at content x 5..118: entry 1 y 37..63, entry 2 y 69..96,
// entry 3 y 103..131, clicked at their middles (575, 119), (575, 151), (575, 186). Buttons of
// 29 x 29 at content x 138: "abbrechen" y 35, "Hilfe" y 68, "bestätigen" y 102, clicked at
// (666, 118), (666, 151), (666, 185). The sheet "Hinweis" is (430, 125)-(849, 274); a press
// in its area (500, 200) closes it.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <vector>

#include "exchange/export_varbb.h"
#include "exchange/export_varbh.h"
#include "export_fixture.h"
#include "platform/bitmaps.h"
#include "platform/files.h"
#include "platform/screen.h"
#include "platform/sheets.h"
#include "platform/window.h"
#include "ui/png_image.h"
#include "ui/viewarea.h"

namespace {

constexpr const char* kEintrag1 = "click 575 119\n";
constexpr const char* kEintrag2 = "click 575 151\n";
constexpr const char* kEintrag3 = "click 575 186\n";
constexpr const char* kAbbrechen = "click 666 118\n";
constexpr const char* kHilfe = "click 666 151\n";
constexpr const char* kBestaetigen = "click 666 185\n";
constexpr const char* kHinweisZu = "click 500 200\n";

class ExportDialogTest : public ExportTest {
 protected:
  void SetUp() override {
    ExportTest::SetUp();
    Beam_4_5();
    Reset_View_Areas();
    Set_Host_Data_Folder(Source_Path("data").c_str());
  }
  void TearDown() override {
    Reset_View_Areas();
    ExportTest::TearDown();
  }
  // Runs the sheet with the script; its result.
  int Dialog(const std::string& script) {
    Script(script);
    Open_Screen(1280, 800);
    Init_Prop_Sheets_();
    return Run_Export_Dialog(File_Stand());
  }
  // The script line that clicks the sheet's close box.
  static std::string Close_Box() {
    int x1, y1, x2, y2;
    Title_Button(508, 33, 692, 0, 0, 0, 0, &x1, &y1, &x2, &y2);
    return "click " + std::to_string((x1 + x2) / 2) + " " + std::to_string((y1 + y2) / 2) + "\n";
  }
};

TEST_F(ExportDialogTest, ConfirmWaitsForAChoiceAndCancelShowsNothing) {
  Install("Q7-VARBB/APP0032.DEF");
  JobData.material = MATERIAL_STAHLBETON;
  Host();
  // "bestätigen" before a choice does nothing; the close box then ends the sheet.
  EXPECT_EQ(Dialog(std::string(kBestaetigen) + Close_Box()), 0);
  // "abbrechen" after a choice, and the close box after a choice: nothing either.
  EXPECT_EQ(Dialog(std::string(kEintrag3) + kAbbrechen), 0);
  EXPECT_EQ(Dialog(std::string(kEintrag3) + Close_Box()), 0);
  EXPECT_TRUE(Recorded_Messages().empty()) << Messages();
  EXPECT_EQ(Krv_Host_Jobs(), 0);
  EXPECT_EQ(Prop_Sheet_Depth(), 0);
}

TEST_F(ExportDialogTest, ConfirmWritesTheFileAndShowsTheNote) {
  Install("Q7-VARBB/APP0032.DEF");
  JobData.material = MATERIAL_STAHLBETON;
  JobData.n_einzellasten = 1;
  JobData.last[0] = {4, 1.0, 1.0, 1.0};  // span 5 of a beam of 2 spans: acts nowhere
  Host();
  EXPECT_EQ(Dialog(std::string(kEintrag3) + kBestaetigen + "shot hinweis.png\n" + kHinweisZu), 1);
  EXPECT_EQ(Lines(Export_File("-.INP"))[0], "78 1");
  Keep_Shot("hinweis.png", "export_hinweis.png");
  // The note's picture stands in the sheet "Hinweis" (its area (436, 161)-(843, 270)): far
  // more than a few pixels differ from the sheet's colour.
  const Png_Image shot("hinweis.png");
  int drawn = 0;
  for (int y = 161; y < 270; ++y)
    for (int x = 436; x < 843; ++x) drawn += shot(x, y) != kDialogRgb;
  EXPECT_GT(drawn, 2000);
  // The load that is not exported is named.
  ASSERT_EQ(Recorded_Messages().size(), 1u) << Messages();
  EXPECT_EQ(Recorded_Messages()[0],
            "Hinweis | Einzellast 1 nicht exportiert: wirkt nicht: Feld nicht vorhanden");
}

TEST_F(ExportDialogTest, HelpKeepsTheSheetAndItsChoice) {
  Install("Q7-LUVE2/APP0242.DEF");
  JobData.material = MATERIAL_HOLZ;
  Host();
  EXPECT_EQ(
      Dialog(std::string(kEintrag2) + kHilfe + "shot dialog.png\n" + kBestaetigen + kHinweisZu), 1);
  Keep_Shot("dialog.png", "export_dialog.png");
  // The choice marker stands in entry 2 (content (12, 76)-(27, 91), screen (526, 145)).
  const Png_Image shot("dialog.png");
  int marke = 0;
  for (int y = 145; y < 160; ++y)
    for (int x = 526; x < 541; ++x) marke += shot(x, y) != shot(520, 140);
  EXPECT_GT(marke, 10);
  ASSERT_EQ(Recorded_Help_Topics().size(), 1u);
  EXPECT_EQ(Recorded_Help_Topics()[0], "EXPORT");
  EXPECT_EQ(Lines(Export_File(".GRB"))[0], "LUVE3D-WENDO V: 5.0");
}

TEST_F(ExportDialogTest, TargetNotInstalledSaysSorryAndPostsNoJob) {
  JobData.material = MATERIAL_STAHL;
  Host();
  EXPECT_EQ(Dialog(std::string(kEintrag3) + kBestaetigen), -1);
  ASSERT_EQ(Recorded_Messages().size(), 1u);
  EXPECT_EQ(Recorded_Messages()[0],
            "Sorry | Das gewählte Zielprogramm ist | nicht unter KRV installiert.");
  EXPECT_EQ(Krv_Host_Jobs(), 0);
}

TEST_F(ExportDialogTest, TimberChooserGreysWhatIsNotInstalledAndCanBeCancelled) {
  Install("Q7-VARBH/APP0171.DEF");
  Install("Q7-VARBH/APP0173.DEF");
  JobData.material = MATERIAL_HOLZ;
  Host();
  // The chooser (528, 323)-(752, 476): radio buttons at x 543, y 371 / 392 / 413; cancel at
  // (601, 448), OK at (654, 448), 48 x 24. A click on the greyed 172 keeps 171.
  Script("click 549 398\nclick 678 460\n" + std::string(kHinweisZu));
  Open_Screen(1280, 800);
  Init_Prop_Sheets_();
  EXPECT_EQ(Export_VARBH(), 1);
  EXPECT_EQ(Export_VARBH_Choice(), 1);
  EXPECT_EQ(Lines(Export_File("-.INP"))[2], "41");  // the reinforced beam's template
  // Cancelled: -2, and the dialog reports nothing.
  Script("click 625 460\n");
  Restart_Event_Script();
  EXPECT_EQ(Export_VARBH(), -2);
  Reset_Recorded_Messages();
  Show_Export_Result(-2);
  EXPECT_TRUE(Recorded_Messages().empty());
}

TEST_F(ExportDialogTest, MaterialIconIsTheMaterialsPartOfTheBitmap) {
  Open_Screen(640, 480);
  const Bmp_Image* bmp = Load_Host_Bitmap("ExportMenue.bmp");
  ASSERT_NE(bmp, nullptr);
  struct Case {
    int material, sx;
  } cases[] = {{MATERIAL_HOLZ, 19}, {MATERIAL_STAHL, 42}, {MATERIAL_STAHLBETON, 31}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.material);
    JobData.material = c.material;
    pxFgc_(kDialogRgb);
    pxRect_(0, 0, 639, 479);
    int eins = 1;
    Draw_Export_Picture(100, 100, 0, 0, &eins);
    int same = 0, compared = 0;
    for (int dy = 0; dy < 9; ++dy)
      for (int dx = 0; dx < 10; ++dx) {
        const int src = static_cast<int>(bmp->pixels[(139 + dy) * bmp->width + c.sx + dx]);
        if (src == 0xFFFFFF) continue;  // white is transparent
        ++compared;
        same += Screen_Pixel(100 + dx, 100 + dy) == src;
      }
    EXPECT_GT(compared, 0);
    EXPECT_EQ(same, compared);
  }
}

TEST_F(ExportDialogTest, OutsideTheProjectTreeNothingIsExported) {
  Install("Q7-VARBB/APP0032.DEF");
  JobData.material = MATERIAL_STAHLBETON;
  Host();
  const std::string outside = home_ + "/Root1/member";
  std::filesystem::create_directories(outside);
  ASSERT_EQ(chdir(outside.c_str()), 0);
  EXPECT_EQ(Export_VARBB(), kExportGemeldet);
  EXPECT_EQ(Krv_Host_Jobs(), 0);
  EXPECT_NE(Messages().find("Export-Funktion deaktiviert!"), std::string::npos) << Messages();
}

// The host keeps its projects in HOME/ROOT or HOME/ROOT with the tree's number: the member's
// folder must be such a tree or lie below one.
TEST(ExportRules, FolderMustBeAProjectTreeBelowHome) {
  struct Case {
    const char* folder;
    int allowed;
  } cases[] = {
      {"/h/user/ROOT1/m", 1},
      {"/h/user/ROOT", 1},
      {"/h/user/ROOT1", 1},
      {"/h/user/ROOT12/projekt/m", 1},
      {"/h/user\\ROOT7\\m", 1},
      {"/h/user/ROOT1/", 1},
      {"/h/user/ROOTx", 0},  // a name that merely begins with ROOT
      {"/h/user/ROOTX_anything/m", 0},
      {"/h/user/ROOT1x/m", 0},
      {"/h/user/ROOT-1/m", 0},
      {"/h/user/ROOT 1/m", 0},
      {"/h/user/Root1/m", 0},          // case-sensitive
      {"/h/user/ROOT1/../../etc", 0},  // back out of the tree
      {"/h/user/ROOT1/m/..", 0},
      {"/h/user/ROOT1/./m", 0},
      {"/x/user/ROOT1/m", 0},  // ROOT at the right place, but not below HOME
      {"/h/userXROOT1", 0},    // no separator
      {"/h/user/ROO", 0},
      {"/h/user", 0},
      {"/h/user/", 0},
      {"/h/user2/ROOT1", 0},
      {"/h/user/x/ROOT1", 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Export_Folder_Allowed(c.folder, "/h/user"), c.allowed) << c.folder;
  // HOME with a final separator is the same folder: the separator before ROOT is its own.
  for (const char* home : {"/h/user/", "/h/user\\", "/h/user//"}) {
    EXPECT_EQ(Export_Folder_Allowed("/h/user/ROOT1/m", home), 1) << home;
    EXPECT_EQ(Export_Folder_Allowed("/h/userROOT1", home), 0) << home;
    EXPECT_EQ(Export_Folder_Allowed("/h/user/x/ROOT1", home), 0) << home;
  }
  EXPECT_EQ(Export_Folder_Allowed("/h/user/ROOT1", ""), 0);
  EXPECT_EQ(Export_Folder_Allowed(nullptr, "/h/user"), 0);
}

TEST(ExportRules, IdentificationMustBeAPlainFileName) {
  struct Case {
    const char* id;
    int valid;
  } cases[] = {{"E000001", 1}, {"A", 1},    {"1234567", 1}, {"12345678", 0}, {"", 0},
               {"../x", 0},    {"a\\b", 0}, {"a/b", 0},     {"c:x", 0},      {".", 0},
               {"..", 0},      {"a\nb", 0}, {"a\x7f", 0},   {"...", 1}};
  for (const Case& c : cases) EXPECT_EQ(XJob_Id_Valid(c.id), c.valid) << c.id;
  EXPECT_EQ(XJob_Id_Valid(nullptr), 0);
}

// A member outside a project tree and a missing HOME each say why nothing is exported, and
// nothing is asked of the host.
TEST_F(ExportDialogTest, RefusedFolderAndMissingHomeSayWhy) {
  Install("Q7-VARBB/APP0032.DEF");
  JobData.material = MATERIAL_STAHLBETON;
  Host();
  struct Case {
    const char* member;  // below the test's HOME; null: HOME not set
    const char* says;
  } cases[] = {
      {"ROOTX_anything/m", "Bei externen Bauteilen ist die | Export-Funktion deaktiviert!"},
      {nullptr, "Für den Export muss HOME gesetzt sein: | der Ordner der KRV-Projekte."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member ? c.member : "HOME unset");
    Reset_Recorded_Messages();
    if (c.member) {
      std::filesystem::create_directories(home_ + "/" + c.member);
      ASSERT_EQ(chdir((home_ + "/" + c.member).c_str()), 0);
    } else {
      ASSERT_EQ(chdir(member_.c_str()), 0);
      unsetenv("HOME");
    }
    EXPECT_EQ(Export_VARBB(), kExportGemeldet);
    ASSERT_FALSE(Recorded_Messages().empty());
    EXPECT_EQ(Recorded_Messages()[0], c.says) << Messages();
    EXPECT_EQ(Krv_Host_Jobs(), 0);
  }
  setenv("HOME", home_.c_str(), 1);
}

// A refusal is told once, by the box that says why; the generic "Unbekannter Fehler" no
// longer follows it (before, every one of these ended in two boxes, the second saying
// nothing). A result without a box of its own still gets the generic one.
TEST_F(ExportDialogTest, RefusalIsToldByItsOwnBoxOnly) {
  Install("Q7-VARBB/APP0032.DEF");
  JobData.material = MATERIAL_STAHLBETON;
  const std::string outside = home_ + "/Root1/member";
  std::filesystem::create_directories(outside);
  struct Case {
    const char* name;
    std::function<void()> set_up;
    const char* box;
  } cases[] = {
      {"outside the project tree", [&] { ASSERT_EQ(chdir(outside.c_str()), 0); },
       "Bei externen Bauteilen ist die | Export-Funktion deaktiviert!"},
      {"HOME not set", [] { unsetenv("HOME"); },
       "Für den Export muss HOME gesetzt sein: | der Ordner der KRV-Projekte."},
      {"bar choice outside its list", [] { JobData.stab_buegel = 9; },
       "Datenexport | Ein Stabdurchmesser des Trägers ist unbekannt; | der Export ist nicht "
       "möglich."},
      {"no host service", [] {},
       "Kommunikationsfehler | Die für die Aktion erforderliche Kommunikation | zum KRV-System "
       "kann nicht aufgebaut werden. | Bitte versuchen Sie es später nochmal."},
      {"host busy",
       [this] {
         Krv_Host_Options o;
         o.answer = 4;
         Host(o);
       },
       "KRV ist gerade beschäftigt | Bitte versuchen Sie es später nochmal."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Krv_Host_Stop();
    Reset_Host_Job();
    Reset_Recorded_Messages();
    ASSERT_EQ(chdir(member_.c_str()), 0);
    setenv("HOME", home_.c_str(), 1);
    JobData.stab_buegel = 1;
    c.set_up();
    EXPECT_EQ(Dialog(std::string(kEintrag3) + kBestaetigen), kExportGemeldet);
    ASSERT_EQ(Recorded_Messages().size(), 1u) << Messages();
    EXPECT_EQ(Recorded_Messages()[0], c.box);
  }
  setenv("HOME", home_.c_str(), 1);
  Reset_Recorded_Messages();
  Show_Export_Result(kExportFehler);
  ASSERT_EQ(Recorded_Messages().size(), 1u) << Messages();
  EXPECT_EQ(Recorded_Messages()[0],
            "Unbekannter Fehler | Das Export-Bauteil konnte | nicht erzeugt werden.");
}

// The host takes a member's folder path of at most 260 characters. One character more, or a
// path longer than the program can ask for at all, is refused with a box that says so, and
// no object is created (before, the generic "Unbekannter Fehler" was the only box). The
// folders are made step by step, each below the last: a path beyond 4096 characters cannot
// be named whole.
TEST_F(ExportDialogTest, FolderPathLongerThanTheHostTakesIsSaidSo) {
  Install("Q7-VARBB/APP0032.DEF");
  JobData.material = MATERIAL_STAHLBETON;
  Host();
  for (std::size_t length : {std::size_t{260}, std::size_t{261}, std::size_t{5000}}) {
    SCOPED_TRACE(length);
    ASSERT_EQ(chdir(member_.c_str()), 0);
    std::string here = member_;
    std::vector<std::string> made;
    while (here.size() < length) {
      const std::size_t rest = length - here.size() - 1;  // characters after the separator
      const std::string name(rest > 200 ? std::min<std::size_t>(200, rest - 2) : rest, 'd');
      ASSERT_EQ(mkdir(name.c_str(), 0755), 0);
      ASSERT_EQ(chdir(name.c_str()), 0);
      made.push_back(name);
      here += "/" + name;
    }
    Wait_Host_Idle();
    Reset_Recorded_Messages();
    const int jobs = Krv_Host_Jobs();
    if (length <= kExportOrdnerMax) {
      EXPECT_EQ(Export_VARBB(), kExportGeschrieben) << Messages();
      EXPECT_EQ(Krv_Host_Jobs(), jobs + 1);
      std::remove(Export_File("-.INP").c_str());
    } else {
      EXPECT_EQ(Export_VARBB(), kExportGemeldet);
      EXPECT_EQ(Krv_Host_Jobs(), jobs);
      ASSERT_EQ(Recorded_Messages().size(), 1u) << Messages();
      EXPECT_EQ(Recorded_Messages()[0],
                "Der Pfad des Bauteil-Ordners ist zu lang; | KRV fasst höchstens 260 Zeichen.");
    }
    for (auto name = made.rbegin(); name != made.rend(); ++name) {
      ASSERT_EQ(chdir(".."), 0);
      ASSERT_EQ(rmdir(name->c_str()), 0);
    }
  }
}

// HOME reached through a link names the same project tree as its real path: the member is
// no external one (before, the real path of the current folder did not begin with the link's
// path and the export was refused). A link to another folder still leads outside.
TEST_F(ExportDialogTest, HomeThroughALinkIsTheSameHome) {
  Install("Q7-VARBB/APP0032.DEF");
  JobData.material = MATERIAL_STAHLBETON;
  Host();
  std::filesystem::create_directories(dir_ + "/elsewhere");
  std::filesystem::create_directory_symlink(home_, dir_ + "/home-link");
  std::filesystem::create_directory_symlink(dir_ + "/elsewhere", dir_ + "/other-link");
  struct Case {
    std::string home;
    int result;
  } cases[] = {{dir_ + "/home-link", kExportGeschrieben},
               {dir_ + "/home-link/", kExportGeschrieben},
               {dir_ + "/other-link", kExportGemeldet}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.home);
    setenv("HOME", c.home.c_str(), 1);
    Wait_Host_Idle();
    Reset_Recorded_Messages();
    EXPECT_EQ(Export_VARBB(), c.result) << Messages();
    if (c.result == kExportGemeldet) {
      EXPECT_EQ(Messages(), "Bei externen Bauteilen ist die | Export-Funktion deaktiviert!\n");
    }
  }
  setenv("HOME", home_.c_str(), 1);
}

TEST_F(ExportDialogTest, UnsafeIdentificationFromTheHostWritesNoFile) {
  Install("Q7-VARBB/APP0032.DEF");
  JobData.material = MATERIAL_STAHLBETON;
  for (const char* id : {"../x", "a\\b"}) {
    SCOPED_TRACE(id);
    Krv_Host_Stop();
    Reset_Host_Job();
    Krv_Host_Options o;
    o.reply_id = id;
    Host(o);
    EXPECT_EQ(Export_VARBB(), kExportGemeldet);
  }
  EXPECT_FALSE(std::filesystem::exists(home_ + "/ROOT1/x-.INP"));
  for (const auto& e : std::filesystem::directory_iterator(member_))
    ADD_FAILURE() << "left behind: " << e.path();
}

TEST_F(ExportTest, PointLoadsCountedWhereTheyAct) {
  Beam_4_5();
  struct Row {
    Point_Load last;
    int span;  // span it is exported in, -1: none
    double a;  // exported distance from that span's start
  } rows[] = {
      {{0, 0.0, 1, 1}, 0, 0.0},     // start of span 1
      {{0, 2.5, 1, 1}, 0, 2.5},     // inside
      {{0, 4.0, 1, 1}, 1, 0.0},     // on the inner support: a = 0 of span 2
      {{1, 5.0, 1, 1}, 1, 5.0},     // end of the last span: stays at a = L
      {{1, -0.005, 1, 1}, 1, 0.0},  // within the analysis's 0.01 m: at the start
      {{0, 6.0, 1, 1}, -1, 0.0},    // beyond its span
      {{2, 1.0, 1, 1}, -1, 0.0},    // no such span
  };
  JobData.n_einzellasten = 6;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.last.a);
    JobData.n_einzellasten = 1;
    JobData.last[0] = r.last;
    for (int j = 0; j < 2; ++j) {
      EXPECT_EQ(Count_Einzellasten_in_Feld(j), r.span == j ? 1 : 0) << j;
      if (r.span == j) {
        Reset_Einzellast_Cursor();
        EXPECT_EQ(Next_Einzellast_in_Feld(j), 0);
        EXPECT_DOUBLE_EQ(Export_Last_a(j, 0), r.a);
      }
    }
    EXPECT_EQ(Count_Einzellasten_Export(), r.span >= 0 ? 1 : 0);
    EXPECT_EQ(Export_Last_Hinweis().empty(), r.span >= 0);
  }
  // Several rows: the cursor walks the table in order.
  JobData.n_einzellasten = 3;
  JobData.last[0] = {1, 1.0, 1, 1};
  JobData.last[1] = {0, 1.0, 1, 1};
  JobData.last[2] = {1, 2.0, 1, 1};
  Reset_Einzellast_Cursor();
  EXPECT_EQ(Count_Einzellasten_in_Feld(1), 2);
  EXPECT_EQ(Next_Einzellast_in_Feld(1), 0);
  EXPECT_EQ(Next_Einzellast_in_Feld(1), 2);
}

}  // namespace
