// Torsion of the shear design with partial safety factors: the thin-walled section and the
// torsion design with its interaction with shear.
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

// Thin-walled torsion section, EN 1992-1-1 6.3.2 (1): wall thickness, core area and
// perimeter, the wall share of torsion V_Ed,T and the web share V_w.
void Torsion_Querschnitt(Schub_Lokal& L) {
  Schub_Data* s = L.s;
  const Schub_Familie& f = L.fam;
  L.t = L.b;
  L.Vw = L.VEd;
  L.VEdT = 0.0;
  if (L.TEd > 0.001) {
    const bool circle = s->shape == 3;
    const double ra = s->hfTop, ri = s->hfBot;
    double t;
    if (s->tef >= 0.001)
      t = s->tef;
    else if (f.code == kNormEN && !f.german)
      t = circle ? ra / 2.0 : s->h * s->bw / (2.0 * (s->h + s->bw));  // A / u
    else if (f.oenorm)
      t = circle ? 2.0 * ra / 6.0 : std::fmin(s->bw, s->h) / 6.0;
    else
      t = circle ? 2.0 * s->aBot : s->aTop + s->aBot;
    t *= 10.0;
    double Ak = 0.0, uk = 0.0, zi = 0.0;
    const bool shear = L.VEdMax > 0.001;
    if (!circle) {
      const double ht = s->h * 10.0;
      const double bt = (s->shape == 4 ? L.bm : s->bw) * 10.0;
      if (s->tWeb1 > 0.001 && s->tWeb2 > 0.001 && s->tSlabTop > 0.001 && s->tSlabBot > 0.001)
        t = std::fmin(t, 10.0 * std::fmin(std::fmin(s->tWeb1, s->tWeb2),
                                          std::fmin(s->tSlabTop, s->tSlabBot)));
      const bool alongB = !shear && bt > ht;
      const double si = alongB ? bt : ht;
      const double other = alongB ? ht : bt;
      if (f.din && t > other / 2.0) t = other - t;
      zi = si - t;
      Ak = (ht - t) * (bt - t);
      uk = 2.0 * ((ht - t) + (bt - t));
      s->zWall = zi / 10.0;
    } else {
      const double rA = ra * 10.0, rI = ri * 10.0;
      if (rI > 0.0) t = std::fmin(t, rA - rI);
      if (f.din && t > rA) t = 2.0 * rA - t;
      const double rm = rA - t / 2.0;
      zi = kPi * rm;
      Ak = kPi * rm * rm;
      uk = 2.0 * kPi * rm;
      s->zWall = 2.0 * rm / 10.0;
    }
    L.Ak = Ak;
    L.uk = uk;
    L.zi = zi;
    if (Ak >= 0.001 && uk >= 0.001 && t > 0.0) {
      L.t = t;
      L.VEdT = L.TEd * zi / (2.0 * Ak);  // EN 1992-1-1 (6.26): tau t z_i
      L.Vw = L.VEd * t / L.b;
    } else {
      L.flags |= kSchubTorsionVersagen;
    }
  }
  s->tef = L.t / 10.0;
  s->vTors[0] = (L.VEdT + L.Vw) / 1000.0;
}

// Step 21: torsion, EN 1992-1-1 6.3.2. true when the web design is to run a second pass with
// the steeper strut found here.
bool Torsion(Schub_Lokal& L) {
  Schub_Data* s = L.s;
  const Schub_Familie& f = L.fam;
  if (L.flags & kSchubTorsionVersagen) return false;
  if (L.TEd < 0.001) {
    for (int i = 0; i < kSchubTeile; ++i) s->aswT[i] = s->aslT[i] = s->ratioVT[i] = 0.0;
    s->TRdMax = s->TLimit = s->VLimit = 0.0;
    return false;
  }
  double nuT = L.nu;
  if (f.en) nuT = f.nuTorsion * f.nu2 * f.alphaCw;
  const double T0 = Torsion_TRdmax0(nuT, L.fcd, L.eta1, L.t, L.Ak) * (f.din ? 0.7 : 1.0);
  double TRd = T0 * L.ks;
  s->TRdMax = TRd / 1.0e6;
  if (L.VEdMax > 0.001 && !(L.flags & kSchubVersagen) && !f.oenorm) {
    bool frei = false;
    if (f.din || f.german) {  // NA to EN 1992-1-1 6.3.2 (5), DIN 1045-1 (91), (92)
      const double Tlim = L.b * L.VEd / 4.5, Veq = L.VEd + 4.5 * L.TEd / L.b;
      s->TLimit = Tlim / 1.0e6;
      s->VLimit = Veq / 1000.0;
      frei = L.TEd < Tlim + 0.001 && L.VRdc + 0.001 > Veq;
    } else {  // EN 1992-1-1 6.3.2 (5) (6.31)
      const double TRdc = 2.0 * L.Ak * L.t * L.eta1 * nuT * f.fctd;
      if (TRdc > 0.001 && L.VRdc > 0.001) {
        s->TLimit = TRdc / 1.0e6;
        s->VLimit = L.VEd / 1000.0;
        frei = L.TEd / TRdc + L.VEd / L.VRdc < 1.001;
      }
    }
    if (frei) {
      for (int i = 0; i < kSchubTeile; ++i) s->aswT[i] = s->aslT[i] = s->ratioVT[i] = 0.0;
      L.flags |= kSchubTorsionFrei;
      return false;
    }
  }
  if (L.uncracked) {
    L.flags |= kSchubTorsionUngerissen | kSchubTorsionVersagen;
    return false;
  }
  if (L.TEd > TRd) {
    if (L.TEd < TRd + 0.01) {
      TRd = L.TEd;
    } else {
      // A steeper strut, once: a second pass does not search again.
      if (L.pass == 1 && T0 > 0.001 && L.cot > 1.2 && L.ks < f.ksCap) {
        const double sin2 = std::fmin(1.0, 2.0 * L.TEd / T0);
        const double tanT = std::tan(std::asin(sin2) / 2.0);
        const double c = tanT > 0.0 ? 1.0 / tanT : 1e100;
        const double ks = 1.0 / (c + tanT);
        if (c <= L.upper && L.TEd <= T0 / 2.0 && ks < f.ksCap) {
          L.cot = c;
          L.ks = ks;
          s->TRdMax = L.TEd / 1.0e6;
          s->thetaRes = std::atan(tanT) / kGrad;
          L.flags |= kSchubSteiler;
          return true;
        }
      }
      L.flags |= kSchubTorsionVersagen;
      return false;
    }
  }
  s->aswT[0] = Torsion_asw(L.TEd, L.Ak, L.fywd, L.cot);
  s->aslT[0] = Torsion_asl(s->aswT[0], L.cot, L.uk);
  if (L.flags & (kSchubVersagen | kSchubTorsionVersagen)) return false;
  // Interaction of the struts, EN 1992-1-1 (6.29); the German annex takes the squares
  // (NA (NDP) 6.3.2 (4)) for solid sections.
  if (L.VRdMax > 0.001 && TRd > 0.001) {
    const double rV = L.VEdMax / L.VRdMax, rT = L.TEd / TRd;
    const bool box =
        s->tWeb1 > 0.001 && s->tWeb2 > 0.001 && s->tSlabTop > 0.001 && s->tSlabBot > 0.001;
    const bool linear = f.oenorm || (f.en && !f.german) || (s->shape == 3 && s->hfBot > 0.0) || box;
    double r = linear ? rT + rV : rT * rT + rV * rV;
    if (r > 1.0) {
      if (r >= 1.01)
        L.flags |= kSchubInteraktion;
      else
        r = 1.0;
    }
    for (int i = 0; i < L.parts; ++i) s->ratioVT[i] = r;
  } else {
    for (int i = 0; i < L.parts; ++i) s->ratioVT[i] = -1.0;
  }
  return false;
}

}  // namespace schubts
