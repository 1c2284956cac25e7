// Temperature field of a concrete cross-section under the standard fire (EN 1991-1-2 3.2.1
// (3.4)) with the thermal properties of EN 1992-1-2 3.3 (or ENV 1992-1-2): a node-centred
// finite-volume grid over a rectangle, a circle or ring, or two or three stacked rectangular
// parts, explicit time steps with temperature-dependent properties, convection and radiation
// at the exposed faces (EN 1991-1-2 3.1).
//
// State: the one input record BetonHeat_Input that the fire design fills; the computation
// keeps nothing between calls. BetonHeatTransport allocates the node array of the profile
// (owned by the profile until Init_BetonHeatProfil or the caller takes it over) and shows a
// wait box with the elapsed fire time that polls the keyboard for Esc between simulated
// minutes. Served: the fire design of a section and the evaluation of the field.
//
// Units: lengths cm, temperatures °C, times min, conductivity W/(m K), density kg/m³,
// specific heat J/(kg K), convection W/(m² K), heat flux W/m², moisture % by weight.
#pragma once

// One grid node.
struct BetonHeatZelle {
  int number;    // 1-based
  int flags;     // 1 no neighbour at y-, 2 none at y+, 4 none below, 8 none above, 0x10 outer
                 // corner, 0x20 re-entrant corner, 0x40 inner face of a ring, 0x80 no exchange
  int kind;      // 0 no concrete, 1 concrete (2: excluded by the fire design)
  double y, z;   // cm from the left and the top edge
  double theta;  // °C at the end of the computation
  int left, right, below, above;  // neighbour indices, -1 none
};

// The field.
struct BetonHeatProfil {
  int status;  // 0 empty, 2 computed
  int nCells;
  BetonHeatZelle* cells;  // owned; row by row from the top, y fastest
  double dy, dz;          // grid spacings, cm
  double dt;              // time step in force at the end, min
  int angle;              // orientation of the field frame (set by the fire design)
};

// Input of one field.
struct BetonHeatInput {
  int shape;              // 0 rectangle, 1 circle or ring, 2 two rectangular parts, 3 three parts
  double b1, h1;          // rectangle: width, height; circle: outer and inner diameter; part 1
  double b2, h2;          // part 2 (below part 1)
  double b3, h3;          // part 3 (on top)
  int ny, nz;             // divisions across and down
  int exposedSides;       // 1 side y = 0, 2 side y = B, 4 bottom, 8 top
  int conductivityUpper;  // 1 upper, 0 lower limit (conductivityMode 1)
  int aggregate;          // 0 siliceous, 1 calcareous, 2 lightweight
  int envCode;            // > 0 ENV 1992-1-2 laws, else EN 1992-1-2
  double moisture;        // % (1.5)
  double duration;        // min (30)
  double theta0;          // ambient and initial temperature (20)
  double density;         // at 20 °C (2300)
  double alphaC;          // convection coefficient (25)
  double emissivity;      // resultant emissivity (0.7)
  int heatOption;         // carried for the fire design (1)
  int conductivityMode;   // 1: conductivityUpper chooses; else interpolated by the factor
  double conductivityFactor;  // lower + (upper - lower) factor
  BetonHeatProfil profile;    // the result
};

// The input record of the fire design.
extern BetonHeatInput BetonHeat_Input;

// Defaults of the input (b3, h3, conductivityUpper, aggregate and envCode keep their
// values); the profile is emptied. 0.
int Init_BetonHeatInput(BetonHeatInput* input);
// Frees the nodes and clears every field. 0.
int Init_BetonHeatProfil(BetonHeatProfil* profile);
// n nodes at 0 with no neighbours.
void Init_BetonHeatZellen(BetonHeatZelle* cells, int n);

// Computes the field of the input into its profile: 1 computed, 0 failed (no field: ny or
// nz 0, an unknown shape, a spacing below 0.01 cm, a grid whose node count exceeds an int or
// whose arrays exceed the machine's memory (refused before allocating), no memory, a step
// below 1e-4 min), -1 aborted by the user (Esc answered with yes).
int BetonHeatTransport(BetonHeatInput* input);

// --- thermal laws -------------------------------------------------------------------------

// Gas temperature of the standard fire theta0 + 345 log10(8 t + 1), EN 1991-1-2 (3.4).
double Calc_Gastemperatur(double theta0, double t);
// Convective flux alphaC (theta - theta_g), EN 1991-1-2 (3.2); the step mean for t1 < t2.
double Calc_Konvektion(double theta1, double theta2, double theta0, double t1, double t2,
                       double alphaC);
// Radiative flux emissivity sigma (T⁴ - T_g⁴), EN 1991-1-2 (3.3) (view factor 1); the step
// mean for t1 < t2.
double Calc_Strahlung(double theta1, double theta2, double theta0, double t1, double t2,
                      double emissivity);
// Thermal conductivity, EN 1992-1-2 3.3.3 (3.7), (3.8); ENV; lightweight 1 - theta/1600.
double Get_Waermeleitfaehigkeit(double theta, int aggregate, int upper, int envCode, int mode,
                                double factor);
double Get_Waermeleitfaehigkeit_Mittel(double theta1, double theta2, double w, int aggregate,
                                       int upper, int envCode, int mode, double factor);
// Specific heat, EN 1992-1-2 3.3.2 (1) with the moisture peak of (2); ENV; lightweight 840.
double Get_Spez_Waerme(double theta, double moisture, int aggregate, int envCode);
// Density, EN 1992-1-2 3.3.2 (3); constant under ENV.
double Get_Rohdichte(double theta, double density, int envCode);
// Volumetric heat capacity rho c (J/(m³ K)) as the step mean.
double Get_Waermekapazitaet_Mittel(double theta1, double theta2, double w, double moisture,
                                   double density, int aggregate, int envCode);

// --- wait box -----------------------------------------------------------------------------

void Open_Wait_Box(const char* title);
void Show_Wait_Progress(const char* text);
// Reads the pending keys; for each one equal to key asks the question: -1 key not pressed,
// else 1 for the last yes, 0 for the last no.
int Ask_Abort_Key(const char* question, int key);
void Close_Wait_Box();
