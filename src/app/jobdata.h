// The job: the one global record of the beam being designed (supports, spans, material
// and section, loads, design options). It starts with built-in defaults, is filled from
// the member's job file, edited by the input panel and the option sheets, read by the
// beam analysis, the checks, the output list and the export writers, and written back by
// the job writer. Also the self-weight derived from it.
#pragma once

constexpr int kMaxFelder = 6;        // spans
constexpr int kMaxEinzellasten = 6;  // point loads
constexpr int kAnzWichten = 5;       // unit-weight rows
constexpr int kProfilNameSize = 44;  // profile name with its terminating zero

// Supports at the beam ends.
enum Lager_Art { LAGER_KRAGARM = 0, LAGER_GELAGERT = 1, LAGER_EINGESPANNT = 2 };
// Material of the beam.
enum Material_Art { MATERIAL_HOLZ = 0, MATERIAL_STAHL = 1, MATERIAL_STAHLBETON = 2 };
// Timber groups.
enum Holz_Gruppe { HOLZ_NADEL = 0, HOLZ_LAUB = 1, HOLZ_BSH = 2 };
// Rows of the unit-weight table.
enum Wichte_Zeile {
  WICHTE_STAHL = 0,
  WICHTE_STAHLBETON = 1,
  WICHTE_NADELHOLZ = 2,
  WICHTE_LAUBHOLZ = 3,
  WICHTE_BSH = 4
};

// One point load: span index (0 is the first span), distance a from the span's start (m),
// permanent G and live P (kN).
struct Point_Load {
  int feld;
  double a;
  double G;
  double P;
};

// One row of the unit-weight table (kN/m³).
struct Wichten_Row {
  const char* name;
  int use_standard;
  double standard;
  double wichte;
};

struct JobData_Struct {
  int lager_links;                    // 1  left support (Lager_Art)
  int n_felder_m1;                    // 2  span count minus one, 0..5
  int lager_rechts;                   // 3  right support (Lager_Art)
  int material;                       // 4  Material_Art
  int holz_gruppe;                    // 5  Holz_Gruppe
  int holz_klasse;                    // 6  index into the class list of the group
  int n_einzellasten;                 // 7  point-load count, 0..6
  int stahl_guete;                    // 8  steel grade, 0..11
  int gleichlast;                     // 9  1: one g and one p for all spans; 0: per span
  int beton_klasse;                   // 10 0..8: C12/15 .. C50/60
  int stab_oben;                      // 11 top bar choice, 0..8
  int stab_unten;                     // 12 bottom bar choice, 0..8
  int stab_buegel;                    // 13 stirrup bar choice, 0..8
  int diagramm_momente;               // 14 1 characteristic, 2 factored
  int diagramm_querkraft;             // 15 1 characteristic, 2 factored
  int eigengewicht_auto;              // 16 self-weight automatic
  double L[kMaxFelder];               // 17 span lengths, m
  double h;                           // 18 section height, cm
  double b;                           // 19 section width, cm
  double g;                           // 20 uniform permanent line load, kN/m
  double p;                           // 21 uniform live line load, kN/m
  char profil[kProfilNameSize];       // 22 steel profile name
  int profil_klasse;                  // 23 shape class: 0 other, 1 D, 2 U, 3 T, 4 R with Iy != Iz
  int profil_gedreht;                 // 24 1: profile turned by 90°, weak-axis bending
  Point_Load last[kMaxEinzellasten];  // 25 point loads
  int holz_biegung;                   // 26 timber bending check
  int holz_schub;                     // 27 timber shear check
  int nutzungsklasse;                 // 28 service class, 0..2 for 1..3
  int kled;                           // 29 load duration of the live loads, 0..4
  int stahl_methode;                  // 30 1 plastic, 2 elastic section check
  int stahl_ct;                       // 31 check the c/t limits
  int schubbemessung;                 // 32 concrete: shear design
  int rissnachweis;                   // 33 concrete: crack check
  int reserve;                        // 34 reserved switch, handed to the concrete design
  int stab_riss;                      // 35 bar choice of the crack check, 0..8
  int schubreduktion;                 // 36 concrete: reduce the shear force at supports
  int plattenstreifen;                // 37 concrete: design as a slab strip
  int strebenwinkel_min;              // 38 concrete: strut angle minimised
  double r;                           // 39 axis distance, cm
  double wk;                          // 40 crack width, mm
  double auflagerbreite;              // 41 support width, cm (every support)
  Wichten_Row wichten[kAnzWichten];   // 42 unit weights
  double p_feld[kMaxFelder];          // 43 per-span p, kN/m
  double g_feld[kMaxFelder];          // 44 per-span g, kN/m
};

extern JobData_Struct JobData;

// The built-in defaults.
const JobData_Struct& JobData_Defaults();
// Resets JobData to the defaults.
void Reset_JobData();

// Number of spans of the job (span count field plus one).
inline int Anz_Felder(const JobData_Struct& job) { return job.n_felder_m1 + 1; }

// True when the steel profile is turned by 90 degrees and bent about its weak axis: the
// turn switch counts only for a shape class that has a weak axis to turn to.
inline bool Profil_Gedreht(const JobData_Struct& job) {
  return job.profil_klasse != 0 && job.profil_gedreht != 0;
}

// Number of point-load rows that take part: the count field kept within 0..6, so that no
// reader goes beyond the table.
inline int Anz_Einzellasten(const JobData_Struct& job) {
  const int n = job.n_einzellasten;
  return n < 0 ? 0 : (n > kMaxEinzellasten ? kMaxEinzellasten : n);
}

// Names of the entries of the job's index fields, in index order, as the list and the
// input panel show them (code page 850).
extern const char* const Lager_Namen[3];         // left and right support
extern const char* const Material_Namen[3];      // material
extern const char* const Holz_Gruppen_Namen[3];  // timber group
constexpr int kAnzBetonklassenJob = 9;
extern const char* const Betonklassen_Namen[kAnzBetonklassenJob];  // concrete class
constexpr int kAnzLastdauern = 5;
extern const char* const Lastdauer_Namen[kAnzLastdauern];  // load duration of the live loads
// Bounds of the job's values: beyond them no beam, section or load exists, and the
// analysis would only produce numbers without meaning (or, for spans, lists of gigabytes).
// The job-file reader refuses a value beyond them; the analysis flags a job edited beyond
// them as an invalid system or section instead of computing. Every bound refuses values
// that are not finite.
constexpr double kMaxSpanLength = 200.0;     // m, one span
constexpr double kMaxSectionSize = 1000.0;   // cm, height and width of a section
constexpr double kMaxLineLoad = 10000.0;     // kN/m, |g| and |p|
constexpr double kMaxPointLoad = 100000.0;   // kN, |G| and |P|
constexpr double kMaxUnitWeight = 250.0;     // kN/m³
constexpr double kMaxAxisDistance = 100.0;   // cm
constexpr double kMaxCrackWidth = 10.0;      // mm
constexpr double kMaxSupportWidth = 1000.0;  // cm
// The shortest span: a shorter one would merge its two supports in the beam model's node
// clustering (0.01 m) and leave a beam of fewer spans than the list prints.
constexpr double kShortestSpanLength = 0.05;  // m
// The thinnest section: the job file keeps three decimals, so a thinner one would be written
// back as 0, which no reader takes.
constexpr double kThinnestSection = 0.1;  // cm, height and width

// The job's real values, each with its bounds (both ends taken): one table that the job-file
// reader checks and the window's value cells take, so that the window never holds a value the
// reader would refuse. For each value: its name in the reader's messages, its label as the
// window shows it, its unit, its bounds, its rows and where it lies in the job.
enum Job_Wert_Zeilen {
  WERT_EINZELN = 0,    // one value
  WERT_JE_FELD = 1,    // one per span
  WERT_JE_LAST = 2,    // one per point load
  WERT_JE_WICHTE = 3,  // one per unit-weight row
};
enum Job_Wert_Material {
  WERT_JEDES_MATERIAL = 0,  // takes part in every analysis
  WERT_HOLZ_BETON = 1,      // the section of timber and concrete
  WERT_BETON = 2,           // concrete only
};
struct Job_Wert {
  const char* field;  // the reader's name: "span length"
  const char* label;  // the window's label: "l", "Stahlrandabstand r" (code page 850)
  const char* unit;   // "m", "kN/m", "kN", "kN/m³", "cm", "mm" (code page 850)
  double low, high;   // bounds, both taken
  int zeilen;         // Job_Wert_Zeilen
  int material;       // Job_Wert_Material: where the analysis uses it
  int section;        // 0 system and loads, 1 section and material
  const double& (*at)(const JobData_Struct& job, int row);  // the value of row in the job
};
constexpr int kAnzJobWerte = 14;
extern const Job_Wert Job_Werte[kAnzJobWerte];

// Rows a value has in the table of the job (kMaxFelder, kMaxEinzellasten, kAnzWichten or 1).
int Job_Wert_Zeilen_Max(const Job_Wert& w);
// The value of the job at the address field, with its row; null when field is none of them.
const Job_Wert* Find_Job_Wert(const JobData_Struct& job, const double* field, int* row);

// A value beyond its bounds: its row of Job_Werte (name, bounds, unit, whether it belongs to
// the system and loads or to the section), the row (0-based, -1 for a single field), the
// value and the field in the job.
struct Job_Bound_Violation {
  const Job_Wert* wert;
  int row;
  double value;
  const double* where;
};

// 1 when every value of the job that takes part lies within its bounds (span lengths and
// per-span loads of its spans, its point loads, the line loads, unit weights; section
// height and width of timber and concrete; the concrete's axis distance, crack width and
// support width); 0 with the first value beyond them in *v. With every_field, the section
// and concrete values are checked whatever the material (a job file holds every field
// within its bounds: the window can switch the material and use them).
int Check_Job_Bounds(const JobData_Struct& job, Job_Bound_Violation* v, int every_field = 0);

// A value as the job file keeps it: rounded to three decimals (the writer's " %.3f").
double Job_Wert_Gespeichert(double v);
// Every real value of the job as the job file keeps it, the rows beyond its counts too: the
// window computes with the job it writes.
void Job_Werte_Gespeichert(JobData_Struct& job);

// Where a point-load row acts. A load acts in its own span only: its span index must be one
// of the job's spans and its distance a must lie within 0..L of that span (0.01 m of
// tolerance, the analysis's node clustering: such a load stands at the span's end). A load
// outside never moves into another span; the analysis leaves it out and the list, the
// sketch, the load sheet and the exports say so. A load at the end of one span and one at
// the start of the next stand on one support and act together.
constexpr double kLastToleranz = 0.01;  // m
enum Last_Wirkung {
  LAST_WIRKT = 0,       // acts at *x
  LAST_FELD_FEHLT = 1,  // its span is not one of the job's spans
  LAST_AUSSERHALB = 2,  // a lies outside 0..L of its span
};
// The state of row k (0-based) and, when it acts, its position *x from the beam's start (m).
int Point_Load_Position(const JobData_Struct& job, int k, double* x);
// The German note of a row that does not act ("wirkt nicht: ..."), or null when it acts.
const char* Point_Load_Note(const JobData_Struct& job, int k);

// Bar diameters of the bar choices, mm.
constexpr int kAnzStabDurchmesser = 9;
extern const int Stab_Durchmesser[kAnzStabDurchmesser];

// Unit weight of the current material, kN/m³; 0 with the self-weight automatic off.
double Get_Wichte();
// Self-weight per metre of the current section, kN/m; 0 with the automatic off.
double Get_Eigengewicht();
