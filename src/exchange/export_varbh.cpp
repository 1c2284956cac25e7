#include "exchange/export_varbh.h"

#include <cstdio>

#include "app/jobdata.h"
#include "beam/results.h"
#include "exchange/export_text.h"
#include "exchange/exportdialog.h"
#include "material/holz.h"
#include "platform/events.h"
#include "platform/screen.h"
#include "platform/sheets.h"

namespace {

enum Variante { VERSTAERKT = 171, ZUSAMMENGESETZT = 172, WOHNRAUMDECKE = 173 };

// Timber values of the composite beam: E_0,mean, E_05, G_mean, f_m,k, f_t,0,k, f_c,0,k,
// f_v,k in kN/m², and k_def.
struct Holz_Werte {
  double E, E05, G, fm, ft, fc, fv, kdef;
};

// k_def of solid timber and glulam by service class 1..3, EN 1995-1-1 Table 3.2.
double Kdef(int nutzungsklasse) {
  static const double kdef[3] = {0.6, 0.8, 2.0};
  return nutzungsklasse >= 0 && nutzungsklasse < 3 ? kdef[nutzungsklasse] : -1.0;
}

// The class values of the job's timber; 0 when the class tables reject its group or class.
int Holz_Werte_Job(Holz_Werte* w) {
  const int tab = Get_Holz_Tabelle(JobData.holz_gruppe);
  double G05;
  if (tab < 0 || !Get_Holz_Steifigkeiten(tab, JobData.holz_klasse, &w->E, &w->G, &w->E05, &G05) ||
      !Get_Holz_Festigkeiten(tab, JobData.holz_klasse, &w->fm, &w->ft, &w->fc, &w->fv))
    return 0;
  w->kdef = Kdef(JobData.nutzungsklasse);
  return w->kdef > 0.0;
}

const char* const kSchritt5[] = {
    "0 0 1 1 1 0 0",
    "0 1 1 0 0 1 0",
    "0.700000 0.000000 0.000000 0.000000 60.000000 2.000000 0.000000",
    "1 1 0 0 0.000000 0.000000 0.000000 0.000000",
    "0 0 0 0 30.000000 30.000000 30.000000 30.000000",
    "1 1 1 1 30.000000 30.000000 30.000000 30.000000",
    " 0.000000 0.000000 0.000000 0.000000  0.000000 0.000000 0.000000 0.000000",
    "0 0 0 0",
    "0 0 0 0",
    "20.000000 20.000000 20.000000 20.000000",
    "1 1 1 1 2.000000 2.000000 2.000000 2.000000",
    "96 96 96 96 0.000000 0.000000 0.000000 0.000000",
    "0 0 0 0 0",
    "0 0",
    " 0.000000 0.000000 0.000000 0",
    " 0.000000 0 0.000000 0.000000  0.000000 0.000000 0.000000 0.000000"};

const char* const kZeile_C24 =
    "11000.000000 7333.333333 690.000000 24.000000 14.000000 21.000000 4.000000";
const char* const kZeile_GL28 =
    "12600.000000 10500.000000 780.000000 28.000000 19.500000 26.500000 3.500000";

const char* const kKnotenProfile[] = {
    "0 11 9 10.000000 6.000000",
    "«U140»",
    "14.000000 6.000000 0.700000 1.000000 605.000000 1.000000 51.000000 20.400000",
    "0 9 0 10.000000 6.000000",
    "«U100»",
    "10.000000 5.000000 1.000000 1.000000 1.000000 1.000000 3.000000 13.500000"};

// The fourth part of a node block from "0.000000 0.000000 0.000000 0.000000" on.
const char* const kKnotenSchluss[] = {"0.000000 0.000000 0.000000 0.000000",
                                      "1 0 0      0",
                                      " 0.000000",
                                      " 0 1",
                                      " 0 ",
                                      "    0 0  0.000000",
                                      "    0 0  0.000000"};

const char* const kKnoten_173[] = {"0 100.000000",
                                   "1 ",
                                   "0 0",
                                   "3 23 0.000000",
                                   "0 0 0 0 0.000000",
                                   "1 0 0 5.200000 1.000000 5.200000 0.000000",
                                   "1 6 0 1",
                                   "0.100000 0.000000 0.000000 0.200000 0.200000",
                                   "0.200000",
                                   "0.300000",
                                   "0.400000",
                                   "4.800000",
                                   "4.900000",
                                   "5.000000",
                                   "0 30.000000",
                                   "0.000000 0.000000",
                                   "50.000000 0.000000 0.000000 0.000000 0 0 1",
                                   "0 0",
                                   "1",
                                   "0",
                                   "0 0.000000 0.000000",
                                   "0 0 0.000000 0.000000 0.000000",
                                   "0 0 0 0",
                                   "0 3 0 0      0"};

const char* const kKnoten_172[] = {"0 100.000000",
                                   "0 ",
                                   "65536 65536",
                                   "3 23 0.000000",
                                   "0 0 0 0 0.000000",
                                   "1 1 0 2.500000 1.000000 0.000000 0.000000",
                                   "1 0 0 1",
                                   "0.035000 0.000000 0.000000 0.017500 0.017500",
                                   "0 24.000000",
                                   "0.000000 0.000000",
                                   "5.500000 140.000000 11.000000 140.000000 0 1 2",
                                   "1 1",
                                   "1",
                                   "0",
                                   "1 0.933887 1.000000",
                                   "1 0 0.000000 0.000000 0.000000",
                                   "0 0 0 0",
                                   "0 0 18 0      0"};

// Restraint lines of an end node: deflection, rotation, and the third always free.
void Lager_Zeilen(Export_Text& t, int lager) {
  t.Line("%d 1 1 0.000000", lager == LAGER_GELAGERT || lager == LAGER_EINGESPANNT ? 1 : 3);
  t.Line("%d 1 1 0.000000", lager == LAGER_EINGESPANNT ? 1 : 3);
  t.Line("3 1 1 0.000000");
}

// The loads of one load case: line loads of every span (or one over the beam), then the
// point loads of every span in table order. gs is part of the permanent line load.

void Nachweis_Block(Export_Text& t, int k) {
  static const char* const kopf[3] = {"0x10000001 1 «EC 5 Tragfähigkeit» 1 0",
                                      "0x10001001 2 «EC 5 Verformungen» 2 0",
                                      "0x10001001 3 «EC 5 Brandschutz» 3 0"};
  static const char* const code[3] = {"221", "222", "224"};
  static const char* const option[3] = {"1 -1 2 2 0 0 1 1 0 0 0 0", "1 -1 2 2 0 0 2 2 1 1 0 0",
                                        "1 -1 2 2 0 0 1 1 0 0 0 0"};
  static const char* const faktor1[3] = {"1.000000 1.350000 1.000000 1.000000",
                                         "1.000000 1.000000 1.000000 1.000000",
                                         "1.000000 1.000000 1.000000 1.000000"};
  static const char* const faktor2[3] = {"0.000000 1.500000 0.700000 1.000000",
                                         "0.000000 1.000000 0.700000 1.000000",
                                         "0.000000 1.000000 0.300000 0.300000"};
  t.Line("%s", kopf[k]);
  t.Line("%s", code[k]);
  t.Line("10 0 0 0 0 0 0 0 0 0 0");
  t.Line(
      "10 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 "
      "0.000000");
  t.Line("1 12");
  t.Line("%s", option[k]);
  t.Line("0 2");
  t.Line("1");
  t.Line("0xa0001 1 «» %d 0", k + 1);
  t.Line("1");
  t.Line("10 10 0");
  t.Line(" 0 0 0 0 0 0 0 0 0 0");
  t.Line(
      " 0.000000e+000 0.000000e+000 0.000000e+000 0.000000e+000 0.000000e+000 0.000000e+000 "
      "0.000000e+000 0.000000e+000 0.000000e+000 0.000000e+000");
  t.Line("2");
  t.Line("1 1");
  t.Line("%s", faktor1[k]);
  t.Line("1 2");
  t.Line("%s", faktor2[k]);
  t.Line("0");
  t.Line("0");
}

// Head of the input file: program, variant (41, or 56 for the residential floor) and the
// switches of the input steps.
void VARBH_Kopf(Export_Text& t, int v) {
  const bool v172 = v == ZUSAMMENGESETZT;
  t.Line("1 1");
  t.Line("2");
  t.Line("%s", v == WOHNRAUMDECKE ? "56" : "41");
  t.Line(" 1 1");
  t.Line("%s", v172 ? " 0" : " 1");
  t.Repeat(2, " 0 0 0 0 0 0");
  t.Line("%s", v172 ? " 6 6 6" : " 6 1 1");
  t.Line("%s", v172 ? " 3 2 3 2" : " 0 5 0 5");
  t.Line(" 0 0 0");
  t.Line(" 0 1 1");
  t.Repeat(3, " 1 1 1");
  t.Line(" 1 1");
  t.Repeat(2, " 1 1 1");
  t.Line(" 1");
  t.Repeat(2, " 1 0");
  t.Repeat(2, " 0");
  t.Line(" 0 0 0 0 0 0");
  t.Repeat(50, " 0 0 0");
}

// Service class, timber values of the variant (the glued member from the job's timber
// values, the others their fixed grades), section, height factor and the timber rows.
void VARBH_Holz(Export_Text& t, int v, const Holz_Werte& hw) {
  const bool v171 = v == VERSTAERKT, v172 = v == ZUSAMMENGESETZT;
  const int s = JobData.nutzungsklasse;
  // 2. service class
  t.Line("%d %d 0.600000 0.000000", v171 ? 0 : (v172 ? 1 : 2), s + 1);
  // 3.
  t.Line("5.900000 7.000000");
  t.Line("1 0 0 0.000000");
  t.Line(" YYYYYY");
  if (v172) {
    t.Line(" 3.000000 20.000000 20.000000 %f 6.000000", JobData.h);
    t.Line(" 6.000000 %f %f %f", hw.kdef, hw.kdef, hw.kdef);
    t.Line(" XXXXX");
    t.Line(" 0 %f 12600.000000 12600.000000", hw.E / 1000.0);
    t.Line(" %f 20.000000 20.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000",
           JobData.b);
  } else {
    t.Line(" 10.000000 7.000000 0.050000 8.500000 2.000000");
    t.Line("%s",
           v171 ? " 0.900000 0.600000 0.600000 0.600000" : " 0.900000 0.800000 0.800000 0.800000");
    t.Line(" XXXXX");
    t.Line("%s", v171 ? " 0 11000.000000 11000.000000 11000.000000"
                      : " 0 11500.000000 11000.000000 11000.000000");
    t.Line(" 9.350000 0.900000 12.500000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000");
  }
  // 4. section
  if (v172)
    t.Line("%d %d 0 24.000000 14.000000 0.000005 0.000012", JobData.holz_gruppe,
           JobData.holz_klasse);
  else
    t.Line("%d %d 1 %f %f 0.000005 0.000012", JobData.holz_gruppe, JobData.holz_klasse, JobData.h,
           JobData.b);
  // 5.
  if (v172) {
    t.Line("0 0 1 1 0 0 0");
    t.Line("%s", kSchritt5[1]);
    t.Line("%s", kSchritt5[2]);
  } else {
    for (int i = 0; i < (v171 ? 3 : 16); ++i) t.Line("%s", kSchritt5[i]);
  }
  // 6. height factor of the timber check, EN 1995-1-1 3.2 (3.1)
  const double kh = Beam_Results.kh;
  if (kh > 1.0)
    t.Line("1 %f", kh);
  else
    t.Line("0 1.000000");
  // 7. timber rows
  if (v172) {
    t.Line("%f %f %f %f %f %f %f", hw.E / 1000.0, hw.E05 / 1000.0, hw.G / 1000.0, hw.fm / 1000.0,
           hw.ft / 1000.0, hw.fc / 1000.0, hw.fv / 1000.0);
    t.Line("0.700000 0 1.000000");
    t.Line("%s", kZeile_GL28);
    t.Line("0.700000 0 1.000000");
    t.Line("%s", kZeile_GL28);
  } else if (v171) {
    t.Line("%s", kZeile_C24);
    t.Line("0.700000 0 0.000000");
    t.Line("%s", kZeile_C24);
    t.Line("0.700000 0 0.000000");
    t.Line("%s", kZeile_C24);
  } else {
    t.Line("11500.000000 7666.666667 720.000000 27.000000 16.500000 22.000000 4.000000");
    t.Line("0.700000 0 0.000000");
    t.Line("11000.000000 7333.333333 690.000000 24.000000 14.500000 21.000000 4.000000");
    t.Line("0.700000 0 0.000000");
    t.Line("11000.000000 7333.333333 690.000000 24.000000 14.500000 21.000000 4.000000");
  }
}

// National annex and the load-duration defaults; the residential floor adds its vibration
// block.
void VARBH_Normblock(Export_Text& t, int v) {
  t.Line("1");
  t.Empty();
  t.Empty();
  t.Line("ACTIV_NADNAME");
  t.Line("«Deutschland»");
  t.Line("1 ");
  t.Line("300.000000 200.000000 300.000000  150.000000 100.000000 150.000000");
  t.Line(" 1 1 1 2 2 2 1 1 1 1 1 1 1 2 1 1");
  t.Line(" 0 0 0 ");
  if (v == WOHNRAUMDECKE) {
    t.Line("-1 0 0 0 0");
    t.Line("0 6 0.000000");
    t.Line(" 0");
    t.Line(" 0 0  0.000000  0.000000  0.000000 0.000000 0");
  }
}

// One node per support: span to the right, profile lines, support conditions (end supports
// from the job, inner ones hinged) and the variant's node lines.
void VARBH_Knoten(Export_Text& t, int v) {
  const bool v172 = v == ZUSAMMENGESETZT;
  const int n = Anz_Felder(JobData);
  t.Line("%d", n + 1);
  for (int i = 0; i <= n; ++i) {
    t.Line("%f", i < n ? JobData.L[i] : 0.0);
    t.Lines(kKnotenProfile);
    t.Line("%s", v172 ? "0 17 22.000000 0.000000" : "33 0 7875.000000 0.000000");
    if (i == 0 || i == n) {
      Lager_Zeilen(t, i == 0 ? JobData.lager_links : JobData.lager_rechts);
    } else {
      t.Line("1 1 1 0.000000");
      t.Repeat(2, "3 1 1 0.000000");
    }
    if (v172)
      t.Lines(kKnoten_172);
    else
      t.Lines(kKnoten_173);
    t.Lines(kKnotenSchluss);
  }
}

// The permanent and the live load case with the job's loads (self-weight gs, kN/m) and the
// load-duration class.
void VARBH_Lastfaelle(Export_Text& t, double gs) {
  t.Lines(kExport_Staendige_Lasten);
  Export_Lastfall(t, false, gs, "1", "0 257");
  // 11. live loads
  t.Line("0x1 2 «Nutzlasten» 2 0");
  t.Line("0 2 1 1 %d", JobData.kled);
  t.Line("0");
  t.Line("1");
  t.Line("0x0 2 «Wohnbereich» 2 0");
  t.Line("-1");
  t.Line("0");
  Export_Lastfall(t, true, gs, "1", "0 257");
}

// Combination factors, the check blocks and the special points that end the file.
void VARBH_Schluss(Export_Text& t, int v, const Holz_Werte& hw) {
  const bool v171 = v == VERSTAERKT, v172 = v == ZUSAMMENGESETZT;
  const int s = JobData.nutzungsklasse;
  t.Line("41");
  t.Line("%s", v172 ? "2 100" : "3 100");
  t.Line("0x0 0 «» 0 0");
  t.Line(" 2");
  t.Line(" 0");
  t.Line(" 4 1 1.500 1.150 1.300 1.000 1.500 1.150 1.500 1.15");
  if (v172)
    t.Line(" %d 1 1 1 1.300 1.300 1.000 %.3f 0.600 0.700 0.800 0.900 1.100", s, hw.kdef);
  else
    t.Line(" %d 1 1 1 1.300 1.300 1.000 %s 0.600 0.700 0.800 0.900 1.100", s,
           v171 ? "0.600" : "0.800");
  t.Line(" 1 300.000 150.000 200.000 100.000 200.000 100.000");
  // 13. checks
  for (int k = 0; k < (v172 ? 2 : 3); ++k) Nachweis_Block(t, k);
  // 14.
  t.Empty();
  t.Line("#SPECIALPOINTS 2");
  t.Line("0 0");
  t.Line("1 1 0 1 1 1 0 1 1 2 1 0 1 2 1 0 0 0");
  t.Line("1 1 1 1 1 1 0 1 1 1 1 0 1 1 1 0 0 1");
  t.Line("%s", v172 ? "364 0 297 1 0 388" : "480 0 297 0 0 0");
  t.Line("5 0");
  t.Line(" 1.000000 1.000000 1.000000 1.000000 1.000000");
}

int Schreib_VARBH(int v) {
  Holz_Werte hw{};
  if (v == ZUSAMMENGESETZT && !Holz_Werte_Job(&hw)) {
    Export_Refuse("Die Holzklasse oder die Nutzungsklasse des Trägers",
                  "ist unbekannt; der Export ist nicht möglich.");
    return kExportGemeldet;
  }
  if (!Create_Export_Bauteil(v)) return kExportGemeldet;
  const double gs = Get_Eigengewicht();
  Export_Text t;
  VARBH_Kopf(t, v);
  VARBH_Holz(t, v, hw);
  VARBH_Normblock(t, v);
  VARBH_Knoten(t, v);
  VARBH_Lastfaelle(t, gs);
  VARBH_Schluss(t, v, hw);
  return Export_Write_File("%s-.INP", t);
}

int g_wahl = 1;
int g_grau = -1;

}  // namespace

int Export_VARBH_Verstaerkt() { return Schreib_VARBH(VERSTAERKT); }
int Export_VARBH_Zusammengesetzt() { return Schreib_VARBH(ZUSAMMENGESETZT); }
int Export_VARBH_Wohnraumdecke() { return Schreib_VARBH(WOHNRAUMDECKE); }

int Export_VARBH() {
  static const char* const registry[3] = {"%s\\Q7-VARBH\\APP0171.DEF", "%s\\Q7-VARBH\\APP0172.DEF",
                                          "%s\\Q7-VARBH\\APP0173.DEF"};
  static const char* const labels[3] = {"verstärkter Holzträger", "zusammengesetzter Holzträger",
                                        "Wohnraumdecke"};
  int installed[3], count = 0;
  g_wahl = 0;
  for (int i = 0; i < 3; ++i) {
    installed[i] = Export_Installed(registry[i]);
    count += installed[i];
    if (installed[i] && !g_wahl) g_wahl = i + 1;
  }
  if (count == 0) return kExportNichtInstalliert;
  if (count > 1) {
    if (g_grau == -1) g_grau = Nearest_RGB_Color_(130, 130, 130);
    const int cx = _NPIXEL_X / 2, cy = _NPIXEL_Y / 2;
    int x1 = cx - 112, y1 = cy - 77, x2 = cx + 112, y2 = cy + 76;
    Check_Prop_Sheet_Frames_(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet_(x1, y1, x2, y2, 1, 1, "Bitte wählen Sie", 9, 1);
    for (int i = 0; i < 3; ++i) {
      Add_Alternativ_Button_to_PS_(x1 + 15, y1 + 48 + 21 * i, installed[i] ? 1 : -1, 0, 1, i + 1, 0,
                                   _RADIO_BUTTON_LAYOUT, &g_wahl);
      Add_Aligned_Connected_Text_to_Button_of_PS_(x1 + 36, y1 + 57 + 21 * i, labels[i], 0x1000, 0,
                                                  _BLACK_CI, g_grau, 0);
    }
    Add_Single_Button_to_PS_(x1 + 73, y1 + 125, 1, 2, 0, _SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS_(x1 + 126, y1 + 125, 1, 1, 0, _SYMBOLIC_OK_RASTER, 0);
    msStCu_(x1 + 106, y1 + 112);
    Activate_Prop_Sheet_();
    const int id = Edit_Prop_Sheet_();
    Undefine_Prop_Sheet_();
    if (id == 2) return kExportAbgebrochen;
  }
  switch (g_wahl) {
    case 1: return Export_VARBH_Verstaerkt();
    case 2: return Export_VARBH_Zusammengesetzt();
    case 3: return Export_VARBH_Wohnraumdecke();
    default: return kExportFehler;
  }
}

int Export_VARBH_Choice() { return g_wahl; }
