// The whole program in the window, headless with an event script: the timber scenario on a
// copy of the example member, the job file read back field by field after saving, the
// shots after every edit; leaving without saving; a batch run that meets the window's lock.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/jobdata.h"
#include "app/jobfile.h"
#include "app/mainwindow_scenario.h"
#include "app/startup.h"
#include "output/userblocks.h"
#include "platform/files.h"
#include "platform/host_fixture.h"
#include "steel/stahl_check.h"
#include "ui/png_image.h"
#include "ui/textfile.h"
#include "zelkextr/profil.h"

namespace {

class MainWindowProgramTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    Headless_Window_Environment(dir_);
    Write_File("TRAE_01.INP", Read_File(Source_Path("examples/TRAEGER/TRAE_01.INP")));
    Write_File("TRAE_01.TXT", Read_File(Source_Path("examples/TRAEGER/TRAE_01.TXT")));
  }
  int Run(const std::string& script, std::string* err, const char* base = "TRAE") {
    Write_File("events.txt", script);
    setenv("VARBX_EVENTS", "events.txt", 1);
    return Run_Varbx({base, "x", "1", "x"}, err);
  }
  // The blocks behind the beam data (user comment and list switches) of a job file.
  static std::string Blocks(const std::string& job) {
    const size_t at = job.find("GLOBALUSERTEXT");
    return at == std::string::npos ? std::string() : job.substr(at);
  }
};

// Pixels of the screenshot in the rectangle that are not the pane's background.
int Drawn(const Png_Image& png, int x1, int y1, int x2, int y2) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += png(x, y) != 0xFFFBF0 && png(x, y) >= 0;
  return n;
}
bool Same_Region(const Png_Image& a, const Png_Image& b, int x1, int y1, int x2, int y2) {
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (a(x, y) != b(x, y)) return false;
  return true;
}

TEST_F(MainWindowProgramTest, TimberScenarioSavesEveryEditAndRedrawsAfterEach) {
  const std::string before = Read_File("TRAE_01.INP");
  std::vector<Scenario_Shot> shots;
  std::string err;
  ASSERT_EQ(Run(Timber_Scenario(&shots), &err), 0) << err;
  EXPECT_NE(err.find("varbx: Datenzustand\nvarbx: gesichert\n"), std::string::npos) << err;
  EXPECT_TRUE(File_Exists("TRAE_01.UXL"));  // the list was rewritten with the job

  ASSERT_EQ(Set_Job_Files("TRAE", 1), 1);
  ASSERT_EQ(Read_Job_File(), 1);
  const JobData_Struct& j = JobData;
  EXPECT_EQ(Anz_Felder(j), 3);
  EXPECT_DOUBLE_EQ(j.L[0], 4.5);
  EXPECT_DOUBLE_EQ(j.L[1], 3.8);
  EXPECT_DOUBLE_EQ(j.L[2], 5.0);
  EXPECT_DOUBLE_EQ(j.g, 3.5);
  EXPECT_DOUBLE_EQ(j.p, 2.5);
  EXPECT_EQ(j.gleichlast, 0);
  for (int k = 0; k < 2; ++k) {
    EXPECT_DOUBLE_EQ(j.g_feld[k], 3.5) << k;
    EXPECT_DOUBLE_EQ(j.p_feld[k], 2.5) << k;
  }
  EXPECT_DOUBLE_EQ(j.g_feld[2], 5.0);
  EXPECT_DOUBLE_EQ(j.p_feld[2], 3.0);
  ASSERT_EQ(j.n_einzellasten, 2);
  EXPECT_EQ(j.last[0].feld, 0);
  EXPECT_DOUBLE_EQ(j.last[0].a, 1.5);
  EXPECT_DOUBLE_EQ(j.last[0].G, 5.0);
  EXPECT_DOUBLE_EQ(j.last[0].P, 2.0);
  EXPECT_EQ(j.last[1].feld, 2);
  EXPECT_DOUBLE_EQ(j.last[1].a, 2.0);
  EXPECT_DOUBLE_EQ(j.last[1].G, 0.0);
  EXPECT_DOUBLE_EQ(j.last[1].P, 10.0);
  EXPECT_EQ(j.material, MATERIAL_HOLZ);
  EXPECT_EQ(j.holz_gruppe, HOLZ_BSH);
  EXPECT_EQ(j.holz_klasse, 2);  // GL24h
  EXPECT_DOUBLE_EQ(j.h, 32.0);
  EXPECT_DOUBLE_EQ(j.b, 14.0);
  EXPECT_EQ(j.nutzungsklasse, 2);  // service class 3
  EXPECT_EQ(j.kled, 3);            // "kurz"
  EXPECT_EQ(j.holz_biegung, 1);
  EXPECT_EQ(j.holz_schub, 0);
  EXPECT_EQ(j.eigengewicht_auto, 1);
  EXPECT_EQ(j.wichten[WICHTE_BSH].use_standard, 0);
  EXPECT_DOUBLE_EQ(j.wichten[WICHTE_BSH].wichte, 5.0);
  EXPECT_EQ(j.wichten[WICHTE_NADELHOLZ].use_standard, 1);
  // Supports, and what the window did not touch, as they were.
  EXPECT_EQ(j.lager_links, LAGER_GELAGERT);
  EXPECT_EQ(j.lager_rechts, LAGER_GELAGERT);
  EXPECT_EQ(Blocks(Read_File("TRAE_01.INP")), Blocks(before));

  for (size_t k = 0; k < shots.size(); ++k) {
    Png_Image png(shots[k].file);
    ASSERT_EQ(png.w, kScreenW) << shots[k].file;
    // Sketch, moments, shear forces, deflections (pane content plus its origin 3, 137).
    EXPECT_GT(Drawn(png, 123, 157, 1200, 277), 500) << shots[k].file;
    EXPECT_GT(Drawn(png, 123, 302, 1200, 427), 500) << shots[k].file;
    EXPECT_GT(Drawn(png, 123, 452, 1200, 557), 500) << shots[k].file;
    EXPECT_GT(Drawn(png, 123, 592, 1200, 647), 200) << shots[k].file;
    if (k > 0 && shots[k].sketch) {
      EXPECT_FALSE(Same_Region(Png_Image(shots[k - 1].file), png, 123, 157, 1200, 277))
          << shots[k].file << ": the sketch did not follow the edit";
    }
    Keep_Shot(shots[k].file, "timber_" + shots[k].file);
  }
}

// The window keeps the member for its whole session: a batch run meanwhile gets the lock
// only after its bounded wait, that is not at all, and fails instead of overwriting the
// job the user is editing; once the window is closed the member is free again. The
// window's events come through a FIFO, so the window waits with the member open for the
// test's next line however long the test takes to try the lock.
TEST_F(MainWindowProgramTest, TheWindowHoldsTheMembersLockWhileItIsOpen) {
  ASSERT_EQ(mkfifo("events.fifo", 0600), 0);
  // Opened for reading too, the FIFO neither blocks this end nor ends the script before
  // the test closes it; not inherited by the window.
  const int events = open("events.fifo", O_RDWR | O_CLOEXEC);
  ASSERT_GE(events, 0);
  auto send = [events](const std::string& lines) {
    return write(events, lines.data(), lines.size()) == static_cast<ssize_t>(lines.size());
  };
  setenv("VARBX_EVENTS", "events.fifo", 1);
  std::string err;
  int status = -1;
  std::atomic<bool> ended{false};
  std::thread window([&] {
    status = Run_Varbx({"TRAE", "x", "1", "x"}, &err);
    ended = true;
  });
  // The window draws its first shot after it took the lock, then waits for the next line.
  EXPECT_TRUE(send("shot started.png\n"));
  while (!ended && !File_Exists("started.png"))
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_FALSE(ended) << err;
  EXPECT_EQ(Set_Job_Files("TRAE", 1), 1);
  Set_Member_Lock_Wait(200);
  {
    File_Lock lock;
    EXPECT_EQ(Lock_Member(&lock), 0);
  }
  EXPECT_TRUE(send(Press(kPanelOrigin, kScreenW - 3 - 101, 2, 29, 29)));
  close(events);  // the script ends after the press
  window.join();
  EXPECT_EQ(status, 0) << err;
  File_Lock lock;
  EXPECT_EQ(Lock_Member(&lock), 1);
  Set_Member_Lock_Wait(10000);
}

// Steel: grade S355, the profile chooser (installed as the host's profile manager) gives
// IPE300 in place of HE220B, the profile is turned, checked elastically with the c/t
// limits; the window is made smaller and the job saved there. Leaving with "abbrechen"
// after a further edit leaves the saved file byte for byte.
TEST_F(MainWindowProgramTest, SteelScenarioWithTheProfileChooserAndAResize) {
  ASSERT_EQ(Set_Job_Files("STAHL", 1), 1);
  JobData.material = MATERIAL_STAHL;
  JobData.stahl_ct = 0;
  ASSERT_EQ(Write_Job_File(0), 1);
  std::filesystem::create_directories(dir_ + "/exec");
  std::filesystem::create_symlink(VARBX_PROFILWAHL, dir_ + "/exec/Seltrix");
  Write_File(dir_ + "/exec/Seltrix.exe", "");

  int anzahl = 0, s355 = -1;
  const Choice_Entry* grades = Get_Stahl_Grade_List(&anzahl);
  for (int k = anzahl - 1; k >= 0; --k)
    if (std::string(grades[k].text).rfind("S355", 0) == 0) s355 = k;
  ASSERT_GE(s355, 0);
  const std::vector<std::string> names = Profil_Namen("DTRKU");
  int from = -1, to = -1;
  for (size_t k = 0; k < names.size(); ++k) {
    if (names[k] == "HE220B") from = static_cast<int>(k);
    if (names[k] == "IPE300") to = static_cast<int>(k);
  }
  ASSERT_TRUE(from >= 0 && to >= 0);
  const Window_Origin c = Sheet_Origin(kScreenW / 2 - 150, kScreenH / 2 - 80);
  std::string chooser = Click_Text(c, 60, 60);
  for (int k = from; k != to; k += to > from ? 1 : -1)
    chooser += to > from ? "key Down\n" : "key Up\n";
  chooser += "key Enter\n" + Press(c, 300 - 12 - 35, 5, 29, 29);
  Write_File("chooser.txt", chooser);
  setenv("VARBX_PROFIL_EVENTS", (dir_ + "/chooser.txt").c_str(), 1);

  const Window_Origin P = kPanelOrigin;
  const int w1 = Get_Text_Width_in_Font("HE220B", 0x1003);
  const int w2 = Get_Text_Width_in_Font("IPE300", 0x1003);
  const Sheet_Place opt = Place_Of(600, 230, 350, 190);
  const std::string script = Pick(P, 230, 86, anzahl, s355, kScreenH) + "shot c1.png\n" +
                             Press(P, w1 + 438, 73, 91, 19) + "shot c2.png\n" +  // another profile
                             Press(P, w2 + 408, 73, 20, 19) +                    // turned
                             Press(P, w2 + 30 + 509, 73, 115, 19) + Click_Text(opt.o, 40, 76) +
                             Toggle(opt.o, 40, 113) + "shot c3.png\n" + Confirm(opt) +
                             "resize 900 700\nshot c4.png\n" + Press(P, 900 - 3 - 167, 2, 29, 29) +
                             "close\n";
  std::string err;
  ASSERT_EQ(Run(script, &err, "STAHL"), 0) << err;
  unsetenv("VARBX_PROFIL_EVENTS");
  for (const char* shot : {"c1.png", "c2.png", "c3.png", "c4.png"})
    Keep_Shot(shot, std::string("steel_") + shot);
  Reset_JobData();
  ASSERT_EQ(Read_Job_File(), 1);
  EXPECT_EQ(JobData.stahl_guete, s355);
  EXPECT_STREQ(JobData.profil, "IPE300");
  EXPECT_EQ(JobData.profil_klasse, 1);
  EXPECT_EQ(JobData.profil_gedreht, 1);
  EXPECT_EQ(JobData.stahl_methode, 2);
  EXPECT_EQ(JobData.stahl_ct, 1);
  EXPECT_EQ(Png_Image("c4.png").w, 900);

  const std::string saved = Read_File(Job_File_Name());
  ASSERT_EQ(Run(Pick(P, 230, 86, anzahl, 0, kScreenH) + Press(P, kScreenW - 3 - 101, 2, 29, 29),
                &err, "STAHL"),
            0)
      << err;
  EXPECT_EQ(Read_File(Job_File_Name()), saved);
}

// The concrete example needs the pane's slider: wheel steps down and back up scroll the
// results, and the input panel above them (rows 0..134 of the window) stays pixel for
// pixel as it was; the pane itself does move.
TEST_F(MainWindowProgramTest, ScrollingThePaneNeverPaintsOverThePanel) {
  Write_File("BETN_01.INP", Read_File(Source_Path("examples/BETON/BETN_01.INP")));
  Write_File("BETN_01.TXT", Read_File(Source_Path("examples/BETON/BETN_01.TXT")));
  const std::string script =
      "shot s0.png\nmove 640 500\nwheel -1\nshot s1.png\nwheel -1\nshot s2.png\n"
      "wheel -3\nshot s3.png\nwheel 1\nshot s4.png\nwheel 5\nshot s5.png\nclose\n";
  std::string err;
  ASSERT_EQ(Run(script, &err, "BETN"), 0) << err;
  const Png_Image first("s0.png");
  ASSERT_EQ(first.w, kScreenW);
  const char* shots[] = {"s1.png", "s2.png", "s3.png", "s4.png", "s5.png"};
  for (const char* shot : shots) {
    const Png_Image png(shot);
    EXPECT_TRUE(Same_Region(first, png, 0, 0, kScreenW - 1, 134)) << shot << ": panel overdrawn";
    Keep_Shot(shot, std::string("scroll_") + shot);
  }
  EXPECT_FALSE(Same_Region(first, Png_Image("s1.png"), 3, 137, kScreenW - 24, kScreenH - 6))
      << "the wheel did not scroll the pane";
  EXPECT_TRUE(Same_Region(first, Png_Image("s5.png"), 3, 137, kScreenW - 24, kScreenH - 6))
      << "back at the top the pane is as before";
}

// While g is edited in the input panel, the p cell beside it stays as it was (the editor
// covers only its own cell); the g cell itself shows the editor. Panel content: g at
// (265, 119), "/" at 324, p at 343; the p cell's frame reaches from 7 pixels left of its
// text to 7 pixels right of " 2.50" and from 13 above the baseline to 5 below.
TEST_F(MainWindowProgramTest, EditingGLeavesThePCellVisible) {
  const Window_Origin P = kPanelOrigin;
  const std::string script =
      "shot g0.png\n" + Click_Text(P, 265, 119) + "type 12345.5\nshot g1.png\nkey Esc\nclose\n";
  std::string err;
  ASSERT_EQ(Run(script, &err), 0) << err;
  const Png_Image vorher("g0.png"), dabei("g1.png");
  ASSERT_EQ(vorher.w, kScreenW);
  const int y1 = P.y + 119 - 13, y2 = P.y + 119 + 5;
  EXPECT_TRUE(Same_Region(vorher, dabei, P.x + 343 - 8, y1, P.x + 343 + 50, y2))
      << "the editor of g covers the p cell";
  EXPECT_FALSE(Same_Region(vorher, dabei, P.x + 265, y1, P.x + 300, y2)) << "no editor on g";
  Keep_Shot("g1.png", "panel_edit_g.png");
}

}  // namespace
