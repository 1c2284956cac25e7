// Section model of the serviceability checks.
#include "stbnch/pruefquerschnitt.h"

#include <algorithm>
#include <cmath>

#include "material/stbmat.h"
#include "rcsection/geometry.h"
#include "rcsection/qm.h"
#include "ui/dbgalloc.h"

namespace {
constexpr const char* kQuelle = "stbnch\\pruefquerschnitt";
}

Qm_Struct* Create_Qm_Pruefung(int shape, double h, double b, double hf, double bf, double hf2,
                              double bf2, double aTop, double aBot, StahlBeton_Struct* material) {
  auto* qm =
      static_cast<Qm_Struct*>(Dbg_Calloc(kQuelle, 0, "Create_Qm_Pruefung", 1, sizeof(Qm_Struct)));
  if (!qm) return nullptr;
  Init_Qm(qm);
  const int netto = material->net_section;
  material->net_section = 0;
  const int ok = Set_Qm_Geometrie(qm, shape, h, b, hf, bf, hf2, bf2, aTop, aBot, -1.0, material);
  material->net_section = netto;
  if (!ok) {
    Dbg_Free(kQuelle, 0, "Create_Qm_Pruefung", qm);
    return nullptr;
  }
  qm->nBars = 0;
  return qm;
}

void Free_Qm_Pruefung(Qm_Struct* qm) {
  if (qm) Dbg_Free(kQuelle, 0, "Free_Qm_Pruefung", qm);
}

bool Zugrand_Anheben(double et, double eb, bool kreis, bool vordehnung, double s0, double as[2]) {
  constexpr double kEpsT = 1.1920928955078125e-07;
  if (et > kEpsT || eb > kEpsT) {
    if (kreis) {
      as[0] += s0;
    } else {
      if (et > kEpsT) as[1] += s0;
      if (eb > kEpsT) as[0] += s0;
    }
    return true;
  }
  if (vordehnung && et == 0.0 && eb == 0.0) {
    as[0] += s0;
    if (!kreis) as[1] += s0;
    return true;
  }
  return false;
}

void Zugrand_Startbewehrung(double N, double M, double A, double I, double zs, double ht,
                            bool kreis, double s0, double as[2]) {
  const double st = 10.0 * N / A - 1000.0 * M * zs / I;
  const double sb = 10.0 * N / A + 1000.0 * M * (ht - zs) / I;
  if (st > 0.0) (kreis ? as[0] : as[1]) = s0;
  if (sb > 0.0) as[0] = s0;
}

int Innere_Ringstaebe(double hf, double asAussen, double asInnen) {
  if (!(hf > 0.0) || !(asInnen > 1e-5) || !(asInnen < asAussen + 0.001)) return 0;
  // The ratio is formed in double and capped before the conversion: a nearly empty outer
  // layer would overflow an int.
  const double n = 32.0 * asInnen / std::max(asAussen, 1e-12);
  return n >= 32.0 ? 32 : static_cast<int>(n);
}

void Stahllage_Erhoehen(double ratio, double s0, double A, bool ersterDurchgang, double& as) {
  if (as < 0.001) {
    as = s0;
    return;
  }
  const double grenze = std::max(1.001, 1.0 + s0 / as);
  double f = std::max(std::sqrt(ratio), grenze);
  if (ersterDurchgang) {
    f = std::min(f, std::max(1.1, grenze));
  } else if (as > 0.001 * A) {
    f = std::min(f, std::max(1.5, grenze));
  }
  as *= f;
}
