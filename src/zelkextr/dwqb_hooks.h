// Section-object cache and extension hooks of the thin-walled solver. The section objects
// (one area per wall, built from the outline path's wall outlines for the plastic limit
// state) and the table of an outside calculation extension are not part of this build:
// no object is ever cached and no extension is installed, so releasing them has nothing
// to do. The model reset calls these so that it stays the same when they arrive.
#pragma once

// Destroys the cached section object of the slot (0 or 1) and clears its failure flag.
void Free_DWQB_BTN_Querschnitt(int slot);

// Closes the cached extension handle and clears the re-entry flag.
void Close_DWQB_Extension();
