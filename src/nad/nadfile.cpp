#include "nad/nadfile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/host_env.h"
#include "platform/path.h"
#include "ui/textfile.h"

namespace {

// --- tokens ------------------------------------------------------------------------------

enum class Scan { kOk, kEnd, kBad };

// Longest token accepted: a double written with "%lf" has at most 309 digits before the
// point and six behind it.
constexpr int kWordMax = 400;

bool Is_Space(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Reads one white-space separated word; the white space behind it stays in the file, so a
// following line search starts on the rest of the current line.
Scan Read_Word(std::FILE* file, char (&word)[kWordMax + 1], long* start, bool* cut) {
  int c;
  do {
    c = std::fgetc(file);
  } while (c != EOF && Is_Space(c));
  *start = std::ftell(file) - (c == EOF ? 0 : 1);
  word[0] = '\0';
  if (c == EOF) return Scan::kEnd;
  int n = 0;
  bool too_long = false;
  while (c != EOF && !Is_Space(c)) {
    if (n < kWordMax)
      word[n++] = static_cast<char>(c);
    else
      too_long = true;
    c = std::fgetc(file);
  }
  if (c != EOF) std::ungetc(c, file);
  // Every writer ends its lines: a word that ends with the file may have been cut.
  *cut = c == EOF;
  word[n] = '\0';
  return too_long ? Scan::kBad : Scan::kOk;
}

bool Parse_Int(const char* word, int* value) {
  errno = 0;
  char* end = nullptr;
  long v = std::strtol(word, &end, 10);
  if (end == word || *end != '\0' || errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
  *value = static_cast<int>(v);
  return true;
}

// A finite number; "nan" and "inf" do not scan, so a damaged file never puts them into a
// block.
bool Parse_Real(const char* word, double* value) {
  char* end = nullptr;
  double v = std::strtod(word, &end);
  if (end == word || *end != '\0' || !std::isfinite(v)) return false;
  *value = v;
  return true;
}

// A token whose target lies outside the annex being read (a section version, a value read
// and dropped) carries its name and range here.
struct Token_Name {
  const char* name;
  double min = -HUGE_VAL, max = HUGE_VAL;
  bool version = false;  // the version of a section or block
};

// What a checked read notes of every token: where it stood, what it was read into and its
// value, and the first token that was missing or not a number.
struct Read_Check {
  struct Token {
    const void* target;
    const Token_Name* name;
    long offset;
    double value;
  };
  const NAD_Data* annex;
  std::vector<Token> tokens;
  bool failed = false;
  Token failure{};
  Scan failure_state = Scan::kOk;
  bool failure_cut = false;    // the failing word ends with the file
  bool failure_whole = false;  // a whole number was expected
  std::string failure_word;
  std::string failure_line;      // the failing word begins this keyword line
  std::string failure_expected;  // the keyword line expected where the failing word stands

  // The first word of every keyword line and sub-block line of the file (by its offset)
  // with the line: a number read there lies beyond its section.
  std::map<long, std::string> boundaries;
  // Each section read, in reading order: where its numbers begin and where the reader
  // stopped (complete: it read every number its version holds).
  struct Section_Read {
    const char* keyword;
    long body, end;
    bool complete;
  };
  std::vector<Section_Read> sections;
  long header_end = -1;  // behind the header's last number
};

// The checked read in progress (Read_NAD_Checked); null while the readers read leniently.
thread_local Read_Check* g_check = nullptr;

// Reads tokens until the first one that does not scan; from then on every read fails, as a
// formatted scan stays stuck at the bad token.
struct Scanner {
  std::FILE* file;
  Scan state = Scan::kOk;
  long start = 0;  // file offset of the last token

  bool Failed() const { return state != Scan::kOk; }
  bool Word(char (&word)[kWordMax + 1], const void* target = nullptr,
            const Token_Name* name = nullptr) {
    if (Failed()) return false;
    bool cut = false;
    state = Read_Word(file, word, &start, &cut);
    if (Failed()) {
      Note_Failure(target, name, word);
    } else if (g_check && g_check->boundaries.count(start)) {
      // A keyword line stands where the section's next number belongs: the section ends
      // early.
      state = Scan::kEnd;
      if (Note_Failure(target, name, word)) g_check->failure_line = g_check->boundaries[start];
    } else if (cut && g_check) {
      // A checked read takes no number that the end of the file may have cut short.
      state = Scan::kEnd;
      if (Note_Failure(target, name, word)) g_check->failure_cut = true;
    }
    return !Failed();
  }
  bool Int(int* value, const Token_Name* name = nullptr) { return Token(value, Parse_Int, name); }
  bool Real(double* value, const Token_Name* name = nullptr) {
    return Token(value, Parse_Real, name);
  }
  // A word read before its meaning was known turns out not to be a number.
  void Refuse(const void* target, long offset, const char* word) {
    state = Scan::kBad;
    start = offset;
    Note_Failure(target, nullptr, word);
  }
  void Note_Value(const void* target, const Token_Name* name, long offset, double value) const {
    if (g_check) g_check->tokens.push_back({target, name, offset, value});
  }

 private:
  // Notes the first failure of a checked read; true when this one is it.
  bool Note_Failure(const void* target, const Token_Name* name, const char* word) const {
    if (!g_check || g_check->failed) return false;
    g_check->failed = true;
    g_check->failure = {target, name, start, 0.0};
    g_check->failure_state = state;
    g_check->failure_word = word;
    return true;
  }

  template <class T>
  bool Token(T* value, bool (*parse)(const char*, T*), const Token_Name* name) {
    char word[kWordMax + 1];
    T v;
    if (!Word(word, value, name)) return false;
    if (!parse(word, &v)) {
      const bool first = g_check && !g_check->failed;
      Refuse(value, start, word);
      if (first && name) g_check->failure.name = name;
      if (first) g_check->failure_whole = std::is_same_v<T, int>;
      return false;
    }
    *value = v;
    Note_Value(value, name, start, static_cast<double>(v));
    return true;
  }
};

// --- the EC2 and EC5 sections: one list of items serves reader and writer ---------------

constexpr int kAlways = INT_MIN;  // item read in every version
constexpr int kNoMax = INT_MAX;

// Reads the items that the section version holds; stops at the first token that does not
// scan.
class Section_Reader {
 public:
  Section_Reader(std::FILE* file, int version) : scan_{file}, version_(version) {}

  bool Failed() const { return scan_.Failed(); }
  int version() const { return version_; }

  void I(int& x, int from = kAlways, const char* = nullptr, int to = kNoMax) {
    if (Holds(from, to)) scan_.Int(&x);
  }
  void R(double& x, int from = kAlways, const char* = nullptr, int to = kNoMax) {
    if (Holds(from, to)) scan_.Real(&x);
  }
  // Values that are read and dropped.
  void Drop_I(int, int from, const char* = nullptr, int to = kNoMax) {
    int dropped;
    if (Holds(from, to)) scan_.Int(&dropped, &kDropped);
  }
  void Drop_R(double, int from, const char* = nullptr, int to = kNoMax) {
    double dropped;
    if (Holds(from, to)) scan_.Real(&dropped, &kDropped);
  }
  // EC2: par_113 stands before the version; version 12 files may hold a word there, so it
  // is read as a word and converted once the version is known.
  void Word_Before_Version(double& x) {
    if (!Holds(kAlways, kNoMax) || !scan_.Word(pending_word_, &x)) return;
    pending_target_ = &x;
    pending_offset_ = scan_.start;
  }
  // EC2: the section version, line 8.
  void Version() {
    static const Token_Name kVersion{"EC2 version", 0, kNadEC2Version, true};
    if (!Holds(kAlways, kNoMax) || !scan_.Int(&version_, &kVersion)) return;
    if (pending_target_ && version_ != 12) {
      double v;
      if (Parse_Real(pending_word_, &v)) {
        *pending_target_ = v;
        scan_.Note_Value(pending_target_, nullptr, pending_offset_, v);
      } else {
        scan_.Refuse(pending_target_, pending_offset_, pending_word_);
      }
    }
  }
  // EC2: a number that version 12 files may replace by a word; skipped in version 12.
  void Skip_In_12(double& x, int from) {
    if (!Holds(from, kNoMax)) return;
    if (version_ == 12) {
      char word[kWordMax + 1];
      scan_.Word(word, &x);
    } else {
      scan_.Real(&x);
    }
  }
  void Nl() {}

 private:
  bool Holds(int from, int to) const { return !Failed() && version_ >= from && version_ <= to; }

  Scanner scan_;
  int version_;
  char pending_word_[kWordMax + 1] = {};
  double* pending_target_ = nullptr;
  long pending_offset_ = 0;
  static inline const Token_Name kDropped{"value read for older readers and not used"};
};

// Writes every item of the version written, each with its format.
class Section_Writer {
 public:
  Section_Writer(std::FILE* file, int version) : file_(file), version_(version) {}

  void I(int x, int from = kAlways, const char* format = " %d", int to = kNoMax) {
    if (version_ >= from && version_ <= to) std::fprintf(file_, format, x);
  }
  void R(double x, int from = kAlways, const char* format = " %lf", int to = kNoMax) {
    if (version_ >= from && version_ <= to) std::fprintf(file_, format, x);
  }
  void Drop_I(int x, int from, const char* format = " %d", int to = kNoMax) {
    I(x, from, format, to);
  }
  void Drop_R(double x, int from, const char* format = " %lf", int to = kNoMax) {
    R(x, from, format, to);
  }
  void Word_Before_Version(double x) { R(x); }
  void Version() { I(version_); }
  void Skip_In_12(double x, int from) { R(x, from); }
  void Nl() { std::fputc('\n', file_); }

 private:
  std::FILE* file_;
  int version_;
};

// The EC2 section, line by line, with the version from which each line is held.
template <class V, class B>
void Visit_EC2(V& v, B& b) {
  v.I(b.mode_96), v.I(b.mode_97), v.I(b.mode_93), v.I(b.vmin_mode), v.I(b.nu_mode);
  v.I(b.vmin_mode_lw), v.I(b.nu_mode_lw), v.I(b.nu3_mode), v.I(b.mode_104);
  v.R(b.par_14), v.R(b.par_15), v.R(b.par_16), v.R(b.par_62), v.R(b.alpha_ct), v.Nl();
  v.R(b.as_min_factor), v.R(b.rho_w_min_factor), v.R(b.par_56), v.R(b.par_57);
  v.R(b.redist_k1), v.R(b.redist_k2), v.R(b.redist_k3), v.R(b.redist_k4), v.Nl();
  v.R(b.redist_k5), v.R(b.redist_k6), v.R(b.nu_2), v.R(b.crdc), v.R(b.vmin_factor);
  v.R(b.k1_sigma), v.R(b.nu_1), v.R(b.crdc_lw), v.R(b.vmin_factor_lw), v.R(b.k1_sigma_lw);
  v.Nl();
  v.R(b.nu_1_lw), v.R(b.cot_theta_min), v.R(b.cot_theta_max), v.Word_Before_Version(b.par_113);
  v.R(b.nu_3), v.R(b.alpha_cw), v.R(b.k_flange), v.R(b.k1_fatigue), v.R(b.k3_crack);
  v.R(b.k4_crack), v.Nl();
  for (int i = 0; i < kNadJointClasses; ++i) v.R(b.joint_c[i]), v.R(b.joint_mu[i]);
  v.Nl();
  for (auto& c : b.c_min_dur) v.R(c);
  v.Nl();
  for (auto& c : b.delta_c_dur) v.R(c);
  v.Nl();
  v.Version(), v.Nl();
  v.I(b.nu3_mode_lw, 1), v.R(b.nu_3_lw, 1), v.Skip_In_12(b.par_112, 1), v.Nl();
  v.I(b.col_as_min_mode, 2), v.R(b.col_as_min_n, 2), v.I(b.mode_95, 2), v.R(b.par_26, 2);
  v.Nl();
  v.I(b.mode_105, 3), v.R(b.par_68, 3), v.I(b.mode_106, 3), v.Nl();
  for (auto& p : b.par_63) v.R(p, 4);
  v.Nl();
  v.R(b.alpha_cc, 5), v.R(b.alpha_cc_pl, 5), v.R(b.alpha_ct_pl, 5), v.Nl();
  v.R(b.par_58, 6), v.Nl();
  v.R(b.par_65, 7), v.R(b.nu_2_lw, 7), v.R(b.par_64, 7), v.R(b.par_66, 7);
  v.Skip_In_12(b.fatigue_factor_1, 7), v.Skip_In_12(b.fatigue_factor_2, 7);
  v.R(b.col_as_min_ac, 7), v.R(b.as_min_ratio, 7), v.Nl();
  for (int i = 0; i < kNadSituations; ++i) v.R(b.gamma_c[i], 7), v.R(b.gamma_s[i], 7);
  v.Nl();
  v.I(b.mode_114, 7), v.I(b.annex_code, 7), v.Nl();
  for (auto& n : b.joint_nu) v.R(n, 7);
  v.Nl();
  v.R(b.alpha_lcc, 7), v.R(b.alpha_lct, 7), v.Nl();
  v.I(b.mode_107, 8), v.R(b.par_69, 8), v.Nl();
  v.R(b.gamma_ce, 9), v.Nl();
  v.R(b.par_70, 10), v.Nl();
  v.I(b.lambda_mode, 11), v.R(b.lambda_lim_factor, 11), v.Nl();
  v.R(b.par_35, 12), v.Nl();
  v.R(b.alpha_cc_br, 15), v.R(b.alpha_ct_br, 15), v.R(b.crdc_br, 15);
  v.R(b.vmin_factor_br, 15), v.R(b.k1_sigma_br, 15), v.R(b.cot_theta_min_br, 15);
  v.R(b.cot_theta_max_br, 15), v.R(b.alpha_cw_br, 15), v.R(b.nu_3_br, 15);
  v.R(b.k1_fatigue_br, 15), v.R(b.col_as_min_n_br, 15), v.R(b.col_as_min_ac_br, 15), v.Nl();
  v.I(b.col_as_min_mode_br, 15), v.I(b.vmin_mode_br, 15), v.I(b.nu3_mode_br, 15), v.Nl();
  v.R(b.stress_k1, 16), v.R(b.stress_k2, 16, "  %lf"), v.R(b.stress_k3, 16, "  %lf");
  v.R(b.stress_k4, 16, "  %lf"), v.R(b.stress_k5, 16), v.Nl();
  for (int i = 0; i < kNadSituations; ++i) v.R(b.gamma_c_2[i], 17), v.R(b.gamma_s_2[i], 17);
  v.Nl();
  v.R(b.r_sup_1, 17), v.R(b.r_inf_1, 17), v.R(b.r_sup_2, 17), v.R(b.r_inf_2, 17), v.Nl();
  v.R(b.par_67, 18), v.Nl();
}

// The EC5 section behind its version and annex code, line by line.
template <class V, class B>
void Visit_EC5(V& v, B& b) {
  v.Drop_R(0.0, 0, " %lf", 0);  // version 0: one number in place of setting_1
  v.I(b.setting_1, 1), v.Nl();
  // Older copies of shear_rule and k_cr, read and dropped.
  v.Drop_I(b.shear_rule == 0 ? 1 : 0, 1), v.Drop_R(b.k_cr[0], 1), v.Drop_R(b.k_cr[0], 1);
  v.Drop_R(b.k_cr[1], 1), v.Nl();
  v.I(b.setting_2, 2), v.Nl();
  v.Drop_R(b.factor_1, 3), v.Drop_R(b.factor_2, 3);
  for (int i = 0; i < 4; ++i) v.R(b.gamma_m[i], 3);
  v.Nl();
  for (int i = 4; i < 8; ++i) v.R(b.gamma_m[i], 3);
  v.Drop_R(b.factor_3, 3), v.Nl();
  v.R(b.gamma_m[8], 3), v.R(b.gamma_m[9], 3), v.Nl();
  v.I(b.setting_3, 3), v.Nl();
  v.I(b.setting_4, 4), v.Nl();
  v.I(b.setting_5, 5), v.Nl();
  v.I(b.setting_6, 6), v.I(b.setting_7, 6), v.Nl();
  v.I(b.setting_8, 7), v.R(b.factor_1, 7, " %.2f"), v.R(b.factor_2, 7, " %.2f");
  v.R(b.factor_3, 7, " %.2f"), v.Nl();
  for (int service_class = 0; service_class < 3; ++service_class) {
    for (auto& duration : b.k_mod) v.R(duration[service_class], 7, " %.2f");
    v.Nl();
  }
  for (auto& k : b.k_def) v.R(k, 7, " %.2f");
  v.Nl();
  for (auto& limit : b.deflection_limits) v.R(limit[0], 7, " %.0f");
  for (auto& limit : b.deflection_limits) v.R(limit[1], 7, " %.0f");
  v.I(b.shear_rule, 8), v.R(b.k_cr[0], 8, " %.2f"), v.R(b.k_cr[1], 8, " %.2f");
  v.I(b.setting_10, 9), v.I(b.setting_9, 10), v.R(b.factor_4, 10, " %.2f"), v.Nl();
  v.I(b.switch_2, 11, " %d  "), v.Nl();
  v.I(b.switch_1, 12, " %d  "), v.Nl();
  v.I(b.switch_3, 13, " %d  "), v.Nl();
  v.I(b.switch_4, 14, " %d  "), v.Nl();
  v.R(b.value_1, 15, " %f"), v.R(b.value_2, 15, " %f"), v.R(b.value_3, 16, " %f"), v.Nl();
  v.R(b.value_4, 17, " %lf "), v.Nl();
}

// --- meaning and range of every number -------------------------------------------------

template <class T>
constexpr size_t Count_Of() {
  return sizeof(T) / sizeof(std::remove_all_extents_t<T>);
}
template <class T>
constexpr bool Is_Int() {
  return std::is_same_v<std::remove_all_extents_t<T>, int>;
}

#define NAD_MEMBER_TYPE(member) std::remove_reference_t<decltype(std::declval<NAD_Data&>().member)>
// A field whose range includes its lower bound, and one whose range lies above it.
#define NAD_IN(section, block, field, lo, hi, meaning)                                          \
  NAD_Field {                                                                                   \
    section, #field, offsetof(NAD_Data, block.field), Count_Of<NAD_MEMBER_TYPE(block.field)>(), \
        Is_Int<NAD_MEMBER_TYPE(block.field)>(), lo, hi, false, meaning                          \
  }
#define NAD_ABOVE(section, block, field, lo, hi, meaning)                                       \
  NAD_Field {                                                                                   \
    section, #field, offsetof(NAD_Data, block.field), Count_Of<NAD_MEMBER_TYPE(block.field)>(), \
        Is_Int<NAD_MEMBER_TYPE(block.field)>(), lo, hi, true, meaning                           \
  }

constexpr double kAnyInt0 = INT_MIN, kAnyInt1 = INT_MAX;
// Parameters the checks of this program do not read and whose meaning the file does not
// name: any number a table of the code can hold, never negative.
constexpr double kParMax = 1000.0;
// A choice among the annex's settings whose set the file does not name.
constexpr double kSettingMax = 9.0;

// Partial factors of materials are at least 1.0 (EN 1990 6.3.3) and below 3; reduction
// and long-term coefficients lie in (0, 1]; switches hold their documented sets.
const NAD_Field kNadFields[] = {
    // header
    NAD_Field{"header", "base_code", offsetof(NAD_Data, base_code), 1, true, kAnyInt0, kAnyInt1,
              false, "identification number of the annex"},
    NAD_Field{"header", "annex_code", offsetof(NAD_Data, annex_code), 1, true, kAnyInt0, kAnyInt1,
              false, "annex code; nonzero selects the national rules"},
    // EN 1990
    NAD_IN("EC0", ec0, building_factors, 0.0, 3.0, "partial factor for actions"),
    NAD_IN("EC0", ec0, psi, -1.0, 1.0, "combination coefficient psi"),
    NAD_IN("EC0", ec0, bridge_factors, 0.0, 3.0, "partial factor for actions on bridges"),
    NAD_IN("EC0", ec0, psi_bridge_1, -1.0, 1.0, "combination coefficient psi, road bridges"),
    NAD_IN("EC0", ec0, psi_bridge_2, -1.0, 1.0, "combination coefficient psi, footbridges"),
    NAD_IN("EC0", ec0, psi_bridge_3, -1.0, 1.0, "combination coefficient psi, railway bridges"),
    NAD_IN("EC0", ec0, psi_last, -1.0, 1.0, "combination coefficient psi"),
    // EN 1992
    NAD_IN("EC2", ec2, mode_96, 1, 2, "switch"),
    NAD_IN("EC2", ec2, mode_97, 1, 2, "switch"),
    NAD_IN("EC2", ec2, mode_93, 1, 2, "switch"),
    NAD_IN("EC2", ec2, vmin_mode, 1, 2, "switch of v_min: 1 as given, 2 strength-dependent"),
    NAD_IN("EC2", ec2, nu_mode, 1, 2,
           "switch of nu_1 and nu_2: 1 as given, 2 times (1 - f_ck/250)"),
    NAD_IN("EC2", ec2, vmin_mode_lw, 1, 2, "switch of v_min, lightweight concrete"),
    NAD_IN("EC2", ec2, nu_mode_lw, 1, 2, "switch of nu_1 and nu_2, lightweight concrete"),
    NAD_IN("EC2", ec2, nu3_mode, 1, 2, "switch of nu_3: 1 as given, 2 times (1 - f_ck/250)"),
    NAD_IN("EC2", ec2, mode_104, 1, 2, "switch"),
    NAD_IN("EC2", ec2, par_14, 0.0, kParMax, "parameter"),
    NAD_IN("EC2", ec2, par_15, 0.0, kParMax, "parameter"),
    NAD_IN("EC2", ec2, par_16, 0.0, kParMax, "parameter"),
    NAD_IN("EC2", ec2, par_62, 0.0, kParMax, "parameter"),
    NAD_ABOVE("EC2", ec2, alpha_ct, 0.0, 1.0, "long-term coefficient on f_ctd, 3.1.6"),
    NAD_ABOVE("EC2", ec2, as_min_factor, 0.0, 1.0,
              "minimum reinforcement of beams, coefficient of f_ctm/f_yk, 9.2.1.1"),
    NAD_ABOVE("EC2", ec2, rho_w_min_factor, 0.0, 1.0, "minimum shear reinforcement, factor, 9.2.2"),
    NAD_IN("EC2", ec2, par_56, 0.0, kParMax, "parameter"),
    NAD_IN("EC2", ec2, par_57, 0.0, kParMax, "parameter"),
    NAD_ABOVE("EC2", ec2, redist_k1, 0.0, 2.0, "moment redistribution k1, 5.5"),
    NAD_ABOVE("EC2", ec2, redist_k2, 0.0, 2.0, "moment redistribution k2"),
    NAD_ABOVE("EC2", ec2, redist_k3, 0.0, 2.0, "moment redistribution k3"),
    NAD_ABOVE("EC2", ec2, redist_k4, 0.0, 2.0, "moment redistribution k4"),
    NAD_ABOVE("EC2", ec2, redist_k5, 0.0, 2.0, "moment redistribution k5"),
    NAD_ABOVE("EC2", ec2, redist_k6, 0.0, 2.0, "moment redistribution k6"),
    NAD_ABOVE("EC2", ec2, nu_2, 0.0, 1.0,
              "strength reduction factor nu of the torsion struts, 6.3.2"),
    NAD_ABOVE("EC2", ec2, crdc, 0.0, 1.0, "shear: numerator of C_Rd,c, 6.2.2"),
    NAD_IN("EC2", ec2, vmin_factor, 0.0, 1.0, "shear: factor of v_min, 6.2.2"),
    NAD_IN("EC2", ec2, k1_sigma, 0.0, 1.0, "shear: factor k1 of the axial stress, 6.2.2"),
    NAD_ABOVE("EC2", ec2, nu_1, 0.0, 1.0,
              "strength reduction factor nu of V_Ed <= 0.5 b_w d nu f_cd, 6.2.2"),
    NAD_ABOVE("EC2", ec2, crdc_lw, 0.0, 1.0, "lightweight concrete: numerator of C_Rd,c, 11.6.1"),
    NAD_IN("EC2", ec2, vmin_factor_lw, 0.0, 1.0, "lightweight concrete: factor of v_min"),
    NAD_IN("EC2", ec2, k1_sigma_lw, 0.0, 1.0, "lightweight concrete: factor k1"),
    NAD_ABOVE("EC2", ec2, nu_1_lw, 0.0, 1.0, "lightweight concrete: nu, first"),
    NAD_ABOVE("EC2", ec2, cot_theta_min, 0.0, 4.0,
              "lower limit of the strut inclination cot(theta), 6.2.3"),
    NAD_ABOVE("EC2", ec2, cot_theta_max, 0.0, 4.0, "upper limit of cot(theta), 6.2.3"),
    NAD_IN("EC2", ec2, par_113, 0.0, kParMax, "parameter"),
    NAD_ABOVE("EC2", ec2, nu_3, 0.0, 1.0,
              "strength reduction factor nu_1 of the web struts, 6.2.3"),
    NAD_ABOVE("EC2", ec2, alpha_cw, 0.0, 2.5, "stress state in the compression chord, 6.2.3"),
    NAD_IN("EC2", ec2, k_flange, 0.0, 1.0, "flange shear: factor of f_ctd, 6.2.4"),
    NAD_ABOVE("EC2", ec2, k1_fatigue, 0.0, 1.0, "fatigue strength of concrete: k1, 6.8.7"),
    NAD_IN("EC2", ec2, k3_crack, 0.0, 10.0, "maximum crack spacing k3 [cm], 7.3.4"),
    NAD_IN("EC2", ec2, k4_crack, 0.0, 1.0, "maximum crack spacing k4, 7.3.4"),
    NAD_IN("EC2", ec2, joint_c, 0.0, 5.0, "joint shear: cohesion coefficient c, 6.2.5"),
    NAD_IN("EC2", ec2, joint_mu, 0.0, 2.0, "joint shear: friction coefficient mu, 6.2.5"),
    NAD_IN("EC2", ec2, c_min_dur, 0.0, 10.0, "minimum cover for durability [cm], 4.4.1.2"),
    NAD_IN("EC2", ec2, delta_c_dur, 0.0, 10.0, "addition to the minimum cover [cm], 4.4.1.2"),
    NAD_IN("EC2", ec2, nu3_mode_lw, 1, 2, "switch of nu_3, lightweight concrete"),
    NAD_ABOVE("EC2", ec2, nu_3_lw, 0.0, 1.0, "lightweight concrete: nu_3"),
    NAD_IN("EC2", ec2, par_112, 0.0, kParMax, "parameter"),
    NAD_IN("EC2", ec2, col_as_min_mode, 1, 2, "switch of the column minimum reinforcement"),
    NAD_IN("EC2", ec2, col_as_min_n, 0.0, 1.0,
           "columns: minimum reinforcement, coefficient of N_Ed/f_yd, 9.5.2"),
    NAD_IN("EC2", ec2, mode_95, 1, 2, "switch of par_26"),
    NAD_IN("EC2", ec2, par_26, 0.0, 1.0, "further minimum reinforcement, ratio of A_c"),
    NAD_IN("EC2", ec2, mode_105, 0, 2, "switch"),
    NAD_IN("EC2", ec2, par_68, 0.0, kParMax, "parameter"),
    NAD_IN("EC2", ec2, mode_106, 0, 1, "switch"),
    NAD_IN("EC2", ec2, par_63, 0.0, kParMax, "parameter"),
    NAD_ABOVE("EC2", ec2, alpha_cc, 0.0, 1.0, "long-term coefficient on f_cd, 3.1.6"),
    NAD_ABOVE("EC2", ec2, alpha_cc_pl, 0.0, 1.0, "alpha_cc of plain concrete, 12.3.1"),
    NAD_ABOVE("EC2", ec2, alpha_ct_pl, 0.0, 1.0, "alpha_ct of plain concrete, 12.3.1"),
    NAD_IN("EC2", ec2, par_58, 0.0, kParMax, "parameter"),
    NAD_IN("EC2", ec2, par_65, 0.0, kParMax, "parameter"),
    NAD_ABOVE("EC2", ec2, nu_2_lw, 0.0, 1.0, "lightweight concrete: nu, second"),
    NAD_IN("EC2", ec2, par_64, 0.0, kParMax, "parameter"),
    NAD_IN("EC2", ec2, par_66, 0.0, kParMax, "parameter"),
    NAD_ABOVE("EC2", ec2, fatigue_factor_1, 0.0, 3.0, "first factor of the fatigue check"),
    NAD_ABOVE("EC2", ec2, fatigue_factor_2, 0.0, 3.0, "second factor of the fatigue check"),
    NAD_IN("EC2", ec2, col_as_min_ac, 0.0, 1.0, "columns: minimum reinforcement, ratio of A_c"),
    NAD_IN("EC2", ec2, as_min_ratio, 0.0, 1.0,
           "beams: minimum reinforcement, lower ratio of b_t d"),
    NAD_IN("EC2", ec2, gamma_c, 1.0, 3.0, "partial factor of concrete, 2.4.2.4"),
    NAD_IN("EC2", ec2, gamma_s, 1.0, 3.0, "partial factor of reinforcing steel, 2.4.2.4"),
    NAD_IN("EC2", ec2, mode_114, 0, 2, "switch"),
    NAD_IN("EC2", ec2, annex_code, kAnyInt0, kAnyInt1, "annex code; the header's applies"),
    NAD_IN("EC2", ec2, joint_nu, 0.0, 1.0, "joint shear: strength reduction factor nu, 6.2.5"),
    NAD_ABOVE("EC2", ec2, alpha_lcc, 0.0, 1.0, "alpha_cc of lightweight concrete, 11.3.5"),
    NAD_ABOVE("EC2", ec2, alpha_lct, 0.0, 1.0, "alpha_ct of lightweight concrete, 11.3.5"),
    NAD_IN("EC2", ec2, mode_107, 1, 3, "switch"),
    NAD_IN("EC2", ec2, par_69, 0.0, kParMax, "parameter"),
    NAD_IN("EC2", ec2, gamma_ce, 1.0, 3.0,
           "factor on the design modulus for second-order effects, 5.8.6"),
    NAD_IN("EC2", ec2, par_70, 0.0, kParMax, "parameter"),
    NAD_IN("EC2", ec2, lambda_mode, 1, 2, "switch of the slenderness limit"),
    NAD_ABOVE("EC2", ec2, lambda_lim_factor, 0.0, 100.0,
              "numerator of the slenderness limit, 5.8.3.1"),
    NAD_IN("EC2", ec2, par_35, 0.0, kParMax, "parameter"),
    NAD_ABOVE("EC2", ec2, alpha_cc_br, 0.0, 1.0, "bridges: alpha_cc"),
    NAD_ABOVE("EC2", ec2, alpha_ct_br, 0.0, 1.0, "bridges: alpha_ct"),
    NAD_ABOVE("EC2", ec2, crdc_br, 0.0, 1.0, "bridges: numerator of C_Rd,c"),
    NAD_IN("EC2", ec2, vmin_factor_br, 0.0, 1.0, "bridges: factor of v_min"),
    NAD_IN("EC2", ec2, k1_sigma_br, 0.0, 1.0, "bridges: factor k1"),
    NAD_ABOVE("EC2", ec2, cot_theta_min_br, 0.0, 4.0, "bridges: lower limit of cot(theta)"),
    NAD_ABOVE("EC2", ec2, cot_theta_max_br, 0.0, 4.0, "bridges: upper limit of cot(theta)"),
    NAD_ABOVE("EC2", ec2, alpha_cw_br, 0.0, 2.5, "bridges: alpha_cw"),
    NAD_ABOVE("EC2", ec2, nu_3_br, 0.0, 1.0, "bridges: nu_3"),
    NAD_ABOVE("EC2", ec2, k1_fatigue_br, 0.0, 1.0, "bridges: k1 of the fatigue strength"),
    NAD_IN("EC2", ec2, col_as_min_n_br, 0.0, 1.0,
           "bridges: column minimum reinforcement, coefficient of N_Ed/f_yd"),
    NAD_IN("EC2", ec2, col_as_min_ac_br, 0.0, 1.0,
           "bridges: column minimum reinforcement, ratio of A_c"),
    NAD_IN("EC2", ec2, col_as_min_mode_br, 1, 2,
           "bridges: switch of the column minimum reinforcement"),
    NAD_IN("EC2", ec2, vmin_mode_br, 1, 2, "bridges: switch of v_min"),
    NAD_IN("EC2", ec2, nu3_mode_br, 1, 2, "bridges: switch of nu_3"),
    NAD_ABOVE("EC2", ec2, stress_k1, 0.0, 1.0, "stress limitation k1, 7.2"),
    NAD_ABOVE("EC2", ec2, stress_k2, 0.0, 1.0, "stress limitation k2, 7.2"),
    NAD_ABOVE("EC2", ec2, stress_k3, 0.0, 1.0, "stress limitation k3, 7.2"),
    NAD_ABOVE("EC2", ec2, stress_k4, 0.0, 1.0, "stress limitation k4, 7.2"),
    NAD_ABOVE("EC2", ec2, stress_k5, 0.0, 1.0, "stress limitation k5, 7.2"),
    NAD_IN("EC2", ec2, gamma_c_2, 1.0, 3.0, "second set of concrete partial factors"),
    NAD_IN("EC2", ec2, gamma_s_2, 1.0, 3.0, "second set of steel partial factors"),
    NAD_IN("EC2", ec2, r_sup_1, 1.0, 2.0, "prestressing force, upper factor r_sup, 5.10.9"),
    NAD_ABOVE("EC2", ec2, r_inf_1, 0.0, 1.0, "prestressing force, lower factor r_inf, 5.10.9"),
    NAD_IN("EC2", ec2, r_sup_2, 1.0, 2.0, "prestressing force, upper factor r_sup, second pair"),
    // The Eurocode set leaves r_inf_2 at 0: not given.
    NAD_IN("EC2", ec2, r_inf_2, 0.0, 1.0, "prestressing force, lower factor r_inf, second pair"),
    NAD_IN("EC2", ec2, par_67, 0.0, kParMax, "parameter"),
    // EN 1993
    NAD_IN("EC3-1", ec3.ec3_1, gamma_m, 1.0, 3.0, "gamma_M0, gamma_M1, gamma_M2, 6.1"),
    NAD_IN("EC3-1", ec3.ec3_1, setting_1, 0, kSettingMax, "setting"),
    NAD_ABOVE("EC3-1", ec3.ec3_1, factor_1, 0.0, 3.0, "factor"),
    NAD_IN("EC3-1", ec3.ec3_1, lambda_lt0, 0.0, 1.0,
           "lateral-torsional buckling: plateau length, 6.3.2.3"),
    NAD_ABOVE("EC3-1", ec3.ec3_1, beta_lt, 0.0, 1.0, "lateral-torsional buckling: beta, 6.3.2.3"),
    NAD_IN("EC3-1", ec3.ec3_1, setting_2, 0, kSettingMax, "setting"),
    NAD_ABOVE("EC3-1", ec3.ec3_1, factor_2, 0.0, 3.0, "factor"),
    NAD_IN("EC3-1", ec3.ec3_1, setting_3, 0, kSettingMax, "setting"),
    NAD_ABOVE("EC3-1", ec3.ec3_1, factor_3, 0.0, 3.0, "factor"),
    NAD_IN("EC3-8", ec3.ec3_8, joint_factors, 1.0, 3.0,
           "partial factor of joints, EN 1993-1-8 2.2"),
    NAD_IN("EC3-8", ec3.ec3_8, setting, 0, kSettingMax, "setting"),
    NAD_ABOVE("EC3-8", ec3.ec3_8, eta, 0.0, 3.0, "factor eta"),
    NAD_IN("EC3-8", ec3.ec3_8, fatigue_factors, 1.0, 3.0, "gamma_Mf, EN 1993-1-9 Table 3.1"),
    NAD_IN("EC3-8", ec3.ec3_8, gamma_m_ser, 1.0, 3.0, "gamma_M,ser"),
    // EN 1995
    NAD_IN("EC5", ec5, setting_1, 0, kSettingMax, "setting"),
    NAD_IN("EC5", ec5, setting_2, 0, kSettingMax, "setting"),
    NAD_IN("EC5", ec5, gamma_m, 1.0, 3.0, "partial factor of timber products, 2.4.1"),
    NAD_IN("EC5", ec5, setting_3, 0, kSettingMax, "setting"),
    NAD_IN("EC5", ec5, setting_4, 0, kSettingMax, "setting"),
    NAD_IN("EC5", ec5, setting_5, 0, kSettingMax, "setting"),
    NAD_IN("EC5", ec5, setting_6, 0, kSettingMax, "setting"),
    NAD_IN("EC5", ec5, setting_7, 0, kSettingMax, "setting"),
    NAD_IN("EC5", ec5, setting_8, 0, kSettingMax, "setting"),
    NAD_ABOVE("EC5", ec5, factor_1, 0.0, 3.0, "factor"),
    NAD_ABOVE("EC5", ec5, factor_2, 0.0, 3.0, "factor"),
    NAD_ABOVE("EC5", ec5, factor_3, 0.0, 3.0, "factor"),
    NAD_ABOVE("EC5", ec5, k_mod, 0.0, 1.5, "k_mod by load duration and service class, Table 3.1"),
    NAD_IN("EC5", ec5, k_def, 0.0, 5.0, "k_def by service class, Table 3.2"),
    NAD_IN("EC5", ec5, deflection_limits, 10.0, 10000.0,
           "deflection limit as a divisor of the span"),
    NAD_IN("EC5", ec5, shear_rule, 1, 2,
           "2: f_v,k = 3.5 N/mm^2 for glued laminated timber of the DIN group"),
    NAD_ABOVE("EC5", ec5, k_cr, 0.0, 1.0, "crack factor k_cr for shear, 6.1.7"),
    NAD_IN("EC5", ec5, setting_10, 0, kSettingMax, "setting"),
    NAD_IN("EC5", ec5, setting_9, 0, kSettingMax, "setting"),
    NAD_ABOVE("EC5", ec5, factor_4, 0.0, 3.0, "factor"),
    NAD_IN("EC5", ec5, switch_2, 0, 1, "switch"),
    NAD_IN("EC5", ec5, switch_1, 0, 1, "switch"),
    NAD_IN("EC5", ec5, switch_3, 0, 1, "switch"),
    NAD_IN("EC5", ec5, switch_4, 0, 1, "switch"),
    NAD_IN("EC5", ec5, value_1, 0.0, 1.0, "value"),
    NAD_ABOVE("EC5", ec5, value_2, 0.0, 10.0, "value"),
    NAD_ABOVE("EC5", ec5, value_3, 0.0, 10.0, "value"),
    NAD_ABOVE("EC5", ec5, value_4, 0.0, 10.0, "value"),
    // EN 1996
    NAD_IN("EC6", ec6, annex_code, kAnyInt0, kAnyInt1, "annex code; the header's applies"),
    NAD_IN("EC6", ec6, factors, 1.0, 5.0, "partial factor of masonry"),
    // EN 1999
    NAD_IN("EC9", ec9, partial_factors, 1.0, 5.0, "partial factor of aluminium"),
};

#undef NAD_IN
#undef NAD_ABOVE
#undef NAD_MEMBER_TYPE

// --- lines -------------------------------------------------------------------------------

constexpr int kLineSize = 300;  // lines of up to 299 characters

// Reads one line; a longer line keeps its first 299 characters and the rest is skipped.
// false at the end of the file.
bool Read_Line(std::FILE* file, char (&line)[kLineSize]) {
  int n = 0;
  int c = std::fgetc(file);
  if (c == EOF) return false;
  while (c != EOF) {
    if (n < kLineSize - 1) line[n++] = static_cast<char>(c);
    if (c == '\n') break;
    c = std::fgetc(file);
  }
  line[n] = '\0';
  return true;
}

bool Begins_With(const char* line, const char* word) {
  return std::strncmp(line, word, std::strlen(word)) == 0;
}

// --- names of the tokens that are not read into the annex ----------------------------

constexpr double kIntMin = INT_MIN, kIntMax = INT_MAX;
const Token_Name kEC0Version{"EC0 version", 0, kNadEC0Version, true};
const Token_Name kEC3_1Version{"EC3-1 version", 0, kNadEC3_1Version, true};
const Token_Name kEC3_8Version{"EC3-8 version", 0, kNadEC3_8Version, true};
const Token_Name kEC5Version{"EC5 version", 0, kNadEC5Version, true};
const Token_Name kEC5AnnexCode{"EC5 annex_code", kIntMin, kIntMax};
const Token_Name kEC6Version{"EC6 version", 0, kNadEC6Version, true};
const Token_Name kEC9Version{"EC9 version", 0, kNadEC9Version, true};
const Token_Name kEC9AnnexCode{"EC9 annex_code", kIntMin, kIntMax};

// --- the EC3 records ---------------------------------------------------------------------

int Read_EC3_1_Record(std::FILE* file, NAD_EC3_1_Data* r) {
  Scanner s{file};
  int version = 0;
  if (!s.Int(&version, &kEC3_1Version)) return 0;
  r->version = version;
  for (double& g : r->gamma_m[0])
    if (!s.Real(&g)) return 0;
  if (version >= 1)
    for (double& g : r->gamma_m[1])
      if (!s.Real(&g)) return 0;
  if (version >= 2 && !s.Int(&r->setting_1)) return 0;
  if (version >= 3 && !s.Real(&r->factor_1)) return 0;
  if (version >= 4) {
    // The last line counts as far as it scans; only the end of the file before its first
    // number is a failure.
    Scanner last{file};
    if (!last.Real(&r->lambda_lt0)) return last.state == Scan::kEnd ? 0 : 1;
    last.Real(&r->beta_lt);
    last.Int(&r->setting_2);
    last.Real(&r->factor_2);
    last.Int(&r->setting_3);
    last.Real(&r->factor_3);
  }
  return 1;
}

int Read_Joint_Factors(Scanner& s, NAD_EC3_8_Data* r) {
  for (double& f : r->joint_factors)
    if (!s.Real(&f)) return 0;
  return 1;
}

int Read_EC3_8_Record(std::FILE* file, NAD_EC3_8_Data* r) {
  Scanner s{file};
  int version = 0;
  if (!s.Int(&version, &kEC3_8Version) || !Read_Joint_Factors(s, r)) return 0;
  if (version >= 2 && !(s.Int(&r->setting) && s.Real(&r->eta))) return 0;
  if (version >= 3)
    for (double& f : r->fatigue_factors)
      if (!s.Real(&f)) return 0;
  if (version >= 4 && !s.Real(&r->gamma_m_ser)) return 0;
  r->version = version;
  return 1;
}

// The oldest store form of the steel part: annex code, EC3-1 record, the six joint factors.
int Read_EC3_Oldest(std::FILE* file, NAD_EC3_Data* b) {
  if (!Read_NAD_Int(file, &b->annex_code)) return 0;
  if (!Read_EC3_1_Record(file, &b->ec3_1)) return 0;
  Scanner s{file};
  return Read_Joint_Factors(s, &b->ec3_8);
}

const char kStoreEntry[] = "#NAD";
// The lines that introduce the two records of the EC3 section.
const char kEC3_1Line[] = " EC3-1 Parameter";
const char kEC3_8Line[] = " EC3-8 Parameter";

}  // namespace

std::span<const NAD_Field> NAD_Fields() { return kNadFields; }

int Read_NAD_Int(std::FILE* file, int* value) {
  Scanner s{file};
  return s.Int(value) ? 1 : 0;
}

int Find_Section_Line(std::FILE* file, const char* keyword, const char* stop_word, int* number) {
  std::fpos_t start;
  if (std::fgetpos(file, &start) != 0) return 0;
  char line[kLineSize];
  while (Read_Line(file, line)) {
    if (Begins_With(line, keyword)) {
      if (number) {
        const char* rest = line + std::strlen(keyword);
        errno = 0;
        char* end = nullptr;
        long v = std::strtol(rest, &end, 10);
        if (end != rest && errno != ERANGE && v >= INT_MIN && v <= INT_MAX)
          *number = static_cast<int>(v);
      }
      return 1;
    }
    if (stop_word && *stop_word && Begins_With(line, stop_word)) {
      std::fsetpos(file, &start);
      return 2;
    }
  }
  std::fsetpos(file, &start);
  return 0;
}

int Read_NAD_EC0(std::FILE* file, NAD_EC0_Data* b, int form) {
  int groups = 4;
  if (form == kNadFormStore) {
    int p = 1;
    if (Find_Section_Line(file, " Lastfaktoren", kStoreEntry, &p) != 1) return 0;
    if (p <= 0) groups = 1;
  }
  Scanner s{file};
  for (int g = 0; g < groups; ++g)
    for (auto& pair : b->building_factors[g]) s.Real(&pair[0]), s.Real(&pair[1]);
  for (auto& row : b->psi) s.Real(&row[0]), s.Real(&row[1]), s.Real(&row[2]);
  b->version = 2;
  int version = 0;
  if (!s.Int(&version, &kEC0Version)) return 0;
  b->version = version;
  for (auto& group : b->bridge_factors) {
    if (version >= 4) {
      for (auto& pair : group) s.Real(&pair[0]), s.Real(&pair[1]);
    } else {
      // Versions up to 3 stored 14 pairs: entries 1 to 7 and 9 to 15; entry 8 equals 7.
      for (int i = 0; i < 7; ++i) s.Real(&group[i][0]), s.Real(&group[i][1]);
      for (int i = 8; i < 15; ++i) s.Real(&group[i][0]), s.Real(&group[i][1]);
      group[7][0] = group[6][0];
      group[7][1] = group[6][1];
    }
  }
  for (auto& row : b->psi_bridge_1) s.Real(&row[0]), s.Real(&row[1]), s.Real(&row[2]);
  for (auto& row : b->psi_bridge_2) s.Real(&row[0]), s.Real(&row[1]), s.Real(&row[2]);
  for (auto& row : b->psi_bridge_3) s.Real(&row[0]), s.Real(&row[1]), s.Real(&row[2]);
  s.Real(&b->psi_last[0]), s.Real(&b->psi_last[1]), s.Real(&b->psi_last[2]);
  if (version >= 5)
    for (auto& row : b->psi) s.Real(&row[3]);
  return s.Failed() ? 0 : 1;
}

int Read_NAD_EC2(std::FILE* file, NAD_EC2_Data* b) {
  Init_NAD_EC2(kNadFamilyEurocode, b);
  b->version = 0;
  Section_Reader r(file, 0);
  Visit_EC2(r, *b);
  if (r.Failed()) return 0;
  const int version = r.version();
  const bool national = b->annex_code != 0;  // line 17; 0 before version 7
  if (version < 7) {
    b->nu_2 = b->nu_1;
    b->nu_2_lw = b->nu_1_lw;
    b->vmin_factor *= 1.5;  // v_min was stored without the factor 1.5
  }
  if (version < 14) {
    b->fatigue_factor_1 = 1.0;
    b->fatigue_factor_2 = 1.0;
  }
  if (version < 15 && national) {
    b->alpha_cc_br = 0.85;
    b->alpha_ct_br = 1.0;
    b->crdc_br = 0.15;
    b->vmin_factor_br = 0.0525;
    b->k1_sigma_br = 0.12;
    b->cot_theta_min_br = 1.0;
    b->cot_theta_max_br = 1.75;
    b->alpha_cw_br = 1.0;
    b->nu_3_br = 0.75;
    b->k1_fatigue_br = 1.0;
    b->col_as_min_n_br = 0.15;
    b->col_as_min_ac_br = 0.003;
    b->col_as_min_mode_br = 2;
    b->vmin_mode_br = 2;
    b->nu3_mode_br = 1;
  }
  if (version < 16 && national) {
    b->stress_k1 = 0.6;
    b->stress_k2 = 0.45;
    b->stress_k3 = 0.8;
    b->stress_k4 = 1.0;
    b->stress_k5 = 0.65;
  }
  if (version < 17) {
    const double gamma_c_2[4] = {1.5, 1.5, 1.5, national ? 1.3 : 1.2};
    for (int i = 0; i < kNadSituations; ++i) {
      b->gamma_c_2[i] = gamma_c_2[i];
      b->gamma_s_2[i] = i < 3 ? 1.15 : 1.0;
    }
    if (national) {
      b->r_sup_1 = 1.05;
      b->r_sup_2 = 1.1;
      b->r_inf_1 = 0.95;
      b->r_inf_2 = 0.9;
    } else {
      b->r_sup_1 = 1.0;
      b->r_sup_2 = 1.0;
      b->r_inf_1 = 1.0;
    }
  }
  if (version != 0) b->version = version;
  if (national) {
    b->par_69 = 1.0;
    b->par_70 = 1.0;
  }
  return 1;
}

namespace {

// Notes where a checked read expected a keyword line and found a word or the end of the
// file.
void Note_Expected_Line(long offset, const std::string& word, const char* keyword, Scan state) {
  if (!g_check || g_check->failed) return;
  g_check->failed = true;
  g_check->failure = {nullptr, nullptr, offset, 0.0};
  g_check->failure_state = state;
  g_check->failure_word = word;
  g_check->failure_expected = keyword;
}

// Finds a sub-block line (" EC3-1 Parameter") of the EC3 section. A checked read takes it
// only as the next line with text, holding nothing else: anything before it would be
// skipped unread. Otherwise the line is searched as in the old store, up to its next
// entry.
bool Sub_Block_Line(std::FILE* file, const char* keyword) {
  if (!g_check) return Find_Section_Line(file, keyword, kStoreEntry, nullptr) == 1;
  for (;;) {
    const long line_start = std::ftell(file);
    std::string line;
    int c;
    while ((c = std::fgetc(file)) != EOF && c != '\n' && c != '\r')
      line.push_back(static_cast<char>(c));
    if (c == '\r') {
      const int next = std::fgetc(file);
      if (next != '\n' && next != EOF) std::ungetc(next, file);
    }
    while (!line.empty() && Is_Space(static_cast<unsigned char>(line.back()))) line.pop_back();
    const size_t text = line.find_first_not_of(" \t\v\f");
    if (text != std::string::npos) {
      if (line == keyword) return true;
      const size_t end = std::min(line.find_first_of(" \t\v\f", text), line.size());
      Note_Expected_Line(line_start + static_cast<long>(text), line.substr(text, end - text),
                         keyword, Scan::kBad);
      return false;
    }
    if (c == EOF) {
      Note_Expected_Line(line_start, "", keyword, Scan::kEnd);
      return false;
    }
  }
}

}  // namespace

int Read_NAD_EC3(std::FILE* file, NAD_EC3_Data* b, int form) {
  Init_NAD_EC3(b);
  b->ec3_1.version = 0;
  b->ec3_8.version = 0;
  if (form == kNadFormStore) {
    if (Find_Section_Line(file, " EC3 Parameter", kStoreEntry, nullptr) != 1) {
      if (Find_Section_Line(file, kEC3_8Line, kStoreEntry, nullptr) != 1) return 0;
      return Read_EC3_Oldest(file, b);
    }
    if (!Read_NAD_Int(file, &b->annex_code)) return 0;
  } else {
    b->annex_code = 0;
  }
  if (!Sub_Block_Line(file, kEC3_1Line)) return 0;
  if (!Read_EC3_1_Record(file, &b->ec3_1)) return 0;
  if (!Sub_Block_Line(file, kEC3_8Line)) return 0;
  return Read_EC3_8_Record(file, &b->ec3_8);
}

int Read_NAD_EC5(std::FILE* file, NAD_EC5_Data* b, int form) {
  Init_NAD_EC5(b);
  if (form == kNadFormStore && Find_Section_Line(file, " EC5 Parameter", kStoreEntry, nullptr) != 1)
    return 0;
  Scanner s{file};
  int version = 0, annex_code = 0;
  if (!s.Int(&version, &kEC5Version) || !s.Int(&annex_code, &kEC5AnnexCode)) return 0;
  b->version = version;
  b->annex_code = annex_code;
  // Fields that older versions lack take the value of their rules: national or Eurocode.
  const int national = annex_code != 0 ? 1 : 0;
  if (version < 11) b->switch_2 = national;
  if (version < 12) b->switch_1 = national;
  if (version < 13) b->switch_3 = national;
  if (version < 14) b->switch_4 = national;
  if (version < 15) {
    b->value_1 = national ? 0.05 : 0.15;
    b->value_2 = national ? 1.3 : 2.0;
  }
  Section_Reader r(file, version);
  Visit_EC5(r, *b);
  return r.Failed() ? 0 : 1;
}

int Read_NAD_EC6(std::FILE* file, NAD_EC6_Data* b) {
  // Starts from the initial values rather than from zeros, so a short section never
  // leaves a partial factor of 0.
  Init_NAD_EC6(b);
  Scanner s{file};
  int version = 0;
  if (!s.Int(&version, &kEC6Version) || !s.Int(&b->annex_code)) return 0;
  if (version >= 1)
    for (double& f : b->factors)
      if (!s.Real(&f)) return 0;
  return 1;
}

int Read_NAD_EC9(std::FILE* file, NAD_EC9_Data* b) {
  Init_NAD_EC9(b);
  Scanner s{file};
  int version = 0, annex_code = 0;
  if (!s.Int(&version, &kEC9Version) || !s.Int(&annex_code, &kEC9AnnexCode)) return 0;
  b->version = version;
  b->annex_code = annex_code;
  if (version < 1) return 1;
  double* f = b->partial_factors;
  if (version < 4) {
    // Older versions held one factor for the first two entries.
    if (!s.Real(&f[0]) || !s.Real(&f[2])) return 0;
    f[1] = f[0];
  } else if (!s.Real(&f[0]) || !s.Real(&f[1]) || !s.Real(&f[2])) {
    return 0;
  }
  if (!s.Real(&f[3])) return 0;
  if (version >= 2)
    for (int i = 4; i <= 8; ++i)
      if (!s.Real(&f[i])) return 0;
  if (version >= 3 && !s.Real(&f[9])) return 0;
  return 1;
}

namespace {

const char* const kSectionKeywords[] = {"#EC0", "#EC2", "#EC3", "#EC5", "#EC6", "#EC9"};

// Where the sections of an annex file stand, found line by line (LF, CRLF or CR line
// ends): each section's keyword line and the first byte behind it, in the file's order,
// and the first fault of that layout (a section keyword twice, or a line that begins with
// a keyword and holds more).
struct Annex_Layout {
  struct Section {
    const char* keyword;
    long line_start;  // the keyword line
    long body;        // the first byte behind it
    int line;
  };
  std::vector<Section> sections;
  long size = 0;
  long fault_at = LONG_MAX;
  std::string fault;

  const Section* Find(const char* keyword) const {
    for (const Section& s : sections)
      if (std::strcmp(s.keyword, keyword) == 0) return &s;
    return nullptr;
  }
  // Where the numbers of the section (or header) that begins at body end: the next
  // keyword line, or the end of the file.
  long End_Of(long body) const {
    for (const Section& s : sections)
      if (s.line_start >= body) return s.line_start;
    return size;
  }
};

// Scans the whole file for its layout; *boundaries gets the first word of every keyword
// line and of every sub-block line of the EC3 section, with the line.
Annex_Layout Scan_Layout(std::FILE* file, std::map<long, std::string>* boundaries) {
  Annex_Layout layout;
  std::rewind(file);
  std::string text;
  for (int c; (c = std::fgetc(file)) != EOF;) text.push_back(static_cast<char>(c));
  layout.size = static_cast<long>(text.size());
  int number = 0;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) end = text.size();
    size_t next = end;
    if (next < text.size()) next += text.compare(next, 2, "\r\n") == 0 ? 2 : 1;
    ++number;
    std::string line = text.substr(start, end - start);
    while (!line.empty() && Is_Space(static_cast<unsigned char>(line.back()))) line.pop_back();
    const long at = static_cast<long>(start);
    for (const char* keyword : kSectionKeywords) {
      if (line.compare(0, std::strlen(keyword), keyword) != 0) continue;
      std::string fault;
      if (line != keyword) {
        fault = "\"" + Shown_Bytes(line.substr(0, 40)) + "\" is not a section keyword line (\"" +
                keyword + "\" stands alone on its line)";
      } else if (const Annex_Layout::Section* first = layout.Find(keyword)) {
        fault = std::string("a second section \"") + keyword + "\" (the first begins on line " +
                std::to_string(first->line) + ")";
      } else {
        layout.sections.push_back({keyword, at, static_cast<long>(next), number});
        (*boundaries)[at] = line;
      }
      if (!fault.empty() && at < layout.fault_at) {
        layout.fault_at = at;
        layout.fault = fault;
      }
    }
    for (const char* sub_block : {kEC3_1Line, kEC3_8Line})
      if (line == sub_block) (*boundaries)[at + 1] = line;
    start = next;
  }
  return layout;
}

// Reads the annex; *sections gets the keywords found, *incomplete the first section whose
// reader stopped early (with the offset behind its keyword line). With a layout (a checked
// read) each section is read from where its keyword line stands, and the checked read
// notes where each reader stopped; otherwise each keyword line is searched from the start.
int Read_Annex(std::FILE* file, NAD_Data* annex, std::string* sections, const char** incomplete,
               long* incomplete_at, const Annex_Layout* layout = nullptr) {
  std::rewind(file);
  static const char kHeader[] = "NAD/Version";
  for (const char* p = kHeader; *p; ++p)
    if (std::fgetc(file) != static_cast<unsigned char>(*p)) return 0;
  int header_version;
  if (!Read_NAD_Int(file, &header_version)) return 0;

  Read_NAD_Int(file, &annex->base_code);
  char name[100];
  Read_Quoted_String(file, name);
  Set_NAD_Name(annex, name);
  Read_NAD_Int(file, &annex->annex_code);
  if (g_check) g_check->header_end = std::ftell(file);

  const std::pair<const char*, std::function<int()>> readers[] = {
      {"#EC0", [&] { return Read_NAD_EC0(file, &annex->ec0, kNadFormFile); }},
      {"#EC2", [&] { return Read_NAD_EC2(file, &annex->ec2); }},
      {"#EC3", [&] { return Read_NAD_EC3(file, &annex->ec3, kNadFormFile); }},
      {"#EC5", [&] { return Read_NAD_EC5(file, &annex->ec5, kNadFormFile); }},
      {"#EC6", [&] { return Read_NAD_EC6(file, &annex->ec6); }},
      {"#EC9", [&] { return Read_NAD_EC9(file, &annex->ec9); }},
  };
  for (const auto& [keyword, read] : readers) {
    if (layout) {
      const Annex_Layout::Section* s = layout->Find(keyword);
      if (!s || std::fseek(file, s->body, SEEK_SET) != 0) continue;
    } else if (!Find_Keyword_Line(keyword, file, nullptr)) {
      continue;
    }
    *sections += keyword;
    const long at = std::ftell(file);
    const bool complete = read() != 0;
    if (!complete && !*incomplete) {
      *incomplete = keyword;
      *incomplete_at = at;
    }
    if (g_check) g_check->sections.push_back({keyword, at, std::ftell(file), complete});
  }
  return 1;
}

// The line of a file offset: 1 and the line ends (LF, CRLF or CR) before it.
int Line_Of(std::FILE* file, long offset) {
  std::rewind(file);
  int line = 1;
  int previous = 0;
  for (long i = 0; i < offset; ++i) {
    int c = std::fgetc(file);
    if (c == EOF) break;
    if (c == '\r' || (c == '\n' && previous != '\r')) ++line;
    previous = c;
  }
  return line;
}

std::string Number_Text(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}

// The field a token was read into: its entry in the field table and its index.
const NAD_Field* Field_At(const NAD_Data* annex, const void* target, int* index) {
  const char* base = reinterpret_cast<const char*>(annex);
  const char* at = static_cast<const char*>(target);
  if (!target || at < base || at >= base + sizeof(NAD_Data)) return nullptr;
  const size_t offset = static_cast<size_t>(at - base);
  for (const NAD_Field& f : NAD_Fields()) {
    const size_t size = f.integer ? sizeof(int) : sizeof(double);
    if (offset >= f.offset && offset < f.offset + f.count * size) {
      *index = static_cast<int>((offset - f.offset) / size);
      return &f;
    }
  }
  return nullptr;
}

std::string Field_Name(const NAD_Field& f, int index) {
  std::string name = std::string(f.section) + " " + f.name;
  if (f.count > 1) name += "[" + std::to_string(index) + "]";
  return name;
}

// The name of what a token was read into ("EC2 gamma_c[0]", "EC2 version").
std::string Token_Text(const Read_Check& check, const void* target, const Token_Name* name) {
  int index = 0;
  if (const NAD_Field* f = Field_At(check.annex, target, &index)) return Field_Name(*f, index);
  return name ? name->name : "a number";
}

// The version read last of the section that begins at body, among the tokens before the
// offset ("EC2 version 18"); empty when none was read yet.
std::string Version_Text(const Read_Check& check, long body, long before) {
  std::string text;
  for (const Read_Check::Token& t : check.tokens)
    if (t.offset >= body && t.offset < before && t.name && t.name->version)
      text = std::string(t.name->name) + " " + Number_Text(t.value);
  return text;
}

// The body of the section a checked read was in at the offset (the nearest body before
// it).
long Section_Body_Before(const Read_Check& check, long offset) {
  long body = -1;
  for (const Read_Check::Section_Read& s : check.sections)
    if (s.body <= offset && s.body > body) body = s.body;
  return body;
}

// What the first failing token of a checked read says.
std::string Failure_Text(const Read_Check& check, long failing_body) {
  const Read_Check::Token& t = check.failure;
  const std::string word = Shown_Bytes(check.failure_word);
  const std::string version = Version_Text(check, failing_body, t.offset);
  if (!check.failure_expected.empty()) {
    const std::string behind = version.empty() ? "" : " behind the numbers of " + version;
    if (check.failure_state == Scan::kEnd)
      return "the file ends before the line \"" + check.failure_expected + "\"" + behind;
    return "expected the line \"" + check.failure_expected + "\"" + behind + ", found \"" + word +
           "\"";
  }
  const std::string name = Token_Text(check, t.target, t.name);
  const std::string holds = version.empty() ? "" : " (" + version + " holds it)";
  if (!check.failure_line.empty())
    return name + " expected" + holds + ", found the line \"" + Shown_Bytes(check.failure_line) +
           "\"";
  if (check.failure_cut) return "the file ends inside " + name + " \"" + word + "\"";
  if (check.failure_state == Scan::kEnd) return "the file ends before " + name + holds;
  if (check.failure_whole) {
    // A whole number beyond 32 bits is outside the range of its field; a decimal fraction
    // is a number, but not a whole one.
    int index = 0;
    const NAD_Field* f = Field_At(check.annex, t.target, &index);
    const bool digits = check.failure_word.find_first_not_of("+-0123456789") == std::string::npos &&
                        check.failure_word.find_first_of("0123456789") != std::string::npos;
    if (digits && (f || t.name))
      return name + " " + word + " outside " +
             (f ? NAD_Range_Text(f->min, f->max, f->above_min)
                : NAD_Range_Text(t.name->min, t.name->max, false));
    double real;
    if (Parse_Real(check.failure_word.c_str(), &real))
      return name + " \"" + word + "\" is not a whole number";
  }
  return name + " \"" + word + "\" is not a number";
}

// The first word between from and to, and where it begins; false when there is only
// white space.
bool First_Word(std::FILE* file, long from, long to, long* at, std::string* word) {
  if (from < 0 || from >= to || std::fseek(file, from, SEEK_SET) != 0) return false;
  long i = from;
  int c = 0;
  for (; i < to && (c = std::fgetc(file)) != EOF && Is_Space(c); ++i) {
  }
  if (i >= to || c == EOF) return false;
  *at = i;
  word->clear();
  for (; i < to && c != EOF && !Is_Space(c) && word->size() < 40; ++i, c = std::fgetc(file))
    word->push_back(static_cast<char>(c));
  return true;
}

// Text after the header's last number, or after the last number a completely read
// section's version holds, before the next keyword line: numbers its version does not
// hold, or a line that belongs to no section. The first one, with its offset.
void Find_Extra_Content(std::FILE* file, const Read_Check& check, const Annex_Layout& layout,
                        long* fault_at, std::string* fault) {
  long at = 0;
  std::string word;
  if (check.header_end >= 0 &&
      First_Word(file, check.header_end, layout.End_Of(check.header_end), &at, &word) &&
      at < *fault_at) {
    *fault_at = at;
    *fault = "\"" + Shown_Bytes(word) +
             "\" after the header's annex code; expected a section keyword line";
  }
  for (const Read_Check::Section_Read& s : check.sections) {
    if (!s.complete || !First_Word(file, s.end, layout.End_Of(s.body), &at, &word) ||
        at >= *fault_at)
      continue;
    const Read_Check::Token* last = nullptr;
    for (const Read_Check::Token& t : check.tokens)
      if (t.offset >= s.body && t.offset < s.end) last = &t;
    const std::string version = Version_Text(check, s.body, s.end);
    *fault_at = at;
    *fault =
        "\"" + Shown_Bytes(word) + "\" after " +
        (last ? Token_Text(check, last->target, last->name) + ", the last number of " +
                    (version.empty() ? std::string("the section \"") + s.keyword + "\"" : version)
              : std::string("the section keyword line \"") + s.keyword + "\"") +
        "; expected a section keyword line or the end of the file";
  }
}

}  // namespace

std::string NAD_Range_Text(double min, double max, bool above_min) {
  auto bound = [](double v) {
    if (v <= INT_MIN) return std::string("any");
    return Number_Text(v);
  };
  if (min <= INT_MIN && max >= INT_MAX) return "any whole number";
  if (max == HUGE_VAL) return (above_min ? "above " : "from ") + bound(min);
  return bound(min) + (above_min ? " (excluded)" : "") + ".." + Number_Text(max);
}

bool NAD_In_Range(const NAD_Field& f, double value) {
  if (f.above_min ? !(value > f.min) : !(value >= f.min)) return false;
  return value <= f.max;
}

int Read_NAD(std::FILE* file, NAD_Data* annex) {
  std::string sections;
  const char* incomplete = nullptr;
  long at = 0;
  return Read_Annex(file, annex, &sections, &incomplete, &at);
}

int Read_NAD_Checked(std::FILE* file, NAD_Data* annex, std::string* error) {
  NAD_Data read = *annex;
  Read_Check check;
  check.annex = &read;
  const Annex_Layout layout = Scan_Layout(file, &check.boundaries);
  g_check = &check;
  std::string sections;
  const char* incomplete = nullptr;
  long incomplete_at = 0;
  const int header = Read_Annex(file, &read, &sections, &incomplete, &incomplete_at, &layout);
  g_check = nullptr;
  if (!header) return 0;

  // The first fault in the file's order: a keyword line twice or not alone on its line, a
  // token missing or not a number, text where no number belongs, or a value outside the
  // range of its field.
  long fault_at = layout.fault_at;
  std::string fault = layout.fault;
  if (check.failed && check.failure.offset < fault_at) {
    fault_at = check.failure.offset;
    fault = Failure_Text(check, Section_Body_Before(check, check.failure.offset - 1));
  }
  Find_Extra_Content(file, check, layout, &fault_at, &fault);
  for (const Read_Check::Token& t : check.tokens) {
    if (t.offset >= fault_at) continue;
    int index = 0;
    const NAD_Field* f = Field_At(&read, t.target, &index);
    std::string out;
    if (f && !NAD_In_Range(*f, t.value))
      out = Field_Name(*f, index) + " " + Number_Text(t.value) + " outside " +
            NAD_Range_Text(f->min, f->max, f->above_min) + " (" + f->meaning + ")";
    else if (!f && t.name && (t.value < t.name->min || t.value > t.name->max))
      out = std::string(t.name->name) + " " + Number_Text(t.value) + " outside " +
            NAD_Range_Text(t.name->min, t.name->max, false);
    if (out.empty()) continue;
    fault_at = t.offset;
    fault = out;
  }
  if (fault.empty() && incomplete) {
    fault_at = incomplete_at;
    fault = std::string("the section \"") + incomplete + "\" is incomplete";
  }
  // The design reads the concrete and the timber block: without them it would take the
  // Eurocode's values under the annex's name.
  for (const char* needed : {"#EC2", "#EC5"}) {
    if (!fault.empty()) break;
    if (sections.find(needed) == std::string::npos)
      fault = std::string("the section \"") + needed + "\" is missing";
  }
  if (!fault.empty()) {
    *error = fault_at == LONG_MAX
                 ? fault
                 : "line " + std::to_string(Line_Of(file, fault_at)) + ": " + fault;
    return -1;
  }
  *annex = read;
  return 1;
}

void Write_NAD_EC0(std::FILE* f, const NAD_EC0_Data* b) {
  for (const auto& group : b->building_factors)
    for (const auto& pair : group) std::fprintf(f, " %.2f %.2f\n", pair[0], pair[1]);
  for (const auto& row : b->psi) std::fprintf(f, " %.2f %.2f %.2f\n", row[0], row[1], row[2]);
  std::fprintf(f, " %d\n", kNadEC0Version);
  for (const auto& group : b->bridge_factors)
    for (const auto& pair : group) std::fprintf(f, " %.2f %.2f\n", pair[0], pair[1]);
  for (const auto& row : b->psi_bridge_1)
    std::fprintf(f, " %.2f %.2f %.2f\n", row[0], row[1], row[2]);
  for (const auto& row : b->psi_bridge_2)
    std::fprintf(f, " %.2f %.2f %.2f\n", row[0], row[1], row[2]);
  for (const auto& row : b->psi_bridge_3)
    std::fprintf(f, " %.2f %.2f %.2f\n", row[0], row[1], row[2]);
  std::fprintf(f, " %.2f %.2f %.2f\n", b->psi_last[0], b->psi_last[1], b->psi_last[2]);
  for (const auto& row : b->psi) std::fprintf(f, " %.2f", row[3]);
}

void Write_NAD_EC2(std::FILE* f, const NAD_EC2_Data* b) {
  Section_Writer w(f, kNadEC2Version);
  Visit_EC2(w, *b);
}

void Write_NAD_EC3(std::FILE* f, const NAD_EC3_Data* b) {
  const NAD_EC3_1_Data& r1 = b->ec3_1;
  std::fprintf(f, " EC3-1 Parameter\n");
  std::fprintf(f, " %d", kNadEC3_1Version);
  for (const auto& row : r1.gamma_m)
    for (double g : row) std::fprintf(f, " %lf", g);
  std::fprintf(f, " %d %lf\n", r1.setting_1, r1.factor_1);
  std::fprintf(f, " %lf %lf %d %lf %d %lf\n", r1.lambda_lt0, r1.beta_lt, r1.setting_2, r1.factor_2,
               r1.setting_3, r1.factor_3);
  const NAD_EC3_8_Data& r8 = b->ec3_8;
  std::fprintf(f, " EC3-8 Parameter\n");
  std::fprintf(f, " %d", kNadEC3_8Version);
  for (double j : r8.joint_factors) std::fprintf(f, " %lf", j);
  std::fprintf(f, "\n %d %lf\n", r8.setting, r8.eta);
  for (double g : r8.fatigue_factors) std::fprintf(f, " %lf", g);
  std::fprintf(f, "\n %lf\n", r8.gamma_m_ser);
}

void Write_NAD_EC5(std::FILE* f, const NAD_EC5_Data* b) {
  std::fprintf(f, " %d\n %d\n", kNadEC5Version, b->annex_code);
  Section_Writer w(f, kNadEC5Version);
  Visit_EC5(w, *b);
}

void Write_NAD_EC6(std::FILE* f, const NAD_EC6_Data* b) {
  std::fprintf(f, " %d\n %d\n", kNadEC6Version, b->annex_code);
  for (double x : b->factors) std::fprintf(f, " %lf", x);
  std::fputc('\n', f);
}

void Write_NAD_EC9(std::FILE* f, const NAD_EC9_Data* b) {
  std::fprintf(f, " %d\n %d\n", kNadEC9Version, b->annex_code);
  for (int i = 0; i < 9; ++i) std::fprintf(f, " %lf", b->partial_factors[i]);
  std::fprintf(f, "\n %lf\n", b->partial_factors[9]);
}

void Write_NAD(std::FILE* f, const NAD_Data* a) {
  std::fprintf(f, "NAD/Version %d\n\n", kNadHeaderVersion);
  char name[kNadNameSize];
  std::memcpy(name, a->name, sizeof name);
  name[kNadNameSize - 1] = '\0';
  std::fprintf(f, " %d ", a->base_code);
  Write_Quoted_String(f, name);
  std::fprintf(f, " %d\n", a->annex_code);
  std::fputs("\n\n#EC0\n", f);
  Write_NAD_EC0(f, &a->ec0);
  std::fputs("\n\n#EC2\n", f);
  Write_NAD_EC2(f, &a->ec2);
  std::fputs("\n\n#EC3\n", f);
  Write_NAD_EC3(f, &a->ec3);
  std::fputs("\n\n#EC5\n", f);
  Write_NAD_EC5(f, &a->ec5);
  std::fputs("\n\n#EC6\n", f);
  Write_NAD_EC6(f, &a->ec6);
  std::fputs("\n\n#EC9\n", f);
  Write_NAD_EC9(f, &a->ec9);
}

int Save_NAD(int number, const NAD_Data* annex, std::string* error) {
  const char* dram = KRVGetEnv_("DRAM");
  if (!dram) {
    if (error) *error = "DRAM is not set";
    return 0;
  }
  Replace_File out;
  const std::string path = Host_Path_Format("%s\\NADS\\%d.NAD", dram, number);
  int ok = Open_Replace_File(&out, path);
  if (ok) {
    Write_NAD(out.file, annex);
    ok = Commit_Replace_File(&out);
  }
  if (!ok && error) *error = path + ": " + out.error;
  return ok;
}
