#include "exchange/export_varbs.h"

#include <cstdio>

#include "app/jobdata.h"
#include "exchange/export_text.h"
#include "exchange/exportdialog.h"
#include "zelkextr/profil.h"

namespace {

constexpr const char* kZ6 = " 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000";

// Grade identifications of the steel list: 0x10000 plus the row of the Eurocode grade table.
constexpr int kGueteId[12] = {0x10005, 0x10006, 0x10007, 0x10020, 0x10008, 0x1000A,
                              0x10021, 0x1000C, 0x10009, 0x1000B, 0x10022, 0x1000D};

// Shape code of the target from the profile's shape letter.
int Form_Code(int letter) {
  switch (letter) {
    case 'R': return 1;
    case 'U': return 2;
    case 'T': return 3;
    case 'K': return 6;
    default: return 0;  // 'D' and every other letter
  }
}

// Support line of a node by its support code; inner nodes pass -1.
const char* Lager_Zeile(int lager) {
  switch (lager) {
    case LAGER_KRAGARM:
      return " -1.000000  0.000000  0.000000 -1.000000   0.000000 0.000000 -1.000000";
    case LAGER_GELAGERT:
      return " -1.000000 -1.000000 -1.000000 -1.000000   0.000000 0.000000 -1.000000";
    case LAGER_EINGESPANNT:
      return " -1.000000 -1.000000 -1.000000 -1.000000  -1.000000 0.000000 -1.000000";
    default: return "  0.000000 -1.000000 -1.000000  0.000000  0.000000 0.000000  0.000000";
  }
}

void V6(Export_Text& t, double v) { t.Line(" %f 0.000000 0.000000 0.000000 0.000000 0.000000", v); }

// A line load: "2", the entry line (already formatted), the value at both ends.
void Streckenlast(Export_Text& t, const char* zeile, double q) {
  t.Line("2");
  t.Line("%s", zeile);
  V6(t, q);
  t.Line("%s", kZ6);
  V6(t, q);
  t.Line("%s", kZ6);
}

void Streckenlast_Feld(Export_Text& t, int j, double q) {
  char zeile[160];
  std::snprintf(zeile, sizeof zeile, "%d %d 0.000000 0.000000 0.000000 0.000000 %f %f 5 0 23", j,
                j + 1, Export_Feld_Start(j), JobData.L[j]);
  Streckenlast(t, zeile, q);
}

// The point loads of span j with their permanent (live = 0) or live part.
void Einzellasten(Export_Text& t, int j, bool live) {
  int rows[kMaxEinzellasten];
  const int k = Export_Lasten_im_Feld(j, rows);
  for (int i = 0; i < k; ++i) {
    const double a = Export_Last_a(j, rows[i]);
    const double F = live ? JobData.last[rows[i]].P : JobData.last[rows[i]].G;
    t.Line("1");
    t.Line("%d %f %f 0.000000 %f 0 0 7 1", j, a, F, Export_Feld_Start(j) + a);
    V6(t, F);
    t.Line("%s", kZ6);
  }
}

const char* const kKopf[] = {"0 1", "12", "#USERSTG_BEGIN"};
const char* const kKopf2[] = {
    "",
    "#USERSTG_END",
    "#NAD_BEGIN",
    "",
    "",
    "ACTIV_NADNAME",
    "«Deutschland»",
    "#NAD_END",
    "1",
    "",
    "2",
    "0",
    "#",
    "0",
    "#",
    "1",
    "2 0.000000E+000 0.000000E+000 1.000000E+000",
    "268435487",
    "50 1.000000E-007 1.000000E-007 1.000000E-007 1.000000E-004 1.000000E-004 1.000000E-004",
    "1 3 1.000000E+000 1.000000E+000 5.000000E-001 1.000000E+000 1.000000E-001"};
const char* const kSchluss[] = {
    "107",
    "1 0",
    "0x0 0 «» 0 0",
    " 2",
    " 0",
    " 4 1 1.500 1.150 1.300 1.000 1.500 1.150 1.500 1.15",
    " 0 1 1 1 1.300 1.300 1.000 0.600 0.600 0.700 0.800 0.900 1.100",
    " 1 300.000 150.000 200.000 100.000 200.000 100.000",
    "0x10000001 1 «EC3 Tragfähigkeit (Th. I. Ord.)» 1 0",
    "211",
    "10 0 0 0 0 0 0 0 0 0 0",
    "10 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 "
    "0.000000",
    "1 12",
    "1 -1 2 2 0 0 1 1 0 0 0 0",
    "0 2",
    "1",
    "0xa0001 1 «Standardextremierung» 1 0",
    "1",
    "10 10 0",
    " 0 0 0 0 0 0 0 0 0 0",
    " 0.000000e+000 0.000000e+000 0.000000e+000 0.000000e+000 0.000000e+000 0.000000e+000 "
    "0.000000e+000 0.000000e+000 0.000000e+000 0.000000e+000",
    "2",
    "1 1",
    "1.000000 1.350000 1.000000 1.000000",
    "1 2",
    "0.000000 1.500000 0.700000 1.000000",
    "0",
    "0",
    "",
    "CONTROLPOINTS 1",
    " 0",
    "299 0 209 5 0 1725",
    "5 0",
    " 0.161905 1.022857 1.022857 0.542857 1.142857"};

}  // namespace

int Export_VARBS() {
  if (!Export_Installed("%s\\Q7-VARBS\\APP0034.DEF")) return kExportNichtInstalliert;
  // Without the profile's record there are no section values to hand over.
  const ProfilData_Struct* profil = Find_Profil(JobData.profil);
  if (!profil) {
    Export_Refuse("Das Profil ist in der Profiltabelle nicht enthalten:", JobData.profil);
    return kExportGemeldet;
  }
  if (JobData.stahl_guete < 0 || JobData.stahl_guete >= 12) {
    Export_Refuse("Die Stahlgüte des Trägers ist unbekannt.", "Der Export ist nicht möglich.");
    return kExportGemeldet;
  }
  const int form = Form_Code(profil->form);
  if (!Create_Export_Bauteil(34)) return kExportGemeldet;
  const double w = Get_Wichte();
  const int n = Anz_Felder(JobData);
  const int K = Count_Einzellasten_Export();
  const double pv0 = profil->werte[0], pv1 = profil->werte[1], pv2 = profil->werte[2],
               pv3 = profil->werte[3];

  Export_Text t;
  t.Lines(kKopf);
  t.Repeat(10,
           "  0 «            » 210000.000000 81000.000000 1.200000 235.000000 215.000000 "
           "40.000000");
  t.Lines(kKopf2);
  t.Line("%d 1 1 1 0 1 1 0 %d 1", JobData.stahl_methode == 1 ? 1 : 0, JobData.stahl_ct);

  t.Line("%d", n + 1);
  for (int i = 0; i <= n; ++i) {
    t.Line("%f", i < n ? JobData.L[i] : 0.0);
    t.Line("0.000000 1.000000");
    t.Line("%s", JobData.profil_gedreht ? "1.570796" : "0.000000");
    t.Repeat(2, "3 3");
    t.Repeat(2, " 0.000000 0.000000 0.000000");
    t.Repeat(2, " 0 0 0 0 0 0 0");
    t.Repeat(2, " 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000");
    t.Line("0");
    t.Line("%d %d 100", form, kGueteId[JobData.stahl_guete]);
    t.Line(" 0 0 65536 0 0 65536 0 0 0 7319");
    t.Line(
        " 180.000000 1.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 "
        "0.000000");
    for (int r = 0; r < 2; ++r)
      t.Line(" %f %f 0.000000 0.000000 0.000000 %f %f 0.000000 0.000000 0.000000", pv0, pv1, pv3,
             pv2);
    t.Line("«%s»", JobData.profil);
    t.Line("0");
    t.Line("3 0 0");
    t.Line("3");
    t.Line("%s", Lager_Zeile(i == 0 ? JobData.lager_links : (i == n ? JobData.lager_rechts : -1)));
    t.Line("%s", kZ6);
  }

  // Permanent loads: self-weight, g, the permanent parts of the point loads.
  t.Lines(kExport_Staendige_Lasten);
  t.Line("%d", (JobData.gleichlast ? 1 : n) + K + (w > 0.0 ? 1 : 0));
  char zeile[160];
  if (w > 0.0) {
    std::snprintf(zeile, sizeof zeile,
                  "0 %d 0.000000 0.000000 0.000000 0.000000 0.000000 %f 5 0 42", n,
                  Export_Gesamtlaenge());
    Streckenlast(t, zeile, w);
  }
  if (JobData.gleichlast) {
    std::snprintf(zeile, sizeof zeile,
                  "0 %d 0.000000 0.000000 0.000000 0.000000 0.000000 %f 5 0 23", n,
                  Export_Gesamtlaenge());
    Streckenlast(t, zeile, JobData.g);
  } else {
    for (int j = 0; j < n; ++j) Streckenlast_Feld(t, j, JobData.g_feld[j]);
  }
  for (int j = 0; j < n; ++j) Einzellasten(t, j, false);

  // Live loads: one load case per span.
  t.Line("0x1 2 «Nutzlasten» 2 0");
  t.Line("0 2 1 65537 16777218");
  t.Line("0");
  t.Line("%d", n);
  for (int j = 0; j < n; ++j) {
    const int c = j + 2;
    t.Line("0x1 %d «Nutzlasten (Feld %d)» %d 0", c, j + 1, c);
    t.Line("-1");
    t.Line("0");
    t.Line("%d", Count_Einzellasten_in_Feld(j) + 1);
    Streckenlast_Feld(t, j, JobData.gleichlast ? JobData.p : JobData.p_feld[j]);
    Einzellasten(t, j, true);
  }
  t.Lines(kSchluss);
  return Export_Write_File("%s-.INP", t);
}
