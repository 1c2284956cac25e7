// Fuzz target of the job-file reader: any bytes as a member's job file, read in memory (the
// working folder stays where the fuzzer started, with its relative corpus).
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "app/jobdata.h"
#include "app/jobfile.h"
#include "app/startup.h"
#include "output/userblocks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = Set_Job_Files("FZ", 1) == 1;
  if (!ready) return 0;
  Reset_JobData();
  Reset_UserBlocks();
  Read_Job_Bytes(std::string_view(reinterpret_cast<const char*>(data), size), Job_File_Name());
  return 0;
}
