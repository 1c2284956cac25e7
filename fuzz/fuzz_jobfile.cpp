// Fuzz target of the job-file reader: any bytes as a member's job file.
#include <cstdint>
#include <cstdio>

#include "app/jobdata.h"
#include "app/jobfile.h"
#include "app/startup.h"
#include "fuzz_folder.h"
#include "output/userblocks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = [] {
    Enter_Fuzz_Folder();
    return Set_Job_Files("FZ", 1) == 1;
  }();
  if (!ready) return 0;
  std::FILE* f = std::fopen(Job_File_Name().c_str(), "wb");
  if (!f) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);
  Reset_JobData();
  Reset_UserBlocks();
  Read_Job_File();
  return 0;
}
