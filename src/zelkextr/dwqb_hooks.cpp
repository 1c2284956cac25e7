#include "zelkextr/dwqb_hooks.h"

// Nothing is cached and no extension table exists in this build.
void Free_DWQB_BTN_Querschnitt(int) {}

void Close_DWQB_Extension() {}
