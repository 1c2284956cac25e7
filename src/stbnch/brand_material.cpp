// Fire design of a section: exposure cases, grid, field, zone and isotherm methods.
#include "stbnch/brand_material.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "rcsection/sectionhelpers.h"
#include "stbnch/brand.h"
#include "stbnch/brand_auswertung.h"
#include "stbnch/brand_speicher.h"
#include "ui/dbgalloc.h"

namespace {

constexpr const char* kQuelle = "stbnch\\brand_material";

// Field geometry of one exposure case.
struct Fall {
  int shape = 0;
  double b1 = 0, h1 = 0, b2 = 0, h2 = 0, b3 = 0, h3 = 0;
  int e = 0;            // exposed sides in the field frame
  int angle = 0;        // orientation of the field frame
  int v = 1;            // row factor of the grid
  double F = 0;         // zone extent
  double I = 0;         // depth of the zone row
  double H = 0;         // depth of point M
  bool wHalfF = false;  // wHalf = F, else the largest half width
};

constexpr int L = 1, R = 2, U = 4, O = 8;  // left, right, bottom, top

bool Rechteck_Fall(const BetonBrandRes& r, Fall* f) {
  const double B = r.width, D = r.height;
  const int s = r.exposedSides & 15;
  auto quer = [&](bool gedreht) {  // the field is B x D, or D x B turned
    f->b1 = gedreht ? D : B;
    f->h1 = gedreht ? B : D;
  };
  const bool l = s & L, rr = s & R, u = s & U, o = s & O;
  const int seiten = (l ? 1 : 0) + (rr ? 1 : 0), flansch = (u ? 1 : 0) + (o ? 1 : 0);
  if (s == 15) {
    f->angle = D >= B ? 0 : 90;
    quer(f->angle == 90);
    f->e = 15, f->v = 2, f->F = f->b1 / 2, f->I = f->h1 / 2, f->H = f->h1 / 2;
  } else if (seiten == 2 && flansch == 0) {
    quer(false);
    f->e = 3, f->v = 1, f->F = B / 2, f->I = D / 2, f->H = D / 2;
  } else if (seiten == 2 && flansch == 1) {
    if (D >= B / 2) {
      f->angle = u ? 180 : 0;
      quer(false);
      f->e = 11, f->v = 2, f->F = B / 2, f->I = D / 2, f->H = D;
    } else {
      f->angle = u ? 270 : 90;
      quer(true);
      f->e = 13, f->v = 2, f->F = D, f->I = B / 2, f->H = B / 2, f->wHalfF = true;
    }
  } else if (seiten == 0 && flansch == 2) {
    f->angle = 90;
    quer(true);
    f->e = 3, f->v = 1, f->F = D / 2, f->I = B / 2, f->H = B / 2;
  } else if (seiten == 1 && flansch == 2) {
    if (B >= D / 2) {
      f->angle = rr ? 90 : 270;
      quer(true);
      f->e = 11, f->v = 2, f->F = D / 2, f->I = B / 2, f->H = B;
    } else {
      f->angle = rr ? 180 : 0;
      quer(false);
      f->e = 13, f->v = 2, f->F = B, f->I = D / 2, f->H = D / 2, f->wHalfF = true;
    }
  } else if (seiten == 1 && flansch == 1) {
    f->v = 2, f->wHalfF = true;
    if (D >= B) {
      f->angle = o ? 90 : 270;
      quer(true);
      f->F = D, f->I = B / 2;
      const bool fuenf = (o && l) || (u && rr);
      f->e = fuenf ? 5 : 9;
      f->H = fuenf ? 0.0 : B;
    } else {
      f->angle = l ? 0 : 180;
      quer(false);
      f->F = B, f->I = D / 2;
      const bool fuenf = (l && u) || (rr && o);
      f->e = fuenf ? 5 : 9;
      f->H = fuenf ? 0.0 : D;
    }
  } else if (seiten == 1) {
    f->angle = l ? 0 : 180;
    quer(false);
    f->e = 1, f->v = 1, f->F = B, f->I = D / 2, f->H = D / 2, f->wHalfF = true;
  } else if (flansch == 1) {
    f->angle = o ? 90 : 270;
    quer(true);
    f->e = 1, f->v = 1, f->F = D, f->I = B / 2, f->H = B / 2, f->wHalfF = true;
  } else {
    quer(false);
    f->e = 0, f->v = 1, f->F = B, f->I = D / 2, f->H = D / 2, f->wHalfF = true;
  }
  return true;
}

bool Zweiteil_Fall(BetonBrandRes& r, Fall* f) {
  const double B = r.width, D = r.height, b2 = r.bPart2, h2 = r.hPart2;
  const bool u = r.exposedSides & U, o = r.exposedSides & O;
  if (!u && !o) return false;
  f->shape = 2;
  f->v = 2;
  if (b2 > B + 0.001) {
    f->b1 = B, f->h1 = D - h2, f->b2 = b2, f->h2 = h2, f->F = B / 2;
    if (u && o)
      f->e = 15, f->H = D - 0.8 * h2;
    else if (o)
      f->e = 11, f->H = D;
    else
      f->e = 4, f->H = D - h2;
    f->I = f->H;
  } else if (b2 < B - 0.001) {
    f->angle = 180;
    f->b1 = b2, f->h1 = h2, f->b2 = B, f->h2 = D - h2, f->F = b2 / 2;
    if (u && o)
      f->e = 15, f->H = D - 0.8 * (D - h2);
    else if (u)
      f->e = 11, f->H = D;
    else
      f->e = 4, f->H = h2;
    f->I = f->H;
  } else {
    // Equal widths: a rectangle.
    r.shape = f->shape = 0;
    f->b1 = B, f->h1 = D, f->F = B / 2, f->I = D / 2;
    if (u && o)
      f->e = 15, f->H = D / 2;
    else if (u)
      f->e = 7, f->H = 0.0;
    else
      f->e = 11, f->H = D;
  }
  return true;
}

bool Dreiteil_Fall(const BetonBrandRes& r, Fall* f) {
  const double B = r.width, D = r.height;
  const int s = r.exposedSides;
  const bool seite = s & (L | R), u = s & U, o = s & O;
  f->shape = 3;
  f->b1 = B, f->h1 = D - r.hPart2 - r.hPart3;
  f->b2 = r.bPart2, f->h2 = r.hPart2, f->b3 = r.bPart3, f->h3 = r.hPart3;
  f->F = B / 2, f->v = 2;
  const double mitte = D - (D + r.hPart2 - r.hPart3) / 2.0;
  if (seite && u && o)
    f->e = 15, f->H = mitte;
  else if (seite && u)
    f->e = 7, f->H = 0.0;
  else if (seite && o)
    f->e = 11, f->H = D;
  else if (seite)
    f->e = 3, f->H = mitte;
  else if (o)
    f->e = 8, f->H = r.hPart3;
  else if (u)
    f->e = 4, f->H = D - r.hPart2;
  else
    return false;
  f->I = f->H;
  return true;
}

// Marks the concrete nodes of the damaged zone with kind 2.
void Geschaedigte_Knoten(BetonBrandRes& r, const Fall& f) {
  BetonHeatProfil& p = r.profile;
  const double az = r.az, W = f.b1, Hf = f.h1, D = r.height, wh = r.wHalf;
  const int e = f.e;
  for (int i = 0; i < p.nCells; ++i) {
    BetonHeatZelle& c = p.cells[i];
    if (c.kind == 0) continue;
    bool in = false;
    switch (f.shape) {
      case 1: in = std::hypot(c.y - W / 2, c.z - W / 2) >= W / 2 - az; break;
      case 0:
        in = ((e & 1) && c.y <= az) || ((e & 2) && c.y >= W - az) || ((e & 8) && c.z <= az) ||
             ((e & 4) && c.z >= Hf - az);
        break;
      case 2:
        if (c.z > f.h1) {
          in =
              ((e & 4) && c.z >= D - az) ||
              ((e & 8) && c.z <= f.h1 + az && (c.y <= wh - W / 2 + az || c.y >= wh + W / 2 - az)) ||
              (e == 15 && (c.y <= az || c.y >= f.b2 - az));
        } else {
          in = ((e & 1) && c.y <= wh - W / 2 + az) || ((e & 2) && c.y >= wh + W / 2 - az) ||
               ((e & 8) && c.z <= az);
        }
        break;
      case 3:
        if (c.z >= D - r.hPart2) {
          in = ((e & 4) && c.z >= D - az) ||
               (e == 15 && (c.y <= wh - f.b2 / 2 + az || c.y >= wh + f.b2 / 2 - az));
        } else if (c.z <= r.hPart3) {
          in = ((e & 8) && c.z <= az) ||
               (e == 15 && (c.y <= wh - f.b3 / 2 + az || c.y >= wh + f.b3 / 2 - az));
        } else {
          in = ((e & 1) && c.y <= wh - W / 2 + az) || ((e & 2) && c.y >= wh + W / 2 - az);
        }
        break;
      default: break;
    }
    if (in) c.kind = 2;
  }
}

// Isotherm method (EN 1992-1-2 B.1): depth of the isotherm T along the row of point M and
// the column through it, interpolated between the deepest node above T and its neighbour
// towards the centre.
void Isotherme(BetonBrandRes& r, const Fall& f) {
  const BetonHeatProfil& p = r.profile;
  const BetonHeatZelle* c = p.cells;
  const double T = r.isothermTemp, W = f.b1, Hf = 2.0 * f.I;
  double tiefe = 0.0, t_knoten = 0.0, d_nb = 0.0, t_nb = 0.0;
  bool gefunden = false;
  auto nimm = [&](const BetonHeatZelle& k, double d, int nb, bool alongY, double ref) {
    if (!(d > tiefe + 0.001)) return;
    tiefe = d;
    t_knoten = k.theta;
    gefunden = true;
    if (nb >= 0 && nb < p.nCells && c[nb].kind != 0) {
      const double nk = alongY ? c[nb].y : c[nb].z;
      d_nb = nk < ref ? nk : (alongY ? W : Hf) - nk;
      t_nb = c[nb].theta;
    } else {
      d_nb = d;
      t_nb = k.theta;
    }
  };
  for (int i = 0; i < p.nCells; ++i) {
    const BetonHeatZelle& k = c[i];
    if (k.kind == 0 || k.z != r.zM || !(k.theta > T + 0.001)) continue;
    if (k.y < r.wHalf)
      nimm(k, k.y, k.right, true, r.wHalf);
    else
      nimm(k, W - k.y, k.left, true, r.wHalf);
  }
  for (int i = 0; i < p.nCells; ++i) {
    const BetonHeatZelle& k = c[i];
    if (k.kind == 0 || k.y != r.wHalf || !(k.theta > T + 0.001)) continue;
    if (k.z < r.zM)
      nimm(k, k.z, k.below, false, r.zM);
    else
      nimm(k, Hf - k.z, k.above, false, r.zM);
  }
  if (gefunden && t_knoten >= T && t_nb <= T) {
    double az = r.az;
    Interpol_Linear(t_knoten, tiefe, t_nb, d_nb, T, &az);
    r.az = az;
  }
  if (r.hscClass >= 1 && r.hscClass <= 3) r.az *= r.azFactor;
}

void Punkt_M(BetonBrandRes& r) {
  r.thetaM = Get_Brand_Punkttemperatur(r.wHalf, r.zM, r.profile.nCells, r.profile.cells);
  r.kcM = Get_Beton_kc(r.thetaM, r.aggregate, r.hscClass, r.envCode);
}

// Zone method (EN 1992-1-2 B.2). 1 done, 0 no zone warmer than 20 °C or no memory.
int Zonen(BetonBrandRes& r, const Fall& f) {
  const int n = r.nZones;
  auto* temps = static_cast<double*>(Dbg_Calloc(kQuelle, 0, "Zonen", n, sizeof(double)));
  auto* kcs = static_cast<double*>(Dbg_Calloc(kQuelle, 0, "Zonen", n, sizeof(double)));
  auto frei = [&]() {
    if (temps) Dbg_Free(kQuelle, 0, "Zonen", temps);
    if (kcs) Dbg_Free(kQuelle, 0, "Zonen", kcs);
  };
  if (!temps || !kcs) {
    frei();
    return 0;
  }
  const BetonHeatProfil& p = r.profile;
  const double s = f.F / n, y0 = r.wHalf - f.F, zr = Round_Zellen(f.I / p.dz) * p.dz;
  double summe = 0.0;
  int gezaehlt = 0;
  for (int j = 0; j < n; ++j) {
    temps[j] = Calc_Brand_Bereichstemperatur(y0 + j * s - 0.01, zr - 0.01, y0 + (j + 1) * s + 0.01,
                                             zr + 0.01, p.nCells, p.cells, 0);
    if (temps[j] > 19.999) {
      kcs[j] = Get_Beton_kc(temps[j], r.aggregate, r.hscClass, r.envCode);
      summe += kcs[j];
      ++gezaehlt;
    }
  }
  if (gezaehlt == 0) {
    frei();
    return 0;
  }
  // EN 1992-1-2 (B.11): k_c,m = (1 - 0.2/n)/n sum k_c(theta_i); the factor allows for the
  // temperature varying within each zone.
  const double kcm = (1.0 - 0.2 / gezaehlt) * summe / gezaehlt;
  r.thetaMean = Get_Brand_Maxtemperatur(p.nCells, p.cells) >= 100.0
                    ? Get_Beton_kc_Temperatur(kcm, r.aggregate, r.envCode)
                    : 20.0;
  r.kcMean = Get_Beton_kc(r.thetaMean, r.aggregate, r.hscClass, r.envCode);
  Punkt_M(r);
  // EN 1992-1-2 (B.12) a_z = w [1 - k_c,m / k_c(theta_M)]; with azPower the exponent 4/3
  // (a little above the 1.3 of (B.13) for columns and walls, so the larger zone).
  double q = r.kcM > 0.0 ? r.kcMean / r.kcM : 0.0;
  if (r.azPower) q = std::pow(std::max(q, 0.0), 4.0 / 3.0);
  r.az = (1.0 - q) * f.F;
  if (r.zoneTemps) Dbg_Free(kQuelle, 0, "Zonen", r.zoneTemps);
  if (r.zoneKc) Dbg_Free(kQuelle, 0, "Zonen", r.zoneKc);
  r.zoneTemps = temps;
  r.zoneKc = kcs;
  return 1;
}

}  // namespace

int Clear_BetonBrandRes(BetonBrandRes* r) {
  r->shape = r->exposedSides = r->duration = r->nZones = r->azPower = r->aggregate = 0;
  r->fireOption = r->conductivityUpper = r->envCode = r->gridRefinement = r->method = 0;
  r->resultSwitch = 0;
  r->width = r->height = r->bPart2 = r->hPart2 = r->bPart3 = r->hPart3 = 0.0;
  r->density = r->alphaC = r->emissivity = r->moisture = r->isothermTemp = 0.0;
  r->heatOption = r->conductivityMode = r->hscClass = 0;
  r->conductivityFactor = r->azFactor = 0.0;
  return 0;
}

int Init_BetonBrandRes(BetonBrandRes* r) {
  Init_BetonHeatProfil(&r->profile);
  if (r->zoneTemps) Dbg_Free(kQuelle, 0, "Init_BetonBrandRes", r->zoneTemps);
  if (r->zoneKc) Dbg_Free(kQuelle, 0, "Init_BetonBrandRes", r->zoneKc);
  r->zoneTemps = r->zoneKc = nullptr;
  Clear_BetonBrandRes(r);
  r->az = r->kcMean = r->thetaMean = r->wHalf = r->zM = 0.0;
  r->thetaM = r->kcM = r->thetaResult = r->kcResult = 0.0;
  return 0;
}

int Brand_Beton_Material(BetonBrandRes* rp) {
  BetonBrandRes& r = *rp;
  if (r.nZones < 3) r.nZones = 3;
  // The results of an earlier design never stand in for this one (an isotherm that is not
  // reached leaves no damaged zone, not the last section's).
  r.az = r.kcMean = r.thetaMean = r.wHalf = r.zM = 0.0;
  r.thetaM = r.kcM = r.thetaResult = r.kcResult = 0.0;
  Fall f;
  switch (r.shape) {
    case 0: Rechteck_Fall(r, &f); break;
    case 1:
      f.shape = 1, f.b1 = 2.0 * r.height, f.h1 = 2.0 * r.width;
      f.e = (r.exposedSides & 15) ? 15 : 0;
      f.v = 2, f.F = r.height - r.width, f.I = f.H = r.height, f.wHalfF = true;
      break;
    case 2:
      if (!Zweiteil_Fall(r, &f)) return 0;
      break;
    case 3:
      if (!Dreiteil_Fall(r, &f)) return 0;
      break;
    default: return 0;
  }
  const double halb = std::max({f.b1, f.b2, f.b3}) / 2.0;
  // Grid: 2 (refinement + 1) cells per zone across the zone extent.
  const double zelle = f.F / (2.0 * (r.gridRefinement + 1) * r.nZones);
  if (!(zelle > 0.0)) return 0;
  int k = static_cast<int>(halb / zelle + 0.9);
  k = (k + 1) / 2 * 2;
  BetonHeatInput& in = BetonHeat_Input;
  Init_BetonHeatInput(&in);
  in.shape = f.shape;
  in.b1 = f.b1, in.h1 = f.h1, in.b2 = f.b2, in.h2 = f.h2, in.b3 = f.b3, in.h3 = f.h3;
  in.ny = 2 * k;
  in.nz = k * f.v;
  in.exposedSides = f.e;
  in.duration = r.duration;
  in.theta0 = 20.0;
  in.moisture = r.moisture;
  in.density = r.density;
  in.alphaC = r.alphaC;
  in.emissivity = r.emissivity;
  in.aggregate = r.aggregate;
  in.conductivityUpper = r.conductivityUpper;
  in.envCode = r.envCode;
  in.heatOption = r.heatOption;
  in.conductivityMode = r.conductivityMode;
  in.conductivityFactor = r.conductivityFactor;

  r.profile.angle = f.angle;
  if (!Check_Brand_Beton(&r)) {
    const int e = BetonHeatTransport(&in);
    r.profile.dy = in.profile.dy;
    r.profile.dz = in.profile.dz;
    r.profile.dt = in.profile.dt;
    if (e <= 0) {
      Init_BetonHeatProfil(&in.profile);
      return e;
    }
    if (r.profile.cells) Dbg_Free(kQuelle, 0, "Brand_Beton_Material", r.profile.cells);
    r.profile.status = in.profile.status;
    r.profile.nCells = in.profile.nCells;
    r.profile.cells = in.profile.cells;
    in.profile.cells = nullptr;
    in.profile.nCells = 0;
    Save_Brand_Beton(&r);
  }
  r.wHalf = f.wHalfF ? f.F : halb;
  r.zM = r.profile.dz > 0.0 ? Round_Zellen(f.H / r.profile.dz) * r.profile.dz : 0.0;

  if (r.method == 0 || r.method == 2 || r.method == 3) {
    if (!Zonen(r, f)) return 0;
  } else if (r.method == 1) {
    Isotherme(r, f);
    Punkt_M(r);
  } else {
    return 0;
  }
  Geschaedigte_Knoten(r, f);

  bool kc_offen = true;
  if (r.method == 2) {
    const double grenze = r.envCode != 0 ? 100.0 : 75.0;
    r.thetaResult = r.thetaM > grenze ? r.thetaM : grenze;
  } else if (r.method == 3) {
    r.thetaResult = r.thetaM > 100.0 ? r.thetaM : 100.0;
  } else if (r.method == 0 && r.resultSwitch < 0) {
    r.thetaResult = r.thetaMean;
    r.kcResult = r.kcMean;
    kc_offen = false;
  } else if (r.resultSwitch != 0) {
    r.thetaResult = r.thetaM;
    r.kcResult = r.kcM;
    kc_offen = false;
  } else {
    const BetonHeatProfil& p = r.profile;
    double y0 = p.cells[0].y, y1 = y0, z0 = p.cells[0].z, z1 = z0;
    for (int i = 1; i < p.nCells; ++i) {
      y0 = std::min(y0, p.cells[i].y), y1 = std::max(y1, p.cells[i].y);
      z0 = std::min(z0, p.cells[i].z), z1 = std::max(z1, p.cells[i].z);
    }
    double strain = 0.0;
    r.thetaResult = Calc_Brand_Dehnungstemperatur(y0 - 0.01, z0 - 0.01, y1 + 0.01, z1 + 0.01,
                                                  p.nCells, p.cells, r.aggregate, &strain);
  }
  if (kc_offen) r.kcResult = Get_Beton_kc(r.thetaResult, r.aggregate, r.hscClass, r.envCode);
  return 1;
}
