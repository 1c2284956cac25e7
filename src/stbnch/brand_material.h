// Fire design of one concrete cross-section by the reduced section of EN 1992-1-2 Annex B:
// the section's outline and exposed faces become the input of the temperature field
// (stbnch/heat.h), turned so that the exposed faces lie where the field expects them; a
// stored field with the same inputs is reused (stbnch/brand_speicher.h), else one is
// computed and stored; then the field is evaluated by the zone method (B.2: zone temperatures,
// their mean strength ratio with (B.11), the damaged zone a_z of (B.12)/(B.13)) or the isotherm
// method (B.1: the depth of a given isotherm), the damaged nodes are marked and a resulting
// temperature and strength ratio are chosen.
//
// State: the field store of stbnch/brand_speicher.h; the one field input BetonHeat_Input. The
// record owns its field and its two zone arrays. Units: cm, °C, min, kg/m³, W/(m² K).
#pragma once

#include "stbnch/heat.h"

struct BetonBrandRes {
  // Inputs.
  int shape;         // 0 rectangle, 1 circle or ring, 2 two parts, 3 three parts
  int exposedSides;  // 1 left, 2 right, 4 bottom, 8 top
  int duration;      // min
  int nZones;        // zones of the zone method and grid density (at least 3)
  int azPower;       // nonzero: a_z with the exponent 4/3
  int aggregate;     // 0 siliceous, 1 calcareous, 2 lightweight
  int fireOption;    // carried
  int conductivityUpper;
  int envCode;
  int gridRefinement;
  int method;        // 0, 2, 3 zone method; 1 isotherm method; other: field only
  int resultSwitch;  // resulting temperature: < 0 zone mean, 0 thermal strain, > 0 point M
  double width, height;
  double bPart2, hPart2, bPart3, hPart3;
  double density, alphaC, emissivity, moisture;
  double isothermTemp;
  int heatOption, conductivityMode;
  int hscClass;
  double conductivityFactor;
  double azFactor;
  // Field and results.
  BetonHeatProfil profile;  // owned; status < 0 before the call accepts any stored field
  double az;                // damaged zone, cm
  double kcMean, thetaMean;
  double* zoneTemps;  // owned, nZones
  double* zoneKc;     // owned, nZones
  double wHalf, zM;
  double thetaM, kcM;
  double thetaResult, kcResult;
};

// 1 done; 0 exposure not possible, field failed, no memory or no zone warmer than 20 °C;
// -1 the user stopped the field computation.
int Brand_Beton_Material(BetonBrandRes* rec);

// Inputs to 0 (the field and the arrays stay). 0.
int Clear_BetonBrandRes(BetonBrandRes* rec);
// Empties the field, frees the zone arrays, every other field 0. 0.
int Init_BetonBrandRes(BetonBrandRes* rec);
