// Helpers of the national-annex tests: streams over bytes, the text a writer writes, and
// the layouts of the EC2 and EC5 sections transcribed from the file format (line by line,
// with the version from which a line or an item is held), which generate section texts of
// any version with a distinct value in every position.
#pragma once

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "nad/nad.h"

namespace annex_text {

// A read-only stream over bytes (closed by the caller).
std::FILE* Stream(const std::string& bytes);

// The bytes a writer puts into a stream.
template <class Writer>
std::string Written(Writer write) {
  std::FILE* f = std::tmpfile();
  write(f);
  std::string text;
  std::rewind(f);
  for (int c; (c = std::fgetc(f)) != EOF;) text.push_back(static_cast<char>(c));
  std::fclose(f);
  return text;
}

// One field of a section: an int or a double of the block.
struct Field {
  int* i = nullptr;
  double* d = nullptr;
};

// One token position of a section layout.
struct Item {
  const char* name;             // field name, "" for a value that is read and dropped
  Field (*field)(void* block);  // null for a dropped value
  bool is_int;
  int from;                 // held from this version on
  int to;                   // and up to this version
  const char* format;       // format the writer uses
  bool word_in_12 = false;  // a version 12 file may hold a word here
};

struct Line {
  std::vector<Item> items;
  bool is_version = false;  // the line holding the section version (EC2 line 8)
};

const std::vector<Line>& EC2_Layout();
// EC5 layout behind the version and annex-code lines.
const std::vector<Line>& EC5_Layout();

// A generated section: its text and the value each named field should hold after reading.
struct Section {
  std::string text;
  std::map<std::string, double> expected;  // by field name (array fields as name[i])
};

struct Options {
  Options(int version_ = 18, int annex_code_ = 0, bool words_in_12_ = false,
          std::map<std::string, std::string> replace_ = {})
      : version(version_),
        annex_code(annex_code_),
        words_in_12(words_in_12_),
        replace(std::move(replace_)) {}

  int version = 18;
  int annex_code = 0;
  bool words_in_12 = false;                    // words in the four version-12 places
  std::map<std::string, std::string> replace;  // token text by field name
  // EC5: the values read and dropped are written as the writer writes them from this
  // block (the text a writer of that block should write), not as distinct values.
  const NAD_EC5_Data* dropped_from = nullptr;
};

// EC2 section: token k holds k + 0.25 (doubles) or k (ints); the annex code as given.
Section EC2_Section(const Options& options);
// EC5 section, version and annex-code lines first.
Section EC5_Section(const Options& options);

// EC0 data of a version: building factors (the given number of groups), psi, the version,
// bridge factors (14 pairs a group up to version 3), the bridge psi tables, psi_last and,
// from version 5, the fourth coefficients; values base, base + 0.25, ... in file order.
std::string EC0_Text(int version, int groups, double base);

// Value of a named field of a block.
double EC2_Value(const NAD_EC2_Data& block, const std::string& name);
double EC5_Value(const NAD_EC5_Data& block, const std::string& name);

}  // namespace annex_text
