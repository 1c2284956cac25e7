// The two blocks at the end of the job file that the output list needs beyond the beam
// data: the user's comment ("GLOBALUSERTEXT") and the switches that choose the list
// sections ("PROPTS"). Both records live for the whole run.
#pragma once

#include <cstdio>

struct UserComment_Struct {
  int flag;                  // print the comment in the list
  const char* title_suffix;  // appended to the title of the comment sheet
  char* text;                // the comment (owned, malloc'ed), or null
  int enable;                // enable state of the comment's button and check box
};

// Positions (0-based) of the list switches.
enum PROPTS_Index {
  PROPTS_KOMMENTAR = 0,
  PROPTS_SYSTEM,
  PROPTS_MOMENTE,
  PROPTS_QUERKRAEFTE,
  PROPTS_VERFORMUNGEN,
  PROPTS_AUSNUTZUNG,
  PROPTS_LAENGSBEWEHRUNG,
  PROPTS_SCHUBBEWEHRUNG,
  PROPTS_BEWEHRUNGSWAHL,
  PROPTS_LAGERREAKTIONEN,
  PROPTS_MOMENTE_CHAR,
  PROPTS_MOMENTE_BEM,
  PROPTS_QUERKRAEFTE_CHAR,
  PROPTS_QUERKRAEFTE_BEM,
  PROPTS_COUNT
};

extern UserComment_Struct UserComment;
extern int PROPTS_Switches[PROPTS_COUNT];

// Back to the initial comment (no text) and switches.
void Reset_UserBlocks();

// Replaces the comment text with a copy of text (null for none).
void Set_UserComment_Text(const char* text);

// 0 when the keyword line is missing; otherwise nonzero when a text was read.
int Read_GlobalUserText(std::FILE* file);
void Write_GlobalUserText(std::FILE* file);
// 0 when the keyword line is missing (switches unchanged), 1 otherwise.
int Read_PROPTS(std::FILE* file);
void Write_PROPTS(std::FILE* file);
