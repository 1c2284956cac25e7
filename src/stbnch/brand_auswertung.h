// Evaluation of a computed temperature field (stbnch/heat.h) for the fire design: the
// temperature at a point, the hottest node, the mean temperature of a region, the
// equivalent temperature of the mean thermal strain, the thermal-strain plane of the whole
// field, the temperatures of the bars of a general section (section/xmasque.h), the turn of
// section coordinates into the field frame and the shift of a section.
//
// State: the cell filter Brand_Zellfilter (nodes of kind 2, the damaged zone, left out of
// the thermal-strain evaluations when 1). Served: the fire design of a section and the fire
// stage of the section design core. No allocation except Move_BTN_Querschnitt's node list.
//
// Units: field coordinates cm (y across from the left edge, z down from the top edge),
// section-model coordinates m, temperatures °C, thermal strains plain unless per mille is
// said.
#pragma once

struct BetonHeatZelle;
struct BTN_Querschnitt;

extern int Brand_Zellfilter;
void Reset_Brand_Zellfilter();
void Set_Brand_Zellfilter(int value);

// Temperature at (y, z) by bilinear interpolation between the node at or right below the
// point and its left and upper neighbours; points beyond the last node are mirrored back.
// 0 when it cannot be determined (no nodes, a point before the first node, no concrete).
double Get_Brand_Punkttemperatur(double y, double z, int nCells, const BetonHeatZelle* cells);

// Hottest concrete node, not below 0 (0 for no nodes).
double Get_Brand_Maxtemperatur(int nCells, const BetonHeatZelle* cells);

// Mean temperature of the concrete nodes in [y0, y1] x [z0, z1]; skipKind2 = 1 leaves the
// damaged nodes out. 0 when no node qualifies.
double Calc_Brand_Bereichstemperatur(double y0, double z0, double y1, double z1, int nCells,
                                     const BetonHeatZelle* cells, int skipKind2);

// Temperature whose thermal strain (EN 1992-1-2 3.3.1) is the mean strain of the concrete
// nodes in the rectangle (kind 2 left out when the filter is 1); *strain receives that
// strain in per mille. Both 0 when no node qualifies.
double Calc_Brand_Dehnungstemperatur(double y0, double z0, double y1, double z1, int nCells,
                                     const BetonHeatZelle* cells, int aggregate, double* strain);

// Mean thermal strain (per mille) of the whole field (band 0) or of its middle band.
double Calc_Brand_Mitteldehnung(int nCells, const BetonHeatZelle* cells, int angle, int aggregate,
                                int band);

// Sums behind the thermal-strain plane: the area-weighted mean strain (plain) and the
// curvatures (1/m) turned back into the section frame by the field's angle.
void Calc_Brand_Dehnungsebene_Zellen(int nCells, const BetonHeatZelle* cells, int angle,
                                     int aggregate, int filter, double* mean, double* curvY,
                                     double* curvZ);

// Thermal-strain plane: mean strain (per mille), curvature magnitude (1/m) and its
// direction (radians); curvature and direction 0 below 1e-8.
void Calc_Brand_Dehnungsebene(int nCells, const BetonHeatZelle* cells, int angle, int aggregate,
                              double* epsMean, double* kappa, double* direction);

// -0.002 value for a positive value, else 0 (the compression branch of a steel law at
// 2 per mille).
double Calc_Druckspannung_2Promille(double value, double unused);

// Section coordinates (cm; centred = 1: from the section's centre) into the field frame of
// width B and height H turned by angle (0, 90, 180, 270; any other angle: unchanged).
void Transform_Brand_Koordinaten(double* y, double* z, int angle, int centred, double B, double H);

// Temperatures of up to n bars of the section's steel groups, in the order of the groups
// and their points. Number of values stored.
int Get_Brand_Stabtemperaturen(double B, double H, BTN_Querschnitt* section, int nCells,
                               const BetonHeatZelle* cells, int angle, int centred, int n,
                               double* values);

// Shifts every node of the section by (dy, dz) cm, each node once even where groups share
// it, and prepares the section again; the preparation's result (0 for no section).
int Move_BTN_Querschnitt(BTN_Querschnitt* section, double dy, double dz);
