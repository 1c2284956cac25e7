#include "platform/window.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/backend.h"
#include "platform/bitmaps.h"
#include "platform/events.h"
#include "platform/host_env.h"

namespace {

KRV_Close_Fct g_close = nullptr;
KRV_Size_Fct g_size = nullptr;
std::string g_help_file;
std::string g_help_folder;
bool g_open = false;
int g_min_w = 1, g_min_h = 1, g_max_w = 16000, g_max_h = 16000;
bool g_size_requested = false;
int g_req_w = 0, g_req_h = 0;
bool g_size_changed = false;

// Headless: the screen is the image; without a script the user has closed the window.
int Headless_Open(int, int) { return 1; }
void Headless_Close() {}
void Headless_Present() {}
int Headless_Wait(Host_Event* ev, int) {
  *ev = Host_Event();
  ev->type = HOST_EV_CLOSE;
  return 1;
}
void Headless_Warp(int, int) {}
void Headless_Cursor(int) {}
void Headless_Limits(int, int, int, int) {}
int Headless_Get_Clipboard(std::string*) { return 0; }
int Headless_Set_Clipboard(const std::string&) { return 0; }

const Host_Backend kHeadless = {"headless",
                                Headless_Open,
                                Headless_Close,
                                Headless_Present,
                                Headless_Wait,
                                Headless_Warp,
                                Headless_Cursor,
                                Headless_Limits,
                                Headless_Get_Clipboard,
                                Headless_Set_Clipboard};
const Host_Backend* g_backend = &kHeadless;

void Screen_Size_Setting(int* width, int* height) {
  *width = 1280;
  *height = 800;
  const char* value = std::getenv("VARBX_SCREEN");
  int w = 0, h = 0;
  if (value && std::sscanf(value, "%dx%d", &w, &h) == 2 && w > 0 && h > 0) {
    *width = std::clamp(w, 64, 8000);
    *height = std::clamp(h, 64, 8000);
  } else if (value && *value) {
    std::fprintf(stderr, "varbx: VARBX_SCREEN \"%s\" is not WxH; 1280x800 taken\n", value);
  }
}

const Host_Backend* Chosen_Backend() {
  const char* value = std::getenv("VARBX_BACKEND");
  if (!value || !*value || std::strcmp(value, "headless") == 0) return &kHeadless;
  if (std::strcmp(value, "window") == 0 || std::strcmp(value, "sdl") == 0) {
#ifdef VARBX_HAVE_SDL
    return Sdl_Backend();
#else
    std::fprintf(stderr, "varbx: built without the window backend; running headless\n");
    return &kHeadless;
#endif
  }
  std::fprintf(stderr, "varbx: VARBX_BACKEND \"%s\" unknown; running headless\n", value);
  return &kHeadless;
}

}  // namespace

const Host_Backend* Active_Backend() { return g_backend; }
int Host_Is_Windowed() { return g_backend != &kHeadless; }

int Init_Grafik_Mode_() {
  int width, height;
  Screen_Size_Setting(&width, &height);
  g_backend = Chosen_Backend();
  if (!g_backend->open(width, height)) {
    std::fprintf(stderr, "varbx: no window could be opened; running headless\n");
    g_backend = &kHeadless;
  }
  if (!Screen_Open(width, height)) return 0;
  g_backend->set_size_limits(g_min_w, g_min_h, g_max_w, g_max_h);
  g_open = true;
  g_backend->present();
  return 1;
}

int Exit_Grafik_Mode_() {
  if (!g_open) return 1;
  g_open = false;
  g_backend->close();
  g_backend = &kHeadless;
  Screen_Close();
  return 1;
}

int Grafik_Mode_Open() { return g_open ? 1 : 0; }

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
  Set_Host_Data_Folder(data_folder);
  return 1;
}

const char* Help_File_Name() { return g_help_file.c_str(); }
const char* Help_Folder() { return g_help_folder.c_str(); }

int KRVSetMinMaxSize_(int min_w, int min_h, int max_w, int max_h) {
  g_min_w = std::max(1, min_w);
  g_min_h = std::max(1, min_h);
  g_max_w = std::max(g_min_w, max_w);
  g_max_h = std::max(g_min_h, max_h);
  g_backend->set_size_limits(g_min_w, g_min_h, g_max_w, g_max_h);
  return 1;
}

void Request_Window_Size(int width, int height) {
  g_size_requested = true;
  g_req_w = width;
  g_req_h = height;
}

int Apply_Pending_Window_Size() {
  if (!g_size_requested || !Screen_Is_Open()) return 0;
  if (g_req_w == _NPIXEL_X && g_req_h == _NPIXEL_Y) {
    g_size_requested = false;
    return 0;
  }
  int w = std::clamp(g_req_w, g_min_w, g_max_w);
  int h = std::clamp(g_req_h, g_min_h, g_max_h);
  if (w == _NPIXEL_X && h == _NPIXEL_Y) return 0;  // frozen: the change waits
  g_size_requested = false;
  if (!Screen_Resize(w, h)) return 0;  // sets _NPIXEL_X and _NPIXEL_Y
  g_size_changed = true;
  if (g_size) g_size(w, h);
  return 1;
}

int Take_Size_Changed() {
  bool changed = g_size_changed;
  g_size_changed = false;
  return changed ? 1 : 0;
}

void Host_Close_Program() {
  static bool closing = false;
  if (!closing) {
    closing = true;
    if (g_close) g_close();
  }
  Exit_Grafik_Mode_();
  std::fflush(nullptr);
  std::exit(0);
}

const char* KRVGetUserString_(const char* name, char* buffer, int size) {
  if (!name || !buffer || size <= 0) return nullptr;
  const char* value = std::getenv(name);
  if (!value) return nullptr;
  std::snprintf(buffer, static_cast<size_t>(size), "%s", value);
  return buffer;
}

void Reset_Window_State() {
  Exit_Prop_Sheets_();
  Exit_Grafik_Mode_();
  g_close = nullptr;
  g_size = nullptr;
  g_help_file.clear();
  g_help_folder.clear();
  Set_Host_Data_Folder(nullptr);
  g_min_w = g_min_h = 1;
  g_max_w = g_max_h = 16000;
  g_size_requested = false;
  g_size_changed = false;
  Reset_Host_Events();
  Set_MouseWheel_Activity_(1);
  Reset_Host_Bitmaps();
  Reset_RFont_Stack();
}
