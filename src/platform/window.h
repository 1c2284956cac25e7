// Start-up and shut-down of the host's window, fonts and property sheets, the window
// callbacks and the help viewer. Headless: no display is opened; the screen is an image.
#pragma once

// Size of the program's window client area in pixels.
extern int _NPIXEL_X;
extern int _NPIXEL_Y;

using KRV_Close_Fct = int (*)();
using KRV_Size_Fct = int (*)(int width, int height);

int Init_Grafik_Mode_();
int Exit_Grafik_Mode_();
int Init_RFont_();
int Init_Prop_Sheets_();
int Exit_Prop_Sheets_();
// Registers the callback run when the user closes the main window.
int KRVSetCloseFct_(KRV_Close_Fct on_close);
// Registers the resize callback together with the program's help file name.
int KRVSetSizeFct_(KRV_Size_Fct on_resize, const char* help_file);
// Remembers the folder of the help file.
int Init_Helpview_(const char* data_folder);
