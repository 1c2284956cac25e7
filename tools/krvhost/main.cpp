// krvhost: the stand-in host job service, to try the export by hand.
//   krvhost [--working MS] [--answer 2|3|4] [--silent] [--long] [--unterminated]
//           [--truncate BYTES]
// creates $TEMP/Windows_Global_Data_Storage and answers job 3 until interrupted.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "krvhost/krvhost.h"

namespace {
volatile int g_stop = 0;
void On_Signal(int) { g_stop = 1; }
}  // namespace

int main(int argc, char** argv) {
  Krv_Host_Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--working" && i + 1 < argc)
      o.working_ms = std::atoi(argv[++i]);
    else if (a == "--answer" && i + 1 < argc)
      o.answer = std::atoi(argv[++i]);
    else if (a == "--silent")
      o.answer = 0;
    else if (a == "--long")
      o.reply = 2;
    else if (a == "--unterminated")
      o.reply = 3;
    else if (a == "--truncate" && i + 1 < argc)
      o.truncate_to = std::atoi(argv[++i]);
    else {
      std::fprintf(stderr,
                   "usage: krvhost [--working MS] [--answer 2|3|4] [--silent] [--long] "
                   "[--unterminated] [--truncate BYTES]\n");
      return 2;
    }
  }
  const char* temp = std::getenv("TEMP");
  if (!temp || !*temp) {
    std::fprintf(stderr, "krvhost: TEMP is not set\n");
    return 1;
  }
  std::string error;
  if (!Krv_Host_Create_Area(temp, &error)) {
    std::fprintf(stderr, "krvhost: %s\n", error.c_str());
    return 1;
  }
  std::signal(SIGINT, On_Signal);
  std::signal(SIGTERM, On_Signal);
  std::fprintf(stderr, "krvhost: serving %s/Windows_Global_Data_Storage\n", temp);
  Krv_Host_Run(o, &g_stop);
  return 0;
}
