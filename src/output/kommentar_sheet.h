// The comment sheet: a modal sheet in which the user writes a free comment for the printed
// calculation, with a note, the buttons "abbrechen", "Hilfe" and "bestätigen" and the
// multi-line text editor. Serves the print sheet's comment button. State: the sheet's
// centre (it reopens where it was last) and its colours, kept for the run.
#pragma once

// Runs the sheet on a copy of text (null: none). "bestätigen" returns a new copy of the
// edited text (malloc'ed; confirmed without an edit it equals the old text byte for byte,
// without a text it is empty) and frees the old text; "abbrechen" and the window's close
// box return the old text unchanged (possibly null). The caller owns the result.
char* Edit_User_Comment(char* text, const char* title);

// Forgets the remembered centre (tests).
void Reset_Comment_Sheet();
