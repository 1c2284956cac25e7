// Internal parts of the annex file reader (nadfile.cpp) shared with its checked read
// (nadfile_check.cpp): the token scan, what a checked read notes of every token, where the
// sections of a file stand, and the reader of a whole annex.
#pragma once

#include <climits>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "nad/nadfile.h"
#include "platform/codepage.h"

namespace nadfile {

enum class Scan { kOk, kEnd, kBad };

// Longest token accepted: a double written with "%lf" has at most 309 digits before the
// point and six behind it.
constexpr int kWordMax = 400;

inline bool Is_Space(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// A finite number; "nan" and "inf" do not scan, so a damaged file never puts them into a
// block.
bool Parse_Real(const char* word, double* value);

// A token whose target lies outside the annex being read (a section version, a value read
// and dropped) carries its name and range here.
struct Token_Name {
  const char* name;
  double min = -HUGE_VAL, max = HUGE_VAL;
  bool version = false;  // the version of a section or block
};

// What a checked read notes of every token: where it stood, what it was read into and its
// value, and the first token that was missing or not a number.
struct Read_Check {
  struct Token {
    const void* target;
    const Token_Name* name;
    long offset;
    double value;
  };
  const NAD_Data* annex;
  std::vector<Token> tokens;
  bool failed = false;
  Token failure{};
  Scan failure_state = Scan::kOk;
  bool failure_cut = false;    // the failing word ends with the file
  bool failure_whole = false;  // a whole number was expected
  std::string failure_word;
  std::string failure_line;      // the failing word begins this keyword line
  std::string failure_expected;  // the keyword line expected where the failing word stands
  std::string failure_text;      // the whole message of a failure that is no token's

  // The first word of every keyword line and sub-block line of the file (by its offset)
  // with the line: a number read there lies beyond its section.
  std::map<long, std::string> boundaries;
  // Each section read, in reading order: where its numbers begin and where the reader
  // stopped (complete: it read every number its version holds).
  struct Section_Read {
    const char* keyword;
    long body, end;
    bool complete;
  };
  std::vector<Section_Read> sections;
  long header_end = -1;  // behind the header's last number
  // The annex's name as the file holds it (NUL bytes too) and the offset of its first byte;
  // -1 when the header holds no name.
  std::string name;
  long name_at = -1;
};

// The checked read in progress (Read_NAD_Checked); null while the readers read leniently.
extern thread_local Read_Check* g_check;

// The sub-block lines of the EC3 section.
inline constexpr char kEC3_1Line[] = " EC3-1 Parameter";
inline constexpr char kEC3_8Line[] = " EC3-8 Parameter";

// Where the sections of an annex file stand, found line by line (LF, CRLF or CR line
// ends): each section's keyword line and the first byte behind it, in the file's order,
// and the first fault of that layout (a section keyword twice, or a line that begins with
// a keyword and holds more).
struct Annex_Layout {
  struct Section {
    const char* keyword;
    long line_start;  // the keyword line
    long body;        // the first byte behind it
    int line;
  };
  std::vector<Section> sections;
  long size = 0;
  long fault_at = LONG_MAX;
  std::string fault;
  Control_Byte control;  // the first control byte the format does not allow

  const Section* Find(const char* keyword) const {
    for (const Section& s : sections)
      if (std::strcmp(s.keyword, keyword) == 0) return &s;
    return nullptr;
  }
  // Where the numbers of the section (or header) that begins at body end: the next
  // keyword line, or the end of the file.
  long End_Of(long body) const {
    for (const Section& s : sections)
      if (s.line_start >= body) return s.line_start;
    return size;
  }
};

// Reads the annex; *sections gets the keywords found, *incomplete the first section whose
// reader stopped early (with the offset behind its keyword line). With a layout (a checked
// read) each section is read from where its keyword line stands, and the checked read
// notes where each reader stopped; otherwise each keyword line is searched from the start.
int Read_Annex(std::FILE* file, NAD_Data* annex, std::string* sections, const char** incomplete,
               long* incomplete_at, const Annex_Layout* layout = nullptr);

}  // namespace nadfile
