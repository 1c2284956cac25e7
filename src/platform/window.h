// Start-up and shut-down of the host's window, the window callbacks (close, size), the
// size limits and the user settings of the host. Serves the program's start-up and its
// main window.
//
// Decisions:
// - Backends: headless (the default) keeps the screen as an image and takes input from
//   the event script named by VARBX_EVENTS; VARBX_BACKEND=window shows the same image in
//   an SDL2 window (when built with VARBX_WINDOW; without a display the program falls
//   back to headless and says so on stderr). The first client size is VARBX_SCREEN
//   ("WxH", 1280x800 when unset).
// - Closing the main window (or the end of the script) calls the close callback, shuts
//   the graphics down and ends the program with status 0, without saving: no caller can
//   go on after the graphics are gone.
// - A size change is applied only while the size limits allow it (KRVSetMinMaxSize_ with
//   min == max freezes the size; the change then waits until the limits open again). It
//   resizes the screen, sets _NPIXEL_X/_NPIXEL_Y, calls the size callback and makes the
//   running or next Edit_Prop_Sheet_ return 0.
// - KRVGetUserString_ reads the user setting from the process environment value of the
//   same name; none is set by default, which switches the sheets' short keys off.
#pragma once

#include "platform/fonts.h"
#include "platform/screen.h"

using KRV_Close_Fct = int (*)();
using KRV_Size_Fct = int (*)(int width, int height);

int Init_Grafik_Mode_();
int Exit_Grafik_Mode_();
int Init_Prop_Sheets_();
int Exit_Prop_Sheets_();
// Registers the callback run when the user closes the main window.
int KRVSetCloseFct_(KRV_Close_Fct on_close);
// Registers the resize callback together with the program's help file name.
int KRVSetSizeFct_(KRV_Size_Fct on_resize, const char* help_file);
// Remembers the folder of the help file (also the folder of the bitmaps).
int Init_Helpview_(const char* data_folder);
// Size limits of the window; min == max freezes the size; 1.
int KRVSetMinMaxSize_(int min_w, int min_h, int max_w, int max_h);

// A user setting of the host copied into buffer (size bytes); buffer, or null when the
// setting does not exist.
const char* KRVGetUserString_(const char* name, char* buffer, int size);

// The program's help file (folder of Init_Helpview_ and name of KRVSetSizeFct_).
const char* Help_File_Name();
const char* Help_Folder();

// 1 while Init_Grafik_Mode_ is in force.
int Grafik_Mode_Open();
// Back to the start: graphics closed, callbacks and limits forgotten (tests).
void Reset_Window_State();
