#include "output/wertmarken.h"

#include <algorithm>
#include <cmath>

namespace {

Uxl_Text_Box Verschoben(const Uxl_Text_Box& b, double dx, double dy) {
  return {b.x1 + dx, b.y1 + dy, b.x2 + dx, b.y2 + dy};
}

// The first of the boxes that b covers, or null.
const Uxl_Text_Box* Erste_Ueberdeckung(const Uxl_Text_Box& b,
                                       const std::vector<Uxl_Text_Box>& boxen) {
  for (const Uxl_Text_Box& g : boxen)
    if (Uxl_Boxes_Overlap(b, g)) return &g;
  return nullptr;
}

}  // namespace

void Wertmarken_Setzen(std::vector<Wertmarke>* marken, double abstand,
                       const std::vector<Uxl_Text_Box>& belegt,
                       const std::function<bool(const Uxl_Text_Box&)>& frei) {
  std::vector<Wertmarke*> reihe;
  for (Wertmarke& m : *marken) reihe.push_back(&m);
  std::stable_sort(reihe.begin(), reihe.end(),
                   [](const Wertmarke* a, const Wertmarke* b) { return a->rang > b->rang; });
  std::vector<Uxl_Text_Box> gesetzt = belegt;
  std::vector<const Wertmarke*> von(belegt.size(), nullptr);  // the label of each placed box
  for (Wertmarke* m : reihe) {
    m->zeigen = false;
    m->dx = m->dy = 0.0;
    const double breite = m->box.x2 - m->box.x1;
    auto versuche = [&](double dx, double dy) {
      // Further than its own width from its place a label is no longer read as its point's.
      if (std::fabs(dx) > breite + abstand + 1e-9) return false;
      const Uxl_Text_Box b = Verschoben(m->box, dx, dy);
      if (Erste_Ueberdeckung(b, gesetzt) || (frei && !frei(b))) return false;
      m->dx = dx;
      m->dy = dy;
      m->zeigen = true;
      gesetzt.push_back(b);
      von.push_back(m);
      return true;
    };
    for (double dy : {0.0, m->weg}) {
      if (versuche(0.0, dy)) break;
      double seiten[4];
      int anzahl = 0;
      if (const Uxl_Text_Box* g = Erste_Ueberdeckung(Verschoben(m->box, 0.0, dy), gesetzt)) {
        // Beside what it covers, on the side of its own point first (at a joint the side of
        // the joint it belongs to).
        const double links = g->x1 - abstand - m->box.x2, rechts = g->x2 + abstand - m->box.x1;
        const Wertmarke* andere = von[g - gesetzt.data()];
        const bool links_zuerst = andere ? m->anker < andere->anker || (m->anker == andere->anker &&
                                                                        m->punkt <= andere->punkt)
                                         : m->anker < 0.5 * (g->x1 + g->x2);
        seiten[anzahl++] = links_zuerst ? links : rechts;
        seiten[anzahl++] = links_zuerst ? rechts : links;
      } else {
        // Refused by frei alone: centred on its place, then ending or starting there.
        for (double s : {-0.5, 0.5, -1.0, 1.0}) seiten[anzahl++] = s * breite;
      }
      bool platziert = false;
      for (int k = 0; k < anzahl && !platziert; ++k) platziert = versuche(seiten[k], dy);
      if (platziert) break;
    }
  }
}

bool Ueber_Kurve(const Uxl_Text_Box& box, const double* X, const double* Y, int n) {
  for (int k = 0; k < n; ++k) {
    // The point itself, and where the segment to the next point enters or leaves the box's
    // width.
    if (X[k] >= box.x1 && X[k] <= box.x2 && Y[k] < box.y2) return false;
    if (k + 1 == n || !(X[k + 1] > X[k])) continue;
    for (double xr : {box.x1, box.x2}) {
      if (xr <= X[k] || xr >= X[k + 1]) continue;
      const double y = Y[k] + (Y[k + 1] - Y[k]) * (xr - X[k]) / (X[k + 1] - X[k]);
      if (y < box.y2) return false;
    }
  }
  return true;
}
