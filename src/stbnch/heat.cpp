// Temperature field of a concrete cross-section under the standard fire: the records, the grid
// and its classification, the node balances and the time stepping (the thermal laws are in
// heat_gesetze.cpp, the wait box in heat_wartebox.cpp).
#include "stbnch/heat.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include "platform/events.h"
#include "platform/fonts.h"
#include "platform/messages.h"
#include "platform/screen.h"
#include "stbnch/heat_intern.h"
#include "stbnch/heat_tabelle.h"
#include "ui/dbgalloc.h"
#include "ui/sanduhr.h"

BetonHeatInput BetonHeat_Input;

namespace {

using heat_intern::kKelvin;
using heat_intern::kSigma;
using heat_intern::kThetaMax;
constexpr double kErsterSchritt = 1.0;      // first time step, min
constexpr double kFortschritt = 1.0;        // progress interval, min
constexpr double kSchrittFaktor = 0.9;      // step reduction on a swinging iteration
constexpr double kKleinsterSchritt = 1e-4;  // min
constexpr double kToleranz = 1e-6;          // °C
constexpr int kMaxIterationen = 1000;
constexpr double kZeitToleranz = 0.001;    // min
constexpr double kMittel = 0.5;            // weight of the step mean of the properties
constexpr double kKleinsteTeilung = 0.01;  // cm
// Units of the node balance: W/(m K) K over cm-lengths, cm² areas and min:
// d theta = dt 60 (sum lambda dtheta (face / distance) + q face 0.01) / (rho c A 1e-4).
constexpr double kLeitFaktor = 100.0;
constexpr double kZeitFaktor = 6000.0;
// Stability of the explicit step: dt (min) <= 2 min(dy², dz²) rho c / (9.6e6 lambda), half of
// the two-dimensional limit dx² rho c / (4 lambda) in these units.
constexpr double kStabilitaet = 9600000.0;

const char kQuelle[] = "stbnch\\heat";
const char kFunktion[] = "BetonHeatTransport";

}  // namespace

// --- records ------------------------------------------------------------------------------

int Init_BetonHeatProfil(BetonHeatProfil* p) {
  if (p->cells) Dbg_Free(kQuelle, __LINE__, kFunktion, p->cells);
  std::memset(p, 0, sizeof *p);
  return 0;
}

int Init_BetonHeatInput(BetonHeatInput* in) {
  in->shape = 0;
  in->b1 = in->h1 = in->b2 = in->h2 = 0.0;
  in->ny = in->nz = 0;
  in->exposedSides = 0;
  in->moisture = 1.5;
  in->duration = 30.0;
  in->theta0 = 20.0;
  in->density = 2300.0;
  in->alphaC = 25.0;
  in->emissivity = 0.7;
  in->heatOption = 1;
  in->conductivityMode = 0;
  in->conductivityFactor = 0.0;
  Init_BetonHeatProfil(&in->profile);
  return 0;
}

void Init_BetonHeatZellen(BetonHeatZelle* c, int n) {
  for (int i = 0; i < n; ++i) {
    c[i] = BetonHeatZelle{};
    c[i].left = c[i].right = c[i].below = c[i].above = -1;
  }
}

// --- the field ----------------------------------------------------------------------------

namespace {

struct Feld {
  BetonHeatInput* in;
  BetonHeatZelle* c;
  int n;
  double dy, dz;
  bool eindim;
};

bool Da(const BetonHeatZelle* c, int k) { return k >= 0 && c[k].kind != 0; }

// Widens part k when it is within about one spacing of part 1: b_k in (b1 - dy/2, b1 + dy)
// becomes b1 + 2 dy (written back).
void Verbreitere(double b1, double* bk, double dy) {
  if (b1 - dy / 2.0 < *bk && *bk < b1 + dy) *bk = b1 + 2.0 * dy;
}

// Grid spacings, overall width B and height H; false for an unknown shape.
bool Raster(BetonHeatInput* in, double* dy, double* dz, double* B, double* H, bool* eindim) {
  *eindim = false;
  switch (in->shape) {
    case 0:
      *dy = in->b1 / in->ny;
      *dz = in->h1 / in->nz;
      *B = in->b1;
      *H = in->h1;
      if (!(in->exposedSides & 12)) {
        *eindim = true;
        while (*dy > 2.0 * *dz) *dy /= 2.0;
      } else if (*dz > 2.0 * *dy) {
        while (*dz > 2.0 * *dy) *dz /= 2.0;
      } else {
        while (*dy > 2.0 * *dz) *dy /= 2.0;
      }
      return true;
    case 1:
      *dy = *dz = in->b1 / in->ny;
      *B = *H = in->b1;
      return true;
    case 2:
      *dy = std::fmax(in->b1, in->b2) / in->ny;
      *H = in->h1 + in->h2;
      *dz = *H / in->nz;
      if (in->b1 - *dy / 2.0 < in->b2 && in->b2 < in->b1 + *dy)
        in->b2 = in->b1 + 2.0 * *dy;
      else if (in->b2 - *dy / 2.0 < in->b1 && in->b1 < in->b2 + *dy)
        in->b1 = in->b2 + 2.0 * *dy;
      *B = std::fmax(in->b1, in->b2);
      *dy = *B / in->ny;
      return true;
    case 3:
      *dy = std::fmax(in->b1, std::fmax(in->b2, in->b3)) / in->ny;
      *H = in->h1 + in->h2 + in->h3;
      *dz = *H / in->nz;
      Verbreitere(in->b1, &in->b2, *dy);
      Verbreitere(in->b1, &in->b3, *dy);
      *B = std::fmax(in->b1, std::fmax(in->b2, in->b3));
      *dy = *B / in->ny;
      return true;
    default: return false;
  }
}

void Klassifiziere(Feld& f, double B) {
  BetonHeatInput* in = f.in;
  BetonHeatZelle* c = f.c;
  const int n = f.n;
  const double dy = f.dy, dz = f.dz;
  const double R = in->b1 / 2.0, Ri = in->h1 / 2.0;
  for (int i = 0; i < n; ++i) {
    const double y = c[i].y, z = c[i].z, ym = std::fabs(y - B / 2.0);
    int kind = 1;
    switch (in->shape) {
      case 1: {
        const double r = std::hypot(y - R, z - R);
        kind = Ri - dy / 2.0 <= r && r <= R + dy / 2.0;
        break;
      }
      case 2:
        kind = (z > in->h1 - dy / 2.0 && ym < in->b2 / 2.0 + dy / 2.0) ||
               (z < in->h1 + dy / 2.0 && ym < in->b1 / 2.0 + dy / 2.0);
        break;
      case 3:
        kind = (z > in->h1 + in->h3 - dy / 2.0 && ym < in->b2 / 2.0 + dy / 2.0) ||
               (z < in->h3 + dy / 2.0 && ym < in->b3 / 2.0 + dy / 2.0) ||
               (in->h3 - dy / 2.0 < z && z < in->h3 + in->h1 + dy / 2.0 &&
                ym < in->b1 / 2.0 + dy / 2.0);
        break;
      default: break;
    }
    c[i].kind = kind;
  }
  if (in->shape == 1) {  // single nodes between two gaps are no concrete
    std::vector<int> drop(n, 0);
    for (int i = 0; i < n; ++i)
      if (c[i].kind == 1 &&
          ((!Da(c, c[i].above) && !Da(c, c[i].below)) || (!Da(c, c[i].left) && !Da(c, c[i].right))))
        drop[i] = 1;
    for (int i = 0; i < n; ++i)
      if (drop[i]) c[i].kind = 0;
  }
  for (int i = 0; i < n; ++i) {
    BetonHeatZelle& z = c[i];
    if (z.kind != 1) continue;
    int fl = 0;
    if (!Da(c, z.above)) fl |= 8;
    if (!Da(c, z.below)) fl |= 4;
    if (!Da(c, z.left)) fl |= 1;
    if (!Da(c, z.right)) fl |= 2;
    if (!fl) {  // diagonals: a re-entrant corner
      for (int s : {z.left, z.right}) {
        if (!Da(c, c[s].below)) fl |= 4;
        if (!Da(c, c[s].above)) fl |= 8;
      }
      for (int s : {z.below, z.above}) {
        if (!Da(c, c[s].left)) fl |= 1;
        if (!Da(c, c[s].right)) fl |= 2;
      }
    }
    if ((fl & 1) && (fl & 2) && (fl & 12)) fl &= ~3;
    if ((fl & 4) && (fl & 8) && (fl & 3)) fl &= ~12;
    if ((fl & 3) && (fl & 12)) {
      const bool all = Da(c, z.left) && Da(c, z.right) && Da(c, z.below) && Da(c, z.above);
      fl |= all ? 0x20 : 0x10;
    }
    if (in->shape == 1 && fl && std::hypot(z.y - R, z.z - R) < (Ri + R) / 2.0) fl |= 0x40;
    z.flags = fl;
  }
  const int e = in->exposedSides;
  if (in->shape == 2) {
    for (int i = 0; i < n; ++i) {
      BetonHeatZelle& z = c[i];
      if (z.kind != 1 || !z.flags) continue;
      if ((e & 15) == 15) {
        if (z.y < dy / 2.0 || z.y > B - dy / 2.0) z.flags |= 0x80;
      } else if (z.y < B / 2.0 - in->b2 / 2.0 + dy / 2.0 ||
                 z.y > B / 2.0 + in->b2 / 2.0 - dy / 2.0) {
        if (!((z.flags & 4) && (z.flags & 8) && (e & 4) && (e & 8))) z.flags |= 0x80;
      }
    }
  } else if (in->shape == 3 && (e & 15) != 15) {
    for (int i = 0; i < n; ++i) {
      BetonHeatZelle& z = c[i];
      if (z.kind != 1 || !z.flags) continue;
      const bool side = e & 3;
      if (z.flags & 4) {
        if (z.z < in->h3 + dz / 2.0) {
          if ((e & 4) && !side) z.flags |= 0x80;
        } else if (!(e & 4) && side) {
          z.flags |= 0x80;
        }
      }
      if (z.flags & 8) {
        if (z.z < in->h3 + in->h1 - dz / 2.0) {
          if (!(e & 8) && side) z.flags |= 0x80;
        } else if ((e & 8) && !side) {
          z.flags |= 0x80;
        }
      }
    }
    if (e & 3) in->exposedSides = 15;
  }
  if (f.eindim) {
    for (int i = 0; i < n; ++i) {
      BetonHeatZelle& z = c[i];
      if (z.kind != 1) continue;
      if (z.z > 2.5 * dz)
        z.kind = 0;
      else if (z.z > 1.5 * dz)
        z.flags |= z.flags ? 0x14 : 4;
    }
  }
}

// A neighbour used by a node's balance with its weight and whether it lies across (y) or
// down (z).
struct Nachbar {
  int k;
  double factor;  // the class's weight times face / distance (dz/dy across, dy/dz down)
};

// The balance of one node: its neighbours, exposed face length (cm) and area (cm²).
struct Knoten {
  Nachbar nb[4];
  int nn;
  double face, A;
};

// The balances of all concrete nodes by their class: outer corner, re-entrant corner, edge
// across, edge down, interior. A neighbour the class needs but the grid lacks is left out
// (no flow across that side) rather than spoiling the node.
std::vector<Knoten> Knoten_Bilanz(const BetonHeatZelle* c, int n, double dy, double dz, int e) {
  std::vector<Knoten> out(n);
  for (int i = 0; i < n; ++i) {
    const BetonHeatZelle& z = c[i];
    if (z.kind != 1) continue;
    Knoten& kn = out[i];
    kn.nn = 0;
    kn.face = 0.0;
    auto add = [&](int k, double w, bool across) {
      if (Da(c, k)) kn.nb[kn.nn++] = {k, w * (across ? dz / dy : dy / dz)};
    };
    const int fl = z.flags;
    if (fl & 0x10) {
      const bool useLeft = Da(c, z.left), useBelow = Da(c, z.below);
      add(useLeft ? z.left : z.right, 0.5, true);
      add(useBelow ? z.below : z.above, 0.5, false);
      const int sideBit = useLeft ? 2 : 1, downBit = useBelow ? 8 : 4;
      if ((fl & sideBit) && (e & sideBit)) kn.face += dz / 2.0;
      if ((fl & downBit) && (e & downBit)) kn.face += dy / 2.0;
      kn.A = dy * dz / 4.0;
    } else if (fl & 0x20) {
      const bool side = fl & 3, vert = fl & 12;
      add(z.below, (fl & 4) && side ? 0.5 : 1.0, false);
      add(z.above, (fl & 8) && side ? 0.5 : 1.0, false);
      add(z.left, (fl & 1) && vert ? 0.5 : 1.0, true);
      add(z.right, (fl & 2) && vert ? 0.5 : 1.0, true);
      if (((fl & 1) && (e & 1)) || ((fl & 2) && (e & 2))) kn.face += dz / 2.0;
      if (((fl & 8) && (e & 8)) || ((fl & 4) && (e & 4))) kn.face += dy / 2.0;
      kn.A = 3.0 * dy * dz / 4.0;
    } else if (fl & 3) {
      const bool useLeft = Da(c, z.left);
      add(z.below, 0.5, false);
      add(z.above, 0.5, false);
      add(useLeft ? z.left : z.right, 1.0, true);
      const int bit = useLeft ? 2 : 1;
      if ((fl & bit) && (e & bit)) kn.face += dz;
      kn.A = dy * dz / 2.0;
    } else if (fl & 12) {
      const bool useBelow = Da(c, z.below);
      add(z.left, 0.5, true);
      add(z.right, 0.5, true);
      add(useBelow ? z.below : z.above, 1.0, false);
      const int bit = useBelow ? 8 : 4;
      if ((fl & bit) && (e & bit)) kn.face += dy;
      kn.A = dy * dz / 2.0;
    } else {
      add(z.left, 1.0, true);
      add(z.right, 1.0, true);
      add(z.below, 1.0, false);
      add(z.above, 1.0, false);
      kn.A = dy * dz;
    }
  }
  return out;
}

// The nodes of the time stepping on the grid itself: for every node the weights of its
// neighbours left, right, below and above (0 for a neighbour its class does not use, and
// for every node not computed by its balance), 6000 / A and the exposed face that exchanges
// heat with the gas. The temperature and property arrays carry a margin of ghost nodes
// around the grid, so that every node reads its four neighbours alike.
struct Rechnung {
  int nj = 0, ni = 0, rand = 0;  // rand: ghost nodes before (and after) the grid
  int jm = 0, im = 0;            // the computed part: columns 0..jm, rows 0..im
  std::vector<double> fL, fR, fB, fA, zeit, face;
  std::vector<long long> innen;    // -1: inner face of a ring (gas at the ambient temperature)
  std::vector<long long> rechnen;  // -1: computed by its balance (in the computed part)
  std::vector<int> fest;           // exposed nodes at the gas temperature
  // A field symmetric about the middle of the width or the height is computed on the half
  // or quarter with the lowest indices; every other node takes its mirror image's value.
  bool symY = false, symZ = false;
};

// The nodes outside the computed part take the values of their mirror images: all of them,
// or (between steps) the column and row next to the part, which its nodes read.
void Spiegle(const Rechnung& r, double* th, bool nurRand) {
  if (r.symY) {
    const int bis = nurRand ? std::min(r.jm + 2, r.nj) : r.nj;
    for (int i = 0; i <= r.im; ++i) {
      double* zeile = th + i * r.nj;
      for (int j = r.jm + 1; j < bis; ++j) zeile[j] = zeile[r.nj - 1 - j];
    }
  }
  if (r.symZ) {
    const int bis = nurRand ? std::min(r.im + 2, r.ni) : r.ni;
    for (int i = r.im + 1; i < bis; ++i)
      std::memcpy(th + i * r.nj, th + (r.ni - 1 - i) * r.nj, r.nj * sizeof *th);
  }
}

// The ghost nodes before and after the grid: a row and the lanes of one vector.
constexpr long long Geisterrand(long long nj) { return nj + 8; }

// What a node's step depends on: 0 no concrete, 1 at the gas temperature, 2 computed by its
// balance.
struct Art {
  int typ = 0;
  double f[4] = {0, 0, 0, 0};
  double zeit = 0.0, face = 0.0;
  bool innen = false;
};

bool Gleich(const Art& a, const Art& b, int s0, int s1, int s2, int s3) {
  return a.typ == b.typ && a.f[0] == b.f[s0] && a.f[1] == b.f[s1] && a.f[2] == b.f[s2] &&
         a.f[3] == b.f[s3] && a.zeit == b.zeit && a.face == b.face && a.innen == b.innen;
}

Rechnung Rechenknoten(const BetonHeatZelle* c, int nj, int ni, double dy, double dz, int e,
                      bool fest) {
  const int n = nj * ni;
  const std::vector<Knoten> knoten = Knoten_Bilanz(c, n, dy, dz, e);
  std::vector<Art> art(n);
  for (int i = 0; i < n; ++i) {
    if (c[i].kind != 1) continue;
    Art& a = art[i];
    a.typ = fest && (c[i].flags & e & 15) ? 1 : 2;
    if (a.typ == 1) continue;
    const Knoten& kn = knoten[i];
    for (int m = 0; m < kn.nn; ++m) {
      const int k = kn.nb[m].k;
      a.f[k == i - 1 ? 0 : k == i + 1 ? 1 : k == i + nj ? 2 : 3] = kn.nb[m].factor;
    }
    a.zeit = kZeitFaktor / kn.A;
    a.face = !(c[i].flags & 0x80) && kn.face > 0.0 ? kn.face : 0.0;
    a.innen = c[i].flags & 0x40;
  }
  bool symY = true, symZ = true;
  for (int i = 0; i < ni; ++i)
    for (int j = 0; j < nj; ++j) {
      const Art& a = art[i * nj + j];
      symY = symY && Gleich(a, art[i * nj + nj - 1 - j], 1, 0, 2, 3);
      symZ = symZ && Gleich(a, art[(ni - 1 - i) * nj + j], 0, 1, 3, 2);
    }
  Rechnung r;
  r.nj = nj;
  r.ni = ni;
  r.rand = static_cast<int>(Geisterrand(nj));
  r.jm = symY ? (nj - 1) / 2 : nj - 1;
  r.im = symZ ? (ni - 1) / 2 : ni - 1;
  const int m = n + r.rand;  // room for the lanes past the last node
  for (auto* v : {&r.fL, &r.fR, &r.fB, &r.fA, &r.zeit, &r.face}) v->assign(m, 0.0);
  r.innen.assign(m, 0);
  r.rechnen.assign(m, 0);
  for (int i = 0; i < ni; ++i)
    for (int j = 0; j < nj; ++j) {
      const int k = i * nj + j;
      const Art& a = art[k];
      if (!a.typ) continue;
      const bool teil = i <= r.im && j <= r.jm;
      if (a.typ == 1) {
        r.fest.push_back(k);
      } else if (teil) {
        r.fL[k] = a.f[0];
        r.fR[k] = a.f[1];
        r.fB[k] = a.f[2];
        r.fA[k] = a.f[3];
        r.zeit[k] = a.zeit;
        r.face[k] = a.face;
        r.innen[k] = a.innen ? -1 : 0;
        r.rechnen[k] = -1;
      }
    }
  r.symY = symY;
  r.symZ = symZ;
  return r;
}

// Four nodes side by side (vector lanes; the arithmetic is the same as for one node). The
// vector helpers are inlined in this file, so GCC's note on passing 32-byte vectors without
// AVX (an ABI between object files) does not apply.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wpsabi"
#endif
// The hot loops are built a second time for AVX2 (GCC on x86-64 picks the version when the
// program loads).
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
#define MIT_AVX2 [[gnu::target_clones("avx2", "default")]]
#else
#define MIT_AVX2
#endif
constexpr int kSpuren = 4;
using VD = double __attribute__((vector_size(8 * kSpuren)));
using VM = long long __attribute__((vector_size(8 * kSpuren)));

[[gnu::always_inline]] inline VD Lade(const double* p) {
  VD v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
[[gnu::always_inline]] inline VD Betrag(const VD& x) { return x < 0.0 ? -x : x; }
[[gnu::always_inline]] inline bool Irgend(const VM& m) {
  long long a = 0;
  for (int l = 0; l < kSpuren; ++l) a |= m[l];
  return a != 0;
}
double Kappe(double theta) { return theta < kThetaMax ? theta : kThetaMax; }
[[gnu::always_inline]] inline VD Kappe(const VD& theta) {
  return theta < kThetaMax ? theta : VD{} + kThetaMax;
}

// Conductivity and rho c_p of the lanes' temperatures from the table (as
// Get_BetonHeat_Tabelle, lane by lane below the table's first degree).
[[gnu::always_inline]] inline void Eigenschaften(const BetonHeatTabelle& tab, const VD& theta,
                                                 VD* lambda, VD* cap) {
  using VI = int __attribute__((vector_size(4 * kSpuren)));
  const VD x = Kappe(theta) - tab.basis;
  if (Irgend(!(x > 0.0))) {
    for (int l = 0; l < kSpuren; ++l) {
      double lt, ct;
      Get_BetonHeat_Tabelle(tab, theta[l], &lt, &ct);
      (*lambda)[l] = lt;
      (*cap)[l] = ct;
    }
    return;
  }
  // Interval (k, k + 1] holds x: a whole x belongs to the interval it ends.
  VI k = __builtin_convertvector(x, VI);
  VD t = x - __builtin_convertvector(k, VD);
  const VM ganz = t == 0.0;
  k += __builtin_convertvector(ganz, VI);  // -1 where whole
  t = ganz ? VD{} + 1.0 : t;
  // The coefficients gathered in registers (four lanes).
  static_assert(kSpuren == 4);
  const BetonHeatTabelle::Stueck* st = tab.stuecke.data();
  const BetonHeatTabelle::Stueck &s0 = st[k[0]], &s1 = st[k[1]], &s2 = st[k[2]], &s3 = st[k[3]];
  const VD l0 = {s0.l0, s1.l0, s2.l0, s3.l0}, l1 = {s0.l1, s1.l1, s2.l1, s3.l1},
           l2 = {s0.l2, s1.l2, s2.l2, s3.l2};
  const VD c0 = {s0.c0, s1.c0, s2.c0, s3.c0}, c1 = {s0.c1, s1.c1, s2.c1, s3.c1},
           c2 = {s0.c2, s1.c2, s2.c2, s3.c2};
  *lambda = l0 + t * (l1 + t * l2);
  *cap = c0 + t * (c1 + t * c2);
}

// What one step of a node needs besides its iterated temperature.
template <class T>
struct Umgebung {
  T a, la, ca;           // old temperature, conductivity, rho c_p
  T l[4], ld[4];         // neighbours' old conductivities, and those times weight times difference
  T zeit, face, g, tg4;  // 6000 / A, exposed face, gas temperature and its (T + 273.15)⁴
  bool flaeche;          // an exposed face at all
};

// The node balance at the iterated temperature thI with the step means C and lamI:
// theta_new = old - h (100 S + q face) 6000 / (A C), with q the convection alphaC (theta -
// theta_g), EN 1991-1-2 (3.2), plus the radiation emissivity sigma (T⁴ - T_g⁴), (3.3), and
// S = sum 2 lamI lambda_k / (lamI + lambda_k) f_k (theta - theta_k). The four harmonic means
// and C share the denominator P C with P = s0 s1 s2 s3, s_k = lamI + lambda_k: one division.
template <class T>
[[gnu::always_inline]] inline T Knotenschritt(const Umgebung<T>& u, const T& thI, const T& C,
                                              const T& lamI, double h, double alphaC,
                                              double emissivity) {
  T qf = u.face;  // 0 without an exposed face
  if (u.flaeche) {
    const T th = Kappe(thI), Tk = th + kKelvin;
    qf = (alphaC * (th - u.g) + emissivity * kSigma * (Tk * Tk * Tk * Tk - u.tg4)) * u.face;
  }
  const T s0 = lamI + u.l[0], s1 = lamI + u.l[1], s2 = lamI + u.l[2], s3 = lamI + u.l[3];
  const T p01 = s0 * s1, p23 = s2 * s3, P = p01 * p23;
  const T N =
      2.0 * lamI * (p23 * (u.ld[0] * s1 + u.ld[1] * s0) + p01 * (u.ld[2] * s3 + u.ld[3] * s2));
  return u.a - h * (kLeitFaktor * N + qf * P) * u.zeit / (P * C);
}

// The iterations of one step. Every node iterates on its own (its neighbours enter with
// their old temperatures). A node that asks for a smaller step (its stability limit, or an
// iteration swinging wider than the step changes it) is recorded, and the first such node
// in index order decides, as if the nodes were worked through one after the other.
struct Durchgang {
  const Rechnung& r;
  const BetonHeatTabelle& tab;
  const double *altG, *lamG, *capG;
  double *neu, *thIter, *thVor;
  int* itNr;                // iterations done by a node still iterating
  std::vector<int>* offen;  // nodes still iterating
  double h, gas, gasInnen, tg4, tgi4, grenze, zweiD, alphaC, emissivity;
  int erster, art;  // the first node (index order) asking for a smaller step, and why
  double dtNeu;
  void Ereignis(int i, int a, double d) {
    if (i >= erster) return;
    erster = i;
    art = a;
    dtNeu = d;
  }
};

// The first two iterations of all nodes, and the third of those not settled by then, four
// nodes at a time (with AVX2 where the processor has it; the arithmetic is the same, no
// fused multiply-add). The nodes still iterating are listed in index order.
MIT_AVX2 void Erste_Iterationen(Durchgang& d) {
  const Rechnung& r = d.r;
  const BetonHeatTabelle& tab = d.tab;
  const double *altG = d.altG, *lamG = d.lamG, *capG = d.capG;
  double *neu = d.neu, *thIter = d.thIter, *thVor = d.thVor;
  const int nj = r.nj;
  const double h = d.h, gas = d.gas, gasInnen = d.gasInnen, tg4 = d.tg4, tgi4 = d.tgi4;
  const double grenze = d.grenze, zweiD = d.zweiD, alphaC = d.alphaC, emissivity = d.emissivity;
  const double *fL = r.fL.data(), *fR = r.fR.data(), *fB = r.fB.data(), *fA = r.fA.data();
  const double *zeit = r.zeit.data(), *face = r.face.data();
  const long long* innen = r.innen.data();
  const long long* rechnen = r.rechnen.data();
  VM spur;  // lanes inside the computed part, by their number
  for (int l = 0; l < kSpuren; ++l) spur[l] = l;
  const VD gV = VD{} + gas, giV = VD{} + gasInnen, tg4V = VD{} + tg4, tgi4V = VD{} + tgi4;
  for (int zi = 0; zi <= r.im; ++zi) {
    for (int zj = 0; zj <= r.jm; zj += kSpuren) {
      const int k = zi * nj + zj;
      const int spuren = std::min(kSpuren, r.jm + 1 - zj);  // lanes inside the part
      VM mit;
      std::memcpy(&mit, rechnen + k, sizeof mit);
      mit &= spur < spuren;
      if (!Irgend(mit)) continue;
      Umgebung<VD> u;
      u.a = Lade(altG + k);
      u.la = Lade(lamG + k);
      u.ca = Lade(capG + k);
      const int nach[4] = {k - 1, k + 1, k + nj, k - nj};
      const double* gew[4] = {fL + k, fR + k, fB + k, fA + k};
      for (int m = 0; m < 4; ++m) {
        u.l[m] = Lade(lamG + nach[m]);
        u.ld[m] = u.l[m] * (Lade(gew[m]) * (u.a - Lade(altG + nach[m])));
      }
      u.zeit = Lade(zeit + k);
      u.face = Lade(face + k);
      u.flaeche = Irgend(u.face != 0.0);
      VM inn;
      std::memcpy(&inn, innen + k, sizeof inn);
      u.g = inn ? giV : gV;
      u.tg4 = inn ? tgi4V : tg4V;
      const VD x1 = Knotenschritt(u, u.a, u.ca, u.la, h, alphaC, emissivity);
      VD lt, ct;
      Eigenschaften(tab, x1, &lt, &ct);
      const VD C2 = u.ca + (ct - u.ca) * kMittel, lam2 = u.la + (lt - u.la) * kMittel;
      const VD x2 = Knotenschritt(u, x1, C2, lam2, h, alphaC, emissivity);
      // The usual case, both nodes at once: no node asks for a smaller step; each keeps
      // its first result when that settled, else its second.
      const VM fest1 = (x1 < 0.0) | (Betrag(x1 - u.a) < kToleranz);
      const VM fest2 = (x2 < 0.0) | (Betrag(x2 - x1) < kToleranz);
      const VM krit = (grenze * u.la > zweiD * u.ca) | (~fest1 & (grenze * lam2 > zweiD * C2));
      const VM schwingt = ~fest1 & ~fest2 & (Betrag(x2 - u.a) < Betrag(x2 - x1));
      const VM weiter = mit & ~fest1 & ~fest2 & (x2 != u.a);
      if (!Irgend(mit & (krit | schwingt))) {
        const VD x = mit ? (fest1 ? x1 : x2) : Lade(neu + k);
        std::memcpy(neu + k, &x, sizeof x);
        if (!Irgend(weiter)) continue;
        // The third iteration of the nodes not yet settled, at the second's result.
        Eigenschaften(tab, x2, &lt, &ct);
        const VD C3 = u.ca + (ct - u.ca) * kMittel, lam3 = u.la + (lt - u.la) * kMittel;
        const VD x3 = Knotenschritt(u, x2, C3, lam3, h, alphaC, emissivity);
        for (int l = 0; l < spuren; ++l) {
          if (!weiter[l]) continue;
          const int i = k + l;
          if (grenze * lam3[l] > zweiD * C3[l]) {
            d.Ereignis(i, 1, zweiD * C3[l] / (kStabilitaet * lam3[l]));
            continue;
          }
          const bool fertig = x3[l] < 0.0 || std::fabs(x3[l] - x2[l]) < kToleranz;
          if (!fertig && std::fabs(x3[l] - u.a[l]) < std::fabs(x3[l] - x2[l])) {
            d.Ereignis(i, 2, 0.0);
            continue;
          }
          // Back at the first result: the iteration alternates, and its 1000th value is the
          // second's (an odd number of iterations to go).
          const bool zyklus = !fertig && x3[l] == x1[l];
          neu[i] = zyklus ? x2[l] : x3[l];
          if (fertig || zyklus) continue;
          thVor[i] = x2[l];
          thIter[i] = x3[l];
          d.itNr[i] = 3;
          d.offen->push_back(i);
        }
        continue;
      }
      for (int l = 0; l < spuren; ++l) {
        const int i = k + l;
        if (!mit[l]) continue;
        // First iteration: settled when the change is below the tolerance.
        if (grenze * u.la[l] > zweiD * u.ca[l]) {
          d.Ereignis(i, 1, zweiD * u.ca[l] / (kStabilitaet * u.la[l]));
          continue;
        }
        if (x1[l] < 0.0 || std::fabs(x1[l] - u.a[l]) < kToleranz) {
          neu[i] = x1[l];
          continue;
        }
        // Second iteration.
        if (grenze * lam2[l] > zweiD * C2[l]) {
          d.Ereignis(i, 1, zweiD * C2[l] / (kStabilitaet * lam2[l]));
          continue;
        }
        neu[i] = x2[l];
        const bool fertig = x2[l] < 0.0 || std::fabs(x2[l] - x1[l]) < kToleranz;
        if (!fertig && std::fabs(x2[l] - u.a[l]) < std::fabs(x2[l] - x1[l])) {
          // The iteration swings wider than the step changes the node: a smaller step.
          d.Ereignis(i, 2, 0.0);
          continue;
        }
        if (fertig || x2[l] == u.a[l]) continue;
        thVor[i] = x1[l];
        thIter[i] = x2[l];
        d.itNr[i] = 2;
        d.offen->push_back(i);
      }
    }
  }
}

// The properties at the old temperatures of the computed part and the column and row next
// to it, four nodes at a time (nodes without concrete get values too, which their weight 0
// ignores).
MIT_AVX2 void Alte_Eigenschaften(const Rechnung& r, const BetonHeatTabelle& tab, const double* altG,
                                 double* lamG, double* capG) {
  const int bisI = std::min(r.im + 1, r.ni - 1), bisJ = std::min(r.jm + 1, r.nj - 1);
  for (int i = 0; i <= bisI; ++i)
    for (int j = 0; j <= bisJ; j += kSpuren) {
      const int k = i * r.nj + j;
      VD lt, ct;
      Eigenschaften(tab, Lade(altG + k), &lt, &ct);
      std::memcpy(lamG + k, &lt, sizeof lt);
      std::memcpy(capG + k, &ct, sizeof ct);
    }
}

// Memory of a computation per node (the margins of ghost nodes aside): the node, the two
// temperature arrays, the balances and classes while the step coefficients are built, the
// coefficients, the old properties and the arrays of the iteration.
constexpr double kBytesJeKnoten = sizeof(BetonHeatZelle) + sizeof(Knoten) + sizeof(Art) +
                                  12 * sizeof(double) + 2 * sizeof(long long) + 4 * sizeof(int);

// Physical memory of the machine in bytes (unbounded when the system does not tell).
double Arbeitsspeicher() {
  const long seiten = sysconf(_SC_PHYS_PAGES), groesse = sysconf(_SC_PAGESIZE);
  if (seiten <= 0 || groesse <= 0) return std::numeric_limits<double>::infinity();
  return static_cast<double>(seiten) * static_cast<double>(groesse);
}

// Whether a grid of nj x ni nodes can be computed: every index, the margins of ghost nodes
// included, fits an int, and the arrays fit the memory of the machine. The counts come as
// doubles, so that no outline or spacing can overflow them here.
bool Raster_Passt(double nj, double ni) {
  constexpr double kIntMax = std::numeric_limits<int>::max();
  if (!(nj >= 1.0 && ni >= 1.0 && nj <= kIntMax && ni <= kIntMax)) return false;
  const long long n = static_cast<long long>(nj) * static_cast<long long>(ni);
  if (n + 2 * Geisterrand(static_cast<long long>(nj)) > std::numeric_limits<int>::max())
    return false;
  return static_cast<double>(n) * kBytesJeKnoten <= Arbeitsspeicher();
}

// The grid of cells: number, position and the four neighbours of every cell (-1 at the edge).
void Zellen_Verknuepfen(BetonHeatZelle* c, int nj, int ni, double dy, double dz) {
  for (int i = 0; i < ni; ++i) {
    for (int j = 0; j < nj; ++j) {
      const int k = i * nj + j;
      c[k].number = k + 1;
      c[k].y = j * dy;
      c[k].z = i * dz;
      if (j >= 1) c[k].left = k - 1;
      if (j < nj - 1) c[k].right = k + 1;
      if (i >= 1) c[k].above = k - nj;
      if (i < ni - 1) c[k].below = k + nj;
    }
  }
}

// The further iterations of the nodes not yet settled, pass by pass. A node whose property
// laws jump (c_p at 100 °C) can alternate between two values for good: once a value repeats
// the one two iterations back, the iteration is periodic and its 1000th value is known.
void Weitere_Iterationen(Durchgang& d, std::vector<int>& offen, std::vector<int>& naechste) {
  const Rechnung& r = d.r;
  const BetonHeatTabelle& tab = d.tab;
  const double *altG = d.altG, *lamG = d.lamG, *capG = d.capG;
  double *neuG = d.neu, *thIter = d.thIter, *thVor = d.thVor;
  int* itNr = d.itNr;
  const int nj = r.nj;
  const double h = d.h, gas = d.gas, gasInnen = d.gasInnen, tg4 = d.tg4, tgi4 = d.tgi4;
  const double grenze = d.grenze, zweiD = d.zweiD, alphaC = d.alphaC, emissivity = d.emissivity;
  while (!offen.empty()) {
    naechste.clear();
    for (const int i : offen) {
      if (i > d.erster) break;
      const int it = ++itNr[i];
      const bool ungerade = (kMaxIterationen - it) % 2;
      Umgebung<double> u;
      u.a = altG[i];
      u.la = lamG[i];
      u.ca = capG[i];
      const int nach[4] = {i - 1, i + 1, i + nj, i - nj};
      const double gew[4] = {r.fL[i], r.fR[i], r.fB[i], r.fA[i]};
      for (int m = 0; m < 4; ++m) {
        u.l[m] = lamG[nach[m]];
        u.ld[m] = u.l[m] * (gew[m] * (u.a - altG[nach[m]]));
      }
      u.zeit = r.zeit[i];
      u.face = r.face[i];
      u.flaeche = u.face != 0.0;
      u.g = r.innen[i] ? gasInnen : gas;
      u.tg4 = r.innen[i] ? tgi4 : tg4;
      const double thI = thIter[i];
      double lt, ct;
      Get_BetonHeat_Tabelle(tab, thI, &lt, &ct);
      const double C = u.ca + (ct - u.ca) * kMittel, lamI = u.la + (lt - u.la) * kMittel;
      if (grenze * lamI > zweiD * C) {
        d.Ereignis(i, 1, zweiD * C / (kStabilitaet * lamI));
        break;
      }
      const double thNew = Knotenschritt(u, thI, C, lamI, h, alphaC, emissivity);
      const bool fertig = thNew < 0.0 || std::fabs(thNew - thI) < kToleranz;
      if (!fertig && std::fabs(thNew - u.a) < std::fabs(thNew - thI)) {
        d.Ereignis(i, 2, 0.0);
        break;
      }
      const bool zyklus = !fertig && thNew == thVor[i];
      neuG[i] = zyklus && ungerade ? thI : thNew;
      thVor[i] = thI;
      thIter[i] = thNew;
      if (!fertig && !zyklus && it < kMaxIterationen) naechste.push_back(i);
    }
    std::swap(offen, naechste);
  }
}

// A one-dimensional field: only three rows were computed; their temperatures fill each column
// down to the bottom.
void Spalten_Fuellen(BetonHeatZelle* c, int nj, int ni) {
  for (int j = 0; j < nj; ++j) {
    for (int i = 1; i < ni; ++i) {
      BetonHeatZelle& z = c[i * nj + j];
      if (!(z.flags & 4) || z.below < 0) continue;
      BetonHeatZelle& u = c[z.below];
      u.flags |= 4;
      z.flags &= ~4;
      u.theta = z.theta;
      u.kind = z.kind;
      if (z.flags & 0x10) {
        u.flags |= 0x10;
        z.flags &= ~0x10;
      }
    }
  }
}

// The computed field becomes the input's temperature profile (which owns the cells from now on).
void Profil_Uebernehmen(BetonHeatInput* in, BetonHeatZelle* c, int n, double dy, double dz,
                        double dt) {
  Init_BetonHeatProfil(&in->profile);
  in->profile.status = 2;
  in->profile.nCells = n;
  in->profile.cells = c;
  in->profile.dy = dy;
  in->profile.dz = dz;
  in->profile.dt = dt;
}

}  // namespace

int BetonHeatTransport(BetonHeatInput* in) {
  if (in->ny == 0 || in->nz == 0) return 0;
  Open_Wait_Box(nullptr);
  double dy, dz, B, H;
  bool eindim;
  int result = 0;
  BetonHeatZelle* c = nullptr;
  double *alt = nullptr, *neu = nullptr;
  auto ende = [&](int r) {
    Close_Wait_Box();
    for (double* p : {alt, neu})
      if (p) Dbg_Free(kQuelle, __LINE__, kFunktion, p);
    if (r != 1 && c) Dbg_Free(kQuelle, __LINE__, kFunktion, c);
    return r;
  };
  if (!Raster(in, &dy, &dz, &B, &H, &eindim)) return ende(0);
  if (dy < kKleinsteTeilung || dz < kKleinsteTeilung) return ende(0);
  // A grid beyond the counters or the memory is refused before anything is allocated.
  const double njGrid = std::trunc((B + 0.001) / dy) + 1.0;
  const double niGrid = std::trunc((H + 0.001) / dz) + 1.0;
  if (!Raster_Passt(njGrid, niGrid)) return ende(0);
  const int nj = static_cast<int>(njGrid);
  const int ni = static_cast<int>(niGrid);
  const int n = nj * ni;
  c = static_cast<BetonHeatZelle*>(
      Dbg_Calloc(kQuelle, __LINE__, kFunktion, n, sizeof(BetonHeatZelle)));
  // The temperatures at the start of the step (accepted) and at its end.
  // (with a margin of ghost nodes, see Rechnung)
  const int O = static_cast<int>(Geisterrand(nj));
  alt = static_cast<double*>(Dbg_Calloc(kQuelle, __LINE__, kFunktion, n + 2 * O, sizeof(double)));
  neu = static_cast<double*>(Dbg_Calloc(kQuelle, __LINE__, kFunktion, n + 2 * O, sizeof(double)));
  if (!c || !alt || !neu) return ende(0);
  Init_BetonHeatZellen(c, n);
  Zellen_Verknuepfen(c, nj, ni, dy, dz);
  Feld f{in, c, n, dy, dz, eindim};
  Klassifiziere(f, B);

  const int e = in->exposedSides;
  const double th0 = in->theta0;
  for (int i = 0; i < n + 2 * O; ++i) alt[i] = neu[i] = th0;
  char text[64];
  std::snprintf(text, sizeof text, "Temperaturprofil .. %.0f min", 0.0);
  Show_Wait_Progress(text);
  double dt = kErsterSchritt, t = 0.0, mark = kFortschritt;
  const double dmin2 = std::fmin(dy * dy, dz * dz);
  BetonHeatTabelle tab;
  Init_BetonHeatTabelle(&tab, *in);
  const bool festeOberflaeche = in->alphaC < 0.001 && in->emissivity < 0.001;
  const Rechnung r = Rechenknoten(c, nj, ni, dy, dz, e, festeOberflaeche);
  // Old properties with the ghost margin (conductivity 1: finite values that weight 0
  // ignores, as the ambient temperature of the ghost nodes); the properties of nodes without
  // concrete stay at 1.
  std::vector<double> lamR(n + 2 * O, 1.0), capR(n + 2 * O, 1.0);
  double* altG = alt + O;
  double* neuG = neu + O;
  double* const lamG = lamR.data() + O;
  double* const capG = capR.data() + O;
  // The nodes still iterating after their second iteration, with their last two values.
  std::vector<int> offen, naechste;
  std::vector<double> thIter(n), thVor(n);
  std::vector<int> itNr(n);
  const double alphaC = in->alphaC, emissivity = in->emissivity;
  // The last step is shortened so that the field belongs to the duration itself.
  while (t < in->duration - kZeitToleranz) {
    if (t > mark) {
      std::snprintf(text, sizeof text, "Temperaturprofil .. %.0f min", t);
      Show_Wait_Progress(text);
      mark += kFortschritt;
      if (Ask_Abort_Key("Soll die Temperaturermittlung abgebrochen werden?", 27) == 1)
        return ende(-1);
    }
    Alte_Eigenschaften(r, tab, altG, lamG, capG);
    bool neustart;
    do {
      neustart = false;
      if (dt < kKleinsterSchritt) return ende(0);
      const double h = std::fmin(dt, in->duration - t);
      t += h;
      const double gas = Calc_Gastemperatur(th0, t);
      const double gasInnen = Calc_Gastemperatur(th0, 0.0);
      const double tg = gas + kKelvin, tgi = gasInnen + kKelvin;
      const double tg4 = tg * tg * tg * tg, tgi4 = tgi * tgi * tgi * tgi;
      for (int i : r.fest) neuG[i] = gas;
      // h > dtCrit + 1e-4 with dtCrit = 2 min(dy², dz²) C / (9.6e6 lambda), without the
      // division on every pass.
      const double grenze = (h - kKleinsterSchritt) * kStabilitaet, zweiD = 2.0 * dmin2;
      // The first iterations of all nodes, the first at the old temperature with the old
      // properties, the next ones with the step means of the properties (weight 0.5).
      offen.clear();
      Durchgang d{.r = r,
                  .tab = tab,
                  .altG = altG,
                  .lamG = lamG,
                  .capG = capG,
                  .neu = neuG,
                  .thIter = thIter.data(),
                  .thVor = thVor.data(),
                  .itNr = itNr.data(),
                  .offen = &offen,
                  .h = h,
                  .gas = gas,
                  .gasInnen = gasInnen,
                  .tg4 = tg4,
                  .tgi4 = tgi4,
                  .grenze = grenze,
                  .zweiD = zweiD,
                  .alphaC = alphaC,
                  .emissivity = emissivity,
                  .erster = n,
                  .art = 0,
                  .dtNeu = 0.0};
      Erste_Iterationen(d);
      Weitere_Iterationen(d, offen, naechste);
      if (d.erster < n) {
        t -= h;
        dt = d.art == 1 ? d.dtNeu : dt * kSchrittFaktor;
        neustart = true;
      }
    } while (neustart);
    Spiegle(r, neuG, true);
    std::swap(alt, neu);
    std::swap(altG, neuG);
  }
  Show_Wait_Progress("Temperaturprofil fertig");
  Spiegle(r, altG, false);
  for (int i = 0; i < n; ++i) c[i].theta = altG[i];
  if (eindim) Spalten_Fuellen(c, nj, ni);
  Profil_Uebernehmen(in, c, n, dy, dz, dt);
  result = 1;
  return ende(result);
}
