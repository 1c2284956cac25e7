#include "exchange/export_varbb.h"

#include "app/jobdata.h"
#include "exchange/export_text.h"
#include "exchange/exportdialog.h"

namespace {

// Stirrup diameters of the bar choices in cm (6 .. 28 mm).
constexpr float kBuegel_cm[9] = {0.6f, 0.8f, 1.0f, 1.2f, 1.4f, 1.6f, 2.0f, 2.5f, 2.8f};
// Bar codes of the target by the bar choice (6, 8, 10, 12, 14, 16, 20, 25, 28 mm).
constexpr int kStabCode[9] = {0, 2, 4, 5, 6, 7, 8, 9, 10};

// One check block of the target: header, code, option line and the two factor lines.
struct Nachweis {
  const char* kopf;
  const char* code;
  const char* option;
  const char* faktor1;
  const char* faktor2;
};

constexpr const char* kF3 = "1.000000 1.000000 1.000000 1.000000";
// Block 5 (the EC 2 crack check) takes its header from the job's switch.
constexpr Nachweis kNachweise[19] = {
    {"0x10001001 1 «Bemessung» 1", "31", "1 -1 1 1 0 0 1 1 0 0 0 0",
     "1.000000 1.350000 1.000000 1.000000", "0.000000 1.500000 0.700000 1.000000"},
    {"0x10000001 1 «EC 2 Bemessung» 1", "41", "1 -1 2 2 0 0 1 1 0 0 0 0",
     "1.000000 1.350000 1.000000 1.000000", "0.000000 1.500000 0.700000 1.000000"},
    {"0x10001001 1 «Bemessung» 7", "1", "1 -1 8 8 0 0 1 1 0 0 0 0", kF3,
     "0.000000 1.000000 1.000000 1.000000"},
    {"0x10001001 2 «Rissnachweis» 4", "32", "1 -1 1 1 0 0 2 2 4 4 0 0", kF3,
     "0.000000 1.000000 0.300000 0.300000"},
    {nullptr, "42", "1 -1 2 2 0 0 2 2 4 4 0 0", kF3, "0.000000 1.000000 0.300000 0.300000"},
    {"0x10001001 2 «Rissnachweis» 8", "2", "1 -1 8 8 0 0 2 2 4 4 0 0", kF3,
     "0.000000 0.800000 1.000000 1.000000"},
    {"0x10001001 3 «Ermüdungsnachweis» 7", "36", "1 -1 1 1 0 0 2 1 2 2 0 0", kF3,
     "0.000000 1.000000 0.300000 0.500000"},
    {"0x10001001 3 «Schwingbreitennachweis» 9", "3", "1 -1 8 8 0 0 2 2 2 2 0 0", kF3,
     "0.000000 1.000000 1.000000 1.000000"},
    {"0x10001001 3 «Ermüdungsnachweis» 9", "33", "1 -1 1 1 0 0 1 1 2 2 0 0", kF3,
     "0.000000 1.000000 1.000000 1.000000"},
    {"0x10001001 3 «EC 2 Ermüdungsnachweis» 3", "43", "1 -1 2 2 0 0 1 1 1 1 0 0", kF3,
     "0.000000 1.000000 0.300000 0.500000"},
    {"0x10001001 4 «Spannungsnachweis» 10", "4", "1 -1 8 8 0 0 2 2 2 2 0 0", kF3,
     "0.000000 1.000000 1.000000 1.000000"},
    {"0x10001001 4 «EC 2 Spannungsnachweis» 4", "44", "1 -1 2 2 0 0 2 2 1 1 0 0", kF3,
     "0.000000 1.000000 0.700000 1.000000"},
    {"0x10001001 4 «Spannungsnachweis» 13", "34", "1 -1 1 1 0 0 2 2 1 1 0 0", kF3,
     "0.000000 1.000000 0.700000 1.000000"},
    {"0x10001001 5 «Durchbiegungsnachweis» 11", "5", "1 -1 8 8 0 0 2 2 2 2 0 0", kF3,
     "0.000000 1.000000 1.000000 1.000000"},
    {"0x10001001 5 «Verformungsnachweis» 15", "35", "1 -1 1 1 0 0 2 2 4 4 0 0", kF3,
     "0.000000 1.000000 0.300000 0.300000"},
    {"0x10001001 5 «EC 2 Verformungsnachweis» 5", "45", "1 -1 2 2 0 0 2 2 1 1 0 0", kF3,
     "0.000000 1.000000 0.300000 0.300000"},
    {"0x10001001 6 «EC 2 Brandbemessung» 6", "81", "1 -1 2 2 0 0 1 1 0 0 0 0", kF3,
     "0.000000 1.000000 0.300000 0.300000"},
    {"0x10001001 6 «Brandbemessung» 18", "71", "1 -1 1 1 0 0 1 1 0 0 0 0", kF3,
     "0.000000 1.000000 0.300000 0.500000"},
    {"0x10001001 7 «EC 2 Ermüdungsnachweis» 19", "46", "1 -1 2 2 0 0 2 1 2 2 0 0", kF3,
     "0.000000 1.000000 0.300000 0.500000"},
};

const char* const kKopf[] = {
    "78 1",
    "0",
    "12",
    "1 1 1 1 1 1 1 1 1 1 -1 1 ",
    "15 2",
    "0 0 0 0 0 0 0 0 0 0 0 0 1 2 1 2 0 0 0 0 1 2 1 2 1 0 1 2 0 0 ",
    "0 ",
    "1",
    "1 1 1",
    "0 0 0 1 0 0 0 0 0 0",
    "0 0 0 1 0 0 0 0 0 0",
    "0 0 0 0 0 0 0 0 0 0",
    "0 0 0 543 543 543 0 0 0 5 5 5 5 1 1",
    "526 1 0 1 1 1 1 1 1 1 1 1 1 1 1",
    "1 1 1 1 1 1 0 0 0 0",
    "0 0 1 1 1 1 1 480 1 1",
    "1 1 1 1 1 1 1 1 0 1 1 0",
    "16.000000",
    "42.000000 59.400000 50.000000 20.000000 2",
    "0.500000 2 2200.000000 0 20.000000 0.850000 -2.000000 -3.500000 2.000000 500.000000 "
    "525.000000 25.000000 200000000.000000 29961951.054640 2.210419"};

const char* const kKnotenFest[] = {
    "0 0 0.000000 0.000000 0.000000 0.000000 0 0 0",
    "0 0.000000 0.000000 0.000000 0 0.000000 0.000000 0 0.000000 0 0 0.000000 0.000000 0.000000 "
    "0.000000",
    " 0 0.000000 ~", "0"};

const char* const kKnotenBemessung[] = {
    "1 0 0.000000 0.800000 2.590000 -0.000663 1.000000 0.000000 35.000000",
    "180.000000 58.500000 70.000000 0 1 1 28 1 70.000000 99.000000",
    "-18.000000 400.000000 0.600000 0.800000 0 0",
    "1 90 0 10 0 8 1 0 0 0",
    "1.500000 3.750000 270.000000 540.000000 0.000000 500.000000 3.750000 540.000000",
    "0 0 0 2 2 0.000000 0 0 6 6 0 0"};

int Index_9(int i) { return i >= 0 && i < 9 ? i : -1; }

}  // namespace

int Export_VARBB() {
  if (!Export_Installed("%s\\Q7-VARBB\\APP0032.DEF")) return kExportNichtInstalliert;
  const int buegel = Index_9(JobData.stab_buegel), stab = Index_9(JobData.stab_riss);
  if (buegel < 0 || stab < 0) {
    Export_Refuse("Ein Stabdurchmesser des Trägers ist unbekannt;",
                  "der Export ist nicht möglich.");
    return kExportGemeldet;
  }
  if (!Create_Export_Bauteil(32)) return kExportGemeldet;
  const double gs = Get_Eigengewicht();
  const int n = Anz_Felder(JobData);

  Export_Text t;
  t.Lines(kKopf);
  t.Line("1 0.000000 %d 3 3 1 1 0", JobData.beton_klasse + 5);
  t.Line("0.000000 0.000000 2 50.000000 2000.000000 200.000000 28.000000 0.800000 20.000000");
  t.Line("0 0 0");
  t.Line("1 %d 0 0 0 1 0 1 1 1 0 1 1 1 0 0 0", JobData.rissnachweis);
  t.Line("0");
  t.Line("0");
  t.Empty();
  t.Empty();
  t.Line("ACTIV_NADNAME");
  t.Line("«Deutschland»");

  const double c = 3.0 - kBuegel_cm[buegel];           // concrete cover to the stirrup, cm
  const double half = JobData.auflagerbreite * 0.005;  // half the support width, m
  t.Line("%d", n + 1);
  for (int i = 0; i <= n; ++i) {
    const bool ende = i == 0 || i == n;
    const int lager = i == 0 ? JobData.lager_links : JobData.lager_rechts;
    t.Line("%f", i < n ? JobData.L[i] : 0.0);
    t.Line("%f %f %f %f 0.000000 0.000000 0.000000 0.000000 %d 0 0.000000 %f %f", JobData.h / 100.0,
           JobData.h / 100.0, JobData.b / 100.0, JobData.b / 100.0, JobData.plattenstreifen,
           JobData.r, JobData.r);
    if (JobData.auflagerbreite > 0.0 && !(ende && lager == LAGER_KRAGARM)) {
      if (ende)
        t.Line("%f %f 2 0 0 0 0", half, half);
      else
        t.Line("0.0 %f 2 0 0 0 0", half);
    } else {
      t.Line("0.000000 0.000000 2 3 0 0 0");
    }
    t.Lines(kKnotenFest);
    t.Line("0 1 %d 1 1 1 1 0", JobData.schubbemessung);
    t.Line("1 1 0 0 0");
    if (JobData.strebenwinkel_min)
      t.Line("%d 1 1 0 0 1 0 0.000000 0.000000 2 0 2 90.000000 0.000000 0.000000 1",
             JobData.plattenstreifen + 1);
    else
      t.Line("%d 1 1 0 0 0 0 0.000000 40.00000 2 0 2 90.000000 0.000000 0.000000 1",
             JobData.plattenstreifen + 1);
    t.Line("1 1 0 1 0.500000 %f 0 1 1 0", JobData.wk);
    t.Lines(kKnotenBemessung);
    t.Line(
        "%f %f 2.000000 %d %d 0 0 100.000000 0.000000 0.000000 0.000000 0 0 2 2 0 5.000000 0 "
        "0 0 0 0",
        c, c, kStabCode[stab], kStabCode[stab]);
    if (ende) {
      const bool gehalten = lager == LAGER_GELAGERT || lager == LAGER_EINGESPANNT;
      t.Line("%f 0 0 0.000000", gehalten ? -1.0 : 0.0);
      t.Line("%f 0 0 0.000000", lager == LAGER_EINGESPANNT ? -1.0 : 0.0);
    } else {
      t.Line("-1.000000 0 0 0.000000");
      t.Line(" 0.000000 0 0 0.000000");
    }
  }

  t.Line("2");
  t.Line("0x0 1 «ständige Lasten» 1");
  t.Line("0 1 11 1 0");
  t.Line("0");
  t.Line("1");
  t.Line("0x1 1 «Eigengewicht» 1");
  t.Line("-1");
  t.Line("0");
  Export_Lastfall(t, false, gs, "0", "0 0");
  t.Line("0x1 2 «Nutzlasten» 2");
  t.Line("0 2 1 1 0");
  t.Line("0");
  t.Line("1");
  t.Line("0x0 2 «Wohnraum» 3");
  t.Line("-1");
  t.Line("0");
  Export_Lastfall(t, true, gs, "0", "0 0");

  t.Line("17");
  t.Line("19 0");
  t.Line("0x0 0 «» 0");
  t.Line(" 2");
  t.Line(" 0");
  t.Line(" 4 1 1.500 1.150 1.300 1.000 1.500 1.150 1.500 1.15");
  t.Line(" 0 1 1 1 1.300 1.300 1.000 0.600 0.600 0.700 0.800 0.900 1.100");
  t.Line(" 1 300.000 150.000 200.000 100.000 200.000 100.000");
  for (int k = 0; k < 19; ++k) {
    const Nachweis& nw = kNachweise[k];
    if (nw.kopf)
      t.Line("%s", nw.kopf);
    else
      t.Line("%s 2 «EC 2 Rissnachweis» 2", JobData.rissnachweis ? "0x10000001" : "0x10001001");
    t.Line("%s", nw.code);
    t.Line("10 0 0 0 0 0 0 0 0 0 0");
    t.Line(
        "10 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 "
        "0.000000");
    t.Line("1 12");
    t.Line("%s", nw.option);
    t.Line("0 2");
    t.Line("1");
    t.Line("0xa0001 1 «Standardkombination» %d", k + 1);
    t.Line("1");
    t.Line("10 10 0");
    t.Line(" 0 0 0 0 0 0 0 0 0 0");
    t.Line(
        " 0.000000e+000 0.000000e+000 0.000000e+000 0.000000e+000 0.000000e+000 "
        "0.000000e+000 0.000000e+000 0.000000e+000 0.000000e+000 0.000000e+000");
    t.Line("2");
    t.Line("1 1");
    t.Line("%s", nw.faktor1);
    t.Line("1 2");
    t.Line("%s", nw.faktor2);
    t.Line("0");
    t.Line("0");
  }
  t.Line("378 1 347 4 0 11");
  t.Line("5 0");
  t.Line(" 1.000000 1.000000 1.000000 1.000000 1.000000");
  return Export_Write_File("%s-.INP", t);
}
