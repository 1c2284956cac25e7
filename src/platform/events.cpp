#include "platform/events.h"

#include <strings.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/host_env.h"
#include "platform/screen.h"

int _M_LEFT = 0;
int _M_RIGHT = 0;
int _M_XPOS = 0;
int _M_YPOS = 0;
int _M_SCROLL = 0;

namespace {

struct Rect {
  int x1, y1, x2, y2;
};

std::deque<int> g_keys;
int g_keymask = 0;
std::deque<Host_Event> g_pending;  // events the display delivered, not yet taken
bool g_has_sheet_event = false;
Host_Event g_sheet_event;
bool g_has_base = false;
Rect g_base;
std::vector<Rect> g_restrictions;  // confinements above the base
std::vector<Rect> g_saved_positions;
int g_cursor = 0;
std::string g_clipboard;  // CP850, headless

// The event script.
bool g_script_checked = false;
std::ifstream g_script;
std::string g_script_name;
int g_script_line = 0;
std::deque<Host_Event> g_script_queue;  // the later events of a line (click, type)

void Clamp_Position(int* x, int* y) {
  if (g_restrictions.empty() && !g_has_base) return;
  const Rect& r = g_restrictions.empty() ? g_base : g_restrictions.back();
  if (*x < r.x1) *x = r.x1;
  if (*x > r.x2) *x = r.x2;
  if (*y < r.y1) *y = r.y1;
  if (*y > r.y2) *y = r.y2;
}

struct Key_Name {
  const char* name;
  int code;
};
constexpr Key_Name kKeyNames[] = {{"Enter", KRV_KEY_ENTER},
                                  {"Return", KRV_KEY_ENTER},
                                  {"Esc", KRV_KEY_ESC},
                                  {"Escape", KRV_KEY_ESC},
                                  {"Tab", KRV_KEY_TAB},
                                  {"Shift+Tab", KRV_KEY_SHIFT_TAB},
                                  {"Backspace", KRV_KEY_BACKSPACE},
                                  {"Delete", KRV_KEY_DELETE},
                                  {"Del", KRV_KEY_DELETE},
                                  {"Insert", KRV_KEY_INSERT},
                                  {"Home", KRV_KEY_HOME},
                                  {"End", KRV_KEY_END},
                                  {"PgUp", KRV_KEY_PGUP},
                                  {"PageUp", KRV_KEY_PGUP},
                                  {"PgDn", KRV_KEY_PGDN},
                                  {"PageDown", KRV_KEY_PGDN},
                                  {"Up", KRV_KEY_UP},
                                  {"Down", KRV_KEY_DOWN},
                                  {"Left", KRV_KEY_LEFT},
                                  {"Right", KRV_KEY_RIGHT},
                                  {"Ctrl+Home", KRV_KEY_CTRL_HOME},
                                  {"Ctrl+End", KRV_KEY_CTRL_END},
                                  {"Ctrl+Left", KRV_KEY_CTRL_LEFT},
                                  {"Ctrl+Right", KRV_KEY_CTRL_RIGHT},
                                  {"F11", KRV_KEY_F11},
                                  {"F12", KRV_KEY_F12}};

// Host key code of a script word: a number, a key name, "Ctrl+X" or "F1".."F10"; -1.
int Key_Code(const std::string& word) {
  char* end = nullptr;
  long n = std::strtol(word.c_str(), &end, 10);
  if (!word.empty() && *end == '\0') return (n >= 1 && n < 512) ? static_cast<int>(n) : -1;
  for (const Key_Name& k : kKeyNames)
    if (strcasecmp(word.c_str(), k.name) == 0) return k.code;
  if (word.size() == 6 && strncasecmp(word.c_str(), "Ctrl+", 5) == 0) {
    char c = word[5] | 0x20;
    if (c >= 'a' && c <= 'z') return c - 'a' + 1;
  }
  if (word.size() >= 2 && (word[0] == 'F' || word[0] == 'f')) {
    int f = std::atoi(word.c_str() + 1);
    if (f >= 1 && f <= 10) return KRV_KEY_F1 + f - 1;
  }
  return -1;
}

void Script_Warning(const char* what, const std::string& line) {
  std::fprintf(stderr, "varbx: %s line %d: %s \"%s\"\n", g_script_name.c_str(), g_script_line, what,
               Shown_Bytes(line).c_str());
}

// Next event of the script; false at its end. shot and wait lines act here.
bool Read_Script_Event(Host_Event* ev) {
  if (!g_script_queue.empty()) {
    *ev = g_script_queue.front();
    g_script_queue.pop_front();
    return true;
  }
  std::string line;
  while (std::getline(g_script, line)) {
    ++g_script_line;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A line is text: a NUL byte would cut what it types, another control byte would be
    // typed as a key.
    if (const Control_Byte control = Find_Control_Byte_In_Line(line, "\t")) {
      Script_Warning((control.what + ", the line is skipped:").c_str(), line);
      continue;
    }
    size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') continue;
    line = line.substr(start);
    size_t blank = line.find_first_of(" \t");
    std::string word = line.substr(0, blank);
    std::string rest = blank == std::string::npos ? std::string() : line.substr(blank + 1);
    int a = 0, b = 0;
    bool two = std::sscanf(rest.c_str(), "%d %d", &a, &b) == 2;
    Host_Event e;
    e.x = a;
    e.y = b;
    if ((word == "move" || word == "down" || word == "up" || word == "click" || word == "rclick") &&
        !two) {
      Script_Warning("needs X Y", line);
      continue;
    }
    if (word == "move") {
      e.type = HOST_EV_MOVE;
    } else if (word == "down" || word == "up") {
      e.type = word == "down" ? HOST_EV_DOWN : HOST_EV_UP;
      e.button = 1;
    } else if (word == "click" || word == "rclick") {
      e.type = HOST_EV_DOWN;
      e.button = word == "click" ? 1 : 2;
      Host_Event up = e;
      up.type = HOST_EV_UP;
      g_script_queue.push_back(up);
    } else if (word == "wheel") {
      e.type = HOST_EV_WHEEL;
      e.value = std::atoi(rest.c_str());
      if (e.value == 0) continue;
    } else if (word == "key") {
      size_t end = rest.find_first_of(" \t");
      e.type = HOST_EV_KEY;
      e.value = Key_Code(rest.substr(0, end));
      if (e.value < 0) {
        Script_Warning("unknown key", line);
        continue;
      }
    } else if (word == "type") {
      std::string bytes = Utf8_To_Cp850(rest);
      if (bytes.empty()) continue;
      for (size_t k = 0; k < bytes.size(); ++k) {
        Host_Event key;
        key.type = HOST_EV_KEY;
        key.value = static_cast<unsigned char>(bytes[k]);
        if (k == 0)
          e = key;
        else
          g_script_queue.push_back(key);
      }
    } else if (word == "mods") {
      e.type = HOST_EV_MODS;
      e.value = std::atoi(rest.c_str());
    } else if (word == "resize") {
      if (!two || a <= 0 || b <= 0) {
        Script_Warning("needs W H", line);
        continue;
      }
      e.type = HOST_EV_RESIZE;
      e.w = a;
      e.h = b;
    } else if (word == "close") {
      e.type = HOST_EV_CLOSE;
    } else if (word == "shot") {
      Active_Backend()->present();
      if (rest.empty() || !Screen_Write_Png(rest.c_str()))
        Script_Warning("cannot write the screen shot", line);
      continue;
    } else if (word == "wait") {
      Active_Backend()->present();
      int ms = std::atoi(rest.c_str());
      Host_Pause_Ms(ms > 10000 ? 10000 : ms);
      continue;
    } else {
      Script_Warning("unknown event", line);
      continue;
    }
    *ev = e;
    return true;
  }
  return false;
}

bool Script_Active() {
  if (!g_script_checked) {
    g_script_checked = true;
    const char* name = std::getenv("VARBX_EVENTS");
    if (name && *name) {
      g_script_name = name;
      g_script.open(name);
      if (!g_script)
        std::fprintf(stderr, "varbx: event script %s cannot be read (%s)\n", name,
                     std::strerror(errno));
    }
  }
  return g_script.is_open();
}

// Takes a display event into the queues; keys and modifiers count at once (so polls see
// them), everything else when the program takes it.
void Collect(Host_Event e) {
  switch (e.type) {
    case HOST_EV_KEY:
      g_keys.push_back(e.value);
      e.queued = 1;
      break;
    case HOST_EV_MODS: g_keymask = e.value; break;
    case HOST_EV_RESIZE: Request_Window_Size(e.w, e.h); return;
    case HOST_EV_EXPOSE: Active_Backend()->present(); return;
    default: break;
  }
  g_pending.push_back(e);
}

}  // namespace

void Pump_Host_Events() {
  if (!Host_Is_Windowed()) return;
  Host_Event e;
  while (Active_Backend()->wait_event(&e, 0)) {
    // A scripted run takes input only from the script; the window can still be closed.
    if (Script_Active() && e.type != HOST_EV_CLOSE && e.type != HOST_EV_EXPOSE) continue;
    Collect(e);
  }
}

namespace {
// The next event from the pending events, the script or the display; false when none
// came in time.
bool Next_Event(Host_Event* e, int timeout_ms) {
  Pump_Host_Events();
  if (!g_pending.empty()) {
    *e = g_pending.front();
    g_pending.pop_front();
  } else if (Script_Active()) {
    if (!Read_Script_Event(e)) e->type = HOST_EV_CLOSE;
  } else {
    Active_Backend()->present();
    for (;;) {
      if (!Active_Backend()->wait_event(e, timeout_ms)) return false;
      if (e->type != HOST_EV_EXPOSE) break;
      Active_Backend()->present();
    }
  }
  return true;
}
}  // namespace

int Take_Host_Event(Host_Event* ev, int timeout_ms) {
  Host_Event e;
  // Wheel events switched off (Set_MouseWheel_Activity_(0)) do not reach the program.
  do {
    Apply_Pending_Window_Size();
    if (!Next_Event(&e, timeout_ms)) return 0;
  } while (e.type == HOST_EV_WHEEL && !Get_MouseWheel_Activity());
  _M_SCROLL = 0;
  switch (e.type) {
    case HOST_EV_MOVE:
    case HOST_EV_DOWN:
    case HOST_EV_UP:
      Clamp_Position(&e.x, &e.y);
      _M_XPOS = e.x;
      _M_YPOS = e.y;
      if (e.type != HOST_EV_MOVE) {
        int pressed = e.type == HOST_EV_DOWN ? 1 : 0;
        if (e.button == 2)
          _M_RIGHT = pressed;
        else
          _M_LEFT = pressed;
      }
      break;
    case HOST_EV_WHEEL: _M_SCROLL = e.value; break;
    case HOST_EV_KEY:
      if (!e.queued) g_keys.push_back(e.value);
      break;
    case HOST_EV_MODS: g_keymask = e.value; break;
    case HOST_EV_RESIZE: Request_Window_Size(e.w, e.h); break;
    case HOST_EV_CLOSE: Host_Close_Program();
    default: break;
  }
  Apply_Pending_Window_Size();
  *ev = e;
  return 1;
}

void Leave_Event_For_Sheet(const Host_Event& ev) {
  g_sheet_event = ev;
  g_has_sheet_event = true;
}

int Take_Event_Left_For_Sheet(Host_Event* ev) {
  if (!g_has_sheet_event) return 0;
  g_has_sheet_event = false;
  *ev = g_sheet_event;
  if (ev->type == HOST_EV_DOWN || ev->type == HOST_EV_UP || ev->type == HOST_EV_MOVE) {
    _M_XPOS = ev->x;
    _M_YPOS = ev->y;
  }
  if (ev->type == HOST_EV_DOWN) (ev->button == 2 ? _M_RIGHT : _M_LEFT) = 1;
  if (ev->type == HOST_EV_WHEEL) _M_SCROLL = ev->value;
  return 1;
}

void Drop_Event_Left_For_Sheet() { g_has_sheet_event = false; }

namespace {
int Event_Bit(const Host_Event& e) {
  switch (e.type) {
    case HOST_EV_MOVE: return KRV_MSG_MOVE;
    case HOST_EV_DOWN: return e.button == 2 ? KRV_MSG_RIGHT_DOWN : KRV_MSG_LEFT_DOWN;
    case HOST_EV_UP: return e.button == 2 ? KRV_MSG_RIGHT_UP : KRV_MSG_LEFT_UP;
    case HOST_EV_WHEEL: return KRV_MSG_WHEEL;
    case HOST_EV_KEY: return KRV_MSG_KEY;
    case HOST_EV_MODS: return KRV_MSG_MODIFIER;
    default: return 0;
  }
}
}  // namespace

int InitKRVMessage_() {
  Drop_Event_Left_For_Sheet();
  _M_SCROLL = 0;
  return 1;
}

int GetKRVMessage_(int mask) {
  Drop_Event_Left_For_Sheet();
  for (;;) {
    Host_Event e;
    Take_Host_Event(&e, -1);
    int bit = Event_Bit(e);
    if (bit && (mask == 0 || (mask & bit))) {
      if (e.type == HOST_EV_WHEEL) Leave_Event_For_Sheet(e);
      return bit;
    }
  }
}

int Get_Mouse_Event_(int timeout_ms) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  for (;;) {
    int left = -1;
    if (timeout_ms >= 0) {
      auto now = std::chrono::steady_clock::now();
      left =
          now >= deadline
              ? 0
              : static_cast<int>(
                    std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count());
    }
    Host_Event e;
    if (!Take_Host_Event(&e, left)) return 0;
    int bit = Event_Bit(e);
    if (bit & KRV_MSG_MOUSE) return bit;
    // A scripted run has no time: a line that is not a mouse event ends a timed wait.
    if (timeout_ms >= 0 && Script_Active()) return 0;
  }
}

void Leave_Left_Press_For_Sheet(int x, int y) {
  Host_Event e;
  e.type = HOST_EV_DOWN;
  e.button = 1;
  e.x = x;
  e.y = y;
  Leave_Event_For_Sheet(e);
}

int hitkey_() {
  Pump_Host_Events();
  return g_keys.empty() ? 0 : 1;
}

int getkey_() {
  Pump_Host_Events();
  if (g_keys.empty()) return 0;
  int code = g_keys.front();
  g_keys.pop_front();
  return code;
}

int getkeymask_() { return g_keymask; }

void Queue_Host_Key(int code) { g_keys.push_front(code); }

int msStCu_(int x, int y) {
  Clamp_Position(&x, &y);
  _M_XPOS = x;
  _M_YPOS = y;
  Active_Backend()->warp_mouse(x, y);
  return 1;
}

int setMouseCursor_(int kind) {
  g_cursor = kind;
  Active_Backend()->set_cursor(kind);
  return 1;
}

int Current_Mouse_Cursor() { return g_cursor; }

int Save_Mouse_Position_() {
  g_saved_positions.push_back({_M_XPOS, _M_YPOS, 0, 0});
  return 1;
}

int Restore_Mouse_Position_() {
  if (g_saved_positions.empty()) return 0;
  Rect p = g_saved_positions.back();
  g_saved_positions.pop_back();
  return msStCu_(p.x1, p.y1);
}

int Init_Mouse_Move_Restriction_(int x1, int y1, int x2, int y2) {
  g_restrictions.clear();
  g_has_base = true;
  g_base = {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  return 1;
}

int Pop_Mouse_Move_Restriction_(int x1, int y1, int x2, int y2) {
  g_restrictions.push_back(
      {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)});
  msStCu_(_M_XPOS, _M_YPOS);
  return 1;
}

int Push_Mouse_Move_Restriction_() {
  if (!g_restrictions.empty()) g_restrictions.pop_back();
  return 1;
}

int Mouse_Restriction_Depth() { return static_cast<int>(g_restrictions.size()); }

void Set_Mouse_Restriction_Depth(int depth) {
  while (static_cast<int>(g_restrictions.size()) > depth && !g_restrictions.empty())
    g_restrictions.pop_back();
}

int KRVSleep_(int milliseconds) {
  Active_Backend()->present();
  if (!Host_Is_Windowed()) {
    Host_Pause_Ms(milliseconds);
    return 1;
  }
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  for (;;) {
    auto now = std::chrono::steady_clock::now();
    if (now >= deadline) break;
    int left = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count());
    Host_Event e;
    if (Active_Backend()->wait_event(&e, left)) {
      if (Script_Active() && e.type != HOST_EV_CLOSE && e.type != HOST_EV_EXPOSE) continue;
      Collect(e);
    }
  }
  return 1;
}

int KRVGetClipboardText_(char* buffer, int size) {
  if (!buffer || size <= 0) return 0;
  std::string text = g_clipboard;
  std::string utf8;
  if (Active_Backend()->get_clipboard(&utf8)) text = Utf8_To_Cp850(utf8);
  int n = static_cast<int>(text.size());
  if (n > size - 1) n = size - 1;
  std::memcpy(buffer, text.data(), static_cast<size_t>(n));
  buffer[n] = '\0';
  return n;
}

int KRVSetClipboardText_(const char* text) {
  g_clipboard = text ? text : "";
  Active_Backend()->set_clipboard(Cp850_To_Utf8(g_clipboard));
  return 1;
}

void Restart_Event_Script() {
  g_script_checked = false;
  if (g_script.is_open()) g_script.close();
  g_script.clear();
  g_script_line = 0;
  g_script_queue.clear();
}

void Reset_Host_Events() {
  g_keys.clear();
  g_keymask = 0;
  g_pending.clear();
  g_has_sheet_event = false;
  g_restrictions.clear();
  g_has_base = false;
  g_saved_positions.clear();
  g_cursor = 0;
  g_clipboard.clear();
  Restart_Event_Script();
  _M_LEFT = _M_RIGHT = _M_XPOS = _M_YPOS = _M_SCROLL = 0;
}
