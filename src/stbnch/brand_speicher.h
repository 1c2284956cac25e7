// The store of computed temperature fields of the fire design: a field computed for one
// set of inputs (dimensions, exposure, duration, thermal values) is kept and handed to the
// next design with the same inputs, so that a field is computed once per run.
//
// State: up to 100 stored fields (Brand_Profilspeicher, each slot owning a copy of its
// nodes) and the count of slots in use, which is also the next slot written; after the
// 100th field writing starts again at slot 0 and only the slots written since are searched.
// Served: the fire design of a section (stbnch/brand_material.h). Not reentrant.
#pragma once

#include "stbnch/brand_material.h"

constexpr int kBrandSpeicher = 100;
extern BetonBrandRes Brand_Profilspeicher[kBrandSpeicher];
extern int Brand_Profilanzahl;

// Stores the record's inputs and a copy of its field. 1 stored, 0 when it has no field (or
// no memory for the copy).
int Save_Brand_Beton(const BetonBrandRes* rec);
// Copies the first stored field with the record's inputs (dimensions within 0.1 cm, thermal
// values within 0.001, a matching status key) into the record. 1 found, else 0.
int Check_Brand_Beton(BetonBrandRes* rec);
// Empties every slot (a fresh run).
void Reset_Brand_Profilspeicher();
