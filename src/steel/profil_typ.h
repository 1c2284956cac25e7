// Profile names and shape codes of the profile module: the shape code of a rolled profile's
// name and the type name and dimension count of a shape given by its dimensions. The
// outline generator (steel/profil_outline.h) finds the shape of a section again from its
// name, so a shape given by dimensions carries its type name as its name. Stateless; serves
// the profile module and the outline generator.
#pragma once

// Shape codes of the profile module.
constexpr int kForm_Invalid = 99999;  // parameter record that names no section
constexpr int kForm_Values = -1;      // section given by its values (negative codes)
constexpr int kForm_Rolled = 0;       // rolled profile taken from the profile tables by name
constexpr int kForm_I = 1;            // I section (rolled I, H, S, W, DIL profiles)
constexpr int kForm_T = 2;            // T section, also half I sections
constexpr int kForm_U = 3;            // channel (U, C)
constexpr int kForm_Hollow = 4;       // rectangular hollow section (MSH, M, QR, RR)
constexpr int kForm_L = 5;            // angle
constexpr int kForm_Z = 6;            // Z section
constexpr int kForm_Tube = 7;         // circular tube (R)
constexpr int kForm_Q31 = 8;          // welded box girder with projecting flanges
constexpr int kForm_Q23 = 9;          // welded girder, two webs, two separate bottom flanges
constexpr int kForm_Q24 = 10;         // welded box with a raised bottom plate
constexpr int kForm_Flat = 11;        // flat bar (closed form)
constexpr int kForm_Round = 12;       // solid circular bar (closed form)
constexpr int kForm_Q22 = 13;         // welded I section with unequal flanges
constexpr int kForm_I_Turned = 14;    // I section turned by 90 degrees
constexpr int kForm_Import = 99;      // section imported from the cross-section program

// Shape code of the name: the profile kind of the profile tables when the table code is > 0
// and they know the name, else by the name's first characters (case-sensitive); -1 when
// none applies.
int Get_Profil_Type(int table_code, const char* name);

// Copies 4, 6 or 8 dimensions of the shape code from in to out (the Z section's second
// becomes 2 d2 - d3, the width from the web's centre line) and writes the shape's type name
// into name (at least 16 bytes) when the code has one; the number of dimensions copied.
int Get_Profil_Type_Name(int shape_code, float* out, const float* in, char* name);
