// Web of the shear design with partial safety factors: strut angle, V_Rd,c of the cracked
// section, the web design with V_Rd,max and the minimum stirrups.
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

namespace schubts {

// Step 10: the strut angle.
void Druckstrebenwinkel(Schub_Lokal& L) {
  Schub_Data* s = L.s;
  const Schub_Familie& f = L.fam;
  L.lower = f.cotMin;
  L.upper = f.cotMax;
  if (s->stirrupGrade == kBewehrungGitter) {
    L.cot = std::clamp(L.cot0, 1.0, std::fmax(1.0, L.upper));
  } else if (s->cotThetaSimplified && s->thetaDeg < 2.0) {
    L.cot = 1.2;
    if (L.fullyTens) {
      L.cot = 1.0;
      L.flags |= kSchubZug;
    }
  } else {
    double target;
    if (f.oenorm) {
      const double sl = s->sigmaSl;
      if (std::fabs(sl) < 0.001 || sl > L.fywd - 0.001 || L.TEd > 0.001) {
        L.lower = 0.625;
        L.upper = 5.0 / 3.0;
      } else if (sl < 0.0) {
        L.lower = 0.4;
        L.upper = 2.5;
      } else {
        const double r = sl / L.fywd;
        L.lower = 0.4 + 0.2 * r;
        L.upper = 2.5 - 0.9 * r;
      }
      target = L.upper;
    } else if (f.din || (f.en && f.german)) {
      const double VT = L.VEdT + L.Vw;
      if (L.VEdT > 0.001 && L.Vw < 0.001) {
        target = 1.0;
      } else {
        const double bt = L.TEd > 0.001 ? L.t : L.b;
        const double VRdcc = Schub_VRdcc_DE(L.eta1, L.fck, L.sigcp, L.fcd, bt, L.z);
        if (VT >= 0.001 && VT >= VRdcc + 0.001) {
          target = Schub_cotTheta_DE(L.sigcp, L.fcd, VRdcc, VT);
          target = std::fmin(std::fmax(target, L.lower), L.upper);
        } else if (L.fullyTens) {
          target = L.lower;
          L.flags |= kSchubZug;
        } else {
          target = L.upper;
        }
      }
    } else if (L.fullyTens) {
      target = L.lower;
      L.flags |= kSchubZug;
    } else {
      target = L.upper;
    }
    L.cot = std::fmin(std::fmax(L.cot0, L.lower), target);
  }
  s->thetaRes = std::atan(1.0 / L.cot) / kGrad;
}

// V_Rd,c after step 17 for a longitudinal ratio rho_l (members with cracks).
double VRdc_Gerissen(const Schub_Lokal& L, double rho, int* vminFlag) {
  const Schub_Familie& f = L.fam;
  const Schub_Data* s = L.s;
  if (f.oenorm) return L.b * L.d * (f.tauRd * (1.2 + 40.0 * rho) - 0.15 * L.sigcp);
  const double k = Schub_k(L.d);
  double v = Schub_v(f.CRdc, k, rho, L.fck);
  if (s->vminOn) {
    const double vmin = Schub_vmin_Familie(f, L.gc, L.d, L.fck);
    if (v < vmin) {
      v = vmin;
      if (vminFlag) *vminFlag = 1;
    }
  }
  return (L.eta1 * v - f.k1 * L.sigcp) * L.b * L.d;
}

// Steps 14 to 18 of one pass.
Weiter Steg(Schub_Lokal& L) {
  Schub_Data* s = L.s;
  const Schub_Familie& f = L.fam;
  // 14: V_Rd,max, EN 1992-1-1 (6.9), (6.14)
  L.V0 = Schub_V0(L.fcd, L.eta1, L.b, L.z, L.nu, L.kb);
  if (f.oenorm && (L.x <= 0.0 || L.x >= L.xref) && s->N < 0.0 && L.Ac > 0.0) {
    const double fo = 1.67 * (1.0 - (-s->N * 10.0 - L.fywd * s->as2) / L.Ac / L.fcd);
    if (fo < 1.0) L.V0 *= fo;
  }
  L.VRdMax = L.V0 * L.ks;
  if (L.VEdMax > L.VRdMax && L.VEdMax < L.VRdMax + 0.001) L.VRdMax = L.VEdMax;
  s->strutLimit = L.VRdMax / 1000.0;
  // 15: a steeper strut so that V_Rd,max = V_Ed,max
  if (L.VEdMax > L.VRdMax) {
    bool ok = false;
    if (s->thetaDeg < 0.001 && L.vertical && L.pass == 1 && L.V0 > 0.001 && L.cot > 1.2 &&
        L.ks < f.ksCap) {
      const double sin2 = std::fmin(1.0, 2.0 * L.VEdMax / L.V0);
      const double tanT = std::tan(std::asin(sin2) / 2.0);
      if (tanT > 0.001) {
        const double c = 1.0 / tanT;
        if (c <= L.upper && L.VEdMax <= L.V0 / 2.0) {
          L.cot = c;
          L.ks = 1.0 / (c + tanT);
          L.VRdMax = L.VEdMax;
          s->strutLimit = L.VRdMax / 1000.0;
          s->thetaRes = std::atan(tanT) / kGrad;
          L.flags |= kSchubSteiler;
          ok = true;
        }
      }
    }
    if (!ok) {
      L.flags |= kSchubVersagen;
      return kZuTorsion;
    }
  }
  // 16: shear range and the additional longitudinal force of the truss, EN 1992-1-1 (6.18)
  int& range = s->shearRange[0];
  if (L.VRdMax < 0.0)
    range = -1;
  else if (L.VEd < f.r1 * L.VRdMax + 0.001)
    range = 1;
  else if (L.VEd <= f.r2 * L.VRdMax + 0.001)
    range = 2;
  else
    range = 3;
  s->sigmaStrut = std::fmax(0.0, 0.5 * L.VEd * (L.cot - L.cotA)) / 1000.0;
  // 17: V_Rd,c
  if (L.pass == 1) {
    const double rho =
        L.aslCounts ? std::clamp(s->asl * 100.0 / (L.b * L.d), 0.0, 0.02) : 0.0;  // cm² -> mm²
    s->vAux[0] = 100.0 * rho;
    double V;
    if (L.uncracked && !f.oenorm) {
      if (f.en) {  // EN 1992-1-1 12.6.3 (12.5), (12.6)
        const double sig = -L.sigcp, fctd = f.fctd;
        const double slim = L.fcd - 2.0 * std::sqrt(fctd * (L.fcd + fctd));
        double arg = fctd * fctd + sig * fctd;
        if (sig > slim) arg -= (sig - slim) * (sig - slim) / 4.0;
        const double fcvd = std::sqrt(std::fmax(0.0, arg));
        const double k = f.german ? L.Ac * 100.0 / (L.b * L.z) : f.kPlain;
        V = k > 0.0 ? L.Ac / k * fcvd * 100.0 : 0.0;  // cm² -> mm²
      } else {                                        // DIN 1045-1 10.3.3 (70b)
        const double fctd = std::fmin(f.fctd, f.fctdCap);
        V = std::sqrt(std::fmax(0.0, fctd * fctd - fctd * L.sigcp)) * L.b * L.z;
      }
    } else {
      int vmin = 0;
      V = VRdc_Gerissen(L, rho, &vmin);
      if (vmin) L.flags |= kSchubVmin;
    }
    L.VRdc = std::clamp(V, 0.0, std::fmax(0.0, L.VRdMax));
    s->vRes[0] = L.VRdc / 1000.0;
  }
  // 18: stirrups
  if (L.VEd < L.VRdc + 0.001) {
    for (double& a : s->asw) a = 0.0;
    return kZuMindest;
  }
  if (L.mat->n_bewehrung > 0 && L.mat->bewehrung[0].type == kBewehrungGFK) {
    L.flags |= kSchubVersagen;
    return kZuEnde;
  }
  if (s->memberKind >= 1 && s->checkMode != 0 && !L.fullyComp && !L.uncracked) {
    double rho;
    if (f.oenorm) {
      rho = ((L.VEd / (L.b * L.d) + 0.15 * L.sigcp) / f.tauRd - 1.2) / 40.0;
    } else {
      const double q = (L.VEd / (L.b * L.d) + f.k1 * L.sigcp) / (Schub_k(L.d) * f.CRdc);
      rho = q * q * q / (100.0 * L.fck);
    }
    rho = std::clamp(rho, 0.0, 0.02);
    const double V = std::clamp(VRdc_Gerissen(L, rho, nullptr), 0.0, std::fmax(0.0, L.VRdMax));
    if (L.VEd < V + 0.001) {
      for (double& a : s->asw) a = 0.0;
      s->vRes[0] = V / 1000.0;
      s->vAux[0] = 100.0 * rho;
      L.flags |= kSchubLaengsErhoeht;
      return kZuMindest;
    }
  }
  if (L.uncracked) {
    L.flags |= kSchubVersagen;
    return kZuEnde;
  }
  const double fc =
      s->shape == 3 && s->circleFactor >= 0.1 && s->circleFactor <= 1.0 ? s->circleFactor : 1.0;
  s->asw[0] = Schub_asw(L.VEd * L.ka, L.z * fc, L.fywd, L.cot, L.cotA, L.sinA);
  if (s->thetaDeg < 0.001 && s->asw[0] > 0.001 && s->aswProv > s->asw[0] && L.ks < f.ksCap &&
      L.pass == 1) {
    const double c = L.cot * s->asw[0] / s->aswProv;
    const double ks = std::fmin(Schub_ks(c, L.cotA, L.vertical), f.ksCap);
    L.VRdMax = L.V0 * ks;
    s->strutLimit = L.VRdMax / 1000.0;
    L.flags |= kSchubVorhanden;
  }
  return kZuMindest;
}

// Step 19: minimum shear reinforcement, EN 1992-1-1 9.2.2 (5), 9.3.2 (2).
void Mindestbewehrung(Schub_Lokal& L) {
  Schub_Data* s = L.s;
  const Schub_Familie& f = L.fam;
  s->aswMin = 0.0;
  s->aswCalc = s->asw[0];
  if (!s->shearOption) return;
  const bool noStirrups = L.VEd < L.VRdc + 0.001;
  const double bh = s->h > 0.0 ? s->bw / s->h : 0.0;
  if (s->memberKind >= 2 && noStirrups) {
    if (!f.oenorm && f.code != kNormDINFb && L.VEd > 0.001 && bh < 5.0)
      L.flags |= kSchubPlatteOhneMin;
    return;
  }
  double fm;
  if (s->memberKind >= 2)
    fm = 0.6;
  else if (f.oenorm || (f.en && !f.german) || s->memberKind == 0)
    fm = 1.0;
  else if (bh > 5.0)
    // Wide slabs with stirrups keep 0.6 of the beam minimum (NA to EN 1992-1-1 9.3.2 (2),
    // DIN 1045-1 13.3.3 (2)); without required stirrups none.
    fm = noStirrups ? 0.0 : 0.6;
  else if (bh >= 4.0)
    fm = noStirrups ? 1.0 - (bh - 4.0) : 1.0 - 0.4 * (bh - 4.0);
  else
    fm = 1.0;
  const double rho =
      Calc_Mindestschubbewehrung(f.code, L.fck, L.fctm, f.oenorm ? L.fywd : L.fywk, L.nad);
  s->aswMin = L.b * L.sinA * rho * fm * 10.0;  // mm²/mm -> cm²/m
  if (s->aswMin > s->asw[0]) {
    s->asw[0] = s->aswMin;
    L.flags |= kSchubVollDruck;
  }
}

}  // namespace schubts
