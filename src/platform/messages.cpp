#include "platform/messages.h"

#include <cstdio>

#include "platform/codepage.h"

namespace {
std::string g_title;
std::vector<std::string> g_lines;
std::vector<std::string> g_recorded;
}  // namespace

int Init_Message_(const char* title) {
  g_title = title ? title : "";
  g_lines.clear();
  return 1;
}

int Set_Message_Title_(const char* title) {
  g_title = title ? title : "";
  return 1;
}

int Fill_Message_(const char* line) {
  g_lines.push_back(line ? line : "");
  return 1;
}

int Draw_Message_() {
  std::string text = g_title;
  for (const std::string& line : g_lines) {
    if (!text.empty()) text += " | ";
    text += line;
  }
  g_recorded.push_back(text);
  std::fprintf(stderr, "varbx: %s\n", Cp850_To_Utf8(text).c_str());
  g_title.clear();
  g_lines.clear();
  return 1;
}

const std::vector<std::string>& Recorded_Messages() { return g_recorded; }

void Reset_Recorded_Messages() { g_recorded.clear(); }
