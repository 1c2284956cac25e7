// Section objects, numbering, ownership, and the preparation of a section.
#include "section/xmasque.h"

#include <gtest/gtest.h>

#include <cmath>

#include "section/btn_fixture.h"

namespace {

TEST(BtnObjects, InternalNumbersAcrossTheLists) {
  BtnSection s;
  BTN_Querschnittsknoten* k = s.Node(0.0, 0.0);
  EXPECT_EQ(Get_BTN_Interne_Nummer(k), 1);
  s.Node(1.0, 0.0);
  BTN_Spannungsdehnungslinie* l = s.Standard("B35");  // a copy: internal number 0 first
  EXPECT_EQ(Get_BTN_Interne_Nummer(l), 3);
  EXPECT_EQ(Get_BTN_Nummer(l), -35);
  EXPECT_EQ(Get_BTN_Referenzen(l), 1);
  // An object that carries 7 keeps it and raises the largest number; the next gets 8.
  BTN_Querschnittsknoten* sieben = Create_BTN_Querschnittsknoten(70, 0.0, 1.0);
  Set_BTN_Interne_Nummer(sieben, 7);
  ASSERT_EQ(Insert_BTN_Querschnittsknoten(s.q(), sieben), 1);
  EXPECT_EQ(Get_BTN_Interne_Nummer(sieben), 7);
  EXPECT_EQ(s.q()->max_nummer, 7);
  EXPECT_EQ(Get_BTN_Interne_Nummer(s.Node(2.0, 2.0)), 8);
  // Access by index and number.
  EXPECT_EQ(Get_BTN_Querschnittsknoten(s.q(), -1), nullptr);
  EXPECT_EQ(Get_BTN_Querschnittsknoten(s.q(), Count_BTN_Querschnittsknoten(s.q())), nullptr);
  EXPECT_EQ(Get_BTN_Querschnittsknoten(s.q(), 0), k);
  EXPECT_EQ(Find_BTN_Spannungsdehnungslinie(s.q(), -35), l);
  EXPECT_EQ(Find_BTN_Spannungsdehnungslinie(s.q(), -36), nullptr);
  EXPECT_EQ(Find_BTN_Element(s.q(), &s.q()->knoten, 70), sieben);
  EXPECT_EQ(Insert_BTN_Querschnittsknoten(s.q(), nullptr), 0);
  EXPECT_EQ(Insert_BTN_Querschnittsknoten(nullptr, k), 0);
}

TEST(BtnObjects, GroupKindsGuardTheirMembers) {
  BtnSection s;
  BTN_Spannungsdehnungslinie* l = s.Standard("B35");
  BTN_Querschnittsgruppe* f = s.Rectangle(l, 0, 0, 1, 1);
  BTN_Querschnittsknoten* k = s.Node(0.5, 0.5);
  EXPECT_EQ(Add_BTN_Querschnittspunkt(f, k, 1.0), nullptr);
  EXPECT_EQ(Get_BTN_Referenzen(k), 0);
  EXPECT_EQ(Count_BTN_Querschnittspunkte(f), 0);
  EXPECT_EQ(Count_BTN_Flaechenkanten(f), 4);
  EXPECT_EQ(Count_BTN_Querschnittslinien(f), 0);
  EXPECT_EQ(Get_BTN_Querschnittslinie(f, 0), nullptr);
  BTN_Querschnittsgruppe* p = s.Bars(l, {{0.1, 0.1, 1e-4}});
  EXPECT_EQ(Add_BTN_Flaechenkante(p, Get_BTN_Flaechenkante(f, 0)), 0);
  EXPECT_EQ(Count_BTN_Flaechenkanten(p), 0);
  EXPECT_EQ(Get_BTN_Querschnittspunkt(p, 0)->flaeche, 1e-4);
  EXPECT_EQ(Create_BTN_Querschnittsflaeche(1, nullptr), nullptr);
  EXPECT_EQ(Create_BTN_Querschnittskreis(1, l, nullptr, 1.0), nullptr);
  EXPECT_EQ(Create_BTN_Querschnittskante(1, k, nullptr, 0.0), nullptr);
  // Straight for a rise of 0 of either sign.
  for (double stich : {0.0, -0.0}) {
    BTN_Querschnittskante* e = Create_BTN_Querschnittskante(1, k, k, stich);
    EXPECT_EQ(e->bogen, 0);
    Destroy_BTN_Querschnittskante(e);
  }
  BTN_Querschnittskante* e = Create_BTN_Querschnittskante(1, k, k, 0.01);
  EXPECT_EQ(e->bogen, 1);
  Destroy_BTN_Querschnittskante(e);
  EXPECT_EQ(Get_BTN_Referenzen(k), 0);
}

TEST(BtnObjects, GroupSettings) {
  BtnSection s;
  BTN_Querschnittsgruppe* g = s.Rectangle(s.Standard("B35"), 0, 0, 1, 1);
  BTN_Gruppenoption alt = {5, 5.0};
  EXPECT_EQ(Swap_BTN_Gruppenoption(g, nullptr, &alt), 0);
  EXPECT_EQ(alt.variabel, 0);
  EXPECT_EQ(alt.faktor, 1.0);
  const BTN_Gruppenoption neu = {1, 0.5};
  Swap_BTN_Gruppenoption(g, &neu, &alt);
  EXPECT_EQ(g->option.faktor, 0.5);
  Swap_BTN_Gruppenoption(nullptr, &neu, &alt);
  EXPECT_EQ(alt.faktor, 1.0);
  // An active field is stored only while the mode lets fields count.
  const BTN_Gruppenebene feld = {1.0, 2.0, 3.0, kBTN_Feld_Aktiv};
  Set_BTN_Gruppenebene(g, &feld);
  EXPECT_EQ(g->feld.c1, 0.0);
  Set_BTN_Modus(kBTN_Modus_Gruppenebenen);
  Set_BTN_Gruppenebene(g, &feld);
  EXPECT_EQ(g->feld.c1, 2.0);
  // Parameters of the group's law; a NULL group reads "B35".
  double par[kBTN_AnzParameter], alt_par[kBTN_AnzParameter];
  Get_BTN_Gruppenlinie_Parameter(nullptr, par);
  EXPECT_EQ(par[kBTN_betaD], 23000.0);
  par[kBTN_betaD] = 1.0;
  Swap_BTN_Gruppenlinie_Parameter(g, par, alt_par);
  EXPECT_EQ(alt_par[kBTN_betaD], 23000.0);
  EXPECT_EQ(g->linie->par[kBTN_betaD], 1.0);
}

TEST(BtnObjects, SharedNodesAreFreedOnceAndReferencesCounted) {
  // Run under the sanitizers this shows every node freed exactly once and nothing leaked.
  BTN_Querschnitt* q = Create_BTN_QuerschnittEx(1, 16);
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->extra_size, 16);
  const unsigned char* extra = static_cast<const unsigned char*>(BTN_Extra(q));
  for (int i = 0; i < 16; ++i) EXPECT_EQ(extra[i], 0);
  BTN_Spannungsdehnungslinie* l = Copy_BTN_Spannungsdehnungslinie(Find_BTN_Standardlinie("B35"));
  Insert_BTN_Spannungsdehnungslinie(q, l);
  BTN_Querschnittsknoten* a = Create_BTN_Querschnittsknoten(1, 0, 0);
  BTN_Querschnittsknoten* b = Create_BTN_Querschnittsknoten(2, 1, 0);
  BTN_Querschnittsknoten* c = Create_BTN_Querschnittsknoten(3, 0, 1);
  for (auto* k : {a, b, c}) Insert_BTN_Querschnittsknoten(q, k);
  BTN_Querschnittsgruppe* f = Create_BTN_Querschnittsflaeche(1, l);
  BTN_Querschnittsknoten* ecke[4] = {a, b, c, a};
  for (int i = 0; i < 3; ++i) {
    BTN_Querschnittskante* e = Create_BTN_Querschnittskante(i, ecke[i], ecke[i + 1], 0.0);
    Insert_BTN_Querschnittskante(q, e);
    Add_BTN_Flaechenkante(f, e);
  }
  Insert_BTN_Querschnittsgruppe(q, f);
  BTN_Querschnittsgruppe* p = Create_BTN_Querschnittspunktgruppe(2, l);
  Add_BTN_Querschnittspunkt(p, a, 1.0);
  Add_BTN_Querschnittspunkt(p, b, 1.0);
  Insert_BTN_Querschnittsgruppe(q, p);
  Insert_BTN_Querschnittsgruppe(q, Create_BTN_Querschnittskreis(3, l, a, 0.5));
  EXPECT_EQ(Get_BTN_Referenzen(a), 4);  // two edges, a point and the circle
  EXPECT_EQ(Get_BTN_Referenzen(b), 3);
  EXPECT_EQ(Get_BTN_Referenzen(l), 1 + 3);  // the copy's own count and three groups
  EXPECT_EQ(Find_BTN_Querschnittsgruppe(q, 2), p);
  Destroy_BTN_Querschnitt(q);
  Destroy_BTN_Querschnitt(nullptr);
}

TEST(BtnPreparation, TransformationsAndTheirInverse) {
  BtnSection s;
  BTN_Querschnittsknoten* k = s.Node(1.0, 3.0);
  ASSERT_EQ(Prepare_BTN_Querschnitt(s.q(), 0), 1);
  EXPECT_EQ(k->yw, 1.0);
  EXPECT_EQ(k->zw, 3.0);
  EXPECT_TRUE(s.q()->gueltig & kBTN_Gueltig_Trafo);
  // {1, 2, pi/2}: y' = cos (y - 1) + sin (z - 2) = 1, z' = cos (z - 2) - sin (y - 1) = 0.
  Set_BTN_Transformation_Werte(s.q(), 1.0, 2.0, kPi / 2, 0);
  Prepare_BTN_Querschnitt(s.q(), 0);  // picked up without invalidation
  EXPECT_NEAR(k->yw, 1.0, 1e-15);
  EXPECT_NEAR(k->zw, 0.0, 1e-15);
  // Stored as the inverse: {1, 0, pi/2} becomes {0, 1, -pi/2}.
  const BTN_Transformation t = {1.0, 0.0, kPi / 2};
  Set_BTN_Transformation(s.q(), &t, 1);
  EXPECT_NEAR(s.q()->trafo_soll.y0, 0.0, 1e-15);
  EXPECT_NEAR(s.q()->trafo_soll.z0, 1.0, 1e-15);
  EXPECT_EQ(s.q()->trafo_soll.winkel, -kPi / 2);
  // A transformation and then its inverse bring every node back.
  const BTN_Transformation u = {0.3, -0.7, 0.9};
  BTN_Transformation inv;
  Copy_BTN_Transformation(&u, &inv, 1);
  const double y1 = std::cos(0.9) * (1.0 - 0.3) + std::sin(0.9) * (3.0 + 0.7);
  const double z1 = std::cos(0.9) * (3.0 + 0.7) - std::sin(0.9) * (1.0 - 0.3);
  const double y2 = std::cos(inv.winkel) * (y1 - inv.y0) + std::sin(inv.winkel) * (z1 - inv.z0);
  const double z2 = std::cos(inv.winkel) * (z1 - inv.z0) - std::sin(inv.winkel) * (y1 - inv.y0);
  EXPECT_NEAR(y2, 1.0, 1e-14);
  EXPECT_NEAR(z2, 3.0, 1e-14);
  // A field has the same value at a point before and after the point's transformation.
  const BTN_Gruppenebene f = {0.5, -2.0, 1.5, kBTN_Feld_Aktiv};
  BTN_Gruppenebene g;
  Transform_BTN_Gruppenebene(&f, u.y0, u.z0, u.winkel, &g);
  EXPECT_NEAR(g.c0 + g.c1 * y1 + g.c2 * z1, 0.5 - 2.0 * 1.0 + 1.5 * 3.0, 1e-14);
  EXPECT_EQ(g.flags, kBTN_Feld_Aktiv);
  EXPECT_EQ(Transform_BTN_Gruppenebene(nullptr, 0, 0, 0, &g), 0);
  EXPECT_EQ(g.c0, 0.0);
}

TEST(BtnPreparation, OptionsRebuildTheTablesOnlyWhenChanged) {
  BtnSection s;
  BTN_Spannungsdehnungslinie* l = s.Standard("B35");
  Prepare_BTN_Querschnitt(s.q(), 0);
  ASSERT_TRUE(s.q()->gueltig & kBTN_Gueltig_Tabellen);
  const BTN_Querschnittsoptionen gleich = {0, 0.0};
  Set_BTN_Querschnittsoptionen(s.q(), &gleich);
  EXPECT_TRUE(s.q()->gueltig & kBTN_Gueltig_Tabellen);
  Set_BTN_Querschnittsoptionen(s.q(), nullptr);
  EXPECT_TRUE(s.q()->gueltig & kBTN_Gueltig_Tabellen);
  const BTN_Querschnittsoptionen rest = {kBTN_Opt_Reststeifigkeit, 0.01};
  Set_BTN_Querschnittsoptionen(s.q(), &rest);
  EXPECT_FALSE(s.q()->gueltig & kBTN_Gueltig_Tabellen);
  Prepare_BTN_Querschnitt(s.q(), 0);
  EXPECT_EQ(l->satz.abschnitte[0].form, kBTN_Form_Linear);  // the residual slope is in
  EXPECT_EQ(Invalidate_BTN_Querschnitt(s.q(), 0xFFFFFFFF), 1);
  EXPECT_EQ(s.q()->gueltig, 0u);
}

TEST(BtnPreparation, MaterialExtremes) {
  struct Fall {
    std::vector<const char*> laws;
    BTN_Materialgrenzen g;
  } faelle[] = {
      {{"B35"}, {-3.5, -2.0, -3.5, -2.0}},
      {{"B35", "BSt 500 S"}, {-3.5, -2.0, -5.0, 5.0}},
      {{"C60/75", "B35", "BSt 500 SA"}, {-3.5, -2.0, -25.0, 25.0}},
      // Steel only: uniform compression at the steel's limit stands for the concrete pair.
      {{"BSt 500 S"}, {-5.0, -5.0, -5.0, 5.0}},
      {{}, {0.0, 0.0, 0.0, 0.0}},
  };
  for (const Fall& f : faelle) {
    BtnSection s;
    for (const char* n : f.laws) s.Standard(n);
    ASSERT_EQ(Prepare_BTN_Querschnitt(s.q(), 0), 1);
    const BTN_Materialgrenzen& g = s.q()->grenzen;
    EXPECT_EQ(g.beton_unten, f.g.beton_unten);
    EXPECT_EQ(g.beton_oben, f.g.beton_oben);
    EXPECT_EQ(g.stahl_unten, f.g.stahl_unten);
    EXPECT_EQ(g.stahl_oben, f.g.stahl_oben);
  }
}

TEST(BtnPreparation, InsertingAfterAPreparationInvalidatesWhatItTouches) {
  BtnSection s;
  s.Standard("B35");
  BTN_Querschnittsknoten* a = s.Node(1.0, 2.0);
  Set_BTN_Transformation_Werte(s.q(), 1.0, 0.0, 0.0, 0);
  Prepare_BTN_Querschnitt(s.q(), 0);
  EXPECT_EQ(s.q()->grenzen.stahl_oben, -2.0);
  // A steel law inserted later: its limits count and its table is built at the next use.
  BTN_Spannungsdehnungslinie* st = s.Standard("BSt 500 S");
  BTN_Querschnittsknoten* b = s.Node(3.0, 2.0);
  Prepare_BTN_Querschnitt(s.q(), 0);
  EXPECT_EQ(s.q()->grenzen.stahl_oben, 5.0);
  EXPECT_EQ(st->satz.anzahl, 3);
  EXPECT_EQ(a->yw, 0.0);
  EXPECT_EQ(b->yw, 2.0);  // not its section coordinate 3
}

TEST(BtnPreparation, GroupFieldsRecordedWhateverTheMode) {
  BtnSection s;
  BTN_Querschnittsgruppe* g = s.Rectangle(s.Standard("B35"), 0, 0, 1, 1);
  Set_BTN_Modus(kBTN_Modus_Gruppenebenen);
  const BTN_Gruppenebene leer = {0.0, -0.0, 0.0, kBTN_Feld_Aktiv};
  Set_BTN_Gruppenebene(g, &leer);
  g->feld = leer;  // active, but every coefficient zero
  Prepare_BTN_Querschnitt(s.q(), kBTN_Gueltig_Alle);
  EXPECT_FALSE(s.q()->gueltig & kBTN_Feld_Vorhanden);
  EXPECT_TRUE(s.q()->gueltig & kBTN_Gueltig_Felder);
  const BTN_Gruppenebene feld = {0.0, 0.0, 1.0, kBTN_Feld_Aktiv};
  Set_BTN_Gruppenebene(g, &feld);
  Set_BTN_Modus(0);
  Prepare_BTN_Querschnitt(s.q(), kBTN_Gueltig_Felder);
  EXPECT_TRUE(s.q()->gueltig & kBTN_Feld_Vorhanden);
  EXPECT_EQ(Get_BTN_Modus(), 0u);  // the mode is restored
  EXPECT_EQ(Check_BTN_Gruppenebenen_Aktiv(s.q()), 0);
  Set_BTN_Modus(kBTN_Modus_Gruppenebenen);
  EXPECT_EQ(Check_BTN_Gruppenebenen_Aktiv(s.q()), 1);
}

}  // namespace
