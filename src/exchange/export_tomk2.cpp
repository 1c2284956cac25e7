#include "exchange/export_tomk2.h"

#include "app/jobdata.h"
#include "exchange/export_luve2.h"
#include "exchange/export_text.h"
#include "exchange/exportdialog.h"
#include "ui/textfile.h"
#include "zelkextr/profil.h"

namespace {

// Section and material values of the members, all spans alike.
struct Stab_Werte {
  int m = 1;                      // kind flag
  double E = 0.0, zweiter = 0.0;  // N/mm²
  double s1 = 25.0, s2 = 18.0;
  double hd = 0.0, bd = 0.0;         // depth and width, cm
  double A = 0.0, I = 0.0, W = 0.0;  // cm², cm⁴, cm³
};

// Rectangle h x b [cm]: A = b h, I = b h³ / 12, W = b h² / 6.
void Rechteck(Stab_Werte* s) {
  const double h = JobData.h, b = JobData.b;
  s->hd = h, s->bd = b;
  s->A = b * h;
  s->I = b * h * h * h / 12.0;
  s->W = b * h * h / 6.0;
}

Stab_Werte Werte_Job() {
  Stab_Werte s;
  switch (JobData.material) {
    case MATERIAL_HOLZ: {
      double E, G;
      Export_Holz_E_G(&E, &G);  // checked before: the class is known
      s.E = E / 1000.0, s.zweiter = G / 1000.0;
      Rechteck(&s);
      break;
    }
    case MATERIAL_STAHL: {
      const ProfilData_Struct* p = Find_Profil(JobData.profil);  // checked before
      const float* v = p->werte;
      s.m = 0, s.E = 210000.0, s.zweiter = 1.0, s.s1 = v[0], s.s2 = v[1];
      const bool gedreht = JobData.profil_gedreht != 0;
      s.hd = gedreht ? v[1] : v[0];
      s.bd = gedreht ? v[0] : v[1];
      s.A = v[kProfilA];
      s.I = gedreht ? v[kProfilIz] : v[kProfilIy];
      s.W = gedreht ? v[20] : v[15];
      break;
    }
    case MATERIAL_STAHLBETON:
      s.E = Export_Ecm(JobData.beton_klasse), s.zweiter = 0.3;
      Rechteck(&s);
      break;
    default: break;
  }
  return s;
}

// Steel flag word of the plane frame program: plastic or elastic method, c/t limits.
int Stahl_Flags() {
  return (JobData.stahl_methode == 1 ? 12797 : 20989) + (JobData.stahl_ct ? 32768 : 0);
}

void Stablasten(Export_Text& t, int j, int lastfall, double q, bool live) {
  int rows[kMaxEinzellasten];
  const int k = Export_Lasten_im_Feld(j, rows);
  t.Line("%d %d %d 0 0 1 1 0.000000 0.000000 0.000000 1.000000 1.200000", j + 1, lastfall, k + 1);
  t.Line("1 1 3 %f %f 0.000000 %f 0.000000", q, q, JobData.L[j]);
  for (int i = 0; i < k; ++i) {
    const Point_Load& last = JobData.last[rows[i]];
    const double a = Export_Last_a(j, rows[i]);
    t.Line("11 1 3 %f 0.0 %f 0.0 %f", live ? last.P : last.G, a, JobData.L[j] - a);
  }
}

}  // namespace

int Export_TOMK2() {
  if (!Export_Installed("%s\\Q7-TOMK2\\APP0220.DEF")) return kExportNichtInstalliert;
  if (!Export_Querschnitt_Pruefen()) return kExportGemeldet;
  if (!Create_Export_Bauteil(220)) return kExportGemeldet;
  const double gs = Get_Eigengewicht();
  const int n = Anz_Felder(JobData);
  const Stab_Werte s = Werte_Job();
  const std::string leer = Export_Guillemets("", 20);

  Export_Text t;
  t.Line("GLOBALS 4");
  t.Line("0.800000");
  t.Line("1 1 30000.000000");
  t.Line("-1");
  t.Line("0 0 1 1 1 1 1 1 1 1 1");
  t.Line("3.000000 1.500000 0.500000");
  t.Line("20.000000 2.000000 20.000000");
  t.Empty();

  t.Line("PLANES 1");
  t.Line("  1 0 0 1 0 %s", Export_Guillemets("Rahmenebene", 21).c_str());
  t.Line("     0.000000 0.000000 -0.500000 -0.500000 %f 0.500000", Export_Gesamtlaenge() + 0.5);
  t.Line("     0.000000 0.000000 0.000000 0.000000 0.005000");
  t.Line("     11 268435638 0 0.250000 0.250000");
  t.Line("     0 0 1 0 0.000000 0.000000");
  t.Empty();

  t.Line("POINTS %d", n + 1);
  t.Line("1 1 0 0.000000 0.000000 0.000000 %s", leer.c_str());
  for (int i = 2; i <= n + 1; ++i)
    t.Line("%d %d 0 %f 0.000000 0.000000 %s", i, i, Export_Feld_Start(i - 1), leer.c_str());
  t.Empty();

  const auto v1 = [](int l) { return l == LAGER_GELAGERT || l == LAGER_EINGESPANNT ? -1.0 : 0.0; };
  const auto v2 = [](int l) { return l == LAGER_EINGESPANNT ? -1.0 : 0.0; };
  t.Line("POINT_LAG %d", n + 1);
  t.Line(" -2 1 0 0 1 -1.0 0.0 %f 0.0 %f 0.0 0.0 0.0 0.0", v1(JobData.lager_links),
         v2(JobData.lager_links));
  for (int i = 2; i <= n; ++i) t.Line(" -2 %d 0 0 1 0.0 0.0 -1.0 0.0 0.0 0.0 0.0 0.0 0.0", i);
  t.Line(" -2 %d 0 0 1 0.0 0.0 %f 0.0 %f 0.0 0.0 0.0 0.0", n + 1, v1(JobData.lager_rechts),
         v2(JobData.lager_rechts));
  t.Empty();

  t.Line("LINES %d", n);
  for (int j = 0; j < n; ++j) t.Line("%d %d 0 %d %d %s", j + 1, j + 1, j + 1, j + 2, leer.c_str());
  t.Empty();

  t.Line("TOMK_MAT %d", n);
  for (int j = 0; j < n; ++j) {
    t.Line("9 %d %d %d %d 1 %d %d 0 0 0 0 %d 1 0 68 «%s»", j + 1, JobData.material, s.m,
           JobData.holz_klasse, JobData.stahl_guete, JobData.beton_klasse + 6,
           JobData.profil_gedreht + 1, Trim_Blanks(JobData.profil));
    t.Line("1600.000000 1.100000 %f %f 0.500000 %f %f 0.710000 1.070000 0.000000", s.E, s.zweiter,
           s.s1, s.s2);
    for (int r = 0; r < 2; ++r)
      t.Line("%.3f %.3f 40.000 1.000 1.000 1.000 15.000 15.000 15.000 %f %f %f %f 0.000 %.3f", s.hd,
             s.bd, s.A, s.I, s.W, s.W, s.hd / 2.0);
    t.Line("0 0 0 3 %d 1.000 0.000 0.000 0.000 %.3f %.3f 0.000 1.000", Stahl_Flags(), s.hd, s.hd);
    t.Line("2 %d  1 0 0 1 1 0 1 0 1 0 1 0 1 0 1 0 0 0 1 1 0 0", Export_Holz_Tabelle());
    Export_Holz_Zeilen(t);
    t.Repeat(2, "0 1 1.000 0.000");
  }
  t.Empty();

  t.Line("BEAM_BEM %d", n);
  for (int j = 0; j < n; ++j) Export_Bemessung_Optionen(t, j, true);
  t.Empty();

  t.Line("GROUPS 1");
  t.Line("1 3 %d %s", n, Export_Guillemets("Durchlaufträger", 25).c_str());
  for (int k = 1; k <= n; ++k) t.Line("    %d 0", k);
  t.Empty();

  Export_Einwirk_2003(t);
  Export_Nachweise_2003(t, "     7 0 1 1 2 0 0 0");

  t.Line("TOMKBEAM_LOADS 1");
  t.Line("%d", 2 * n);
  for (int j = 0; j < n; ++j)
    Stablasten(t, j, 1, (JobData.gleichlast ? JobData.g : JobData.g_feld[j]) + gs, false);
  for (int j = 0; j < n; ++j)
    Stablasten(t, j, j + 2, JobData.gleichlast ? JobData.p : JobData.p_feld[j], true);

  t.Line("SELLECTIONLISTS 1");
  t.Put("1 «Durchlaufträger» %d 0 0 0 0 0 0 0 0 0 0", n);
  for (int k = 1; k <= n; ++k) t.Put(" %d", k);
  t.Empty();
  t.Line("0");
  return Export_Write_File("%s.GRB", t);
}
