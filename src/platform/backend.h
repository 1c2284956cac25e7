// Inside of the host layer (platform/ only): the events that a backend delivers and the
// face of a backend. Two backends stand behind it: headless (the default; the screen is
// an image and input comes from the event script) and the SDL2 window (optional at
// build time). The event queue, the modal loops and the sheets sit on top and do not
// know which backend runs.
#pragma once

#include <string>

enum Host_Event_Type {
  HOST_EV_NONE = 0,
  HOST_EV_MOVE,    // pointer moved to x, y
  HOST_EV_DOWN,    // button pressed at x, y (button 1 left, 2 right)
  HOST_EV_UP,      // button released at x, y
  HOST_EV_WHEEL,   // value = notches, > 0 away from the user (content moves up)
  HOST_EV_KEY,     // value = host key code (see events.h)
  HOST_EV_MODS,    // value = modifier state (see getkeymask_)
  HOST_EV_RESIZE,  // the user asks for the client size w x h
  HOST_EV_CLOSE,   // the user closes the main window (or the script ended)
  HOST_EV_EXPOSE   // the window must be shown again
};

struct Host_Event {
  Host_Event_Type type = HOST_EV_NONE;
  int x = 0, y = 0;
  int button = 0;
  int value = 0;
  int w = 0, h = 0;
  int queued = 0;  // a key event whose key is already in the key queue
};

struct Host_Backend {
  const char* name;
  // Opens the display with the client size; 1 done, 0 when no display can be had.
  int (*open)(int width, int height);
  void (*close)();
  // Shows the screen image (after drawing, before waiting).
  void (*present)();
  // Waits up to timeout_ms (-1: until one comes, 0: only what is there) for the next
  // event of the display; 1 with ev filled, 0 when none came in time.
  int (*wait_event)(Host_Event* ev, int timeout_ms);
  void (*warp_mouse)(int x, int y);
  void (*set_cursor)(int kind);
  // Size limits of the window (min == max freezes it).
  void (*set_size_limits)(int min_w, int min_h, int max_w, int max_h);
  // The display's clipboard in UTF-8; 0 when the backend has none.
  int (*get_clipboard)(std::string* utf8);
  int (*set_clipboard)(const std::string& utf8);
};

// The backend in use (headless until Init_Grafik_Mode_ opens another).
const Host_Backend* Active_Backend();
// 1 when a real window shows the screen (modal boxes then wait for the user).
int Host_Is_Windowed();

#ifdef VARBX_HAVE_SDL
// The SDL2 window backend (window_sdl.cpp).
const Host_Backend* Sdl_Backend();
#endif

// Input delivered to the program: the next event, taken from the events pushed back for
// the sheet loop, the event script (VARBX_EVENTS) or the backend, in that order. Mouse
// events update _M_LEFT, _M_RIGHT, _M_XPOS, _M_YPOS and _M_SCROLL, key events fill the
// key queue, resizes are applied when the size limits allow them, and a close ends the
// program (after the close callback). Waits at most timeout_ms (-1: until one comes);
// 1 with ev filled, 0 when none came in time.
int Take_Host_Event(Host_Event* ev, int timeout_ms);
// Leaves an event for the next Edit_Prop_Sheet_ (a wheel turn that ended an inner loop,
// a press that ended the in-place editor).
void Leave_Event_For_Sheet(const Host_Event& ev);
// Takes the event left for the sheet; 1 when there was one.
int Take_Event_Left_For_Sheet(Host_Event* ev);
// Forgets the event left for the sheet (an inner loop starts).
void Drop_Event_Left_For_Sheet();

// Moves the backend's pending events into the queues without waiting (polls).
void Pump_Host_Events();

// Ends the program after the user closed the main window: the close callback, the
// graphics shut down, exit status 0. Nothing is saved.
[[noreturn]] void Host_Close_Program();

// A size change asked for by the user; applied (screen, _NPIXEL_X/_NPIXEL_Y, size
// callback) as soon as the size limits allow it.
void Request_Window_Size(int width, int height);
// Applies a pending size change when the limits allow it; 1 when the size changed.
int Apply_Pending_Window_Size();
// 1 once after a size change (Edit_Prop_Sheet_ then returns 0); clears it.
int Take_Size_Changed();
