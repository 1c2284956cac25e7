#include "platform/host_env.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/files.h"

#ifndef VARBX_SHIPPED_DATA
#define VARBX_SHIPPED_DATA "data"
#endif

const KRV_Stdio_Table* _KRV_STDIO_FCT = nullptr;

namespace {
int g_wheel_activity = 1;
}

int KRVSetStdioFctPtr_(const KRV_Stdio_Table* table) {
  _KRV_STDIO_FCT = table;
  return 1;
}

int Set_MouseWheel_Activity_(int on) {
  g_wheel_activity = on ? 1 : 0;
  return 1;
}

int Get_MouseWheel_Activity() { return g_wheel_activity; }

const char* Shipped_Data_Folder() { return VARBX_SHIPPED_DATA; }

const char* KRVGetEnv_(const char* name) {
  if (!name) return nullptr;
  const char* value = std::getenv(name);
  if (value && *value) return value;
  if (std::strcmp(name, "DATA") == 0) return Shipped_Data_Folder();
  return nullptr;
}

int CurOb_Application_Number_() {
  const char* value = std::getenv("VARBX_APP");
  if (!value || !*value) return 99;
  char* end = nullptr;
  long n = std::strtol(value, &end, 10);
  if (end == value) return 99;
  return static_cast<int>(n);
}

int KRVFrameHandle_() {
  int id = static_cast<int>(getpid());
  return id != 0 ? id : 1;
}

namespace {
// The environment value, else the current folder (its parent when parent is set).
std::string Value_Or_Folder(const char* name, bool parent) {
  const char* value = std::getenv(name);
  if (value && *value) return value;
  const std::string folder = Current_Folder();
  size_t slash = folder.find_last_of('/');
  if (slash == std::string::npos) return folder;
  if (parent) return slash == 0 ? std::string("/") : folder.substr(0, slash);
  return folder.substr(slash + 1);
}
}  // namespace

const char* CurOb_Rootpath_() {
  static std::string root;
  root = Value_Or_Folder("VARBX_ROOT", true);
  return root.c_str();
}

const char* CurOb_Identification_() {
  static std::string id;
  // As given: a longer name cut to 7 characters would name another object, and the job
  // protocol refuses what is no identification.
  id = Value_Or_Folder("VARBX_OBJECT", false);
  return id.c_str();
}
