// Check wrappers of the section design core and the stages it runs besides the design: the
// crack check, the fatigue check, the stress check (with the stresses of one given state),
// the water-tightness check and the fire design of the reduced section. (The fire
// resistance check by load level is stbnch/brand_lastniveau.h; the verification modes with
// given reinforcement and the compression-zone depth of the design rows are stages of
// stbnch/calc_15.h.)
//
// The section work of the checks: stbnch/riss.h (crack), stbnch/swing.h (fatigue),
// stbnch/spann.h (stress), stbnch/dicht.h (water-tightness); the fire stage is
// stbnch/brand_15.h.
// State: none. Argument lists are those the core hands over (b, h in cm, arrays in cm²).
#pragma once

struct Btn015_Struct;
struct Last15_Struct;
struct Qm_Struct;

// Crack check: minimum reinforcement for restraint (crackMinMode 0, 1, when crackMethod > 0)
// and crack control under the load rows (crackNoTable set; crackSwitch 2 the rows of `set`,
// 1 the main set times Lastfaktor_Gebrauch), per direction. layerAs in/out per layer (cm²,
// raised to the larger of both), layerLimit, layerAsMin, layerAsWidth out; rowLoad receives
// N and M of the current row. Fills every crack result of the record (crackAsMin ...
// crackAcEff, crackRow: -1 for a layer the check did not raise). A load criterion that
// cannot be met leaves its code (-1.0, -2.0, -6.0) in layerAs[0] and in the failing layer's
// layerAsWidth, the minimum stays in layerAsMin; a failed minimum gives -3.0 (or its -6.0).
// b, h, ri, the two states, param and work are not read. 1 when layerAs[0] < -0.1 at the
// end, else 0.
int Rissnachweis_15(Btn015_Struct* rec, Last15_Struct* set, double b, double h, double ri,
                    double* crackState1, double* crackState2, int rowsPerInput, int layerCount,
                    double* layerAs, double* layerLimit, double* layerAsMin, double* layerAsWidth,
                    double* rowLoad, double* param, double* work);

// Fatigue check (fatigueSwitch 1 the main set, 2 the rows of `set`; at least two rows, else
// -3.0 in asLayer[0] and 0): with gamma_c, gamma_s of the fatigue (and alpha_cc by the
// code) for this call, f_cd,fat (fcdFat, EN 1992-1-1 (6.76)); per row group the layers raised
// until the steel range stays within fatigueRange / gamma_s, then the concrete criterion
// with those areas (fatConc*, fatC*) and, with fatigueShearOn, the stirrups, struts and
// members without shear reinforcement (fatAsw, fatSigmaSw*, fatStrut*, fatVrdc*, fatShear*;
// N/mm², kN). Steel and concrete stresses in kN/m². asLayer in/out (cm²). 0 done, 1 failed
// (a code in asLayer[0], or a shear part that could not be determined: fatAsw -1.0).
int Schwingnachweis_15(Btn015_Struct* rec, Last15_Struct* set, int word1, int word2, double b,
                       double h, double* crackState1, double* crackState2, int rowsPerInput,
                       int nLayers, double* asLayer, double* forces, double* param, double* work);

// Stress limitation (stressSwitch 1 the main set, 2 the rows of `set`; 3 one given state,
// the first row of `set`, reported without raising): steel stresses against stressLimitS1/2
// (stressSteelOn), the concrete edge against stressLimitC (stressConcOn); the layers raised
// (stressIncrease) row by row, then every row checked again with the largest areas, up to
// ten design passes; a limit still exceeded then fails with -2.0. Envelopes in kN/m²
// (stressSigmaS, stressSigmaSMin, stressSigmaC, stressSigmaC2), stressRow (-1 for a layer
// not raised). asLayer in/out (cm²). 0 done, 1 failed (the code in asLayer[0]).
int Spannungsnachweis_15(Btn015_Struct* rec, Last15_Struct* set, int word1, int word2, double b,
                         double h, double* crackState1, double* crackState2, int word3,
                         int rowsPerInput, int nLayers, double* asLayer, double* rowBuffer,
                         double* param, double* work);

// Stresses of one state (N kN, M kNm) with the reinforcement asLayer (cm²), without limits or
// raising and without borrowing the record's stress set: concrete stress of the more
// compressed edge and (elastic law) of the other edge at the direction index, steel
// stresses at the layers layerOffset, layerOffset + 1 (kN/m²). 0 delivered, 1 failed.
int Spannung_Zustand_15(double N, double M, int layerOffset, const double* asLayer,
                        Btn015_Struct* rec, double b, double h, int rowsPerInput, int nLayers,
                        double* rowBuffer, double* param, double* work, double* outSigmaC,
                        double* outSigmaS, double* outSigmaC2);

// Water-tightness check (tightMethod 1; rectangles and plates of the partial-factor codes
// but ÖNORM, others untouched) under the rows of `set` (tightSwitch 2) or of the main set
// (1): per layer the largest area any row needs for the compression-zone depth x_min
// (tightV2, times tightV1 with tightSub 1), then the depths of the final areas (tightX,
// tightRatio, tightXMin, tightXMax; -1.0 where no row gives one; tightRow -1 for a layer not
// raised). asLayer in/out (cm²); -3.0 in asLayer[0] for too few rows. 0 done, 1 failed.
int Dichtigkeit_15(Btn015_Struct* rec, Last15_Struct* set, int word1, int word2, double b, double h,
                   double* crackState1, double* crackState2, int rowsPerInput, int nLayers,
                   double* asLayer, double* forces, double* param, double* work);

// Fire design of the reduced section (calcMode 0 with fireSwitch; stbnch/brand_15.h). Result
// code of the core: 0, 1 the stage failed, 4 a row's hot design fell short, 10 the user
// stopped the temperature field.
int Calc_15_Brand(Btn015_Struct* rec, Qm_Struct* section, int nDir, int nLayers);
