#include "platform/path.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <cstdarg>
#include <cstdio>
#include <vector>

std::string Host_Path(const std::string& windows_form) {
  std::string out = windows_form;
  for (char& c : out)
    if (c == '\\') c = '/';
  return out;
}

std::string Host_Path_Format(const char* format, ...) {
  std::vector<char> buffer(512);
  for (;;) {
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(buffer.data(), buffer.size(), format, args);
    va_end(args);
    if (n < 0) return std::string();
    if (static_cast<size_t>(n) < buffer.size()) return Host_Path(std::string(buffer.data(), n));
    buffer.resize(static_cast<size_t>(n) + 1);
  }
}

int Host_Path_Exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 ? 1 : 0;
}

std::string Host_Path_Resolve_Case(const std::string& path) {
  if (Host_Path_Exists(path)) return path;
  size_t slash = path.find_last_of('/');
  std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  DIR* dir = opendir(folder.empty() ? "/" : folder.c_str());
  if (!dir) return path;
  std::string found = path;
  while (dirent* entry = readdir(dir)) {
    if (strcasecmp(entry->d_name, name.c_str()) == 0) {
      found = (slash == std::string::npos ? std::string() : folder + "/") + entry->d_name;
      break;
    }
  }
  closedir(dir);
  return found;
}
