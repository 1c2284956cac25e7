// Stand-in until the member design is built: the input test, then "cannot be determined"
// for every point that needs a design.
#include "bemess/stab_bemessung.h"

#include <cmath>

void Calc_Stab_Bemessung(Stab_BemPunkt* pt) {
  pt->flags = 0;
  pt->as_oben = pt->as_unten = pt->asw = pt->as_min = pt->asw_min = pt->grad = 0.0;

  // Section and bar input (cm, mm): too small or an axis distance outside the section.
  if (pt->h < 0.09 || pt->b < 0.09 || pt->r < 0.09 || pt->r > 0.5 * pt->h - 0.09 ||
      pt->d_stab < 0.09 || (pt->rissnachweis && pt->wk < 0.009)) {
    pt->flags = STAB_BEM_EINGABE;
    return;
  }
  if (std::fabs(pt->M) < 0.01 && std::fabs(pt->V) < 0.01) return;

  pt->flags |= STAB_BEM_BIEGUNG;
  pt->as_oben = pt->as_unten = pt->grad = -1.0;
  if (pt->schubbemessung) {
    pt->flags |= STAB_BEM_SCHUB;
    pt->asw = pt->asw_min = -1.0;
  }
  if (pt->rissnachweis) {
    pt->flags |= STAB_BEM_RISS;
    pt->as_min = -1.0;
  }
}
