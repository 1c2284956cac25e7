#include "beam/envelopes.h"

#include <cmath>

#include "beam/results.h"

namespace {

// Largest design value of (6.10) at a point, X0 the permanent and Xmax the characteristic
// maximum: the whole permanent load at gamma_G,sup where its effect raises the value and at
// gamma_G,inf where it lowers it (Table A1.2(B) Note 3), the live loads that raise it at
// gamma_Q. kN or kNm as the arguments.
double Bemessungswert_Max(double X0, double Xmax) {
  return std::fmax(kGammaG_sup * X0, kGammaG_inf * X0) + kGammaQ * (Xmax - X0);
}

// Smallest design value of (6.10), the mirror of Bemessungswert_Max with the characteristic
// minimum Xmin: the permanent load at gamma_G,sup where it lowers the value, at gamma_G,inf
// where it raises it.
double Bemessungswert_Min(double X0, double Xmin) {
  return std::fmin(kGammaG_sup * X0, kGammaG_inf * X0) + kGammaQ * (Xmin - X0);
}

// The factored permanent, maximum and minimum values of one quantity of the curves at the n
// points, from the permanent column and the characteristic envelopes.
void Faktorisieren(std::vector<double> Beam_Curve_Set::*wert, int n) {
  Beam_Envelopes_Struct& env = Beam_Envelopes;
  const double* X0 = (Beam_Results.kurven[0].*wert).data();
  const double* k_max = (env.k_max.*wert).data();
  const double* k_min = (env.k_min.*wert).data();
  double* d_g = (env.d_g.*wert).data();
  double* d_max = (env.d_max.*wert).data();
  double* d_min = (env.d_min.*wert).data();
  for (int i = 0; i < n; ++i) {
    d_g[i] = kGammaG_sup * X0[i];
    d_max[i] = Bemessungswert_Max(X0[i], k_max[i]);
    d_min[i] = Bemessungswert_Min(X0[i], k_min[i]);
  }
}

// Adds the row {minimum, permanent, maximum} of column values v_0 .. v_n, each multiplied by
// the sign: the permanent value, plus the positive or the negative live values.
void Add_Reaktion(double rows[][3], int* n_rows, const double v[], int n_spalten, double sign) {
  double v0 = sign * v[0], min = v0, max = v0;
  for (int c = 1; c < n_spalten; ++c) {
    double vc = sign * v[c];
    if (vc > 0.0) max += vc;
    if (vc < 0.0) min += vc;
  }
  rows[*n_rows][0] = min;
  rows[*n_rows][1] = v0;
  rows[*n_rows][2] = max;
  ++*n_rows;
}

}  // namespace

int Calc_Envelopes() {
  const Beam_Curve_Set& g = Beam_Results.kurven[0];
  const int n = g.n, n_felder = Anz_Felder(JobData);
  Beam_Envelopes_Struct& env = Beam_Envelopes;
  Resize_Curve_Set(env.k_min, n, true);
  Resize_Curve_Set(env.k_max, n, true);
  Resize_Curve_Set(env.d_min, n, false);
  Resize_Curve_Set(env.d_g, n, false);
  Resize_Curve_Set(env.d_max, n, false);
  env.k_min.M_min = g.M_min;
  env.k_min.M_max = g.M_max;
  env.k_min.Q_min = g.Q_min;
  env.k_min.Q_max = g.Q_max;
  env.k_min.w_min = g.w_min;
  env.k_min.w_max = g.w_max;

  // Characteristic: the permanent column plus the positive (maximum) or the negative
  // (minimum) values of every live column.
  // The shear force at the support faces goes with the others where the curves hold it.
  const bool rand = !g.Q_rand.empty();
  for (Beam_Curve_Set* set : {&env.k_min, &env.k_max}) {
    set->x = g.x;
    set->M = g.M;
    set->Q = g.Q;
    set->w = g.w;
    set->Q_rand = g.Q_rand;
  }
  for (int c = 1; c <= n_felder; ++c) {
    const Beam_Curve_Set& s = Beam_Results.kurven[c];
    const std::vector<double>* spalte[] = {&s.M, &s.Q, &s.w, &s.Q_rand};
    std::vector<double>* maxima[] = {&env.k_max.M, &env.k_max.Q, &env.k_max.w, &env.k_max.Q_rand};
    std::vector<double>* minima[] = {&env.k_min.M, &env.k_min.Q, &env.k_min.w, &env.k_min.Q_rand};
    for (int a = 0; a < (rand ? 4 : 3); ++a) {
      const double* v = spalte[a]->data();
      double* hi = maxima[a]->data();
      double* lo = minima[a]->data();
      for (int i = 0; i < n; ++i) {
        const double vi = v[i];
        hi[i] += vi > 0.0 ? vi : 0.0;
        lo[i] += vi < 0.0 ? vi : 0.0;
      }
    }
  }
  // Factored after EN 1990 (6.10): the permanent set alone at gamma_G,sup, the extremes with
  // the permanent load at gamma_G,sup or gamma_G,inf, whichever gives the extreme.
  for (Beam_Curve_Set* set : {&env.d_min, &env.d_g, &env.d_max}) set->x = g.x;
  Faktorisieren(&Beam_Curve_Set::M, n);
  Faktorisieren(&Beam_Curve_Set::Q, n);
  if (rand) {
    for (Beam_Curve_Set* set : {&env.d_min, &env.d_g, &env.d_max}) set->Q_rand.resize(n);
    Faktorisieren(&Beam_Curve_Set::Q_rand, n);
  }
  for (Beam_Curve_Set* set : {&env.k_min, &env.k_max, &env.d_min, &env.d_g, &env.d_max}) {
    Update_Curve_Extrema(*set);
  }
  return 1;
}

double Get_Longest_Element_Mid(int span) {
  const Beam_Element* laengstes = nullptr;
  for (int e = 0; e < Beam_Results.n_elemente; ++e) {
    const Beam_Element& el = Beam_Results.elemente[e];
    if (span != 0 && el.feld != span) continue;
    if (!laengstes || el.L > laengstes->L) laengstes = &el;
  }
  return laengstes ? laengstes->knoten_a->x + 0.5 * laengstes->L : 0.0;
}

int Get_Lagerreaktionen(double rows[][3]) {
  const int n_spalten = Anz_Felder(JobData) + 1, n_knoten = Beam_Results.n_knoten;
  int n_rows = 0;
  for (int i = 0; i < n_knoten; ++i) {
    const Beam_Node& kn = Beam_Results.knoten[i];
    if (i == 0 && kn.phi_fest) Add_Reaktion(rows, &n_rows, kn.lagermoment, n_spalten, -1.0);
    if (kn.w_fest) Add_Reaktion(rows, &n_rows, kn.lagerkraft, n_spalten, -1.0);
    if (i == n_knoten - 1 && kn.phi_fest) {
      Add_Reaktion(rows, &n_rows, kn.lagermoment, n_spalten, 1.0);
    }
  }
  return n_rows;
}
