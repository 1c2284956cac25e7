#include "nad/nadfile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "nad/nadfile_intern.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/host_env.h"
#include "platform/path.h"
#include "ui/textfile.h"

using namespace nadfile;

namespace {

// --- tokens ------------------------------------------------------------------------------

// Reads one white-space separated word (*length bytes); the white space behind it stays in
// the file, so a following line search starts on the rest of the current line. A word that
// holds a NUL byte does not scan: the byte would cut the number where it stands.
Scan Read_Word(std::FILE* file, char (&word)[kWordMax + 1], long* start, bool* cut, int* length) {
  int c;
  do {
    c = std::fgetc(file);
  } while (c != EOF && Is_Space(c));
  *start = std::ftell(file) - (c == EOF ? 0 : 1);
  word[0] = '\0';
  *length = 0;
  if (c == EOF) return Scan::kEnd;
  int n = 0;
  bool too_long = false, nul = false;
  while (c != EOF && !Is_Space(c)) {
    nul = nul || c == '\0';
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
  *length = n;
  return too_long || nul ? Scan::kBad : Scan::kOk;
}

bool Parse_Int(const char* word, int* value) {
  errno = 0;
  char* end = nullptr;
  long v = std::strtol(word, &end, 10);
  if (end == word || *end != '\0' || errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
  *value = static_cast<int>(v);
  return true;
}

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
    int length = 0;
    state = Read_Word(file, word, &start, &cut, &length);
    if (Failed()) {
      Note_Failure(target, name, std::string_view(word, static_cast<size_t>(length)));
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
  bool Note_Failure(const void* target, const Token_Name* name, std::string_view word) const {
    if (!g_check || g_check->failed) return false;
    g_check->failed = true;
    g_check->failure = {target, name, start, 0.0};
    g_check->failure_state = state;
    g_check->failure_word.assign(word);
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

}  // namespace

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

// How much of a name too long for the reader a message quotes.
constexpr size_t kNameShown = 20;

// A name the reader of quoted texts took whole: of a longer one it took the first
// kQuotedStringMax characters and dropped the next, which then is no closing byte.
bool Name_Taken_Whole(std::FILE* file, long after_name, int name_length) {
  if (name_length < kQuotedStringMax) return true;
  std::fseek(file, after_name - 1, SEEK_SET);
  return std::fgetc(file) == kQuoteClose;
}

// Notes in a checked read where the annex's name stands (its bytes, behind the blanks and
// the opening byte 0xAE). A name that does not begin with that byte is the header's failure,
// quoted as the file holds it up to the next blank: the reader of quoted texts has taken
// its first byte, and the annex code would be read from the rest of it. So is a name longer
// than that reader takes (quoted by its beginning; a name without a control byte up to
// there): the annex code would be read from its rest.
void Note_Name(std::FILE* file, long before_name, const char* name, int name_length) {
  const long after_name = std::ftell(file);
  std::fseek(file, before_name, SEEK_SET);
  const int first = Skip_Blanks(file);
  const long at = std::ftell(file) - 1;
  if (first == kQuoteOpen && name_length > 0) {
    g_check->name_at = at + 1;
    g_check->name.assign(name, static_cast<size_t>(name_length));
    // A control byte of the name (a lost closing byte lets it run on into the lines below)
    // is named as what it is.
    if (!g_check->failed && !Name_Taken_Whole(file, after_name, name_length) &&
        !Find_Control_Byte_In_Line(g_check->name)) {
      g_check->failed = true;
      g_check->failure = {nullptr, nullptr, at, 0.0};
      g_check->failure_state = Scan::kBad;
      g_check->failure_word = g_check->name.substr(0, kNameShown);
      g_check->failure_text = "the annex name beginning \"" + Shown_Bytes(g_check->failure_word) +
                              "\" is longer than the " + std::to_string(kQuotedStringMax) +
                              " characters the reader takes";
    }
  } else if (first != kQuoteOpen && first != EOF && !g_check->failed) {
    std::string word;
    for (int c = first; c != EOF && !Is_Space(c) && word.size() < 40; c = std::fgetc(file))
      word.push_back(static_cast<char>(c));
    g_check->failed = true;
    g_check->failure = {nullptr, nullptr, at, 0.0};
    g_check->failure_state = Scan::kBad;
    g_check->failure_word = word;
    g_check->failure_text =
        "the annex name is expected between « and », found \"" + Shown_Bytes(word) + "\"";
    // A control byte in place of the opening byte is named as what it is.
    if (const Control_Byte control = Find_Control_Byte(word))
      g_check->failure_text += ": " + control.what;
  }
  std::fseek(file, after_name, SEEK_SET);
}

}  // namespace

namespace nadfile {

// A finite number; "nan" and "inf" do not scan, so a damaged file never puts them into a
// block.
bool Parse_Real(const char* word, double* value) {
  char* end = nullptr;
  double v = std::strtod(word, &end);
  if (end == word || *end != '\0' || !std::isfinite(v)) return false;
  *value = v;
  return true;
}

// The checked read in progress (Read_NAD_Checked); null while the readers read leniently.
thread_local Read_Check* g_check = nullptr;

// Reads the annex; *sections gets the keywords found, *incomplete the first section whose
// reader stopped early (with the offset behind its keyword line). With a layout (a checked
// read) each section is read from where its keyword line stands, and the checked read
// notes where each reader stopped; otherwise each keyword line is searched from the start.
int Read_Annex(std::FILE* file, NAD_Data* annex, std::string* sections, const char** incomplete,
               long* incomplete_at, const Annex_Layout* layout) {
  std::rewind(file);
  static const char kHeader[] = "NAD/Version";
  for (const char* p = kHeader; *p; ++p)
    if (std::fgetc(file) != static_cast<unsigned char>(*p)) return 0;
  int header_version;
  if (!Read_NAD_Int(file, &header_version)) return 0;

  Read_NAD_Int(file, &annex->base_code);
  char name[kQuotedStringMax + 1];
  const long before_name = std::ftell(file);
  const int name_length = Read_Quoted_String(file, name);
  Set_NAD_Name(annex, name);
  if (g_check) Note_Name(file, before_name, name, name_length);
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

}  // namespace nadfile

int Read_NAD(std::FILE* file, NAD_Data* annex) {
  std::string sections;
  const char* incomplete = nullptr;
  long at = 0;
  return Read_Annex(file, annex, &sections, &incomplete, &at);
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
