// Physical constants shared by the thermal laws and the time stepping of the fire temperature
// field (heat.cpp, heat_gesetze.cpp).
#pragma once

namespace heat_intern {

constexpr double kSigma = 5.6704e-8;  // Stefan-Boltzmann constant, W/(m² K⁴)
constexpr double kKelvin = 273.15;    // absolute zero offset
constexpr double kThetaMax = 1200.0;  // the property laws end here

}  // namespace heat_intern
