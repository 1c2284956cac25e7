// The one path helper. The program forms its paths in Windows form ("%s\NAD\%s.NAD");
// every path goes through here before a file is opened, and is joined with '/'.
// File names and their case stay as written.
#pragma once

#include <string>

// The path of a Windows-form path: backslashes become '/'.
std::string Host_Path(const std::string& windows_form);

// printf-style: formats the Windows-form path, then as Host_Path.
std::string Host_Path_Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Resolves the last component case-insensitively in its folder when the exact name
// does not exist ("layout.bmp" finds "Layout.bmp"); the path as given otherwise.
std::string Host_Path_Resolve_Case(const std::string& path);

// 1 when the path names an existing file or folder.
int Host_Path_Exists(const std::string& path);
