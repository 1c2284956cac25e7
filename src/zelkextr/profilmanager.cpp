#include "zelkextr/profilmanager.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/bitmaps.h"
#include "platform/codepage.h"
#include "platform/events.h"
#include "platform/fonts.h"
#include "platform/host_env.h"
#include "platform/messages.h"
#include "platform/path.h"
#include "platform/screen.h"
#include "platform/sheets.h"
#include "platform/spawn.h"
#include "ui/dbgalloc.h"
#include "ui/textfile.h"

namespace {

int g_enabled = 0;          // set by Enable_Profilmanager
int g_presence = -1;        // -1 not yet tested, else 1 / 0
char* g_default = nullptr;  // preselected profile, blanks replaced by '~'
char* g_filter = nullptr;   // allowed shape letters
char g_answer[101];         // the chosen name

const char kNewTitle[] = "KRV - Profilmanager 2.0";
const char kOldTitle[] = "KRV - Profilmanager";

void Replace_Text(char** slot, const char* text) {
  if (*slot) Dbg_Free(__FILE__, __LINE__, __func__, *slot);
  *slot = text ? Dbg_Strdup(__FILE__, __LINE__, __func__, text) : nullptr;
}

void Show_Message(const std::vector<const char*>& lines) {
  Init_Message_();
  for (const char* line : lines) Fill_Message_(line);
  Draw_Message_();
}

// Wait box while the profile manager runs: a sheet box in the middle of the screen with two
// lines of text and the "Anima1.bmp" animation (18 frames of 62 x 62 pixels, 63 pixels apart).
// It polls for the manager's window up to 30 times 100 ms apart and animates, a frame every
// 60 ms, while the window exists. Headless no window of another program is visible, so it
// also waits while the started program runs.
void Wait_For_Profilmanager(const char* title, int n, int process_id) {
  const int cx = _NPIXEL_X / 2;
  const int cy = _NPIXEL_Y / 2;
  Save_Screen_Rectangle_(cx - 120, cy - 45, cx + 130, cy + 55);
  Draw_Sheet_Box_(cx - 120, cy - 45, cx + 120, cy + 45);
  int old_colour = pxFgc_(Nearest_RGB_Color_(192, 192, 192));
  pxRect_(cx - 118, cy - 43, cx + 118, cy + 43);
  pxFgc_(_BLACK_CI);
  Pop_RFont_(0x1000);
  const char line1[] = "Warte auf Antwort";
  const char line2[] = "des Profilmanagers";
  pxText_(cx - 25, cy - 5, line1, static_cast<int>(sizeof line1 - 1));
  pxText_(cx - 25, cy + 13, line2, static_cast<int>(sizeof line2 - 1));
  Push_RFont_();
  pxFlsh_();

  auto running = [&] { return FindKRVWindow_(title, n) || Is_Spawned_Program_Running(process_id); };
  for (int i = 0; i < 30 && !FindKRVWindow_(title, n); ++i) {
    if (!Is_Spawned_Program_Running(process_id)) break;
    KRVSleep_(100);
  }
  for (int frame = 0; running(); frame = (frame + 1) % 18) {
    pxDrawPartialTransparentDIB_("Anima1.bmp", 63 * frame, 0, 63 * frame + 61, 61, cx - 100,
                                 cy - 30, cx - 38, cy + 32, 0, 0, 255, 255, 255);
    pxFlsh_();
    KRVSleep_(60);
  }
  Restore_Screen_Rectangle_();
  pxFgc_(old_colour);
}

// True when the answer file is the program's own profile table "PROFIL" (TEMP and DATA name
// the same folder): it is then no answer and must never be deleted.
bool Is_Profil_Table(const std::string& answer_path) {
  const char* data = KRVGetEnv_("DATA");
  if (!data) return false;
  std::error_code ec;
  return std::filesystem::equivalent(answer_path, Host_Path_Format("%s\\PROFIL", data), ec);
}

}  // namespace

// The thin-walled solver's path is not switched here: a section of the program's own table
// is checked on centre lines in the window as in the batch mode, so that the list the window
// writes is the saved job's list; only the manager's own models take the outline path
// (steel/profil_outline.h).
int Enable_Profilmanager() {
  g_enabled = 1;
  return 1;
}

int Is_Profilmanager_Installed() {
  if (!g_enabled) return 0;
  if (g_presence < 0) {
    const char* exec = KRVGetEnv_("EXEC");
    g_presence = exec && Host_Path_Exists(Host_Path_Format("%s\\Seltrix.exe", exec)) ? 1 : 0;
  }
  return g_presence;
}

void Set_Profilmanager_Default(const char* text) {
  Replace_Text(&g_default, text);
  if (g_default)
    for (char* c = g_default; *c; ++c)
      if (*c == ' ') *c = '~';
}

void Set_Profilmanager_Filter(const char* text) { Replace_Text(&g_filter, text); }

std::string Profil_Name_Fehler(std::string_view name) {
  // A NUL byte would cut the name, a control byte would stand in the job file.
  if (const Control_Byte control = Find_Control_Byte_In_Line(name)) return control.what;
  if (name.find(static_cast<char>(kQuoteClose)) != std::string_view::npos)
    return "the byte \xAF (0xAF) closes the profile name in the job file";
  return std::string();
}

int Read_Profilmanager_Answer(std::FILE* file, char* answer, int size, std::string* refused) {
  if (refused) refused->clear();
  if (!file || !answer || size < 2) return 0;
  answer[0] = '\0';
  char line[101];
  int n = 0, c = 0;
  while (n < 100 && (c = std::fgetc(file)) != EOF && c != '\n') line[n++] = static_cast<char>(c);
  // the line end goes (LF or CRLF); a last line without one keeps all its characters
  if (n > 0 && line[n - 1] == '\r') --n;
  // The answer is a profile name the job file can hold; else the job would be saved
  // unreadable. A line with a control byte is not quoted: the byte would reach the terminal.
  const std::string_view text(line, static_cast<size_t>(n));
  if (const std::string why = Profil_Name_Fehler(text); !why.empty()) {
    if (refused) {
      *refused = Find_Control_Byte_In_Line(text) ? "line 1: " + why
                                                 : "line 1 \"" + std::string(text) + "\": " + why;
    }
    return 0;
  }
  line[n] = '\0';
  Copy_Trim_Text(line, answer, size, kTrimLeading | kTrimTrailing);
  return answer[0] != '\0' ? 1 : 0;
}

char* Call_Profilmanager(int) {
  const char* exec = KRVGetEnv_("EXEC");
  if (!exec) return nullptr;
  const int is_new = Is_Profilmanager_Installed();
  const char* title = is_new ? kNewTitle : kOldTitle;
  const int title_length = static_cast<int>(std::strlen(title));
  if (FindKRVWindow_(title, title_length)) {
    Show_Message({"Der Profilmanager ist bereits aktiv.", "Bitte schließen Sie das Fenster",
                  "und versuchen es erneut."});
    return nullptr;
  }

  // An answer left from an earlier call is no answer to this one.
  const char* temp = KRVGetEnv_("TEMP");
  if (temp) {
    std::string stale = Host_Path_Format("%s\\PROFIL", temp);
    if (Host_Path_Exists(stale) && !Is_Profil_Table(stale)) std::remove(stale.c_str());
  }

  std::string program = std::string(exec) + (is_new ? "\\Seltrix" : "\\PROFILE");
  std::string default_arg, filter_arg;
  std::vector<const char*> argv = {program.c_str(), "TRANSFER"};
  if (is_new && g_default) {
    default_arg = std::string("DEFAULT=") + g_default;
    argv.push_back(default_arg.c_str());
  }
  if (is_new && g_filter) {
    filter_arg = std::string("FILTER=") + g_filter;
    argv.push_back(filter_arg.c_str());
  }
  argv.push_back(nullptr);
  int process_id = KRVSpawnv_(KRV_P_NOWAIT, program.c_str(), argv.data());
  if (process_id < 0) {
    Show_Message({"Der Profilmanager konnte nicht gestartet werden."});
    return nullptr;
  }
  Wait_For_Profilmanager(title, title_length, process_id);

  temp = KRVGetEnv_("TEMP");
  if (!temp) return nullptr;
  std::string path = Host_Path_Format("%s\\PROFIL", temp);
  if (Is_Profil_Table(path)) return nullptr;
  std::FILE* file = std::fopen(path.c_str(), "r");
  if (!file) return nullptr;
  std::string refused;
  int found = Read_Profilmanager_Answer(file, g_answer, sizeof g_answer, &refused);
  std::fclose(file);
  std::remove(path.c_str());
  if (!refused.empty()) {
    const std::string line =
        "answer of the profile manager " + path + " " + refused + "; the profile stays as it was";
    Show_Message({line.c_str()});
  }
  return found ? g_answer : nullptr;
}

void Reset_Profilmanager() {
  g_enabled = 0;
  g_presence = -1;
  Replace_Text(&g_default, nullptr);
  Replace_Text(&g_filter, nullptr);
  g_answer[0] = '\0';
}
