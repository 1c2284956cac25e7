// The program's clock: the seconds of a steady clock for what keeps a pace (the sand
// clock's frames) or waits a bounded time (a member's lock, a job posted to the host), and
// the pauses that go with them (KRVSleep_ without a window, the event script's "wait", the
// lock's retries). Tests put a clock of their own in its place: it stands still until the
// test moves it, and a pause moves it on instead of sleeping, so that what depends on time
// happens when the test says and not when the machine gets to it.
// State: whether the test clock is in place, and its time. Serves the sand clock, the
// host's event layer, the member lock and the host job protocol.
#pragma once

// Seconds since an arbitrary start; never goes back.
double Host_Seconds();
// Pauses the calling thread for ms milliseconds (on the test clock: moves it on by ms).
void Host_Pause_Ms(int ms);

// Puts a test clock at 0 s in place of the steady clock (tests).
void Use_Test_Clock();
// Moves the test clock on by the seconds (tests).
void Advance_Test_Clock(double seconds);
// Gives the steady clock back (tests).
void Use_Steady_Clock();
