#include "beam/model.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "material/holz.h"
#include "zelkextr/profil.h"

namespace {

constexpr double kKnotenToleranz = 0.02;  // m, node search and span end
constexpr double kClusterAbstand = 0.01;  // m, closer positions make one node
constexpr int kMaxKandidaten = 1 + kMaxFelder + kMaxEinzellasten;
constexpr double kE_Stahl = 210000.0;  // N/mm², EN 1993-1-1 3.2.6 (1)

// Section values of a profile record: second moments of area in cm⁴.

// Cumulative span ends s_1 .. s_n of the job, m; the span count, or 0 when the job's span
// count or a span length cannot be analysed.
int Feldenden(double s[kMaxFelder]) {
  int n = Anz_Felder(JobData);
  if (n < 1 || n > kMaxFelder) return 0;
  double summe = 0.0;
  for (int i = 0; i < n; ++i) {
    double L = JobData.L[i];
    if (!(L > 0.0) || !std::isfinite(L)) return 0;
    summe += L;
    s[i] = summe;
  }
  return n;
}

// Span (1-based) of x among the span ends s_1 .. s_n: see Find_Span_Number.
int Feld_Nummer(double x, const double s[], int n) {
  for (int k = 0; k < n; ++k) {
    if (x < s[k]) return k + 1;
  }
  if (n > 0 && std::fabs(x - s[n - 1]) < kKnotenToleranz) return n;
  return 0;
}

// Rectangular section b x h in cm: b h³ / 12 in m⁴.
double Rechteck_I(double b_cm, double h_cm) {
  double b = 0.01 * b_cm, h = 0.01 * h_cm;
  return b * h * h * h / 12.0;
}

// The list's names of the section values that Check_Job_Bounds checks.
const char* Querschnittswert_Name(const char* field) {
  if (std::strcmp(field, "axis distance") == 0) return "Achsabstand r";
  if (std::strcmp(field, "crack width") == 0) return "Rissbreite wk";
  if (std::strcmp(field, "support width") == 0) return "Auflagerbreite";
  return field;  // h, b
}

// Why the section of the job has no bending stiffness, when there is more to say than the
// general text: the profile table or the profile missing, a concrete section without
// effective depth.
std::string Section_Reason() {
  char text[200];
  switch (JobData.material) {
    case MATERIAL_STAHL:
      if (!Profil_Table_Exists())
        return "die Profiltabelle fehlt (Datenordner DATA mit ProfilData.bin nicht gefunden)";
      if (!Find_Profil(JobData.profil)) {
        const int verworfen = Profil_Verworfen(JobData.profil);
        std::snprintf(text, sizeof text,
                      verworfen == kProfilStellen
                          ? "das Profil %s hat in der Profiltabelle Querschnittswerte mit zu "
                            "wenigen Stellen (ein Profil wird mit tools/profilgen aufgenommen)"
                      : verworfen ? "das Profil %s ist in der Profiltabelle besch\x84"
                                    "digt (unm\x94glicher Querschnittswert)"
                                  : "das Profil %s ist in der Profiltabelle nicht vorhanden",
                      JobData.profil);
        return text;
      }
      std::snprintf(text, sizeof text, "das Profil %s hat keine Biegesteifigkeit", JobData.profil);
      return text;
    case MATERIAL_STAHLBETON:
      if (!(JobData.r < JobData.h)) {
        std::snprintf(text, sizeof text,
                      "der Querschnitt kann nicht gebildet werden: Achsabstand r = %.1f cm "
                      "nicht kleiner als h = %.1f cm",
                      JobData.r, JobData.h);
        return text;
      }
      return std::string();
    default: return std::string();
  }
}

// Reactions of an end support: none at a cantilever's free end, the force of a pinned end, the
// force and the moment of a clamped end.
int End_Reaktionen(int lager) {
  return lager == LAGER_EINGESPANNT ? 2 : lager == LAGER_GELAGERT ? 1 : 0;
}

}  // namespace

bool Statisch_Unbestimmt() {
  // Degree of indeterminacy: one reaction at every interior support and those of the ends,
  // less the two equations of equilibrium of a beam under transverse loads.
  const int grad = (Anz_Felder(JobData) - 1) + End_Reaktionen(JobData.lager_links) +
                   End_Reaktionen(JobData.lager_rechts) - 2;
  return grad > 0;
}

double Get_Beam_E_Modul() {
  switch (JobData.material) {
    case MATERIAL_HOLZ: {
      double E, G, E05, G05;  // kN/m²
      if (!Get_Holz_Steifigkeiten(Get_Holz_Tabelle(JobData.holz_gruppe), JobData.holz_klasse, &E,
                                  &G, &E05, &G05)) {
        return -1.0;
      }
      return E / 1000.0;
    }
    case MATERIAL_STAHL: return kE_Stahl;
    case MATERIAL_STAHLBETON: {
      const int klasse = JobData.beton_klasse;
      return klasse >= 0 && klasse < kAnzBetonklassen ? Beam_Results.Ecm[klasse] : -1.0;
    }
    default: return -1.0;
  }
}

int Get_Beam_Biegesteifigkeit(double* EI) {
  const double E = Get_Beam_E_Modul();  // N/mm²
  if (!(E > 0.0)) return 0;
  switch (JobData.material) {
    case MATERIAL_HOLZ: *EI = 1000.0 * E * Rechteck_I(JobData.b, JobData.h); return 1;
    case MATERIAL_STAHL: {
      // E in N/mm² and I in cm⁴: EI = E / 10⁵ I kNm² (2.1 I).
      const ProfilData_Struct* profil = Find_Profil(JobData.profil);
      if (!profil) return 0;
      const bool schwach = Profil_Gedreht(JobData);
      double I = profil->werte[schwach ? kProfilIz : kProfilIy];
      if (!(I > 0.0)) return 0;
      *EI = E / 1e5 * I;
      return 1;
    }
    case MATERIAL_STAHLBETON:
      if (!(JobData.r < JobData.h)) return 0;  // no effective depth
      *EI = 1000.0 * E * Rechteck_I(JobData.b, JobData.h);
      return 1;
    default: return 0;
  }
}

int Find_Span_Number(double x) {
  double s[kMaxFelder];
  return Feld_Nummer(x, s, Feldenden(s));
}

Beam_Node* Find_Beam_Node(double x) {
  Beam_Node* nearest = nullptr;
  double best = kKnotenToleranz;
  for (int i = 0; i < Beam_Results.n_knoten; ++i) {
    Beam_Node& knoten = Beam_Results.knoten[i];
    double d = std::fabs(knoten.x - x);
    if (d < best) {
      best = d;
      nearest = &knoten;
    }
  }
  return nearest;
}

int Build_Beam_Model() {
  Beam_Results_Struct& r = Beam_Results;
  r.n_knoten = 0;
  r.n_elemente = 0;

  double s[kMaxFelder];
  int n = Feldenden(s);
  if (n == 0) {
    r.fehler = BEAM_SYSTEM_UNGUELTIG;
    return 0;
  }
  // Values beyond any beam (a window can edit them without a job file being read): flagged,
  // never computed.
  r.fehler_text.clear();
  Job_Bound_Violation v;
  if (!Check_Job_Bounds(JobData, &v)) {
    const Job_Wert& w = *v.wert;
    if (!w.section) {
      r.fehler = BEAM_SYSTEM_UNGUELTIG;
      return 0;
    }
    char text[200];
    std::snprintf(text, sizeof text,
                  "der Querschnitt kann nicht gebildet werden: %s = %g %s liegt au\xE1"
                  "erhalb von %g bis %g %s",
                  Querschnittswert_Name(w.field), v.value, w.unit, w.low, w.high, w.unit);
    r.fehler_text = text;
    r.fehler = BEAM_QUERSCHNITT_UNBEKANNT;
    return 0;
  }
  double EI;
  if (!Get_Beam_Biegesteifigkeit(&EI)) {
    r.fehler_text = Section_Reason();
    r.fehler = BEAM_QUERSCHNITT_UNBEKANNT;
    return 0;
  }
  double sw = Get_Eigengewicht();
  double gesamt = s[n - 1];
  int n_lasten = Anz_Einzellasten(JobData);

  // Candidate node positions: the beam's start, the span ends and the point loads. Positions
  // off the beam are left out before the clustering, so that a load just beyond the end
  // cannot take the end node's place.
  double kand[kMaxKandidaten];
  int nk = 0;
  kand[nk++] = 0.0;
  for (int i = 0; i < n; ++i) kand[nk++] = s[i];
  for (int k = 0; k < n_lasten; ++k) {
    double x;
    if (Point_Load_Position(JobData, k, &x) == LAST_WIRKT) kand[nk++] = x;
  }
  // Ascending order (insertion sort; equal values keep their order).
  for (int i = 1; i < nk; ++i) {
    double v = kand[i];
    int j = i;
    for (; j > 0 && kand[j - 1] > v; --j) kand[j] = kand[j - 1];
    kand[j] = v;
  }
  // Of a cluster of positions closer than 0.01 m only the last survives. A cluster is
  // measured from its survivor, never along a chain: loads a few millimetres apart must not
  // carry a support's node away beyond the node search (the support would be lost).
  int nu = 0;
  for (int i = nk - 1; i >= 0; --i) {
    if (nu > 0 && kand[nk - nu] - kClusterAbstand < kand[i]) continue;
    kand[nk - 1 - nu++] = kand[i];
  }
  for (int i = 0; i < nu; ++i) kand[i] = kand[nk - nu + i];

  r.knoten.resize(nu);
  r.elemente.resize(nu > 0 ? nu - 1 : 0);
  r.n_knoten = nu;
  r.n_elemente = nu > 0 ? nu - 1 : 0;

  for (int i = 0; i < nu; ++i) {
    Beam_Node& kn = r.knoten[i];
    kn = Beam_Node{};
    kn.x = kand[i];
    kn.feld = Feld_Nummer(kn.x, s, n);
    if (i == 0) continue;
    Beam_Element& el = r.elemente[i - 1];
    el = Beam_Element{};
    el.knoten_a = &r.knoten[i - 1];
    el.knoten_b = &kn;
    el.L = kn.x - el.knoten_a->x;
    el.EI = EI;
    el.feld = Feld_Nummer(el.knoten_a->x + 0.5 * el.L, s, n);
    if (JobData.gleichlast) {
      el.g = JobData.g + sw;
      el.p = JobData.p;
    } else {
      // An element's middle always lies on the beam, so its span is 1..n.
      int f = el.feld > 0 ? el.feld - 1 : 0;
      el.g = JobData.g_feld[f] + sw;
      el.p = JobData.p_feld[f];
    }
  }

  // Supports: the ends after the job, every interior span end pinned.
  if (Beam_Node* kn = Find_Beam_Node(0.0)) {
    kn->w_fest = JobData.lager_links > 0;
    kn->phi_fest = JobData.lager_links == LAGER_EINGESPANNT;
  }
  if (Beam_Node* kn = Find_Beam_Node(gesamt)) {
    kn->w_fest = JobData.lager_rechts > 0;
    kn->phi_fest = JobData.lager_rechts == LAGER_EINGESPANNT;
  }
  for (int i = 0; i + 1 < n; ++i) {
    if (Beam_Node* kn = Find_Beam_Node(s[i])) {
      kn->w_fest = 1;
      kn->phi_fest = 0;
    }
  }

  // Point loads: rows at one node (one place, closer than the clustering, or the end of a
  // span and the start of the next) act together.
  for (int k = 0; k < n_lasten; ++k) {
    double x;
    if (Point_Load_Position(JobData, k, &x) != LAST_WIRKT) continue;
    if (Beam_Node* kn = Find_Beam_Node(x)) {
      kn->G += JobData.last[k].G;
      kn->P += JobData.last[k].P;
    }
  }
  return 1;
}

int Get_Einzellast_Position(int j, double* x) {
  if (j < 0 || j >= Anz_Einzellasten(JobData)) return 0;
  double pos = 0.0;
  if (Point_Load_Position(JobData, j, &pos) != LAST_WIRKT) return 0;
  if (x) *x = pos;
  return 1;
}
