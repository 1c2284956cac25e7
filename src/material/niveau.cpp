// Material values of a check level: save, switch and restore a material record.
#include "material/niveau.h"

#include <algorithm>

#include "material/stbmat.h"
#include "nad/nadec2.h"
#include "ui/dbgalloc.h"

namespace {

constexpr const char* kFunktion = "Set_Nachweis_Niveau_Polynom";

// Saved values of a reinforcement item.
struct Bewehrung_Sicherung {
  int type;
  double f_yk, f_y, f_tk, eps_lim, eps_uk, E_s, cleared;
};

// Saved values of the first concrete item.
struct Beton_Sicherung {
  double f_ck, alpha, eps_c2, eps_cu2, n, E_cm, rho, f_ctm, f_cm, f_cd, eps_imposed;
  int grade, law;
};

int gesetzt = 0;
double gesichert_gamma_c = 0.0, gesichert_gamma_s = 0.0;
int hat_beton = 0;
Beton_Sicherung beton{};
// One entry per reinforcement item; grown whenever a record has more items than it holds.
Bewehrung_Sicherung* bewehrung = nullptr;
int bewehrung_platz = 0;
int bewehrung_anzahl = 0;

bool Platz_Fuer(int n) {
  if (n <= bewehrung_platz) return true;
  void* grown = Dbg_Realloc(__FILE__, __LINE__, kFunktion, bewehrung,
                            static_cast<size_t>(n) * sizeof(Bewehrung_Sicherung));
  if (!grown) return false;
  bewehrung = static_cast<Bewehrung_Sicherung*>(grown);
  bewehrung_platz = n;
  return true;
}

void Sichern(const StahlBeton_Struct* r) {
  gesichert_gamma_c = r->gamma_c;
  gesichert_gamma_s = r->gamma_s;
  hat_beton = r->n_beton > 0;
  if (hat_beton) {
    const Beton_Struct& b = r->beton[0];
    beton = {b.f_ck,  b.alpha, b.eps_c2, b.eps_cu2,     b.n,     b.E_cm, b.rho,
             b.f_ctm, b.f_cm,  b.f_cd,   b.eps_imposed, b.grade, b.law};
  }
  bewehrung_anzahl = r->n_bewehrung;
  for (int i = 0; i < r->n_bewehrung; ++i) {
    const Bewehrung_Struct& w = r->bewehrung[i];
    bewehrung[i] = {w.type, w.f_yk, w.f_y, w.f_tk, w.eps_lim, w.eps_uk, w.E_s, w.cleared};
  }
}

void Zurueckschreiben(StahlBeton_Struct* r) {
  r->gamma_c = gesichert_gamma_c;
  r->gamma_s = gesichert_gamma_s;
  if (hat_beton && r->n_beton > 0) {
    Beton_Struct& b = r->beton[0];
    b.f_ck = beton.f_ck;
    b.alpha = beton.alpha;
    b.eps_c2 = beton.eps_c2;
    b.eps_cu2 = beton.eps_cu2;
    b.n = beton.n;
    b.E_cm = beton.E_cm;
    b.rho = beton.rho;
    b.f_ctm = beton.f_ctm;
    b.f_cm = beton.f_cm;
    b.f_cd = beton.f_cd;
    b.eps_imposed = beton.eps_imposed;
    b.grade = beton.grade;
    b.law = beton.law;
  }
  int n = std::min(bewehrung_anzahl, r->n_bewehrung);
  for (int i = 0; i < n; ++i) {
    Bewehrung_Struct& w = r->bewehrung[i];
    const Bewehrung_Sicherung& s = bewehrung[i];
    w.type = s.type;
    w.f_yk = s.f_yk;
    w.f_y = s.f_y;
    w.f_tk = s.f_tk;
    w.eps_lim = s.eps_lim;
    w.eps_uk = s.eps_uk;
    w.E_s = s.E_s;
    w.cleared = s.cleared;
  }
}

// Concrete values of the check level.
void Beton_Niveau(const StahlBeton_Struct* r, Beton_Struct& b, double gamma_c) {
  int fam = Get_StahlBeton_Familie(r);
  switch (r->check_level) {
    case 4: return;
    case 2:
    case 3: {
      b.f_cd = b.alpha * b.f_ck / gamma_c;
      double slope = 0.0;
      if (r->check_level == 3 && r->modulus_ratio > 0.001 && r->n_bewehrung > 0)
        slope = r->bewehrung[0].E_s / r->modulus_ratio / gamma_c;
      else if (r->check_level == 2 && b.E_cm > 0.001)
        slope = b.E_cm / gamma_c;
      if (slope > 0.0) {
        b.eps_c2 = std::max(-b.f_cd / slope * 1000.0, b.eps_cu2);
      } else {
        // EN 1992-1-1 3.1.7 (2), Figure 3.4: bilinear diagram
        b.eps_c2 = Get_Beton_eps_c3(fam, b.grade, b.f_ck, b.rho, &b.eps_cu2);
        slope = -b.f_cd / b.eps_c2 * 1000.0;
      }
      b.E_cm = slope;
      b.f_ctm /= gamma_c;
      b.n = 1.0;
      b.law = 0;
      break;
    }
    case 1:
      // EN 1992-1-1 3.1.5: sigma_c / f_cm = (k eta - eta^2) / (1 + (k - 2) eta)
      b.f_cd = b.f_cm / gamma_c;
      b.E_cm /= gamma_c;
      b.f_ctm /= gamma_c;
      if (b.grade < kBetonFrei) {
        b.eps_c2 = Get_Beton_eps_c1(fam, b.grade, b.f_ck, b.rho, &b.eps_cu2);
        b.n = Get_Beton_k(fam, b.f_cd, b.E_cm, b.eps_c2);
      }
      b.law = 1;
      break;
    default:
      b.f_cd = b.alpha * b.f_ck / gamma_c;
      b.E_cm /= gamma_c;
      b.f_ctm /= gamma_c;
      b.law = 0;
      break;
  }
  b.grade = kBetonFrei;
}

}  // namespace

int Set_Nachweis_Niveau_Polynom(StahlBeton_Struct* r, double gamma_c, double gamma_s, int variant) {
  if (!r) return 0;
  if (!Platz_Fuer(r->n_bewehrung)) return 0;
  Sichern(r);
  gesetzt = 1;

  if (variant == 1) {
    bool annex = r->new_codes && (r->en1992_1 || r->en1992_2) && r->ec2;
    gamma_c = annex ? r->ec2->fatigue_factor_1 : 1.0;
    gamma_s = annex ? r->ec2->fatigue_factor_2 : 1.0;
    if (r->n_beton > 0) r->beton[0].alpha = 1.0;
  }
  // A factor that was not given is the neutral factor, never a division by zero.
  if (gamma_c < 0.001) gamma_c = 1.0;
  if (gamma_s < 0.001) gamma_s = 1.0;

  if (r->check_level != 4) {
    for (int i = 0; i < r->n_bewehrung; ++i) {
      Bewehrung_Struct& w = r->bewehrung[i];
      w.f_yd = w.f_yk / gamma_s;
      if (w.type == 4) w.f_tk = Get_Bewehrung_ftk(w.type, w.f_yk, &w.eps_uk);
      w.f_td = w.f_tk / gamma_s;
      if (w.E_s > 0.001) w.eps_lim = w.f_yd * 1000.0 / w.E_s;
    }
  }

  if (r->n_beton > 0) {
    Beton_Struct& b = r->beton[0];
    Beton_Niveau(r, b, gamma_c);
    // Creep: EN 1992-1-1 5.8.6 (4), strains times and modulus over (1 + phi)
    if (b.phi > 0.001) {
      b.eps_c2 *= 1.0 + b.phi;
      b.eps_cu2 *= 1.0 + b.phi;
      b.E_cm /= 1.0 + b.phi;
    }
    b.eps_imposed = b.eps_cs < -0.001 ? -b.eps_cs : 0.0;
  }

  r->gamma_c = gamma_c;
  r->gamma_s = gamma_s;
  return 1;
}

int Reset_Nachweis_Niveau_Polynom(StahlBeton_Struct* r) {
  if (!gesetzt || !r) return 0;
  Zurueckschreiben(r);
  Calc_StahlBeton_Werte(r, 0);
  gesetzt = 0;
  Dbg_Free(__FILE__, __LINE__, kFunktion, bewehrung);
  bewehrung = nullptr;
  bewehrung_platz = bewehrung_anzahl = 0;
  return 1;
}

int Is_Nachweis_Niveau_Gesetzt() { return gesetzt; }
