#include "platform/font_files.h"

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/host_env.h"
#include "platform/path.h"

namespace {

FT_Library g_library = nullptr;
bool g_library_tried = false;
std::map<std::string, std::vector<FT_Byte>> g_files;  // by file name; empty when missing

// The first folder that holds the file: the program's data folder, the shipped data
// folder, then Debian's fonts-dejavu-core.
std::string Find_Font_File(const char* file) {
  std::vector<std::string> folders;
  if (const char* data = KRVGetEnv_("DATA")) folders.push_back(Host_Path(data) + "/fonts");
  folders.push_back(Host_Path(Shipped_Data_Folder()) + "/fonts");
  folders.push_back("/usr/share/fonts/truetype/dejavu");
  for (const std::string& folder : folders) {
    std::string path = Host_Path_Resolve_Case(folder + "/" + file);
    if (Host_Path_Exists(path)) return path;
  }
  return std::string();
}

const std::vector<FT_Byte>& File_Bytes(const char* file) {
  auto found = g_files.find(file);
  if (found != g_files.end()) return found->second;
  std::vector<FT_Byte>& bytes = g_files[file];
  std::string path = Find_Font_File(file);
  if (!path.empty()) {
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) bytes.clear();
  }
  return bytes;
}

}  // namespace

FT_Face Open_Font_File_Face(const char* file) {
  if (!file) return nullptr;
  if (!g_library_tried) {
    g_library_tried = true;
    if (FT_Init_FreeType(&g_library) != 0) g_library = nullptr;
  }
  if (!g_library) return nullptr;
  const std::vector<FT_Byte>& bytes = File_Bytes(file);
  if (bytes.empty()) return nullptr;
  FT_Face face = nullptr;
  if (FT_New_Memory_Face(g_library, bytes.data(), static_cast<FT_Long>(bytes.size()), 0, &face) !=
      0)
    return nullptr;
  return face;
}
