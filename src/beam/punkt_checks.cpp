// Steel and reinforced-concrete checks of the beam: the design internal forces of every
// result point in five combinations, handed point by point to the steel-check interface or
// to the design of a beam point, and the results collected into Beam_Results.
#include <algorithm>
#include <cmath>

#include "beam/checks.h"
#include "beam/model.h"
#include "beam/results.h"
#include "bemess/stab_bemessung.h"
#include "nad/nad.h"
#include "rcsection/schub.h"
#include "steel/profil_punkte.h"
#include "steel/stahl_check.h"

namespace {

constexpr int kAnzKombinationen = 5;

// The five design combinations (M, V) of point i from the factored envelopes: permanent,
// maximum, minimum, maximum M with minimum V, minimum M with maximum V.
void Kombinationen(int i, double M[kAnzKombinationen], double V[kAnzKombinationen]) {
  const Beam_Envelopes_Struct& env = Beam_Envelopes;
  M[0] = env.d_g.M[i], V[0] = env.d_g.Q[i];
  M[1] = env.d_max.M[i], V[1] = env.d_max.Q[i];
  M[2] = env.d_min.M[i], V[2] = env.d_min.Q[i];
  M[3] = env.d_max.M[i], V[3] = env.d_min.Q[i];
  M[4] = env.d_min.M[i], V[4] = env.d_max.Q[i];
}

// The shear force at the support's face of the same five combinations where the curves hold
// it (the shear force held near the supports); 0 elsewhere.
void Kombinationen_Rand(int i, double V_rand[kAnzKombinationen]) {
  const Beam_Envelopes_Struct& env = Beam_Envelopes;
  if (env.d_g.Q_rand.empty()) {
    for (int k = 0; k < kAnzKombinationen; ++k) V_rand[k] = 0.0;
    return;
  }
  V_rand[0] = env.d_g.Q_rand[i];
  V_rand[1] = V_rand[4] = env.d_max.Q_rand[i];
  V_rand[2] = V_rand[3] = env.d_min.Q_rand[i];
}

double Max(double a, double b) { return b > a ? b : a; }

// Point flags of the beam from the flags of one design call.
int Punkt_Flags(int flags) {
  int punkt = 0;
  if (flags & STAB_BEM_EINGABE) punkt |= BEM_EINGABE;
  if (flags & STAB_BEM_BIEGUNG) punkt |= BEM_BIEGUNG;
  if (flags & STAB_BEM_SCHUB) punkt |= BEM_SCHUB;
  if (flags & STAB_BEM_STREBE) punkt |= BEM_STREBE;
  if (flags & STAB_BEM_STREBE_RAND) punkt |= BEM_STREBE_RAND;
  if (flags & STAB_BEM_GRAD) punkt |= BEM_GRAD;
  if (flags & STAB_BEM_RISS) punkt |= BEM_RISS;
  if (flags & STAB_BEM_STEILER) punkt |= BEM_STEILER;
  return punkt;
}

// The point flags of compression bars in the upper and lower layer from the flags of one
// design call.
int Druck_Flags(int flags) {
  return (flags & STAB_BEM_DRUCK_OBEN ? BEM_DRUCK_OBEN : 0) |
         (flags & STAB_BEM_DRUCK_UNTEN ? BEM_DRUCK_UNTEN : 0);
}

}  // namespace

void Check_Stahl() {
  Beam_Results_Struct& r = Beam_Results;
  const int n = Start_Ausnutzung();

  Set_Stahl_Check_Options(JobData.stahl_methode, JobData.stahl_ct, 1, 1, 1, 1, 1, 1, 1, 1,
                          kGammaM0_Stahl);
  Set_Stahl_Profile(JobData.stahl_guete, JobData.profil);
  const bool plastisch = JobData.stahl_methode == 1;
  for (int i = 0; i < n; ++i) {
    double M[kAnzKombinationen], V[kAnzKombinationen];
    Kombinationen(i, M, V);
    double u = -1.0;
    bool offen = false;
    int ct = 0;
    bool elastisch = false;  // a combination beyond class 2 checked elastically
    Stahl_Ct_Grenze grenze;
    for (int k = 0; k < kAnzKombinationen; ++k) {
      Stahl_Utilization_Info d;
      double uk = Get_Stahl_Utilization_Info(0.0, M[k], V[k], &d);
      if (uk < 0.0) {
        offen = true;
        continue;
      }
      if (plastisch && !d.plastic) {
        // The first reason found is the one the list names; a section of class 3 is named
        // before any other, it is the section's own (points without compression stay plastic).
        if (!r.stahl_elastisch_statt_plastisch || d.reason == kStahl_Plastic_Class3) {
          r.stahl_plastisch_grund = d.reason;
        }
        r.stahl_elastisch_statt_plastisch = 1;
        if (d.reason == kStahl_Plastic_Class3) elastisch = true;
      }
      // A plastic check of a compressed section: the section is not beyond class 2 under
      // every moment of the beam.
      if (plastisch && d.plastic && d.ct > 0.0) r.stahl_plastisch_gedrueckt = 1;
      if (plastisch && d.plastic) r.stahl_plastisch = 1;
      if (d.class3_by_stress) r.stahl_klasse3_spannung = 1;
      if (d.class4) r.stahl_klasse4 = grenze.klasse4 = 1;
      // The combination that sets the point's utilisation says what governs it.
      if (uk > u) {
        ct = d.ct_governs;
        grenze = {d.required_class,   d.ct_eps,
                  d.ct_eps_prime,     d.ct_plate.edge,
                  d.ct_plate_upright, d.ct_plate.kind == kPlate_Tube,
                  grenze.klasse4,     0};
      }
      u = Max(u, uk);
    }
    r.ausn[i] = u;
    r.ausn_ct[i] = ct;
    r.ausn_ct_grenze[i] = grenze;
    r.ausn_ct_grenze[i].elastisch = elastisch ? 1 : 0;
    if (offen) r.ausn_fehler = 1;
    if (u > r.ausn_max) r.ausn_max = u;
  }
  // A maximum over the points that could be checked is not the beam's maximum.
  if (r.ausn_fehler) r.ausn_max = -1.0;
}

void Check_Stahlbeton() {
  Beam_Results_Struct& r = Beam_Results;
  const Beam_Curve_Set& g = r.kurven[0];
  const int n = g.n;
  r.bem_n = n;
  r.bem_x.assign(g.x.begin(), g.x.begin() + n);
  r.bem_as_oben.resize(n);
  r.bem_as_unten.resize(n);
  r.bem_asw.resize(n);
  r.bem_flags.resize(n);
  r.bem_cot_steiler.assign(n, 0.0);
  r.bem_as_min = r.bem_asw_min = 0.0;
  r.bem_as_oben_max = r.bem_as_unten_max = r.bem_asw_max = r.bem_grad_max = 0.0;
  r.schub_fehler = r.grad_fehler = r.bem_flags_alle = 0;
  r.bem_gamma_c = r.bem_gamma_s = r.bem_xd_grenze = -1.0;
  r.bem_f_yd = r.bem_f_tud = r.bem_eps_ud = r.bem_xd_fliessen = -1.0;
  r.bem_c_vl = r.bem_z_grenze = r.bem_v_min = -1.0;

  Stab_BemPunkt pt{};
  pt.beton_klasse = JobData.beton_klasse;
  pt.schubbemessung = JobData.schubbemessung;
  pt.rissnachweis = JobData.rissnachweis;
  pt.reserve = JobData.reserve;
  pt.plattenstreifen = JobData.plattenstreifen;
  pt.strebenwinkel_min = JobData.strebenwinkel_min;
  // The elastic moments of an indeterminate beam need the ductility of x/d within the code's
  // limit (DIN EN 1992-1-1/NA NCI 5.4 (NA.5)); a determinate beam's moments do not move.
  pt.statisch_unbestimmt = Statisch_Unbestimmt() ? 1 : 0;
  pt.h = JobData.h;
  pt.b = JobData.b;
  pt.r = JobData.r;
  // A bar choice outside the list gives no diameter, which the design rejects.
  const int stab = JobData.stab_riss;
  pt.d_stab = stab >= 0 && stab < kAnzStabDurchmesser ? r.stab_d[stab] : 0.0;
  pt.wk = JobData.wk;
  // The compression side's bars bound the shear design's lever arm through their cover; the
  // side changes with the moment's sign, so the thinner of the two chosen bars (the larger
  // cover, the shorter lever arm) serves every point.
  const auto bar = [&r](int s) { return s >= 0 && s < kAnzStabDurchmesser ? r.stab_d[s] : 0.0; };
  pt.d_druck = std::min(bar(JobData.stab_oben), bar(JobData.stab_unten));

  double V_Ed = -1.0, V_Rd_max = 0.0;  // the largest shear force designed and its strut limit
  for (int i = 0; i < n; ++i) {
    double M[kAnzKombinationen], V[kAnzKombinationen], V_rand[kAnzKombinationen];
    Kombinationen(i, M, V);
    Kombinationen_Rand(i, V_rand);
    double oben = 0.0, unten = 0.0, schub = 0.0, grad = 0.0;
    double mindest = -1.0, mindest_schub = -1.0;
    int flags = 0, druck = 0;
    for (int k = 0; k < kAnzKombinationen; ++k) {
      pt.M = M[k];
      pt.V = V[k];
      pt.V_rand = V_rand[k];
      Calc_Stab_Bemessung(&pt);
      flags |= Punkt_Flags(pt.flags);
      // A layer's bars are compression bars wherever the bending design of one combination
      // relies on them, whichever combination sets the layer's area (tension steel for the
      // other sign of the moment may need more).
      druck |= Druck_Flags(pt.flags);
      if (pt.gamma_c > 0.0 && !(r.bem_gamma_c > 0.0)) {
        r.bem_gamma_c = pt.gamma_c;
        r.bem_gamma_s = pt.gamma_s;
        r.bem_xd_grenze = pt.xd_grenze;
        r.bem_f_yd = pt.f_yd;
        r.bem_f_tud = pt.f_tud;
        r.bem_eps_ud = pt.eps_ud;
        r.bem_xd_fliessen = pt.xd_fliessen;
      }
      if (pt.v_min > 0.0 && !(r.bem_v_min > 0.0)) r.bem_v_min = pt.v_min;
      // The strut angle behind the point's links: that of the combination that sets them,
      // where its struts were made steeper (0 where they were not).
      if (pt.asw > schub)
        r.bem_cot_steiler[i] =
            (pt.flags & STAB_BEM_STEILER) && pt.cot_theta > 0.0 ? pt.cot_theta : 0.0;
      oben = Max(oben, pt.as_oben);
      unten = Max(unten, pt.as_unten);
      schub = Max(schub, pt.asw);
      grad = Max(grad, pt.grad);
      mindest = Max(mindest, pt.as_min);
      mindest_schub = Max(mindest_schub, pt.asw_min);
      if (std::fabs(pt.V) > V_Ed) {
        V_Ed = std::fabs(pt.V);
        V_Rd_max = pt.vrd_max;
      }
    }
    // A combination that could not be designed leaves the point's reinforcement unknown.
    if (flags & kBemLaengsOffen) {
      oben = unten = grad = -1.0;
      druck = 0;
    }
    if (flags & kBemSchubOffen) {
      schub = -1.0;
      r.bem_cot_steiler[i] = 0.0;  // no links, no strut angle behind them
    }
    r.bem_as_oben[i] = oben;
    r.bem_as_unten[i] = unten;
    r.bem_asw[i] = schub;
    r.bem_flags[i] = flags | druck;
    r.bem_as_oben_max = Max(r.bem_as_oben_max, oben);
    r.bem_as_unten_max = Max(r.bem_as_unten_max, unten);
    r.bem_asw_max = Max(r.bem_asw_max, schub);
    r.bem_grad_max = Max(r.bem_grad_max, grad);
    if (flags & BEM_SCHUB) r.schub_fehler = 1;
    if (flags & BEM_GRAD) r.grad_fehler = 1;
    r.bem_flags_alle |= flags | druck;
    // The minimum reinforcement belongs to the section, the same at every point that was
    // designed; a point without any force (the free end of a cantilever) is not designed and
    // gives none, so the largest value over the points is the section's.
    r.bem_as_min = i == 0 ? mindest : Max(r.bem_as_min, mindest);
    r.bem_asw_min = i == 0 ? mindest_schub : Max(r.bem_asw_min, mindest_schub);
  }
  // Maxima over the points that could be designed are not the beam's maxima.
  if (r.bem_flags_alle & kBemLaengsOffen) {
    r.bem_as_oben_max = r.bem_as_unten_max = r.bem_grad_max = -1.0;
  }
  if (r.bem_flags_alle & kBemSchubOffen) r.bem_asw_max = -1.0;
  if (JobData.schubbemessung && V_Ed >= 0.0) {
    const NAD_EC2_Data* nad = Get_NAD_EC2();
    const bool deutsch = nad && nad->annex_code != 0;
    r.bem_s_max = Buegelabstand_Max(JobData.h, JobData.h - JobData.r, V_Ed, V_Rd_max, deutsch);
    // The bound of the shear design's lever arm (the German rules only).
    r.bem_c_vl = Druckbewehrung_Deckung(&pt);
    r.bem_z_grenze =
        deutsch ? 0.1 * Schub_z_Grenze_DE(10.0 * (JobData.h - JobData.r), 10.0 * r.bem_c_vl)
                : 0.0;  // mm -> cm
  }
  if (r.bem_flags_alle & BEM_EINGABE) r.bem_as_min = r.bem_asw_min = -1.0;
}
