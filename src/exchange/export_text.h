// The text of an export file, built in memory line by line with printf formats (the
// program runs in the C locale: a point before the decimals) and written in one go through
// the file helper of platform/files.h. Serves every export writer.
#pragma once

#include <string>

struct Export_Text {
  std::string bytes;
  // Appends the formatted text and a line feed.
  void Line(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // Appends an empty line.
  void Empty() { bytes += '\n'; }
  // Appends the formatted text without a line feed.
  void Put(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // Appends each line of a table and a line feed after each.
  template <std::size_t N>
  void Lines(const char* const (&lines)[N]) {
    for (const char* l : lines) Line("%s", l);
  }
  void Repeat(int count, const char* line) {
    for (int i = 0; i < count; ++i) Line("%s", line);
  }
};

// Installed check of a target: the registry file formatted with the EXEC folder exists.
int Export_Installed(const char* registry_format);
// Writes the text as the export file named by the format with Export_Bauteil_Id, in the
// current folder; 1 written; kExportGemeldet when it could not be written (an older file
// stays as it was) or was replaced during the run by a file renamed onto its temporary file,
// after the box "Datenexport" that names the file and why.
// The file carries the job: it is made for the readers of the job file Set_Export_Job named
// (owner, group and bits as platform/files.h gives them).
int Export_Write_File(const char* file_format, const Export_Text& text);

// The job file the export files are made from, as it stands (exists false: none); kept
// until the next call or Reset_Export_Dialog. Run_Export_Dialog sets it for its writers.
struct File_Stand;
void Set_Export_Job(const File_Stand& job);

// Head of the permanent load case of the steel and timber beam editions: two load groups,
// the permanent loads and the self-weight.
extern const char* const kExport_Staendige_Lasten[8];

// Start of span j from the beam's start and the total length of the job's spans (m).
double Export_Feld_Start(int span);
double Export_Gesamtlaenge();
// Refuses an export before the object is created: the box "Datenexport" with the two lines.
void Export_Refuse(const char* line1, const char* line2);
// The point-load rows of span j in table order, as Count_Einzellasten_in_Feld and
// Next_Einzellast_in_Feld give them.
int Export_Lasten_im_Feld(int span, int* rows);
// The loads of one load case of the beam editions: the count, the line loads of every span
// (or one over the whole beam with the uniform-load switch), then the point loads of every
// span in table order; gs (kN/m) is part of the permanent line load. The line-load lines end
// with linie_ende, the point-load lines with punkt_ende.
void Export_Lastfall(Export_Text& t, bool live, double gs, const char* linie_ende,
                     const char* punkt_ende);
