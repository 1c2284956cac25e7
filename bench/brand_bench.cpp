// Fire design of a 30 x 50 cm section heated on four faces for R 90 (zone method, 5 zones,
// siliceous): once with the field found in the store, once computing a new field each time
// (the store emptied before every design). The difference is the field computation the
// store saves a repeated design.
#include <benchmark/benchmark.h>

#include "stbem/dru_brand.h"
#include "stbnch/brand_material.h"
#include "stbnch/brand_speicher.h"

namespace {

void Eingabe(BetonBrandRes* r) {
  Init_BetonBrandRes(r);
  r->shape = 0;
  r->exposedSides = 15;
  r->duration = 90;
  r->nZones = 5;
  r->width = 30.0;
  r->height = 50.0;
  r->density = 2300.0;
  r->alphaC = 25.0;
  r->emissivity = 0.7;
  r->moisture = 1.5;
  r->conductivityMode = 1;
  r->method = 0;
  r->resultSwitch = -1;
  r->profile.status = -1;
}

void Gespeichert(benchmark::State& state) {
  Reset_Brand_Profilspeicher();
  BetonBrandRes r{};
  Eingabe(&r);
  Brand_Beton_Material(&r);  // stores the field
  for (auto _ : state) {
    Eingabe(&r);
    benchmark::DoNotOptimize(Brand_Beton_Material(&r));
  }
  Init_BetonBrandRes(&r);
  Reset_Brand_Profilspeicher();
}
BENCHMARK(Gespeichert)->Unit(benchmark::kMicrosecond)->Repetitions(5);

void Neu(benchmark::State& state) {
  BetonBrandRes r{};
  for (auto _ : state) {
    Reset_Brand_Profilspeicher();
    Eingabe(&r);
    benchmark::DoNotOptimize(Brand_Beton_Material(&r));
  }
  Init_BetonBrandRes(&r);
  Reset_Brand_Profilspeicher();
}
BENCHMARK(Neu)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

}  // namespace
