// Sand clock of the wait boxes: 12 frames of "animsandclock.bmp" (31 x 61 pixels side by
// side) drawn in turn at one screen position, one frame every 50 ms at most, however often
// the caller steps it (on the program's clock, platform/clock.h). State: one position,
// colour, frame and due time for the run; a new Start_Sand_Clock restarts it. Serves the fire
// design's wait box and the profile manager's.
#pragma once

constexpr int kSandClockFrames = 12;
constexpr int kSandClockWidth = 31;
constexpr int kSandClockHeight = 61;

// Places the clock at screen x, y on the background colour, frame 0 due at once.
void Start_Sand_Clock(int x, int y, int background);
// Draws the next frame when it is due (fill, frame, flush); otherwise nothing.
void Step_Sand_Clock();
// The frame the next due step draws (tests).
int Sand_Clock_Frame();
