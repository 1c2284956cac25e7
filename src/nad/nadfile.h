// National-annex files (.NAD, code page 850): the header "NAD/Version 1" with base code,
// quoted name and annex code, then one section per block of NAD_Data, each behind a line
// holding only its keyword ("#EC0", "#EC2", "#EC3", "#EC5", "#EC6", "#EC9") and each with
// its own version. Numbers are white-space separated tokens, so line breaks matter only
// where a line is searched by its keyword; readers accept CRLF and LF, writers write LF.
// The readers accept every older section version and give the fields it lacks their
// initial or derived values. Serves the active annex (nad/nad.h) and the conversion of the
// old annex store (nad/nadconv.h), which reads the same sections in its own layout.
#pragma once

#include <cstddef>
#include <cstdio>
#include <span>
#include <string>

#include "nad/nad.h"

// Section versions the writers write.
constexpr int kNadHeaderVersion = 1;
constexpr int kNadEC0Version = 5;
constexpr int kNadEC2Version = 18;
constexpr int kNadEC3_1Version = 4;
constexpr int kNadEC3_8Version = 4;
constexpr int kNadEC5Version = 17;
constexpr int kNadEC6Version = 1;
constexpr int kNadEC9Version = 4;

// Where a section is read from: an annex file, or an entry of the old annex store
// (the steel, timber and actions parts are then searched by their own keyword lines).
constexpr int kNadFormStore = 0;
constexpr int kNadFormFile = 1;

// Reads a whole annex file over the record: 1 when the header was read, 0 when the file
// does not begin with "NAD/Version" and a number (the record is then unchanged). A section
// whose keyword is missing leaves its block as it was; damaged sections are read as far as
// they go. The name keeps its first 25 characters, control characters become blanks.
int Read_NAD(std::FILE* file, NAD_Data* annex);

// Reads a whole annex file over the record and checks it: every number of every section
// present and within the range of its field (NAD_Fields), every section holding exactly
// the numbers of its version (nothing behind them up to the next keyword line, nothing
// between the header and the first section), each section keyword once and alone on its
// line, and the concrete and timber sections, which the design reads, present. Sections
// are read from where their keyword lines stand (LF, CRLF or CR line ends). 1 read and accepted;
// 0 the file does not begin with "NAD/Version" and a number; -1 refused: *error says where
// and why ("line 179: EC2 gamma_c[0] -1.5 outside 1..3 (...)"). Unless 1, the record is
// unchanged.
int Read_NAD_Checked(std::FILE* file, NAD_Data* annex, std::string* error);

// Meaning and range of one number of an annex file: a field (or array) of NAD_Data.
struct NAD_Field {
  const char* section;  // "EC0", "EC2", "EC3-1", "EC3-8", "EC5", "EC6", "EC9" or "header"
  const char* name;     // the field's name in its block
  size_t offset;        // in NAD_Data
  size_t count;         // elements of an array, 1 for a single value
  bool integer;
  double min, max;
  bool above_min;  // min itself lies outside the range
  const char* meaning;
};

// Every number an annex file holds, in the order of the sections; the range a checked read
// enforces and the documentation lists.
std::span<const NAD_Field> NAD_Fields();
bool NAD_In_Range(const NAD_Field& field, double value);
// "1..3", "0 (excluded)..1", "from 0", "any whole number".
std::string NAD_Range_Text(double min, double max, bool above_min);

// Section readers, each from the file's current position: 1 read, 0 stopped early.
// Read_NAD_EC0 keeps what it does not read; the others start from initial values.
int Read_NAD_EC0(std::FILE* file, NAD_EC0_Data* block, int form);
int Read_NAD_EC2(std::FILE* file, NAD_EC2_Data* block);
int Read_NAD_EC3(std::FILE* file, NAD_EC3_Data* block, int form);
int Read_NAD_EC5(std::FILE* file, NAD_EC5_Data* block, int form);
int Read_NAD_EC6(std::FILE* file, NAD_EC6_Data* block);
int Read_NAD_EC9(std::FILE* file, NAD_EC9_Data* block);

// Writes the header and all six sections, each with the version the writers write.
void Write_NAD(std::FILE* file, const NAD_Data* annex);

// Section writers (the section without its keyword line).
void Write_NAD_EC0(std::FILE* file, const NAD_EC0_Data* block);
void Write_NAD_EC2(std::FILE* file, const NAD_EC2_Data* block);
void Write_NAD_EC3(std::FILE* file, const NAD_EC3_Data* block);
void Write_NAD_EC5(std::FILE* file, const NAD_EC5_Data* block);
void Write_NAD_EC6(std::FILE* file, const NAD_EC6_Data* block);
void Write_NAD_EC9(std::FILE* file, const NAD_EC9_Data* block);

// Writes the annex as the numbered user annex "DRAM\NADS\<number>.NAD". Nothing is written
// when DRAM is not set or the file cannot be created; an existing file is replaced only
// by a complete one. 1 written; 0 not (*error, when given, names the file and the reason).
int Save_NAD(int number, const NAD_Data* annex, std::string* error = nullptr);

// Searches forward, line by line (lines of up to 299 characters), for a line that begins
// with keyword. 1: found, the file stands behind that line, and a number written behind
// the keyword is stored in *number when number is not null. 2: a line beginning with
// stop_word came first; 0: the end of the file came first; in both cases the file is put
// back to where the search began.
int Find_Section_Line(std::FILE* file, const char* keyword, const char* stop_word, int* number);

// Reads one white-space separated whole-number token into *value: 1 read, 0 (value
// unchanged) at the end of the file or for a token that is not a 32-bit whole number.
int Read_NAD_Int(std::FILE* file, int* value);
