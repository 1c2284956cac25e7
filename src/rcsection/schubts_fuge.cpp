// Joints and flanges of the shear design with partial safety factors: shear at the interface
// between concrete cast at different times and the connection of flanges to the web.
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

// Joint between concretes cast at different times, ÖNORM B 4700.
void Fuge_OENORM(Schub_Lokal& L, double bi) {
  static const double kC[3] = {2.0, 0.0, 0.0}, kKs[3] = {0.5, 0.5, 0.0}, kKd[3] = {1.0, 1.1, 1.5},
                      kMu[3] = {1.0, 0.7, 0.5}, kNu[3] = {0.4, 0.3, 0.2};
  Schub_Data* s = L.s;
  s->zJoint = L.z / 10.0;
  const double vEdi = s->jointBeta * L.Vres / (L.z * bi);
  s->vEdi = vEdi;
  s->jointRoughness = std::clamp(s->jointRoughness, 0, 2);
  const int k = s->jointRoughness;
  if (vEdi <= 0.001) return;
  const double c = s->jointNormalForce > 0.001 ? 0.0 : kC[k];
  const double sigN = -s->jointNormalForce / bi;
  const double tauR = L.fam.tauRd;
  double fg;
  if (L.grade >= 0 && L.grade < kBetonAlt)
    fg = Get_Beton_fck(kFamilieOENORM, L.grade);
  else if (L.grade >= kBetonTabelleErste && L.grade <= kBetonTabelleLetzte)
    fg = Get_Beton_fck_cube(L.grade, L.mat->beton[0].lightweight);
  else
    fg = L.fck;
  if (fg < 19.999) {
    s->asJoint = -1.0;
    s->jointThetaRes = -1.0;
    return;
  }
  const double mu = k == 0 && fg < 39.999 ? 0.8 : kMu[k];
  s->jointThetaRes = mu;
  s->vRdiC = c * tauR + mu * sigN;
  if (s->vRdiC + 0.001 > vEdi) {
    s->asJoint = s->vRdiMax = s->jointThetaRes = 0.0;
    return;
  }
  s->vRdiMax = L.nu * L.fcd * kNu[k];
  if (s->vRdiMax - 0.001 > vEdi) {
    const double rho =
        (vEdi - c * tauR - mu * sigN) /
        (L.fywd * kKs[k] * (mu * L.sinA + L.cosA) + std::sqrt(L.fcd * L.fywd) * kKd[k] * L.sinA);
    s->asJoint = rho * bi * 10.0;
    s->jointRange = s->vRdiMax < 0.0                        ? -1
                    : L.fam.r1 * s->vRdiMax + 0.001 > vEdi  ? 1
                    : L.fam.r2 * s->vRdiMax + 0.001 >= vEdi ? 2
                                                            : 3;
    if (s->asw[0] < 0.001) L.flags |= kSchubFuge;
  } else {
    s->asJoint = -1.0;
  }
}

// Joint between concretes cast at different times, EN 1992-1-1 6.2.5, DIN 1045-1 10.3.6.
void Fuge(Schub_Lokal& L) {
  Schub_Data* s = L.s;
  const Schub_Familie& f = L.fam;
  double bi = s->jointWidth >= 0.001 ? s->jointWidth * 10.0 : L.b;
  bi = std::fmin(bi, L.b);
  s->jointBeta = std::clamp(s->jointBeta, 0.0, 1.0);
  if (f.oenorm) {
    Fuge_OENORM(L, bi);
    return;
  }
  const int rough = std::clamp(s->jointRoughness, 0, 3);
  double cotj = s->jointThetaDeg > 0.001 ? Cot(s->jointThetaDeg) : Cot(s->thetaRes);
  const int cls = rough > 0 && s->jointNormalForce > 0.001 ? 3 : rough;
  const double mu = L.nad->joint_mu[rough];
  double z = L.z;
  if ((L.zCapped && s->asw[0] < 0.001) || s->jointOnly) z = 0.9 * L.d;
  s->zJoint = z / 10.0;
  const double vEdi = s->jointBeta * L.Vres / z;  // N/mm = kN/m
  s->vEdi = vEdi;
  if (vEdi < 0.001) {
    s->asJoint = 0.0;
    s->jointRange = 1;
    s->vRdiMax = s->vRdiC = s->jointThetaRes = 0.0;
    return;
  }
  double sigN = -s->jointNormalForce / bi;  // compression positive
  if (sigN < 0.0) {
    const int app = CurOb_Application_Number_();
    if (app != 50 && app != 125) {
      sigN = 0.0;
      L.flags |= kSchubFugeZug;
    }
  } else {
    sigN = std::fmin(sigN, 0.6 * L.fcd);
  }
  const double fck3 = std::cbrt(L.fck);
  double term;
  if (f.en) {
    double c = L.nad->joint_c[cls];
    if (s->jointNormalForce > 0.001) c = 0.0;
    if (s->jointTension) c = f.german ? 0.0 : c / 2.0;
    term = L.eta1 * c * f.fctd * bi;
  } else if (f.mode == 1) {
    term = 0.042 * L.eta1 * L.nad->joint_c[cls] * fck3 * bi;
  } else {
    const double c = s->jointTension ? 0.0 : L.nad->joint_c[cls];
    term = L.eta1 * c * f.fctd * bi;
  }
  s->vRdiC = term + mu * sigN * bi;
  if (s->vRdiC + 0.001 > vEdi) {
    s->asJoint = s->vRdiMax = s->jointThetaRes = 0.0;
    s->jointRange = 1;
    return;
  }
  double limit;
  const bool gitter = s->stirrupGrade == kBewehrungGitter;
  if (gitter) {
    limit = cotj;
  } else if (f.en || f.mode != 1) {
    limit = 1.0;
  } else {
    limit = 1.2 * mu / (1.0 - 0.042 * L.eta1 * L.nad->joint_c[cls] * fck3 * bi / vEdi);
    if (limit < 0.995) L.flags |= kSchubFugeWinkel;
  }
  if (!gitter) limit = std::fmin(limit, L.upper);
  cotj = std::fmin(cotj, limit);
  s->jointThetaRes = std::atan(1.0 / cotj) / kGrad;
  double vmax;
  if ((f.en && f.german) || (f.din && f.mode == 0))
    vmax = 0.5 * L.nad->joint_nu[rough] * f.nu2 * L.fcd * L.eta1 * bi;
  else if (f.en)
    vmax = 0.5 * L.nu * L.fcd * L.eta1 * bi;
  else
    vmax = L.nu * L.fcd * L.eta1 * bi * (cotj + L.cotA) / (cotj * cotj + 1.0);
  if (f.din && f.mode == 0 && L.z > 0.0 && vmax > L.VRdMax / L.z) {
    vmax = L.VRdMax / L.z;
    L.flags |= kSchubFugeBegrenzt;
  }
  s->vRdiMax = vmax;
  if (vmax + 0.001 >= vEdi) {
    if (f.din && f.mode == 1)
      s->asJoint = (vEdi - mu * sigN * bi) * 10.0 / (L.fywd * (cotj + L.cotA) * L.sinA);
    else
      s->asJoint =
          Fuge_as(vEdi, s->vRdiC, L.fywd, (f.en && !f.german) ? mu : 1.2 * mu, L.sinA, L.cosA);
    s->jointRange = vmax < 0.0                    ? -1
                    : f.r1 * vmax + 0.001 > vEdi  ? 1
                    : f.r2 * vmax + 0.001 >= vEdi ? 2
                                                  : 3;
    if (s->asw[0] < 0.001) L.flags |= kSchubFuge;
  } else {
    s->asJoint = -1.0;
  }
}

// One flange of a T or I section, EN 1992-1-1 6.2.4: dF the change of the flange force
// over dx, hf its thickness (mm), cotf its strut angle; results into part i.
void Gurt_Teil(Schub_Lokal& L, int i, double dF, double hf, double dx, double cotf) {
  Schub_Data* s = L.s;
  const double bound = L.fam.fctd * L.nad->k_flange * hf * dx;  // 6.2.4 (6)
  if (dF > bound) {
    const double VRdf = Gurt_VRdf(L.fcd, L.eta1, L.nu, hf, dx, cotf);
    if (VRdf + 0.001 >= dF) {
      s->asw[i] = Gurt_asf(dF, L.fywd, dx, cotf);
    } else {
      s->asw[i] = -1.0;
      L.flags |= kSchubGurt;
    }
    s->vAux[i] = cotf;
    s->vRes[i] = VRdf / 1000.0;
  } else {
    s->vRes[i] = bound / 1000.0;
  }
  s->vTors[i] = dF / 1000.0;
  if (L.fam.en && hf * dx > 0.0) {       // per area of the flange section: kN / cm²
    const double area = hf * dx * 0.01;  // mm² -> cm²
    s->vRes[i] /= area;
    s->vTors[i] /= area;
  }
}

// Default share of a flange overhang in tension: 0.3 with an overhang, else 0.
double Gurt_Anteil(double* share, double overhang) {
  if (*share < -0.001) *share = overhang > 0.001 ? 0.3 : 0.0;
  return *share;
}

void Gurtanschluss(Schub_Lokal& L) {
  Schub_Data* s = L.s;
  if (s->shape != 1 && s->shape != 2) return;
  if (s->dx <= 0.001 || std::fabs(s->dM) <= 0.001) return;
  const double hft = s->hfTop * 10.0, hfb = s->hfBot * 10.0;
  const double ot = std::fmax(0.0, (s->bfTop - s->bw) / 2.0) * 10.0;
  const double ob = std::fmax(0.0, (s->bfBot - s->bw) / 2.0) * 10.0;
  const double dx = s->dx * 1000.0, dM = std::fabs(s->dM) * 1.0e6;
  for (int i = 1; i <= 2; ++i) s->vRes[i] = s->vAux[i] = s->vTors[i] = 0.0;
  if (L.z <= 0.0) return;
  const bool inside = !L.fullyComp && !L.fullyTens;
  const Schub_Familie& f = L.fam;
  // top flange
  if (L.fullyTens || (s->M < -0.001 && inside)) {
    if (Gurt_Anteil(&s->flangeShareTop, ot) > 0.001)
      Gurt_Teil(L, 1, dM / L.z * s->flangeShareTop, hft, dx,
                s->thetaDeg > 0.001 ? L.cot : f.cotFlangeTens);
  } else if (L.fullyComp || (s->M > 0.001 && inside)) {
    Gurt_Teil(L, 1, dM / L.z * ot / (L.b + 2.0 * ot), hft, dx,
              s->thetaDeg > 0.001 ? L.cot : f.cotFlangeCompr);
  }
  if (s->shape != 2) return;
  if (L.fullyTens || (s->M > 0.001 && inside)) {
    if (Gurt_Anteil(&s->flangeShareBot, ob) > 0.001)
      Gurt_Teil(L, 2, dM / L.z * s->flangeShareBot, hfb, dx, f.cotFlangeTens);
  } else if (L.fullyComp || (s->M < -0.001 && inside)) {
    Gurt_Teil(L, 2, dM / L.z * ob / (L.b + 2.0 * ob), hfb, dx, f.cotFlangeCompr);
  }
}

}  // namespace schubts
