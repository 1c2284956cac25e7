// Generator of the two steel profile tables of the data folder, "ProfilData.bin" (records of
// 200 bytes, 39 values) and "PROFIL" (records of 160 bytes, 35 values), from a CSV of the
// published dimensions of rolled and hot-finished sections. Every stored section value is
// computed from the dimensions; the column table in profilgen.cpp says what each value is.
// Serves the data build (the profilgen program) and the tests of the profile lookup.
#pragma once

#include <string>
#include <vector>

constexpr int kProfilGenWerte = 39;    // values of a "ProfilData.bin" record
constexpr int kProfilGenTabelle = 35;  // values of a "PROFIL" record

// One row of the dimension table: lengths in mm, slopes in percent.
struct Profil_Abmessung {
  std::string reihe;      // series: IPE, HEA, HEB, HEM, IPN, UPN, LG, LU, T, QR, RR, RO
  std::string name;       // upper case without blanks, as the program looks it up ("HE220B")
  std::string alt_name;   // alternative name ("HEB220"), may be empty
  double h = 0, b = 0;    // height (angles: leg a; tubes: outer diameter) and width
  double tw = 0, tf = 0;  // web (wall) and flange thickness
  double r1 = 0, r2 = 0, r3 = 0;  // root, toe and web-toe radius (hollow: outer, inner radius)
  double neigung_flansch = 0, neigung_steg = 0;  // slope of inner flange faces and web faces, %
  // Where the row stands, for a refusal: the CSV, its line and the row as read
  // ("dimensions.csv:2: \"IPE,IPE750X137,...\""); empty for a row made otherwise.
  std::string zeile;
};

// A profile with its computed values, as both files store it.
struct Profil_Satz {
  Profil_Abmessung abm;
  char form = 0;                        // shape letter: D, U, T, L, R, K
  int code = 0;                         // series code byte
  int flags = 0;                        // flag byte (bit 7 A, bit 6 B, bits 3-5 C, bits 0-2 D)
  char klasse[5] = {0};                 // four-character class code of "PROFIL"
  double werte[kProfilGenWerte] = {0};  // the 39 values as stored in "ProfilData.bin"
};

// The position in a "PROFIL" record of each "ProfilData.bin" value, -1 for values that
// only "ProfilData.bin" keeps; and the factor the reader applies (0.1 for values 12, 13).
int Profil_Tabellen_Spalte(int datei_wert);
double Profil_Lese_Faktor(int datei_wert);

// Reads the CSV as the program reads a text file: code page 850, or UTF-8 (a byte-order mark
// skipped) converted to code page 850, whose names the job file holds; LF, CRLF or CR line
// ends. 1 done, 0 with the reason in error (a character code page 850 lacks, a row of other
// than 12 fields, a dimension that is no number), with the CSV and the line.
int Read_Profil_Abmessungen(const std::string& csv_path, std::vector<Profil_Abmessung>* rows,
                            std::string* error);

// Computes every value of one profile; 1 done, 0 with the reason in error, after the row
// (zeile) or the name: dimensions no section has, or a record the program refuses or cannot
// be asked for, by the rules of its readers (zelkextr/profil.h: names of text in their
// fields, section values a rolled section can have that fit each other; a profile name that
// the job file can hold).
int Compute_Profil_Satz(const Profil_Abmessung& abm, Profil_Satz* satz, std::string* error);

// Writes "ProfilData.bin" and "PROFIL" into the folder; 1 done, 0 with the reason in error
// (nothing is written then). Texts are code page 850.
int Generate_Profil_Files(const std::string& csv_path, const std::string& out_folder,
                          std::string* error);
