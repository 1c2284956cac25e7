// Small sections of the general cross-section model for the integration tests: polygons,
// bars and circles with copies of the built-in laws or laws of their own. The section owns
// everything it holds and goes with the fixture.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "rcsection/qm.h"
#include "section/integration.h"
#include "section/xmasque.h"

constexpr double kPi = 3.14159265358979323846;

class BtnSection {
 public:
  BtnSection() : q_(Create_BTN_QuerschnittEx(1, 0)) { Reset_BTN_Integration(); }
  ~BtnSection() {
    Destroy_BTN_Querschnitt(q_);
    Reset_BTN_Integration();
  }
  BtnSection(const BtnSection&) = delete;
  BtnSection& operator=(const BtnSection&) = delete;

  BTN_Querschnitt* q() { return q_; }

  // A copy of a built-in law, inserted; betaD (and betaZ) replaced when given.
  BTN_Spannungsdehnungslinie* Standard(const char* name, double betaD = 0.0) {
    BTN_Spannungsdehnungslinie* l = Copy_BTN_Spannungsdehnungslinie(Find_BTN_Standardlinie(name));
    EXPECT_NE(l, nullptr) << name;
    if (betaD > 0.0) l->par[kBTN_betaD] = l->par[kBTN_betaZ] = betaD;
    EXPECT_EQ(Insert_BTN_Spannungsdehnungslinie(q_, l), 1);
    return l;
  }
  // A law of its own, inserted.
  BTN_Spannungsdehnungslinie* Law(uint32_t typ, std::initializer_list<double> p) {
    double par[kBTN_AnzParameter] = {};
    int i = 0;
    for (double v : p) par[i++] = v;
    BTN_Spannungsdehnungslinie* l = Create_BTN_Spannungsdehnungslinie(++nummer_, typ, "L", par);
    EXPECT_EQ(Insert_BTN_Spannungsdehnungslinie(q_, l), 1);
    return l;
  }
  // Bilinear steel law of Calc_BTN_Stahlparameter.
  BTN_Spannungsdehnungslinie* Steel(double E, double f, double eps_u, double h = 0.0) {
    double par[kBTN_AnzParameter];
    Calc_BTN_Stahlparameter(E, f, eps_u, h, par);
    BTN_Spannungsdehnungslinie* l =
        Create_BTN_Spannungsdehnungslinie(++nummer_, kBTN_Stahl, "S", par);
    EXPECT_EQ(Insert_BTN_Spannungsdehnungslinie(q_, l), 1);
    return l;
  }
  BTN_Querschnittsknoten* Node(double y, double z) {
    BTN_Querschnittsknoten* k = Create_BTN_Querschnittsknoten(++nummer_, y, z);
    EXPECT_EQ(Insert_BTN_Querschnittsknoten(q_, k), 1);
    return k;
  }
  // Area bounded by the polygon in the order given (counterclockwise adds).
  BTN_Querschnittsgruppe* Polygon(BTN_Spannungsdehnungslinie* l,
                                  const std::vector<std::pair<double, double>>& pts) {
    BTN_Querschnittsgruppe* g = Create_BTN_Querschnittsflaeche(++nummer_, l);
    std::vector<BTN_Querschnittsknoten*> k;
    for (auto [y, z] : pts) k.push_back(Node(y, z));
    for (size_t i = 0; i < k.size(); ++i) {
      BTN_Querschnittskante* e =
          Create_BTN_Querschnittskante(++nummer_, k[i], k[(i + 1) % k.size()], 0.0);
      EXPECT_EQ(Insert_BTN_Querschnittskante(q_, e), 1);
      EXPECT_EQ(Add_BTN_Flaechenkante(g, e), 1);
    }
    EXPECT_EQ(Insert_BTN_Querschnittsgruppe(q_, g), 1);
    return g;
  }
  // Rectangle y0..y0+b, z0..z0+h, counterclockwise (or clockwise).
  BTN_Querschnittsgruppe* Rectangle(BTN_Spannungsdehnungslinie* l, double y0, double z0, double b,
                                    double h, bool clockwise = false) {
    std::vector<std::pair<double, double>> p = {
        {y0, z0}, {y0 + b, z0}, {y0 + b, z0 + h}, {y0, z0 + h}};
    if (clockwise) std::swap(p[1], p[3]);
    return Polygon(l, p);
  }
  // Point group of bars {y, z, area}.
  BTN_Querschnittsgruppe* Bars(BTN_Spannungsdehnungslinie* l,
                               const std::vector<std::array<double, 3>>& bars) {
    BTN_Querschnittsgruppe* g = Create_BTN_Querschnittspunktgruppe(++nummer_, l);
    for (const auto& b : bars)
      EXPECT_NE(Add_BTN_Querschnittspunkt(g, Node(b[0], b[1]), b[2]), nullptr);
    EXPECT_EQ(Insert_BTN_Querschnittsgruppe(q_, g), 1);
    return g;
  }
  BTN_Querschnittsgruppe* Circle(BTN_Spannungsdehnungslinie* l, double yc, double zc, double r) {
    BTN_Querschnittsgruppe* g = Create_BTN_Querschnittskreis(++nummer_, l, Node(yc, zc), r);
    EXPECT_EQ(Insert_BTN_Querschnittsgruppe(q_, g), 1);
    return g;
  }

  // Forces of a plane.
  BTN_Schnittgroessen Forces(const BTN_Dehnungsebene& p, double scale = 1.0) {
    BTN_Schnittgroessen s;
    EXPECT_EQ(Calc_BTN_Schnittgroessen(q_, &p, scale, &s), 1);
    return s;
  }

 private:
  BTN_Querschnitt* q_;
  int32_t nummer_ = 0;
};

// Plane through eps_top at z = zt and eps_bot at z = zb (zt > zb), gradient along z.
inline BTN_Dehnungsebene Plane_Z(double eps_top, double zt, double eps_bot, double zb) {
  const double kz = (eps_top - eps_bot) / (zt - zb);
  const double e0 = eps_bot - kz * zb;
  return {kz >= 0.0 ? kPi / 2.0 : 3.0 * kPi / 2.0, e0, std::fabs(kz), 0.0};
}

// Reference rectangle b 0.30 x h 0.50 m about its centroid with "C30/37" of design strength
// 17000 kN/m² (0.85 x 30 / 1.5 MPa).
constexpr double kB = 0.30, kH = 0.50, kFcd = 17000.0;
// 4 bars Ø20 per layer at 5 and 45 cm below the top; bar area pi 0.01² m².
constexpr double kStab20 = kPi * 0.01 * 0.01;

// The reference rectangle in the reinforced-concrete kernel: one strip b x h, depths from
// the top, moments about the centroid (zRef = h/2), the parabola-rectangle law without
// tension and the B500 design law (f_yd 434.78 N/mm², no hardening, eps_u 25 per mille) on
// every layer.
inline void Qm_Referenz(Qm_Struct* qm) {
  Init_Qm(qm);
  qm->nStrips = 1;
  qm->h = kH;
  qm->zTop[0] = 0.0;
  qm->zBot[0] = kH;
  qm->bTop[0] = qm->bBot[0] = kB;
  Set_Qm_Streifenbreite(0.0, kH, kB, kB, &qm->bSlope[0], &qm->b0[0]);
  qm->zRef = kH / 2;
  qm->concrete = {kFcd, -0.0035, -0.002, 2.0, 0.0, 0.0, 0.0, 0.0, 0};
  for (Qm_Stahllinie& s : qm->steel)
    s = {434780.0, 1.0, 0.025, 0.025, 2e8, 434780.0, 1.0, 0.025, 2e8, 0, 0};
  qm->nBars = 0;
}
