// Shear and torsion design of one reinforced-concrete cross-section: the record Schub_Data,
// its dispatcher Schubbemessung and the three design routines behind it (the principal
// compressive stress check, the design after DIN 1045 (1988) with the global safety factor
// and the design with partial safety factors after DIN 1045-1, DIN-Fb 102, ÖNORM B 4700,
// EN 1992-1-1 and EN 1992-2, with torsion, the joint between concretes cast at different
// times and the flange connections of T and I sections).
//
// State: none. The caller owns the record (a local), clears it with Init_Schub_Data, fills
// section, actions, material record and options, calls Schubbemessung and reads the results
// from the same record. The routines write some inputs back (alpha, the flange shares, xi,
// bw, the box walls, tef, and asl under DIN 1045 (1988)), so a record is filled anew before
// every call. Nothing is printed, nothing is allocated.
//
// Served: the shear step of the section design core (once per design row) and the fatigue
// check of the stirrups and struts.
//
// Units of the record: lengths cm, forces kN, moments kNm, stresses N/mm², reinforcement per
// length cm²/m, reinforcement areas cm², angles degrees; dx in m, dM in kNm. Inside the
// design with partial safety factors everything is in mm, N and Nmm.
#pragma once

struct StahlBeton_Struct;
struct NAD_EC2_Data;

// Parts of a section: web, top flange, bottom flange.
constexpr int kSchubTeile = 3;

struct Schub_Data {
  // --- inputs ---
  int shape;            // 0 rectangle, 1 T, 2 I, 3 circle or ring, 4 trapezoid or box
  double bw;            // web width; trapezoid: width at the tension edge; box: see the design
  double bfTop;         // top flange width (T, I); trapezoid: width at the compression edge
  double bfBot;         // bottom flange width (I)
  double h;             // section height
  double hfTop;         // top flange thickness (T, I); circle and ring: outer radius
  double hfBot;         // bottom flange thickness (I); ring: inner radius, 0 for a solid circle
  double xi;            // x/d of the bending design
  double zRatio;        // z/d of the bending design; below 0.001 = not given
  double d;             // effective depth
  double sectA;         // gross concrete area, only tested to be positive
  double sectValue2;    // second moment of area of the gross section, only tested to be positive
  double sectDepth;     // depth of the centroid below the top edge; mirrored for an inverted T
  double aTop;          // axis distance of the top reinforcement from the top edge
  double aBot;          // axis distance of the bottom reinforcement from the bottom edge
  double tWeb1, tWeb2;  // box: thicknesses of the two webs (0 = no box)
  double tSlabTop, tSlabBot;  // box: top and bottom slab thicknesses
  double cvl;                 // cover on the compression side for the lever-arm limit; 0 = none
  double flangeShareTop;      // share of the top overhang in the flange force; < 0 = default
  double flangeShareBot;      // the same for the bottom flange
  double alpha;               // stirrup inclination, degrees (90 = vertical)
  double sigmaSl;             // ÖNORM B 4700: stress of the longitudinal tension steel
  double as2;                 // ÖNORM B 4700: area of the compression reinforcement
  double N;                   // axial force, tension positive
  double M;                   // bending moment; its sign selects the tension side
  double asl;      // longitudinal tension steel for V_Rd,c; DIN 1045 (1988): factor of the load row
  double V;        // shear force of the strut checks and of the joint
  double V2;       // shear force in the other direction (rectangles, biaxial shear); 0 = none
  double V0;       // shear force of the reinforcement design (callers set it equal to V)
  double T;        // torsion moment
  double dx;       // flange connection: length over which the flange force changes, m
  double dM;       // flange connection: change of the bending moment over dx
  double aswProv;  // provided stirrups
  StahlBeton_Struct* material;  // the section's material record (family, factors, annex)
  int memberKind;               // 0 beam, 1 slab, 2 slab of the second kind
  int stirrupGrade;             // reinforcement type index of the stirrups (0..13)
  int shearOption;              // DIN 1045 (1988): shear coverage; others: minimum reinforcement on
  int plainConcrete;            // check of an uncracked member with the principal stresses
  int checkMode;                // < 0: principal compressive stress check only
  int xRefIsD;              // a compression zone reaching d (1) or h (0) counts as fully compressed
  int vminOn;               // apply v_min
  int jointCheck;           // check the joint (DIN 1045 (1988): precast element with topping)
  int jointRoughness;       // 0 indented, 1 rough, 2 smooth, 3 very smooth
  int jointTension;         // tension perpendicular to the joint
  int jointOnly;            // skip the web shear design
  int cotThetaSimplified;   // simplified strut angle (cot theta 1.2)
  double thetaDeg;          // given strut angle, 0 = designed; DIN 1045 (1988): staggered slab bars
  double jointThetaDeg;     // strut angle of the joint; 0 = the web strut angle
  double jointBeta;         // share of the longitudinal force in the new concrete
  double jointNormalForce;  // normal force per length across the joint, kN/m, tension positive
  double jointWidth;        // joint width; 0 = bw
  double circleFactor;      // circle and ring: efficiency factor of the stirrups
  double strutFactor;       // factor on the principal compressive stress limit

  // --- results ---
  double asw[kSchubTeile];      // required shear reinforcement: web, top and bottom flange
  double aswT[kSchubTeile];     // torsion stirrups
  double aslT[kSchubTeile];     // longitudinal torsion reinforcement, cm²
  double vRes[kSchubTeile];     // DIN 1045 (1988): tau0; others: V_Rd,c of the web (kN),
                                // resistance of the flange connections
  double vAux[kSchubTeile];     // DIN 1045 (1988): tau; others: rho_l used (%), cot theta_f
  double sigmaStrut;            // principal compressive stress, strut stress or additional
                                // longitudinal force (kN)
  double strutLimit;            // its limit, or V_Rd,max (kN)
  double thetaRes;              // strut angle used
  double z;                     // lever arm used
  double aswMin;                // minimum shear reinforcement
  double aswCalc;               // shear reinforcement before the minimum
  double vTors[kSchubTeile];    // torsion shear stress, or wall and flange shear forces
  double TRdMax;                // torsion resistance of the struts, kNm
  double ratioVT[kSchubTeile];  // utilisation of the shear-torsion interaction
  double tef;                   // in: given torsion wall thickness (0 = computed); out: used
  double zWall;                 // side of the torsion core for the governing wall
  double fctd;                  // design tensile strength used
  double TLimit;                // torsion moment below which no torsion steel is needed
  double VLimit;                // shear force of that test, kN
  int shearRange[kSchubTeile];  // shear range per part
  double vEdi, vRdiC;           // joint: acting and resisting shear per length, kN/m
  double jointThetaRes;         // joint: strut angle used (ÖNORM: the friction value)
  double asJoint;               // joint reinforcement
  double vRdiMax;               // joint: maximum resistance per length, kN/m
  double zJoint;                // joint: lever arm
  int jointRange;               // joint: range -1, 1, 2, 3
};

// Flag bits of the design (shared by every routine; the routine-specific ones below).
constexpr int kSchubFehler = 0x01;     // the design failed
constexpr int kSchubVollDruck = 0x02;  // DIN 1045 (1988): fully compressed; others: minimum governs
constexpr int kSchubZug = 0x04;        // member in tension (strut at the lower limit)
constexpr int kSchubVersagen = 0x08;   // shear failure
constexpr int kSchubTorsionFrei = 0x10;          // torsion needs no reinforcement
constexpr int kSchubTorsionVersagen = 0x20;      // torsion failure
constexpr int kSchubEingabe = 0x28;              // invalid input (stirrup type, width, lever arm)
constexpr int kSchubInteraktion = 0x40;          // shear-torsion interaction failure
constexpr int kSchubGurt = 0x80;                 // flange connection failure / range 3
constexpr int kSchubLaengsErhoeht = 0x100;       // stirrups avoided by more longitudinal steel
constexpr int kSchubSteiler = 0x200;             // steeper strut so that V_Rd,max = V_Ed,max
constexpr int kSchubPlatteOhneMin = 0x400;       // slab of the second kind, no minimum, bw < 5 h
constexpr int kSchubFuge = 0x800;                // web design skipped / joint failure
constexpr int kSchubFugeWinkel = 0x1000;         // joint strut angle limited
constexpr int kSchubDruckzone = 0x2000;          // compression zone used for an uncracked member
constexpr int kSchubTorsionUngerissen = 0x4000;  // torsion of an uncracked member not designed
constexpr int kSchubUngerissen = 0x8000;         // member treated as uncracked
constexpr int kSchubVmin = 0x10000;              // v_min governs V_Rd,c
constexpr int kSchubVorhanden = 0x20000;         // V_Rd,max for the provided stirrups
constexpr int kSchubFugeBegrenzt = 0x40000;      // joint resistance limited by V_Rd,max / z
constexpr int kSchubFugeZug = 0x80000;           // tension across the joint ignored

// Every field zero, then alpha 90, sigmaSl 300, jointBeta 1, circleFactor 1, strutFactor 1,
// vminOn 1, jointRoughness 2.
void Init_Schub_Data(Schub_Data* data);

// Resets the results, turns an inverted T upside down, checks the dimensions and runs one
// design routine: the principal compressive stress check for checkMode < 0, the design
// after DIN 1045 (1988) for family 0 (the material record's new-codes word), else the design
// with partial safety factors. Returns the routine's flag word; on invalid dimensions (or,
// for family 0, a concrete grade of the newer codes) 0x01 with 0x08 when V acts, 0x20 when
// T acts, 0x40 when both, and no design.
int Schubbemessung(int family, Schub_Data* data);

// Parameters of a code family for the design with partial safety factors (N/mm², plain
// numbers): the family codes, the annex values after the bridge (EN 1992-2) and lightweight
// (EN 1992-1-1 11.6) substitutions, the nu factors with (1 - f_ck/250) applied where the
// annex asks for it, and the family's own constants.
struct Schub_Familie {
  int code;  // 1 DIN 1045-1, 2 DIN-Fb 102, 3 ÖNORM B 4700, 4 EN 1992-1-1, 21 EN 1992-2
  bool en, din, oenorm;
  bool german;  // the annex block selects the German national rules
  int mode;     // mode word of the material library
  double CRdc;  // C_Rd,c
  double vmin;  // coefficient of v_min (or v_min itself when vminGiven)
  bool vminGiven;
  double k1;       // factor of sigma_cp
  double nuShear;  // nu of the bound of members without shear reinforcement
  bool nuShearGiven;
  double nuTorsion;  // nu of the torsion struts
  double nu1;        // nu_1 of V_Rd,max
  bool nu1Given;
  double alphaCw;
  double cotMin, cotMax;
  double fctd;                           // design tensile strength
  double fctdCap;                        // its cap for uncracked members
  double uncrackedLimit;                 // largest principal tension of an uncracked member
  double r1, r2;                         // ratios of V_Rd,max bounding shear ranges 1 and 2
  double ksCap;                          // cap of the strut factor k_s
  double nu2;                            // high-strength factor (German annex), else 1
  double tauRd;                          // ÖNORM B 4700: tau_Rd
  double kPlain;                         // k of the stress-based resistance of uncracked members
  double cotFlangeTens, cotFlangeCompr;  // strut angles of flanges in tension, compression
};

// Family parameters of a material record (concrete item 0, gamma_c, situation) with its annex
// block; inclined is set for stirrups below 89°, which widen the German strut range to
// cot theta >= 0.58.
Schub_Familie Schub_Familienwerte(const StahlBeton_Struct* material, const NAD_EC2_Data* annex,
                                  bool inclined);

// Lower bound v_min of the shear strength of members without shear reinforcement, EN 1992-1-1
// 6.2.2 (1) (6.2b), of a code family: EN 1992-1-1 with the German rules (6.3aDE), kappa_1
// 0.0525 / gamma_c for d <= 600 mm falling to 0.0375 / gamma_c above 800 mm; else the annex's
// coefficient (6.3N) or value; DIN 1045-1 (70a). f_ck in N/mm², d in mm; N/mm².
double Schub_vmin_Familie(const Schub_Familie& family, double gamma_c, double d, double f_ck);

// v_min as the design with partial safety factors takes it for the material record (concrete
// item 0, its annex block) at the effective depth d (mm), N/mm²; -1.0 without a concrete item
// or for DIN 1045 (1988) and ÖNORM B 4700, which take none.
double Calc_Schub_vmin(const StahlBeton_Struct* material, double d);

// Design with partial safety factors: web shear (EN 1992-1-1 6.2.2, 6.2.3 and the national
// variants), torsion (6.3), joint (6.2.5) and flange connection (6.2.4) on one set of
// values. Flag word as above.
int Schubbemessung_Teilsicherheit(Schub_Data* data);

// Upper bound of the lever arm of the shear design under the German rules, DIN EN
// 1992-1-1/NA 6.2.3 (1) (DIN 1045-1 10.3.4 (2)): z <= max(d - 2 c_v,l; d - c_v,l - 30 mm),
// c_v,l the concrete cover of the compression-side bars; d, c_v,l and the result in mm.
double Schub_z_Grenze_DE(double d, double c_vl);

// Minimum shear reinforcement ratio rho_w,min of a code number (0, 1, 2, 3, 4, 21): 0 for
// code 0 or f_yk < 0.001; ÖNORM 0.15 f_ctm / f_yk; EN codes with German rules
// 0.16 f_ctm / f_yk, otherwise rho_w_min_factor sqrt(f_ck) / f_yk (EN 1992-1-1 (9.5N));
// DIN codes rho_w_min_factor f_ctm / f_yk. N/mm²; plain ratio.
double Calc_Mindestschubbewehrung(int code, double f_ck, double f_ctm, double f_yk,
                                  const NAD_EC2_Data* annex);

// Resistance of a given shear reinforcement asw (cm²/m) with the record's lever arm, strut
// angle and stirrup angle after a design: kind 0 the web V_Rd,s (kN, EN 1992-1-1 (6.13)),
// otherwise the joint (kN/m, EN 1992-1-1 (6.25)). 0.0 for |asw| < 0.001; -1.0 for DIN 1045
// (1988), ÖNORM B 4700, an unknown stirrup type and a stirrup angle outside 45°..90°.
double Calc_Schubtragfaehigkeit(Schub_Data* data, double asw, int kind);

// Trapezoid or box (shape 4): the mean width (bfTop + bw) / 2 into *bm, and the width of
// the shear design into bw: a box (all four walls given) both webs, a trapezoid the width at
// the neutral axis, its walls cleared. 0 when no width is left, else 1.
int Schub_Trapezbreite(Schub_Data* data, double* bm);

// Design after DIN 1045 (1988) with the global safety factor 1.75 and the shear ranges of
// its table 13; torsion with the torsion core; interaction. Flag word: the shared bits, 0x02
// fully compressed, 0x04 member in tension, 0x10 no torsion steel needed, 0x80 a flange in
// range 3.
int Schubbemessung_Globalsicherheit(Schub_Data* data);

// St. Venant torsion values of a rectangle with short side b and long side d (cm):
// W_T = beta b² d (cm³), I_T = alpha b³ d (cm⁴), alpha and beta interpolated over d/b.
void Calc_Rechteck_Torsionswerte(double b, double d, double* WT, double* IT);

// Principal stresses of the uncracked section (N/mm²) under N, M and |V| from the section
// helpers; an I section is handed on without its bottom flange (a T, higher stresses).
// hfBot, sectA, sectValue2 and sectDepth are not used. 1 when the stresses cannot be
// evaluated (outputs 0), else 0.
int Get_Hauptspannungen(int shape, double h, double bw, double hfTop, double bfTop, double hfBot,
                        double sectA, double sectValue2, double sectDepth, double N, double M,
                        double V, double* maxSigma1, double* maxSum, double* maxTau,
                        double* minSigma2);

// Largest principal compressive stress against strutFactor eta_1 f_cd (DIN 1045 (1988):
// f_cd / 2.1), tolerance 0.01 N/mm². 0 passed, 0x09 exceeded or not evaluable.
int Hauptdruckspannungsnachweis(Schub_Data* data);
