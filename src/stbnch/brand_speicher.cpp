// The store of computed temperature fields of the fire design.
#include "stbnch/brand_speicher.h"

#include <cmath>
#include <cstring>

#include "ui/dbgalloc.h"

namespace {
constexpr const char* kQuelle = "stbnch\\brand_speicher";
}

BetonBrandRes Brand_Profilspeicher[kBrandSpeicher];
int Brand_Profilanzahl = 0;

int Save_Brand_Beton(const BetonBrandRes* r) {
  if (!r || r->profile.nCells <= 0 || !r->profile.cells) return 0;
  const int slot = Brand_Profilanzahl > kBrandSpeicher - 1 ? 0 : Brand_Profilanzahl;
  BetonBrandRes& s = Brand_Profilspeicher[slot];
  Init_BetonBrandRes(&s);
  auto* kopie = static_cast<BetonHeatZelle*>(
      Dbg_Calloc(kQuelle, 0, "Save_Brand_Beton", r->profile.nCells, sizeof(BetonHeatZelle)));
  if (!kopie) return 0;
  std::memcpy(kopie, r->profile.cells, sizeof(BetonHeatZelle) * r->profile.nCells);
  s = *r;  // inputs and results; the owned parts are replaced below
  s.zoneTemps = s.zoneKc = nullptr;
  s.profile.cells = kopie;
  Brand_Profilanzahl = slot + 1;
  return 1;
}

int Check_Brand_Beton(BetonBrandRes* r) {
  auto nah = [](double a, double b, double tol) { return std::fabs(a - b) < tol; };
  for (int i = 0; i < Brand_Profilanzahl && i < kBrandSpeicher; ++i) {
    const BetonBrandRes& s = Brand_Profilspeicher[i];
    if (s.shape != r->shape || s.exposedSides != r->exposedSides || s.duration != r->duration ||
        s.nZones != r->nZones || s.aggregate != r->aggregate ||
        s.conductivityUpper != r->conductivityUpper || s.envCode != r->envCode ||
        s.gridRefinement != r->gridRefinement || s.heatOption != r->heatOption ||
        s.conductivityMode != r->conductivityMode || s.hscClass != r->hscClass)
      continue;
    if (!nah(s.width, r->width, 0.1) || !nah(s.height, r->height, 0.1) ||
        !nah(s.bPart2, r->bPart2, 0.1) || !nah(s.hPart2, r->hPart2, 0.1) ||
        !nah(s.bPart3, r->bPart3, 0.1) || !nah(s.hPart3, r->hPart3, 0.1))
      continue;
    if (!nah(s.density, r->density, 0.001) || !nah(s.alphaC, r->alphaC, 0.001) ||
        !nah(s.emissivity, r->emissivity, 0.001) || !nah(s.moisture, r->moisture, 0.001) ||
        !nah(s.conductivityFactor, r->conductivityFactor, 0.001))
      continue;
    if (r->profile.status >= 0 && r->profile.status != s.profile.status) continue;
    if (s.profile.nCells <= 0 || !s.profile.cells) continue;
    void* neu = Dbg_Realloc(kQuelle, 0, "Check_Brand_Beton", r->profile.cells,
                            static_cast<int>(sizeof(BetonHeatZelle)) * s.profile.nCells);
    if (!neu) return 0;
    r->profile.cells = static_cast<BetonHeatZelle*>(neu);
    std::memcpy(r->profile.cells, s.profile.cells, sizeof(BetonHeatZelle) * s.profile.nCells);
    r->profile.nCells = s.profile.nCells;
    r->profile.status = s.profile.status;
    r->profile.angle = s.profile.angle;
    r->profile.dy = s.profile.dy;
    r->profile.dz = s.profile.dz;
    r->profile.dt = s.profile.dt;
    return 1;
  }
  return 0;
}

void Reset_Brand_Profilspeicher() {
  for (BetonBrandRes& s : Brand_Profilspeicher) Init_BetonBrandRes(&s);
  Brand_Profilanzahl = 0;
}
