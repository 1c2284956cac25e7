// Mode word of the concrete material library: one setting for the whole run that selects
// between the two rule sets of the newer German code generation (1: the DIN 1045-1
// variants, 0: the others). The design-option transfer of a reinforced-concrete member sets
// it before a design; the initial values of the EC2 block, the normalisation of the
// concrete material record and the crack, stress and section checks read it.
#pragma once

// The mode word; 0 at program start.
int Get_StahlBeton_Modus();

// Stores the mode word.
void Set_StahlBeton_Modus(int word);
