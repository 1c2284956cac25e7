#include "output/userblocks.h"

#include <cstdlib>
#include <cstring>

#include "ui/textfile.h"
#include "ui/txb.h"

namespace {
constexpr UserComment_Struct kInitialComment = {1, "zum Durchlaufträger", nullptr, 1};
constexpr int kInitialSwitches[PROPTS_COUNT] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 0};
}  // namespace

UserComment_Struct UserComment = kInitialComment;
int PROPTS_Switches[PROPTS_COUNT] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 0};

void Reset_UserBlocks() {
  std::free(UserComment.text);
  UserComment = kInitialComment;
  std::memcpy(PROPTS_Switches, kInitialSwitches, sizeof PROPTS_Switches);
}

void Set_UserComment_Text(const char* text) {
  std::free(UserComment.text);
  UserComment.text = text ? strdup(text) : nullptr;
}

int Read_GlobalUserText(std::FILE* file) {
  int version = 0;
  if (!Find_Keyword_Line("GLOBALUSERTEXT", file, &version)) return 0;
  std::fscanf(file, "%d", &UserComment.flag);
  std::free(UserComment.text);
  UserComment.text = Read_TXB_Block(file);
  return UserComment.text ? 1 : 0;
}

void Write_GlobalUserText(std::FILE* file) {
  std::fprintf(file, "\nGLOBALUSERTEXT 1\n");
  std::fprintf(file, "%d\n", UserComment.flag);
  Write_TXB_Block(file, UserComment.text);
  std::fprintf(file, "\n");
}

int Read_PROPTS(std::FILE* file) {
  if (!Find_Keyword_Line("PROPTS", file, nullptr)) return 0;
  int* s = PROPTS_Switches;
  int more = 0;
  std::fscanf(file, "%d%d%d%d%d%d%d%d%d%d%d", &s[0], &s[1], &s[2], &s[3], &s[4], &s[5], &s[6],
              &s[7], &s[8], &s[9], &more);
  if (more) {
    int next = 0;
    std::fscanf(file, "%d%d%d%d%d", &s[10], &s[11], &s[12], &s[13], &next);
  }
  return 1;
}

void Write_PROPTS(std::FILE* file) {
  const int* s = PROPTS_Switches;
  std::fprintf(file, "\nPROPTS\n");
  std::fprintf(file, " %d %d %d %d %d %d %d %d %d %d 1", s[0], s[1], s[2], s[3], s[4], s[5], s[6],
               s[7], s[8], s[9]);
  std::fprintf(file, " %d %d %d %d 0\n", s[10], s[11], s[12], s[13]);
}
