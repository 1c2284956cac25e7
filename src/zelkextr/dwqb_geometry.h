// Line geometry of the thin-walled solver: the centre curve of one wall (a straight
// segment or a circular arc) with a thickness that runs linearly from the start node to
// the end node, and the small geometric toolkit every pass of the solver uses: points and
// derivatives at (s, v), the projection of a point onto a wall, walks along the chords of
// an arc, Green's-theorem moments of polygon edges and the 5-point Gauss mean over a line.
// Also the conditioning of a symmetric 2x2 second-moment matrix before it is inverted.
//
// A wall is parametrised by s from -1 at its start node to +1 at its end node; v runs
// across the wall relative to the local half thickness (-1 first face, 0 centre line,
// +1 second face, on the left of the direction start -> end).
#pragma once

struct DWQB_LINE;
struct DWQB_OUTLINE_SEGMENT;

// Centre curve of one wall, embedded in the line record.
struct DWQB_LINE_GEOMETRY {
  double y_a, z_a;            // start node
  double y_b, z_b;            // end node
  double rise;                // signed arc rise; > 0 bulges to the left of a -> b
  double half_thickness;      // mean half thickness (t_a + t_b) / 4
  double half_slope;          // (t_b - t_a) / 4: half thickness h(s) = mean + s * slope
  double length;              // chord length (straight) or arc length
  double half_chord;          // L / 2 for a straight line, 0 for an arc
  double centre_y, centre_z;  // chord midpoint (straight) or circle centre (arc)
  double radius;              // signed like the rise, 0 for a straight line
  double phi;                 // direction angle of the chord [rad]
  double alpha;               // half opening angle, signed like the rise, 0 when straight
  double cos_phi, sin_phi;    // direction cosines of the chord
  int segments;               // 0 straight; chords that stand for an arc (>= 1)
};

// The fresh record: straight, cos phi = 1.
extern const DWQB_LINE_GEOMETRY kDWQB_Line_Geometry_Template;

// Straightness tolerance of the solver's line geometries: a rise up to this share of the
// chord is a straight line.
constexpr double kDWQB_Geometry_Eps = 0.001;

// Chord callback of the walks: (previous y, previous z, y, z, previous s, s, user);
// returning 0 stops the walk.
using DWQB_Chord_Callback = int (*)(double, double, double, double, double, double, void*);

// Integrand of the Gauss mean: fills values[0 .. count-1] at the parameter s.
using DWQB_Gauss_Integrand = void (*)(double s, double* values, int count, void* user);

// Builds the record from the end points, the arc rise, the end thicknesses and the
// straightness tolerance eps (a rise up to eps * L is a straight line).
void _Set_Line_Geometry(double y_a, double z_a, double y_b, double z_b, double rise, double t_a,
                        double t_b, double eps, DWQB_LINE_GEOMETRY* g);

// The point at (s, v); (0, 0) without a record.
void _Line_Geometry_Point(double s, double v, const DWQB_LINE_GEOMETRY* g, double* y, double* z);

// d(y, z)/ds at (s, v), not normalised; (0, 0) without a record.
void _Line_Geometry_Derivative(double s, double v, const DWQB_LINE_GEOMETRY* g, double* dy,
                               double* dz);

// The parameter s and relative offset v of a point; (0, 0) without a record.
void _Line_Geometry_Project(double y, double z, const DWQB_LINE_GEOMETRY* g, double* s, double* v);

// Calls back once per chord of the centre curve (count < 0: the record's segments, at
// least 1); 0 when a callback stopped the walk or nothing was walked, else the last result.
int _Walk_Line_Segments(const DWQB_LINE_GEOMETRY* g, int count, DWQB_Chord_Callback callback,
                        void* user);

// The same walk over an arc outline segment; the callback receives the line parameters
// of the chord ends.
int _Walk_Outline_Segment(const DWQB_OUTLINE_SEGMENT* segment, int count,
                          DWQB_Chord_Callback callback, void* user);

// Number of outline points of an arc (at least 20), 0 for a straight line.
int _Arc_Segment_Count(double y_a, double z_a, double y_b, double z_b, double rise, double eps);

// Quadrature intervals of a line: its arc segments, at most 4; 0 for a straight line.
int _Line_Gauss_Intervals(const DWQB_LINE* line);

// Contribution of the directed edge (y0, z0) -> (y1, z1) to the integral of y^m z^n over
// the region a counter-clockwise chain of edges encloses (m, n limited to 20).
double _Edge_Area_Moment(double y0, double z0, double y1, double z1, int m, int n);

// Mean values over -1 <= s <= 1 of count functions (5-point Gauss-Legendre on `intervals`
// equal pieces); work holds count doubles.
void _Gauss5_Mean(double* sums, int count, int intervals, DWQB_Gauss_Integrand integrand,
                  void* user, double* work);

// Conditions the symmetric matrix [a c; c b]: an eigenvalue below 1e-6 times the other in
// magnitude is raised to that size and the matrix rebuilt (result 0), otherwise it stays
// (result 1). out = 1 / det when det > 0, else det (det of the conditioned matrix).
int _Regularise_2x2(double* a, double* b, double* c, double* out);

// Principal axes of the centroidal second moments I_y, I_z, I_yz: the angle alpha in
// [-pi/4, pi/4] from y to the first principal axis and the moments I_1 (about that axis)
// and I_2; alpha = 0 when abs(I_yz) <= 1e-6 (abs(I_y) + abs(I_z)).
void Calc_DWQB_Principal_Axes(double Iy, double Iz, double Iyz, double* alpha, double* I1,
                              double* I2);

// The inverse: centroidal I_y, I_z, I_yz (out_c) and those about the origin (out_0) of a
// section of area A and centroid (ys, zs) from its principal angle and moments.
void Calc_DWQB_Axis_Moments(double alpha, double I1, double I2, double A, double ys, double zs,
                            double out_c[3], double out_0[3]);
