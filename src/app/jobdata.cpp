#include "app/jobdata.h"

#include "zelkextr/profil.h"

const int Stab_Durchmesser[kAnzStabDurchmesser] = {6, 8, 10, 12, 14, 16, 20, 25, 28};

const char* const Lager_Namen[3] = {"Kragarm", "gelagert", "eingespannt"};
const char* const Material_Namen[3] = {"Holz", "Stahl", "Stahlbeton"};
const char* const Holz_Gruppen_Namen[3] = {"Nadelholz", "Laubholz", "BSH"};
const char* const Betonklassen_Namen[kAnzBetonklassenJob] = {
    "C12/15", "C16/20", "C20/25", "C25/30", "C30/37", "C35/45", "C40/50", "C45/55", "C50/60"};
const char* const Lastdauer_Namen[kAnzLastdauern] = {"ständig", "lange", "mittel", "kurz",
                                                     "sehr kurz"};

namespace {

JobData_Struct Make_Defaults() {
  JobData_Struct d{};
  d.lager_links = LAGER_GELAGERT;
  d.n_felder_m1 = 1;
  d.lager_rechts = LAGER_GELAGERT;
  d.material = MATERIAL_HOLZ;
  d.holz_gruppe = HOLZ_NADEL;
  d.holz_klasse = 5;
  d.n_einzellasten = 0;
  d.stahl_guete = 0;
  d.gleichlast = 1;
  d.beton_klasse = 4;
  d.stab_oben = 3;
  d.stab_unten = 3;
  d.stab_buegel = 1;
  d.diagramm_momente = 1;
  d.diagramm_querkraft = 1;
  d.eigengewicht_auto = 0;
  for (double& l : d.L) l = 4.0;
  d.h = 26.0;
  d.b = 18.0;
  d.g = 4.0;
  d.p = 2.0;
  const char name[] = "HE220B";
  for (unsigned k = 0; k < sizeof name; ++k) d.profil[k] = name[k];
  d.profil_klasse = 1;
  d.profil_gedreht = 0;
  for (int k = 0; k < kMaxEinzellasten; ++k) d.last[k] = Point_Load{k + 1, 1.0, 6.0, 3.0};
  d.holz_biegung = 1;
  d.holz_schub = 1;
  d.nutzungsklasse = 1;
  d.kled = 2;
  d.stahl_methode = 1;
  d.stahl_ct = 1;
  d.schubbemessung = 1;
  d.rissnachweis = 1;
  d.reserve = 0;
  d.stab_riss = 3;
  d.schubreduktion = 1;
  d.plattenstreifen = 0;
  d.strebenwinkel_min = 1;
  d.r = 5.0;
  d.wk = 0.3;
  d.auflagerbreite = 24.0;
  d.wichten[WICHTE_STAHL] = {"Stahl", 1, 78.5, 78.5};
  d.wichten[WICHTE_STAHLBETON] = {"Stahlbeton", 1, 25.0, 25.0};
  d.wichten[WICHTE_NADELHOLZ] = {"Nadelholz", 1, 4.8, 4.8};
  d.wichten[WICHTE_LAUBHOLZ] = {"Laubholz", 1, 7.0, 7.0};
  d.wichten[WICHTE_BSH] = {"Brettschichtholz", 1, 4.2, 4.2};
  for (int k = 0; k < kMaxFelder; ++k) {
    d.p_feld[k] = 0.0;
    d.g_feld[k] = 0.0;
  }
  return d;
}

const JobData_Struct kDefaults = Make_Defaults();

// Unit-weight row of a timber group, -1 for a group outside the list.
int Holz_Wichte_Zeile(int gruppe) {
  switch (gruppe) {
    case HOLZ_NADEL: return WICHTE_NADELHOLZ;
    case HOLZ_LAUB: return WICHTE_LAUBHOLZ;
    case HOLZ_BSH: return WICHTE_BSH;
    default: return -1;
  }
}

}  // namespace

JobData_Struct JobData = kDefaults;

const JobData_Struct& JobData_Defaults() { return kDefaults; }

void Reset_JobData() { JobData = kDefaults; }

double Get_Wichte() {
  if (!JobData.eigengewicht_auto) return 0.0;
  switch (JobData.material) {
    case MATERIAL_HOLZ: {
      int row = Holz_Wichte_Zeile(JobData.holz_gruppe);
      return row < 0 ? 0.0 : JobData.wichten[row].wichte;
    }
    case MATERIAL_STAHL: return JobData.wichten[WICHTE_STAHL].wichte;
    case MATERIAL_STAHLBETON: return JobData.wichten[WICHTE_STAHLBETON].wichte;
    default: return 0.0;
  }
}

double Get_Eigengewicht() {
  if (!JobData.eigengewicht_auto) return 0.0;
  switch (JobData.material) {
    case MATERIAL_HOLZ:
    case MATERIAL_STAHLBETON: return JobData.h * JobData.b * 0.0001 * Get_Wichte();
    case MATERIAL_STAHL: {
      // An unknown profile has no area: the self-weight cannot be added; the steel
      // check reports the unknown profile.
      const ProfilData_Struct* profil = Find_Profil(JobData.profil);
      if (!profil) return 0.0;
      return profil->werte[kProfilA] * 0.0001 * Get_Wichte();
    }
    default: return 0.0;
  }
}

namespace {

// Fills *v and returns false when value lies outside low < value <= high (low <= value
// when low_closed); NaN never lies inside.
bool Within(const double& value, double low, bool low_closed, double high, const char* field,
            int row, int section, Job_Bound_Violation* v) {
  bool ok = (low_closed ? value >= low : value > low) && value <= high;
  if (!ok) *v = Job_Bound_Violation{field, row, value, low, high, section, &value};
  return ok;
}

bool Load_Within(const double& value, double limit, const char* field, int row,
                 Job_Bound_Violation* v) {
  return Within(value, -limit, true, limit, field, row, 0, v);
}

}  // namespace

int Check_Job_Bounds(const JobData_Struct& job, Job_Bound_Violation* v, int every_field) {
  const int felder =
      Anz_Felder(job) < 1 ? 0 : (Anz_Felder(job) > kMaxFelder ? kMaxFelder : Anz_Felder(job));
  for (int k = 0; k < felder; ++k) {
    if (!Within(job.L[k], kShortestSpanLength, true, kMaxSpanLength, "span length", k, 0, v))
      return 0;
    if (!Load_Within(job.g_feld[k], kMaxLineLoad, "span g", k, v)) return 0;
    if (!Load_Within(job.p_feld[k], kMaxLineLoad, "span p", k, v)) return 0;
  }
  if (!Load_Within(job.g, kMaxLineLoad, "g", -1, v)) return 0;
  if (!Load_Within(job.p, kMaxLineLoad, "p", -1, v)) return 0;
  for (int k = 0; k < Anz_Einzellasten(job); ++k) {
    const Point_Load& l = job.last[k];
    if (!Load_Within(l.a, kMaxSpanLength, "point-load distance", k, v)) return 0;
    if (!Load_Within(l.G, kMaxPointLoad, "point load G", k, v)) return 0;
    if (!Load_Within(l.P, kMaxPointLoad, "point load P", k, v)) return 0;
  }
  for (int k = 0; k < kAnzWichten; ++k) {
    if (!Within(job.wichten[k].wichte, 0.0, true, kMaxUnitWeight, "unit weight", k, 0, v)) return 0;
  }
  // The section of timber and concrete; a job of another material keeps it for a switch of
  // the material, so a job file holds it within its bounds all the same.
  if (every_field || job.material == MATERIAL_HOLZ || job.material == MATERIAL_STAHLBETON) {
    if (!Within(job.h, kThinnestSection, true, kMaxSectionSize, "h", -1, 1, v)) return 0;
    if (!Within(job.b, kThinnestSection, true, kMaxSectionSize, "b", -1, 1, v)) return 0;
  }
  if (every_field || job.material == MATERIAL_STAHLBETON) {
    if (!Within(job.r, 0.0, true, kMaxAxisDistance, "axis distance", -1, 1, v)) return 0;
    if (!Within(job.wk, 0.0, true, kMaxCrackWidth, "crack width", -1, 1, v)) return 0;
    if (!Within(job.auflagerbreite, 0.0, true, kMaxSupportWidth, "support width", -1, 1, v))
      return 0;
  }
  return 1;
}

int Point_Load_Position(const JobData_Struct& job, int k, double* x) {
  const Point_Load& last = job.last[k];
  const int felder = Anz_Felder(job);
  if (felder < 1 || felder > kMaxFelder || last.feld < 0 || last.feld >= felder)
    return LAST_FELD_FEHLT;
  const double L = job.L[last.feld];
  if (!(last.a >= -kLastToleranz && last.a <= L + kLastToleranz)) return LAST_AUSSERHALB;
  double start = 0.0;
  for (int i = 0; i < last.feld; ++i) start += job.L[i];
  *x = start + (last.a < 0.0 ? 0.0 : (last.a > L ? L : last.a));
  return LAST_WIRKT;
}

const char* Point_Load_Note(const JobData_Struct& job, int k) {
  double x;
  switch (Point_Load_Position(job, k, &x)) {
    case LAST_FELD_FEHLT: return "wirkt nicht: Feld nicht vorhanden";
    case LAST_AUSSERHALB: return "wirkt nicht: außerhalb des Feldes";
    default: return nullptr;
  }
}
