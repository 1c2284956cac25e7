// Reinforced-concrete design options of one bar (Stab_BemeOps): which checks run, the
// material grades and values, axis distances, bar diameters, crack width, stress limits
// and the task settings of the design driver. The options are kept in parallel groups,
// one per family of design codes: `ec` (EN 1992-1-1 and EN 1992-2), `din` (DIN 1045-1 and
// DIN-Fb 102) and `d88` (DIN 1045 (1988)). A field `ecX` of the EN group is `ec.x` here,
// `dinX` is `din.x`, `d88X` is `d88.x`; `slendernessEc` and `slendernessDin` are
// `ec.slenderness` and `din.slenderness`.
//
// The option transfer (bemess/bemdat.h) hands the group of the task's code family to the
// section design core as numbered design parameters. The beam-point design makes one record
// per call, fills a few EN fields, validates it with Check_Stab_BemeOps and frees it.
//
// State: the default template, filled on the first Make/Init of the run (it reads the host
// application number); Reset_Stab_BemeOps_Vorlage forgets it (tests).
// Units: lengths cm, bar diameters and crack widths mm, stresses N/mm², strains per mille,
// angles degrees, densities kg/m³, areas cm² (stirrups cm²/m).
#pragma once

// Options of the EN 1992 and DIN 1045-1 groups (same fields, same parameter codes).
struct Stab_Norm_Gruppe {
  int concreteClass;           // 35: position in the concrete list
  int steelGrade;              // 36: position in the reinforcement list
  int stirrupGrade;            // 37: position of the shear reinforcement grade
  int shearDesign;             // 20 (with slabStrip)
  int designMode;              // 38
  int userCreep;               // 148: use phiEf and creepValue2
  int slabStrip;               // 20 (with shearDesign)
  int shearAvoid;              // 107
  int presetConcrete;          // no code
  int jointCheck;              // 113
  int jointRoughness;          // 114: 0 indented, 1 rough, 2 smooth, 3 very smooth
  int crackCheck;              // 21
  int fatigueCheck;            // 22
  int stressCheck;             // 23
  int crackBond;               // 40: 0 good, 1 poor
  int fatigueT0;               // 101: days
  int crackMethod;             // 100
  int crackWidthCheck;         // 117
  int plainConcrete;           // parameter 38 becomes -1.1
  int slowHardening;           // 150
  int slenderness;             // slendernessEc / slendernessDin, read by the driver for host 94
  int cotThetaSimplified;      // 134, a plain number
  int loadDuration;            // 138, a plain number: 0 long-term, 1 short-term
  int colFireCheck;            // 118, DIN 1045-1 group only (dinColFireCheck)
  double density;              // 55
  double fck;                  // 86
  double alpha;                // 87: factor of f_cd; 0.0 = from the annex
  double epsC2;                // 88
  double epsCu2;               // 89
  double n;                    // 90
  double ecm;                  // 106
  double fctm;                 // 216; 0.0 = from the class
  double strutAngle;           // 104
  double steel[4];             // 91-94: f_yk, f_tk, eps_uk, E_s
  double stirrupSteel[4];      // 95-98
  double stirrupAngle;         // 115
  double webWidth;             // 199
  double fatigueRange;         // 56
  double fatigueShearRange;    // 210
  double stressLimitConcrete;  // 57
  double stressLimitSteel;     // 58
  double crackWidth;           // 59
  double fctFactorMin;         // 103
  double phiEf;                // 212
  double momentRatio;          // no code; the driver hands it on for host 94
  double creepValue2;          // 213
  double barDiameter[4];       // 60-63: bottom, bottom across, top, top across
  double torsionCoreDist;      // 203
  double circleFactor;         // 206
  double compressionCover;     // 209
  double fctFactorLoad;        // 178
};

// Options of the DIN 1045 (1988) group.
struct Stab_D88_Gruppe {
  int concreteClass;      // 35
  int steelGrade;         // 36
  int stirrupGrade;       // 37
  int shearDesign;        // 20 (with slabStrip)
  int slabKind;           // float slot 28
  int shearCoverage;      // float slot 29
  int staggeredSlab;      // float slot 30
  int slabStrip;          // 20 (with shearDesign)
  int precastTopping;     // float slot 31
  int designMode;         // 38
  int crackCheck;         // 21
  int fatigueCheck;       // 22
  int crackClass;         // 39
  int crackBond;          // 40
  int crackMethod;        // 100
  int crackWidthCheck;    // 117
  double barDiameter[4];  // [0] parameter 62, [1] 61, [2] 63, [3] 60
  double crackWidth;      // 59
  double fatigueRange;    // 56
  double fctFactorMin;    // 103
};

struct Stab_BemeOps {
  // General fields.
  int designEnabled;     // parameter 16
  int asymmetricDesign;  // parameter 24
  int circleParam;       // parameter 15
  int copyMask;          // option groups to copy; 0 = all
  double axisDistTop, axisDistTopY, axisDistBottom, axisDistBottomY;  // 41, 43, 42, 44
  double givenAs[4];  // top, top across, bottom, bottom across: parameters 46, 45, 48, 47
  double maxRatio;    // % (105)
  int xdCodeLimit;    // 1: x/d held to the code's limit of an indeterminate linear-elastic
                      // analysis (108)
  double givenAsw;    // cm²/m
  int taskSetting31, taskSetting31b, taskSetting41, taskSetting41b;
  int taskSetting32, taskSetting42;
  int crackSetDin, crackSetEc;
  double crackWidthDin, crackWidthEc;
  double app56Value[3];  // colFireFactor, colFireEta, colFireLimit for host 56
  // Groups.
  Stab_Norm_Gruppe ec;
  Stab_Norm_Gruppe din;
  Stab_D88_Gruppe d88;
};

// Mask bits of Copy_Stab_BemeOps.
constexpr int kBemeOpsAllgemein = 0x4;
constexpr int kBemeOpsAchsen = 0x8;
constexpr int kBemeOpsVorgabe = 0x10;
constexpr int kBemeOpsD88 = 0x40 | 0x80 | 0x100 | 0x200;
constexpr int kBemeOpsDIN = 0x800 | 0x1000 | 0x2000 | 0x4000 | 0x8000 | 0x400000 | 0x1000000;
constexpr int kBemeOpsEC = 0x20000 | 0x40000 | 0x80000 | 0x100000 | 0x200000 | 0x800000 | 0x2000000;

// A zeroed record through the tracked allocator filled with Init_Stab_BemeOps; null when
// out of memory.
Stab_BemeOps* Make_Stab_BemeOps();

// Frees a record (null accepted).
void Free_Stab_BemeOps(Stab_BemeOps* ops);

// Fills the template on the first call of the run, then copies it into the record.
void Init_Stab_BemeOps(Stab_BemeOps* ops);

// Writes every field's default; hosts 114 and 115: crack widths 0.2, fatigue ranges 125.0.
void Default_Stab_BemeOps(Stab_BemeOps* ops);

// Copies option groups from src into dst. keep = 0: src's mask becomes 0 and dst is reset
// to the defaults first; keep != 0: dst is reset only when src's mask is 0. Then dst's mask
// is cleared and every group whose bit is set in src's mask is copied (all when 0).
void Copy_Stab_BemeOps(Stab_BemeOps* src, Stab_BemeOps* dst, int keep);

// Validates and completes the options for the running host application (56, 58, 94, 99:
// grade-list family, switches, design mode, material values of listed grades). listFamily
// -1 leaves the family to the application number. Always 0; nothing for null.
int Check_Stab_BemeOps(Stab_BemeOps* ops, int listFamily);

// Forgets the default template (tests, a new host application number).
void Reset_Stab_BemeOps_Vorlage();
