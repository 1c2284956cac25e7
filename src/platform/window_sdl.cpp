// The SDL2 window backend of the host layer: shows the screen image in a real window and
// turns the window's mouse, wheel, keyboard, size and close events into host events.
// Built only with the CMake option VARBX_WINDOW; chosen at run time by VARBX_BACKEND.
#include <SDL.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/backend.h"
#include "platform/codepage.h"
#include "platform/events.h"
#include "platform/screen.h"

namespace {

// The display libraries under SDL (session bus, X11, GL) keep a few blocks of their own
// until the process ends; they are not the program's to free, so the leak check of a
// sanitizer build does not count what they allocate.
struct Keep_Library_Blocks {
  Keep_Library_Blocks() {}
  ~Keep_Library_Blocks() {}
#if defined(__SANITIZE_ADDRESS__)
  __lsan::ScopedDisabler disabler;
#endif
};

SDL_Window* g_window = nullptr;
SDL_Renderer* g_renderer = nullptr;
SDL_Texture* g_texture = nullptr;
int g_tex_w = 0, g_tex_h = 0;
SDL_Cursor* g_cursor = nullptr;
std::string g_text_keys;  // CP850 bytes of a text input not yet delivered

int Modifiers(Uint16 mod) {
  int m = 0;
  if (mod & KMOD_SHIFT) m |= KRV_MOD_SHIFT;
  if (mod & KMOD_CTRL) m |= KRV_MOD_CTRL;
  if (mod & KMOD_ALT) m |= KRV_MOD_ALT;
  return m;
}

// Host key code of a pressed key that is not text; 0 when it is text or unknown.
int Key_Code(const SDL_Keysym& k) {
  bool ctrl = (k.mod & KMOD_CTRL) != 0;
  switch (k.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KRV_KEY_ENTER;
    case SDLK_ESCAPE: return KRV_KEY_ESC;
    case SDLK_BACKSPACE: return KRV_KEY_BACKSPACE;
    case SDLK_TAB: return (k.mod & KMOD_SHIFT) ? KRV_KEY_SHIFT_TAB : KRV_KEY_TAB;
    case SDLK_HOME: return ctrl ? KRV_KEY_CTRL_HOME : KRV_KEY_HOME;
    case SDLK_END: return ctrl ? KRV_KEY_CTRL_END : KRV_KEY_END;
    case SDLK_UP: return KRV_KEY_UP;
    case SDLK_DOWN: return KRV_KEY_DOWN;
    case SDLK_LEFT: return ctrl ? KRV_KEY_CTRL_LEFT : KRV_KEY_LEFT;
    case SDLK_RIGHT: return ctrl ? KRV_KEY_CTRL_RIGHT : KRV_KEY_RIGHT;
    case SDLK_PAGEUP: return ctrl ? KRV_KEY_CTRL_PGUP : KRV_KEY_PGUP;
    case SDLK_PAGEDOWN: return ctrl ? KRV_KEY_CTRL_PGDN : KRV_KEY_PGDN;
    case SDLK_INSERT: return KRV_KEY_INSERT;
    case SDLK_DELETE: return KRV_KEY_DELETE;
    case SDLK_F11: return KRV_KEY_F11;
    case SDLK_F12: return KRV_KEY_F12;
    default: break;
  }
  if (k.sym >= SDLK_F1 && k.sym <= SDLK_F10) return KRV_KEY_F1 + (k.sym - SDLK_F1);
  if (ctrl && k.sym >= SDLK_a && k.sym <= SDLK_z) return k.sym - SDLK_a + 1;
  return 0;
}

int Open(int width, int height) {
  Keep_Library_Blocks keep;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "varbx: %s\n", SDL_GetError());
    return 0;
  }
  // A driver without a screen would leave the user nothing to see or press.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0) {
    std::fprintf(stderr, "varbx: no display for a window (video driver %s)\n",
                 driver ? driver : "none");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return 0;
  }
  g_window = SDL_CreateWindow("varbx", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                              height, SDL_WINDOW_RESIZABLE);
  if (g_window) g_renderer = SDL_CreateRenderer(g_window, -1, 0);
  if (!g_window || !g_renderer) {
    std::fprintf(stderr, "varbx: %s\n", SDL_GetError());
    if (g_window) SDL_DestroyWindow(g_window);
    g_window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return 0;
  }
  SDL_StartTextInput();
  return 1;
}

void Close() {
  Keep_Library_Blocks keep;
  if (g_texture) SDL_DestroyTexture(g_texture);
  if (g_renderer) SDL_DestroyRenderer(g_renderer);
  if (g_window) SDL_DestroyWindow(g_window);
  if (g_cursor) SDL_FreeCursor(g_cursor);
  g_texture = nullptr;
  g_renderer = nullptr;
  g_window = nullptr;
  g_cursor = nullptr;
  g_tex_w = g_tex_h = 0;
  g_text_keys.clear();
  SDL_Quit();  // all of SDL, with the helpers it started (the session bus)
}

void Present() {
  Keep_Library_Blocks keep;
  if (!g_renderer) return;
  int stride = 0;
  const std::uint32_t* data = Screen_Data(&stride);
  if (!data) return;
  if (!g_texture || g_tex_w != _NPIXEL_X || g_tex_h != _NPIXEL_Y) {
    if (g_texture) SDL_DestroyTexture(g_texture);
    g_texture = SDL_CreateTexture(g_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                  _NPIXEL_X, _NPIXEL_Y);
    g_tex_w = _NPIXEL_X;
    g_tex_h = _NPIXEL_Y;
  }
  if (!g_texture) return;
  SDL_UpdateTexture(g_texture, nullptr, data, stride * 4);
  SDL_SetRenderDrawColor(g_renderer, 0xF0, 0xF0, 0xF0, 0xFF);
  SDL_RenderClear(g_renderer);
  SDL_Rect target = {0, 0, g_tex_w, g_tex_h};
  SDL_RenderCopy(g_renderer, g_texture, nullptr, &target);
  SDL_RenderPresent(g_renderer);
}

// The next byte of a text input as a key event; false when none is left.
bool Take_Text_Key(Host_Event* ev) {
  if (g_text_keys.empty()) return false;
  *ev = Host_Event();
  ev->type = HOST_EV_KEY;
  ev->value = static_cast<unsigned char>(g_text_keys[0]);
  g_text_keys.erase(0, 1);
  return true;
}

// One SDL event as a host event; false when it means nothing here.
bool Convert(const SDL_Event& s, Host_Event* ev) {
  *ev = Host_Event();
  switch (s.type) {
    case SDL_QUIT: ev->type = HOST_EV_CLOSE; return true;
    case SDL_WINDOWEVENT:
      if (s.window.event == SDL_WINDOWEVENT_CLOSE) {
        ev->type = HOST_EV_CLOSE;
        return true;
      }
      if (s.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        ev->type = HOST_EV_RESIZE;
        ev->w = s.window.data1;
        ev->h = s.window.data2;
        return true;
      }
      if (s.window.event == SDL_WINDOWEVENT_EXPOSED) {
        ev->type = HOST_EV_EXPOSE;
        return true;
      }
      return false;
    case SDL_MOUSEMOTION:
      ev->type = HOST_EV_MOVE;
      ev->x = s.motion.x;
      ev->y = s.motion.y;
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (s.button.button != SDL_BUTTON_LEFT && s.button.button != SDL_BUTTON_RIGHT) return false;
      ev->type = s.type == SDL_MOUSEBUTTONDOWN ? HOST_EV_DOWN : HOST_EV_UP;
      ev->button = s.button.button == SDL_BUTTON_LEFT ? 1 : 2;
      ev->x = s.button.x;
      ev->y = s.button.y;
      return true;
    case SDL_MOUSEWHEEL:
      if (s.wheel.y == 0) return false;
      ev->type = HOST_EV_WHEEL;
      ev->value = s.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -s.wheel.y : s.wheel.y;
      return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      SDL_Keycode k = s.key.keysym.sym;
      if (k == SDLK_LSHIFT || k == SDLK_RSHIFT || k == SDLK_LCTRL || k == SDLK_RCTRL ||
          k == SDLK_LALT || k == SDLK_RALT) {
        ev->type = HOST_EV_MODS;
        ev->value = Modifiers(SDL_GetModState());
        return true;
      }
      if (s.type == SDL_KEYUP) return false;
      int code = Key_Code(s.key.keysym);
      if (!code) return false;
      ev->type = HOST_EV_KEY;
      ev->value = code;
      return true;
    }
    case SDL_TEXTINPUT:
      if (SDL_GetModState() & KMOD_CTRL) return false;
      g_text_keys += Utf8_To_Cp850(s.text.text);
      return Take_Text_Key(ev);
    default: return false;
  }
}

int Wait_Event(Host_Event* ev, int timeout_ms) {
  Keep_Library_Blocks keep;
  if (!g_window) {
    *ev = Host_Event();
    ev->type = HOST_EV_CLOSE;
    return 1;
  }
  if (Take_Text_Key(ev)) return 1;
  Uint32 start = SDL_GetTicks();
  for (;;) {
    SDL_Event s;
    int got;
    if (timeout_ms < 0) {
      got = SDL_WaitEvent(&s);
    } else {
      int left = timeout_ms - static_cast<int>(SDL_GetTicks() - start);
      got = left > 0 ? SDL_WaitEventTimeout(&s, left) : SDL_PollEvent(&s);
    }
    if (!got) return 0;
    if (Convert(s, ev)) return 1;
  }
}

void Warp(int x, int y) {
  if (g_window) SDL_WarpMouseInWindow(g_window, x, y);
}

void Set_Cursor(int kind) {
  Keep_Library_Blocks keep;
  static const SDL_SystemCursor kKinds[] = {SDL_SYSTEM_CURSOR_ARROW, SDL_SYSTEM_CURSOR_HAND,
                                            SDL_SYSTEM_CURSOR_IBEAM, SDL_SYSTEM_CURSOR_WAIT,
                                            SDL_SYSTEM_CURSOR_CROSSHAIR};
  if (!g_window) return;
  if (kind < 0 || kind > 4) kind = 0;
  SDL_Cursor* cursor = SDL_CreateSystemCursor(kKinds[kind]);
  if (!cursor) return;
  SDL_SetCursor(cursor);
  if (g_cursor) SDL_FreeCursor(g_cursor);
  g_cursor = cursor;
}

void Set_Limits(int min_w, int min_h, int max_w, int max_h) {
  if (!g_window) return;
  SDL_SetWindowMinimumSize(g_window, min_w, min_h);
  SDL_SetWindowMaximumSize(g_window, max_w, max_h);
}

int Get_Clipboard(std::string* utf8) {
  Keep_Library_Blocks keep;
  if (!g_window || !SDL_HasClipboardText()) return 0;
  char* text = SDL_GetClipboardText();
  if (!text) return 0;
  *utf8 = text;
  SDL_free(text);
  return 1;
}

int Set_Clipboard(const std::string& utf8) {
  Keep_Library_Blocks keep;
  return g_window && SDL_SetClipboardText(utf8.c_str()) == 0 ? 1 : 0;
}

const Host_Backend kSdl = {"window", Open,       Close,      Present,       Wait_Event,
                           Warp,     Set_Cursor, Set_Limits, Get_Clipboard, Set_Clipboard};

}  // namespace

const Host_Backend* Sdl_Backend() { return &kSdl; }
