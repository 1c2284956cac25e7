// Thin-walled models of the profile manager's records: a rolled profile with the full
// geometry of its series (flanges whose thickness follows the flange slope, a tapered web
// for T sections, circular arcs for circular and elliptical tubes, and the fillet and edge
// radii at the corners of every wall) as nodes and walls. The outline generator maps the
// model onto the thin-walled solver through a shape template; the solver's outline path
// turns the radii into the real contour. Stateless: every call allocates a new model that
// belongs to the caller (Free_Thin_Walled_Model). Serves the outline generator of the
// profile module.
#pragma once

#include <cstdint>

struct ProfilData_Struct;

struct Thin_Walled_Node {
  int32_t kind;  // 1 free edge, 2 corner or point of a curved contour, 3 flange-web junction
  double y, z;   // profile's own frame: y across, z down from the top edge (cm)
};

struct Thin_Walled_Element {
  int32_t start, end;  // 0-based node indices
  int32_t reserved;
  double t_start, t_end;
  double cut_start, cut_end;  // end cut rotations [degrees]
  // Fillet or edge radii: start/second face, end/second face, start/first face, end/first.
  double r_start_2, r_end_2, r_start_1, r_end_1;
  double rise;  // 0 straight, else the signed rise of a circular arc (> 0 bulges to the left)
  int32_t reserved2[2];
};

struct Thin_Walled_Model {
  int32_t node_count;
  int32_t element_count;
  int32_t unset[8];
  Thin_Walled_Node** nodes;
  Thin_Walled_Element** elements;
};

// Positions of the record's section values that the builders read.
constexpr int kProfilData_H = 0;        // height; outer diameter; thickness of a flat bar
constexpr int kProfilData_B = 1;        // width
constexpr int kProfilData_S = 2;        // web or wall thickness
constexpr int kProfilData_T = 3;        // flange thickness (sloped flanges: nominal)
constexpr int kProfilData_R1 = 26;      // root radius
constexpr int kProfilData_R2 = 27;      // toe or edge radius
constexpr int kProfilData_R3 = 28;      // third radius of angles and T sections
constexpr int kProfilData_Slope = 37;   // flange slope, %
constexpr int kProfilData_Slope2 = 38;  // web slope of T sections, %

// The model of the record by its shape letter: D (I section), E (elliptical hollow
// section), F (flat bar), K (circular hollow section), L (angle), R (rectangular hollow
// section), T (T section), U (channel), Z (Z section). Null for a null record, any other
// letter, or an elliptical tube whose arcs cannot be found. With Profil_Trace_Switch set,
// the outcome goes to stderr.
Thin_Walled_Model* Make_Thin_Walled_Model(const ProfilData_Struct* profil);

// Releases a model with its tables; null is accepted.
void Free_Thin_Walled_Model(Thin_Walled_Model* model);

// Centre line of a flange with one plane face and one face sloped p %, of length e with
// the nominal thickness t at the distance g from its start: the centre line has half the
// slope, alpha = atan(p / 100) / 2. Out: the wall thickness across the centre line at the
// start and the end, the half thicknesses normal to the plane face at the start and the
// end, and alpha in degrees. p <= 0: t, t, t/2, t/2, 0.
struct Sloped_Flange {
  double t_start, t_end;
  double h_start, h_end;
  double angle;  // degrees
};
Sloped_Flange Calc_Sloped_Flange(double e, double t, double g, double p);

// Four circular arcs in place of the ellipse of semi-axes b (along z) and c (along y): two
// through the vertices on the z axis, two through those on the y axis, meeting with a
// common tangent at the ellipse points (+-x, +-e_z) from the centre. Out: x, e_z, c - x and
// b - e_z (the rises of the arcs). 1 found; 0 when a semi-axis is not positive or the
// secant iteration does not settle within 100 steps (outputs then not written).
struct Ellipse_Arcs {
  double x, e_z;
  double rise_c;  // c - x, rise of the arcs through the vertices on the y axis
  double rise_b;  // b - e_z, rise of the arcs through the vertices on the z axis
};
int Calc_Ellipse_Arcs(double b, double c, Ellipse_Arcs* out);
