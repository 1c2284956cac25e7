// Sections shared by the reinforced-concrete kernel tests.
#pragma once

#include "material/stbmat.h"
#include "rcsection/qm.h"

// Rectangle b x h (m) with the parabola-rectangle law fc, eps_cu -3.5 ‰, eps_c2 -2 ‰ and
// one elastic-plastic steel (fy, E, eps_u, eps_lim 3 ‰) in all four laws; layers at
// zTop and zBot, moments about the middle, no single bars.
inline Qm_Struct Rechteck(double b, double h, double zTop, double zBot, double fc, double fy,
                          double E, double epsU) {
  Qm_Struct qm{};
  Init_Qm(&qm);
  qm.h = h;
  qm.zBot[0] = h;
  qm.bTop[0] = qm.bBot[0] = qm.b0[0] = b;
  qm.zRef = h / 2;
  qm.zLayerTop = zTop;
  qm.zLayerBot = zBot;
  qm.concrete.fc = fc;
  for (Qm_Stahllinie& law : qm.steel) {
    law = Qm_Stahllinie{fy, 1.0, epsU, 0.003, E, fy, 1.0, epsU, E, 0, 0};
  }
  return qm;
}

// The beam section of the design tables: 0.3 m x 0.5 m, layers at 0.04 and 0.45 m,
// fc 17000 kN/m² (C30/37, alpha_cc 0.85, gamma_c 1.5), fy 435000 kN/m², E 2e8, eps_u 25 ‰.
inline Qm_Struct Balken() {
  return Rechteck(0.3, 0.5, 0.04, 0.45, 17000.0, 435000.0, 2.0e8, 0.025);
}

// Parabola-rectangle block for eps_cu = 3.5 ‰, eps_c2 = 2 ‰: fullness and depth of the
// resultant below the compressed edge, both as fractions of the compression depth x.
constexpr double kAlphaR = 17.0 / 21.0;
constexpr double kKa = 99.0 / 238.0;

// A material record with one concrete item and two reinforcement items (all values 0), freed
// with the object.
struct Werkstoff {
  StahlBeton_Struct r;
  Werkstoff() {
    Init_StahlBeton_Struct(&r);
    Make_StahlBeton_Struct(&r, 1, 2);
  }
  ~Werkstoff() { Free_StahlBeton_Struct(&r); }
  Werkstoff(const Werkstoff&) = delete;
  Werkstoff& operator=(const Werkstoff&) = delete;
};
