// The window files exactly the saved job's list, and keeps what the user gave it: the whole
// program runs headless on event scripts, saves, and a batch run of the saved job writes
// the list anew; the two lists are equal byte for byte. A bar choice in the results pane
// (concrete), a load edited in the panel (steel sections, with and without the profile
// manager installed), a short comment, a comment confirmed unchanged, a comment holding the
// list's markup byte, and a profile manager's answer that the job file cannot hold.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/jobdata.h"
#include "app/jobfile.h"
#include "app/mainwindow_scenario.h"
#include "app/resultspane.h"
#include "app/startup.h"
#include "beam/analysis.h"
#include "output/userblocks.h"
#include "platform/host_fixture.h"
#include "platform/sheets.h"
#include "platform/uxl_font.h"
#include "platform/uxl_reader.h"
#include "platform/window_fixture.h"
#include "ui/textfile.h"
#include "ui/viewarea.h"

namespace {

constexpr int kTallH = 1200;  // room for the concrete pane's bar rows without scrolling
const Window_Origin kP = kPanelOrigin;
const int kPanelW = kScreenW - 3;

// Panel buttons and the sheets of the comment at 1280 x 800 (as in drucksheet_test.cpp and
// kommentar_sheet_test.cpp): the print sheet's comment button and "abbrechen", the comment
// sheet's editor (its first line) and "bestätigen".
std::string Speichern(int panel_w = kPanelW) { return Press(kP, panel_w - 167, 2, 29, 29); }
std::string Drucken() { return Press(kP, kPanelW - 134, 2, 29, 29); }
constexpr const char* kKommentarBearbeiten = "click 688 83\n";
constexpr const char* kDruckAbbrechen = "click 698 121\n";
constexpr const char* kInDenEditor = "click 352 305\n";
constexpr const char* kKommentarBestaetigen = "click 912 267\n";

// The first line in which two lists differ, with both versions; empty when they are equal.
std::string Erste_Abweichung(const std::string& fenster, const std::string& batch) {
  if (fenster == batch) return "";
  size_t zeile = 1, a = 0;
  while (a < fenster.size() && a < batch.size() && fenster[a] == batch[a]) {
    if (fenster[a] == '\n') ++zeile;
    ++a;
  }
  const size_t start = fenster.rfind('\n', a == 0 ? 0 : a - 1);
  const size_t von = start == std::string::npos ? 0 : start + 1;
  auto line = [von](const std::string& s) { return s.substr(von, s.find('\n', von) - von); };
  return "line " + std::to_string(zeile) + ": window \"" + line(fenster) + "\", batch \"" +
         line(batch) + "\"";
}

class SavedListTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    Reset_View_Areas();
    std::filesystem::create_directories(dir_ + "/exec");
    setenv("EXEC", (dir_ + "/exec").c_str(), 1);
    setenv("VARBX_SCREEN", "1280x800", 1);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
  }
  void TearDown() override {
    Reset_View_Areas();
    HostTest::TearDown();
  }
  // The member BASE_01 with the job as JobData holds it.
  void Member(const char* base) {
    Reset_Job_File_Module();  // a member of its own, not the one read before
    ASSERT_EQ(Set_Job_Files(base, 1), 1);
    Write_File(std::string(base) + "_01.TXT", "Durchlauftr\x84ger\n");
    ASSERT_EQ(Write_Job_File(0), 1);
  }
  // The example member TRAE_01 (two timber spans with a comment of 75 characters).
  void Example() {
    Write_File("TRAE_01.INP", Read_File(Source_Path("examples/TRAEGER/TRAE_01.INP")));
    Write_File("TRAE_01.TXT", Read_File(Source_Path("examples/TRAEGER/TRAE_01.TXT")));
    ASSERT_EQ(Set_Job_Files("TRAE", 1), 1);
  }
  // The window on the member with the script; its stderr.
  std::string Window(const char* base, const std::string& script) {
    Write_File("events.txt", script + "close\n");
    setenv("VARBX_EVENTS", "events.txt", 1);
    std::string err;
    EXPECT_EQ(Run_Varbx({base, "x", "1", "x"}, &err), 0) << err;
    unsetenv("VARBX_EVENTS");
    return err;
  }
  // The list the window saved and the list of a batch run of the saved job, which also
  // writes the job back as it read it.
  void Lists(const char* base, std::string* fenster, std::string* batch) {
    const std::string list = std::string(base) + "_01.UXL", job = std::string(base) + "_01.INP";
    *fenster = Read_File(list);
    const std::string saved = Read_File(job);
    std::remove(list.c_str());
    std::string err;
    EXPECT_EQ(Run_Varbx({base, "x", "1", "x", "-refresh"}, &err), 0) << err;
    *batch = Read_File(list);
    EXPECT_EQ(Read_File(job), saved) << "the batch run wrote another job";
    ASSERT_FALSE(fenster->empty());
  }
  // Where the pane puts the choice list of the variable for JobData as it is: its content
  // position, found by painting the pane once into an area of the main window's place.
  Window_Origin Pane_Choice(const int* variable, int h) {
    EXPECT_EQ(Calc_Durchlauftraeger(), 1);
    Define_Prop_Sheet_(0, 0, kScreenW - 1, h - 1, 0, 0, "", 20, -2);
    const int pane = Create_View_Area(3, 137, kScreenW - 6, h - 5, 0, 1);
    Activate_Prop_Sheet_();
    Paint_Results_Pane(pane);
    Window_Origin at{-1, -1};
    for (const View_Item& it : Get_View_Area(pane)->items)
      if (it.type == VIEW_CHOICE_LIST && it.variable == variable) at = {it.x1, it.y1};
    Destroy_View_Area(pane);
    Undefine_Prop_Sheet_();
    EXPECT_GT(at.x, 0);
    EXPECT_LT(137 + at.y + 5, h - 5) << "the bar row must be visible";
    return at;
  }
  // The comment sheet opened from the print sheet, the keys typed into its editor, the
  // comment confirmed, the print sheet left with "abbrechen", the job saved.
  static std::string Kommentar(const std::string& keys, const std::string& shot = "") {
    return Drucken() + kKommentarBearbeiten + kInDenEditor + keys +
           (shot.empty() ? "" : "shot " + shot + "\n") + kKommentarBestaetigen + kDruckAbbrechen +
           Speichern();
  }
};

// Concrete, 35/20 cm, g/p 40/30 (two spans of 4 m, C30/37): the top bars set to 28 mm and
// the bottom bars to 8 mm in the pane, then "speichern". The shear design's lever arm takes
// the cover of the thinner bars, so the choice changes the stirrups; the window designs
// again, and its list is the batch list of the saved job (bars "8 1 1").
TEST_F(SavedListTest, ABarChoiceInThePaneIsDesignedBeforeTheListIsSaved) {
  Reset_JobData();
  JobData.material = MATERIAL_STAHLBETON;
  JobData.h = 35.0;
  JobData.b = 20.0;
  JobData.g = 40.0;
  JobData.p = 30.0;
  Member("BETN");
  setenv("VARBX_SCREEN", ("1280x" + std::to_string(kTallH)).c_str(), 1);
  Open_Screen(kScreenW, kTallH);
  Init_Prop_Sheets_();
  const Window_Origin oben = Pane_Choice(&JobData.stab_oben, kTallH);
  JobData.stab_oben = 8;  // the pane as the window paints it after the first choice
  const Window_Origin unten = Pane_Choice(&JobData.stab_unten, kTallH);
  const std::string err =
      Window("BETN", Pick(Pane_Origin(), oben.x, oben.y, 9, 8, kTallH) + "shot bars1.png\n" +
                         Pick(Pane_Origin(), unten.x, unten.y, 9, 1, kTallH) + "shot bars2.png\n" +
                         Speichern());
  EXPECT_NE(err.find("varbx: gesichert"), std::string::npos) << err;
  Keep_Shot("bars2.png", "saved_list_concrete_bars.png");
  EXPECT_NE(Read_File("BETN_01.INP").find("\n8 1 1\n"), std::string::npos);
  std::string fenster, batch;
  Lists("BETN", &fenster, &batch);
  EXPECT_EQ(Erste_Abweichung(fenster, batch), "");
}

// The label the list prints for a utilisation of n %, as the job file's quotes hold it.
std::string Prozent(const char* n) { return std::string("\xAE") + n + " %\xAF"; }

// Steel sections, two spans of 5 m, no self-weight, plastic with the c/t limits checked: g
// edited in the panel, then "speichern". Without the host's profile manager the window's
// list is the list of a batch run of the saved job (without EXEC) byte for byte, for
// channels, square and rectangular tubes and I sections alike. At the middle support B the
// list prints the utilisation under the factored load q = 1.35 g + 1.5 p, M = -q L²/8,
// V = 5 q L/8. Channels and the class-3 tube are checked elastically on the thin-walled
// section (EN 1993-1-1 (6.1) at the flange's outer face at the web, sigma = M (h/2)/I_y,
// tau = V S / (I_y t_f) with S the static moment of the flange from its free end or its
// middle to the web):
//   UPN300 (EN 10365: 300/100/10/16, I_y 8030 cm⁴), S355, plastic (which does not cover
//   channels), p 8, g 5 -> 6: q 20.1, M = V = 62.81; S = (b - t_w/2) t_f (h - t_f)/2
//   = 215.84 cm³: sigma 11.733, tau 1.0552 kN/cm², sigma_v 11.875 kN/cm² = 118.75 N/mm², 33 %.
//   UPN200 (200/75/8.5/11.5, I_y 1910 cm⁴), S235, plastic, p 8, g 10 -> 18: q 36.3,
//   M = V = 113.44; sigma 59.391, tau 3.9604 kN/cm², sigma_v 597.9 N/mm², 254 %.
//   QR200X6.3 (EN 10210-2: 200 x 6.3, outer radius 1.5 t, I 3011 cm⁴), S420 N (f_y 420),
//   plastic, p 14, g 10 -> 18: c/t = (200 - 3 x 6.3) / 6.3 = 28.75 > 38 eps = 28.42
//   (eps = sqrt(235/420) = 0.7480), class 3, checked elastically. q 45.3, M = V = 141.56;
//   centre-line width a = 20 - 0.63 = 19.37 cm, S = (a/2) t (a/2) = 59.09 cm³:
//   sigma = 14156 x 10 / 3011 = 47.01, tau = 141.56 x 59.09 / (3011 x 0.63) = 4.410 kN/cm²,
//   sigma_v 47.63 kN/cm² = 476.3 N/mm², 113 %. In the first span, p there and 1.35 g on both:
//   M_B = -(24.3 x 25/8 + 21 x 25/16) = -108.75, R_A = 113.25 - 21.75 = 91.5, M = R_A² / 2q
//   = 92.41 kNm, sigma = 9241 / 301.1 = 30.69 kN/cm² below f_y: EN 1993-1-1 5.5.2 (9)
//   raises eps by sqrt(42 / 30.69) = 1.1699, c/t limit 42 x 0.7480 x 1.1699 = 36.75, c/t
//   28.75 / 36.75 = 78 % (with the stress of the flange's centre line, 29.72, it would be 77 %).
// HE220B (S235, p 8, g 10 -> 18) and RR400X200X10 (S460 N, p 12, g 10 -> 20), both of class
// 1, are checked plastically on the same models in both runs.
// With the manager installed (the chooser as EXEC/Seltrix, EXEC/Seltrix.exe present) the
// window checks the manager's model: QR200X6.3 on its exact outline takes for the c/t limit
// of the first span the stress of its walls' centre line, 9241 x 9.685 / 3011 = 29.72
// kN/cm²: eps raised by sqrt(42 / 29.72) = 1.1888, limit 42 x 0.7480 x 1.1888 = 37.35,
// 28.75 / 37.35 = 77 %; a batch run of the saved job prints 78 % again.
TEST_F(SavedListTest, ASectionEditedInTheWindowIsCheckedAsItsSavedJob) {
  const int s420 = Stahl_Guete_Index("S420 N"), s460 = Stahl_Guete_Index("S460 N");
  ASSERT_GE(s420, 0);
  ASSERT_GE(s460, 0);
  struct Fall {
    const char* profil;
    const char* basis;  // the member's base name
    int klasse;         // shape class: 1 I, 2 U, 4 a rectangular tube, 0 a square tube
    int guete;          // list index: 5 "S355 N/NL", 0 "S235 (St37)"
    double g, g_neu, p;
    std::vector<const char*> labels, nicht;
  };
  const Fall ohne[] = {{"UPN300", "UPN300", 2, 5, 5.0, 6.0, 8.0, {"33"}, {"34"}},
                       {"UPN200", "UPN200", 2, 0, 10.0, 18.0, 8.0, {"254"}, {"255"}},
                       {"QR200X6.3", "QR200", 0, s420, 10.0, 18.0, 14.0, {"113", "78"}, {"77"}},
                       {"RR400X200X10", "RR400", 4, s460, 10.0, 20.0, 12.0, {}, {}},
                       {"HE220B", "HE220B", 1, 0, 10.0, 18.0, 8.0, {}, {}}};
  const Fall mit[] = {{"QR200X6.3", "QR200M", 0, s420, 10.0, 18.0, 14.0, {"113", "77"}, {"78"}}};
  const std::string exec = dir_ + "/exec";
  for (const bool manager : {false, true}) {
    SCOPED_TRACE(manager ? "profile manager installed" : "no profile manager");
    std::filesystem::remove(exec + "/Seltrix");
    std::filesystem::remove(exec + "/Seltrix.exe");
    if (manager) {
      std::filesystem::create_symlink(VARBX_PROFILWAHL, exec + "/Seltrix");
      Write_File(exec + "/Seltrix.exe", "");
    }
    for (const Fall& f : manager ? std::vector<Fall>(std::begin(mit), std::end(mit))
                                 : std::vector<Fall>(std::begin(ohne), std::end(ohne))) {
      SCOPED_TRACE(f.profil);
      Reset_JobData();
      JobData.material = MATERIAL_STAHL;
      JobData.stahl_guete = f.guete;
      std::snprintf(JobData.profil, sizeof JobData.profil, "%s", f.profil);
      JobData.profil_klasse = f.klasse;
      JobData.L[0] = JobData.L[1] = 5.0;
      JobData.g = f.g;
      JobData.p = f.p;
      JobData.stahl_methode = 1;
      JobData.stahl_ct = 1;
      JobData.eigengewicht_auto = 0;
      Member(f.basis);
      char g[16];
      std::snprintf(g, sizeof g, "%g", f.g_neu);
      setenv("EXEC", exec.c_str(), 1);
      Window(f.basis, Enter_Value(kP, 265, 119, g) + "shot profil.png\n" + Speichern());
      Keep_Shot("profil.png", std::string("saved_list_") + f.basis + ".png");
      Reset_JobData();
      ASSERT_EQ(Read_Job_File(), 1);
      EXPECT_DOUBLE_EQ(JobData.g, f.g_neu);
      unsetenv("EXEC");  // the batch run as the host starts it
      std::string fenster, batch;
      Lists(f.basis, &fenster, &batch);
      if (manager) {
        EXPECT_NE(Erste_Abweichung(fenster, batch), "");
        EXPECT_NE(batch.find(Prozent("78")), std::string::npos);
      } else {
        EXPECT_EQ(Erste_Abweichung(fenster, batch), "");
      }
      for (const char* n : f.labels) EXPECT_NE(fenster.find(Prozent(n)), std::string::npos) << n;
      for (const char* n : f.nicht) EXPECT_EQ(fenster.find(Prozent(n)), std::string::npos) << n;
    }
  }
}

// "abc" typed over the example's comment of 75 characters and confirmed is the comment now:
// the job saves it (its editor's last line feed, which the comment did not have, stays out)
// and the list prints it.
TEST_F(SavedListTest, AShortCommentReplacesTheOldOne) {
  Example();
  Window("TRAE", Kommentar("key Ctrl+A\ntype abc\n"));
  const std::string job = Read_File("TRAE_01.INP");
  EXPECT_NE(job.find("GLOBALUSERTEXT 1\n1\nTXB3\n\xAE"
                     "abc\xAF\n"),
            std::string::npos)
      << job;
  ASSERT_EQ(Read_Job_File(), 1);
  ASSERT_NE(UserComment.text, nullptr);
  EXPECT_STREQ(UserComment.text, "abc");
  std::string fenster, batch;
  Lists("TRAE", &fenster, &batch);
  EXPECT_EQ(Erste_Abweichung(fenster, batch), "");
  EXPECT_NE(fenster.find("\n abc\n"), std::string::npos);
}

// The comment sheet opened and confirmed without an edit, then "speichern": the job file is
// the example's byte for byte (the comment has no final line feed and gets none).
TEST_F(SavedListTest, ACommentConfirmedUnchangedStaysByteForByte) {
  Example();
  const std::string vorher = Read_File("TRAE_01.INP");
  ASSERT_NE(vorher.find("TXB75\n"), std::string::npos);
  Window("TRAE", Kommentar(""));
  EXPECT_EQ(Read_File("TRAE_01.INP"), vorher);
}

// "A╬rB ╬\C" typed in the comment (╬ is the list's markup byte 0xCE): the job keeps it as
// typed, the list holds the byte doubled, and the rendered list prints it as typed.
TEST_F(SavedListTest, TheListsMarkupByteInACommentPrintsAsTyped) {
  Example();
  Window("TRAE", Kommentar("key Ctrl+A\ntype A\xE2\x95\xAC"
                           "rB \xE2\x95\xAC\\C\n",
                           "marker.png"));
  Keep_Shot("marker.png", "saved_list_comment_marker.png");
  const std::string typed = "A\xCErB \xCE\\C";
  ASSERT_EQ(Read_Job_File(), 1);
  ASSERT_NE(UserComment.text, nullptr);
  EXPECT_EQ(std::string(UserComment.text), typed);
  std::string fenster, batch;
  Lists("TRAE", &fenster, &batch);
  EXPECT_EQ(Erste_Abweichung(fenster, batch), "");
  // The text the renderer lays out: the comment's paragraph line.
  const Uxl_Document d = Uxl_Read(fenster);
  std::string zeile;
  for (const Uxl_Para& p : d.paras)
    if (p.char_flags & 0x2000) zeile = p.lines.empty() ? "" : p.lines[0];
  EXPECT_EQ(zeile, "A\xCE\xCErB \xCE\xCE\\C");
  EXPECT_EQ(Uxl_Plain_Text(zeile),
            "A\xE2\x95\xAC"
            "rB \xE2\x95\xAC\\C");  // UTF-8
  // The rendered page: the PDF's text and its PNG.
  std::string err;
  ASSERT_EQ(Run_Varbx({"--render", "TRAE_01.UXL", "liste.pdf"}, &err), 0) << err;
  ASSERT_EQ(std::system("pdftotext -q liste.pdf liste.txt"), 0);
  EXPECT_NE(Read_File("liste.txt")
                .find("A\xE2\x95\xAC"
                      "rB \xE2\x95\xAC\\C"),
            std::string::npos)
      << Read_File("liste.txt");
  Keep_Shot("liste-1.png", "saved_list_comment_marker_page.png");
}

// A profile manager that answers "HE260A»X": "»" closes the job file's quoted profile name,
// so the answer is refused with a message naming the byte; the profile stays HE220B, and
// the job saved next is read back (by the reader and by a batch run). The manager is the
// host's older one ("PROFILE"), which the window starts when "Seltrix.exe" is not there.
std::string Manager_Answering_Quote(const std::string& exec) {
  const std::string program = exec + "/PROFILE";
  std::FILE* f = std::fopen(program.c_str(), "w");
  std::fputs("#!/bin/sh\nprintf 'HE260A\\257X\\n' > \"$TEMP/PROFIL\"\n", f);
  std::fclose(f);
  chmod(program.c_str(), 0755);
  // "anderes Profil wählen" right of the profile name and the button that turns it.
  const int w = Get_Text_Width_in_Font("HE220B", 0x1003);
  return Press(kP, w + 438, 73, 91, 19);
}

TEST_F(SavedListTest, AProfileAnswerWithAClosingQuoteIsRefused) {
  Reset_JobData();
  JobData.material = MATERIAL_STAHL;
  Member("STAHL");
  const std::string err =
      Window("STAHL", Manager_Answering_Quote(dir_ + "/exec") + "shot profil.png\n" + Speichern());
  Keep_Shot("profil.png", "saved_list_profile_answer.png");
  EXPECT_NE(err.find("line 1 \"HE260A\xC2\xBBX\": the byte \xC2\xBB (0xAF) closes the profile "
                     "name in the job file; the profile stays as it was"),
            std::string::npos)
      << err;
  Reset_JobData();
  ASSERT_EQ(Read_Job_File(), 1);
  EXPECT_STREQ(JobData.profil, "HE220B");
  std::string fenster, batch;
  Lists("STAHL", &fenster, &batch);
  EXPECT_EQ(Erste_Abweichung(fenster, batch), "");
}

// The same answer in the SDL2 window on a virtual display: the message box, looked at.
class SavedListWindowTest : public WindowTest {};

TEST_F(SavedListWindowTest, TheRefusedProfileAnswerIsShownInAMessageBox) {
  std::filesystem::create_directories(dir_ + "/exec");
  setenv("EXEC", (dir_ + "/exec").c_str(), 1);
  setenv("VARBX_SCREEN", "1280x800", 1);
  ASSERT_EQ(Set_Job_Files("STAHL", 1), 1);
  JobData.material = MATERIAL_STAHL;
  ASSERT_EQ(Write_Job_File(0), 1);
  Write_File("events.txt", Manager_Answering_Quote(dir_ + "/exec") +
                               "shot box.png\nkey Enter\nshot after.png\nclose\n");
  setenv("VARBX_EVENTS", "events.txt", 1);
  std::string err;
  EXPECT_EQ(Run_Varbx({"STAHL", "x", "1", "x"}, &err), 0) << err;
  Keep_Shot("box.png", "saved_list_profile_answer_box.png");
  ASSERT_TRUE(File_Exists("box.png")) << err;
  ASSERT_TRUE(File_Exists("after.png")) << err;
  EXPECT_NE(Read_File("box.png"), Read_File("after.png")) << "no box was drawn";
}

}  // namespace
