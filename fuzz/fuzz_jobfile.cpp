// Fuzz target of the job-file reader: any bytes as a member's job file.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "app/jobdata.h"
#include "app/jobfile.h"
#include "app/startup.h"
#include "output/userblocks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = [] {
    char dir[] = "/tmp/varbx-fuzz-XXXXXX";
    if (!mkdtemp(dir) || chdir(dir) != 0) std::abort();
    std::freopen("/dev/null", "w", stderr);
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
