#include "nad/nadconv.h"

#include <filesystem>
#include <string>

#include "nad/nad.h"
#include "nad/nadfile.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/host_env.h"
#include "platform/path.h"
#include "ui/textfile.h"

int Convert_NAD_Store(std::FILE* store, bool* more) {
  if (more) *more = false;
  int number = 1;
  while (Find_Section_Line(store, "#NAD", nullptr, nullptr) == 1) {
    // A store of real use holds a handful of annexes: a damaged or planted one of thousands
    // must not keep a run busy for seconds.
    if (number > kMaxStoreEntries) {
      if (more) *more = true;
      break;
    }
    // Every entry starts from the standard set: a part the entry lacks (actions, masonry,
    // aluminium) keeps the Eurocode values instead of zeros or the previous entry's values.
    NAD_Data entry;
    Init_NAD_Standard(&entry);
    int code = 0;
    Read_NAD_Int(store, &code);
    char name[100];
    Read_Quoted_String(store, name);
    Read_NAD_EC2(store, &entry.ec2);
    Read_NAD_EC3(store, &entry.ec3, kNadFormStore);
    Read_NAD_EC5(store, &entry.ec5, kNadFormStore);
    Read_NAD_EC0(store, &entry.ec0, kNadFormStore);
    entry.base_code = code;
    entry.annex_code = 0;
    Set_NAD_Name(&entry, name);
    std::string error;
    if (!Save_NAD(number, &entry, &error)) {
      std::fprintf(
          stderr, "varbx: Safeguard_Proper_Version: ERROR 4: an annex file cannot be written: %s\n",
          error.c_str());
      return -1;
    }
    ++number;
  }
  return number - 1;
}

void Safeguard_Proper_Version() {
  // Without DRAM there is no installation to convert: a batch run in a member's folder
  // needs none, so this is not worth a line.
  const char* dram = KRVGetEnv_("DRAM");
  if (!dram) return;
  std::string folder = Host_Path_Format("%s\\NADS", dram);
  if (Host_Path_Exists(folder)) return;  // converted already
  std::error_code error;
  std::filesystem::create_directory(folder, error);
  if (error) {
    std::fprintf(stderr,
                 "varbx: Safeguard_Proper_Version: ERROR 2: the folder %s cannot be created (%s)\n",
                 folder.c_str(), error.message().c_str());
    return;
  }
  if (!Host_Path_Exists(folder)) {
    std::fprintf(
        stderr,
        "varbx: Safeguard_Proper_Version: ERROR 3: the folder %s is missing after its creation\n",
        folder.c_str());
    return;
  }
  const std::string store_path = Host_Path_Format("%s\\NADs-EC2.DEF", dram);
  std::string refused;
  std::FILE* store = Open_Regular_File(store_path, &refused, 16u << 20);
  if (!store && !refused.empty())
    std::fprintf(stderr, "varbx: old annex store %s: %s; it is not converted\n", store_path.c_str(),
                 refused.c_str());
  if (!store) return;  // nothing to convert; the empty folder marks the installation done
  // The store is text: a NUL byte would cut a number or a name where it stands and hand it
  // on to the annex file written from it.
  std::string text;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, store)) > 0;) text.append(buffer, n);
  std::rewind(store);
  if (const Control_Byte control = Find_Control_Byte(text, kBlankControlBytes)) {
    std::fclose(store);
    std::fprintf(stderr, "varbx: old annex store %s line %d: %s; it is not converted\n",
                 store_path.c_str(), control.line, control.what.c_str());
    return;
  }
  bool more = false;
  const int converted = Convert_NAD_Store(store, &more);
  std::fclose(store);
  if (converted < 0) {
    std::filesystem::remove_all(folder, error);
    return;
  }
  std::fprintf(stderr, "varbx: old annex store %s: %d annex%s converted into %s%s\n",
               store_path.c_str(), converted, converted == 1 ? "" : "es", folder.c_str(),
               more ? "; the entries beyond the first 100 are not converted" : "");
}
