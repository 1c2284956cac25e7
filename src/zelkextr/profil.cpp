// Stand-in until the profile data files are authored: no profile is known.
#include "zelkextr/profil.h"

const ProfilData_Struct* Find_Profil(const char*) { return nullptr; }

void Enable_Profilmanager() {}
