// The main window: one full-screen property sheet with the input panel on top and the
// results pane below, rebuilt after every resize.
#pragma once

// One pass of the main window; returns when the user leaves or the window was resized
// (Resize_Flag set).
void Run_Main_Sheet();

// Host callbacks of the main window.
int On_Close();
int On_Resize(int width, int height);
