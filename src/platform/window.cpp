// Headless stand-in of the window layer: records the callbacks and the screen size.
#include "platform/window.h"

#include <string>

int _NPIXEL_X = 0;
int _NPIXEL_Y = 0;

namespace {
KRV_Close_Fct g_close = nullptr;
KRV_Size_Fct g_size = nullptr;
std::string g_help_file;
std::string g_help_folder;
}  // namespace

int Init_Grafik_Mode_() {
  _NPIXEL_X = 1280;
  _NPIXEL_Y = 800;
  return 1;
}
int Exit_Grafik_Mode_() { return 1; }
int Init_RFont_() { return 1; }
int Init_Prop_Sheets_() { return 1; }
int Exit_Prop_Sheets_() { return 1; }

int KRVSetCloseFct_(KRV_Close_Fct on_close) {
  g_close = on_close;
  return 1;
}

int KRVSetSizeFct_(KRV_Size_Fct on_resize, const char* help_file) {
  g_size = on_resize;
  g_help_file = help_file ? help_file : "";
  return 1;
}

int Init_Helpview_(const char* data_folder) {
  g_help_folder = data_folder ? data_folder : "";
  return 1;
}
