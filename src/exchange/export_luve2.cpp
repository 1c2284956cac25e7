#include "exchange/export_luve2.h"

#include "app/jobdata.h"
#include "exchange/export_text.h"
#include "exchange/exportdialog.h"
#include "material/holz.h"
#include "ui/textfile.h"
#include "zelkextr/profil.h"

namespace {

// Timber lines of the design options (the target's defaults), behind their first line.
const char* const kHolzZeilen[] = {
    " 0.700000 7000.000000 4666.666667 440.000000 293.333333 14.000000",
    " 8.000000 16.000000 2.000000 5.000000 1.000000 5.000000",
    " 1.000000 5.000000 1.000000 3.500000 3.500000 0.000000",
    " 0.000000 30.000000 2.400000 3.000000 1 0 0.000000 1",
    " 1 1 1 1.000000 1.000000 6.000000 6.000000",
    " 1 1 1 3.000000 0",
    " 1 0 0 1 1 0 1 0 1 0 1 0 0 0 0 0 0 0 1 1 0 0",
    " 0.700000 7000.000000 4666.666667 440.000000 293.333333 14.000000",
    " 8.000000 16.000000 3.000000 3.500000 0.782300 3.500000",
    " 0.508861 5.000000 1.000000 3.500000 3.500000 0.000000",
    " 0.000000 30.000000 2.400000 0.000000 1 0 0.000000 1",
    " 1 1 1 1.000000 1.000000 6.000000 6.000000",
    " 1 1 1 0.000000 0"};

// Steel flag word of the spatial frame program: plastic or elastic method, c/t limits.
int Stahl_Flags() {
  return (JobData.stahl_methode == 1 ? 2309 : 2565) + (JobData.stahl_ct ? 1024 : 0);
}

}  // namespace

std::string Export_Guillemets(const char* text, int width) {
  std::string s = "«";
  s += text;
  const int n = static_cast<int>(std::string(text).size());
  if (n < width) s.append(static_cast<std::size_t>(width - n), ' ');
  return s + "»";
}

double Export_Ecm(int beton_klasse) {
  // 22000 ((f_ck + 8) / 10)^0.3, rounded, for f_ck 12 .. 50.
  static const double ecm[9] = {27085, 28608, 29962, 31476, 32837, 34077, 35220, 36283, 37278};
  return beton_klasse >= 0 && beton_klasse < 9 ? ecm[beton_klasse] : -1.0;
}

double Export_Stab_d(int stab) {
  return stab >= 0 && stab < kAnzStabDurchmesser ? Stab_Durchmesser[stab] : -1.0;
}

int Export_Holz_Tabelle() {
  const int tab = Get_Holz_Tabelle(JobData.holz_gruppe);
  return tab < 0 ? JobData.holz_gruppe : tab;
}

int Export_Holz_E_G(double* E, double* G) {
  const int tab = Get_Holz_Tabelle(JobData.holz_gruppe);
  double E05, G05;
  return tab >= 0 && Get_Holz_Steifigkeiten(tab, JobData.holz_klasse, E, G, &E05, &G05);
}

int Export_Querschnitt_Pruefen() {
  double E, G;
  switch (JobData.material) {
    case MATERIAL_HOLZ:
      if (!Export_Holz_E_G(&E, &G)) {
        Export_Refuse("Die Holzklasse des Trägers ist unbekannt;", "der Export ist nicht möglich.");
        return 0;
      }
      return 1;
    case MATERIAL_STAHL:
      if (!Find_Profil(JobData.profil)) {
        Export_Refuse("Das Profil ist in der Profiltabelle nicht enthalten:", JobData.profil);
        return 0;
      }
      if (JobData.stahl_guete < 0 || JobData.stahl_guete >= 12) {
        Export_Refuse("Die Stahlgüte des Trägers ist unbekannt;", "der Export ist nicht möglich.");
        return 0;
      }
      return 1;
    case MATERIAL_STAHLBETON:
      if (Export_Ecm(JobData.beton_klasse) < 0.0 || Export_Stab_d(JobData.stab_riss) < 0.0) {
        Export_Refuse("Die Betonklasse oder der Stabdurchmesser ist unbekannt;",
                      "der Export ist nicht möglich.");
        return 0;
      }
      return 1;
    default:
      Export_Refuse("Der Werkstoff des Trägers ist unbekannt;", "der Export ist nicht möglich.");
      return 0;
  }
}

void Export_Bemessung_Optionen(Export_Text& t, int j, bool tomk) {
  const char* p = tomk ? "  " : "";
  const bool beton = JobData.material == MATERIAL_STAHLBETON;
  const int klasse = JobData.beton_klasse + 6;
  const double r = JobData.r, wk = JobData.wk;
  const double d = beton ? Export_Stab_d(JobData.stab_riss) : 16.0;
  auto fest = [&t, p](std::initializer_list<const char*> lines) {
    for (const char* l : lines) t.Line("%s%s", p, l);
  };
  t.Line("%s%d 54", p, j + 1);
  fest({"1 1 0 1 2 2 1 1 0 1 0 1 0 1 1"});
  t.Line("%s1 0 %d 2 2 1 1 0 1 1 1 -1 0", p, tomk ? 8 : (beton ? klasse : 8));
  fest({"2 1 28 0 1 0 2 0 1"});
  if (tomk)
    t.Line("  %d 2 2 %d 1 %d %d 1 1 0", klasse, JobData.schubbemessung, JobData.plattenstreifen,
           JobData.rissnachweis);
  else
    t.Line("%d 2 2 %d 1 0 %d 1 1 0", klasse, JobData.schubbemessung, JobData.rissnachweis);
  fest({"1 28 0 1 0 2 0 1", "0 0 0 0 0 0 0 0", "0 0 0 0 0", "1 1 1 0", "0 0"});
  if (tomk)
    t.Line("  0 %d 0 %d 0 0 0", JobData.plattenstreifen, JobData.plattenstreifen);
  else
    t.Line("0 1 0 1 0 0 0");
  fest({"0 0 0 0 1 1", "0 90 0 10 0", "0 90 0 10 0", "15 15 1 1", "1 1 0 0", "0 0 0 0", "0 2 2",
        "0 1 1 0 1 1", "0 0 0 0 0", "0 0 0 0", "0 0", "0"});
  if (tomk)
    t.Line(
        "  %f 0.000000 %f 0.000000 0.200000 0.000000 0.000000 0.000000 0.000000 0.000000 "
        "0.000000 0.000000",
        r, r);
  else
    t.Line(
        "  %f %f %f %f 0.200000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 "
        "0.000000",
        r, r, r, r);
  fest(
      {"0.000000 0.000000 0.000000 0.000000 16.000000 16.000000 16.000000 16.000000 0.250000 "
       "180.000000",
       "2200.000000 175.000000 -12.000000 400.000000 0.300000 16.000000 16.000000 16.000000 "
       "16.000000",
       "20.000000 0.850000 -2.000000 -3.500000 2.000000 500.000000 525.000000 25.000000 "
       "200000.000000 500.000000 525.000000 25.000000 200000.000000",
       "1.000000 0.500000 0.000000 8.000000 24913.832247 90.000000"});
  t.Line("  2200.000000 175.000000 -12.000000 400.000000 %f %f 16.000000 %f 16.000000", wk, d, d);
  fest(
      {"20.000000 1.000000 -2.000000 -3.500000 2.000000 500.000000 525.000000 25.000000 "
       "200000.000000 500.000000 525.000000 25.000000 200000.000000"});
  t.Line("        0.500000 %s 8.000000 32836.568031 90.000000",
         JobData.strebenwinkel_min ? "0.000000" : "40.00000");
  fest({"1.000000 1.000000 0.000000 0.000000 0.000000"});
  if (tomk)
    t.Line("   %s",
           " 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 "
           "0.000000 0.000000 0.000000 0.000000");
  else
    t.Line(
        "0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 "
        "0.000000 0.000000 0.000000");
  fest({"0.000000 0.000000 8.000000 0.000000 0.000000",
        "0.000000 0.000000 0.000000 1.000000 2.000000 0.700000",
        "0.000000 0.000000 0.000000 1.000000 1.000000 0.000000",
        "3.000000 2.500000 0.000000 2.500000 0.000000", "80.000000 80.000000",
        "2.210419 2.210419 0.000000"});
  if (tomk)
    t.Line("  0.300000 %f 0.000000", wk);
  else
    t.Line("0.300000 0.300000 0.000000");
  fest({"1.500000 3.000000 300.000000 400.000000", "1.500000 3.000000 300.000000 400.000000",
        "0.000000 0.000000 0.600000 0.600000", "500.000000 500.000000 4.200000 2.100000",
        "3.000000 3.000000 400.000000 400.000000", "0.000000 0.000000 0.000000 0.000000",
        "2300.000000 2300.000000 3.000000", "0.600000 0.800000 0.600000 0.800000"});
  if (tomk) return;
  t.Line(" 5 1 1 1 1 %d 15 3 115.00 115.00 70.00 150.00 130.00 130.00 80.00 160.00 3 1.00 %d",
         Stahl_Flags(), Export_Holz_Tabelle());
  t.Line(" 1 0 0 1 1 0 1 0 1 0 1 0 1 0 1 0 0 0 1 1 0 0");
  t.Lines(kHolzZeilen);
}

// The timber lines also close each member of the plane frame program's material block.
void Export_Holz_Zeilen(Export_Text& t) { t.Lines(kHolzZeilen); }

void Export_Einwirk_2003(Export_Text& t) {
  const int n = Anz_Felder(JobData);
  t.Line("EINWIRK-2003 7");
  t.Line(" 2 2 %d %d 0 0 0 0", n + 1, n + 1);
  t.Line(" 1 1 1 1 1 0 1 2 %s", Export_Guillemets("ständige Lasten", 24).c_str());
  t.Line(" 2 2 2 1 1 %d 0 2 %s", JobData.kled, Export_Guillemets("Nutzlasten", 24).c_str());
  t.Line(" -1");
  t.Line(" -1");
  t.Line(" 1 1 1 1 0 0 %s", Export_Guillemets("Eigengewicht", 24).c_str());
  for (int j = 0; j < n; ++j) {
    char name[32];
    std::snprintf(name, sizeof name, "Nutzlasten Feld %d", j + 1);
    t.Line(" %d %d 1 1 1 0 %s", j + 2, j + 2, Export_Guillemets(name, 24).c_str());
  }
  t.Repeat(4, " -1");
  t.Empty();
}

void Export_Nachweise_2003(Export_Text& t, const char* beton_zeile) {
  const bool riss = JobData.material == MATERIAL_STAHLBETON && JobData.rissnachweis;
  t.Line("NACHWEISE-2003 %d", riss ? 2 : 1);
  t.Line("5");
  const bool bekannt = JobData.material >= MATERIAL_HOLZ && JobData.material <= MATERIAL_STAHLBETON;
  switch (JobData.material) {
    case MATERIAL_HOLZ:
      t.Line(" 1 221 1 1 0 0 0 0 0 %s",
             Export_Guillemets("EC 5 Tragfähigkeit (Th.I.Ord.)", 50).c_str());
      t.Repeat(4, "     0");
      break;
    case MATERIAL_STAHL:
      t.Line(" 1 211 1 1 0 0 0 0 0 %s",
             Export_Guillemets("EC 3 Tragfähigkeit (Th. I. Ord.)", 50).c_str());
      t.Repeat(3, "     0");
      t.Line("     3 0 0 0");
      break;
    case MATERIAL_STAHLBETON:
      t.Line(" 1 41 1 1 0 0 0 0 0 %s", Export_Guillemets("EC 2 Bemessung", 50).c_str());
      t.Repeat(3, "     0");
      t.Line("%s", beton_zeile);
      break;
    default: break;
  }
  if (bekannt) {
    t.Line("     1 2 1 2 2 0 0 1 1 0 0 0 0 %s",
           Export_Guillemets(" automatisch (suv Bs)", 30).c_str());
    t.Line("          1 1.000000 1.000000 1.350000 1.000000");
    t.Line("          2 1.000000 0.700000 1.500000 0.000000");
    t.Line("TXB0");
  }
  if (riss) {
    t.Line(" 2 42 1 1 0 0 0 0 0 %s", Export_Guillemets("EC 2 Rissnachweis", 50).c_str());
    t.Repeat(3, "     0");
    t.Line("    11 1 1 1 1 1 1 0 1 1 1 1");
    t.Line("     1 2 1 2 2 0 0 2 2 4 4 0 0 %s",
           Export_Guillemets("Standardkombination", 30).c_str());
    t.Line("          1 1.000000 1.000000 1.000000 1.000000");
    t.Line("          2 0.300000 0.300000 1.000000 0.000000");
    t.Line("TXB0");
  }
  t.Line("Snow: 0");
  t.Line("Para: 4 1 1.50 1.15 1.30 1.00 1.50 1.15 1.50 1.15");
  t.Line("Holz: %d 1 1 1 1.30 1.30 1.00 0.80 0.60 0.70 0.80 0.90 1.10", JobData.nutzungsklasse);
  t.Line("more: 1 300 150 200 100 200 100");
  t.Line("rest: 1 0");
  t.Empty();
}

int Export_LUVE2() {
  if (!Export_Installed("%s\\Q7-LUVE2\\APP0242.DEF")) return kExportNichtInstalliert;
  if (!Export_Querschnitt_Pruefen()) return kExportGemeldet;
  if (!Create_Export_Bauteil(242)) return kExportGemeldet;
  const double gs = Get_Eigengewicht();
  const int n = Anz_Felder(JobData);

  // Member values by material.
  int art = 0, dritter = 0;
  double E = 0.0, zweiter = 0.0, faktor = 0.0, winkel = 0.0;
  switch (JobData.material) {
    case MATERIAL_HOLZ:
      art = 2, dritter = JobData.holz_klasse, faktor = 0.5;
      Export_Holz_E_G(&E, &zweiter);
      break;
    case MATERIAL_STAHL:
      art = 0, dritter = JobData.stahl_guete, E = 210000.0, zweiter = 81000.0, faktor = 1.2;
      winkel = JobData.profil_gedreht ? 90.0 : 0.0;
      break;
    case MATERIAL_STAHLBETON:
      art = 1, dritter = JobData.beton_klasse + 6, E = Export_Ecm(JobData.beton_klasse);
      zweiter = 1.0, faktor = 1.2;
      break;
    default: break;
  }
  const auto lager = [](int l, double* v1, double* v2) {
    *v1 = l == LAGER_GELAGERT || l == LAGER_EINGESPANNT ? -1.0 : 0.0;
    *v2 = l == LAGER_EINGESPANNT ? -1.0 : 0.0;
  };

  Export_Text t;
  t.Line("LUVE3D-WENDO V: 5.0");
  t.Empty();
  t.Line("GLOBALS");
  t.Line("    0 3 0");
  t.Line("    1 1");
  t.Line("    1 0 1 1 1");
  t.Line("    1 1 1");
  t.Line("0.001000");
  t.Empty();

  double v1, v2;
  t.Line("NODES %d", n + 1);
  lager(JobData.lager_links, &v1, &v2);
  t.Line("1  0.0 0.0 0.0   0.0 0.0 0.0");
  t.Line("  -1.0 -1.0 %.1f   -1.0 %.1f 0.0", v1, v2);
  for (int i = 2; i <= n; ++i) {
    t.Line("%d %f 0.0 0.0   0.0 0.0 0.0", i, Export_Feld_Start(i - 1));
    t.Line("    0.0 0.0 -1.0  0.0 0.0 0.0");
  }
  lager(JobData.lager_rechts, &v1, &v2);
  t.Line("%d  %f 0.0 0.0   0.0 0.0 0.0", n + 1, Export_Gesamtlaenge());
  t.Line("   0.0 -1.0 %.1f   0.0 %.1f 0.0", v1, v2);
  t.Empty();

  t.Line("BEAMS -5");
  t.Line("%d", n);
  for (int j = 0; j < n; ++j) {
    t.Line("    %d %d %d 1 %f", j + 1, j + 1, j + 2, winkel);
    t.Repeat(2, "      1 0.0 0.0 0.0 0.0 0.0 0.0");
    t.Repeat(2, "      0 0 0 0 0 0");
    t.Line("      0.0 0.0 0.0 0.0 0.0 0.0");
    t.Line("      %d %d %d %d %f %f %f", art, 0, dritter, 0, E, zweiter, faktor);
    t.Line("      0 5 32 0 1 0 0 0 0 7319");
    t.Line("      %f %f 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0", JobData.h, JobData.b);
    t.Line("      0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0");
    t.Line("      *NEW= «%s»", Trim_Blanks(JobData.profil));
    t.Line("      180.0 1.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0");
    t.Line("      0 0.0");
    t.Line("      0 0 1 0.00 2000.0");
    t.Repeat(2, "      0.0 0.0 0.0 0.0 0.0 0.0");
    t.Line("      0 2 100.0 100.0 25.0 25.0 -1.0 1.0 1.0");
  }

  t.Line("GROUPS 1");
  t.Line("    -1 1 1 2 6 %s TXB0", Export_Guillemets("Durchlaufträger", 19).c_str());
  t.Empty();
  t.Line("SPECIALGROUPS");
  t.Put("   -%d    ", n);
  for (int j = 1; j <= n; ++j) t.Put("%d ", j);
  t.Empty();
  t.Empty();
  t.Line("ALFAPLANES 1");
  t.Line("0");
  t.Line("  0 0.000000 0.000000 1.000000 0.000000 %s",
         Export_Guillemets("Trägerebene", 19).c_str());
  t.Line("  0 0 0 0  0 0 -0.5 -0.5 %f 1.5", Export_Gesamtlaenge() + 0.5);
  t.Line("  0.000000 0.000000 1.000000 1.000000 0.000000 0.000000");
  t.Empty();

  t.Line("#STBBEM_OPT2005");
  for (int j = 0; j < n; ++j) Export_Bemessung_Optionen(t, j, false);
  Export_Einwirk_2003(t);
  Export_Nachweise_2003(t, "     7 0 1 1 1 0 0 0");

  // Loads: point loads of every span (permanent in load case 1, live in case j + 2), then
  // the line loads of every span.
  t.Line("LOADPICTURES");
  t.Line(" 0");
  t.Line(" %d", 2 * Count_Einzellasten_Export());
  for (int j = 0; j < n; ++j) {
    int rows[kMaxEinzellasten];
    const int k = Export_Lasten_im_Feld(j, rows);
    for (int i = 0; i < k; ++i) {
      const Point_Load& last = JobData.last[rows[i]];
      const double a = Export_Last_a(j, rows[i]);
      t.Line("    1 %d 0 %f 0.0 0.0 %f 0.0 0.0 0.0", j + 1, a, last.G);
      t.Line("    %d %d 0 %f 0.0 0.0 %f 0.0 0.0 0.0", j + 2, j + 1, a, last.P);
    }
  }
  t.Line(" %d", 2 * n);
  for (int j = 0; j < n; ++j) {
    const double qg = (JobData.gleichlast ? JobData.g : JobData.g_feld[j]) + gs;
    const double qp = JobData.gleichlast ? JobData.p : JobData.p_feld[j];
    t.Line(
        "    1 %d 0 0  1 1 0  0.0 0.0 0.0   0.000000 0.000000 %f 0.000000 0.000000 0.000000 %f "
        "0.000000",
        j + 1, qg, qg);
    t.Line(
        "    %d %d 0 0  1 1 0  0.0 0.0 0.0   0.000000 0.000000 %f 0.000000 0.000000 0.000000 "
        "%f 0.000000",
        j + 2, j + 1, qp, qp);
  }
  t.Repeat(3, " 0");
  t.Empty();
  return Export_Write_File("%s.GRB", t);
}
