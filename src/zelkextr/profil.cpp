#include "zelkextr/profil.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/host_env.h"
#include "platform/messages.h"
#include "platform/path.h"
#include "ui/dbgalloc.h"
#include "ui/textfile.h"
#include "zelkextr/profil_beziehungen.h"

int Profil_Trace_Switch = 0;

namespace {

ProfilData_Struct* g_profile = nullptr;      // profiles loaded from "ProfilData.bin"
std::string g_missing;                       // last name "ProfilData.bin" does not hold
bool g_reported_data = false;                // a damaged "ProfilData.bin" was reported
bool g_reported_table = false;               // a damaged "PROFIL" was reported
std::set<std::string> g_refused_records;     // records refused and reported ("path|record")
std::map<std::string, int> g_refused_names;  // names whose record was refused (upper case)
                                             // and why (Profil_Verworfen)
std::set<std::string> g_one_table;           // names one table lacks, looked up ("path|NAME")

struct Last_Answer {
  bool valid = false;
  char name[37] = {0};
  float werte[kProfilWerte] = {0};
  char code[5] = {0};
  int result = 0;
};
Last_Answer g_last;

const char kShapeLetters[] = "DUTLRKZEFO";  // by the high four bits of a record's first byte

int Upper(int c) {
  c &= 0xff;
  return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
}

// Case-insensitive order of two names (a missing name sorts first).
int Compare_Names(const char* a, const char* b) {
  if (!a) a = "";
  if (!b) b = "";
  for (;; ++a, ++b) {
    int x = Upper(*a), y = Upper(*b);
    if (x != y || x == 0) return x - y;
  }
}

bool Same_Name(const char* a, const char* b) { return a && b && Compare_Names(a, b) == 0; }

// One refusal of a profile table, one line: "varbx: profile table PATH: WHAT; CONSEQUENCE".
// A damaged table is a message (a box in the window, a line on stderr otherwise); a refused
// record goes to stderr.
void Say_Profile_Table(const std::string& path, const std::string& what, const char* consequence,
                       bool message) {
  const std::string line = "profile table " + path + ": " + what + "; " + consequence;
  if (message) {
    Init_Message_();
    Fill_Message_(line.c_str());
    Draw_Message_();
  } else {
    std::fprintf(stderr, "varbx: %s\n", Cp850_To_Utf8(line).c_str());
  }
}

// Why a table of this size does not hold whole records; empty when it does.
std::string Whole_Records(long size, int record_size) {
  if (size <= 0) return "it holds no record";
  if (size % record_size == 0) return std::string();
  return "its " + std::to_string(size) + " bytes are not whole records of " +
         std::to_string(record_size) + " bytes";
}

void Report_Damaged(bool* reported, const std::string& path, const std::string& what) {
  if (*reported) return;
  *reported = true;
  Say_Profile_Table(path, what, "its profiles are not used", true);
}

// What a section value of "ProfilData.bin" is (as read: values 12 and 13 in cm), the same
// for its place in "PROFIL": its symbol and unit, and the range a rolled section can give
// it. Upper bounds: a section of 10 m (1000 cm) and its powers, far beyond every rolled one.
enum Wert_Art {
  kPositiv,       // a dimension or section value: above 0
  kWand,          // wall or flange thickness: above 0 where the shape has walls, else from 0
  kWurzelradius,  // root radius: above 0 for a rolled I, U, T or L section, else from 0
  kAbNull,        // from 0 (a radius, a distance; 0: none or not given)
  kTangens,       // tangent of the principal angle, within -45..45 degrees: -1..1
};
struct Profil_Spalte {
  const char* zeichen;  // symbol and unit
  Wert_Art art;
  double grenze;  // largest value
};
constexpr double kL = 1000.0;    // cm
constexpr double kL2 = kL * kL;  // cm²
const Profil_Spalte kSpalten[kProfilDataWerte] = {
    {"h cm", kPositiv, kL},       {"b cm", kPositiv, kL},       {"tw cm", kWand, kL},
    {"tf cm", kWand, kL},         {"A cm2", kPositiv, kL2},     {"G kg/m", kPositiv, 1e6},
    {"zc cm", kPositiv, kL},      {"yc cm", kPositiv, kL},      {"tan alpha", kTangens, 1.0},
    {"AG m2/t", kPositiv, 1e4},   {"Iy cm4", kPositiv, 1e12},   {"Iz cm4", kPositiv, 1e12},
    {"i1 cm", kPositiv, kL},      {"i2 cm", kPositiv, kL},      {"I1 cm4", kPositiv, 1e12},
    {"W1 cm3", kPositiv, 1e9},    {"W1 cm3", kPositiv, 1e9},    {"Wpl,y cm3", kPositiv, 1e9},
    {"Wpl,y cm3", kPositiv, 1e9}, {"I2 cm4", kPositiv, 1e12},   {"W2 cm3", kPositiv, 1e9},
    {"W2 cm3", kPositiv, 1e9},    {"Wpl,z cm3", kPositiv, 1e9}, {"Wpl,z cm3", kPositiv, 1e9},
    {"It cm4", kPositiv, 1e12},   {"Iw cm6", kAbNull, 1e18},    {"r1 cm", kWurzelradius, kL},
    {"r2 cm", kAbNull, kL},       {"r3 cm", kAbNull, kL},       {"Avz cm2", kPositiv, kL2},
    {"Avy cm2", kPositiv, kL2},   {"Wt cm3", kPositiv, 1e9},    {"yM cm", kAbNull, kL},
    {"zM cm", kAbNull, kL},       {"S1 cm3", kPositiv, 1e9},    {"tmax cm", kPositiv, kL},
    {"AL m2/m", kPositiv, 1e3},   {"pf %", kAbNull, 100.0},     {"pw %", kAbNull, 100.0},
};

// The place in "ProfilData.bin" of each of the 35 values of "PROFIL" (and of the answer of
// Get_Profil_Werte): file values 0-8, 10-15, 16-27, 29, -, 30-34, - (values 9 and 28 are
// not kept; places 28 and 34 hold 0).
constexpr int kDateiWert[kProfilWerte] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  10, 11, 12,
                                          13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
                                          25, 26, 27, 29, -1, 30, 31, 32, 33, 34, -1};

// Shape letter of a "PROFIL" profile, from its kind (Get_Profil_Art by the name).
char Form_Von_Art(int art) {
  switch (art) {
    case 1: return 'D';
    case 2: return 'T';
    case 3: return 'U';
    case 4: return 'R';
    case 5: return 'L';
    case 6: return 'Z';
    case 7: return 'K';
    case 11: return 'F';
    case 12: return 'O';
    default: return 0;
  }
}

// Profile kind from the first letters of the name, as the names of the tables read.
int Profil_Art_Des_Namens(const char* name) {
  const int first = Upper(name[0]), second = first ? Upper(name[1]) : 0;
  switch (first) {
    case '1':
    case 'T':
    case 0xAB: return 2;
    case 'C':
    case 'U': return 3;
    case 'D':
    case 'H':
    case 'I':
    case 'S':
    case 'W': return 1;
    case 'F': return 11;
    case 'L': return 5;
    case 'M': return 4;
    case 'Q': return second == 'R' ? 4 : 0;
    case 'R': return second == 'R' ? 4 : 7;
    case 'Z': return 6;
    default: return 0;
  }
}

// Why a section value of a profile of the shape letter cannot be what the file says; empty
// when it can. Shapes with walls (I, U, T, L, hollow, tube) have wall and flange
// thicknesses; rolled I, U, T and L sections have a root radius (EN 10365).
std::string Unplausibel(int wert, float value, int form) {
  const Profil_Spalte& s = kSpalten[wert];
  if (!std::isfinite(value)) return "not a finite number";
  if (s.art == kTangens) return value < -s.grenze || value > s.grenze ? "outside -1..1" : "";
  const bool wand = form && std::strchr("DUTLRK", form);
  const bool gewalzt_offen = form && std::strchr("DUTL", form);
  const bool positiv =
      s.art == kPositiv || (s.art == kWand && wand) || (s.art == kWurzelradius && gewalzt_offen);
  if (positiv && !(value > 0.0f))
    return s.art == kWurzelradius ? "not above 0: a rolled I, U, T or L section has a root radius"
                                  : "not above 0";
  if (value < 0.0f) return "below 0";
  if (value > s.grenze) {
    char text[64];
    std::snprintf(text, sizeof text, "above %g", s.grenze);
    return text;
  }
  return std::string();
}

// The first section value of a profile that no rolled section can have: -1 when every one
// can. *why says why.
int Bad_Section_Value(const float* werte, int count, const int* datei_wert, int form,
                      std::string* why) {
  for (int i = 0; i < count; ++i) {
    const int wert = datei_wert ? datei_wert[i] : i;
    *why = wert >= 0 ? Unplausibel(wert, werte[i], form)
                     : (std::isfinite(werte[i]) ? "" : "not a finite number");
    if (!why->empty()) return i;
  }
  return -1;
}

std::string Upper_Name(const char* name) {
  std::string upper;
  for (const char* c = name; *c; ++c) upper.push_back(static_cast<char>(Upper(*c)));
  return upper;
}

// Why a record found is not used: the value at fault, in its table's numbering.
struct Verwerfung {
  int index = -1;      // place in its table
  int wert = -1;       // place in "ProfilData.bin"; -1 for the values only "PROFIL" has
  float value = 0.0f;  // as the table holds it
  std::string why;     // "not above 0", "not the 8091.04 that Iy = I1 gives", ...
  // No value is at fault: the record's values carry fewer digits than the tables need (a
  // catalogue's printed values); why names the first relation they miss and its two sides.
  bool stellen = false;
};

// A number as a message shows it: six significant digits.
std::string Zahl(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// What a refusal says of the record: "section value 16 (W1 cm3) = 753.545, not the ...", or
// for a record of a catalogue's digits "its section values carry fewer digits than ...".
std::string Verwerfung_Text(const Verwerfung& v) {
  if (v.stellen)
    return "its section values carry fewer digits than the tables need (" + v.why + ")";
  return "section value " + std::to_string(v.index) + " (" +
         (v.wert >= 0 ? kSpalten[v.wert].zeichen : "not used") + ") = " + Zahl(v.value) + ", " +
         v.why;
}

// Reports a refused record once per run; every name it was asked by counts as refused.
void Report_Bad_Profile(const std::string& path, const char* name, long record,
                        const Verwerfung& v) {
  g_refused_names[Upper_Name(name)] = v.stellen ? kProfilStellen : kProfilBeschaedigt;
  if (!g_refused_records.insert(path + "|" + std::to_string(record)).second) return;
  // A record of a catalogue's digits has no value at fault: the user is shown the way a
  // profile is added.
  const std::string text =
      v.stellen ? "profile " + Shown_Bytes(name) + " (record " + std::to_string(record) +
                      "): " + Verwerfung_Text(v) +
                      "; a profile is added as a row of data/profile_dimensions.csv through "
                      "tools/profilgen"
                : "profile " + Shown_Bytes(name) + " has " + Verwerfung_Text(v) + " (record " +
                      std::to_string(record) + ")";
  Say_Profile_Table(path, text, "the profile is not used", false);
}

// Opens a profile table without blocking: a FIFO, device or folder at its name, or a table
// beyond any real size (16 MB), is refused with one message; a missing table gives null.
std::FILE* Open_Profile_Table(const std::string& path, bool* reported) {
  std::string refused;
  std::FILE* f = Open_Regular_File(path, &refused, 16u << 20);
  if (!f && !refused.empty() && !*reported) {
    *reported = true;
    Say_Profile_Table(path, refused, "its profiles are not used", false);
  }
  return f;
}

float Read_Float(const unsigned char* p) {
  uint32_t bits = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                  static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
  float v;
  std::memcpy(&v, &bits, 4);
  return v;
}

char* Copy_Name(const unsigned char* bytes, int length) {
  if (length <= 0) return nullptr;
  char* text = static_cast<char*>(Dbg_Malloc(__FILE__, __LINE__, __func__, length + 1));
  std::memcpy(text, bytes, static_cast<size_t>(length));
  text[length] = '\0';
  return text;
}

void Free_Names(ProfilData_Struct* p) {
  if (p->name) Dbg_Free(__FILE__, __LINE__, __func__, p->name);
  if (p->alt_name) Dbg_Free(__FILE__, __LINE__, __func__, p->alt_name);
  p->name = p->alt_name = nullptr;
}

long File_Size(std::FILE* f) {
  if (std::fseek(f, 0, SEEK_END) != 0) return -1;
  return std::ftell(f);
}

void Set_Not_Found(float* werte, char* code) {
  if (werte) std::memset(werte, 0, sizeof(float) * kProfilWerte);
  if (code) std::strcpy(code, "ERR");
}

}  // namespace

int Rotate_Byte(int n, int byte) {
  unsigned b = static_cast<unsigned>(byte) & 0xff, k = static_cast<unsigned>(n) & 7;
  return static_cast<int>(((b >> k) | (b << (8 - k))) & 0xff);
}

namespace {

// Why the names of a "ProfilData.bin" record (its first 5 + 39 bytes) are no names; empty
// when they are: their lengths exceed the name field, or a name holds a NUL byte (which
// would cut it: "HE2" NUL "20B" would be found as "HE2") or another control byte.
std::string Name_Damage(const unsigned char* rec) {
  if (rec[1] + rec[2] > kProfilDataNamen)
    return "its names of " + std::to_string(rec[1]) + " and " + std::to_string(rec[2]) +
           " bytes exceed the name field of " + std::to_string(kProfilDataNamen) + " bytes";
  std::string names;
  for (int i = 0; i < rec[1] + rec[2]; ++i)
    names.push_back(static_cast<char>(Rotate_Byte(rec[0] & 0x0f, rec[5 + i])));
  const std::string_view name = std::string_view(names).substr(0, rec[1]);
  const std::string_view alternative = std::string_view(names).substr(rec[1]);
  if (const Control_Byte control = Find_Control_Byte_In_Line(name))
    return "its name \"" + Shown_Bytes(name) + "\": " + control.what;
  if (const Control_Byte control = Find_Control_Byte_In_Line(alternative))
    return "its alternative name \"" + Shown_Bytes(alternative) + "\": " + control.what;
  return std::string();
}

// What pads the name field of a "PROFIL" record behind the name.
constexpr std::string_view kPadding(" \0", 2);

// The name in the name field of a "PROFIL" record: up to its first blank or NUL byte.
std::string_view PROFIL_Name(std::string_view field) {
  return field.substr(0, field.find_first_of(kPadding));
}

// Why the name field of a "PROFIL" record (its first 16 bytes) is no name; empty when it is.
// The name ends at its first blank or NUL byte, and only blanks and NUL bytes pad the field
// behind it. A control byte anywhere in it is damage: in the name it made the profile
// unfindable (the steel check then said only "nicht bestimmbar"), behind it the name is no
// longer what the table holds. So is text behind the name's end: "L100X10" NUL "X12" was
// found as L100X10 and answered with the values of L 100x100x12.
std::string PROFIL_Name_Damage(std::string_view field) {
  const std::string_view shown = field.substr(0, field.find_last_not_of(kPadding) + 1);
  for (size_t i = 0; i < field.size(); ++i) {
    const unsigned char b = static_cast<unsigned char>(field[i]);
    if (b == 0 || (b >= 0x20 && b != 0x7F)) continue;
    return "its name \"" + Shown_Bytes(shown) +
           "\": " + Find_Control_Byte_In_Line(field.substr(i, 1)).what;
  }
  const size_t end = field.find_first_of(kPadding);
  if (end == std::string_view::npos || end >= shown.size()) return std::string();
  const size_t more = field.find_first_not_of(kPadding, end);
  return "its name field \"" + Shown_Bytes(shown) + "\": \"" + Shown_Bytes(shown.substr(more)) +
         "\" follows the " + (field[end] == '\0' ? "NUL byte" : "blank") + " that ends the name";
}

// Why the class code of a "PROFIL" record (its last 4 bytes) is no text; empty when it is.
// The code is four characters, blanks pad it (the shipped table writes "T   "); a NUL byte
// would cut it and a control byte is no text.
std::string PROFIL_Code_Damage(std::string_view code) {
  if (const Control_Byte control = Find_Control_Byte_In_Line(code))
    return "its class code \"" + Shown_Bytes(code) + "\": " + control.what;
  return std::string();
}

}  // namespace

int Read_ProfilData_Record(std::FILE* file, ProfilData_Struct* p) {
  unsigned char rec[kProfilDataSatz];
  if (std::fread(rec, 1, 5 + kProfilDataNamen, file) != 5 + kProfilDataNamen) return 0;
  int index = rec[0] >> 4, n = rec[0] & 0x0f;
  if (index <= 9) p->form = kShapeLetters[index];
  p->code = rec[3];
  p->flag_a = rec[4] >> 7 & 1;
  p->flag_b = rec[4] >> 6 & 1;
  p->wert_c = rec[4] >> 3 & 7;
  p->wert_d = rec[4] & 7;
  Free_Names(p);
  if (!Name_Damage(rec).empty()) return -1;
  unsigned char names[kProfilDataNamen];
  for (int i = 0; i < kProfilDataNamen; ++i)
    names[i] = static_cast<unsigned char>(Rotate_Byte(n, rec[5 + i]));
  p->name = Copy_Name(names, rec[1]);
  p->alt_name = Copy_Name(names + rec[1], rec[2]);
  const size_t value_bytes = sizeof(float) * kProfilDataWerte;
  if (std::fread(rec + 44, 1, value_bytes, file) != value_bytes) return 0;
  for (int i = 0; i < kProfilDataWerte; ++i) p->werte[i] = Read_Float(rec + 44 + 4 * i);
  p->werte[12] *= 0.1f;  // radii of gyration, stored in mm
  p->werte[13] *= 0.1f;
  if (p->form == 'Z') p->werte[1] = p->werte[1] * 2.0f - p->werte[2];
  if (p->form == 'K') p->werte[36] = static_cast<float>(p->werte[0] * 3.141592654 * 0.01);
  return 1;
}

void Free_ProfilData(ProfilData_Struct* p) {
  if (!p) return;
  Free_Names(p);
  Dbg_Free(__FILE__, __LINE__, __func__, p);
}

int Profil_Table_Exists() {
  const char* data = KRVGetEnv_("DATA");
  if (!data) return 0;
  struct stat st;
  std::string path = Host_Path_Format("%s\\ProfilData.bin", data);
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) ? 1 : 0;
}

namespace {

// Why the name of a record breaks the order of the table's names, which the search bisects:
// each name after the one before (order < 0 compares them); empty when it does not. A name
// cut short by a damaged byte ("HEB1000" read as "HEB100") sorts before its neighbour or
// meets another profile's name.
std::string Order_Damage(long record, const std::string& previous, const std::string& name,
                         int order) {
  if (record == 1 || order < 0) return std::string();
  return "record " + std::to_string(record) + ": its name \"" + Shown_Bytes(name) +
         "\" does not sort after \"" + Shown_Bytes(previous) + "\" of record " +
         std::to_string(record - 1);
}

// A profile table read whole: its bytes, a stream over them for the searches (which seek
// record by record without asking the system) and its record count.
struct Tabelle {
  std::string bytes;
  std::FILE* f = nullptr;
  long count = 0;
  Tabelle() = default;
  Tabelle(const Tabelle&) = delete;
  Tabelle& operator=(const Tabelle&) = delete;
  ~Tabelle() {
    if (f) std::fclose(f);
  }
};

// Opens and reads a profile table to be checked as a whole: when reported is given (a
// lookup) as Open_Profile_Table does, else without a word. False when it cannot be opened;
// else *damage says why it does not hold whole records (empty when it does).
bool Open_Table(const std::string& path, bool* reported, int record_size, Tabelle* t,
                std::string* damage) {
  std::string refused;
  std::FILE* f =
      reported ? Open_Profile_Table(path, reported) : Open_Regular_File(path, &refused, 16u << 20);
  if (!f) return false;
  const long size = File_Size(f);
  *damage = Whole_Records(size, record_size);
  if (size > 0) {
    t->bytes.resize(static_cast<size_t>(size));
    if (std::fseek(f, 0, SEEK_SET) != 0 ||
        std::fread(t->bytes.data(), 1, t->bytes.size(), f) != t->bytes.size())
      *damage = "it cannot be read";
  }
  std::fclose(f);
  t->count = size > 0 ? size / record_size : 0;
  if (damage->empty()) t->f = fmemopen(t->bytes.data(), t->bytes.size(), "r");
  if (damage->empty() && !t->f) *damage = "it cannot be read";
  return true;
}

// Verdicts on whole tables by path (empty: whole and sound): a table is checked once per run.
std::map<std::string, std::string> g_table_verdicts;

// Whether the table was checked before in this run: then *damage says what was found, when
// the file's size found nothing.
bool Known_Table(const std::string& path, std::string* damage) {
  const auto it = g_table_verdicts.find(path);
  if (it == g_table_verdicts.end()) return false;
  if (damage->empty()) *damage = it->second;
  return true;
}

// Whether the table read is sound; else the damage is reported once when reported is given.
bool Checked_Table(const std::string& path, bool* reported, const std::string& damage) {
  if (damage.empty()) return true;
  if (reported) Report_Damaged(reported, path, damage);
  return false;
}

// "ProfilData.bin" at path, read into t and checked as a whole (once per run): whole records
// whose names fit their field, are text and keep the order. False when it cannot be opened
// or is damaged. A damaged table is reported once when reported is given (a lookup); the
// search of the other table's record of a profile says nothing (the table is reported when
// it is looked up itself).
bool Open_ProfilData(const std::string& path, bool* reported, Tabelle* t) {
  std::string damage;
  if (!Open_Table(path, reported, kProfilDataSatz, t, &damage)) return false;
  if (Known_Table(path, &damage)) return Checked_Table(path, reported, damage);
  std::string previous;  // the name of the record before
  for (long i = 0; damage.empty() && i < t->count; ++i) {
    const auto* head =
        reinterpret_cast<const unsigned char*>(t->bytes.data() + i * kProfilDataSatz);
    if (const std::string names = Name_Damage(head); !names.empty()) {
      damage = "record " + std::to_string(i + 1) + ": " + names;
    } else {
      std::string name;
      for (int k = 0; k < head[1]; ++k)
        name.push_back(static_cast<char>(Rotate_Byte(head[0] & 0x0f, head[5 + k])));
      damage = Order_Damage(i + 1, previous, name, Compare_Names(previous.c_str(), name.c_str()));
      previous = name;
    }
  }
  g_table_verdicts[path] = damage;
  return Checked_Table(path, reported, damage);
}

// Searches an open, checked "ProfilData.bin" of count records for the name, then for the
// alternative name: the record's index (from 0) with p holding it, or -1.
long Search_ProfilData(std::FILE* f, long count, const char* name, ProfilData_Struct* p) {
  long record = 0;  // the record read last
  auto read = [&](long i) {
    record = i;
    return std::fseek(f, i * kProfilDataSatz, SEEK_SET) == 0 && Read_ProfilData_Record(f, p) == 1;
  };
  bool found =
      (read(0) && Same_Name(p->name, name)) || (read(count - 1) && Same_Name(p->name, name));
  // Bisection by name between the first and the last record.
  long lo = 0, hi = count - 1, previous = 0;
  for (int guard = 0; !found && guard < 64; ++guard) {
    long mid = (lo + hi) / 2;
    if (mid == previous) break;
    previous = mid;
    if (!read(mid)) break;
    int order = Compare_Names(p->name, name);
    if (order == 0)
      found = true;
    else if (order < 0)
      lo = mid;
    else
      hi = mid;
  }
  // Alternative names are not sorted: a linear pass.
  for (long i = 0; !found && i < count; ++i) found = read(i) && Same_Name(p->alt_name, name);
  return found ? record : -1;
}

// "PROFIL" at path, read into t and checked as a whole (once per run): whole records, at
// most 1000000, whose name fields hold a name, in order, and whose class codes are text: one
// damaged record refuses the table, whichever profile is searched. False and reported as
// Open_ProfilData does.
bool Open_PROFIL(const std::string& path, bool* reported, Tabelle* t) {
  std::string damage;
  if (!Open_Table(path, reported, kProfilSatz, t, &damage)) return false;
  if (Known_Table(path, &damage)) return Checked_Table(path, reported, damage);
  if (damage.empty() && t->count > 1000000) damage = "more than 1000000 records";
  std::string previous;  // the name of the record before
  for (long i = 0; damage.empty() && i < t->count; ++i) {
    const char* rec = t->bytes.data() + i * kProfilSatz;
    std::string what;
    if (what = PROFIL_Name_Damage(std::string_view(rec, 16)); !what.empty()) {
      damage = "record " + std::to_string(i + 1) + ": " + what;
    } else if (what = PROFIL_Code_Damage(std::string_view(rec + 156, 4)); !what.empty()) {
      damage = "record " + std::to_string(i + 1) + ": " + what;
    } else {
      // The search compares the bytes as stored (the names are upper case).
      const std::string name(PROFIL_Name(std::string_view(rec, 16)));
      damage = Order_Damage(i + 1, previous, name, previous.compare(name));
      previous = name;
    }
  }
  g_table_verdicts[path] = damage;
  return Checked_Table(path, reported, damage);
}

// A record a lookup found, in one of the two tables.
struct Satz {
  std::string path;                  // its table
  long record = 0;                   // numbered from 1
  bool data_file = false;            // "ProfilData.bin"; else "PROFIL"
  std::string name;                  // the name it was found by, searched in the other table
  char form = 0;                     // shape letter
  int geneigt = -1;                  // sloped faces: 1, none: 0, not known (PROFIL): -1
  float roh[kProfilDataWerte] = {};  // its values as the table holds them: 39 or 35
};

int Wert_Anzahl(const Satz& x) { return x.data_file ? kProfilDataWerte : kProfilWerte; }

// The place in "ProfilData.bin" of value i of the record, -1 where it has none.
int Datei_Wert(const Satz& x, int i) { return x.data_file ? i : kDateiWert[i]; }

Satz Satz_Aus_Data(const std::string& path, long record, const char* name,
                   const ProfilData_Struct& p) {
  Satz x;
  x.path = path;
  x.record = record;
  x.data_file = true;
  x.name = name;
  x.form = static_cast<char>(p.form);
  x.geneigt = p.flag_b;
  std::memcpy(x.roh, p.werte, sizeof x.roh);
  return x;
}

Satz Satz_Aus_Tabelle(const std::string& path, long record, const char* name, char form,
                      const float* werte) {
  Satz x;
  x.path = path;
  x.record = record;
  x.name = name;
  x.form = form;
  std::memcpy(x.roh, werte, sizeof(float) * kProfilWerte);
  return x;
}

// The record's values in the places of "ProfilData.bin", for the relations between them;
// anders: the values the other table holds otherwise.
Profil_Satzwerte Satzwerte(const Satz& x, const bool* anders) {
  Profil_Satzwerte s;
  s.form = x.form;
  s.geneigt = x.geneigt;
  std::memcpy(s.anders, anders, sizeof s.anders);
  for (int i = 0; i < Wert_Anzahl(x); ++i) {
    const int k = Datei_Wert(x, i);
    if (k < 0) continue;
    s.w[k] = x.roh[i];
    s.da[k] = true;
  }
  return s;
}

// Why the record's own values cannot be those of a rolled section: one out of its range
// (Unplausibel), or one that does not fit the others and the dimensions
// (Pruefe_Profil_Beziehungen; anders: the values the other table holds otherwise). Nothing
// when they can.
std::optional<Verwerfung> Eigene_Verwerfung(const Satz& x, const bool* anders) {
  Verwerfung v;
  v.index =
      Bad_Section_Value(x.roh, Wert_Anzahl(x), x.data_file ? nullptr : kDateiWert, x.form, &v.why);
  if (v.index >= 0) {
    v.wert = Datei_Wert(x, v.index);
    v.value = x.roh[v.index];
    return v;
  }
  const Profil_Befund befund = Pruefe_Profil_Beziehungen(Satzwerte(x, anders));
  if (!befund) return std::nullopt;
  v.wert = befund.wert;
  for (int i = 0; i < Wert_Anzahl(x); ++i)
    if (Datei_Wert(x, i) == befund.wert) v.index = i;
  v.value = x.roh[v.index];
  if (befund.stellen) {
    v.stellen = true;
    v.why = std::string(befund.verfehlt) + ": " + Zahl(befund.links) + " against " +
            Zahl(befund.rechts) + ", as rounding to a catalogue's digits gives";
    return v;
  }
  const std::string soll = Zahl(befund.soll), beziehung = befund.beziehung;
  if (std::isnan(befund.soll))
    v.why = "which does not fit " + beziehung;
  else if (befund.grenze)
    v.why = "beyond the " + soll + " that " + beziehung + " allows";
  else if (befund.breite > 0.0)
    v.why = "not within " + Zahl(100.0 * befund.breite) + " % of the " + soll + " that " +
            beziehung + " gives";
  else
    v.why = "not the " + soll + " that " + beziehung + " gives";
  return v;
}

// The record the other table gives for the name the record was found by, when that table is
// there, is whole and holds the name: the same profile's, unless a damaged name took a
// lookup to another profile's record.
std::optional<Satz> Gegenstueck(const Satz& x) {
  const char* data = KRVGetEnv_("DATA");
  if (!data || x.name.empty()) return std::nullopt;
  std::optional<Satz> y;
  Tabelle t;
  if (x.data_file) {
    const std::string path = Host_Path_Format("%s\\PROFIL", data);
    if (!Open_PROFIL(path, nullptr, &t)) return std::nullopt;
    float werte[kProfilWerte];
    char code[5];
    const int record = Search_PROFIL(x.name.c_str(), t.f, static_cast<int>(t.count), werte, code);
    if (record > 0) y = Satz_Aus_Tabelle(path, record, x.name.c_str(), x.form, werte);
    return y;
  }
  const std::string path = Host_Path_Format("%s\\ProfilData.bin", data);
  if (!Open_ProfilData(path, nullptr, &t)) return std::nullopt;
  ProfilData_Struct p{};
  const long record = Search_ProfilData(t.f, t.count, x.name.c_str(), &p);
  if (record >= 0) y = Satz_Aus_Data(path, record + 1, x.name.c_str(), p);
  Free_Names(&p);
  return y;
}

// Two values of one quantity, one from each table, agree when they differ by no more than
// the tables' rounding to six significant digits can part them.
constexpr double kAbgleich = 1e-5;

// The values that the records of one profile in both tables hold differently, marked in
// anders by their place in "ProfilData.bin": the first one's place in "PROFIL", or -1.
int Abweichende_Werte(const Satz& tabelle, const Satz& data, bool* anders) {
  int erste = -1;
  for (int i = 0; i < kProfilWerte; ++i) {
    const int k = kDateiWert[i];
    // The reader widens the flange of a Z section (value 1) from "ProfilData.bin" only.
    if (k < 0 || (k == 1 && data.form == 'Z')) continue;
    const double a = tabelle.roh[i], b = data.roh[k];
    if (std::fabs(a - b) <= kAbgleich * std::max(std::fabs(a), std::fabs(b))) continue;
    anders[k] = true;
    if (erste < 0) erste = i;
  }
  return erste;
}

// Verdicts on the records found, by "path|record|name": a record is checked once per run
// for each name it is found by.
std::map<std::string, std::optional<Verwerfung>> g_verdicts;

// Why the record found cannot be used; nothing when it can. Its own values must be those of
// a rolled section; and where the other table holds the name, both must hold the same
// values. When they do not, the record whose own values fail is the damaged one; when both
// pass on their own, the one that keeps the relations of the values they hold apart clearly
// worse (a quarter) is; when neither does, neither can be trusted, and each is refused
// naming the other's value.
std::optional<Verwerfung> Verwerfung_Von(const Satz& x) {
  const std::string key =
      x.path + "|" + std::to_string(x.record) + "|" + Upper_Name(x.name.c_str());
  if (const auto it = g_verdicts.find(key); it != g_verdicts.end()) return it->second;
  bool anders[kProfilDataWerte] = {};
  const std::optional<Satz> y = Gegenstueck(x);
  const int i = !y            ? -1
                : x.data_file ? Abweichende_Werte(*y, x, anders)
                              : Abweichende_Werte(x, *y, anders);
  std::optional<Verwerfung> v = Eigene_Verwerfung(x, anders);
  // Where both records pass on their own, the one whose relations of the values they hold
  // apart fit clearly worse is the damaged one; where neither does, both are refused.
  if (!v && i >= 0 && !Eigene_Verwerfung(*y, anders) &&
      !(4.0 * Profil_Passung(Satzwerte(x, anders)) < Profil_Passung(Satzwerte(*y, anders)))) {
    // (a comparison with NaN, where a record has no equation of those values, is false)
    const int ix = x.data_file ? kDateiWert[i] : i, iy = y->data_file ? kDateiWert[i] : i;
    v = Verwerfung{
        ix, kDateiWert[i], x.roh[ix],
        "where " + y->path + " record " + std::to_string(y->record) + " holds " + Zahl(y->roh[iy])};
  }
  g_verdicts[key] = v;
  return v;
}

// The two tables are made together (tools/profilgen) and hold the same names: a name one of
// them lacks while the other holds it (a damaged byte turned "HE220B" into "HE220C" and the
// order still holds) is said once per run, naming both tables and the other's record, so
// that a user is not left with the profile missing or its check "nicht bestimmbar" alone.
// path: the table that lacks the name; data_file: that table is "ProfilData.bin".
void Say_One_Table_Name(const std::string& path, const char* name, bool data_file,
                        const char* consequence) {
  const char* data = KRVGetEnv_("DATA");
  if (!data || !name || !*name) return;
  if (!g_one_table.insert(path + "|" + Upper_Name(name)).second) return;
  Satz x;
  x.path = path;
  x.data_file = data_file;
  x.name = name;
  const std::optional<Satz> y = Gegenstueck(x);
  if (!y) return;
  Say_Profile_Table(path,
                    "it lacks the profile " + Shown_Bytes(name) + " that " + y->path +
                        " holds (record " + std::to_string(y->record) +
                        "); the two tables must hold the same names",
                    consequence, false);
}

}  // namespace

ProfilData_Struct* Read_ProfilData(const char* name) {
  const char* data = KRVGetEnv_("DATA");
  if (!name || !data) return nullptr;
  const std::string path = Host_Path_Format("%s\\ProfilData.bin", data);
  Tabelle t;
  if (!Open_ProfilData(path, &g_reported_data, &t)) return nullptr;
  auto* p = static_cast<ProfilData_Struct*>(
      Dbg_Calloc(__FILE__, __LINE__, __func__, 1, sizeof(ProfilData_Struct)));
  const long record = Search_ProfilData(t.f, t.count, name, p);
  std::optional<Verwerfung> refused;
  if (record >= 0) refused = Verwerfung_Von(Satz_Aus_Data(path, record + 1, name, *p));
  if (record < 0) Say_One_Table_Name(path, name, true, "the profile is not used");
  if (record < 0 || refused) {
    if (refused) Report_Bad_Profile(path, name, record + 1, *refused);
    Free_ProfilData(p);
    return nullptr;
  }
  p->next = nullptr;
  return p;
}

std::vector<std::string> Profil_Namen(const char* formen) {
  std::vector<std::string> names;
  const char* data = KRVGetEnv_("DATA");
  if (!data || !formen) return names;
  std::FILE* f = Open_Profile_Table(Host_Path_Format("%s\\ProfilData.bin", data), &g_reported_data);
  if (!f) return names;
  ProfilData_Struct p{};
  while (Read_ProfilData_Record(f, &p) == 1)
    if (p.name && p.form > 0 && std::strchr(formen, p.form)) names.emplace_back(p.name);
  Free_Names(&p);
  std::fclose(f);
  return names;
}

const ProfilData_Struct* Find_Profil(const char* name) {
  if (!name) return nullptr;
  ProfilData_Struct** tail = &g_profile;
  for (ProfilData_Struct* p = g_profile; p; p = p->next) {
    if (Same_Name(p->name, name) || Same_Name(p->alt_name, name)) return p;
    tail = &p->next;
  }
  // A name just searched in vain is not searched again (the file does not change in a run).
  if (!g_missing.empty() && Same_Name(g_missing.c_str(), name)) return nullptr;
  ProfilData_Struct* p = Read_ProfilData(name);
  if (!p) {
    g_missing = name;
    return nullptr;
  }
  *tail = p;
  return p;
}

int Get_Profil_Art(const char* name) {
  if (!name) return 0;
  if (Is_Profilmanager_Installed()) {
    char trimmed[36];
    Copy_Trim_Text(name, trimmed, sizeof trimmed, kTrimLeading | kTrimTrailing);
    if (const ProfilData_Struct* p = Find_Profil(trimmed)) {
      switch (p->form) {
        case 'D': return 1;
        case 'T': return 2;
        case 'U': return 3;
        case 'R': return 4;
        case 'L': return 5;
        case 'Z': return 6;
        case 'K': return 7;
        case 'F': return 11;
        case 'O': return 12;
        default: break;
      }
    }
  }
  return Profil_Art_Des_Namens(name);
}

int Get_Profil_Werte(const char* name, float* werte, char* code) {
  char trimmed[37];
  Copy_Trim_Text(name ? name : "", trimmed, sizeof trimmed, kTrimLeading | kTrimTrailing);
  if (g_last.valid && std::strcmp(trimmed, g_last.name) == 0) {
    std::memcpy(werte, g_last.werte, sizeof g_last.werte);
    std::memcpy(code, g_last.code, sizeof g_last.code);
    return g_last.result;
  }
  int result = 0;
  if (Is_Profilmanager_Installed()) {
    const ProfilData_Struct* p = Find_Profil(trimmed);
    if (!p) {
      Set_Not_Found(werte, code);
    } else {
      for (int i = 0; i < kProfilWerte; ++i) {
        werte[i] = kDateiWert[i] < 0 ? 0.0f : p->werte[kDateiWert[i]];
        if (i >= 24 && i <= 33 && werte[i] < 0) werte[i] = 0.0f;
      }
      std::strcpy(code, "0   ");
      result = kProfilManagerCode;
    }
  } else {
    result = Read_PROFIL(trimmed, werte, code);
  }
  g_last.valid = result > 0;
  if (g_last.valid) {
    std::memcpy(g_last.name, trimmed, sizeof trimmed);
    std::memcpy(g_last.werte, werte, sizeof g_last.werte);
    std::memcpy(g_last.code, code, sizeof g_last.code);
    g_last.result = result;
  }
  return result;
}

int Read_PROFIL(const char* name, float* werte, char* code) {
  Set_Not_Found(werte, code);
  const char* data = KRVGetEnv_("DATA");
  if (!data) return 0;
  const std::string path = Host_Path_Format("%s\\PROFIL", data);
  Tabelle t;
  if (!Open_PROFIL(path, &g_reported_table, &t)) return 0;
  const int result = Search_PROFIL(name, t.f, static_cast<int>(t.count), werte, code);
  if (result == 0)
    Say_One_Table_Name(path, name, false, "the profile's steel check cannot be made");
  if (result <= 0) return result;
  // The shape by the name: the profile manager's letter would read "ProfilData.bin".
  const char form = Form_Von_Art(Profil_Art_Des_Namens(name));
  if (const std::optional<Verwerfung> refused =
          Verwerfung_Von(Satz_Aus_Tabelle(path, result, name, form, werte))) {
    Report_Bad_Profile(path, name, result, *refused);
    Set_Not_Found(werte, code);
    return 0;
  }
  return result;
}

void Read_PROFIL_Name(std::FILE* file, int record, char* name) {
  char bytes[16] = {0};
  if (record >= 1 && std::fseek(file, static_cast<long>(record - 1) * kProfilSatz, SEEK_SET) == 0) {
    size_t got = std::fread(bytes, 1, sizeof bytes, file);
    if (got < sizeof bytes) std::memset(bytes + got, 0, sizeof bytes - got);
  }
  int n = 0;
  while (n < 16 && bytes[n] != ' ' && bytes[n] != '\0') ++n;
  std::memcpy(name, bytes, static_cast<size_t>(n));
  name[n] = '\0';
}

int Compare_PROFIL_Name(const char* name, const char* record_name) {
  for (int i = 0;; ++i) {
    int x = Upper(name[i]), y = static_cast<unsigned char>(record_name[i]);
    if (x == 0) return 1;
    if (y == 0) return 0;
    if (x != y) return x < y ? 1 : 0;
  }
}

int Search_PROFIL(const char* name, std::FILE* file, int count, float* werte, char* code) {
  Set_Not_Found(werte, code);
  if (!name || !file || count < 1) return 0;
  char searched[64];
  int n = 0;
  while (n < 63 && name[n] && name[n] != ' ') searched[n] = name[n], ++n;
  searched[n] = '\0';
  if (n == 0) return 0;
  char lo_name[17], hi_name[17], mid_name[17], probe[17];
  int lo = 1, hi = count, found = 0;
  for (int rounds = 1; !found; ++rounds) {
    int mid = (lo + hi) / 2;
    Read_PROFIL_Name(file, lo, lo_name);
    Read_PROFIL_Name(file, hi, hi_name);
    Read_PROFIL_Name(file, mid, mid_name);
    if (Same_Name(searched, lo_name))
      found = lo;
    else if (Same_Name(searched, hi_name))
      found = hi;
    else if (Same_Name(searched, mid_name))
      found = mid;
    if (found) break;
    if (rounds > 10) return 0;
    if (Compare_PROFIL_Name(searched, mid_name) == 1) {
      // before the middle record: the first half, split once more
      int a = (lo + mid) / 2;
      Read_PROFIL_Name(file, a, probe);
      if (Compare_PROFIL_Name(searched, probe) == 1)
        hi = a;
      else
        lo = a;
    } else {
      int b = (mid + hi) / 2;
      Read_PROFIL_Name(file, b, probe);
      if (Compare_PROFIL_Name(searched, probe) == 1)
        lo = mid, hi = b;
      else
        lo = b;
    }
  }
  unsigned char rec[kProfilSatz];
  if (std::fseek(file, static_cast<long>(found - 1) * kProfilSatz, SEEK_SET) != 0 ||
      std::fread(rec, 1, sizeof rec, file) != sizeof rec)
    return 0;
  for (int i = 0; i < kProfilWerte; ++i) werte[i] = Read_Float(rec + 16 + 4 * i);
  std::memcpy(code, rec + 156, 4);
  code[4] = '\0';
  return found;
}

int Profil_Verworfen(const char* name) {
  if (!name) return 0;
  const auto it = g_refused_names.find(Upper_Name(name));
  return it == g_refused_names.end() ? 0 : it->second;
}

std::string Profil_Data_Satz_Fehler(std::string_view record) {
  if (record.size() != kProfilDataSatz)
    return Whole_Records(static_cast<long>(record.size()), kProfilDataSatz);
  const auto* bytes = reinterpret_cast<const unsigned char*>(record.data());
  if (std::string names = Name_Damage(bytes); !names.empty()) return names;
  std::string copy(record);
  std::FILE* f = fmemopen(copy.data(), copy.size(), "r");
  if (!f) return "it cannot be read";
  ProfilData_Struct p{};
  const int read = Read_ProfilData_Record(f, &p);
  std::fclose(f);
  std::optional<Verwerfung> v;
  if (read == 1) {
    const bool anders[kProfilDataWerte] = {};
    v = Eigene_Verwerfung(Satz_Aus_Data("", 1, p.name ? p.name : "", p), anders);
  }
  Free_Names(&p);
  if (read != 1) return "it cannot be read";
  return v ? Verwerfung_Text(*v) : std::string();
}

std::string PROFIL_Satz_Fehler(std::string_view record) {
  if (record.size() != kProfilSatz)
    return Whole_Records(static_cast<long>(record.size()), kProfilSatz);
  if (std::string what = PROFIL_Name_Damage(record.substr(0, 16)); !what.empty()) return what;
  if (std::string what = PROFIL_Code_Damage(record.substr(156, 4)); !what.empty()) return what;
  float werte[kProfilWerte];
  for (int i = 0; i < kProfilWerte; ++i)
    werte[i] = Read_Float(reinterpret_cast<const unsigned char*>(record.data()) + 16 + 4 * i);
  const std::string name(PROFIL_Name(record.substr(0, 16)));
  // The shape by the name, as Read_PROFIL takes it (never the profile manager's letter).
  const char form = Form_Von_Art(Profil_Art_Des_Namens(name.c_str()));
  const bool anders[kProfilDataWerte] = {};
  const std::optional<Verwerfung> v =
      Eigene_Verwerfung(Satz_Aus_Tabelle("", 1, name.c_str(), form, werte), anders);
  return v ? Verwerfung_Text(*v) : std::string();
}

void Reset_Profil_State() {
  g_table_verdicts.clear();
  g_verdicts.clear();
  g_refused_records.clear();
  g_refused_names.clear();
  g_one_table.clear();
  while (g_profile) {
    ProfilData_Struct* next = g_profile->next;
    Free_ProfilData(g_profile);
    g_profile = next;
  }
  g_missing.clear();
  g_reported_data = g_reported_table = false;
  g_last = Last_Answer();
}
