// Fuzz target of the job-file reader: any bytes as a member's job file, read in memory (the
// working folder stays where the fuzzer started, with its relative corpus). A job it accepts
// holds no control byte in its comment but the line feed (0x01 in the file) and none in its
// profile name, and the job file written from it reads back to the same text.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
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
  if (Read_Job_Bytes(std::string_view(reinterpret_cast<const char*>(data), size),
                     Job_File_Name()) != 1)
    return 0;
  auto text = [](const char* s, char line_feed) {
    for (; s && *s; ++s)
      if ((static_cast<unsigned char>(*s) < 0x20 && *s != line_feed) || *s == '\x7F') return false;
    return true;
  };
  if (!text(UserComment.text, '\n') || !text(JobData.profil, '\0')) std::abort();
  const std::string written = Job_File_Text();
  Reset_JobData();
  Reset_UserBlocks();
  if (Read_Job_Bytes(written, Job_File_Name()) != 1 || Job_File_Text() != written) std::abort();
  return 0;
}
