#include "nad/nad.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "nad/nadconv.h"
#include "nad/nadfile.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/host_env.h"
#include "platform/path.h"

namespace {

// The state before the first request: base and annex code -1, no name.
NAD_Data Unloaded_NAD() {
  NAD_Data annex{};
  annex.base_code = -1;
  annex.annex_code = -1;
  return annex;
}

// The active annex.
NAD_Data g_nad_aktiv = Unloaded_NAD();
// The current annex name; empty until the first request.
std::string g_current_name;
// The fallback to the standard set is reported once per run.
bool g_fallback_said = false;
// The current annex could not be loaded: the standard set stands in.
bool g_not_loaded = false;
// The current annex was refused: where and why (empty when it was not).
std::string g_refusal;
// Counts the writes of the active annex (see Get_NAD_Stand).
unsigned long long g_stand = 0;

template <size_t R, size_t C>
void Set_Rows(double (&target)[R][C], std::initializer_list<std::initializer_list<double>> rows) {
  size_t r = 0;
  for (const auto& row : rows) {
    size_t c = 0;
    for (double v : row) target[r][c++] = v;
    ++r;
  }
}

// The groups after the first of a table of partial factors (unfavourable, favourable) hold
// 1.0 where the first group is nonzero, else 0.
template <size_t G, size_t R>
void Set_Other_Groups(double (&factors)[G][R][2]) {
  for (size_t g = 1; g < G; ++g)
    for (size_t i = 0; i < R; ++i)
      for (int k = 0; k < 2; ++k) factors[g][i][k] = factors[0][i][k] != 0.0 ? 1.0 : 0.0;
}

void Say_Fallback(const std::string& why) {
  if (g_fallback_said) return;
  g_fallback_said = true;
  std::fprintf(stderr, "varbx: national annex \"%s\" %s; the Eurocode standard set applies\n",
               g_current_name.c_str(), why.c_str());
}

// Loads the annex file: 1 loaded, 0 not loaded (no annex file, or no annex header), -1
// refused (a number missing or outside its range). Unless 1, *why says what went wrong
// (code page 850 where it quotes the file) and *why_terminal, when given, the same for the
// terminal (UTF-8).
int Load_Annex(const char* name, NAD_Data* annex, std::string* why,
               std::string* why_terminal = nullptr) {
  const char* data = KRVGetEnv_("DATA");
  if (!name || !annex) {
    *why = "not loaded: no annex name";
    return 0;
  }
  if (!data) {
    *why = "not loaded: the DATA folder is not set";
    return 0;
  }
  std::string path = Host_Path_Format("%s\\NAD\\%s.NAD", data, name);
  // A FIFO or a device at the annex's name must not hold the run; an annex is a few KB.
  std::string refused;
  std::FILE* file = Open_Regular_File(path, &refused, 1u << 20);
  if (!file) {
    *why = "not loaded: " + path + (refused.empty() ? " cannot be opened" : ": " + refused);
    return 0;
  }
  std::string fault;
  const int read = Read_NAD_Checked(file, annex, &fault);
  if (read <= 0) {
    std::fclose(file);
    // "PATH line 179: what" as the other messages name a place in a file; "PATH: what" for a
    // fault of no line (a section missing).
    const std::string where = path + (fault.rfind("line ", 0) == 0 ? " " : ": ");
    *why = read == 0 ? "not loaded: " + path + " has no \"NAD/Version\" header" : where + fault;
    if (why_terminal) *why_terminal = read == 0 ? *why : where + Cp850_To_Utf8(fault);
    return read;
  }
  annex->ec2.annex_code = annex->annex_code;
  Set_NAD_EC2_Brandwerte(&annex->ec2);
  annex->ec3.annex_code = annex->annex_code;
  annex->ec5.annex_code = annex->annex_code;
  annex->ec6.annex_code = annex->annex_code;
  annex->ec9.annex_code = annex->annex_code;
  std::fclose(file);
  return 1;
}

NAD_Data* Active_NAD() {
  if (g_current_name.empty()) Set_NAD();
  if (g_nad_aktiv.base_code < 0) {
    Reset_NAD();
    g_not_loaded = true;
    Say_Fallback("holds a negative base code");
  }
  return &g_nad_aktiv;
}

}  // namespace

void Init_NAD_EC0(NAD_EC0_Data* b) {
  *b = NAD_EC0_Data{};
  // Partial factors for actions: the first group (persistent and transient situations,
  // EN 1990 Table A1.2(B)); the other three groups hold 1.0 where the first is nonzero.
  Set_Rows(b->building_factors[0],
           {{1.35, 1.0}, {1.5, 0.0}, {1.35, 0.0}, {1.0, 0.0}, {1.0, 1.0}, {0.0, 0.0}, {0.0, 0.0}});
  Set_Other_Groups(b->building_factors);
  // Combination coefficients of buildings, EN 1990 Table A1.1 and DIN EN 1990/NA.
  Set_Rows(b->psi, {{0.7, 0.5, 0.3, 0.3},
                    {0.7, 0.7, 0.6, 0.6},
                    {1.0, 0.9, 0.8, 0.8},
                    {0.7, 0.7, 0.6, 0.6},
                    {0.7, 0.5, 0.3, 0.3},
                    {0.0, 0.0, 0.0, 0.0},
                    {0.5, 0.2, 0.0, 0.5},
                    {0.7, 0.5, 0.2, 0.5},
                    {0.6, 0.2, 0.0, 0.0},
                    {0.6, 0.5, 0.0, 0.0},
                    {1.0, 1.0, 1.0, 1.0},
                    {0.8, 0.7, 0.5, 0.5}});
  // Partial factors for bridges, EN 1990 Table A2.4(B); the other groups as above.
  Set_Rows(b->bridge_factors[0], {{1.35, 1.0},
                                  {1.0, 1.0},
                                  {1.0, 1.0},
                                  {1.2, 1.0},
                                  {1.2, 0.0},
                                  {1.35, 0.0},
                                  {1.5, 0.0},
                                  {1.5, 0.0},
                                  {1.45, 0.0},
                                  {1.2, 0.0},
                                  {1.5, 0.0},
                                  {1.5, 0.0},
                                  {1.5, 0.0},
                                  {0.0, 0.0},
                                  {0.0, 0.0}});
  Set_Other_Groups(b->bridge_factors);
  // Road bridges, EN 1990 Table A2.1 (a dash of the table is 0).
  Set_Rows(b->psi_bridge_1, {{0.75, 0.75, 0.0},
                             {0.4, 0.4, 0.0},
                             {0.4, 0.4, 0.0},
                             {0.0, 0.75, 0.0},
                             {0.0, 0.0, 0.0},
                             {0.0, 0.0, 0.0},
                             {0.0, 0.75, 0.0},
                             {0.0, 0.0, 0.0},
                             {0.6, 0.2, 0.0},
                             {0.8, 0.0, 0.0},
                             {1.0, 0.0, 0.0},
                             {0.6, 0.6, 0.5},
                             {0.8, 0.0, 0.0},
                             {1.0, 0.0, 1.0}});
  // Footbridges, EN 1990 Table A2.2.
  Set_Rows(b->psi_bridge_2, {{0.4, 0.4, 0.0},
                             {0.0, 0.0, 0.0},
                             {0.0, 0.0, 0.0},
                             {0.3, 0.2, 0.0},
                             {0.6, 0.6, 0.5},
                             {0.8, 0.0, 0.0},
                             {1.0, 0.0, 1.0}});
  // Railway bridges: the first row; an annex file carries the others.
  Set_Rows(b->psi_bridge_3, {{0.8, -0.1, 0.0}});
  b->psi_last[0] = 0.8;
  b->psi_last[1] = 0.7;
  b->psi_last[2] = 0.6;
}

void Init_NAD_EC3_1(NAD_EC3_1_Data* r) {
  // EN 1993-1-1 6.1: gamma_M0, gamma_M1, gamma_M2; 6.3.2.3: rolled sections.
  *r = NAD_EC3_1_Data{.version = 4,
                      .gamma_m = {{1.0, 1.0, 1.25}, {1.0, 1.0, 1.25}},
                      .setting_1 = 0,
                      .factor_1 = 1.0,
                      .lambda_lt0 = 0.4,
                      .beta_lt = 0.75,
                      .setting_2 = 0,
                      .factor_2 = 1.0,
                      .setting_3 = 1,
                      .factor_3 = 1.0};
}

void Init_NAD_EC3_8(NAD_EC3_8_Data* r) {
  // EN 1993-1-8 2.2 (joints), EN 1993-1-9 Table 3.1 (gamma_Mf).
  *r = NAD_EC3_8_Data{.version = 4,
                      .joint_factors = {1.25, 1.0, 1.0, 1.0, 1.1, 1.1},
                      .setting = 3,
                      .eta = 1.2,
                      .fatigue_factors = {1.0, 1.15, 1.15, 1.35},
                      .gamma_m_ser = 1.0};
}

void Init_NAD_EC3(NAD_EC3_Data* b) {
  b->annex_code = 0;
  Init_NAD_EC3_1(&b->ec3_1);
  Init_NAD_EC3_8(&b->ec3_8);
}

void Init_NAD_EC5(NAD_EC5_Data* b) {
  *b = NAD_EC5_Data{
      .annex_code = 0,
      .version = 17,
      .setting_1 = 0,
      .setting_2 = 0,
      .gamma_m = {1.2, 1.3, 1.3, 1.3, 1.3, 1.3, 1.3, 1.25, 1.3, 1.3},
      .setting_3 = 0,
      .setting_4 = 0,
      .setting_5 = 0,
      .setting_6 = 0,
      .setting_7 = 0,
      .setting_8 = 0,
      .setting_9 = 1,
      .factor_1 = 1.3,
      .factor_2 = 1.3,
      .factor_3 = 1.0,
      .factor_4 = 1.0,
      // EN 1995-1-1 Table 3.1 (solid and glued laminated timber), service classes 1 to 3.
      .k_mod =
          {{0.6, 0.6, 0.5}, {0.7, 0.7, 0.55}, {0.8, 0.8, 0.65}, {0.9, 0.9, 0.7}, {1.1, 1.1, 0.9}},
      .k_def = {0.6, 0.8, 2.0},  // EN 1995-1-1 Table 3.2
      // w_inst, w_fin and w_net,fin as divisors of the span (beams, cantilevers).
      .deflection_limits = {{300, 150}, {200, 100}, {300, 150}},
      .shear_rule = 1,
      .setting_10 = 1,
      .k_cr = {0.67, 1.0},  // EN 1995-1-1 6.1.7(2)
      .switch_1 = 0,
      .switch_2 = 0,
      .switch_3 = 0,
      .switch_4 = 0,
      .value_1 = 0.15,
      .value_2 = 2.0,
      .value_3 = 1.0,
      .value_4 = 1.3};
}

void Init_NAD_EC6(NAD_EC6_Data* b) {
  *b = NAD_EC6_Data{.annex_code = 0, .factors = {1.5, 1.5, 1.5, 1.0}};
}

void Init_NAD_EC9(NAD_EC9_Data* b) {
  *b = NAD_EC9_Data{.annex_code = 0,
                    .version = 4,
                    .partial_factors = {1.1, 1.1, 1.25, 1.25, 1.25, 1.1, 1.25, 3.0, 1.0, 1.2}};
}

void Init_NAD_Standard(NAD_Data* a) {
  *a = NAD_Data{};
  a->base_code = kNadStandardBaseCode;
  a->annex_code = 0;
  std::snprintf(a->name, sizeof a->name, "%s", kNadStandardName);
  Init_NAD_EC0(&a->ec0);
  Init_NAD_EC2(kNadFamilyEurocode, &a->ec2);
  Init_NAD_EC3(&a->ec3);
  Init_NAD_EC5(&a->ec5);
  Init_NAD_EC6(&a->ec6);
  Init_NAD_EC9(&a->ec9);
}

void Set_NAD_Name(NAD_Data* a, const char* text) {
  size_t n = 0;
  for (; n + 1 < sizeof a->name && text[n] != '\0'; ++n) {
    unsigned char c = static_cast<unsigned char>(text[n]);
    a->name[n] = c < 0x20 || c == 0x7F ? ' ' : text[n];
  }
  std::memset(a->name + n, 0, sizeof a->name - n);
}

void Reset_NAD() {
  Init_NAD_Standard(&g_nad_aktiv);
  ++g_stand;
}

unsigned long long Get_NAD_Stand() { return g_stand; }

const NAD_EC2_Data* Get_NAD_EC2() { return &Active_NAD()->ec2; }

const NAD_EC5_Data* Get_NAD_EC5() { return &Active_NAD()->ec5; }

const NAD_Data* Get_NAD_Active() { return Active_NAD(); }

void Set_NAD() {
  Safeguard_Proper_Version();
  g_current_name = kNadShippedName;
  Activate_NAD();
}

int Activate_NAD() {
  Reset_NAD();
  std::string why, why_terminal;
  int loaded = Load_Annex(g_current_name.c_str(), &g_nad_aktiv, &why, &why_terminal);
  ++g_stand;
  g_not_loaded = loaded != 1;
  g_refusal.clear();
  if (loaded < 0) {
    // A damaged annex is the user's to mend: nothing is designed with it, nor with the
    // standard set in its place. The record holds the standard set meanwhile.
    Reset_NAD();
    g_refusal = why;
    std::fprintf(stderr, "varbx: %s; the national annex is refused and nothing is computed\n",
                 why_terminal.c_str());
    return 0;
  }
  if (!loaded) Say_Fallback(why);
  return loaded;
}

int Load_NAD(const char* name, NAD_Data* annex) {
  std::string why;
  return Load_Annex(name, annex, &why) == 1 ? 1 : 0;
}

void Reset_NAD_Module() {
  g_nad_aktiv = Unloaded_NAD();
  ++g_stand;
  g_current_name.clear();
  g_fallback_said = false;
  g_not_loaded = false;
  g_refusal.clear();
}

const char* NAD_Refused() {
  Active_NAD();
  return g_refusal.empty() ? nullptr : g_refusal.c_str();
}

const char* NAD_Not_Loaded() {
  Active_NAD();
  return g_not_loaded ? g_current_name.c_str() : nullptr;
}
