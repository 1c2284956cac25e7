// Hot section of the fire design: the outlines and bars of a rectangle and a ring, the
// reinforcement items of a ring's bars, the predefined and user-valued laws, and a load-free
// row.
#include "stbnch/heiss_15.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "material/stbmat.h"
#include "section/bemessung.h"
#include "stbnch/btn015.h"
#include "ui/dbgalloc.h"
#include "section/xmasque.h"

namespace {

class HeissQuerschnitt : public ::testing::Test {
 protected:
  void SetUp() override {
    Init_StahlBeton_Struct(&w_.material);
    ASSERT_EQ(Make_StahlBeton_Struct(&w_.material, 1, 2), 0);
    w_.material.new_codes = 1;
    Beton_Struct& c = w_.material.beton[0];
    c.grade = 9;  // C30/37
    c.f_cd = 17.0;
    c.eps_c2 = -2.0;
    c.eps_cu2 = -3.5;
    c.n = 2.0;
    for (int i = 0; i < 2; ++i) {
      Bewehrung_Struct& b = w_.material.bewehrung[i];
      b.type = 2;
      b.f_yk = b.f_y = 500.0 - 100.0 * i;  // 500 and 400: the items stay apart
      b.f_yd = b.f_yk / 1.15;
      b.f_td = b.f_yd;
      b.eps_uk = 25.0;
      b.E_s = 200000.0;
    }
  }
  void TearDown() override {
    Destroy_BTN_Querschnitt(q_);
    Free_StahlBeton_Struct(&w_.material);
  }
  void Rechteck(double h, double b, double dist, double a) {
    w_.elementType = 0;
    w_.dims[0] = h;
    w_.dims[3] = b;
    w_.dims[6] = w_.dims[7] = a;
    w_.fireBarDist = dist;
  }
  // Corner nodes of the outline and the bar points, m.
  static std::vector<std::pair<double, double>> Ecken(const BTN_Querschnittsgruppe* g) {
    std::vector<std::pair<double, double>> e;
    for (int i = 0; i < Count_BTN_Flaechenkanten(g); ++i) {
      const BTN_Querschnittsknoten* k = Get_BTN_Flaechenkante(g, i)->anfang;
      e.push_back({k->y, k->z});
    }
    return e;
  }
  static std::vector<std::pair<double, double>> Punkte(const BTN_Querschnittsgruppe* g) {
    std::vector<std::pair<double, double>> e;
    for (int i = 0; i < Count_BTN_Querschnittspunkte(g); ++i) {
      const BTN_Querschnittspunkt* p = Get_BTN_Querschnittspunkt(g, i);
      EXPECT_DOUBLE_EQ(p->flaeche, 0.0001);
      e.push_back({p->knoten->y, p->knoten->z});
    }
    return e;
  }
  Btn015_Struct w_;
  BTN_Querschnitt* q_ = nullptr;
};

void Gleich(const std::vector<std::pair<double, double>>& ist,
            const std::vector<std::pair<double, double>>& soll) {
  ASSERT_EQ(ist.size(), soll.size());
  for (size_t i = 0; i < ist.size(); ++i) {
    EXPECT_NEAR(ist[i].first, soll[i].first, 1e-12) << i;
    EXPECT_NEAR(ist[i].second, soll[i].second, 1e-12) << i;
  }
}

}  // namespace

// Rectangle 30 x 50, bars 5 cm in from the sides, axis distances 4: without damaged zones
// the corners (+-0.15, +-0.25), one bar per group at (0.10, 0.21) and (-0.10, -0.21); with
// 2 cm off the top face the top corners move to z = -0.23 and each group has two bars.
TEST_F(HeissQuerschnitt, Rechteck) {
  Rechteck(50, 30, 5, 4);
  int n = 0;
  double a[kHeissStaebeMax] = {};
  q_ = Create_Heiss_Querschnitt(&w_, nullptr, &w_.material, 0, 0, 0, 0, 0, &n, a, nullptr, 0);
  ASSERT_NE(q_, nullptr);
  ASSERT_EQ(Count_BTN_Querschnittsgruppen(q_), 3);
  Gleich(Ecken(Get_BTN_Querschnittsgruppe(q_, 0)),
         {{0.15, 0.25}, {-0.15, 0.25}, {-0.15, -0.25}, {0.15, -0.25}});
  Gleich(Punkte(Get_BTN_Querschnittsgruppe(q_, 1)), {{0.10, 0.21}});
  Gleich(Punkte(Get_BTN_Querschnittsgruppe(q_, 2)), {{-0.10, -0.21}});
  EXPECT_EQ(n, 2);
  EXPECT_EQ(a[0], 1.0);
  EXPECT_EQ(a[1], 1.0);
  Destroy_BTN_Querschnitt(q_);

  q_ = Create_Heiss_Querschnitt(&w_, nullptr, &w_.material, 2.0, 0, 0, 0, 0, &n, a, nullptr, 0);
  ASSERT_NE(q_, nullptr);
  Gleich(Ecken(Get_BTN_Querschnittsgruppe(q_, 0)),
         {{0.15, 0.25}, {-0.15, 0.25}, {-0.15, -0.23}, {0.15, -0.23}});
  Gleich(Punkte(Get_BTN_Querschnittsgruppe(q_, 1)), {{0.10, 0.21}, {-0.10, 0.21}});
  Gleich(Punkte(Get_BTN_Querschnittsgruppe(q_, 2)), {{-0.10, -0.21}, {0.10, -0.21}});
  Destroy_BTN_Querschnitt(q_);

  // Side zones narrow the outline, a bottom zone lifts the bottom face.
  q_ = Create_Heiss_Querschnitt(&w_, nullptr, &w_.material, 0, 3.0, 1.5, 0, 0, &n, a, nullptr, 0);
  ASSERT_NE(q_, nullptr);
  Gleich(Ecken(Get_BTN_Querschnittsgruppe(q_, 0)),
         {{0.135, 0.22}, {-0.135, 0.22}, {-0.135, -0.25}, {0.135, -0.25}});
}

// Ring R 30, Ri 10, axis distances 3 (outer) and 2 (inner): 64 bars of 1/32 cm² each, the
// outer ring at 0.30 - 0.03 = 0.27 m, the inner at 0.10 + 0.02 = 0.12 m, the outer circle
// 0.30 - 0.02 m with 2 cm off it, the opening a circle of -0.10 m. A material of two items:
// the outer ring's bars take item 0, the inner ring's item 1, never an item past the end.
TEST_F(HeissQuerschnitt, Ring) {
  w_.elementType = 3;
  w_.dims[0] = 30;
  w_.dims[1] = 10;
  w_.dims[6] = 2;
  w_.dims[7] = 3;
  int n = 0;
  double a[kHeissStaebeMax] = {};
  q_ = Create_Heiss_Querschnitt(&w_, nullptr, &w_.material, 0, 2.0, 0, 0, 0, &n, a, nullptr, 0);
  ASSERT_NE(q_, nullptr);
  EXPECT_EQ(n, 64);
  ASSERT_EQ(Count_BTN_Querschnittsgruppen(q_), 2 + 64);
  EXPECT_NEAR(Get_BTN_Querschnittsgruppe(q_, 0)->radius, 0.28, 1e-12);
  EXPECT_NEAR(Get_BTN_Querschnittsgruppe(q_, 1)->radius, -0.10, 1e-12);
  EXPECT_EQ(Get_BTN_Querschnittsgruppe(q_, 0)->zentrum, Get_BTN_Querschnittsgruppe(q_, 1)->zentrum);
  const double schritt = 2.0 * std::numbers::pi / 32.0;
  for (int j = 0; j < 64; ++j) {
    EXPECT_NEAR(a[j], 1.0 / 32.0, 1e-15);
    const double r = j < 32 ? 0.27 : 0.12;
    Gleich(Punkte(Get_BTN_Querschnittsgruppe(q_, 2 + j)),
           {{r * std::cos(j * schritt), r * std::sin(j * schritt)}});
  }
  EXPECT_EQ(Set_Heiss_Material(&w_.material, q_, 0, 0), 66);
  double p[10];
  Get_BTN_Gruppenlinie_Parameter(Get_BTN_Querschnittsgruppe(q_, 2 + 5), p);
  EXPECT_DOUBLE_EQ(p[0], 500000.0);  // item 0
  Get_BTN_Gruppenlinie_Parameter(Get_BTN_Querschnittsgruppe(q_, 2 + 40), p);
  EXPECT_DOUBLE_EQ(p[0], 400000.0);  // item 1
  EXPECT_DOUBLE_EQ(p[3], 1000.0 * 400.0 / 200000.0);
  EXPECT_EQ(BTN_Variante(Get_BTN_Querschnittsgruppe(q_, 2 + 40)->linie->typ), 0u);
}

// What cannot be built gives no section: two concrete items, an element type outside 0..3.
TEST_F(HeissQuerschnitt, NichtBaubar) {
  Rechteck(50, 30, 5, 4);
  int n = 0;
  double a[kHeissStaebeMax] = {};
  w_.elementType = 4;
  EXPECT_EQ(Create_Heiss_Querschnitt(&w_, nullptr, &w_.material, 0, 0, 0, 0, 0, &n, a, nullptr, 0),
            nullptr);
  w_.elementType = 0;
  w_.material.n_beton = 2;
  EXPECT_EQ(Create_Heiss_Querschnitt(&w_, nullptr, &w_.material, 0, 0, 0, 0, 0, &n, a, nullptr, 0),
            nullptr);
  w_.material.n_beton = 1;
}

// Laws: "B35" at index 2 under the old code keeps its values (23000 kN/m², -2.0, -3.5) and
// clears p1, p3, p7, p8, p9; with a newer code the given values stand. A steel law with
// f_yd 435, f_td 466, eps_uk 25, E 200000: eps_y = 2.175, hardening 1000 (466 - 435) /
// (25 - 2.175) = 1358.1 kN/m² per per mille; eps_uk equal to eps_y gives hardening 0.
TEST_F(HeissQuerschnitt, Linien) {
  BTN_Spannungsdehnungslinie* l = Get_Beton_Linie(0, 2, 30, -2.5, -2.5, 0.7, 2, 0.1, 0.2, 2);
  ASSERT_NE(l, nullptr);
  EXPECT_DOUBLE_EQ(l->par[0], 23000.0);
  EXPECT_DOUBLE_EQ(l->par[2], -2.0);
  EXPECT_DOUBLE_EQ(l->par[4], -3.5);
  for (int i : {1, 3, 7, 8, 9}) EXPECT_EQ(l->par[i], 0.0) << i;
  EXPECT_EQ(BTN_Variante(l->typ), 2u);
  Destroy_BTN_Spannungsdehnungslinie(l);
  l = Get_Beton_Linie(1, 2, 30, -2.5, -2.6, 0.7, 2, 0.1, 0.2, 0);
  EXPECT_DOUBLE_EQ(l->par[0], 30000.0);
  EXPECT_DOUBLE_EQ(l->par[2], -2.5);
  EXPECT_DOUBLE_EQ(l->par[4], -2.6);
  EXPECT_DOUBLE_EQ(l->par[5], 0.7);
  Destroy_BTN_Spannungsdehnungslinie(l);
  l = Get_Beton_Linie(0, 30, 30, -2.5, -2.6, 0.7, 2, 0.1, 0.2, 0);  // user-defined: "B35" + all
  EXPECT_DOUBLE_EQ(l->par[8], 0.1);
  EXPECT_DOUBLE_EQ(l->par[9], 0.2);
  Destroy_BTN_Spannungsdehnungslinie(l);

  l = Get_Stahl_Linie(1, 13, 435, 466, 25, -0.5, 200000, 5);
  ASSERT_NE(l, nullptr);
  EXPECT_DOUBLE_EQ(l->par[0], 435000.0);
  EXPECT_DOUBLE_EQ(l->par[3], 2.175);
  EXPECT_DOUBLE_EQ(l->par[2], -2.175);
  EXPECT_NEAR(l->par[7], 31000.0 / 22.825, 1e-9);
  EXPECT_DOUBLE_EQ(l->par[5], -0.5);
  EXPECT_EQ(BTN_Variante(l->typ), 5u);
  Destroy_BTN_Spannungsdehnungslinie(l);
  l = Get_Stahl_Linie(1, 13, 435, 466, 2.175, 0, 200000, 0);
  EXPECT_EQ(l->par[7], 0.0);
  Destroy_BTN_Spannungsdehnungslinie(l);
  l = Get_Stahl_Linie(0, 2, 435, 466, 25, 0, 200000, 0);  // "BSt 500 S" as built in
  EXPECT_DOUBLE_EQ(l->par[0], 500000.0);
  Destroy_BTN_Spannungsdehnungslinie(l);
}

// A row without load is not designed: 5, the areas untouched.
TEST_F(HeissQuerschnitt, LastfreieZeile) {
  Rechteck(50, 30, 5, 4);
  int n = 0;
  double a[kHeissStaebeMax] = {};
  q_ = Create_Heiss_Querschnitt(&w_, nullptr, &w_.material, 0, 0, 0, 0, 0, &n, a, nullptr, 0);
  BTN_Nachweis_Eingabe S{0.0, 0.0005, 0.0, 1.0, 0.0, 100.0};
  BTN_Nachweis_Ergebnis e{};
  e.faktor = 7.0;
  EXPECT_EQ(Calc_Heiss_Dehnung(a, q_, &S, &e), 5);
  EXPECT_EQ(a[0], 1.0);
  EXPECT_EQ(e.faktor, 0.0);
}

// Whichever allocation fails while a ring is built, the builder answers null and leaves
// nothing half-built behind (run under valgrind: no leak, no stray access); once every
// allocation succeeds the section is whole.
TEST_F(HeissQuerschnitt, SpeicherfehlerBeimBau) {
  w_.elementType = 3;
  w_.dims[0] = 30;
  w_.dims[1] = 10;
  w_.dims[6] = w_.dims[7] = 3;
  int n = 0;
  double a[kHeissStaebeMax] = {};
  int fehler = 0;
  for (int k = 0; k < 5000; ++k) {
    Set_Dbg_Alloc_Fehler(k);
    BTN_Querschnitt* q =
        Create_Heiss_Querschnitt(&w_, nullptr, &w_.material, 0, 0, 0, 0, 0, &n, a, nullptr, 0);
    Set_Dbg_Alloc_Fehler(-1);
    if (q) {
      EXPECT_EQ(Count_BTN_Querschnittsgruppen(q), 66) << k;
      Destroy_BTN_Querschnitt(q);
      break;
    }
    ++fehler;
  }
  EXPECT_GT(fehler, 100);  // every object of the ring was refused once
}
