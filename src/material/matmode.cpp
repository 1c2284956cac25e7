#include "material/matmode.h"

namespace {
int g_stahlbeton_modus = 0;
}

int Get_StahlBeton_Modus() { return g_stahlbeton_modus; }

void Set_StahlBeton_Modus(int word) { g_stahlbeton_modus = word; }
