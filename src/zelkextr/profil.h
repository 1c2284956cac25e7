// Rolled steel profiles found by name: the profile manager's data file "ProfilData.bin"
// and the older profile table "PROFIL". Serves the job reader (shape class), the beam
// model (stiffness, self-weight) and the steel check.
#pragma once

constexpr int kProfilDataWerte = 39;

// A profile read from "ProfilData.bin".
struct ProfilData_Struct {
  char* name;                       // owned, null when the record has none
  char* alt_name;                   // owned alternative name, or null
  int form;                         // shape letter: 'D', 'U', 'T', 'L', 'R', 'K', 'Z', 'E', 'F', 'O'
  int code;                         // code byte
  int flag_a;
  int flag_b;
  int wert_c;
  int wert_d;
  float werte[kProfilDataWerte];    // section values: 0 h, 1 b, 2 tw, 3 tf, 4 A cm², 14 Iy, ...
  ProfilData_Struct* next;          // list of loaded profiles
};

// The profile with that name or alternative name (case-insensitive), or null.
const ProfilData_Struct* Find_Profil(const char* name);

// Makes the external profile manager the source of "anderes Profil wählen" and switches
// the thin-walled solver to its outline path (interactive start-up only).
void Enable_Profilmanager();
