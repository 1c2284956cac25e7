// Shear, torsion, joint and flange design with partial safety factors: DIN 1045-1,
// DIN-Fb 102, ÖNORM B 4700, EN 1992-1-1 (with or without the German national annex) and
// EN 1992-2. One set of values per call (Schub_Lokal) carries the steps from the family
// parameters to the interaction; inside everything is in mm, N and Nmm.
#include <algorithm>
#include <cmath>

#include "material/matmode.h"
#include "material/stbmat.h"
#include "material/stbwerte.h"
#include "nad/nadec2.h"
#include "platform/host_env.h"
#include "rcsection/schub.h"
#include "rcsection/schubts_intern.h"
#include "rcsection/sectionhelpers.h"

namespace {

// Cap of the strut factor k_s where a family has none.
constexpr double kKsOhneGrenze = 10000.0;

}  // namespace

namespace schubts {

// --- steps ---------------------------------------------------------------------------------

// Stirrup steel of the type index (glass-fibre bars carry no shear); false on a type that
// cannot be a stirrup.
bool Buegelstahl(Schub_Lokal& L) {
  const int g = L.s->stirrupGrade;
  const Bewehrung_Struct* b0 = L.mat->n_bewehrung > 0 ? &L.mat->bewehrung[0] : nullptr;
  if (g == kBewehrungFrei) {
    if (!b0 || b0->type == kBewehrungGFK) return false;
    L.fywd = b0->f_yd;
    L.fywk = L.fywd * L.mat->gamma_s;
  } else {
    if (g < 0 || g > kBewehrungFrei || g == kBewehrungGFK) return false;
    L.fywk = Get_Bewehrung_fyk(g);
    L.fywd = L.fywk / L.mat->gamma_s;
  }
  return L.fywd > 0.001;
}

// Stirrup angle: 0 and above 89° count as vertical; an angle outside 45°..90° is not a
// stirrup of EN 1992-1-1 6.2.3 (1) and is refused (the old folding designed 30° and 135°
// stirrups as 45°, which overstates 135° stirrups by more than twice).
bool Buegelwinkel(Schub_Data* s, bool* vertical, double* sinA, double* cosA, double* cotA) {
  double a = s->alpha;
  if (std::fabs(a) < 0.001 || (a > 89.0 && a <= 90.001)) a = 90.0;
  if (a < 45.0 - 0.001 || a > 90.001) return false;
  s->alpha = a;
  *vertical = a >= 90.0;
  *sinA = *vertical ? 1.0 : std::sin(a * kGrad);
  *cosA = *vertical ? 0.0 : std::cos(a * kGrad);
  *cotA = *vertical ? 0.0 : *cosA / *sinA;
  return true;
}

// Biaxial shear of a rectangle: resultant force, effective width and the factors on
// V_Rd,max (k_b) and on the stirrups (k_a).
void Schiefe_Querkraft(Schub_Lokal& L) {
  Schub_Data* s = L.s;
  double q, r;
  if (std::fabs(s->V) > 0.001) {
    q = std::fabs(s->V2 / s->V);
    r = s->h / s->bw;
    L.b = s->bw * 10.0;
  } else {
    q = std::fabs(s->V / s->V2);
    r = s->bw / s->h;
    L.b = s->h * 10.0;
  }
  double p = q * r;
  if (p > 1.0) {
    L.b *= r;
    r = 1.0 / r;
    p = 1.0 / p;
  }
  const double sq = std::sqrt(p);
  L.Vres = std::sqrt(s->V * s->V + s->V2 * s->V2) * 1000.0;
  const double g = std::fmin(r, 1.0);
  L.kb = std::clamp(1.0 + 2.0 / 3.0 * sq, 1.0, 5.0 / 3.0);
  L.b *= 1.0 + sq * (g - 1.0);
  const double t = std::fmin(r, 1.0 / r);
  L.ka = std::clamp(1.0 + sq * (2.0 / std::sqrt(t * t + 1.0) - 1.0), 1.0, 2.0);
}

double Sigma_cp(const Schub_Lokal& L) {
  if (L.Ac <= 0.0) return 0.0;
  double sig = L.s->N / L.Ac * 10.0;  // kN / cm² -> N/mm²
  if (L.fam.en) sig = std::fmax(sig, -0.2 * L.fcd);
  return sig;
}

// Step 9: lever arm, compression zone, uncracked member. false when the cover bound leaves
// no lever arm.
bool Hebelarm(Schub_Lokal& L) {
  Schub_Data* s = L.s;
  const bool circle = s->shape == 3;
  double ra = s->hfTop, ri = s->hfBot;
  L.hz = s->h;
  if (s->plainConcrete) {
    double s1, s2, tau, sum;
    if (circle)
      Calc_Hauptspannungen(3, ra, 0.0, ri, 0.0, 0.0, 0.0, s->N, s->M, s->V, &s1, &s2, &tau, &sum);
    else
      Calc_Hauptspannungen(0, s->h, s->bw, 0.0, 0.0, 0.0, 0.0, s->N, s->M, s->V, &s1, &s2, &tau,
                           &sum);
    L.xref = s->h;
    if (std::fabs(L.x - s->h) < 0.001) L.x = s->h;
    if (s1 < L.fam.uncrackedLimit + 0.001) {
      L.uncracked = true;
      L.flags |= kSchubUngerissen;
      if (L.x < s->h && L.x >= 0.001) {
        L.xref = L.x;
        L.hz = L.x;
        if (circle) {
          if (L.x / kPi >= ri) ra = L.x / kPi;
          L.Ac = kPi * (ra * ra - ri * ri);
        } else {
          L.Ac = L.x * s->bw;
        }
        L.sigcp = Sigma_cp(L);
        L.flags |= kSchubDruckzone;
      }
    }
  } else {
    L.xref = s->xRefIsD ? s->d : s->h;
    if (std::fabs(L.x - L.xref) < 0.001) L.x = L.xref;
  }
  const bool ganz = L.x < 0.001 || L.x > L.xref - 0.001;
  double z;
  if (ganz && s->N < -0.001) {
    L.fullyComp = true;
    L.aslCounts = false;
    if (circle) {
      const double ra3 = ra * ra * ra - ri * ri * ri;
      z = ri < 0.001           ? 3.0 * kPi / 8.0 * ra
          : std::fabs(ra3) > 0 ? 3.0 * kPi / 8.0 * (ra * ra * ra * ra - ri * ri * ri * ri) / ra3
                               : 0.0;
    } else {
      z = 2.0 / 3.0 * L.hz;
    }
    z *= 10.0;
  } else if (ganz && s->N > 0.001) {
    L.fullyTens = true;
    z = (circle ? 3.0 * kPi / 8.0 * (ra - s->aBot) : s->h - s->aTop - s->aBot) * 10.0;
  } else {
    z = s->zRatio >= 0.001 ? s->zRatio * L.d : 0.9 * L.d;
    if ((L.fam.din || (L.fam.en && L.fam.german)) && s->cvl > 0.001) {
      const double zmax = Schub_z_Grenze_DE(L.d, s->cvl * 10.0);  // cm -> mm
      if (zmax < 0.001) return false;
      if (z > zmax) {
        z = zmax;
        L.zCapped = true;
      }
    }
  }
  L.z = z;
  s->z = z / 10.0;
  return true;
}

int Ende(int flags) {
  if (flags & (kSchubVersagen | kSchubTorsionVersagen | kSchubInteraktion)) flags |= kSchubFehler;
  return flags;
}

}  // namespace schubts

using namespace schubts;

// Family parameters of the shear design: C_Rd,c, f_ctd, the ranges, the strut limits and
// the annex factors by code, with the bridge (EN 1992-2) and lightweight (EN 1992-1-1 11.6)
// substitutions.
Schub_Familie Schub_Familienwerte(const StahlBeton_Struct* mat, const NAD_EC2_Data* nad,
                                  bool inclined) {
  Schub_Familie f{};
  const Beton_Struct& c = mat->beton[0];
  const double gc = mat->gamma_c, fck = c.f_ck, fctm = c.f_ctm;
  f.code = Get_StahlBeton_Norm(mat);
  f.en = f.code == kNormEN || f.code == kNormEN2;
  f.din = f.code == kNormDIN || f.code == kNormDINFb;
  f.oenorm = f.code == kNormOENORM;
  f.german = nad->annex_code != 0;
  f.mode = Get_StahlBeton_Modus();
  const bool bridge = f.code == kNormEN2;
  const bool lw = c.lightweight != 0;
  f.CRdc = (bridge ? nad->crdc_br : nad->crdc) / gc;
  f.vmin = bridge ? nad->vmin_factor_br : nad->vmin_factor;
  f.vminGiven = (bridge ? nad->vmin_mode_br : nad->vmin_mode) == 1;
  f.k1 = bridge ? nad->k1_sigma_br : nad->k1_sigma;
  f.nuShear = nad->nu_1;
  f.nuShearGiven = nad->nu_mode == 1;
  f.nuTorsion = nad->nu_2;
  f.nu1 = bridge ? nad->nu_3_br : nad->nu_3;
  f.nu1Given = (bridge ? nad->nu3_mode_br : nad->nu3_mode) == 1;
  f.alphaCw = bridge ? nad->alpha_cw_br : nad->alpha_cw;
  f.cotMin = bridge ? nad->cot_theta_min_br : nad->cot_theta_min;
  f.cotMax = bridge ? nad->cot_theta_max_br : nad->cot_theta_max;
  if (lw) {
    f.k1 = nad->k1_sigma_lw;
    f.vmin = nad->vmin_factor_lw;
    f.vminGiven = nad->vmin_mode_lw == 1;
    f.nuShear = nad->nu_1_lw;
    f.nuShearGiven = nad->nu_mode_lw == 1;
    f.nuTorsion = nad->nu_2_lw;
    f.nu1 = nad->nu_3_lw;
    f.nu1Given = nad->nu3_mode_lw == 1;
    if (f.code == kNormEN || f.mode == 0) f.CRdc = nad->crdc_lw / gc;
    if (f.code == kNormEN && f.german) f.cotMax = 2.0;
  }
  if (f.din && f.mode == 1) f.CRdc = 0.1;
  const double reduce = 1.0 - fck / 250.0;  // EN 1992-1-1 (6.6N)
  if (f.en) {
    if (!f.nuShearGiven) f.nuShear *= reduce;
    if (!f.nuShearGiven) f.nuTorsion *= reduce;
    if (!f.nu1Given) f.nu1 *= reduce;
  }
  // f_ctd = alpha_ct 0.7 f_ctm / gamma_c, EN 1992-1-1 (3.16); DIN 1045-1 with gamma_c of
  // plain concrete unless the mode word selects the DIN 1045-1 variants.
  if (f.oenorm) {
    f.fctd = 0.7 * fctm / gc;
    f.fctdCap = 1e100;
    f.uncrackedLimit = 0.0;
    f.r1 = 0.2;
    f.r2 = 2.0 / 3.0;
    f.ksCap = 0.7;
    f.tauRd = Get_Beton_Schubfaktor(c.grade, fck);
  } else if (f.din) {
    const double g = f.mode == 1 ? gc : Get_Gamma_c_unbewehrt(mat->situation, fck, gc);
    f.fctd = 0.7 * fctm / g;
    f.fctdCap = 2.7 / g;
    f.uncrackedLimit = 1.0;
    f.r1 = 0.3;
    f.r2 = 0.6;
    f.ksCap = kKsOhneGrenze;
    if (f.code == kNormDINFb) {
      f.cotMin = 4.0 / 7.0;
      f.cotMax = 1.75;
    }
  } else {
    const double act = bridge ? nad->alpha_ct_br : lw ? nad->alpha_lct : nad->alpha_ct;
    f.fctd = act * 0.7 * fctm / gc;
    f.fctdCap = f.fctd;
    f.uncrackedLimit = f.fctd;
    f.r1 = f.german ? 0.3 : 1.0;
    f.r2 = f.german ? 0.6 : 1.0;
    f.ksCap = kKsOhneGrenze;
    if (f.german) {
      f.nu2 = std::fmin(1.0, 1.1 - 0.002 * fck);  // NA to EN 1992-1-1 6.2.3 (3): nu_2
      if (inclined) f.cotMin = 0.5773503;
    }
  }
  if (f.nu2 <= 0.0) f.nu2 = 1.0;
  f.kPlain = nad->par_58;
  f.cotFlangeTens = nad->par_56;
  f.cotFlangeCompr = nad->par_57;
  return f;
}

namespace {

// The annex block of the material record, or the family's initial block in *ersatz where the
// record has none.
const NAD_EC2_Data* Schub_NAD(const StahlBeton_Struct* mat, NAD_EC2_Data* ersatz) {
  if (mat->ec2) return mat->ec2;
  const int code = Get_StahlBeton_Norm(mat);
  Init_NAD_EC2(code == kNormEN || code == kNormEN2 ? kNadFamilyEurocode : 1, ersatz);
  return ersatz;
}

}  // namespace

int Schubbemessung_Teilsicherheit(Schub_Data* s) {
  Schub_Lokal L{};
  L.s = s;
  L.mat = s->material;
  if (!L.mat || L.mat->n_beton < 1 || !L.mat->beton) return kSchubEingabe | kSchubFehler;
  L.nad = Schub_NAD(L.mat, &L.defaultBlock);
  // 2: stirrup angle (before the family values: inclined stirrups widen the strut range)
  if (!Buegelwinkel(s, &L.vertical, &L.sinA, &L.cosA, &L.cotA)) return kSchubEingabe | kSchubFehler;
  // 1: family values and stirrup steel
  const Beton_Struct& c = L.mat->beton[0];
  L.fam = Schub_Familienwerte(L.mat, L.nad, !L.vertical && s->alpha < 89.0);
  // A member of plain concrete works with f_ctd,pl = alpha_ct,pl f_ctk,0.05 / gamma_c
  // (EN 1992-1-1 12.3.1 (12.1), 12.6.3), not with the alpha_ct of reinforced members.
  if (s->plainConcrete && L.fam.en && L.nad->alpha_ct_pl > 0.0) {
    L.fam.fctd = L.nad->alpha_ct_pl * 0.7 * c.f_ctm / L.mat->gamma_c;
    L.fam.fctdCap = L.fam.uncrackedLimit = L.fam.fctd;
  }
  L.fck = c.f_ck;
  L.fctm = c.f_ctm;
  L.fcd = c.f_cd;
  L.eta1 = c.eta_1 > 0.0 ? c.eta_1 : 1.0;
  L.gc = L.mat->gamma_c;
  L.grade = c.grade;
  if (!Buegelstahl(L)) return kSchubEingabe | kSchubFehler;
  if (s->stirrupGrade == kBewehrungGitter) {
    s->jointBeta = 1.0;
    s->jointNormalForce = 0.0;
    s->jointTension = 0;
    L.fam.r1 = s->alpha >= 55.0 ? 0.3 * (1.0 + std::sin((s->alpha - 55.0) * kGrad)) : 0.25;
  }
  s->fctd = L.fam.fctd;
  L.cot0 = s->thetaDeg > 0.001 ? Cot(s->thetaDeg) : Cot(1.0);
  // 3: parts
  L.parts = s->shape == 1 ? 2 : s->shape == 2 ? 3 : 1;
  // 4: compression zone from the ductility limit when the bending design gave none
  if (s->zRatio < 0.001 && s->xi < 0.001) s->xi = Limit_Druckzonenhoehe(L.mat, s->xi);
  // 5: concrete area
  if (s->shape == 3) {
    L.Ac = kPi * (s->hfTop * s->hfTop - s->hfBot * s->hfBot);
  } else {
    if (s->shape == 4 && !Schub_Trapezbreite(s, &L.bm)) return kSchubEingabe | kSchubFehler;
    L.Ac = s->h * s->bw;
  }
  // 6, 7: forces and width
  L.kb = L.ka = 1.0;
  if (s->shape == 0 && std::fabs(s->V2) > 0.001) {
    Schiefe_Querkraft(L);
  } else {
    L.Vres = std::fabs(s->V) * 1000.0;
    L.b = s->bw * 10.0;
  }
  L.VEd = std::fabs(s->V0) * 1000.0;
  L.VEdMax = std::fmax(L.Vres, L.VEd);
  L.TEd = std::fabs(s->T) * 1.0e6;
  L.d = s->d * 10.0;
  // 8: axial stress and compression zone
  L.sigcp = Sigma_cp(L);
  L.x = s->xi * s->d;
  if (std::fabs(L.x) < 0.001) L.x = 0.0;
  L.aslCounts = true;
  // 9: lever arm
  if (!Hebelarm(L)) return kSchubEingabe | kSchubFehler;
  // torsion section
  Torsion_Querschnitt(L);
  // 10: strut angle
  if (L.mat->n_bewehrung > 0 && L.mat->bewehrung[0].type == kBewehrungGFK) {
    L.fam.CRdc = 0.138 / L.gc;
    L.sigcp = 0.0;
  }
  Druckstrebenwinkel(L);
  // 11: strut reduction nu, and the bound of members without shear reinforcement
  const Schub_Familie& f = L.fam;
  if (f.oenorm)
    L.nu = std::fmax(0.5, 0.7 - 0.0075 * L.fcd);
  else if (f.en)
    L.nu = f.nu1 * f.nu2 * f.alphaCw;
  else
    L.nu = f.nu1 * f.alphaCw;
  L.pass = 1;
  for (;;) {
    Weiter w = kZuMindest;
    bool skipWeb = false;
    if (f.en) {
      const double bound = 0.5 * L.b * L.d * f.nuShear * f.nu2 * L.fcd;  // EN 1992-1-1 (6.5)
      if (L.VEd > bound) {
        s->strutLimit = bound / 1000.0;
        L.flags |= kSchubVersagen;
        w = kZuTorsion;
        skipWeb = true;
      }
    }
    if (!skipWeb) {
      // 12: strut factor
      L.ks = std::fmin(Schub_ks(L.cot, L.cotA, L.vertical), f.ksCap);
      // 13
      if (L.VEdT + L.Vw > 0.001 && L.Vw < 0.001) {
        w = kZuTorsion;
      } else if (s->jointOnly) {
        s->vRes[0] = s->vAux[0] = s->sigmaStrut = s->strutLimit = 0.0;
        L.flags |= kSchubFuge;
        w = kZuFuge;
      } else {
        w = Steg(L);
      }
    }
    if (w == kZuMindest) {
      if (L.uncracked) {
        w = kZuTorsion;
      } else {
        Mindestbewehrung(L);
        w = kZuFuge;
      }
    }
    if (w == kZuFuge) {
      if (s->jointCheck) Fuge(L);
      Gurtanschluss(L);
      w = kZuTorsion;
    }
    if (w == kZuTorsion && Torsion(L)) {
      L.pass = 2;
      // The second pass starts at V_Rd,max with the strut found for torsion.
      L.flags &= ~kSchubVersagen;
      continue;
    }
    break;
  }
  return Ende(L.flags);
}

double Schub_vmin_Familie(const Schub_Familie& f, double gamma_c, double d, double f_ck) {
  const double k = Schub_k(d);
  if (f.en && f.german) return Schub_vmin(Schub_kappa1_DE(d), gamma_c, k, f_ck);
  if (f.en) return f.vminGiven ? f.vmin : Schub_vmin(f.vmin, gamma_c, k, f_ck);
  if (f.mode == 1) return Schub_vmin(0.0525, gamma_c, k, f_ck);
  // DIN 1045-1 (70a): kappa_1 from 0.0525 at d 600 down to 0.0375 at d 800
  return Schub_vmin(std::clamp(0.0525 - 0.000075 * (d - 600.0), 0.0375, 0.0525), gamma_c, k, f_ck);
}

double Calc_Schub_vmin(const StahlBeton_Struct* mat, double d) {
  if (!mat || mat->n_beton < 1 || !mat->beton) return -1.0;
  const int code = Get_StahlBeton_Norm(mat);
  if (code == kNormDIN1988 || code == kNormOENORM) return -1.0;
  NAD_EC2_Data ersatz;
  const Schub_Familie f = Schub_Familienwerte(mat, Schub_NAD(mat, &ersatz), false);
  return Schub_vmin_Familie(f, mat->gamma_c, d, mat->beton[0].f_ck);
}

double Schub_z_Grenze_DE(double d, double c_vl) { return d - c_vl - std::fmin(c_vl, 30.0); }

double Calc_Mindestschubbewehrung(int code, double f_ck, double f_ctm, double f_yk,
                                  const NAD_EC2_Data* annex) {
  if (code == kNormDIN1988 || f_yk < 0.001) return 0.0;
  if (code == kNormOENORM) return 0.15 * f_ctm / f_yk;
  const double factor = annex ? annex->rho_w_min_factor : 0.0;
  if (code == kNormEN || code == kNormEN2) {
    if (annex && annex->annex_code != 0) return 0.16 * f_ctm / f_yk;  // NA (9.5aDE)
    return factor * std::sqrt(f_ck) / f_yk;                           // EN 1992-1-1 (9.5N)
  }
  return factor * f_ctm / f_yk;  // DIN 1045-1 (151)
}

double Calc_Schubtragfaehigkeit(Schub_Data* s, double asw, int kind) {
  const StahlBeton_Struct* mat = s->material;
  if (!mat) return -1.0;
  const int code = Get_StahlBeton_Norm(mat);
  if (code == kNormDIN1988 || code == kNormOENORM) return -1.0;
  if (std::fabs(asw) < 0.001) return 0.0;
  const int g = s->stirrupGrade;
  double fywd;
  if (g >= 0 && g < kBewehrungFrei)
    fywd = Get_Bewehrung_fyk(g) / mat->gamma_s;
  else if (g == kBewehrungFrei && mat->n_bewehrung > 0)
    fywd = mat->bewehrung[0].f_yd;
  else
    return -1.0;
  bool vertical;
  double sinA, cosA, cotA;
  const double given = s->alpha;
  if (!Buegelwinkel(s, &vertical, &sinA, &cosA, &cotA)) return -1.0;
  if (given > 89.0 && given <= 90.001) s->alpha = given;  // vertical; the angle keeps its value
  if (kind == 0)  // EN 1992-1-1 (6.8), (6.13): cm²/m x N/mm² x cm x 0.001 = kN
    return (Cot(s->thetaRes) + cotA) * asw * fywd * s->z * sinA * 0.001;
  NAD_EC2_Data block;
  const NAD_EC2_Data* nad = mat->ec2;
  if (!nad) {
    Init_NAD_EC2(code == kNormEN || code == kNormEN2 ? kNadFamilyEurocode : 1, &block);
    nad = &block;
  }
  const double mu = nad->joint_mu[std::clamp(s->jointRoughness, 0, 3)];
  double r;
  if (code == kNormEN || code == kNormEN2) {  // EN 1992-1-1 (6.25)
    const double m = nad->annex_code != 0 ? 1.2 * mu : mu;
    r = (m * sinA + cosA) * asw * fywd;
  } else if (Get_StahlBeton_Modus() == 1) {
    r = (Cot(s->jointThetaRes) + cotA) * asw * fywd * sinA;
  } else {
    r = (1.2 * mu * sinA + cosA) * asw * fywd;
  }
  return r * 0.1;  // cm²/m x N/mm² -> kN/m
}
