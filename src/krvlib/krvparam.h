// The host's generic parameter block KRVParam (three growable arrays: integers, doubles,
// texts) and its text format, offered for the host's export objects. Every block owns its
// arrays and texts; all allocation goes through the tracked allocators. Not reentrant per
// block. Read and written by krvlib/krvexport.
//
// Text format: "%d %d %d" and a line feed with nInt, nDbl, nStr (0 for a missing array);
// when present the integers (" %d" each) and a line feed, the doubles (" %.6e" each) and a
// line feed, the texts between the bytes 0xAE and 0xAF each followed by a line feed (a null
// text as an empty pair). A text keeps at most 99 characters when read and holds no control
// byte.
#pragma once

#include <cstdio>
#include <string>

struct KRVParam {
  int nInt;
  int nDbl;
  int nStr;
  int* ints;
  double* dbls;
  char** strs;
};

constexpr int kKRVParamTextMax = 99;  // characters of a text kept when read

// Sets every field to 0 without freeing; 0 for null, else 1.
int Clear_KRVParam(KRVParam* param);
// New sizes of the three arrays (negative counts as 0): new entries 0 or null, texts beyond a
// smaller nStr freed, a size of 0 frees its array; an unchanged size leaves its array. 0 for
// null or a failed allocation (the array concerned keeps its old state), else 1.
int Realloc_KRVParam(KRVParam* param, int nInt, int nDbl, int nStr);
// Frees the arrays and every text, then clears; 0 for null, else 1.
int Destroy_KRVParam(KRVParam* param);
// Writes the block; 0 for a null argument or at the first failed write, else 1.
int Write_KRVParam(std::FILE* file, const KRVParam* param);
// Reads a block into the cleared param. For each expected count that is not negative a count
// is read from the file (a negative expected count takes 0 for that array without reading).
// With flags bit 0 the counts of the file are the sizes, else the expected counts; values
// beyond the size are read and dropped. A count the rest of the file cannot hold is refused
// before anything is allocated. The block is text: a value ends at white space or the end of
// the file, and a NUL or another control byte where a value, its end or a text's character
// belongs refuses the block (*error, when given, then says "line 3: a NUL byte is not text";
// empty otherwise). 1 only when every announced value was read; after a failure the param may
// hold arrays: destroy it.
int Read_KRVParam(std::FILE* file, int nInt, int nDbl, int nStr, KRVParam* param, int flags,
                  std::string* error = nullptr);
// Reads up to count doubles " %lf", keeps the first size; stops at the first value that cannot
// be read (or does not end at white space or the end of the file); the number read.
int _Read_Double(std::FILE* file, double* dbls, int count, int size);
// Reads count texts between 0xAE and 0xAF (99 characters kept; the rest of a longer text is
// skipped up to its closing byte, so the next text is read from its start; a control byte in
// a text ends the reading), keeps copies of the first size; the number read, or the index of
// the text whose copy failed.
int _Read_String(std::FILE* file, char** strs, int count, int size);
