// Evaluation of the temperature field of the fire design.
#include "stbnch/brand_auswertung.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "rcsection/sectionhelpers.h"
#include "stbnch/brand.h"
#include "stbnch/heat.h"
#include "section/xmasque.h"

int Brand_Zellfilter = 0;

void Reset_Brand_Zellfilter() { Brand_Zellfilter = 0; }
void Set_Brand_Zellfilter(int value) { Brand_Zellfilter = value; }

namespace {

bool Beton(const BetonHeatZelle& c) { return c.kind != 0; }

// The neighbour at index i when it exists and is concrete, else null.
const BetonHeatZelle* Nachbar(const BetonHeatZelle* cells, int n, int i) {
  if (i < 0 || i >= n || !Beton(cells[i])) return nullptr;
  return &cells[i];
}

double Lerp(double x1, double y1, double x2, double y2, double x) {
  double y = y1;
  Interpol_Linear(x1, y1, x2, y2, x, &y);
  return y;
}

// Half the distance to a neighbour along one axis (0 without one).
double Halb(const BetonHeatZelle* cells, int n, int i, const BetonHeatZelle& c, bool alongY) {
  const BetonHeatZelle* nb = Nachbar(cells, n, i);
  if (!nb) return 0.0;
  return 0.5 * std::fabs(alongY ? nb->y - c.y : nb->z - c.z);
}

// Control rectangle of a node: extents hy, hz and centroid (yc, zc).
void Kontrollflaeche(const BetonHeatZelle* cells, int n, const BetonHeatZelle& c, double* hy,
                     double* hz, double* yc, double* zc) {
  *yc = c.y;
  *zc = c.z;
  const int f = c.flags;
  const double voll_y = Halb(cells, n, c.left, c, true) + Halb(cells, n, c.right, c, true);
  const double voll_z = Halb(cells, n, c.above, c, false) + Halb(cells, n, c.below, c, false);
  auto halb_z = [&]() {
    if (f & 8) {
      *hz = Halb(cells, n, c.below, c, false);
      *zc = c.z + *hz / 2.0;
    } else if (f & 4) {
      *hz = Halb(cells, n, c.above, c, false);
      *zc = c.z - *hz / 2.0;
    } else {
      *hz = 0.0;
    }
  };
  auto halb_y = [&]() {
    if (f & 1) {
      *hy = Halb(cells, n, c.right, c, true);
      *yc = c.y + *hy / 2.0;
    } else if (f & 2) {
      *hy = Halb(cells, n, c.left, c, true);
      *yc = c.y - *hy / 2.0;
    } else {
      *hy = 0.0;
    }
  };
  if (f & 0x10) {  // outer corner
    halb_z();
    halb_y();
  } else if ((f & 0x20) || !(f & 0xF)) {  // re-entrant corner or inner node
    *hy = voll_y;
    *hz = voll_z;
  } else if (f & 0xC) {  // top or bottom edge
    *hy = voll_y;
    halb_z();
  } else {  // side edge
    *hz = voll_z;
    halb_y();
  }
}

}  // namespace

double Get_Brand_Punkttemperatur(double y, double z, int nCells, const BetonHeatZelle* cells) {
  if (nCells <= 0 || !cells) return 0.0;
  if (y < cells[0].y || z < cells[0].z) return 0.0;
  const BetonHeatZelle& L = cells[nCells - 1];
  if (y > L.y) y = 2.0 * L.y - y;
  if (z > L.z) z = 2.0 * L.z - z;
  int idx = -1;
  for (int i = 0; i < nCells; ++i)
    if (y <= cells[i].y && z <= cells[i].z) {
      idx = i;
      break;
    }
  if (idx < 0) return 0.0;
  if (!Beton(cells[idx])) {
    const BetonHeatZelle& c = cells[idx];
    const int order[4] = {c.left, c.right, c.above, c.below};
    int found = -1;
    for (int j : order)
      if (Nachbar(cells, nCells, j)) {
        found = j;
        break;
      }
    if (found < 0) return 0.0;
    idx = found;
  }
  const BetonHeatZelle& N = cells[idx];
  if (idx == 0) return N.theta;
  const BetonHeatZelle* A = Nachbar(cells, nCells, N.left);
  if (!A) A = &N;
  const BetonHeatZelle* U = Nachbar(cells, nCells, N.above);
  if (!U) U = &N;
  const BetonHeatZelle* V = Nachbar(cells, nCells, U->left);
  if (!V) V = U;
  const double t1 = Lerp(N.y, N.theta, A->y, A->theta, y);
  const double t2 = Lerp(U->y, U->theta, V->y, V->theta, y);
  return Lerp(N.z, t1, U->z, t2, z);
}

double Get_Brand_Maxtemperatur(int nCells, const BetonHeatZelle* cells) {
  double m = 0.0;
  for (int i = 0; cells && i < nCells; ++i)
    if (Beton(cells[i])) m = std::max(m, cells[i].theta);
  return m;
}

double Calc_Brand_Bereichstemperatur(double y0, double z0, double y1, double z1, int nCells,
                                     const BetonHeatZelle* cells, int skipKind2) {
  double s = 0.0;
  int n = 0;
  for (int i = 0; cells && i < nCells; ++i) {
    const BetonHeatZelle& c = cells[i];
    if (!Beton(c) || (skipKind2 == 1 && c.kind == 2)) continue;
    if (c.y < y0 || c.y > y1 || c.z < z0 || c.z > z1) continue;
    s += c.theta;
    ++n;
  }
  return n > 0 ? s / n : 0.0;
}

double Calc_Brand_Dehnungstemperatur(double y0, double z0, double y1, double z1, int nCells,
                                     const BetonHeatZelle* cells, int aggregate, double* strain) {
  double s = 0.0;
  int n = 0;
  for (int i = 0; cells && i < nCells; ++i) {
    const BetonHeatZelle& c = cells[i];
    if (!Beton(c) || (Brand_Zellfilter == 1 && c.kind == 2)) continue;
    if (c.y < y0 || c.y > y1 || c.z < z0 || c.z > z1) continue;
    s += 1000.0 * Get_Beton_Waermedehnung(c.theta, aggregate);
    ++n;
  }
  if (n == 0) {
    if (strain) *strain = 0.0;
    return 0.0;
  }
  double m = s / n;
  const double theta = Calc_Temperatur_aus_Dehnung(&m, aggregate);
  if (strain) *strain = m;
  return theta;
}

double Calc_Brand_Mitteldehnung(int nCells, const BetonHeatZelle* cells, int angle, int aggregate,
                                int band) {
  if (nCells <= 0 || !cells) return 0.0;
  double ymin = cells[0].y, ymax = ymin, zmin = cells[0].z, zmax = zmin;
  for (int i = 1; i < nCells; ++i) {
    ymin = std::min(ymin, cells[i].y);
    ymax = std::max(ymax, cells[i].y);
    zmin = std::min(zmin, cells[i].z);
    zmax = std::max(zmax, cells[i].z);
  }
  double y0 = ymin - 0.01, y1 = ymax + 0.01, z0 = zmin - 0.01, z1 = zmax + 0.01;
  if (band != 0) {
    if (angle == 0 || angle == 180) {
      z0 = 0.5 * (zmax - zmin) - 0.01;
      z1 = 0.5 * (zmax - zmin) + 0.01;
    } else if (angle == 90 || angle == 270) {
      y0 = 0.5 * (ymax - ymin) - 0.01;
      y1 = 0.5 * (ymax - ymin) + 0.01;
    } else {
      return 0.0;
    }
  }
  double strain = 0.0;
  Calc_Brand_Dehnungstemperatur(y0, z0, y1, z1, nCells, cells, aggregate, &strain);
  return strain;
}

void Calc_Brand_Dehnungsebene_Zellen(int nCells, const BetonHeatZelle* cells, int angle,
                                     int aggregate, int filter, double* mean, double* curvY,
                                     double* curvZ) {
  *mean = *curvY = *curvZ = 0.0;
  auto zaehlt = [&](const BetonHeatZelle& c) { return Beton(c) && !(filter == 1 && c.kind == 2); };
  double A = 0.0, Sy0 = 0.0, Sz0 = 0.0;
  for (int i = 0; cells && i < nCells; ++i) {
    if (!zaehlt(cells[i])) continue;
    double hy, hz, yc, zc;
    Kontrollflaeche(cells, nCells, cells[i], &hy, &hz, &yc, &zc);
    A += hy * hz;
    Sy0 += hy * hz * yc;
    Sz0 += hy * hz * zc;
  }
  if (std::fabs(A) < 0.001) return;
  const double Y = Sy0 / A, Z = Sz0 / A;
  double S0 = 0.0, Sy = 0.0, Sz = 0.0, Iy = 0.0, Iz = 0.0;
  for (int i = 0; i < nCells; ++i) {
    if (!zaehlt(cells[i])) continue;
    double hy, hz, yc, zc;
    Kontrollflaeche(cells, nCells, cells[i], &hy, &hz, &yc, &zc);
    const double a = hy * hz, eps = Get_Beton_Waermedehnung(cells[i].theta, aggregate);
    const double dy = yc - Y, dz = zc - Z;
    S0 += a * eps;
    Sy += a * eps * dy;
    Sz += a * eps * dz;
    Iy += a * (hy * hy / 12.0 + dy * dy);
    Iz += a * (hz * hz / 12.0 + dz * dz);
  }
  if (std::fabs(Iz) < 0.001 || std::fabs(Iy) < 0.001) return;
  *mean = S0 / A;
  const double kz = 100.0 * Sz / Iz, ky = 100.0 * Sy / Iy;  // per cm -> per m
  switch (angle) {
    case 0: *curvY = -ky, *curvZ = -kz; break;
    case 90: *curvY = kz, *curvZ = -ky; break;
    case 180: *curvY = ky, *curvZ = kz; break;
    case 270: *curvY = -kz, *curvZ = ky; break;
    default: break;
  }
}

void Calc_Brand_Dehnungsebene(int nCells, const BetonHeatZelle* cells, int angle, int aggregate,
                              double* epsMean, double* kappa, double* direction) {
  double mean, c1, c2;
  Calc_Brand_Dehnungsebene_Zellen(nCells, cells, angle, aggregate, Brand_Zellfilter, &mean, &c1,
                                  &c2);
  *epsMean = 1000.0 * mean;
  *kappa = std::sqrt(c1 * c1 + c2 * c2);
  *direction = std::atan2(c2, c1);
  if (*kappa < 1e-8) *kappa = *direction = 0.0;
}

double Calc_Druckspannung_2Promille(double value, double) {
  return value > 0.0 ? -0.002 * value : 0.0;
}

void Transform_Brand_Koordinaten(double* y, double* z, int angle, int centred, double B, double H) {
  const double y0 = *y, z0 = *z;
  switch (angle) {
    case 0:
      *y = B / 2.0 - y0;
      *z = centred == 1 ? H / 2.0 - z0 : H - z0;
      break;
    case 90:
      *y = centred == 1 ? H / 2.0 - z0 : H - z0;
      *z = B / 2.0 + y0;
      break;
    case 180:
      *y = y0 + B / 2.0;
      *z = centred == 1 ? z0 + H / 2.0 : z0;
      break;
    case 270:
      *y = centred == 1 ? z0 + H / 2.0 : z0;
      *z = B / 2.0 - y0;
      break;
    default: break;
  }
}

int Get_Brand_Stabtemperaturen(double B, double H, BTN_Querschnitt* q, int nCells,
                               const BetonHeatZelle* cells, int angle, int centred, int n,
                               double* values) {
  int k = 0;
  const int ng = Count_BTN_Querschnittsgruppen(q);
  for (int g = 0; g < ng && k < n; ++g) {
    const BTN_Querschnittsgruppe* grp = Get_BTN_Querschnittsgruppe(q, g);
    if (!grp || !grp->linie || (grp->linie->typ & 0x3FFF) != kBTN_Stahl) continue;
    if (grp->art != kBTN_Punktgruppe) continue;  // line groups are not made by this program
    const int np = Count_BTN_Querschnittspunkte(grp);
    for (int p = 0; p < np && k < n; ++p) {
      const BTN_Querschnittspunkt* pt = Get_BTN_Querschnittspunkt(grp, p);
      double y = 100.0 * pt->knoten->y, z = 100.0 * pt->knoten->z;
      Transform_Brand_Koordinaten(&y, &z, angle, centred, B, H);
      values[k++] = Get_Brand_Punkttemperatur(y, z, nCells, cells);
    }
  }
  return k;
}

int Move_BTN_Querschnitt(BTN_Querschnitt* q, double dy, double dz) {
  if (!q) return 0;
  dy *= 0.01;
  dz *= 0.01;
  std::vector<BTN_Querschnittsknoten*> bewegt;  // a node shared by groups moves once
  auto schieben = [&](BTN_Querschnittsknoten* k) {
    if (!k || std::find(bewegt.begin(), bewegt.end(), k) != bewegt.end()) return;
    bewegt.push_back(k);
    Set_BTN_Querschnittsknoten(k, k->y + dy, k->z + dz);
  };
  const int ng = Count_BTN_Querschnittsgruppen(q);
  for (int g = 0; g < ng; ++g) {
    BTN_Querschnittsgruppe* grp = Get_BTN_Querschnittsgruppe(q, g);
    if (!grp) continue;
    switch (grp->art) {
      case kBTN_Punktgruppe:
        for (int p = 0; p < Count_BTN_Querschnittspunkte(grp); ++p)
          schieben(Get_BTN_Querschnittspunkt(grp, p)->knoten);
        break;
      case kBTN_Flaeche:
        for (int e = 0; e < Count_BTN_Flaechenkanten(grp); ++e) {
          BTN_Querschnittskante* k = Get_BTN_Flaechenkante(grp, e);
          schieben(k->anfang);
          schieben(k->ende);
        }
        break;
      case kBTN_Kreis: schieben(grp->zentrum); break;
      default: break;
    }
  }
  return Prepare_BTN_Querschnitt(q, kBTN_Gueltig_Alle);
}
