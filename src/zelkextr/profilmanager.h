// The external profile manager "Seltrix.exe" of the host installation: the switch that makes
// it, in the window, the source of the profile lookups and of the command "anderes Profil
// wählen", its presence test, and the call that lets the user pick a profile in it. The batch
// mode never enables it and reads the program's own table. State: the enabled flag, the
// cached presence test, the default and filter texts and the answer buffer, all for the whole
// run. Serves the start-up, the input panel, the profile lookup (zelkextr/profil) and the
// profile module's model builder (steel/profil_outline).
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// Enables the profile manager; 1.
int Enable_Profilmanager();

// 0 while the manager is not enabled; otherwise 1 when the host's EXEC folder holds
// "Seltrix.exe" (tested once, then kept).
int Is_Profilmanager_Installed();

// The preselected profile (every blank becomes '~') and the allowed shape letters handed to
// the manager; null clears them.
void Set_Profilmanager_Default(const char* text);
void Set_Profilmanager_Filter(const char* text);

// Runs the manager and returns the chosen profile name (a buffer of this module, valid until
// the next call), or null: no EXEC or TEMP folder, a manager already running, a manager that
// cannot be started, no answer. The caller keeps its profile on null.
char* Call_Profilmanager(int mode);

// Why a text cannot be a profile name that a job file holds: the job file quotes the name
// between the bytes 0xAE and 0xAF ("«" and "»") on one line, so a NUL or another control
// byte is no text there (its reader refuses it) and the byte 0xAF would close the name.
// Empty when it can. Serves the manager's answer and the tables' generator.
std::string Profil_Name_Fehler(std::string_view name);

// Reads the manager's answer: the first line (at most 100 characters) without its line end
// and without blanks at both ends; 1 with a name in answer (size >= 101), 0 without one.
// A line that holds a NUL or another control byte, or the byte 0xAF ("»") that closes the
// profile name in the job file, is no answer: 0, and *refused, when given, says which
// ("line 1: a NUL byte is not text"; empty otherwise).
int Read_Profilmanager_Answer(std::FILE* file, char* answer, int size,
                              std::string* refused = nullptr);

// Back to the state at program start (tests).
void Reset_Profilmanager();
