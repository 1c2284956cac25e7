// The host job protocol: the program asks the host KRV for a service through the job record
// `xjob` in the host's public area (bytes 1168..2619 of the shared mapping), here job 3,
// "create an object": the host makes a new member of a sibling program in the current
// project and answers its identification.
//
// The record is shared with the host and the other component programs: the owner of a
// non-zero `lock` alone writes the job fields, the host alone writes `status` and the reply
// in `cdata`[0]. The lock is taken in one step from 0 to the program's window id (an
// advisory record lock on the word keeps two components from both taking it), and given
// back on every path that took it.
//
// The record is read and written through the mapping's descriptor, each access checked
// against the file's current size: a host that truncates the mapping while a job is posted
// is a host that stopped answering ("KRV reagiert nicht"), never a signal that ends the
// window with the user's edits.
//
// State: the opened mapping (kept for the run, dropped after it shrank), the reply buffer
// (valid until the next job), the two time limits. Not reentrant.
#pragma once

#include <cstdint>

// Layout of the job record in the public area (bytes, little-endian 32-bit ints, texts
// NUL-terminated in code page 850).
constexpr int kXJobOffset = 1168;
constexpr int kXJobLock = 1168;
constexpr int kXJobJob = 1172;
constexpr int kXJobStatus = 1176;
constexpr int kXJobIdata = 1180;  // int idata[40]
constexpr int kXJobCdata = 1340;  // char cdata[5][256]
constexpr int kXJobCdataSize = 256;
constexpr int kXJobEnd = 2620;  // every flush writes bytes 0..2619

// Values of `status`, written by the host.
enum XJob_Status {
  XJOB_KEINE_ANTWORT = 0,
  XJOB_ARBEITET = 1,
  XJOB_ERFOLG = 2,
  XJOB_FEHLER = 3,
  XJOB_BESCHAEFTIGT = 4,
};
constexpr int kXJobCreateObject = 3;

// Reply buffer: the host's identifications have at most 7 characters.
constexpr int kXJobReplySize = 8;

// Job 3 with the current object as the source: the new object's identification (valid
// until the next job), or null after a box that says why.
const char* XJob_CreateObject(int application_number, const char* short_title,
                              const char* mask_path, const char* long_title);
// Job 3; with flag non-zero the source identification is sent as "????".
const char* Perform_CreateObject_Action(int application_number, const char* short_title,
                                        const char* mask_path, const char* long_title, int flag);

// An identification of the host's objects, sent as the source of a job or answered by the
// host, which the export also takes as a file name: 1 to 7 characters, none of '/', '\\',
// ':' or a control byte, and not "." or "..". 1 when valid.
int XJob_Id_Valid(const char* id);

// Opens the public area once (a refused mapping: one stderr line with the reason);
// afterwards Public_Area_Mapped() is 1 or stays 0.
void Map_Public_Area();
// Writes the record back to the mapping's storage when it is open.
void Flush_Public_Area();
// 1 while the public area is open.
int Public_Area_Mapped();

// Time limits of a job: without an answer (or with a value the protocol does not know) the
// job ends after no_answer_s; while the host reports "working" after working_s (seconds).
constexpr double kXJobKeineAntwort_s = 3.0;
constexpr double kXJobArbeitet_s = 120.0;
void Set_XJob_Limits(double no_answer_s, double working_s);

// Back to the start of the run: the mapping closed, the limits at their defaults (tests).
void Reset_Host_Job();
