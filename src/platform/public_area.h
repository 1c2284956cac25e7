// The host's public area: a named file mapping shared by the host and every component
// program it starts. Here the mapping is the file <TEMP>/<name> (TEMP of the process
// environment). Serves the host job protocol (exchange/hostjob.h) and the stand-in host
// service (tools/krvhost).
//
// A mapping is opened only when it can be trusted: a regular file (no link followed) with
// one name only (a hard link would let the record be written into another file), that
// belongs to the user running the program, that no other user may write, and that holds
// at least the bytes the caller needs. Anything else counts as a mapping that cannot be
// opened, and Public_Area_Refusal says why.
//
// The component reads and writes the mapping through its descriptor (pread, pwrite), never
// through a memory view: a host that truncates the file under a view would end the program
// with SIGBUS. Every access checks that the file still holds the bytes it needs and answers
// 0 when it does not, so a shrunken mapping is a failed access, not a signal.
// State: the reason of the last refusal; a handle owns its descriptor until CloseHandle.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

constexpr unsigned FILE_MAP_ALL_ACCESS = 0xF001F;
constexpr const char* kPublicAreaName = "Windows_Global_Data_Storage";

struct Public_Mapping;  // descriptor of an opened mapping
using HANDLE = Public_Mapping*;

// Smallest size a mapping must have to be opened (bytes); the job record of the protocol
// ends at 2620. Tests may raise or lower it.
void Set_Public_Area_Min_Size(std::size_t bytes);

// Opens the named mapping <TEMP>/name; null when it is missing, not trusted or too small
// (the reason then in Public_Area_Refusal).
HANDLE OpenFileMappingA(unsigned access, int inherit, const char* name);
// Why the last OpenFileMappingA refused its mapping, with the file's path
// ("/tmp/Windows_Global_Data_Storage: 2 links"); empty after a successful open.
const std::string& Public_Area_Refusal();

// 1 while the mapping still holds its first n bytes.
int Public_Area_Holds(HANDLE mapping, std::size_t n);
// Reads n bytes at offset into out; 1 when the mapping held them all, 0 when it no longer
// does (shrunk, gone) or the read failed.
int Read_Public_Area(HANDLE mapping, std::size_t offset, void* out, std::size_t n);
// Writes n bytes at offset; 1 done, 0 when the mapping no longer holds those bytes (nothing
// is written then: the file is not grown back) or the write failed.
int Write_Public_Area(HANDLE mapping, std::size_t offset, const void* data, std::size_t n);
// Takes the 32-bit word at offset from expected to desired as one step among the
// components (an advisory record lock on the word serialises them): 1 swapped; 0 the word
// held another value, or another component kept the word's record lock for longer than a
// moment; -1 the mapping no longer holds the word.
int Compare_Exchange_Public_Area(HANDLE mapping, std::size_t offset, int32_t expected,
                                 int32_t desired);
// Writes what was written back to the file's storage; non-zero when done.
int Flush_Public_Mapping(HANDLE mapping);
// Closes the handle; non-zero when done.
int CloseHandle(HANDLE mapping);

// The file of the named mapping: <TEMP>/name; empty when TEMP is not set.
std::string Public_Area_Path(const char* name);
