#include "nad/annex_text.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace annex_text {

std::FILE* Stream(const std::string& bytes) {
  std::FILE* f = std::tmpfile();
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::rewind(f);
  return f;
}

namespace {

constexpr int kAll = INT_MIN;
constexpr int kMax = INT_MAX;

// " n" and a line end, as the writer writes a section version or an annex code.
std::string Number_Line(int n) {
  std::string line = " ";
  line += std::to_string(n);
  line += '\n';
  return line;
}

#define EC2_I(x, from)                                                                         \
  Item {                                                                                       \
#x, [](void* p) { return Field{&static_cast<NAD_EC2_Data*>(p)->x, nullptr}; }, true, from, \
                                                                                kMax, " %d"    \
  }
#define EC2_D(x, from, ...)                                                                        \
  Item {                                                                                           \
#x, [](void* p) { return Field{nullptr, &static_cast<NAD_EC2_Data*>(p)->x}; }, false, from,    \
                                                                                kMax,              \
                                                                                " %lf" __VA_ARGS__ \
  }
#define EC2_D_FMT(x, from, format)                                                              \
  Item {                                                                                        \
#x, [](void* p) { return Field{nullptr, &static_cast<NAD_EC2_Data*>(p)->x}; }, false, from, \
                                                                                kMax, format    \
  }
#define EC2_W12(x, from)                                                                           \
  Item {                                                                                           \
#x, [](void* p) { return Field{nullptr, &static_cast<NAD_EC2_Data*>(p)->x}; }, false, from,    \
                                                                                kMax, " %lf", true \
  }

#define EC5_I(x, from, format)                                                                 \
  Item {                                                                                       \
#x, [](void* p) { return Field{&static_cast<NAD_EC5_Data*>(p)->x, nullptr}; }, true, from, \
                                                                                kMax, format   \
  }
#define EC5_D(x, from, format)                                                                  \
  Item {                                                                                        \
#x, [](void* p) { return Field{nullptr, &static_cast<NAD_EC5_Data*>(p)->x}; }, false, from, \
                                                                                kMax, format    \
  }
// A value read and dropped; name says which field the writer writes there.
#define EC5_DROP(written_as, is_int, from, to, format) \
  Item { written_as, nullptr, is_int, from, to, format }

}  // namespace

const std::vector<Line>& EC2_Layout() {
  static const std::vector<Line> layout = {
      {{EC2_I(mode_96, kAll), EC2_I(mode_97, kAll), EC2_I(mode_93, kAll), EC2_I(vmin_mode, kAll),
        EC2_I(nu_mode, kAll), EC2_I(vmin_mode_lw, kAll), EC2_I(nu_mode_lw, kAll),
        EC2_I(nu3_mode, kAll), EC2_I(mode_104, kAll), EC2_D(par_14, kAll), EC2_D(par_15, kAll),
        EC2_D(par_16, kAll), EC2_D(par_62, kAll), EC2_D(alpha_ct, kAll)}},
      {{EC2_D(as_min_factor, kAll), EC2_D(rho_w_min_factor, kAll), EC2_D(par_56, kAll),
        EC2_D(par_57, kAll), EC2_D(redist_k1, kAll), EC2_D(redist_k2, kAll), EC2_D(redist_k3, kAll),
        EC2_D(redist_k4, kAll)}},
      {{EC2_D(redist_k5, kAll), EC2_D(redist_k6, kAll), EC2_D(nu_2, kAll), EC2_D(crdc, kAll),
        EC2_D(vmin_factor, kAll), EC2_D(k1_sigma, kAll), EC2_D(nu_1, kAll), EC2_D(crdc_lw, kAll),
        EC2_D(vmin_factor_lw, kAll), EC2_D(k1_sigma_lw, kAll)}},
      {{EC2_D(nu_1_lw, kAll), EC2_D(cot_theta_min, kAll), EC2_D(cot_theta_max, kAll),
        EC2_W12(par_113, kAll), EC2_D(nu_3, kAll), EC2_D(alpha_cw, kAll), EC2_D(k_flange, kAll),
        EC2_D(k1_fatigue, kAll), EC2_D(k3_crack, kAll), EC2_D(k4_crack, kAll)}},
      {{EC2_D(joint_c[0], kAll), EC2_D(joint_mu[0], kAll), EC2_D(joint_c[1], kAll),
        EC2_D(joint_mu[1], kAll), EC2_D(joint_c[2], kAll), EC2_D(joint_mu[2], kAll),
        EC2_D(joint_c[3], kAll), EC2_D(joint_mu[3], kAll)}},
      {{EC2_D(c_min_dur[0], kAll), EC2_D(c_min_dur[1], kAll), EC2_D(c_min_dur[2], kAll),
        EC2_D(c_min_dur[3], kAll), EC2_D(c_min_dur[4], kAll), EC2_D(c_min_dur[5], kAll),
        EC2_D(c_min_dur[6], kAll), EC2_D(c_min_dur[7], kAll), EC2_D(c_min_dur[8], kAll),
        EC2_D(c_min_dur[9], kAll), EC2_D(c_min_dur[10], kAll), EC2_D(c_min_dur[11], kAll)}},
      {{EC2_D(delta_c_dur[0], kAll), EC2_D(delta_c_dur[1], kAll), EC2_D(delta_c_dur[2], kAll),
        EC2_D(delta_c_dur[3], kAll), EC2_D(delta_c_dur[4], kAll), EC2_D(delta_c_dur[5], kAll),
        EC2_D(delta_c_dur[6], kAll), EC2_D(delta_c_dur[7], kAll), EC2_D(delta_c_dur[8], kAll),
        EC2_D(delta_c_dur[9], kAll), EC2_D(delta_c_dur[10], kAll), EC2_D(delta_c_dur[11], kAll)}},
      {{}, true},
      {{EC2_I(nu3_mode_lw, 1), EC2_D(nu_3_lw, 1), EC2_W12(par_112, 1)}},
      {{EC2_I(col_as_min_mode, 2), EC2_D(col_as_min_n, 2), EC2_I(mode_95, 2), EC2_D(par_26, 2)}},
      {{EC2_I(mode_105, 3), EC2_D(par_68, 3), EC2_I(mode_106, 3)}},
      {{EC2_D(par_63[0], 4), EC2_D(par_63[1], 4), EC2_D(par_63[2], 4), EC2_D(par_63[3], 4),
        EC2_D(par_63[4], 4)}},
      {{EC2_D(alpha_cc, 5), EC2_D(alpha_cc_pl, 5), EC2_D(alpha_ct_pl, 5)}},
      {{EC2_D(par_58, 6)}},
      {{EC2_D(par_65, 7), EC2_D(nu_2_lw, 7), EC2_D(par_64, 7), EC2_D(par_66, 7),
        EC2_W12(fatigue_factor_1, 7), EC2_W12(fatigue_factor_2, 7), EC2_D(col_as_min_ac, 7),
        EC2_D(as_min_ratio, 7)}},
      {{EC2_D(gamma_c[0], 7), EC2_D(gamma_s[0], 7), EC2_D(gamma_c[1], 7), EC2_D(gamma_s[1], 7),
        EC2_D(gamma_c[2], 7), EC2_D(gamma_s[2], 7), EC2_D(gamma_c[3], 7), EC2_D(gamma_s[3], 7)}},
      {{EC2_I(mode_114, 7), EC2_I(annex_code, 7)}},
      {{EC2_D(joint_nu[0], 7), EC2_D(joint_nu[1], 7), EC2_D(joint_nu[2], 7),
        EC2_D(joint_nu[3], 7)}},
      {{EC2_D(alpha_lcc, 7), EC2_D(alpha_lct, 7)}},
      {{EC2_I(mode_107, 8), EC2_D(par_69, 8)}},
      {{EC2_D(gamma_ce, 9)}},
      {{EC2_D(par_70, 10)}},
      {{EC2_I(lambda_mode, 11), EC2_D(lambda_lim_factor, 11)}},
      {{EC2_D(par_35, 12)}},
      {{EC2_D(alpha_cc_br, 15), EC2_D(alpha_ct_br, 15), EC2_D(crdc_br, 15),
        EC2_D(vmin_factor_br, 15), EC2_D(k1_sigma_br, 15), EC2_D(cot_theta_min_br, 15),
        EC2_D(cot_theta_max_br, 15), EC2_D(alpha_cw_br, 15), EC2_D(nu_3_br, 15),
        EC2_D(k1_fatigue_br, 15), EC2_D(col_as_min_n_br, 15), EC2_D(col_as_min_ac_br, 15)}},
      {{EC2_I(col_as_min_mode_br, 15), EC2_I(vmin_mode_br, 15), EC2_I(nu3_mode_br, 15)}},
      {{EC2_D(stress_k1, 16), EC2_D_FMT(stress_k2, 16, "  %lf"), EC2_D_FMT(stress_k3, 16, "  %lf"),
        EC2_D_FMT(stress_k4, 16, "  %lf"), EC2_D(stress_k5, 16)}},
      {{EC2_D(gamma_c_2[0], 17), EC2_D(gamma_s_2[0], 17), EC2_D(gamma_c_2[1], 17),
        EC2_D(gamma_s_2[1], 17), EC2_D(gamma_c_2[2], 17), EC2_D(gamma_s_2[2], 17),
        EC2_D(gamma_c_2[3], 17), EC2_D(gamma_s_2[3], 17)}},
      {{EC2_D(r_sup_1, 17), EC2_D(r_inf_1, 17), EC2_D(r_sup_2, 17), EC2_D(r_inf_2, 17)}},
      {{EC2_D(par_67, 18)}},
  };
  return layout;
}

const std::vector<Line>& EC5_Layout() {
  static const std::vector<Line> layout = {
      {{EC5_DROP("", false, 0, 0, " %lf"), EC5_I(setting_1, 1, " %d")}},
      {{EC5_DROP("shear_rule==0", true, 1, kMax, " %d"),
        EC5_DROP("k_cr[0]", false, 1, kMax, " %lf"), EC5_DROP("k_cr[0]", false, 1, kMax, " %lf"),
        EC5_DROP("k_cr[1]", false, 1, kMax, " %lf")}},
      {{EC5_I(setting_2, 2, " %d")}},
      {{EC5_DROP("factor_1", false, 3, kMax, " %lf"), EC5_DROP("factor_2", false, 3, kMax, " %lf"),
        EC5_D(gamma_m[0], 3, " %lf"), EC5_D(gamma_m[1], 3, " %lf"), EC5_D(gamma_m[2], 3, " %lf"),
        EC5_D(gamma_m[3], 3, " %lf")}},
      {{EC5_D(gamma_m[4], 3, " %lf"), EC5_D(gamma_m[5], 3, " %lf"), EC5_D(gamma_m[6], 3, " %lf"),
        EC5_D(gamma_m[7], 3, " %lf"), EC5_DROP("factor_3", false, 3, kMax, " %lf")}},
      {{EC5_D(gamma_m[8], 3, " %lf"), EC5_D(gamma_m[9], 3, " %lf")}},
      {{EC5_I(setting_3, 3, " %d")}},
      {{EC5_I(setting_4, 4, " %d")}},
      {{EC5_I(setting_5, 5, " %d")}},
      {{EC5_I(setting_6, 6, " %d"), EC5_I(setting_7, 6, " %d")}},
      {{EC5_I(setting_8, 7, " %d"), EC5_D(factor_1, 7, " %.2f"), EC5_D(factor_2, 7, " %.2f"),
        EC5_D(factor_3, 7, " %.2f")}},
      {{EC5_D(k_mod[0][0], 7, " %.2f"), EC5_D(k_mod[1][0], 7, " %.2f"),
        EC5_D(k_mod[2][0], 7, " %.2f"), EC5_D(k_mod[3][0], 7, " %.2f"),
        EC5_D(k_mod[4][0], 7, " %.2f")}},
      {{EC5_D(k_mod[0][1], 7, " %.2f"), EC5_D(k_mod[1][1], 7, " %.2f"),
        EC5_D(k_mod[2][1], 7, " %.2f"), EC5_D(k_mod[3][1], 7, " %.2f"),
        EC5_D(k_mod[4][1], 7, " %.2f")}},
      {{EC5_D(k_mod[0][2], 7, " %.2f"), EC5_D(k_mod[1][2], 7, " %.2f"),
        EC5_D(k_mod[2][2], 7, " %.2f"), EC5_D(k_mod[3][2], 7, " %.2f"),
        EC5_D(k_mod[4][2], 7, " %.2f")}},
      {{EC5_D(k_def[0], 7, " %.2f"), EC5_D(k_def[1], 7, " %.2f"), EC5_D(k_def[2], 7, " %.2f")}},
      {{EC5_D(deflection_limits[0][0], 7, " %.0f"), EC5_D(deflection_limits[1][0], 7, " %.0f"),
        EC5_D(deflection_limits[2][0], 7, " %.0f"), EC5_D(deflection_limits[0][1], 7, " %.0f"),
        EC5_D(deflection_limits[1][1], 7, " %.0f"), EC5_D(deflection_limits[2][1], 7, " %.0f"),
        EC5_I(shear_rule, 8, " %d"), EC5_D(k_cr[0], 8, " %.2f"), EC5_D(k_cr[1], 8, " %.2f"),
        EC5_I(setting_10, 9, " %d"), EC5_I(setting_9, 10, " %d"), EC5_D(factor_4, 10, " %.2f")}},
      {{EC5_I(switch_2, 11, " %d  ")}},
      {{EC5_I(switch_1, 12, " %d  ")}},
      {{EC5_I(switch_3, 13, " %d  ")}},
      {{EC5_I(switch_4, 14, " %d  ")}},
      {{EC5_D(value_1, 15, " %f"), EC5_D(value_2, 15, " %f"), EC5_D(value_3, 16, " %f")}},
      {{EC5_D(value_4, 17, " %lf ")}},
  };
  return layout;
}

namespace {

// The format with its conversion replaced by a token.
std::string With_Token(const char* format, const std::string& token) {
  const char* percent = std::strchr(format, '%');
  const char* after = percent + 1;
  while (*after && !std::strchr("dfs", *after)) ++after;
  return std::string(format, percent) + token + std::string(after + 1);
}

std::string Formatted(const char* format, double value, bool is_int) {
  char buffer[512];
  if (is_int)
    std::snprintf(buffer, sizeof buffer, format, static_cast<int>(value));
  else
    std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

bool Holds(const Item& item, int version) { return version >= item.from && version <= item.to; }

double Dropped_Value(const NAD_EC5_Data& b, const std::string& name) {
  if (name == "shear_rule==0") return b.shear_rule == 0 ? 1 : 0;
  return EC5_Value(b, name);
}

void Add_Lines(const std::vector<Line>& layout, const Options& o, Section* s) {
  int k = 0;
  for (const Line& line : layout) {
    if (line.is_version) {
      s->text += Number_Line(o.version);
      continue;
    }
    bool emitted = false;
    for (const Item& item : line.items) {
      if (!Holds(item, o.version)) continue;
      ++k;
      emitted = true;
      const std::string name = item.name;
      auto replaced = o.replace.find(name);
      if (replaced != o.replace.end() && item.field) {
        s->text += With_Token(item.format, replaced->second);
        char* end = nullptr;
        double v = std::strtod(replaced->second.c_str(), &end);
        if (*end == '\0') s->expected[name] = v;
        continue;
      }
      if (o.words_in_12 && o.version == 12 && item.word_in_12) {
        std::string word = "w";
        word += std::to_string(k);
        s->text += With_Token(item.format, word);
        continue;
      }
      double value = name == "annex_code" ? o.annex_code : item.is_int ? k : k + 0.25;
      if (!item.field && o.dropped_from && !name.empty())
        value = Dropped_Value(*o.dropped_from, name);
      std::string token = Formatted(item.format, value, item.is_int);
      s->text += token;
      if (item.field) s->expected[name] = std::strtod(token.c_str(), nullptr);
    }
    if (emitted) s->text += "\n";
  }
}

double Value(const std::vector<Line>& layout, const void* block, const std::string& name) {
  for (const Line& line : layout)
    for (const Item& item : line.items)
      if (item.field && name == item.name) {
        Field f = item.field(const_cast<void*>(block));
        return f.i ? *f.i : *f.d;
      }
  throw std::invalid_argument("no field " + name);
}

}  // namespace

Section EC2_Section(const Options& o) {
  Section s;
  Add_Lines(EC2_Layout(), o, &s);
  return s;
}

Section EC5_Section(const Options& o) {
  Section s;
  s.text = Number_Line(o.version) + Number_Line(o.annex_code);
  Add_Lines(EC5_Layout(), o, &s);
  return s;
}

std::string EC0_Text(int version, int groups, double base) {
  std::string t;
  char buf[64];
  double v = base;
  auto add = [&](int n) {
    for (int i = 0; i < n; ++i) {
      std::snprintf(buf, sizeof buf, " %.2f", v);
      t += buf;
      v += 0.25;
    }
    t += "\n";
  };
  for (int i = 0; i < groups * 7; ++i) add(2);
  for (int i = 0; i < 12; ++i) add(3);
  t += Number_Line(version);
  for (int i = 0; i < 4 * (version >= 4 ? 15 : 14); ++i) add(2);
  for (int i = 0; i < 14 + 7 + 31 + 1; ++i) add(3);
  if (version >= 5) add(12);
  return t;
}

double EC2_Value(const NAD_EC2_Data& block, const std::string& name) {
  return Value(EC2_Layout(), &block, name);
}

double EC5_Value(const NAD_EC5_Data& block, const std::string& name) {
  return Value(EC5_Layout(), &block, name);
}

}  // namespace annex_text
