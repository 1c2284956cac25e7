#include "beam/results.h"

Beam_Results_Struct Beam_Results;
Beam_Envelopes_Struct Beam_Envelopes;

namespace {

// Ecm = 22000 ((fck + 8) / 10)^0.3 N/mm² for C12/15 .. C50/60, EN 1992-1-1 Table 3.1.
constexpr double kEcm[kAnzBetonklassen] = {27085, 28608, 29962, 31476, 32837,
                                           34077, 35220, 36283, 37278};

void Clear_Curve_Set(Beam_Curve_Set& set) { Resize_Curve_Set(set, 0, false); }

}  // namespace

void Resize_Curve_Set(Beam_Curve_Set& set, int n, bool with_w) {
  set.n = n;
  set.M_min = set.M_max = set.Q_min = set.Q_max = set.w_min = set.w_max = 0.0;
  set.x.resize(n);
  set.M.resize(n);
  set.Q.resize(n);
  set.w.resize(with_w ? n : 0);
  set.Q_rand.clear();
}

namespace {

// Extremes of the first n values, starting from *min and *max; two independent lanes keep
// the comparisons out of one long dependency chain.
double Min(double a, double b) { return b < a ? b : a; }
double Max(double a, double b) { return b > a ? b : a; }

void Extrema(const std::vector<double>& v, int n, double* min, double* max) {
  const double* p = v.data();
  double lo0 = *min, lo1 = *min, hi0 = *max, hi1 = *max;
  int i = 0;
  for (; i + 2 <= n; i += 2) {
    lo0 = Min(lo0, p[i]);
    hi0 = Max(hi0, p[i]);
    lo1 = Min(lo1, p[i + 1]);
    hi1 = Max(hi1, p[i + 1]);
  }
  if (i < n) {
    lo0 = Min(lo0, p[i]);
    hi0 = Max(hi0, p[i]);
  }
  *min = Min(lo0, lo1);
  *max = Max(hi0, hi1);
}

// The steel check's account of how its utilisations were found: nothing found yet.
void Clear_Stahl_Flags(Beam_Results_Struct& r) {
  r.stahl_elastisch_statt_plastisch = 0;
  r.stahl_plastisch_grund = 0;
  r.stahl_klasse3_spannung = 0;
  r.stahl_klasse4 = 0;
  r.stahl_plastisch_gedrueckt = 0;
  r.stahl_plastisch = 0;
}

}  // namespace

void Update_Curve_Extrema(Beam_Curve_Set& set) {
  Extrema(set.M, set.n, &set.M_min, &set.M_max);
  Extrema(set.Q, set.n, &set.Q_min, &set.Q_max);
  if (!set.w.empty()) Extrema(set.w, set.n, &set.w_min, &set.w_max);
}

int Start_Ausnutzung() {
  Beam_Results_Struct& r = Beam_Results;
  const Beam_Curve_Set& g = r.kurven[0];
  r.ausn_n = g.n;
  r.ausn_x.assign(g.x.begin(), g.x.begin() + g.n);
  r.ausn.resize(g.n);
  r.ausn_ct.assign(g.n, 0);
  r.ausn_ct_grenze.assign(g.n, Stahl_Ct_Grenze{});
  r.ausn_max = 0.0;
  r.ausn_fehler = 0;
  Clear_Stahl_Flags(r);
  return g.n;
}

void Clear_Beam_Curves_And_Checks() {
  Beam_Results_Struct& r = Beam_Results;
  for (Beam_Curve_Set& set : r.kurven) Clear_Curve_Set(set);
  Clear_Curve_Set(Beam_Envelopes.k_min);
  Clear_Curve_Set(Beam_Envelopes.k_max);
  Clear_Curve_Set(Beam_Envelopes.d_min);
  Clear_Curve_Set(Beam_Envelopes.d_g);
  Clear_Curve_Set(Beam_Envelopes.d_max);

  r.ausn_n = 0;
  r.ausn_max = -1.0;
  r.ausn_x.clear();
  r.ausn.clear();
  r.ausn_ct.clear();
  r.ausn_ct_grenze.clear();
  r.ausn_fehler = 0;
  Clear_Stahl_Flags(r);
  r.kh = -1.0;

  r.bem_n = 0;
  r.bem_flags.clear();
  r.bem_as_min = r.bem_asw_min = -1.0;
  r.bem_as_oben_max = r.bem_as_unten_max = r.bem_asw_max = r.bem_grad_max = -1.0;
  r.bem_x.clear();
  r.bem_as_oben.clear();
  r.bem_as_unten.clear();
  r.bem_asw.clear();
  r.bem_s_max = 0.0;
  r.bem_gamma_c = r.bem_gamma_s = r.bem_xd_grenze = -1.0;
  r.bem_f_yd = r.bem_f_tud = r.bem_eps_ud = r.bem_xd_fliessen = -1.0;
  r.bem_cot_steiler.clear();
  r.bem_c_vl = r.bem_z_grenze = r.bem_v_min = -1.0;
  r.schub_fehler = 0;
  r.grad_fehler = 0;
  r.bem_flags_alle = 0;
}

void Reset_Beam_Results() {
  Clear_Beam_Curves_And_Checks();
  Beam_Results_Struct& r = Beam_Results;
  r.n_knoten = 0;
  r.n_elemente = 0;
  r.fehler = BEAM_OK;
  r.fehler_text.clear();
  r.knoten.clear();
  r.elemente.clear();
  r.fest.clear();
  r.band.clear();
  r.lasten.clear();
  r.kh = 1.0;
  for (int i = 0; i < kAnzBetonklassen; ++i) r.Ecm[i] = kEcm[i];
  for (int i = 0; i < kAnzStabDurchmesser; ++i) r.stab_d[i] = Stab_Durchmesser[i];
}

namespace {
// The records hold their start values before the first analysis.
const bool kStart = (Reset_Beam_Results(), true);
}  // namespace
