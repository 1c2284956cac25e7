// Fire resistance check by load level of the section design core.
#include "stbnch/brand_lastniveau.h"

#include <algorithm>
#include <cmath>

#include "material/stbmat.h"
#include "nad/nadec2.h"
#include "rcsection/qm.h"
#include "rcsection/safety.h"
#include "stbnch/brand.h"
#include "stbnch/btn015.h"

namespace {

// Raising steps of the reinforcement, cm², and their limit per row.
constexpr double kSchrittFein = 0.1;
constexpr double kSchrittGrob = 1.0;
constexpr int kMaxErhoehungen = 100;

// Section values of the fire tables (cm): shape kind, bar count, b, h (equation (5.7) only)
// and the axis distance a.
struct Tabellenwerte {
  int shape, bars;
  double b, h, a;
};

Tabellenwerte Werte_Fuer_Tabellen(const Btn015_Struct& w) {
  const double* d = w.dims;
  switch (w.elementType) {
    case 3: return {kBrandStuetzeKreis, 12, 2.0 * d[0], 2.0 * d[0], d[7]};
    case 5:
    case 6:
    case 7: return {kBrandWand, 12, d[0], d[3], std::min({d[6], d[7], w.axisTop2, w.axisBottom2})};
    default: {
      const double web = w.elementType == 1 ? std::min(d[3], d[4]) : d[3];
      return {kBrandStuetzeRechteck, 4, std::min(d[0], web), std::max(d[0], web),
              std::min(d[6], d[7])};
    }
  }
}

// EN 1992-1-1 3.1.7 (1) with the German annex, DIN 1045-1 9.1.6: a centrically compressed
// section is designed with eps_c2 = -2.2 per mille (not under ÖNORM, not for lightweight
// concrete, not with the recommended Eurocode set).
bool Zentrische_Regel(const StahlBeton_Struct& m) {
  if (m.new_codes == 0 || m.n_beton < 1 || m.beton[0].lightweight) return false;
  const int code = Get_StahlBeton_Norm(&m);
  if (code == kNormOENORM) return false;
  if ((code == kNormEN || code == kNormEN2) && m.ec2 && m.ec2->annex_code == 0) return false;
  return true;
}

// What every row of the check shares: the section values of the tables, the material values
// of equation (5.7), the bars and the switches of the method.
struct Lastniveau_Kontext {
  const Btn015_Struct& w;
  Qm_Struct* qm;
  const Brand_Stablage& bars;
  int nLayers = 0, nBars = 0, family = 0, variant = 0;
  bool table = false, zentrisch = false;
  double ku = 0.0, Ac = 0.0, fyd = 0.0, fcd = 0.0, alphaCC = 0.0, epsC2Entry = 0.0, h = 0.0;
  Tabellenwerte tw{};
};

// What the passes change: the admissible load level, whether the reinforcement is still
// raised, whether the check failed.
struct Lastniveau_Zustand {
  double etaAdm;
  bool raising, failed;
};

// Centric compression with eps_c2 = -2.2 per mille, as in the design of the row; else the
// law's own eps_c2.
void Stauchung_Der_Zeile(const Lastniveau_Kontext& K, const Last15& row) {
  Qm_Struct* qm = K.qm;
  if (K.zentrisch && row.N < -0.001 && K.h > 0.0 && std::fabs(row.M / row.N) / K.h < 0.001) {
    if (std::fabs(qm->concrete.eps_c2 + 0.002) < 1e-6) qm->concrete.eps_c2 = -0.0022;
  } else {
    qm->concrete.eps_c2 = K.epsC2Entry;
  }
}

// Admissible load level of the tables (EN 1992-1-2 5.3, DIN EN 1992-1-2 NA) or of equation
// (5.7) for the reinforcement As (cm²): 0.7 times the table's value. A table without a value
// for the section ends the raising and fails the check.
void Lastniveau_Der_Tabelle(const Lastniveau_Kontext& K, double As, Lastniveau_Zustand& Z) {
  const Btn015_Struct& w = K.w;
  const Tabellenwerte& tw = K.tw;
  const double r = w.colFireTable == 57
                       ? Calc_Lastniveau_Gl57(tw.shape, tw.b, tw.h, tw.a, w.colFireLength, tw.bars,
                                              As, K.fyd, K.fcd, K.alphaCC, w.colFireClass)
                       : Get_Feuerwiderstandsklasse_Tabelle(
                             K.variant, w.colFireTable, tw.shape, w.colFireLength, As, K.Ac,
                             tw.bars, 10.0 * tw.b, 10.0 * tw.a, w.colFireClass);
  if (r < 0.0) {
    Z.failed = true;
    Z.raising = false;
  } else {
    Z.etaAdm = 0.7 * r;
  }
}

// One raise of the layers by delta (cm²): both layers of a symmetric design (one for a full
// circle), the ring of a circle, else the layer on the side of the larger strain (both when
// the strains are equal).
void Lagen_Erhoehen(const Lastniveau_Kontext& K, double delta, double et, double eb, double* a) {
  const Btn015_Struct& w = K.w;
  const bool circle = w.elementType == 3;
  const int base = K.nLayers > 2 && K.bars.nBars > 0 ? (K.bars.layer[0] / 2) * 2 : 0;
  if (w.designMode == 3) {
    a[base] += delta;
    if (!(circle && w.dims[1] <= 0.1)) a[base + 1] += delta;
  } else if (circle) {
    a[0] += delta;
    if (w.dims[1] > 0.1) a[1] += delta;
  } else if (std::fabs(et - eb) >= 0.001) {
    a[et > eb ? base + 1 : base] += delta;
  } else {
    a[base] += delta;
    a[base + 1] += delta;
  }
}

// Utilisation of one row under the fire load (N_fi, M_fi): mu = 1 / safety factor (times k_u
// with a table), and while raising the layers a are raised until mu stays within the
// admissible level (at most 100 raises, then the check fails). Returns whether the row's mu
// is recorded (not for a row without load, one that holds after raising, or a failed raise).
bool Zeile_Auslasten(const Lastniveau_Kontext& K, double Nfi, double Mfi, Result15* res, double* a,
                     double& mu, Lastniveau_Zustand& Z) {
  const Brand_Stablage& bars = K.bars;
  double areas[kBrandStaebeMax], depths[kBrandStaebeMax];
  for (int j = 0; j < K.nBars; ++j) depths[j] = bars.z[j];
  mu = 0.0;
  for (int raises = 0;;) {
    double As = 0.0;
    for (int j = 0; j < K.nBars; ++j) {
      const int l = std::clamp(bars.layer[j], 0, K.nLayers - 1);
      areas[j] = a[l] * bars.share[j] * 0.0001;  // cm² -> m²
      As += a[l] * bars.share[j];
    }
    if (K.table) Lastniveau_Der_Tabelle(K, As, Z);
    if (std::fabs(Nfi) < 0.001 && std::fabs(Mfi) < 0.001) {
      if (res) res->fireUtil = 0.0;
      return false;
    }
    double s, et, eb;
    if (Calc_Sicherheit(K.qm, areas, depths, K.nBars, Nfi, Mfi, 0, &s, &et, &eb) >= 1) {
      Z.failed = true;
      Z.raising = false;
      mu = -1.0;
      return true;
    }
    mu = s >= 0.001 ? 1.0 / s : s >= -0.001 ? 99.0 : -1.0;
    if (K.table && mu > 0.001) mu *= K.ku;
    if (!Z.raising || mu <= 0.001) return true;
    if (Z.etaAdm + 0.001 >= mu) return false;  // the row holds
    Lagen_Erhoehen(K, 1.1 * Z.etaAdm >= mu ? kSchrittFein : kSchrittGrob, et, eb, a);
    if (res) res->flags2 |= 0x1;
    if (++raises >= kMaxErhoehungen) {
      // Still too high after a hundred raises: the check is not met, not passed over.
      Z.failed = true;
      Z.raising = false;
      return false;
    }
  }
}

}  // namespace

int Calc_15_Feuerwiderstand_Lastniveau(Btn015_Struct* wp, Qm_Struct* qm, const Brand_Stablage& bars,
                                       int rowsAtEntry, int nLayers) {
  Btn015_Struct& w = *wp;
  const StahlBeton_Struct& m = w.material;
  nLayers = std::clamp(nLayers, 1, 4);
  Lastniveau_Kontext K{w, qm, bars};
  K.nLayers = nLayers;
  K.nBars = std::min(bars.nBars, kBrandStaebeMax);
  K.family = m.new_codes;
  K.table = w.colFireMethod == 1 || w.colFireMethod == 3;
  K.ku = w.colFireFactor >= 0.001 ? w.colFireFactor : 1.0;
  K.variant = w.colFireFactor > 0.001 ? 1 : 0;
  K.tw = Werte_Fuer_Tabellen(w);
  K.Ac = w.concreteArea * 10000.0;  // m² -> cm²
  K.fyd = m.n_bewehrung > 0 ? m.bewehrung[0].f_yd : 0.0;
  K.fcd = m.n_beton > 0 ? m.beton[0].f_cd : 0.0;
  K.alphaCC = m.n_beton > 0 ? m.beton[0].alpha : 0.0;
  if (K.alphaCC < 0.001) K.alphaCC = m.ec2 ? m.ec2->alpha_cc : 1.0;
  K.epsC2Entry = qm->concrete.eps_c2;
  K.zentrisch = Zentrische_Regel(m);
  K.h = w.dims[0];
  Lastniveau_Zustand Z{w.colFireMethod == 0 ? 1.0 : w.colFireLimit, K.table, false};
  if (Z.etaAdm < 0.001) Z.etaAdm = 1.0;
  double kept = w.asSum;
  double A[4], Amax[4];
  for (int i = 0; i < nLayers; ++i) A[i] = Amax[i] = w.asTotal[i];
  const int nRows = std::min(w.mainSet.rowCount, static_cast<int>(w.mainSet.rows.size()));

  // Raising passes, then one recording pass with the raised layers.
  for (;;) {
    w.safetyMin = 0.0;
    w.utilLimitAtMax = 0.0;
    for (int k = 0; k < nRows; ++k) {
      if (K.family != 0 && k >= rowsAtEntry) break;
      const Last15& row = w.mainSet.rows[k];
      Result15* res = k < static_cast<int>(w.results.size()) ? &w.results[k] : nullptr;
      const double gammaFi = K.table ? w.colFireEta * row.gamma : row.gamma;
      const double w2 = K.family == 0 ? row.wFactor : 0.0;
      const double Nfi = gammaFi * row.N + w2 * row.N2;
      const double Mfi = gammaFi * row.M + w2 * row.M2;
      Stauchung_Der_Zeile(K, row);
      double a[4];
      for (int i = 0; i < nLayers; ++i) a[i] = A[i];
      double mu;
      const bool unloaded = std::fabs(Nfi) < 0.001 && std::fabs(Mfi) < 0.001;
      if (Zeile_Auslasten(K, Nfi, Mfi, res, a, mu, Z)) {
        if (res) res->fireUtil = mu;
        if (w.safetyMin > -0.1 && (mu < -0.001 || mu > w.safetyMin - 0.001)) {
          w.safetyMin = mu;
          w.utilLimitAtMax = Z.etaAdm;
        }
      } else if (unloaded) {
        w.utilLimitAtMax = Z.etaAdm;
      }
      if (res && (res->flags2 & 0x3))
        for (int i = 0; i < nLayers; ++i) Amax[i] = std::max(Amax[i], a[i]);
    }
    if (Z.failed) {
      if (K.table) {
        w.asSum = -1.0;
        for (int i = 0; i < nLayers; ++i) w.asTotal[i] = -1.0;
      }
      break;
    }
    if (!Z.raising) {
      w.asSum = kept;
      for (int i = 0; i < nLayers; ++i) w.asTotal[i] = A[i];
      break;
    }
    for (int i = 0; i < nLayers; ++i) {
      if (Amax[i] > A[i]) {
        kept += Amax[i] - A[i];
        A[i] = Amax[i];
      }
    }
    Z.raising = false;  // the recording pass
  }
  if (std::fabs(w.safetyMin - w.utilLimitAtMax) < 0.001) w.safetyMin = w.utilLimitAtMax;
  qm->concrete.eps_c2 = K.epsC2Entry;
  return Z.failed ? 1 : 0;
}
