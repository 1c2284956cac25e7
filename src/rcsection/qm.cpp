// Reinforced-concrete section record: defaults, circle and ring, law copy, result clearing.
#include "rcsection/qm.h"

#include <cmath>

Qm_Struct* Init_Qm(Qm_Struct* qm) {
  qm->nStrips = 1;
  qm->h = 0.2;
  qm->zTop[0] = 0.0;
  qm->zBot[0] = 0.2;
  qm->zRef = 0.1;
  qm->bTop[0] = qm->bBot[0] = qm->b0[0] = 1.0;
  qm->bSlope[0] = 0.0;
  qm->zLayerTop = 0.03;
  qm->zLayerBot = 0.16;
  qm->rBarsOuter = qm->rBarsInner = 0.0;
  qm->concrete = Qm_Betonlinie{17500.0, -0.0035, -0.002, 2.0, 0.0, 0.0, 0.0, 0.0, 0};
  for (Qm_Stahllinie& law : qm->steel) {
    law = Qm_Stahllinie{500000.0, 1.0, 0.005, 0.003, 2.1e8, 500000.0, 1.0, 0.005, 2.1e8, 0, 0};
  }
  qm->designPar1 = 0.0;
  qm->designPar2 = 100.0;
  qm->circleMark = 0.0;
  qm->designPar4 = 0.0;
  qm->nBars = 0;
  for (int i = 0; i < kQmMaxBars; ++i) qm->barArea[i] = qm->barZ[i] = 0.0;
  qm->designFlags = 0;
  qm->circleOffset = 0.0;
  return qm;
}

void Set_Qm_Streifenbreite(double zTop, double zBot, double bTop, double bBot, double* bSlope,
                           double* b0) {
  if (zBot == zTop) {
    *bSlope = 0.0;
    *b0 = bTop == bBot ? bTop : 1e100;
    return;
  }
  *bSlope = (bBot - bTop) / (zBot - zTop);
  *b0 = bTop - zTop * *bSlope;
}

int Set_Qm_Kreis(Qm_Struct* qm, double R, double r) {
  const double pi = 4.0 * std::atan(1.0);
  const double alpha = 2.0 * pi / 128.0;
  const double scale = std::sqrt(alpha / std::sin(alpha));  // 128-gon of the circle's area
  const double Rp = R * scale, rp = r * scale;
  qm->nStrips = 64;
  qm->h = 2.0 * Rp;
  qm->zRef = Rp;
  qm->circleOffset = Rp - R;
  for (int i = 0; i < 64; ++i) {
    const double theta = i * alpha;
    const double z = Rp * (1.0 - std::cos(theta));
    double b = 2.0 * Rp * std::sin(theta);
    if (rp > 0.0 && Rp - rp < z && z < Rp + rp) {
      b -= 2.0 * rp * std::sin(std::acos(std::fabs(Rp - z) / rp));
    }
    qm->zTop[i] = z;
    qm->bTop[i] = b;
    if (i > 0) {
      qm->zBot[i - 1] = z;
      qm->bBot[i - 1] = b;
    }
  }
  qm->zBot[63] = Rp * (1.0 - std::cos(pi));
  qm->bBot[63] = 2.0 * Rp * std::sin(pi);
  for (int i = 0; i < 64; ++i) {
    Set_Qm_Streifenbreite(qm->zTop[i], qm->zBot[i], qm->bTop[i], qm->bBot[i], &qm->bSlope[i],
                          &qm->b0[i]);
  }
  return 1;
}

void Copy_Qm_Betonlinie(Qm_Betonlinie* target, const Qm_Betonlinie* source, int withTension) {
  target->fc = source->fc;
  target->eps_cu = source->eps_cu;
  target->eps_c2 = source->eps_c2;
  target->n = source->n;
  target->eps_0 = source->eps_0;
  target->curveType = source->curveType;
  if (withTension) {
    target->fct = source->fct;
    target->eps_ct_u = source->eps_ct_u;
    target->eps_ct = source->eps_ct;
  } else {
    target->fct = target->eps_ct_u = target->eps_ct = 0.0;
  }
}

void Clear_QmBemessungRes(QmBemessungRes* res) {
  res->epsTop = res->epsBot = res->epsLayerTop = res->epsLayerBot = 0.0;
  res->zConcrete = res->zTension = 0.0;
  res->As1 = res->As2 = res->AsTotal = res->gamma = 0.0;
  res->ringShare = 0.0;
  res->nBars = 0;
  res->flags = 0;
}
