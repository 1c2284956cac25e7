// Work record of the section design core: Btn015_Struct holds the input of one design
// request (section, material, calculation mode, options of the design and of every check,
// design load sets) and everything the core computes (per-row results, per-layer maxima,
// check results). Also the load-set holder Last15_Struct, the design load row Last15, the
// plate input row Last26, the per-row result Result15 and the routines that allocate, free
// and clear them.
//
// The design driver keeps one static work record for the run; the design input transfer
// (bemess/bemdat.h) fills it before every task, the core runs on it and the driver reads
// the results back. Rows, results and check sets are std::vector; the allocation routines
// ask the tracked allocator for leave first (ui/dbgalloc.h), so a test can make them fail.
//
// Units: section dimensions cm, section areas m², reinforcement areas cm² (stirrups cm²/m),
// forces kN, moments kNm, stresses N/mm², angles degrees, crack widths mm. Per-layer arrays:
// 0 bottom and 1 top of the first direction, 2 bottom and 3 top of the second (plates).
// Markers: -1.0 cannot be determined, -5.0 a check not run after an earlier one failed.
// Not reentrant: the record and its routines serve the caller's single thread.
#pragma once

#include <memory>
#include <vector>

#include "material/stbmat.h"

// One design load row.
struct Last15 {
  double gamma;    // old code: global safety factor of the row (<= 0.001: 1.75)
  double N;        // axial force, kN, tension positive
  double M;        // moment, kNm, positive = tension at the bottom
  double wFactor;  // old code: factor of the second load part
  double N2, M2;   // second load part; plate rows: first direction angle, angle between
  double vFactor;  // old code: factor on V and T
  double V;        // shear force, kN
  double T;        // torsion moment, kNm
  double VRand;    // kN: shear force of the strut check where it exceeds V (a beam's support
                   // face, EN 1992-1-1 6.2.1 (8)); 0: V serves the struts too
};

// One input row of a plate, wall or shell element.
struct Last26 {
  double gamma;          // copied to the gamma of each design row
  double nForces[3];     // n_x, n_y, n_xy (kN/m); principal input: n_I, n_II, angle of n_I
  double mForces[3];     // m_x, m_y, m_xy (kNm/m); principal input: m_I, m_II, angle of m_I
  double vFactor;        // copied to the vFactor of the design rows of kinds 0 and 2
  double qForces[2];     // q_x, q_y; principal input: resultant and its angle
  double nPrincipal[3];  // written: n_I, n_II, angle of n_I
  double mPrincipal[3];  // written: m_I, m_II, angle of m_I
  double qResultant[2];  // written: resultant transverse shear and its angle
  double concreteN;      // written: governing concrete force of the in-plane part
  double concreteM;      // written: governing concrete force of the bending part
};

// One design load set.
struct Last15_Struct {
  int rowCount = 0;
  std::vector<Last15> rows;
  int inCount = 0;
  std::vector<Last26> inRows;
};

// Result of one design row.
struct Result15 {
  int flags, flags2;                    // result flag words
  int compressedBottom;                 // 1 bottom compressed, 0 top, -1 not set
  double gamma;                         // safety factor used
  double epsC, epsS1, epsS2, epsOther;  // per mille: compressed edge, tension layer, other
  double naAngle;                       // 90, 270 or 0 degrees
  double as[2];                         // required area of layer 0 (bottom) and 1 (top), cm²
  double asDesign[2];                   // the same before the member minimum
  double asMin[2];                      // the member minimum
  double xi, zRatio, d;                 // x/d, z/d, effective depth (cm)
  double safety;                        // calcMode 1: safety factor (<= 1000; -1.0 failed)
  double vAux[3], vRes[3], asw[3];      // per part (web, top flange, bottom flange)
  double sigmaStrut, strutLimit, bw, thetaRes, strutRatio;
  double asAddShear[2];  // longitudinal area demanded by the shear design per layer
  double asAddShearFree, z, zCompression;
  double vEdi, vRdiC, jointThetaRes, asJoint, vRdiMax, zJoint, aswMin, aswCalc, vRd;
  int jointRange;
  int shearRange[3];
  double vTors[3], aswT[3], aslT[3];
  double TRdMax, TLimit, VLimit, tef, zWall, fctd;
  double ratioVT[3];  // interaction ratios; -1.0 = not computed
  double further[6];
  double fireUtil;
  double asFireRow[2];
};

// Temperature field node of the fire design; defined by the fire design.
struct BetonHeatZelle;

// Temperature point of the fire design.
struct Brand_Punkt {
  int number;
  double y, z, value;
};

// Input words of the work record (every word that Init0_Btn015_Eingabe clears).
struct Btn015_Eingabe {
  // Section.
  int elementType;  // 0 rectangle, 1 T, 2 I, 3 circle/ring, 4 no builder, 5 plate, 6 wall, 7 shell
  int spiralSwitch;
  double dims[8];  // height, top flange, bottom flange, width, top/bottom flange widths, axes
  double fireBarDist;
  double concreteArea;  // m²
  double inertiaGross;  // cm⁴ / 10000
  double zCentroid;     // cm below the top edge
  double sectionValues[5];
  double axisTop2, axisBottom2;
  int dirNetKind;
  double dirAngle1, dirAngle2;
  double dirPoints[4];
  int principalInput;
  int transformMethod;  // 0 Baumann, 1 EC 2, 2 Thürlimann, 3 none
  // Options of the design.
  int calcMode;  // 0 design, 1 safety, 2 strain state, 3 stress resultants, 4 checks only
  int asInputMode;
  int aswInputMode;
  int inputWord;
  int minReinfOldFlag;
  int maxRatioInPercent;
  int barDiaIndex[4];
  int stirrupDiaIndex;
  int memberKind;  // 1 beam, 2 column by layers, 3 column (annex rule)
  int minEccSwitch;
  int designMode;  // 0, 1 normal, 2 compression steel given, 3 symmetric, 4 plain concrete
  double minReinfMode;
  double maxRatio;
  double asGiven[4];  // top, bottom, top 2, bottom 2
  double aswGiven;
  double xdLimitInput;
  int xdCodeLimit;  // 1: a member of an indeterminate linear-elastic analysis, whose x/d is held
                    // to the code's limit where xdLimitInput gives none
  // Fire resistance by load level and fire design.
  int colFireSwitch, colFireMethod, colFireClass, colFireTable;
  int fireSwitch, fireMethod, fireSides, fireDuration, fireSteps, fireZoneFlag;
  int fireAggregate, fireColdWorked, fireHotSection, fireWord1, fireForceZone, fireWord2;
  int fireConductUpper, fireVariant, fireGridRefine, fireEnvLaws, fireNoThermal;
  int fireResultSwitch;
  double fireUnitWeight, fireValueA, fireRatio, fireMoisture, fireTempA, fireValueB, fireValueC;
  double fireTempLayer[4];
  double fireValueD, fireCritTemp, fireTempGiven;
  double colFireFactor, colFireEta, colFireLimit, colFireLength;
  // Crack check.
  int crackSwitch, crackMethod, crackSub, crackMinMode, crackDurationSelect, crackClass;
  int crackBond, crackNoTable, crackDesign, crackFctMin, crackSlowHardening, crackSlab;
  double crackDiameter[4];
  double crackFctFactor, crackFctFactorLoad, wkLimit, wkDefault, crackNcrUser;
  // Fatigue check.
  int fatigueSwitch, fatigueKind, fatigueSteel, fatigueConcrete, fatigueT0, fatigueShearOn;
  int fatigueIncrease;
  double fatigueGammaS, fatigueGammaC, fatigueRangeOld, fatigueRange0, fatigueRange1;
  double fatigueShearRange0, fatigueShearRange1;
  // Shear design.
  int shearSwitch, shearMemberKind, stirrupGrade, shearMode, shearFactorOld, jointCheck;
  int checkModeOld, coverRule, newRuleOld, checkModeNew, vminOn, cotThetaSimplified;
  double thetaDeg, compressionCover, asLongGiven, flangeShareTop, flangeShareBot;
  double alphaStirrup, torsionCoreDist, dM, dx, strutFactor;
  int plateShearDir, minReinfLayer;
  double transverseRatio;
  int flangeSide, jointRoughness, jointDefaults, jointTension, jointOnly;
  double jointBeta, jointNormalForce, jointWidth, circleFactor, jointThetaDeg;
  // Stress check.
  int stressSwitch, stressSteelOn, stressConcOn, stressElastic, stressElasticMode;
  int stressLimitCMode, stressLimitSMode, stressIncrease;
  double stressFactorC, stressLimitC, stressFactorS1, stressLimitS1, stressFactorS2, stressLimitS2;
  // Water-tightness check.
  int tightSwitch, tightMethod, tightSub, tightIncrease, tightZeroX, tightUncracked;
  double tightV1, tightV2, tightV3;
  // Stress-resultant inputs (calcMode 3).
  double srValue1, srValue2;
  int srMode1, srMode2;
  // Derived values of the set-up.
  int oldCodeFlag;
  double crackSpare, crackDurationUser;
  double minReinfFactor, maxRatioUsed;
  double asLayer[4];  // given reinforcement per layer (m²)
  double coreValue1, coreValue2;
  double aswLayer;
  double srScale[3];
  double stressEpsTopC, stressEpsTopS, stressEpsBotS, stressEpsBotC;
  double fatigueRange, fatigueShearRange;
  // Basic reinforcement of the core's set-up per layer (cm², layer order).
  double asBasis[4];
};

// Result words of the work record (every word that Init_Result_15 clears).
struct Btn015_Ergebnis {
  double nResult, mResult;
  double asBendingCopy[4], asBending[4];
  double crackAsMin[4], crackAsWidth[4];
  double asCrack[4], asFatigue[4], asStress[4], asTightness[4], asFire[4], asTotal[4];
  double asSum;
  double safetyMin;
  double tightXMin, tightXMax;
  double aswTotalMax, aswFlangeMax[2], aslTMax[3], spiralValues[3];
  int tightRow[4];
  double tightRatio[4], tightX[4], tightX0[4];
  double aswMax, aswTMax, asJointMax;
  int crackRow[4];
  double crackK, crackFctEffMin, crackFctEffLoad;
  double crackKc[4], crackAct[4], crackAcEffMin[4], crackSigmaSr[4], crackSMax[4], crackWkCalc[4];
  double crackNRestraint;
  double crackMcr[4], crackSigmaSMin[4], crackSigmaS[4], crackLimit[4], crackEpsDiff[4],
      crackSrMax[4], crackAcEff[4];
  double fatSigmaSMax[4], fatSigmaSMin[4], fatSigmaSMax0[4], fatSigmaSMin0[4];
  double fcdFat;
  double fatCMin[2], fatCMax[2], fatCMin0[2], fatCMax0[2], fatConcUtil[2], fatConcValue[2],
      fatConcLimit[2], fatAsw[2], fatSigmaSwMax[2], fatSigmaSwMin[2], fatStrutMin[2],
      fatStrutMax[2], fatVrdcMin[2], fatVrdcMax[2], fatShearUtil[2], fatShearValue[2],
      fatShearLimit[2];
  int stressRow[4];
  double stressSigmaS[4], stressSigmaSWork[4], stressSigmaSMin[4], stressSigmaSMinWork[4];
  double stressSigmaC[2], stressSigmaCWork[2], stressSigmaC2[2];
  int fireNodeCount, fireAngle, firePointCount, fireZoneCount;
  double fireAzBottom, fireAzTop, fireAzSide;
  double fireKcMean, fireThetaMean;
  double fireWHalf, fireZM, fireThetaM, fireKcM, fireThetaC, fireKc, fireFc, fireEc, fireEpsC1,
      fireEpsCu1, fireFct, fireEpsThC;
  double fireStrainPlane[2];
  double fireWidthRed, fireHeightRed, fireDy, fireDz, fireDt;
  double fireBarTemp[4], fireFsy[4], fireFsp[4], fireEs[4], fireEpsThS[4];
  double utilLimitAtMax;
};

// Result block and name tables that close the record.
constexpr int kBtnNamenZeilen = 15;
constexpr int kBtnNamenLaenge = 101;
struct Btn015_Abschluss {
  int block[7];
  int pairs8[2][8][2];
  int pairs3[3][3][2];
  int nameCount[4];
  char names[4][kBtnNamenZeilen][kBtnNamenLaenge];
};

struct Btn015_Struct : Btn015_Eingabe, Btn015_Ergebnis {
  Btn015_Struct() : Btn015_Eingabe{}, Btn015_Ergebnis{} {}  // every word starts at 0
  StahlBeton_Struct material{};
  Last15_Struct mainSet;
  Last15_Struct crackSet, fatigueSet, stressSet, tightSet, fireSet;
  std::vector<Result15> results;             // one per row of mainSet
  std::shared_ptr<BetonHeatZelle> fireRes1;  // owned copy of the field's nodes
  std::vector<Brand_Punkt> fireRes2;
  std::vector<double> fireSteps1, fireSteps2;  // zone temperatures and strength ratios
  Btn015_Abschluss abschluss{};
};

// Frees the old rows, allocates n zeroed rows (n <= 0: 1). 1 out of memory (the array is
// then empty), -1 on success.
int Alloc_Last15_Speicher(std::vector<Last15>* rows, int n);
void Free_Last15_Speicher(std::vector<Last15>* rows);
int Alloc_Last26_Speicher(std::vector<Last26>* rows, int n);
void Free_Last26_Speicher(std::vector<Last26>* rows);

// Allocates n results (n <= 0: 1), each cleared with Init0_Result15. 1 out of memory (the
// old array stays), -1 on success (the old array is replaced).
int Alloc_Result15_Speicher(std::vector<Result15>* results, int n);

// Frees the results.
void Init0_Result15_Struct(std::vector<Result15>* results);

// Frees the input rows and the rows of a set; counts 0.
void Init0_Last15_Struct(Last15_Struct* set);

// Zeroes a result and sets the three ratioVT to -1.0. Null gives null.
Result15* Init0_Result15(Result15* r);

// Clears the result part of the work record: every result word becomes 0 except tightRow,
// crackSMax, crackWkCalc and crackAcEff; crackRow and stressRow become -1 in every layer;
// the fire arrays are freed with their counts; then the first rowCount results of the main
// set are cleared with Init0_Result15.
void Init_Result_15(Btn015_Struct* w);

// Empties the five check sets, clears the
// result block and the name tables, then Init0_Btn015_Eingabe.
void Init0_Btn015_Struct(Btn015_Struct* w);

// Clears every input word but elementType, fireForceZone and the word after it,
// fireTempGiven, alphaStirrup, jointOnly and stressLimitCMode; crackDesign,
// fatigueIncrease, stressIncrease and tightIncrease become 1. The material, the sets and
// the results are not touched.
void Init0_Btn015_Eingabe(Btn015_Struct* w);

// Calc_StahlBeton_Werte (material/stbmat.h) of a record with one concrete and two
// reinforcement items, remembering the last derivation: a record whose inputs (header, items,
// annex block, the active annex when it is taken, the material mode word) equal those of the
// last call gets the same derived values without deriving them again. Every point of a beam
// derives the same material twice per task. Other records (and DIN-Fb 102, whose derivation
// sets the mode word) are derived as usual.
int Calc_StahlBeton_Werte_15(StahlBeton_Struct* material, int take_annex);

// Switches the remembering on (the start) or off, and forgets the last derivation.
void Set_Btn015_Werte_Cache(bool an);
