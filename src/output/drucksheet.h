// The print sheet "Druckausgabe": the user chooses the sections of the output list (the
// PROPTS switches), switches the user comment on or off and edits it, and leaves the sheet
// by closing it, by opening the rewritten list in the viewer or by handing it to the print
// manager. Serves the print command of the input panel. State for the run: the sheet's
// place, its pending button command and comment-edit request, its colours.
#pragma once

// Runs the modal sheet; what the viewer or print manager returns (1 done), 0 when the
// list cannot be written or the sheet was closed with its close box, 1 for "abbrechen".
// Switch changes stay in any case (they reach the job file at the next save). job: the job
// file the list is made from, for Write_Druckliste.
struct File_Stand;
int Run_Druckausgabe_Sheet(const File_Stand& job);

// Takes a pending button command (returns 1, 2 or 3 and clears it) or runs a pending
// comment edit, then lays the area out anew; 0.
int Fill_Druckausgabe_Sheet(int area);

// The comment row at *y (mode 1 only): its check box, its edit button (code 1 into
// *edit_request) and the marker of an existing text; *y grows by 17.
void Add_Anmerkungen_to_Druckausgabe(int area, int* y, int mode, int* edit_request);

// Edits the comment in the comment sheet (mode 1 only); a text of fewer than 5 characters
// leaves no comment.
void Run_Anmerkungen_Sheet(int mode);

// Forgets the sheet's place and pending state (tests).
void Reset_Druckausgabe_Sheet();
