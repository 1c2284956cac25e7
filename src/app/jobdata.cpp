#include "app/jobdata.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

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
  // Row k on span k + 1, the last row on the last span the job can have: every row lies on
  // a span of the table, so that a count raised in the window writes a job the reader takes.
  for (int k = 0; k < kMaxEinzellasten; ++k)
    d.last[k] = Point_Load{std::min(k + 1, kMaxFelder - 1), 1.0, 6.0, 3.0};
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

// In the order the checks name the first value beyond its bounds: the system and loads, then
// the section.
const Job_Wert Job_Werte[kAnzJobWerte] = {
    {"span length", "l", "m", kShortestSpanLength, kMaxSpanLength, WERT_JE_FELD,
     WERT_JEDES_MATERIAL, 0,
     [](const JobData_Struct& j, int k) -> const double& { return j.L[k]; }},
    {"span g", "g", "kN/m", -kMaxLineLoad, kMaxLineLoad, WERT_JE_FELD, WERT_JEDES_MATERIAL, 0,
     [](const JobData_Struct& j, int k) -> const double& { return j.g_feld[k]; }},
    {"span p", "p", "kN/m", -kMaxLineLoad, kMaxLineLoad, WERT_JE_FELD, WERT_JEDES_MATERIAL, 0,
     [](const JobData_Struct& j, int k) -> const double& { return j.p_feld[k]; }},
    {"g", "g", "kN/m", -kMaxLineLoad, kMaxLineLoad, WERT_EINZELN, WERT_JEDES_MATERIAL, 0,
     [](const JobData_Struct& j, int) -> const double& { return j.g; }},
    {"p", "p", "kN/m", -kMaxLineLoad, kMaxLineLoad, WERT_EINZELN, WERT_JEDES_MATERIAL, 0,
     [](const JobData_Struct& j, int) -> const double& { return j.p; }},
    // A load outside its span does not act, but it stays on the beam's scale.
    {"point-load distance", "a", "m", -kMaxSpanLength, kMaxSpanLength, WERT_JE_LAST,
     WERT_JEDES_MATERIAL, 0,
     [](const JobData_Struct& j, int k) -> const double& { return j.last[k].a; }},
    {"point load G", "G", "kN", -kMaxPointLoad, kMaxPointLoad, WERT_JE_LAST, WERT_JEDES_MATERIAL, 0,
     [](const JobData_Struct& j, int k) -> const double& { return j.last[k].G; }},
    {"point load P", "P", "kN", -kMaxPointLoad, kMaxPointLoad, WERT_JE_LAST, WERT_JEDES_MATERIAL, 0,
     [](const JobData_Struct& j, int k) -> const double& { return j.last[k].P; }},
    {"unit weight", "Wichte", "kN/m³", 0.0, kMaxUnitWeight, WERT_JE_WICHTE, WERT_JEDES_MATERIAL, 0,
     [](const JobData_Struct& j, int k) -> const double& { return j.wichten[k].wichte; }},
    {"h", "h", "cm", kThinnestSection, kMaxSectionSize, WERT_EINZELN, WERT_HOLZ_BETON, 1,
     [](const JobData_Struct& j, int) -> const double& { return j.h; }},
    {"b", "b", "cm", kThinnestSection, kMaxSectionSize, WERT_EINZELN, WERT_HOLZ_BETON, 1,
     [](const JobData_Struct& j, int) -> const double& { return j.b; }},
    {"axis distance", "Stahlrandabstand r", "cm", 0.0, kMaxAxisDistance, WERT_EINZELN, WERT_BETON,
     1, [](const JobData_Struct& j, int) -> const double& { return j.r; }},
    {"crack width", "Rissbreite wk", "mm", 0.0, kMaxCrackWidth, WERT_EINZELN, WERT_BETON, 1,
     [](const JobData_Struct& j, int) -> const double& { return j.wk; }},
    {"support width", "Auflagerbreite a", "cm", 0.0, kMaxSupportWidth, WERT_EINZELN, WERT_BETON, 1,
     [](const JobData_Struct& j, int) -> const double& { return j.auflagerbreite; }},
};

int Job_Wert_Zeilen_Max(const Job_Wert& w) {
  switch (w.zeilen) {
    case WERT_JE_FELD: return kMaxFelder;
    case WERT_JE_LAST: return kMaxEinzellasten;
    case WERT_JE_WICHTE: return kAnzWichten;
    default: return 1;
  }
}

const Job_Wert* Find_Job_Wert(const JobData_Struct& job, const double* field, int* row) {
  for (const Job_Wert& w : Job_Werte)
    for (int k = 0; k < Job_Wert_Zeilen_Max(w); ++k)
      if (&w.at(job, k) == field) {
        *row = k;
        return &w;
      }
  return nullptr;
}

namespace {

// Rows of the value that take part in the job: its spans, its point loads, every unit weight.
int Zeilen_Im_Job(const Job_Wert& w, const JobData_Struct& job) {
  switch (w.zeilen) {
    case WERT_JE_FELD: return std::clamp(Anz_Felder(job), 0, kMaxFelder);
    case WERT_JE_LAST: return Anz_Einzellasten(job);
    case WERT_JE_WICHTE: return kAnzWichten;
    default: return 1;
  }
}

bool Nimmt_Teil(const Job_Wert& w, const JobData_Struct& job) {
  switch (w.material) {
    case WERT_HOLZ_BETON:
      return job.material == MATERIAL_HOLZ || job.material == MATERIAL_STAHLBETON;
    case WERT_BETON: return job.material == MATERIAL_STAHLBETON;
    default: return true;
  }
}

}  // namespace

int Check_Job_Bounds(const JobData_Struct& job, Job_Bound_Violation* v, int every_field) {
  for (const Job_Wert& w : Job_Werte) {
    // The section of timber and concrete; a job of another material keeps it for a switch
    // of the material, so a job file holds it within its bounds all the same.
    if (!every_field && !Nimmt_Teil(w, job)) continue;
    for (int k = 0; k < Zeilen_Im_Job(w, job); ++k) {
      const double& value = w.at(job, k);
      // NaN never lies inside.
      if (value >= w.low && value <= w.high) continue;
      *v = Job_Bound_Violation{&w, w.zeilen == WERT_EINZELN ? -1 : k, value, &value};
      return 0;
    }
  }
  return 1;
}

double Job_Wert_Gespeichert(double v) {
  char text[400];
  std::snprintf(text, sizeof text, "%.3f", v);
  return std::strtod(text, nullptr);
}

void Job_Werte_Gespeichert(JobData_Struct& job) {
  for (const Job_Wert& w : Job_Werte)
    for (int k = 0; k < Job_Wert_Zeilen_Max(w); ++k) {
      double& value = const_cast<double&>(w.at(job, k));  // a field of the job given
      value = Job_Wert_Gespeichert(value);
    }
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
