// The window keeps the job file's bounds and rules, run as the program on event scripts
// (headless): a number beyond the bounds is refused in the cell it is typed into, a number at
// a bound is taken, and the job saved is read back by the batch mode with the values the
// window showed; "speichern" refuses a concrete section not deeper than its axis distance;
// six point loads save a job the reader takes; a typed number is taken as the file keeps it
// (the window's list is the batch list of the saved job); a cell passed through keeps its
// value whole; the concrete sheet says what it changes.
// The bounds are those of the field table in docs/jobfile.md; a message shows the number as
// typed, the bounds and the unit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/jobdata.h"
#include "app/jobfile.h"
#include "app/jobwerte.h"
#include "app/mainwindow_scenario.h"
#include "app/optionsheets.h"
#include "app/startup.h"
#include "output/userblocks.h"
#include "platform/codepage.h"
#include "platform/host_fixture.h"
#include "platform/messages.h"
#include "platform/window_fixture.h"

namespace {

const Window_Origin P = kPanelOrigin;
const int kPanelW = kScreenW - 3;

// "speichern" and "speichern und Ende" of the panel.
std::string Save() { return Press(P, kPanelW - 167, 2, 29, 29); }
std::string Save_And_End() { return Press(P, kPanelW - 35, 2, 29, 29); }

// The sheets as the panel opens them, for a job of `spans` spans and `loads` point loads.
Sheet_Place Einzellasten(int loads) {
  return Place_Of(kScreenW - 200, 250, Einzellasten_Spalten().width, 23 * loads + 188);
}
Sheet_Place Feldlasten(int spans) {
  return Place_Of(350, 250, Feldlasten_Spalten().width, 23 * (spans - 1) + 135);
}
Sheet_Place Feldlaengen(int spans) {
  return Place_Of(kScreenW - 200, 250, 200, 23 * (spans - 1) + 125);
}
Sheet_Place Eigengewicht() { return Place_Of(400, 280, Eigengewicht_Sheet_Width(), 260); }
Sheet_Place Stahlbeton() { return Place_Of(600, 230, 420, 310); }

// A message box as stderr shows it headless: the title and each line behind "varbx: ", in
// UTF-8 (the lines here are code page 850, as the program's texts).
std::string Box(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "varbx: " + line + "\n";
  return Cp850_To_Utf8(text);
}
// The refusal of a number typed beyond its bounds.
std::string Refused(const std::string& line) {
  return Box({"Eingabe", line, "der bisherige Wert bleibt."});
}

class PanelBoundsTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    Headless_Window_Environment(dir_);
  }
  // Writes the member's job: the defaults as changed by edit.
  void Member(const char* base, const std::function<void()>& edit) {
    base_ = base;
    Reset_JobData();
    ASSERT_EQ(Set_Job_Files(base, 1), 1);
    edit();
    ASSERT_EQ(Write_Job_File(0), 1);
  }
  // The window on the script; its exit status, stderr in *err.
  int Window(const std::string& script, std::string* err) {
    Write_File("events.txt", script);
    setenv("VARBX_EVENTS", "events.txt", 1);
    const int status = Run_Varbx({base_, "x", "1", "x"}, err);
    unsetenv("VARBX_EVENTS");
    return status;
  }
  // The batch mode on the job saved, with the exit status expected (stderr in batch_err_),
  // then the job read back into the records.
  void Batch_Reads_It(int status) {
    EXPECT_EQ(Run_Varbx({base_, "x", "1", "x", "-refresh"}, &batch_err_), status) << batch_err_;
    Reset_JobData();
    ASSERT_EQ(Set_Job_Files(base_.c_str(), 1), 1);
    ASSERT_EQ(Read_Job_File(), 1);
  }
  std::string base_, batch_err_;
};

// --- bounds, typed into the panel and the sheets ---------------------------------------

// Numbers typed beyond the bounds of a cell, each with the line of its refusal.
using Jenseits = std::vector<std::pair<std::string, std::string>>;

// One value cell: where it stands, its field, the numbers typed at its two bounds and beyond.
struct Zelle {
  Window_Origin o;
  int x, y;
  const double* feld;
  const char* unten;  // typed at the lower bound ...
  const char* oben;   // ... and at the upper one; read back as typed
  Jenseits jenseits;
  const char* unten_gelesen = nullptr;  // read back at the lower bound where not as typed
};
// The cells of one sheet (the panel: no opening, no closing).
struct Blatt {
  std::string oeffnen, schliessen;
  std::vector<Zelle> zellen;
};
struct Bauteil {
  const char* name;
  std::function<void()> job;
  std::vector<Blatt> blaetter;
  int status_unten, status_oben;  // of the batch run on the saved job
};

// h and b of the panel's section group at x = e (timber 430, concrete 330).
std::vector<Zelle> Querschnitt(int e) {
  return {{P, e + 53, 86, &JobData.h, "0.1", "1000",
           Jenseits{{"0", "h = 0 cm liegt nicht zwischen 0.1 und 1000 cm;"},
                    {"5000", "h = 5000 cm liegt nicht zwischen 0.1 und 1000 cm;"}}},
          {P, e + 124, 86, &JobData.b, "0.1", "1000",
           Jenseits{{"0", "b = 0 cm liegt nicht zwischen 0.1 und 1000 cm;"}}}};
}

std::vector<Bauteil> Bauteile() {
  const Sheet_Place lasten = Einzellasten(1), feldlasten = Feldlasten(2), laengen = Feldlaengen(2),
                    eigen = Eigengewicht(), beton = Stahlbeton();
  const char* const kLine = "liegt nicht zwischen -10000 und 10000 kN/m;";
  std::vector<Zelle> panel = {{P, 456, 53, &JobData.L[0], "0.05", "200",
                               Jenseits{{"0", "l = 0 m liegt nicht zwischen 0.05 und 200 m;"},
                                        {"-2", "l = -2 m liegt nicht zwischen 0.05 und 200 m;"},
                                        {"0.01", "l = 0.01 m liegt nicht zwischen 0.05 und 200 m;"},
                                        {"250", "l = 250 m liegt nicht zwischen 0.05 und 200 m;"}}},
                              // p before g: a g at its bound moves p to the right.
                              {P, 343, 119, &JobData.p, "-10000", "10000",
                               Jenseits{{"1e6", std::string("p = 1000000 kN/m ") + kLine}}},
                              {P, 265, 119, &JobData.g, "-10000", "10000",
                               Jenseits{{"1e9", std::string("g = 1000000000 kN/m ") + kLine},
                                        {"-20000", std::string("g = -20000 kN/m ") + kLine}}}};
  for (const Zelle& z : Querschnitt(430)) panel.push_back(z);
  return {
      // One span: its length is edited in the panel.
      {"timber", [] { JobData.n_felder_m1 = 0; }, {{"", "", panel}}, 0, 0},
      // Two spans with per-span loads, one point load, the steel's own unit weight.
      {"steel",
       [] {
         JobData.material = MATERIAL_STAHL;
         JobData.gleichlast = 0;
         for (int k = 0; k < 2; ++k) JobData.g_feld[k] = 4.0;
         JobData.n_einzellasten = 1;
         JobData.last[0] = {0, 1.0, 6.0, 3.0};
         JobData.eigengewicht_auto = 1;
         JobData.wichten[WICHTE_STAHL].use_standard = 0;
       },
       {// Right to left.
        {Press(P, 670, 106, 79, 19),
         Confirm(lasten),
         {{lasten.o, Einzellasten_Spalten().x[2], 133, &JobData.last[0].P, "-100000", "100000",
           Jenseits{{"-200000",
                     "Einzellast 1: P = -200000 kN liegt nicht zwischen -100000 und 100000 kN;"}}},
          {lasten.o, 135, 133, &JobData.last[0].G, "-100000", "100000",
           Jenseits{{"100001",
                     "Einzellast 1: G = 100001 kN liegt nicht zwischen -100000 und 100000 kN;"}}},
          {lasten.o, 66, 133, &JobData.last[0].a, "-200", "200",
           Jenseits{{"250", "Einzellast 1: a = 250 m liegt nicht zwischen -200 und 200 m;"}}}}},
        {Press(P, 220, 106, 84, 19),
         Confirm(feldlasten),
         {{feldlasten.o, 80, 70, &JobData.g_feld[0], "-10000", "10000",
           Jenseits{{"20000", std::string("Feld 1: g = 20000 kN/m ") + kLine}}}}},
        {Press(P, 445, 106, 31, 19),
         Confirm(eigen),
         {{eigen.o, 205, 108, &JobData.wichten[WICHTE_STAHL].wichte, "0", "250",
           Jenseits{{"300", "Wichte Stahl = 300 kN/m³ liegt nicht zwischen 0 und 250 kN/m³;"},
                    {"-5", "Wichte Stahl = -5 kN/m³ liegt nicht zwischen 0 und 250 kN/m³;"}}}}},
        {Press(P, 432, 40, 83, 19),
         Confirm(laengen),
         {{laengen.o, 80, 90, &JobData.L[1], "0.05", "200",
           Jenseits{{"250", "Feld 2: l = 250 m liegt nicht zwischen 0.05 und 200 m;"}}}}}},
       // A load at a = -200 or 200 m lies outside its span of 4 m: it does not act (exit 3).
       3,
       3},
      // Two spans, so that the support width can be edited; crack check on.
      {"concrete",
       [] {
         JobData.material = MATERIAL_STAHLBETON;
         JobData.h = 30.0;
         JobData.b = 20.0;
       },
       {{"", "", Querschnitt(330)},
        {Press(P, 545, 73, 135, 19),
         Confirm(beton),
         // At h = 0.1 cm the sheet's own limit h/2 - 0.5 cm puts r at 0 when it opens; it
         // raises a crack width of 0 to 0.01 mm, and says so (see below).
         {{beton.o, 175, 52, &JobData.r, "0", "100",
           Jenseits{{"150", "Stahlrandabstand r = 150 cm liegt nicht zwischen 0 und 100 cm;"}}},
          {beton.o, 175, 74, &JobData.auflagerbreite, "0", "1000",
           Jenseits{{"2000", "Auflagerbreite a = 2000 cm liegt nicht zwischen 0 und 1000 cm;"}}},
          {beton.o, 175, 230, &JobData.wk, "0", "10",
           Jenseits{{"20", "Rissbreite wk = 20 mm liegt nicht zwischen 0 und 10 mm;"}}, "0.01"}}}},
       // The section of 1 mm has no effective depth: results "nicht bestimmbar" (exit 3).
       3,
       0},
  };
}

// Every cell refuses the numbers beyond its bounds, with the message, and keeps its value;
// then takes the number at the bound. The job saved is the job the batch mode reads, with
// those numbers.
TEST_F(PanelBoundsTest, EveryCellTakesTheBoundsOfTheJobFile) {
  for (const Bauteil& teil : Bauteile()) {
    for (int oben = 0; oben < 2; ++oben) {
      SCOPED_TRACE(std::string(teil.name) + (oben ? " upper bounds" : " lower bounds"));
      Member("BOUND", teil.job);
      std::string script, expected;
      for (const Blatt& blatt : teil.blaetter) {
        script += blatt.oeffnen;
        for (const Zelle& z : blatt.zellen) {
          for (const auto& [typed, line] : z.jenseits) {
            script += Enter_Value(z.o, z.x, z.y, typed);
            expected += Refused(line);
          }
          script += Enter_Value(z.o, z.x, z.y, oben ? z.oben : z.unten);
        }
        script += blatt.schliessen;
      }
      const std::string shot = std::string(teil.name) + (oben ? "_upper.png" : "_lower.png");
      script += "shot " + shot + "\n" + Save() + "close\n";
      std::string err;
      ASSERT_EQ(Window(script, &err), 0) << err;
      Keep_Shot(shot, "bounds_" + shot);
      // Each refusal in the order typed, and no other refusal among them.
      std::string refusals;
      for (size_t at = err.find("varbx: Eingabe\n"); at != std::string::npos;
           at = err.find("varbx: Eingabe\n", at + 1))
        refusals += err.substr(at, err.find("bleibt.\n", at) + 8 - at);
      EXPECT_EQ(refusals, expected);
      EXPECT_NE(err.find(Box({"Datenzustand", "gesichert"})), std::string::npos) << err;

      Batch_Reads_It(oben ? teil.status_oben : teil.status_unten);
      for (const Blatt& blatt : teil.blaetter)
        for (const Zelle& z : blatt.zellen)
          EXPECT_DOUBLE_EQ(*z.feld, std::stod(oben              ? z.oben
                                              : z.unten_gelesen ? z.unten_gelesen
                                                                : z.unten))
              << z.x << " " << z.y;
    }
  }
}

// --- rules between fields and lists ----------------------------------------------------

// Concrete h = 4 cm lies within its bounds, but not above the axis distance r = 5 cm: neither
// "speichern" nor "speichern und Ende" writes the job (the window stays open), the message
// names h and r. With h mended the job is saved and read back.
TEST_F(PanelBoundsTest, SavingRefusesASectionNotDeeperThanItsAxisDistance) {
  Member("ACHS", [] {
    JobData.material = MATERIAL_STAHLBETON;
    JobData.h = 30.0;
    JobData.r = 5.0;
  });
  const std::string before = Read_File(Job_File_Name());
  const std::string refusal =
      Box({"Speichern", "h = 4 cm liegt nicht über dem Stahlrandabstand r = 5 cm;",
           "bitte h oder r ändern; es wurde nichts gespeichert."});
  std::string err;
  ASSERT_EQ(Window(Enter_Value(P, 383, 86, "4") + Save() + Save_And_End() + "shot still.png\n" +
                       "close\n",
                   &err),
            0)
      << err;
  EXPECT_EQ(Read_File(Job_File_Name()), before);
  EXPECT_EQ(err.find("gesichert"), std::string::npos) << err;
  const size_t first = err.find(refusal);
  ASSERT_NE(first, std::string::npos) << err;
  EXPECT_NE(err.find(refusal, first + 1), std::string::npos) << "speichern und Ende: " << err;
  EXPECT_TRUE(File_Exists("still.png")) << "the window ended at \"speichern und Ende\"";

  ASSERT_EQ(
      Window(Enter_Value(P, 383, 86, "4") + Save() + Enter_Value(P, 383, 86, "40") + Save_And_End(),
             &err),
      0)
      << err;
  EXPECT_NE(err.find(refusal), std::string::npos) << err;
  Batch_Reads_It(0);
  EXPECT_DOUBLE_EQ(JobData.h, 40.0);
  EXPECT_DOUBLE_EQ(JobData.r, 5.0);
}

// "Anzahl Einzellasten" 6 alone: every row lies on a span of the table, so the job saved is
// read by the batch mode. Rows on spans the two-span beam lacks do not act (exit 3).
TEST_F(PanelBoundsTest, SixPointLoadsChosenInThePanelSaveAJobTheReaderTakes) {
  Member("SECHS", [] {});
  std::string err;
  ASSERT_EQ(Window(Pick(P, 618, 119, 7, 6, kScreenH) + Save() + "close\n", &err), 0) << err;
  EXPECT_NE(err.find("gesichert"), std::string::npos) << err;
  Batch_Reads_It(3);
  EXPECT_EQ(batch_err_.find("point-load span"), std::string::npos) << batch_err_;
  ASSERT_EQ(JobData.n_einzellasten, 6);
  for (int k = 0; k < 6; ++k) EXPECT_EQ(JobData.last[k].feld, k < 5 ? k + 1 : 5) << k;
}

// A job file whose sixth point load names span index 9: the window takes that row's default,
// which is itself within 0..5, and the job it would save keeps every rule.
TEST_F(PanelBoundsTest, TheDefaultOfAPointLoadSpanOutsideItsListLiesInIt) {
  Member("VORG", [] {
    JobData.n_einzellasten = 6;
    for (int k = 0; k < 6; ++k) JobData.last[k] = {0, 1.0, 1.0, 0.0};
  });
  std::string job = Read_File(Job_File_Name());
  const std::string row = " 0 1.000 1.000 0.000\n";
  const size_t sixth = job.rfind(row);
  ASSERT_NE(sixth, std::string::npos);
  job.replace(sixth, row.size(), " 9 1.000 1.000 0.000\n");
  Reset_JobData();
  testing::internal::CaptureStderr();
  ASSERT_EQ(Read_Job_Bytes(job, Job_File_Name(), JOB_READ_WINDOW), 1);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("point-load span 9 outside 0..5, default 5 used"), std::string::npos) << err;
  EXPECT_EQ(JobData.last[5].feld, 5);
  Job_Regel_Verstoss v;
  EXPECT_EQ(Check_Job_Rules(JobData, &UserComment.flag, PROPTS_Switches, &v), 1) << v.what;
}

// The rules "speichern" asks are the reader's: for each broken rule the window's message,
// the refusal of the job file's reader for the job as it would be written, and the job
// writer that writes nothing.
TEST_F(PanelBoundsTest, SavingAsksTheReadersRules) {
  struct Fall {
    const char* name;
    std::function<void()> edit;
    std::string message;  // the window's (code page 850)
    const char* reader;   // the reader's words
  };
  const Fall faelle[] = {
      {"axis distance",
       [] {
         JobData.material = MATERIAL_STAHLBETON;
         JobData.h = 4.0;
       },
       "Speichern | h = 4 cm liegt nicht über dem Stahlrandabstand r = 5 cm; | bitte h oder r "
       "ändern; es wurde nichts gespeichert.",
       "line 7: axis distance 5 is not below h 4"},
      {"bounds", [] { JobData.g = 1e9; },
       "Speichern | g = 1000000000 kN/m liegt nicht zwischen -10000 und 10000 kN/m; | bitte "
       "ändern; es wurde nichts gespeichert.",
       "line 3: g 1e+09 beyond its bounds -10000..10000"},
      {"list",
       [] {
         JobData.n_einzellasten = 1;
         JobData.last[0].feld = 7;
       },
       "Speichern | Eine Auswahl liegt außerhalb ihrer Liste: | point-load span 7 outside 0..5 | "
       "es wurde nichts gespeichert.",
       "line 7: point-load span 7 outside 0..5"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Member("REGEL", [] {});
    const std::string before = Read_File(Job_File_Name());
    f.edit();
    Reset_Recorded_Messages();
    testing::internal::CaptureStderr();
    EXPECT_EQ(Job_Speicherbar(), 0);
    EXPECT_EQ(Write_Job_File(0), 0);
    const std::string text = Job_File_Text();
    Reset_JobData();
    EXPECT_EQ(Read_Job_Bytes(text, "PRUEF.INP"), -1);
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_EQ(Recorded_Messages().size(), 1u);
    EXPECT_EQ(Recorded_Messages()[0], f.message);
    EXPECT_NE(err.find(std::string("PRUEF.INP ") + f.reader), std::string::npos) << err;
    EXPECT_EQ(Read_File(Job_File_Name()), before);
  }
  Member("REGEL", [] {});
  EXPECT_EQ(Job_Speicherbar(), 1);
}

// Texts that are no number a cell takes were dropped without a word, the old value back in
// the cell: each is now refused with the box of a number beyond the bounds. One beyond the
// range of every number (1e400, inf) as beyond the cell's bounds, shown as typed; one the
// cell cannot read (nan, 1,000.5 with a thousands mark) as such, with the bounds. By Enter
// and by a press elsewhere; in the panel and in a sheet. The job keeps its values.
TEST_F(PanelBoundsTest, NumbersTheCellCannotTakeAreRefusedWithItsBox) {
  Member("WORT", [] {
    JobData.n_einzellasten = 1;
    JobData.last[0] = {0, 1.0, 6.0, 3.0};
  });
  const std::string bounds = "liegt nicht zwischen -10000 und 10000 kN/m;";
  auto unreadable = [](const std::string& name, const std::string& unit_bounds) {
    return Box({"Eingabe", name + " ist keine Zahl, die das Feld lesen kann;",
                "erwartet wird eine Zahl zwischen " + unit_bounds +
                    ", mit Punkt oder Komma vor den Dezimalen;",
                "der bisherige Wert bleibt."});
  };
  const Sheet_Place lasten = Einzellasten(1);
  const std::string script = Enter_Value(P, 265, 119, "1e400") + Enter_Value(P, 265, 119, "inf") +
                             Enter_Value(P, 265, 119, "-1e400") + Enter_Value(P, 265, 119, "nan") +
                             Enter_Value(P, 265, 119, "1,000.5") +
                             // Left by a press on the pane.
                             Click_Text(P, 265, 119) + "type 1,000.5\n" + Click_Line(640, 700) +
                             Press(P, 670, 106, 79, 19) + Enter_Value(lasten.o, 66, 133, "nan") +
                             Confirm(lasten) + Save() + "close\n";
  std::string err;
  ASSERT_EQ(Window(script, &err), 0) << err;
  std::string boxes;
  for (size_t at = err.find("varbx: Eingabe\n"); at != std::string::npos;
       at = err.find("varbx: Eingabe\n", at + 1))
    boxes += err.substr(at, err.find("bleibt.\n", at) + 8 - at);
  EXPECT_EQ(boxes, Refused("g = 1e400 kN/m " + bounds) + Refused("g = inf kN/m " + bounds) +
                       Refused("g = -1e400 kN/m " + bounds) +
                       unreadable("g = nan", "-10000 und 10000 kN/m") +
                       unreadable("g = 1,000.5", "-10000 und 10000 kN/m") +
                       unreadable("g = 1,000.5", "-10000 und 10000 kN/m") +
                       unreadable("Einzellast 1: a = nan", "-200 und 200 m"));
  Batch_Reads_It(0);
  EXPECT_DOUBLE_EQ(JobData.g, 4.0);
  EXPECT_DOUBLE_EQ(JobData.last[0].a, 1.0);
}

// --- the job as the file keeps it ------------------------------------------------------

// g = 3.14159 is kept as 3.142, and a = 4.5104 m in the first span of 4.5 m as 4.510 m, which
// lies within the 0.01 m the analysis gives a load at a span's end: the load acts. The list the
// window files with the job is the list the batch mode makes of the saved job, byte for byte,
// and the batch mode rewrites the job unchanged.
TEST_F(PanelBoundsTest, TypedNumbersAreTakenAsTheJobFileKeepsThem) {
  Write_File("TRAE_01.INP", Read_File(Source_Path("examples/TRAEGER/TRAE_01.INP")));
  Write_File("TRAE_01.TXT", Read_File(Source_Path("examples/TRAEGER/TRAE_01.TXT")));
  base_ = "TRAE";
  const Sheet_Place lasten = Einzellasten(1);
  std::string err;
  ASSERT_EQ(Window(Enter_Value(P, 265, 119, "3.14159") + Press(P, 670, 106, 79, 19) +
                       Enter_Value(lasten.o, 66, 133, "4.5104") + "shot kept.png\n" +
                       Confirm(lasten) + Save() + "close\n",
                   &err),
            0)
      << err;
  Keep_Shot("kept.png", "bounds_kept_a.png");
  const std::string job = Read_File("TRAE_01.INP"), list = Read_File("TRAE_01.UXL");
  EXPECT_NE(job.find(" 30.000 14.000 3.142 2.500\n"), std::string::npos) << job;
  EXPECT_NE(job.find(" 0 4.510 5.000 2.000\n"), std::string::npos) << job;
  EXPECT_EQ(list.find("wirkt nicht"), std::string::npos);

  EXPECT_EQ(Run_Varbx({base_, "x", "1", "x", "-refresh"}, &batch_err_), 0) << batch_err_;
  EXPECT_TRUE(Read_File("TRAE_01.UXL") == list) << "the batch list differs from the window's";
  EXPECT_EQ(Read_File("TRAE_01.INP"), job);
}

// A cell the user passes through keeps its value whole, though it shows it rounded: g 3.125
// ("3.12" shown) taken with Enter, p and the span 4.505 ("4.50") left with Tab into the next
// cell, h 30.125 ("30.1") left by a click elsewhere.
TEST_F(PanelBoundsTest, ACellPassedThroughKeepsItsValue) {
  Member("BESUCH", [] {
    JobData.n_felder_m1 = 0;
    JobData.L[0] = 4.505;
    JobData.g = 3.125;
    JobData.p = 1.005;
    JobData.h = 30.125;
  });
  std::string err;
  ASSERT_EQ(Window(Click_Text(P, 265, 119) + "key Enter\n" +             // g
                       Click_Text(P, 343, 119) + "key Tab\nkey Esc\n" +  // p, then the next cell
                       Click_Text(P, 456, 53) + "key Tab\nkey Esc\n" +   // l
                       Click_Text(P, 483, 86) + Click_Line(P.x + 10, P.y + 30) +  // h
                       Save() + "close\n",
                   &err),
            0)
      << err;
  Batch_Reads_It(0);
  EXPECT_DOUBLE_EQ(JobData.g, 3.125);
  EXPECT_DOUBLE_EQ(JobData.p, 1.005);
  EXPECT_DOUBLE_EQ(JobData.L[0], 4.505);
  EXPECT_DOUBLE_EQ(JobData.h, 30.125);
  EXPECT_DOUBLE_EQ(JobData.b, 18.0);
}

// The concrete sheet's own limits: r at most h/2 - 0.5 = 14.5 cm for h = 30 cm, r at least
// 0.5 cm, wk at least 0.01 mm. Opening the sheet on r = 20 cm and wk = 0 says both changes;
// a crack width of 0 typed later is raised again, and said so.
TEST_F(PanelBoundsTest, TheConcreteSheetSaysWhatItChanges) {
  Member("BETON", [] {
    JobData.material = MATERIAL_STAHLBETON;
    JobData.h = 30.0;
    JobData.r = 20.0;
    JobData.wk = 0.0;
  });
  const Sheet_Place s = Stahlbeton();
  std::string err;
  ASSERT_EQ(Window(Press(P, 545, 73, 135, 19) + Enter_Value(s.o, 175, 52, "0") +
                       Enter_Value(s.o, 175, 230, "0") + Confirm(s) + Save() + "close\n",
                   &err),
            0)
      << err;
  const std::string title = "Bemessungsoptionen (Stahlbeton)";
  EXPECT_NE(err.find(Box({title,
                          "Stahlrandabstand r = 20 cm wird auf 14.5 cm gesetzt (höchstens h/2 "
                          "- 0.5 cm).",
                          "Rissbreite wk = 0 mm wird auf 0.01 mm gesetzt (mindestens 0.01 mm)."})),
            std::string::npos)
      << err;
  EXPECT_NE(err.find(Box({title,
                          "Stahlrandabstand r = 0 cm wird auf 0.5 cm gesetzt (mindestens "
                          "0.5 cm)."})),
            std::string::npos)
      << err;
  EXPECT_NE(
      err.find(Box({title, "Rissbreite wk = 0 mm wird auf 0.01 mm gesetzt (mindestens 0.01 mm)."})),
      std::string::npos)
      << err;
  Batch_Reads_It(0);
  EXPECT_DOUBLE_EQ(JobData.r, 0.5);
  EXPECT_DOUBLE_EQ(JobData.wk, 0.01);
}

// --- the messages, seen -----------------------------------------------------------------

// The boxes of a refused number, of a refused save and of the concrete sheet's change, in the
// SDL2 window on a virtual display, each shot while it waits for its Enter.
class PanelBoundsWindowTest : public WindowTest {};

TEST_F(PanelBoundsWindowTest, TheMessagesAsTheWindowShowsThem) {
  setenv("EXEC", (dir_ + "/exec").c_str(), 1);
  setenv("VARBX_SCREEN", "1280x800", 1);
  Reset_JobData();
  ASSERT_EQ(Set_Job_Files("BOX", 1), 1);
  JobData.material = MATERIAL_STAHLBETON;
  JobData.h = 30.0;
  JobData.r = 20.0;
  ASSERT_EQ(Write_Job_File(0), 1);
  const std::string before = Read_File(Job_File_Name());
  const Sheet_Place s = Stahlbeton();
  Write_File("events.txt",
             Enter_Value(P, 265, 119, "1e9") + "shot box_refused.png\nkey Enter\n" +
                 Enter_Value(P, 265, 119, "1,000.5") + "shot box_unreadable.png\nkey Enter\n" +
                 Press(P, 545, 73, 135, 19) + "shot box_sheet.png\nkey Enter\n" + Cancel(s) +
                 Enter_Value(P, 383, 86, "4") + Save() + "shot box_save.png\nkey Enter\nclose\n");
  setenv("VARBX_EVENTS", "events.txt", 1);
  std::string err;
  EXPECT_EQ(Run_Varbx({"BOX", "x", "1", "x"}, &err), 0) << err;
  EXPECT_EQ(err.find("running headless"), std::string::npos) << err;
  for (const char* shot :
       {"box_refused.png", "box_unreadable.png", "box_sheet.png", "box_save.png"}) {
    EXPECT_TRUE(File_Exists(shot)) << shot;
    Keep_Shot(shot);
  }
  EXPECT_EQ(Read_File(Job_File_Name()), before);
}

}  // namespace
