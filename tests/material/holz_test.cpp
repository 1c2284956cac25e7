// Timber strength classes against EN 338:2009 Table 1, EN 1194 Table 1 and EN 14080:2013
// Tables 4 and 5.
#include "material/holz.h"

#include <gtest/gtest.h>

#include <string>

#include "nad/nad.h"

namespace {

struct Klasse {
  int gruppe, index;
  const char* name;                                         // as shown by Get_Holz_Name
  double f_m_k, f_t_0_k, f_c_0_k, f_v_k, E_0_mean, G_mean;  // N/mm²
};

const Klasse kPublished[] = {
    // EN 338:2009
    {HOLZ_TAB_NADELHOLZ, 0, "Nadelholz: C14", 14, 8, 16, 3.0, 7000, 440},
    {HOLZ_TAB_NADELHOLZ, 5, "Nadelholz: C24", 24, 14, 21, 4.0, 11000, 690},
    {HOLZ_TAB_NADELHOLZ, 7, "Nadelholz: C30", 30, 18, 23, 4.0, 12000, 750},
    {HOLZ_TAB_NADELHOLZ, 11, "Nadelholz: C50", 50, 30, 29, 4.0, 16000, 1000},
    {HOLZ_TAB_LAUBHOLZ, 0, "Laubholz: D18", 18, 11, 18, 3.4, 9500, 590},
    {HOLZ_TAB_LAUBHOLZ, 4, "Laubholz: D40", 40, 24, 26, 4.0, 13000, 810},
    {HOLZ_TAB_LAUBHOLZ, 7, "Laubholz: D70", 70, 42, 34, 5.0, 20000, 1250},
    // EN 1194
    {HOLZ_TAB_BSH_DIN, 0, "Brettschichtholz (DIN): GL24h", 24, 16.5, 24, 2.7, 11600, 720},
    {HOLZ_TAB_BSH_DIN, 5, "Brettschichtholz (DIN): GL32c", 32, 19.5, 26.5, 3.2, 13700, 780},
    {HOLZ_TAB_BSH_DIN, 7, "Brettschichtholz (DIN): GL36c", 36, 22.5, 29, 3.8, 14700, 850},
    // EN 14080:2013
    {HOLZ_TAB_BSH_EC, 1, "Brettschichtholz (EC): GL22h", 22, 17.6, 22, 3.5, 10500, 650},
    {HOLZ_TAB_BSH_EC, 2, "Brettschichtholz (EC): GL24h", 24, 19.2, 24, 3.5, 11500, 650},
    {HOLZ_TAB_BSH_EC, 6, "Brettschichtholz (EC): GL32h", 32, 25.6, 32, 3.5, 14200, 650},
    {HOLZ_TAB_BSH_EC, 9, "Brettschichtholz (EC): GL24c", 24, 17, 21.5, 3.5, 11000, 650},
    {HOLZ_TAB_BSH_EC, 11, "Brettschichtholz (EC): GL28c", 28, 19.5, 24, 3.5, 12500, 650},
    {HOLZ_TAB_BSH_EC, 13, "Brettschichtholz (EC): GL32c", 32, 19.5, 24.5, 3.5, 13500, 650},
};

TEST(HolzTest, ValuesMatchThePublishedTables) {
  for (const Klasse& k : kPublished) {
    SCOPED_TRACE(k.name);
    EXPECT_EQ(std::string(Get_Holz_Name(k.gruppe, k.index)), k.name);
    double fm, ft, fc, fv;
    ASSERT_EQ(Get_Holz_Festigkeiten(k.gruppe, k.index, &fm, &ft, &fc, &fv), 1);
    EXPECT_DOUBLE_EQ(fm, 1000 * k.f_m_k);
    EXPECT_DOUBLE_EQ(ft, 1000 * k.f_t_0_k);
    EXPECT_DOUBLE_EQ(fc, 1000 * k.f_c_0_k);
    // The active German annex (shear rule 2) takes f_v,k = 3.5 N/mm² for the DIN glulam group.
    const bool annex_shear = k.gruppe == HOLZ_TAB_BSH_DIN && Get_NAD_EC5()->shear_rule == 2;
    EXPECT_DOUBLE_EQ(fv, 1000 * (annex_shear ? 3.5 : k.f_v_k));
    double E, G, E05, G05;
    ASSERT_EQ(Get_Holz_Steifigkeiten(k.gruppe, k.index, &E, &G, &E05, &G05), 1);
    EXPECT_DOUBLE_EQ(E, 1000 * k.E_0_mean);
    EXPECT_DOUBLE_EQ(G, 1000 * k.G_mean);
  }
}

TEST(HolzTest, FifthPercentileStiffness) {
  double E, G, E05, G05;
  ASSERT_EQ(Get_Holz_Steifigkeiten(HOLZ_TAB_LAUBHOLZ, 0, &E, &G, &E05, &G05), 1);
  EXPECT_DOUBLE_EQ(E, 9500000.0);
  EXPECT_DOUBLE_EQ(G, 590000.0);
  EXPECT_NEAR(E05, 7916666.67, 0.01);
  EXPECT_NEAR(G05, 491666.67, 0.01);
  ASSERT_EQ(Get_Holz_Steifigkeiten(HOLZ_TAB_NADELHOLZ, 5, &E, &G, &E05, &G05), 1);
  EXPECT_NEAR(E05, 11000000.0 * 2.0 / 3.0, 1e-6);
}

TEST(HolzTest, ShortNamesOfSoftwoodAndOlderGluedLaminatedTimber) {
  EXPECT_STREQ(Get_Holz_Name(HOLZ_TAB_NADELHOLZ, 1), "Nadelholz: C16");
  EXPECT_STREQ(Get_Holz_Name(HOLZ_TAB_BSH_DIN, 4), "Brettschichtholz (DIN): GL32h");
}

TEST(HolzTest, ClassesOutsideTheTables) {
  struct Fall {
    int gruppe, index;
  };
  const Fall faelle[] = {{0, 12}, {0, -1}, {1, 8}, {2, 8}, {3, 14}, {4, 0}, {-1, 0}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.gruppe << "/" << f.index);
    EXPECT_STREQ(Get_Holz_Name(f.gruppe, f.index), "nicht definiertes Material");
    double a = -7, b = -7, c = -7, d = -7;
    EXPECT_EQ(Get_Holz_Festigkeiten(f.gruppe, f.index, &a, &b, &c, &d), 0);
    EXPECT_EQ(Get_Holz_Steifigkeiten(f.gruppe, f.index, &a, &b, &c, &d), 0);
    EXPECT_EQ(a + b + c + d, -28);  // outputs untouched
  }
  double a, b, c, d;
  EXPECT_EQ(Get_Holz_Festigkeiten(2, 7, &a, &b, &c, &d), 1);
  EXPECT_EQ(Get_Holz_Festigkeiten(3, 13, &a, &b, &c, &d), 1);
}

TEST(HolzTest, ChoiceLists) {
  struct Fall {
    int liste, breite, anzahl;
    const char* erster;
    const char* letzter;
  };
  const Fall faelle[] = {
      {0, 7, 12, "C14", "C50"},
      {1, 3, 8, "D18", "D70"},
      {2, 10, 8, "GL24h (BS11)", "GL36c (BS18)"},
      {3, 6, 14, "GL20h", "GL32c"},
      {4, 5, 15, "S7", "FSH"},
      {-1, 16, 4, "Nadelholz", "Brettschichtholz (EC)"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.liste);
    int breite = 0, anzahl = 0;
    const Choice_Entry* liste = Get_Holz_Auswahlliste(f.liste, &breite, &anzahl);
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(breite, f.breite);
    EXPECT_EQ(anzahl, f.anzahl);
    EXPECT_STREQ(liste[0].text, f.erster);
    EXPECT_STREQ(liste[anzahl - 1].text, f.letzter);
    if (f.liste >= 0 && f.liste < 4) {
      EXPECT_EQ(Get_Holz_Klassen_Anzahl(f.liste), f.anzahl);
    }
  }
  int breite = 0, anzahl = 0;
  EXPECT_EQ(Get_Holz_Auswahlliste(5, &breite, &anzahl), nullptr);
  EXPECT_EQ(Get_Holz_Klassen_Anzahl(4), 0);
}

TEST(HolzTest, OlderNamesListTheGluedLaminatedClassesOfDin1052) {
  int breite = 0, anzahl = 0;
  const Choice_Entry* liste = Get_Holz_Auswahlliste(4, &breite, &anzahl);
  ASSERT_NE(liste, nullptr);
  EXPECT_STREQ(liste[7].text, "BS11");
  EXPECT_STREQ(liste[8].text, "BS14");
  EXPECT_STREQ(liste[9].text, "BS16");
  EXPECT_STREQ(liste[10].text, "BS18");
}

TEST(HolzTest, JobGroupsUseSoftwoodHardwoodAndEn14080Tables) {
  EXPECT_EQ(Get_Holz_Tabelle(0), HOLZ_TAB_NADELHOLZ);
  EXPECT_EQ(Get_Holz_Tabelle(1), HOLZ_TAB_LAUBHOLZ);
  EXPECT_EQ(Get_Holz_Tabelle(2), HOLZ_TAB_BSH_EC);
  EXPECT_EQ(Get_Holz_Tabelle(3), -1);
  EXPECT_EQ(Get_Holz_Tabelle(-1), -1);
}

}  // namespace
