#include "steel/stahl_check.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "app/jobdata.h"
#include "steel/profil_modul.h"
#include "steel/stahl_flags.h"
#include "steel/stahl_nachweis.h"
#include "steel/stahl_section.h"
#include "steel/tsv_plates.h"
#include "zelkextr/dwqb.h"
#include "zelkextr/stguete.h"

namespace {

constexpr int kAnzGueten = 12;

// Value mode of the profile module while the steel check runs: the table values of rolled
// profiles and the closed-form values of shapes in place of computed ones.
constexpr int32_t kCheckValueMode = 0x1e01e;

// The plate model of the plastic check: the beam's options (angles and Z rejected) with the
// resistances of EN 1993-1-1 6.2 (equivalent plates of rolled I sections, every plate model
// bounded by the section's own W_pl and A_v, shear after 6.2.8).
constexpr int kThreePlate = kTSV_Option_Strict | kTSV_Option_Equivalent;

constexpr Stahl_Check_Options kInitial = {1,       {1, 1, 1, 0, 1, 1, 0},
                                          0,       1,
                                          1.1,     {5, 6, 7, 32, 8, 10, 33, 12, 9, 11, 34, 13},
                                          0,       0,
                                          nullptr, 3,
                                          0,       kThreePlate};

Choice_Entry grade_list[kAnzGueten];

// An option word: the DIN half low, the Eurocode half high, stored as float(word) + 0.1.
void Set_Option_Word(float* d, int i, int32_t din, int32_t ec) {
  const int32_t word = (din & 0xffff) | (ec << 16);
  d[kSlot_Options + i] = static_cast<float>(word) + 0.1f;
}

}  // namespace

Stahl_Check_Options Stahl_Check_Options_Data = kInitial;
Querschnitt_Def Stahl_Profile_Def;

int Set_Stahl_Check_Options(int methode, int ct, int o3, int o4, int o5, int o6, int o7, int o8,
                            int o9, int o10, double faktor) {
  Stahl_Check_Options& o = Stahl_Check_Options_Data;
  if (!o.first_use_done) {
    Profil_Given_Values_Mode = kCheckValueMode;
    DWQB_Check_Switch = 1;
    Invalidate_Profil_Cache();
    o.first_use_done = 1;
  }
  o.plastic = methode == 1 ? 1 : 0;
  const int options[7] = {o4, o5, o6, o7, o8, o9, o10};
  std::copy(options, options + 7, o.option);
  o.option3_zero = o3 == 0 ? 1 : 0;
  o.ct = ct;
  o.gamma_M = faktor;
  return 1;
}

int Set_Stahl_Profile(int guete, const char* profil) {
  Querschnitt_Def& def = Stahl_Profile_Def;
  Init_Querschnitt_Def(&def);
  def.grade = Get_Stahl_Grade_Id(guete, 1);
  def.kind = 0;
  def.explicit_ = 0;
  def.haunch = 0;
  std::memset(def.name, 0, sizeof def.name);
  if (profil) std::strncpy(def.name, profil, sizeof def.name - 1);
  return Load_Querschnitt_Def(&def);
}

int Make_Stahl_Section(const Querschnitt_Def* def, double position, Stahl_Section* section,
                       int clear) {
  if (!section) return 0;
  const Stahl_Check_Options& o = Stahl_Check_Options_Data;
  if (clear) std::memset(section, 0, sizeof *section);
  section->state = kStahl_Section_Failed;
  section->shape = -1;
  section->haunch = def ? def->haunch : 0;
  section->word = o.section_word;
  if (!Describe_Querschnitt_Def(def, position, section, section->d, section->name)) return 0;
  // The beam's profile turned by 90 degrees: bending about its weak axis.
  if (Profil_Gedreht(JobData)) section->name[0] = '-';
  section->state = kStahl_Section_Ready;
  const int method = o.plastic ? 3 : 2;
  Set_Option_Word(section->d, 0, method, method);
  Set_Option_Word(section->d, 1, o.ct, o.ct);
  const int32_t stress = (o.option[0] ? 1 : 0) | (o.option[1] ? 2 : 0) | (o.option[2] ? 4 : 0);
  Set_Option_Word(section->d, 2, stress, 4);
  int32_t rules = 0;
  if (o.option[3]) rules = (o.option[4] ? 1 : 0) | (o.option[5] ? 2 : 0) | (o.option[6] ? 4 : 0);
  if (o.plastic && o.option3_zero) rules |= 0x1000;
  Set_Option_Word(section->d, 3, rules, o.plastic ? 0x1000 : 0);
  if (o.plastic) return Make_TSV_Plates(1, section, section->d, section->name, o.three_plate);
  return 1;
}

namespace {

Stahl_Utilization_Info last_info;

// The check of one point of the definition with its full result record.
int32_t Check_Point(const Querschnitt_Def* def, double position, const double forces[8],
                    double* const results[9], double gamma_M, std::FILE* import,
                    Stahl_Check_Result* record) {
  Stahl_Section section;
  Make_Stahl_Section(def, position, &section, 1);
  if (section.state != kStahl_Section_Ready) return 0;
  const Stahl_Mode mode = {kCode_EC3, 0};
  return _Check_Stahl_Section(&mode, forces, &section, section.name, section.d, gamma_M, gamma_M,
                              results, nullptr, record, 0, Stahl_Check_Options_Data.report, import,
                              nullptr);
}

// Why the plastic method asked for did not give the utilisation, from the flags the check
// started and ended with and the method's own result.
int Plastic_Reason(const Stahl_Check_Result& rec) {
  if (!(rec.flags_start & kCheck_TSV)) return kStahl_Plastic_Shape;
  if (rec.plastic_class == 3) return kStahl_Plastic_Class3;
  if (rec.flags_end & kCheck_TSV) return kStahl_Plastic_Ran;
  const int32_t f = rec.tsv.flags;
  if (!(f & kTSV_Valid)) return kStahl_Plastic_Section;
  if (!(f & kTSV_Shear)) return kStahl_Plastic_Shear;
  if (!(f & kTSV_Flange_Bending)) {
    return f & (kTSV_Round | kTSV_Rectangle) ? kStahl_Plastic_Bending
                                             : kStahl_Plastic_Flange_Bending;
  }
  if (!(f & kTSV_Normal)) return kStahl_Plastic_Normal_Force;
  if (!(f & kTSV_Moment)) return kStahl_Plastic_Moment;
  return kStahl_Plastic_Unknown;
}

}  // namespace

int32_t Check_Stahl_Point(const Querschnitt_Def* def, double position, const double forces[8],
                          double* const results[9], double gamma_M, std::FILE* import) {
  return Check_Point(def, position, forces, results, gamma_M, import, nullptr);
}

double Get_Stahl_Utilization(double N, double M, double V) {
  return Get_Stahl_Utilization_Info(N, M, V, nullptr);
}

double Get_Stahl_Utilization_Info(double N, double M, double V, Stahl_Utilization_Info* info) {
  const Stahl_Check_Options& o = Stahl_Check_Options_Data;
  Stahl_Utilization_Info& I = last_info;
  I = Stahl_Utilization_Info{};
  I.plastic_asked = o.plastic;
  double u = -1.0;
  if (o.fixed_result) {
    u = 999.0;
  } else if (std::isfinite(N) && std::isfinite(M) && std::isfinite(V)) {
    double r[kResult_Count] = {};
    double* const results[kResult_Count] = {&r[0], &r[1], &r[2], &r[3], &r[4],
                                            &r[5], &r[6], &r[7], &r[8]};
    const double forces[8] = {N, 0.0, V, 0.0, M, 0.0, 0.0, 0.0};
    Stahl_Check_Result record;
    const int32_t status =
        Check_Point(&Stahl_Profile_Def, 0.0, forces, results, o.gamma_M, o.import, &record);
    I.status = status;
    // A section that could not be described or computed has no utilisation.
    if (status & kStatus_Utilisation) {
      u = I.stress = r[kResult_Utilisation];
      I.plastic = (record.flags_end & kCheck_TSV) ? 1 : 0;
      if (o.plastic) I.reason = Plastic_Reason(record);
      if (I.plastic) I.limit_moment = r[kResult_M_Limit];
      // Plates beyond the limits of the required class fail the section as well.
      if (o.ct && (status & kStatus_Classes)) {
        I.ct = std::max(r[kResult_Internal], r[kResult_Outstand]);
        I.required_class = record.class_code + 1;
        I.class4 = I.required_class == 3 && I.ct > 1.0 ? 1 : 0;
        I.class3_by_stress =
            I.required_class == 3 && record.class_ratio_3_eps > 1.0 && !I.class4 ? 1 : 0;
        I.ct_eps = record.class_eps;
        I.ct_eps_prime = record.class_eps > (1.0 + 1e-9) * record.class_eps_0 ? 1 : 0;
        I.ct_plate = record.class_governing;
        I.ct_plate_upright = record.class_upright;
        I.ct_governs = I.ct > u ? 1 : 0;
        u = std::max(u, I.ct);
      }
    }
  }
  // Forces or a utilisation that are not numbers leave the point undetermined, never
  // passed (a NaN compares as no exceedance).
  if (!std::isfinite(u)) u = -1.0;
  I.utilisation = u;
  if (info) *info = I;
  return u;
}

const Stahl_Utilization_Info& Get_Stahl_Last_Utilization_Info() { return last_info; }

const char* Get_Stahl_Plastic_Reason_Text(int reason) {
  switch (reason) {
    case kStahl_Plastic_Ran: return "";
    case kStahl_Plastic_Shape:
      return "Querschnittsform im Teilschnittgr\x94\xE1"
             "enverfahren nicht erfasst";
    case kStahl_Plastic_Section: return "der Querschnitt kann nicht nachgewiesen werden";
    case kStahl_Plastic_Shear:
      return "die Schubspannungen k\x94nnen vom Querschnitt nicht aufgenommen werden";
    case kStahl_Plastic_Flange_Bending:
      return "die Gurtbiegemomente k\x94nnen vom Querschnitt (mit Schub) nicht aufgenommen "
             "werden";
    case kStahl_Plastic_Bending:
      return "die Biegemomente k\x94nnen vom Querschnitt (mit Schub) nicht aufgenommen werden";
    case kStahl_Plastic_Normal_Force:
      return "die Normalkraft kann vom Querschnitt (mit Schub und Gurtbiegung) nicht "
             "aufgenommen werden";
    case kStahl_Plastic_Class3:
      return "Querschnittsklasse 3 (c/t \x81"
             "ber grenz (c/t) der Klasse 2 nach EC3-1-1 Tabelle 5.2)";
    case kStahl_Plastic_Moment:
      return "das y-Moment kann vom Querschnitt (mit Schub, Gurtbiegung und Normalkraft) nicht "
             "aufgenommen werden";
    default:
      return "unbekannter Fehler im Teilschnittgr\x94\xE1"
             "enverfahren";
  }
}

int32_t Get_Stahl_Grade_Id(int index, int eurocode) {
  if (index < 0 || index >= kAnzGueten) index = 0;
  const int32_t row = Stahl_Check_Options_Data.grades[index];
  return eurocode == 1 ? row | kStGueteEurocode : row;
}

const char* Get_Stahl_Grade_Name(int index) {
  return Get_StGuete_Name(Stahl_Check_Options_Data.grades[index]);
}

const Choice_Entry* Get_Stahl_Grade_List(int* anzahl) {
  for (int i = 0; i < kAnzGueten; ++i) grade_list[i] = {0, Get_Stahl_Grade_Name(i)};
  if (anzahl) *anzahl = kAnzGueten;
  return grade_list;
}

void Reset_Stahl_Check() {
  Stahl_Check_Options_Data = kInitial;
  last_info = Stahl_Utilization_Info{};
  std::memset(&Stahl_Profile_Def, 0, sizeof Stahl_Profile_Def);
}
