// Other programs of the host installation: starting them and finding their windows. A
// program is always started from an argument vector, never through a shell command line.
// Serves the external profile manager (zelkextr/profilmanager).
#pragma once

constexpr int KRV_P_WAIT = 0;    // wait for the program, result its exit status
constexpr int KRV_P_NOWAIT = 1;  // start it and return at once, result its process id

// Starts the program at the Windows-form path with the argument vector argv (argv[0] names
// the program, a null pointer ends it). Mode 0 waits and returns the exit status (-1 when the
// program did not end normally), mode 1 returns the process id. -1 when it cannot be started.
int KRVSpawnv_(int mode, const char* path, const char* const* argv);

// 1 while a program started with mode 1 runs, 0 once it has ended (its end is collected).
int Is_Spawned_Program_Running(int process_id);

// 1 when a window exists whose title begins with the first n characters of title, else 0.
// Only windows of this host layer are known: headless that is none, unless the window layer
// registered the title of a window it shows.
int FindKRVWindow_(const char* title, int n);
void Register_KRV_Window(const char* title);
void Unregister_KRV_Window(const char* title);
