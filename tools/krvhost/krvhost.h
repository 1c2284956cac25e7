// Stand-in of the host's job service behind the public area, for the tests (as a library
// run in a thread) and for trying the export by hand (as the program krvhost).
//
// It creates the mapping <TEMP>/Windows_Global_Data_Storage (mode 0600, 4096 bytes, zeroed)
// and watches the job record: a posted job 3 on a locked record is answered after the
// options (working first, then success with "E" and six digits, error, busy, silence, or a
// mapping truncated under the component).
// The reply goes into `cdata`[0] before `status` becomes 2; after the component gave the
// lock back the service puts `status` back to 0.
#pragma once

#include <functional>
#include <string>

struct Krv_Host_Options {
  int working_ms = 0;    // reports "working" (1) this long before the answer
  int answer = 2;        // 2 success, 3 error, 4 busy; 0 silence (never answers)
  int reply = 0;         // 0 "E" + six digits, 1 seven characters, 2 eight characters,
                         // 3 a reply that fills its slot without a terminator
  int poll_ms = 1;       // pause between two looks at the record
  std::string reply_id;  // when set, the reply of every success (at most 255 characters)
  int truncate_to = -1;  // when >= 0: after working_ms, truncates the mapping file to this
                         // many bytes instead of answering, and leaves the record alone
  // When set, runs on the service's thread right after the answer became visible (the
  // status stored or the file truncated): tests hold the service back there.
  std::function<void()> after_answer;
};

// Creates (or truncates) the mapping file in the folder; 1 done, 0 with error set.
int Krv_Host_Create_Area(const std::string& temp_folder, std::string* error);
// Starts the service in a thread of its own on the area created last; 1 done.
int Krv_Host_Start(const Krv_Host_Options& options);
// Stops the thread and unmaps the area.
void Krv_Host_Stop();
// Jobs answered so far (a job is counted before its answer can be seen) and the
// identification answered last.
int Krv_Host_Jobs();
std::string Krv_Host_Last_Id();
// Runs the service on the calling thread until stop is set (the program's loop).
void Krv_Host_Run(const Krv_Host_Options& options, const volatile int* stop);
// The mapped area (4096 bytes), null before Krv_Host_Create_Area.
unsigned char* Krv_Host_View();
