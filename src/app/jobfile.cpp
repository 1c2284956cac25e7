#include "app/jobfile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "app/jobdata.h"
#include "app/startup.h"
#include "material/holz.h"
#include "output/druckliste.h"
#include "output/userblocks.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "ui/textfile.h"
#include "zelkextr/profil.h"

std::string Job_File_Name() {
  std::string title = Job_Files.title_file_name;
  std::string stem = title.substr(0, title.find_last_of('.'));
  if (stem.size() > 8) return stem + ".INP";
  return title.substr(0, 8) + "INP";
}

namespace {

std::string g_reading;  // name of the job file being read, for messages

void Report_Range(const char* field, int value, int low, int high, int fallback) {
  std::fprintf(stderr, "varbx: %s: %s %d outside %d..%d, default %d used\n", g_reading.c_str(),
               field, value, low, high, fallback);
}

// Keeps an index inside its list: a value outside low..high is reported and takes the
// default.
void Check_Range(int* value, const char* field, int low, int high, int fallback) {
  if (*value < low || *value > high) {
    Report_Range(field, *value, low, high, fallback);
    *value = fallback;
  }
}

// Shape class of a profile from its letter and second moments (job files before 6).
void Derive_Profil_Klasse() {
  const ProfilData_Struct* profil = Find_Profil(JobData.profil);
  if (!profil) return;  // unknown profile: the class keeps its value
  switch (profil->form) {
    case 'D': JobData.profil_klasse = 1; break;
    case 'U': JobData.profil_klasse = 2; break;
    case 'T': JobData.profil_klasse = 3; break;
    case 'R': {
      double iy = profil->werte[kProfilIy], iz = profil->werte[kProfilIz];
      JobData.profil_klasse = (iy != 0.0 && std::fabs(iy - iz) / iy >= 0.0001) ? 4 : 0;
      break;
    }
    default: JobData.profil_klasse = 0; break;
  }
}

// A number that is not finite ("nan", "inf" read by fscanf) takes its default.
void Check_Finite(double* value, const char* field, double fallback) {
  if (std::isfinite(*value)) return;
  std::fprintf(stderr, "varbx: %s: %s is not a finite number, default %g used\n", g_reading.c_str(),
               field, fallback);
  *value = fallback;
}

void Check_Numbers() {
  const JobData_Struct& d = JobData_Defaults();
  JobData_Struct& j = JobData;
  Check_Finite(&j.h, "h", d.h);
  Check_Finite(&j.b, "b", d.b);
  Check_Finite(&j.g, "g", d.g);
  Check_Finite(&j.p, "p", d.p);
  for (int k = 0; k < kMaxFelder; ++k) {
    Check_Finite(&j.L[k], "span length", d.L[k]);
    Check_Finite(&j.g_feld[k], "span g", d.g_feld[k]);
    Check_Finite(&j.p_feld[k], "span p", d.p_feld[k]);
  }
  for (int k = 0; k < kMaxEinzellasten; ++k) {
    Check_Finite(&j.last[k].a, "point-load distance", d.last[k].a);
    Check_Finite(&j.last[k].G, "point load G", d.last[k].G);
    Check_Finite(&j.last[k].P, "point load P", d.last[k].P);
  }
  Check_Finite(&j.r, "axis distance", d.r);
  Check_Finite(&j.wk, "crack width", d.wk);
  Check_Finite(&j.auflagerbreite, "support width", d.auflagerbreite);
  for (int k = 0; k < kAnzWichten; ++k)
    Check_Finite(&j.wichten[k].wichte, "unit weight", d.wichten[k].wichte);
}

void Check_Indices() {
  const JobData_Struct& d = JobData_Defaults();
  JobData_Struct& j = JobData;
  Check_Range(&j.lager_links, "left support", 0, 2, d.lager_links);
  Check_Range(&j.lager_rechts, "right support", 0, 2, d.lager_rechts);
  Check_Range(&j.material, "material", 0, 2, d.material);
  Check_Range(&j.holz_gruppe, "timber group", 0, 2, d.holz_gruppe);
  int klassen = Get_Holz_Klassen_Anzahl(Get_Holz_Tabelle(j.holz_gruppe));
  Check_Range(&j.holz_klasse, "timber class", 0, klassen - 1, d.holz_klasse);
  Check_Range(&j.stahl_guete, "steel grade", 0, 11, d.stahl_guete);
  Check_Range(&j.beton_klasse, "concrete class", 0, 8, d.beton_klasse);
  Check_Range(&j.stab_oben, "top bar", 0, kAnzStabDurchmesser - 1, d.stab_oben);
  Check_Range(&j.stab_unten, "bottom bar", 0, kAnzStabDurchmesser - 1, d.stab_unten);
  Check_Range(&j.stab_buegel, "stirrup bar", 0, kAnzStabDurchmesser - 1, d.stab_buegel);
  Check_Range(&j.stab_riss, "crack bar", 0, kAnzStabDurchmesser - 1, d.stab_riss);
  Check_Range(&j.nutzungsklasse, "service class", 0, 2, d.nutzungsklasse);
  Check_Range(&j.kled, "load duration", 0, 4, d.kled);
  Check_Range(&j.profil_klasse, "shape class", 0, 4, d.profil_klasse);
  Check_Range(&j.stahl_methode, "steel method", 1, 2, d.stahl_methode);
  for (int k = 0; k < j.n_einzellasten; ++k)
    Check_Range(&j.last[k].feld, "point-load span", 0, kMaxFelder - 1, d.last[k].feld);
}

void Read_Job_Body(std::FILE* f, int version) {
  JobData_Struct& j = JobData;
  std::fscanf(f, "%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d", &j.lager_links, &j.n_felder_m1, &j.lager_rechts,
              &j.material, &j.holz_gruppe, &j.holz_klasse, &j.n_einzellasten, &j.stahl_guete,
              &j.gleichlast, &j.holz_biegung, &j.holz_schub, &j.nutzungsklasse, &j.kled,
              &j.stahl_methode, &j.stahl_ct);
  // The counts size the fixed tables: check them before anything is read into them.
  Check_Range(&j.n_felder_m1, "span count - 1", 0, kMaxFelder - 1, JobData_Defaults().n_felder_m1);
  Check_Range(&j.n_einzellasten, "point-load count", 0, kMaxEinzellasten,
              JobData_Defaults().n_einzellasten);
  std::fscanf(f, "%lf%lf%lf%lf", &j.h, &j.b, &j.g, &j.p);
  int felder = Anz_Felder(j);
  for (int k = 0; k < felder; ++k) std::fscanf(f, "%lf", &j.L[k]);
  for (int k = 0; k < felder; ++k) std::fscanf(f, "%lf", &j.g_feld[k]);
  for (int k = 0; k < felder; ++k) std::fscanf(f, "%lf", &j.p_feld[k]);
  for (int k = 0; k < j.n_einzellasten; ++k)
    std::fscanf(f, "%d%lf%lf%lf", &j.last[k].feld, &j.last[k].a, &j.last[k].G, &j.last[k].P);
  if (version >= 2)
    std::fscanf(f, "%d%d%d%d%d%lf%lf", &j.beton_klasse, &j.schubbemessung, &j.rissnachweis,
                &j.reserve, &j.stab_riss, &j.r, &j.wk);
  if (version >= 3) std::fscanf(f, "%d%lf", &j.schubreduktion, &j.auflagerbreite);
  if (version >= 4) std::fscanf(f, "%d", &j.plattenstreifen);
  if (version >= 5) std::fscanf(f, "%d", &j.strebenwinkel_min);
  if (version >= 6) std::fscanf(f, "%d%d", &j.profil_klasse, &j.profil_gedreht);

  char name[256];
  int n = Read_Quoted_Text(f, name);
  if (n >= kProfilNameSize) {
    std::fprintf(stderr,
                 "varbx: %s: profile name of %d characters longer than %d, default %s used\n",
                 g_reading.c_str(), n, kProfilNameSize - 1, JobData_Defaults().profil);
    std::memcpy(j.profil, JobData_Defaults().profil, kProfilNameSize);
  } else if (n >= 0) {
    std::memcpy(j.profil, name, static_cast<size_t>(n) + 1);
  }
  if (version < 6) Derive_Profil_Klasse();

  if (version >= 7) {
    std::fscanf(f, "%d", &j.eigengewicht_auto);
    for (Wichten_Row& row : j.wichten) std::fscanf(f, "%d%lf", &row.use_standard, &row.wichte);
  }
  if (version >= 8) std::fscanf(f, "%d%d%d", &j.stab_oben, &j.stab_unten, &j.stab_buegel);
  Check_Indices();
  Check_Numbers();
}

}  // namespace

int Read_Job_File() {
  g_reading = Job_File_Name();
  std::FILE* f = std::fopen(g_reading.c_str(), "r");
  if (!f) return 0;
  int version = 0;
  if (Find_Keyword_Line("VARBX", f, &version)) Read_Job_Body(f, version);
  Read_GlobalUserText(f);
  Read_PROPTS(f);
  std::fclose(f);
  return 1;
}

namespace {

void Write_Job_Body(std::FILE* f) {
  const JobData_Struct& j = JobData;
  std::fprintf(f, "VARBX 8\n");
  std::fprintf(f, " %d %d %d %d %d %d %d %d %d %d %d %d %d %d %d\n", j.lager_links, j.n_felder_m1,
               j.lager_rechts, j.material, j.holz_gruppe, j.holz_klasse, j.n_einzellasten,
               j.stahl_guete, j.gleichlast, j.holz_biegung, j.holz_schub, j.nutzungsklasse, j.kled,
               j.stahl_methode, j.stahl_ct);
  std::fprintf(f, " %.3f %.3f %.3f %.3f\n", j.h, j.b, j.g, j.p);
  // Rows never reach past the tables, whatever the counts say (the reader checks them).
  int felder = std::clamp(Anz_Felder(j), 1, kMaxFelder);
  for (const double* row : {j.L, j.g_feld, j.p_feld}) {
    for (int k = 0; k < felder; ++k) std::fprintf(f, " %.3f", row[k]);
    std::fprintf(f, "\n");
  }
  for (int k = 0; k < Anz_Einzellasten(j); ++k)
    std::fprintf(f, " %d %.3f %.3f %.3f\n", j.last[k].feld, j.last[k].a, j.last[k].G, j.last[k].P);
  std::fprintf(f, " %d %d %d %d %d %.3f %.3f", j.beton_klasse, j.schubbemessung, j.rissnachweis,
               j.reserve, j.stab_riss, j.r, j.wk);
  std::fprintf(f, " %d %.3f", j.schubreduktion, j.auflagerbreite);
  std::fprintf(f, " %d %d", j.plattenstreifen, j.strebenwinkel_min);
  std::fprintf(f, " %d %d", j.profil_klasse, j.profil_gedreht);
  std::fprintf(f, " \xAE%s\xAF\n", j.profil);
  std::fprintf(f, " %d ", j.eigengewicht_auto);
  for (const Wichten_Row& row : j.wichten)
    std::fprintf(f, " %d %.3f", row.use_standard, row.wichte);
  std::fprintf(f, "\n");
  std::fprintf(f, "%d %d %d\n", j.stab_oben, j.stab_unten, j.stab_buegel);
  Write_GlobalUserText(f);
  Write_PROPTS(f);
}

}  // namespace

int Write_Job_File(int report) {
  std::string name = Job_File_Name();
  Replace_File rf;
  if (!Open_Replace_File(&rf, name)) {
    std::fprintf(stderr, "varbx: job file %s cannot be created\n", name.c_str());
    return 0;
  }
  Write_Job_Body(rf.file);
  if (!Commit_Replace_File(&rf)) {
    std::fprintf(stderr, "varbx: job file %s cannot be written; the old file is kept\n",
                 name.c_str());
    return 0;
  }
  int result = Write_Druckliste();
  if (report && result) {
    Init_Message_();
    Fill_Message_("Datenzustand");
    Fill_Message_("gesichert");
    result = Draw_Message_();
  }
  return result;
}
