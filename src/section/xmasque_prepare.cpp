// Section preparation: working coordinates of the transformation, material limits, segment
// tables and the group-field check, each cached under one validity bit.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "section/xmasque.h"

int Invalidate_BTN_Querschnitt(BTN_Querschnitt* q, uint32_t bits) {
  if (!q) return 0;
  q->gueltig &= ~(bits & kBTN_Gueltig_Alle);
  return 1;
}

int Prepare_BTN_Querschnitt(BTN_Querschnitt* q, uint32_t bits) {
  if (!q) return 0;
  q->gueltig &= ~(bits & kBTN_Gueltig_Alle);
  int ok = 1;
  if (!(q->gueltig & kBTN_Gueltig_Trafo) ||
      std::memcmp(&q->trafo_soll, &q->trafo_ist, sizeof q->trafo_soll) != 0) {
    ok &= Apply_BTN_Transformation(q);
  }
  if (!(q->gueltig & kBTN_Gueltig_Material)) ok &= Calc_BTN_Materialgrenzen(q);
  if (!(q->gueltig & kBTN_Gueltig_Tabellen)) ok &= Calc_BTN_Abschnittstabellen(q);
  if (!(q->gueltig & kBTN_Gueltig_Felder)) ok &= Check_BTN_Gruppenebenen(q);
  return ok;
}

int Copy_BTN_Transformation(const BTN_Transformation* t, BTN_Transformation* out, uint32_t flags) {
  if (!t || !out) return 0;
  if (!(flags & 1)) {
    *out = *t;
    return 1;
  }
  const double c = std::cos(t->winkel), s = std::sin(t->winkel);
  BTN_Transformation inv = {t->y0, t->z0, -t->winkel};
  if (t->y0 != 0.0 || t->z0 != 0.0) {
    inv.y0 = -(c * t->y0 + s * t->z0);
    inv.z0 = -(c * t->z0 - s * t->y0);
  }
  *out = inv;
  return 1;
}

int Set_BTN_Transformation(BTN_Querschnitt* q, const BTN_Transformation* t, uint32_t flags) {
  if (!q || !t) return 0;
  return flags == 0 ? (q->trafo_soll = *t, 1) : Copy_BTN_Transformation(t, &q->trafo_soll, flags);
}

int Set_BTN_Transformation_Werte(BTN_Querschnitt* q, double y0, double z0, double winkel,
                                 uint32_t flags) {
  const BTN_Transformation t = {y0, z0, winkel};
  return Set_BTN_Transformation(q, &t, flags);
}

int Apply_BTN_Transformation(BTN_Querschnitt* q) {
  if (!q) return 0;
  const BTN_Transformation t = q->trafo_soll;
  const double c = std::cos(t.winkel), s = std::sin(t.winkel);
  for (int32_t i = 0; i < q->knoten.count; ++i) {
    auto* k = static_cast<BTN_Querschnittsknoten*>(q->knoten.items[i]);
    const double dy = k->y - t.y0, dz = k->z - t.z0;
    k->yw = c * dy + s * dz;
    k->zw = c * dz - s * dy;
  }
  q->trafo_ist = t;
  q->gueltig |= kBTN_Gueltig_Trafo;
  return 1;
}

int Transform_BTN_Gruppenebene(const BTN_Gruppenebene* feld, double y0, double z0, double winkel,
                               BTN_Gruppenebene* out) {
  if (!out) return 0;
  if (!feld) {
    *out = {0.0, 0.0, 0.0, 0};
    return 0;
  }
  const double c = std::cos(winkel), s = std::sin(winkel);
  const BTN_Gruppenebene f = *feld;
  out->c0 = f.c0 + f.c1 * y0 + f.c2 * z0;
  out->c1 = c * f.c1 + s * f.c2;
  out->c2 = c * f.c2 - s * f.c1;
  out->flags = f.flags;
  return 1;
}

int Get_BTN_Querschnittsoptionen(const BTN_Querschnitt* q, BTN_Querschnittsoptionen* out) {
  if (!q || !out) return 0;
  *out = q->optionen;
  return 1;
}

int Set_BTN_Querschnittsoptionen(BTN_Querschnitt* q, const BTN_Querschnittsoptionen* opt) {
  if (!q) return 0;
  BTN_Querschnittsoptionen neu;
  std::memset(&neu, 0, sizeof neu);  // byte-wise comparison: padding zero as well
  if (opt) {
    neu.flags = opt->flags;
    neu.wert = opt->wert;
  }
  if (neu.flags != q->optionen.flags ||
      std::memcmp(&neu.wert, &q->optionen.wert, sizeof neu.wert) != 0) {
    q->optionen = neu;
    q->gueltig &= ~kBTN_Gueltig_Tabellen;
  }
  return 1;
}

int Calc_BTN_Materialgrenzen(BTN_Querschnitt* q) {
  if (!q) return 0;
  BTN_Materialgrenzen g = {kBTN_FMAX, -kBTN_FMAX, kBTN_FMAX, -kBTN_FMAX};
  bool beton = false, stahl = false;
  for (int32_t i = 0; i < q->linien.count; ++i) {
    const auto* l = static_cast<const BTN_Spannungsdehnungslinie*>(q->linien.items[i]);
    double unten, oben;
    const int art = Get_BTN_Linie_Grenzdehnungen(l, &unten, &oben);
    if (art == int(kBTN_Beton)) {
      beton = true;
      g.beton_unten = std::min(g.beton_unten, unten);
      g.beton_oben = std::max(g.beton_oben, l->par[kBTN_epsD]);  // strain at the strength
    } else if (art == int(kBTN_Stahl)) {
      stahl = true;
      g.stahl_unten = std::min(g.stahl_unten, unten);
      g.stahl_oben = std::max(g.stahl_oben, oben);
    }
  }
  if (!beton && !stahl) {
    g = {0.0, 0.0, 0.0, 0.0};
  } else if (!beton) {
    // A steel-only section: uniform compression at the steel's compression limit stands for
    // the concrete pair (eps_cu = eps_c2 = steel lower), so the strain domains still reach
    // from uniform compression to uniform tension.
    g.beton_unten = g.beton_oben = g.stahl_unten;
  } else if (!stahl) {
    g.stahl_unten = g.beton_unten;
    g.stahl_oben = g.beton_oben;
  }
  q->grenzen = g;
  q->gueltig |= kBTN_Gueltig_Material;
  return 1;
}

int Calc_BTN_Abschnittstabellen(BTN_Querschnitt* q) {
  if (!q) return 0;
  int ok = 1;
  for (int32_t i = 0; i < q->linien.count; ++i) {
    ok &= Calc_BTN_Linienabschnitte(static_cast<BTN_Spannungsdehnungslinie*>(q->linien.items[i]),
                                    &q->optionen);
  }
  q->gueltig |= kBTN_Gueltig_Tabellen;
  return ok;
}

int Check_BTN_Gruppenebenen(BTN_Querschnitt* q) {
  if (!q) return 0;
  q->gueltig &= ~kBTN_Feld_Vorhanden;
  // The bit records whether a field exists, whatever mode is in force.
  const uint32_t modus = Get_BTN_Modus();
  Set_BTN_Modus(kBTN_Modus_Gruppenebenen);
  for (int32_t i = 0; i < q->gruppen.count; ++i) {
    const auto* g = static_cast<const BTN_Querschnittsgruppe*>(q->gruppen.items[i]);
    if (Check_BTN_Lineares_Feld(&g->feld)) {
      q->gueltig |= kBTN_Feld_Vorhanden;
      break;
    }
  }
  Set_BTN_Modus(modus);
  q->gueltig |= kBTN_Gueltig_Felder;
  return 1;
}
