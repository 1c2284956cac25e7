// docs/jobfile.md against the program: its field table and index tables are generated here
// from the job's defaults and the program's own lists, and its annotated example is read
// by the job reader. Regenerate the tables on purpose with
//   VARBX_REGENERATE_DOCS=1 build/test_app --gtest_filter='JobFileDoc*'
// and read the diff.
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/jobdata.h"
#include "app/jobfile.h"
#include "app/startup.h"
#include "beam/analysis.h"
#include "beam/results.h"
#include "bemess/stab_bemessung.h"
#include "material/holz.h"
#include "output/userblocks.h"
#include "platform/codepage.h"
#include "steel/stahl_check.h"
#include "support/testenv.h"

namespace {

const char kBegin[] = "<!-- generated tables: begin -->\n";
const char kEnd[] = "<!-- generated tables: end -->\n";

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...) {
  char buffer[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  return buffer;
}

std::string Int(int v) { return Format("%d", v); }
std::string Real(double v) { return Format("%.3f", v); }  // as the job writer writes it

// The range of a bounded value, from the bounds the reader and the analysis apply
// (app/jobdata.h): "> 0" gives "> 0, <= max", "0" gives "0..max", "-" gives "-max..max".
std::string Upto(const std::string& low, double max) {
  if (low == "0") return Format("0..%g", max);
  if (low == "-") return Format("-%g..%g", max, max);
  return low + Format(", <= %g", max);
}
std::string Range(int low, int high) { return Format("%d..%d", low, high); }

int Grade_Count() {
  int n = 0;
  Get_Stahl_Grade_List(&n);
  return n;
}

// One field of the job file as written in version 8.
struct Feld {
  const char* line;     // line of the file
  const char* name;     // member of JobData
  std::string meaning;  // what it holds
  const char* unit;
  std::string range;
  std::string fallback;  // default
  int since;             // first version that stores it
};

std::vector<Feld> Felder() {
  const JobData_Struct& d = JobData_Defaults();
  const std::string index = "see the table below";
  return {
      {"2", "lager_links", "left support", "-", Range(0, 2) + ", " + index, Int(d.lager_links), 1},
      {"2", "n_felder_m1",
       "span count minus one (one to six spans; a cantilever counts as one of them)", "-",
       Range(0, kMaxFelder - 1), Int(d.n_felder_m1), 1},
      {"2", "lager_rechts", "right support", "-", Range(0, 2) + ", " + index, Int(d.lager_rechts),
       1},
      {"2", "material", "material", "-", Range(0, 2) + ", " + index, Int(d.material), 1},
      {"2", "holz_gruppe", "timber group", "-", Range(0, 2) + ", " + index, Int(d.holz_gruppe), 1},
      {"2", "holz_klasse", "timber class: index into the group's class list", "-",
       "0..count-1 of the group, " + index, Int(d.holz_klasse), 1},
      {"2", "n_einzellasten", "number of point-load lines that follow", "-",
       Range(0, kMaxEinzellasten), Int(d.n_einzellasten), 1},
      {"2", "stahl_guete", "steel grade", "-", Range(0, Grade_Count() - 1) + ", " + index,
       Int(d.stahl_guete), 1},
      {"2", "gleichlast", "1: g and p of line 3 on every span; 0: per span (lines 5, 6)", "-",
       "0/1", Int(d.gleichlast), 1},
      {"2", "holz_biegung", "timber: bending check", "-", "0/1", Int(d.holz_biegung), 1},
      {"2", "holz_schub", "timber: shear check", "-", "0/1", Int(d.holz_schub), 1},
      {"2", "nutzungsklasse", "timber: service class minus one", "-", Range(0, 2) + ", " + index,
       Int(d.nutzungsklasse), 1},
      {"2", "kled", "timber: load duration of the live loads", "-",
       Range(0, kAnzLastdauern - 1) + ", " + index, Int(d.kled), 1},
      {"2", "stahl_methode", "steel: 1 plastic, 2 elastic section check", "-", Range(1, 2),
       Int(d.stahl_methode), 1},
      {"2", "stahl_ct",
       "steel: check the c/t limits (EN 1993-1-1 Table 5.2); with the plastic method a section "
       "of class 3 is checked elastically (5.5.2, 6.2.1 (5))",
       "-", "0/1", Int(d.stahl_ct), 1},
      {"3", "h", "section height (timber, concrete)", "cm",
       Upto(Format(">= %g", kThinnestSection), kMaxSectionSize), Real(d.h), 1},
      {"3", "b", "section width (timber, concrete)", "cm",
       Upto(Format(">= %g", kThinnestSection), kMaxSectionSize), Real(d.b), 1},
      {"3", "g", "uniform permanent line load", "kN/m", Upto("-", kMaxLineLoad), Real(d.g), 1},
      {"3", "p", "uniform live line load", "kN/m", Upto("-", kMaxLineLoad), Real(d.p), 1},
      {"4", "L[ ]", "span lengths, one per span", "m",
       Upto(Format(">= %g", kShortestSpanLength), kMaxSpanLength), Real(d.L[0]), 1},
      {"5", "g_feld[ ]", "permanent line load per span (uniform-load switch 0)", "kN/m",
       Upto("-", kMaxLineLoad), Real(d.g_feld[0]), 1},
      {"6", "p_feld[ ]", "live line load per span (uniform-load switch 0)", "kN/m",
       Upto("-", kMaxLineLoad), Real(d.p_feld[0]), 1},
      {"7..", "last[k].feld", "point load: span index, 0 is the first span", "-",
       Range(0, kMaxFelder - 1),
       Int(d.last[0].feld) + Format(" (row k: k+1, row %d: %d)", kMaxEinzellasten - 1,
                                    d.last[kMaxEinzellasten - 1].feld),
       1},
      {"7..", "last[k].a", "point load: distance from the span's start", "m",
       Upto("-", kMaxSpanLength) +
           "; a load outside 0..span length does not act (the batch mode exits with 3)",
       Real(d.last[0].a), 1},
      {"7..", "last[k].G", "point load: permanent", "kN", Upto("-", kMaxPointLoad),
       Real(d.last[0].G), 1},
      {"7..", "last[k].P", "point load: live", "kN", Upto("-", kMaxPointLoad), Real(d.last[0].P),
       1},
      {"C", "beton_klasse", "concrete class; the reinforcing steel is always B500A", "-",
       Range(0, kAnzBetonklassenJob - 1) + ", " + index, Int(d.beton_klasse), 2},
      {"C", "schubbemessung", "concrete: shear design", "-", "0/1", Int(d.schubbemessung), 2},
      {"C", "rissnachweis",
       Format("concrete: crack check; its minimum reinforcement for restraint takes f_ct,eff = "
              "%.2f f_ctm (restraint of young concrete, \"Zwang im jungen Beton\")",
              Riss_fct_Faktor()),
       "-", "0/1", Int(d.rissnachweis), 2},
      {"C", "reserve", "reserved switch, kept as read", "-", "any", Int(d.reserve), 2},
      {"C", "stab_riss", "concrete: bar choice of the crack check", "-",
       Range(0, kAnzStabDurchmesser - 1) + ", " + index, Int(d.stab_riss), 2},
      {"C", "r", "concrete: axis distance of the reinforcement, top as bottom", "cm",
       Upto("0", kMaxAxisDistance) + ", below h for concrete", Real(d.r), 2},
      {"C", "wk", "concrete: crack width", "mm", Upto("0", kMaxCrackWidth), Real(d.wk), 2},
      {"C", "schubreduktion", "concrete: reduce the shear force at the supports", "-", "0/1",
       Int(d.schubreduktion), 3},
      {"C", "auflagerbreite",
       "concrete: support width a, of every support. Over the interior supports (a "
       "cantilever's support too) the moments are rounded by F a / 8, F the support force "
       "(EN 1992-1-1 5.3.2.2 (4)); with the shear reduction every support, the end supports "
       "too, holds the shear force at a/2 + d from its axis, and the struts take the shear "
       "force at its face, a/2 (6.2.1 (8))",
       "cm", Upto("0", kMaxSupportWidth), Real(d.auflagerbreite), 3},
      {"C", "plattenstreifen", "concrete: design as a slab strip", "-", "0/1",
       Int(d.plattenstreifen), 4},
      {"C", "strebenwinkel_min", "concrete: strut angle minimised", "-", "0/1",
       Int(d.strebenwinkel_min), 5},
      {"C", "profil_klasse", "steel: shape class 0 other, 1 D, 2 U, 3 T, 4 R with Iy != Iz", "-",
       Range(0, 4), Int(d.profil_klasse), 6},
      {"C", "profil_gedreht", "steel: profile turned by 90 degrees (weak axis)", "-", "0/1",
       Int(d.profil_gedreht), 6},
      {"C", "profil", "steel: profile name between the bytes 0xAE and 0xAF", "-",
       Format("at most %d characters", kProfilNameSize - 1), d.profil, 1},
      {"W", "eigengewicht_auto", "self-weight added automatically", "-", "0/1",
       Int(d.eigengewicht_auto), 7},
      {"W", "wichten[k]", "five pairs: use the standard unit weight (0/1), unit weight", "kN/m\xFC",
       "0/1, " + Upto("0", kMaxUnitWeight), "see the table below", 7},
      {"B", "stab_oben", "concrete: top bar choice", "-",
       Range(0, kAnzStabDurchmesser - 1) + ", " + index, Int(d.stab_oben), 8},
      {"B", "stab_unten", "concrete: bottom bar choice", "-",
       Range(0, kAnzStabDurchmesser - 1) + ", " + index, Int(d.stab_unten), 8},
      {"B", "stab_buegel", "concrete: stirrup bar choice", "-",
       Range(0, kAnzStabDurchmesser - 1) + ", " + index, Int(d.stab_buegel), 8},
  };
}

// A table of index and name.
std::string Index_Table(const char* title, const char* column, int count,
                        const std::function<std::string(int)>& name) {
  std::string t = Format("### %s\n\n| index | %s |\n|---|---|\n", title, column);
  for (int k = 0; k < count; ++k) t += Format("| %d | %s |\n", k, name(k).c_str());
  return t + "\n";
}

std::string Trimmed(const char* text) {
  std::string s = text;
  while (!s.empty() && s.front() == ' ') s.erase(s.begin());
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// The generated part of the document, in UTF-8.
std::string Generated_Tables() {
  std::string t = kBegin;
  t += "\n## Fields (version 8)\n\n";
  t += "Lines 1-6 as numbered; \"7..\" one line per point load (none when the count is 0); "
       "\"C\" the line after them (concrete and steel options, profile name), \"W\" the "
       "self-weight line, \"B\" the bar-choice line. \"since\" is the first version that "
       "stores the field; an older file leaves it at its default.\n\n";
  t += "| line | field | meaning | unit | range | default | since |\n";
  t += "|---|---|---|---|---|---|---|\n";
  for (const Feld& f : Felder()) {
    t += Format("| %s | `%s` | %s | %s | %s | %s | %d |\n", f.line, f.name, f.meaning.c_str(),
                f.unit, f.range.c_str(), f.fallback.c_str(), f.since);
  }
  t += "\n## Index tables\n\n";
  const char* lager_en[] = {"cantilever", "pinned", "fixed"};
  t += Index_Table("Supports (`lager_links`, `lager_rechts`)", "support", 3,
                   [&](int k) { return Format("%s (%s)", Lager_Namen[k], lager_en[k]); });
  const char* material_en[] = {"timber", "steel", "reinforced concrete"};
  t += Index_Table("Materials (`material`)", "material", 3,
                   [&](int k) { return Format("%s (%s)", Material_Namen[k], material_en[k]); });
  const char* gruppe_en[] = {"softwood, EN 338", "hardwood, EN 338",
                             "glued laminated timber, EN 14080"};
  t += Index_Table("Timber groups (`holz_gruppe`)", "group", 3,
                   [&](int k) { return Format("%s (%s)", Holz_Gruppen_Namen[k], gruppe_en[k]); });
  for (int g = 0; g < 3; ++g) {
    int breite = 0, anzahl = 0;
    const Choice_Entry* liste = Get_Holz_Auswahlliste(Get_Holz_Tabelle(g), &breite, &anzahl);
    t += Index_Table(
        Format("Timber classes of group %d, %s (`holz_klasse`)", g, Holz_Gruppen_Namen[g]).c_str(),
        "class", anzahl, [&](int k) { return Trimmed(liste[k].text); });
  }
  int grades = 0;
  const Choice_Entry* grade = Get_Stahl_Grade_List(&grades);
  t += Index_Table("Steel grades (`stahl_guete`)", "grade", grades,
                   [&](int k) { return Trimmed(grade[k].text); });
  t += Index_Table("Concrete classes (`beton_klasse`)", "class", kAnzBetonklassenJob,
                   [](int k) { return std::string(Betonklassen_Namen[k]); });
  t += Index_Table("Bar choices (`stab_oben`, `stab_unten`, `stab_buegel`, `stab_riss`)",
                   "bar diameter", kAnzStabDurchmesser,
                   [](int k) { return Format("%d mm", Stab_Durchmesser[k]); });
  t += Index_Table("Service classes (`nutzungsklasse`)", "service class", 3,
                   [](int k) { return Format("service class %d", k + 1); });
  const char* dauer_en[] = {"permanent", "long-term", "medium-term", "short-term", "instantaneous"};
  t += Index_Table("Load durations (`kled`)", "load-duration class", kAnzLastdauern,
                   [&](int k) { return Format("%s (%s)", Lastdauer_Namen[k], dauer_en[k]); });
  const JobData_Struct& d = JobData_Defaults();
  t += "### Unit weights (line W, in this order)\n\n| row | material | standard kN/m\xFC | "
       "default switch |\n|---|---|---|---|\n";
  for (int k = 0; k < kAnzWichten; ++k) {
    t += Format("| %d | %s | %.1f | %d |\n", k, d.wichten[k].name, d.wichten[k].standard,
                d.wichten[k].use_standard);
  }
  Reset_UserBlocks();
  const char* propts[PROPTS_COUNT] = {"the user comment",
                                      "the system",
                                      "moments",
                                      "shear forces",
                                      "deflections",
                                      "utilisation",
                                      "longitudinal reinforcement",
                                      "shear reinforcement",
                                      "bar proposal",
                                      "support reactions",
                                      "moments characteristic",
                                      "moments factored",
                                      "shear forces characteristic",
                                      "shear forces factored"};
  t += "\n### List sections (block PROPTS)\n\n"
       "Ten switches (1 prints the section), a 1, four switches of the diagrams' load level "
       "and a 0.\n\n| position | prints | default |\n|---|---|---|\n";
  for (int k = 0; k < PROPTS_COUNT; ++k) {
    const int position = k < 10 ? k + 1 : k + 2;
    t += Format("| %d | %s | %d |\n", position, propts[k], PROPTS_Switches[k]);
  }
  t += "\n";
  t += kEnd;
  return Cp850_To_Utf8(t);
}

std::string Doc_Path() { return std::string(VARBX_SOURCE_DIR) + "/docs/jobfile.md"; }

std::string Read_Doc() {
  std::ifstream in(Doc_Path(), std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

class JobFileDocTest : public TempDirTest {};

TEST_F(JobFileDocTest, TablesAreTheProgramsOwn) {
  std::string doc = Read_Doc();
  const size_t begin = doc.find(kBegin), end = doc.find(kEnd);
  ASSERT_NE(begin, std::string::npos) << Doc_Path();
  ASSERT_NE(end, std::string::npos) << Doc_Path();
  const std::string generated = Generated_Tables();
  const std::string written = doc.substr(begin, end + sizeof kEnd - 1 - begin);
  if (std::getenv("VARBX_REGENERATE_DOCS")) {
    doc.replace(begin, written.size(), generated);
    std::ofstream(Doc_Path(), std::ios::binary) << doc;
    return;
  }
  EXPECT_EQ(written, generated) << "docs/jobfile.md differs from the program's tables; "
                                   "regenerate with VARBX_REGENERATE_DOCS=1";
}

// The annotated example of the document (the first ```text block after "## Example") is a
// 3-span steel beam in S355, IPE 300, written by hand from the tables alone: the job reader
// takes every field as the document says, with no complaint, and the beam is checked.
// The example's job file as the document shows it, annotations taken off (UTF-8); empty
// when the document has no example.
std::string Example_Job(const std::string& doc) {
  const size_t section = doc.find("## Example");
  if (section == std::string::npos) return std::string();
  const size_t open = doc.find("```text\n", section);
  if (open == std::string::npos) return std::string();
  const size_t from = open + 8, close = doc.find("```\n", from);
  std::string job;
  std::istringstream lines(doc.substr(from, close - from));
  for (std::string line; std::getline(lines, line);) {
    const size_t note = line.find("   <- ");  // annotations stand right of the data
    job += (note == std::string::npos ? line : line.substr(0, note)) + "\n";
  }
  return job;
}

// The next text in backticks from at on; from moves past it. Empty when there is none.
std::string Next_Quoted(const std::string& doc, size_t* at) {
  const size_t open = doc.find('`', *at);
  if (open == std::string::npos) return std::string();
  const size_t close = doc.find('`', open + 1);
  if (close == std::string::npos) return std::string();
  *at = close + 1;
  return doc.substr(open + 1, close - open - 1);
}

TEST_F(JobFileDocTest, ExampleReadsAsDocumented) {
  const std::string job = Example_Job(Read_Doc());
  ASSERT_FALSE(job.empty());
  ASSERT_TRUE(Set_Job_Files("STEEL", 3));
  Write_File(Job_File_Name(), Utf8_To_Cp850(job));
  testing::internal::CaptureStderr();
  ASSERT_EQ(Read_Job_File(), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

  const JobData_Struct& j = JobData;
  EXPECT_EQ(j.material, MATERIAL_STAHL);
  EXPECT_EQ(Anz_Felder(j), 3);
  EXPECT_EQ(j.lager_links, LAGER_GELAGERT);
  EXPECT_EQ(j.lager_rechts, LAGER_GELAGERT);
  EXPECT_EQ(Trimmed(Get_Stahl_Grade_Name(j.stahl_guete)), "S355 (St52)");
  EXPECT_STREQ(j.profil, "IPE300");
  EXPECT_EQ(j.profil_klasse, 1);
  EXPECT_EQ(j.stahl_methode, 2);
  EXPECT_DOUBLE_EQ(j.L[0], 5.0);
  EXPECT_DOUBLE_EQ(j.L[1], 6.0);
  EXPECT_DOUBLE_EQ(j.L[2], 5.0);
  EXPECT_DOUBLE_EQ(j.g, 8.0);
  EXPECT_DOUBLE_EQ(j.p, 5.0);
  ASSERT_EQ(j.n_einzellasten, 1);
  EXPECT_EQ(j.last[0].feld, 1);
  EXPECT_DOUBLE_EQ(j.last[0].a, 3.0);
  EXPECT_DOUBLE_EQ(j.last[0].G, 20.0);
  EXPECT_DOUBLE_EQ(j.last[0].P, 10.0);
  EXPECT_EQ(j.eigengewicht_auto, 1);
  EXPECT_STREQ(UserComment.text, "Unterzug Achse B, drei Felder");

  ASSERT_EQ(Calc_Durchlauftraeger(), 1);
  EXPECT_GT(Beam_Results.ausn_max, 0.0);  // checked: a utilisation, not "cannot be determined"
  EXPECT_LT(Beam_Results.ausn_max, 1.0);
}

// The example run exactly as the document tells it: the job file under the name it gives,
// the title file beside it, the command it shows. The run reads the example (no new member,
// no complaint) and writes the list of the steel beam it describes.
TEST_F(JobFileDocTest, ExampleRunsAsDocumented) {
  const std::string doc = Read_Doc();
  const std::string job = Example_Job(doc);
  ASSERT_FALSE(job.empty());
  size_t at = doc.find("Save it as `", doc.find("## Example"));
  ASSERT_NE(at, std::string::npos);
  const std::string job_name = Next_Quoted(doc, &at);
  const std::string title_name = Next_Quoted(doc, &at);
  const std::string command = Next_Quoted(doc, &at);
  const std::string list_name = Next_Quoted(doc, &at);
  EXPECT_EQ(job_name, "UZ_01.INP");
  EXPECT_EQ(command, "varbx UZ x 1 x -refresh");
  Write_File(job_name, Utf8_To_Cp850(job));
  Write_File(title_name, "Unterzug Achse B\n");
  std::vector<std::string> args;
  std::istringstream words(command);
  for (std::string word; words >> word;) args.push_back(word);
  ASSERT_EQ(args.front(), "varbx");
  args.erase(args.begin());
  std::string err;
  ASSERT_EQ(Run_Varbx(args, &err), 0) << err;
  EXPECT_EQ(err, "");
  const std::string list = Read_File(list_name);
  EXPECT_NE(list.find("IPE300"), std::string::npos) << list_name;
  EXPECT_NE(list.find("S355"), std::string::npos) << list_name;
  EXPECT_NE(list.find("Unterzug Achse B, drei Felder"), std::string::npos) << list_name;
  EXPECT_NE(Read_File(job_name).find("\xAEIPE300\xAF"), std::string::npos);  // saved back
}

}  // namespace
