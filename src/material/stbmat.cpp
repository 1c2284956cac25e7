// Reinforced-concrete material record: life cycle, normalisation and derivation.
#include "material/stbmat.h"

#include <cmath>
#include <cstring>

#include "material/matmode.h"
#include "nad/nad.h"
#include "nad/nadec2.h"
#include "ui/dbgalloc.h"

namespace {

bool Gegeben(double value) { return value >= 0.001; }
bool Dehnung_Gegeben(double strain) { return std::fabs(strain) >= 0.001; }

void Name_Setzen(char* name, const char* text) {
  std::memset(name, 0, kStbNameLaenge);
  if (text) std::strncpy(name, text, kStbNameLaenge - 1);
}

void Freigeben(StahlBeton_Struct* r, const char* function) {
  Dbg_Free(__FILE__, __LINE__, function, r->beton);
  Dbg_Free(__FILE__, __LINE__, function, r->bewehrung);
  Dbg_Free(__FILE__, __LINE__, function, r->ec2);
  r->beton = nullptr;
  r->bewehrung = nullptr;
  r->ec2 = nullptr;
  r->n_beton = r->n_bewehrung = 0;
}

// Sets the header values of a record from `header`, keeping its counts and arrays.
void Kopf_Setzen(StahlBeton_Struct* r, const StahlBeton_Struct& header) {
  StahlBeton_Struct kept = *r;
  *r = header;
  r->n_beton = kept.n_beton;
  r->n_bewehrung = kept.n_bewehrung;
  r->beton = kept.beton;
  r->bewehrung = kept.bewehrung;
  r->ec2 = kept.ec2;
}

// Densities under the codes without lightweight concrete of their own: DIN 1045 (1988),
// ÖNORM, DIN-Fb 102 and EN 1992-2 know normal-weight concrete only.
bool Nur_Normalbeton(int norm) {
  return norm == kNormDIN1988 || norm == kNormOENORM || norm == kNormDINFb || norm == kNormEN2;
}

void Check_Beton(StahlBeton_Struct* r, int norm, Beton_Struct& b) {
  if (b.grade < 0) b.grade = 0;
  if (norm == kNormDIN1988) {
    b.lightweight = 0;
    b.rho = kRhoNormal;
    b.alpha = 1.0;
    if (b.grade >= kBetonAlt) b.grade = 1;
  } else if (norm == kNormOENORM) {
    b.lightweight = 0;
    b.rho = kRhoNormal;
    b.alpha = 1.0;
    if (b.grade > kBetonFrei) b.grade = 22;
    if (b.grade >= 14 && b.grade <= kBetonCLetzte) b.grade = 29;
  } else if (b.grade > kBetonFrei) {
    b.grade = 7;
    b.lightweight = 0;
    b.rho = kRhoNormal;
  }

  // Density: a density that was not given is that of normal-weight concrete unless the
  // item is marked lightweight.
  if (!b.lightweight && !Gegeben(b.rho)) b.rho = kRhoNormal;
  if (b.rho > kRhoNormal || Nur_Normalbeton(norm)) {
    b.rho = kRhoNormal;
    b.lightweight = 0;
  } else if (b.rho < 800.0) {
    b.lightweight = 1;
    b.rho = 800.0;
  } else if (b.lightweight && b.rho > kRhoLeichtMax) {
    b.rho = kRhoLeichtMax;
  } else if (b.rho >= 2001.0) {
    b.rho = kRhoNormal;
    b.lightweight = 0;
  } else {
    b.lightweight = 1;
  }

  // alpha_cc of the annex: EN 1992-1-1 3.1.6 (1) and 11.3.5 (1), EN 1992-2 3.1.6 (101)
  if (!Gegeben(b.alpha) && norm != kNormDIN1988 && norm != kNormOENORM) {
    if (norm == kNormEN && r->ec2)
      b.alpha = b.lightweight ? r->ec2->alpha_lcc : r->ec2->alpha_cc;
    else if (norm == kNormEN2 && r->ec2)
      b.alpha = r->ec2->alpha_cc_br;
    else
      b.alpha = 0.85;
  }

  // A given exponent is at least 1 (a linear branch); one not given is derived later.
  if (Gegeben(b.n) && b.n < 1.0) b.n = 1.0;
}

void Check_Bewehrung(StahlBeton_Struct* r, int norm, Bewehrung_Struct& w) {
  if (w.type < 0) w.type = 0;
  if (norm == kNormDIN1988) {
    if (w.type >= 3) w.type = 2;
  } else if (norm == kNormOENORM) {
    if (w.type > kBewehrungFrei) w.type = 12;
    if (w.type == kBewehrungGitter) w.type = 11;
  } else if (w.type > kBewehrungFrei) {
    w.type = 3;
  }
  // Glass-fibre bars are designed with gamma_s 2.0 in a situation of their own.
  if (w.type == kBewehrungGFK && r->new_codes && r->situation < 2) {
    r->gamma_s = 2.0;
    r->situation = 2;
  }
}

// Concrete item of grade 0-4, the old grades.
void Werte_Beton_Alt(const StahlBeton_Struct* r, int fam, Beton_Struct& b) {
  int g = b.grade;
  b.f_ck = Get_Beton_fck(fam, g);
  b.f_cd = fam == kFamilieDIN1988 ? Get_Beton_betaR(g) : b.alpha * b.f_ck / r->gamma_c;
  b.eps_c2 = -2.0;
  b.eps_cu2 = -3.5;
  b.n = 2.0;
  b.rho = kRhoNormal;
  b.lightweight = 0;
  b.eta_1 = 1.0;
  b.E_cm = Get_Beton_E_alt(g);
  b.f_cm = Get_Beton_fcm(fam, b.f_ck, b.rho);
  if (fam == kFamilieDIN1988)
    b.f_ctm = b.f_ctk005 = 0.25 * std::pow(b.f_ck, 2.0 / 3.0);
  else
    b.f_ctm = Get_Beton_fctm(fam, g, b.f_ck, b.rho, b.f_ctm);
}

// Concrete item of a table grade (5-29): everything from the grade. A free grade (30 and
// above) keeps every value that was given and derives the others as for a C grade.
void Werte_Beton_Neu(const StahlBeton_Struct* r, int fam, Beton_Struct& b) {
  int g = b.grade;
  bool frei = g >= kBetonFrei;
  if (!frei) b.f_ck = Get_Beton_fck(fam, g);
  if (!frei || !Gegeben(b.f_cd)) b.f_cd = b.alpha * b.f_ck / r->gamma_c;  // (3.15)
  if (!frei || !Dehnung_Gegeben(b.eps_c2) || !Dehnung_Gegeben(b.eps_cu2)) {
    double eps_cu2 = 0.0;
    double eps_c2 = Get_Beton_eps_c2(fam, g, b.f_ck, b.rho, &eps_cu2);
    if (!frei || !Dehnung_Gegeben(b.eps_c2)) b.eps_c2 = eps_c2;
    if (!frei || !Dehnung_Gegeben(b.eps_cu2)) b.eps_cu2 = eps_cu2;
  }
  if (!frei || !Gegeben(b.n)) b.n = Get_Beton_n(fam, g, b.f_ck);
  if (!frei || !Gegeben(b.E_cm)) b.E_cm = Get_Beton_Ecm(fam, g, b.f_ck, b.rho, nullptr);
  if (!frei || !Gegeben(b.f_cm)) b.f_cm = Get_Beton_fcm(fam, b.f_ck, b.rho);
  if (!frei || !Gegeben(b.f_ctm)) b.f_ctm = Get_Beton_fctm(fam, g, b.f_ck, b.rho, b.f_ctm);
}

// Reinforcement item: values of the type, design values and the strain limit. Returns 1
// when the strain limit was cut by more than 0.001 or a user-defined type has no f_yk.
int Werte_Bewehrung(const StahlBeton_Struct* r, int norm, Bewehrung_Struct& w) {
  int result = 0;
  int t = w.type;
  Name_Setzen(w.name, Get_Bewehrung_Name(t));
  if (t < kBewehrungFrei) {
    w.f_yk = w.f_y = Get_Bewehrung_fyk(t);
    w.E_s = Get_Bewehrung_Es(t);
    w.f_yd = w.f_yk / r->gamma_s;
    if (t == kBewehrungGFK) {
      w.f_tk = w.f_yk;
      w.eps_uk = w.f_yd * 1000.0 / w.E_s;
    } else {
      w.f_tk = Get_Bewehrung_ftk(t, w.f_yk, &w.eps_uk);
    }
  } else {
    if (!Gegeben(w.f_yk)) result = 1;
    if (!Gegeben(w.E_s)) w.E_s = 200000.0;
    if (!Gegeben(w.f_y) || w.f_y > w.f_yk) w.f_y = w.f_yk;
    if (!Gegeben(w.f_tk)) w.f_tk = w.f_yk;
    if (w.eps_uk < w.eps_lim) w.eps_uk = w.eps_lim;
    w.f_yd = w.f_yk / r->gamma_s;
  }
  w.f_td = w.f_tk / r->gamma_s;
  w.cleared = 0.0;

  // Design ultimate strain, EN 1992-1-1 3.2.7(2): the German rules take 25 per mille for
  // every reinforcing steel (DIN EN 1992-1-1/NA NDP 3.2.7(2), as DIN 1045-1 9.2.4); EN 1992
  // without an annex recommends 0.9 eps_uk. The stress there lies on the rising branch of
  // the characteristic line, so a steel of high ductility never gains strength from a
  // strain it may not use.
  const bool en = norm == kNormEN || norm == kNormEN2;
  const bool deutsch =
      norm == kNormDIN || norm == kNormDINFb || (en && r->ec2 && r->ec2->annex_code != 0);
  w.eps_ud = deutsch ? 25.0 : (en ? 0.9 * w.eps_uk : w.eps_uk);
  if (w.eps_ud > w.eps_uk) w.eps_ud = w.eps_uk;
  // The German rules end the rising branch of every B500 at f_tk,cal = 525 N/mm² (DIN EN
  // 1992-1-1/NA NDP 3.2.7(2), DIN 1045-1 9.2.4), not on the steel's own k line.
  w.ftk_cal = deutsch && (t == kBewehrungB500A || t == kBewehrungB500B) ? 525.0 : 0.0;

  // Strain limit: DIN 1045 (1988) 3 per mille; otherwise the strain that a given x/d
  // allows with eps_cu2 of the first concrete item, else the yield strain f_yd / E_s.
  const Beton_Struct* b0 = r->n_beton > 0 ? &r->beton[0] : nullptr;
  if (norm == kNormDIN1988)
    w.eps_lim = 3.0;
  else if (r->xi > 0.999)
    w.eps_lim = 0.0;
  else if (r->xi >= 0.001 && b0)
    w.eps_lim = (1.0 - 1.0 / r->xi) * b0->eps_cu2;
  else
    w.eps_lim = w.f_yd * 1000.0 / w.E_s;
  if (w.eps_lim > w.eps_ud) {
    if (w.eps_lim - w.eps_ud > 0.001) result = 1;
    w.eps_lim = w.eps_ud;
  }
  return result;
}

// Values of the nonlinear analysis (DIN 1045-1 8.5.1, EN 1992-2 5.7): strengths scaled to
// the common partial factor gamma_R, strains of the nonlinear diagram.
void Werte_Nichtlinear(StahlBeton_Struct* r, int fam) {
  double gamma_r = r->situation == 0 ? 1.3 : 1.1;
  double fc = gamma_r / r->gamma_c;
  for (int i = 0; i < r->n_beton; ++i) {
    Beton_Struct& b = r->beton[i];
    b.eps_c2 = Get_Beton_eps_c1(fam, b.grade, b.f_ck, b.rho, &b.eps_cu2);
    b.f_ck *= fc;
    b.f_ctm *= fc;
    b.f_cm *= fc;
    b.E_cm *= fc;
    b.f_cd = b.alpha * b.f_ck / gamma_r;
  }
  double fs = gamma_r / r->gamma_s;
  for (int i = 0; i < r->n_bewehrung; ++i) {
    Bewehrung_Struct& w = r->bewehrung[i];
    w.f_yk *= fs;
    w.f_tk *= fs;
    w.ftk_cal *= fs;
    w.f_yd = w.f_yk / gamma_r;
    w.f_td = w.f_tk / gamma_r;
  }
  r->gamma_c = r->gamma_s = gamma_r;
}

}  // namespace

double Get_Bewehrung_ftud(const Bewehrung_Struct& w) {
  // f_tk,cal scaled as f_yk is (the design and the check levels divide both by gamma_s).
  if (w.ftk_cal > 0.0 && w.eps_ud >= 0.001 && w.f_yk > 0.0) return w.ftk_cal * w.f_yd / w.f_yk;
  if (w.eps_ud < 0.001 || w.eps_ud >= w.eps_uk) return w.f_td;
  const double eps_yd = w.E_s > 0.0 ? w.f_yd * 1000.0 / w.E_s : 0.0;
  if (!(w.eps_uk > eps_yd) || w.eps_ud <= eps_yd) return w.f_yd;
  return w.f_yd + (w.f_td - w.f_yd) * (w.eps_ud - eps_yd) / (w.eps_uk - eps_yd);
}

int Get_StahlBeton_Norm(const StahlBeton_Struct* r) {
  if (!r) return -1;
  if (r->new_codes <= 0) return kNormDIN1988;
  if (r->din_fb102) return kNormDINFb;
  if (r->en1992_1) return kNormEN;
  if (r->en1992_2) return kNormEN2;
  if (r->oenorm) return kNormOENORM;
  return kNormDIN;
}

int Get_StahlBeton_Familie(const StahlBeton_Struct* r) {
  if (!r) return -1;
  if (r->new_codes <= 0) return kFamilieDIN1988;
  if (r->en1992_1 || r->en1992_2) return kFamilieEN;
  if (r->oenorm) return kFamilieOENORM;
  return kFamilieDIN;
}

int Make_StahlBeton_Struct(StahlBeton_Struct* r, int n_beton, int n_bewehrung) {
  if (!r) return 1;
  Freigeben(r, "Make_StahlBeton_Struct");
  int failed = 0;
  if (n_beton > 0) {
    r->beton = static_cast<Beton_Struct*>(
        Dbg_Calloc(__FILE__, __LINE__, "Make_StahlBeton_Struct", n_beton, sizeof(Beton_Struct)));
    if (r->beton)
      r->n_beton = n_beton;
    else
      failed = 1;
  }
  if (n_bewehrung > 0) {
    r->bewehrung = static_cast<Bewehrung_Struct*>(Dbg_Calloc(
        __FILE__, __LINE__, "Make_StahlBeton_Struct", n_bewehrung, sizeof(Bewehrung_Struct)));
    if (r->bewehrung)
      r->n_bewehrung = n_bewehrung;
    else
      failed = 1;
  }
  r->ec2 = static_cast<NAD_EC2_Data*>(
      Dbg_Calloc(__FILE__, __LINE__, "Make_StahlBeton_Struct", 1, sizeof(NAD_EC2_Data)));
  if (!r->ec2) failed = 1;
  Init_NAD_EC2(kFamilieDIN, r->ec2);
  Reset_StahlBeton_Struct(r);
  return failed;
}

void Init_StahlBeton_Struct(StahlBeton_Struct* r) {
  if (!r) return;
  r->n_beton = r->n_bewehrung = 0;
  r->beton = nullptr;
  r->bewehrung = nullptr;
  r->ec2 = nullptr;
  Reset_StahlBeton_Struct(r);
}

void Reset_StahlBeton_Struct(StahlBeton_Struct* r) {
  if (!r) return;
  Kopf_Setzen(r, StahlBeton_Struct{});
  for (int i = 0; i < r->n_beton; ++i) r->beton[i] = Beton_Struct{};
  for (int i = 0; i < r->n_bewehrung; ++i) r->bewehrung[i] = Bewehrung_Struct{};
}

void Free_StahlBeton_Struct(StahlBeton_Struct* r) {
  if (r) Freigeben(r, "Free_StahlBeton_Struct");
}

void Copy_Beton_Struct(const Beton_Struct* from, Beton_Struct* to) {
  if (from && to) *to = *from;
}

void Copy_Bewehrung_Struct(const Bewehrung_Struct* from, Bewehrung_Struct* to) {
  if (from && to) *to = *from;
}

int Copy_StahlBeton_Struct(const StahlBeton_Struct* from, StahlBeton_Struct* to) {
  if (!from || !to || from == to) return 1;
  if (Make_StahlBeton_Struct(to, from->n_beton, from->n_bewehrung) != 0) return 1;
  Kopf_Setzen(to, *from);
  for (int i = 0; i < to->n_beton; ++i) Copy_Beton_Struct(&from->beton[i], &to->beton[i]);
  for (int i = 0; i < to->n_bewehrung; ++i)
    Copy_Bewehrung_Struct(&from->bewehrung[i], &to->bewehrung[i]);
  if (from->ec2) *to->ec2 = *from->ec2;
  return 0;
}

int Set_StahlBeton_Material(StahlBeton_Struct* r, int mode, int item, double v1, double v2,
                            double v3, double v4, double v5, double v6, double v7) {
  if (!r) return 0;
  if (mode == 0) {
    if (r->n_beton < 1) return 0;
    Beton_Struct& b = r->beton[0];
    b.f_ck = v1;
    b.alpha = Gegeben(v1) ? v2 / v1 : 0.0;
    b.eps_c2 = v3;
    b.eps_cu2 = v4;
    b.n = v5;
    b.E_cm = v6;
    b.f_ctm = v7;
    b.f_cd = 0.0;
    b.f_cm = 0.0;
    return 1;
  }
  if (mode == 1) {
    if (item < 0 || item >= r->n_bewehrung) return 0;
    Bewehrung_Struct& w = r->bewehrung[item];
    w.f_yk = w.f_y = v1;
    w.f_tk = v2;
    w.eps_uk = v4;
    w.E_s = v5;
    w.cleared = 0.0;
    w.f_yd = w.f_td = 0.0;
    return 1;
  }
  return 0;
}

int Check_StahlBeton_Struct(StahlBeton_Struct* r) {
  if (!r) return 0;
  if (r->new_codes > 0 && r->din_fb102) Set_StahlBeton_Modus(0);

  if (r->new_codes <= 0) {
    r->new_codes = r->din_fb102 = r->oenorm = r->en1992_1 = r->en1992_2 = 0;
    r->gamma_c = r->gamma_s = 1.0;
  } else {
    r->new_codes = 1;
    const NAD_EC2_Data* ec2 = (r->en1992_1 || r->en1992_2) ? r->ec2 : nullptr;
    if (!Gegeben(r->gamma_c)) r->gamma_c = ec2 ? ec2->fatigue_factor_1 : 1.0;
    if (!Gegeben(r->gamma_s)) r->gamma_s = ec2 ? ec2->fatigue_factor_2 : 1.0;
    // A block without factors leaves the neutral factor, never a division by zero.
    if (!Gegeben(r->gamma_c)) r->gamma_c = 1.0;
    if (!Gegeben(r->gamma_s)) r->gamma_s = 1.0;
  }

  int norm = Get_StahlBeton_Norm(r);
  for (int i = 0; i < r->n_beton; ++i) Check_Beton(r, norm, r->beton[i]);
  for (int i = 0; i < r->n_bewehrung; ++i) Check_Bewehrung(r, norm, r->bewehrung[i]);
  return 0;
}

int Calc_StahlBeton_Werte(StahlBeton_Struct* r, int take_annex) {
  if (!r) return 0;
  // The record's annex block: the national annex under the Eurocodes, else the initial
  // values of the German codes.
  if (r->new_codes <= 0 || !(r->en1992_1 || r->en1992_2))
    Init_NAD_EC2(kFamilieDIN, r->ec2);
  else if (take_annex)
    Copy_NAD_EC2(r->ec2, Get_NAD_EC2());

  Check_StahlBeton_Struct(r);
  int fam = Get_StahlBeton_Familie(r);
  int norm = Get_StahlBeton_Norm(r);

  for (int i = 0; i < r->n_beton; ++i) {
    Beton_Struct& b = r->beton[i];
    Name_Setzen(b.name, Get_Beton_Name(b.grade));
    if (b.grade < kBetonAlt) {
      Werte_Beton_Alt(r, fam, b);
    } else {
      Werte_Beton_Neu(r, fam, b);
      // EN 1992-1-1 (11.1), DIN 1045-1 9.1.7: eta_1 = 0.4 + 0.6 rho / 2200
      if (b.lightweight && norm != kNormOENORM && norm != kNormDINFb) {
        b.eta_1 = 0.4 + 0.6 * b.rho / kRhoNormal;
      } else {
        b.lightweight = 0;
        b.eta_1 = 1.0;
      }
    }
    if (!(fam == kFamilieDIN1988 && b.grade < kBetonAlt)) b.f_ctk005 = 0.7 * b.f_ctm;
    b.law = 0;
  }

  int result = 0;
  for (int i = 0; i < r->n_bewehrung; ++i) result |= Werte_Bewehrung(r, norm, r->bewehrung[i]);

  // x/d that belongs to the strain limit of the first reinforcement item.
  if (norm == kNormDIN1988) {
    r->xi = 0.0;
  } else {
    if (r->n_beton > 0 && r->n_bewehrung > 0) {
      const Beton_Struct& b = r->beton[0];
      const Bewehrung_Struct& w = r->bewehrung[0];
      const double xi = Druckzone_Bei_Dehnung(b.eps_cu2, w.eps_lim);
      if ((r->xi < 0.001 || w.eps_lim == w.eps_ud) && xi >= 0.0) r->xi = xi;
    }
    if (r->xi > 0.999) r->xi = 1.0;
  }

  if (r->new_codes && r->nonlinear && r->gamma_c > 1.01) Werte_Nichtlinear(r, fam);
  return result;
}

void Get_Teilsicherheitsbeiwerte(int code, double f_ck, int situation, double* gamma_c,
                                 double* gamma_s, const NAD_EC2_Data* ec2) {
  auto set = [&](double c, double s) {
    if (gamma_c) *gamma_c = c;
    if (gamma_s) *gamma_s = s;
  };
  if (code == kNormDIN1988) {
    set(1.0, 1.0);
  } else if (code == kNormEN || code == kNormEN2) {
    // EN 1992-1-1 2.4.2.4 Table 2.1N through the annex
    if (situation == 0)
      ec2 ? set(ec2->gamma_c[0], ec2->gamma_s[0]) : set(1.5, 1.15);
    else if (situation == 1)
      ec2 ? set(ec2->gamma_c[3], ec2->gamma_s[3]) : set(1.2, 1.0);
    else if (situation != 2)
      ec2 ? set(ec2->fatigue_factor_1, ec2->fatigue_factor_2) : set(1.0, 1.0);
  } else {
    // DIN 1045-1 5.3.3 Table 2 with gamma_c' from C55/67 on
    const double w = Get_Beton_Hochfest_Faktor(f_ck);
    if (w < 0.001) {
      set(1.0, 1.0);
      return;
    }
    if (situation == 0)
      set(1.5 / w, 1.15);
    else if (situation == 1)
      set(1.3 / w, 1.0);
    else if (situation == 2) {
      if (gamma_c) *gamma_c /= w;
    } else
      set(1.0, 1.0);
  }
}

double Druckzone_Bei_Dehnung(double eps_cu2, double eps_s) {
  const double d = eps_s - eps_cu2;
  return d > 0.0 ? -eps_cu2 / d : -1.0;
}

double Limit_Druckzonenhoehe(const StahlBeton_Struct* r, double xd) {
  if (!r || r->new_codes <= 0 || r->n_beton < 1 || !r->beton) return xd;
  const Beton_Struct& b = r->beton[0];
  bool hoch = b.f_ck >= 54.9 || b.lightweight;
  double limit = r->en1992_2 ? (hoch ? 0.23 : 0.3) : (hoch ? 0.35 : 0.45);
  return xd < 0.001 || xd > limit ? limit : xd;
}

double Druckzonengrenze_Elastisch(const StahlBeton_Struct* r) {
  if (!r || Get_StahlBeton_Norm(r) != kNormEN || !r->ec2 || r->ec2->annex_code == 0) return 0.0;
  return Limit_Druckzonenhoehe(r, 0.0);
}
