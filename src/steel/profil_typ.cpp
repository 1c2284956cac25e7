#include "steel/profil_typ.h"

#include <cstring>

#include "zelkextr/profil.h"

namespace {

bool Prefix(const char* name, const char* prefix) {
  return std::strncmp(name, prefix, std::strlen(prefix)) == 0;
}

}  // namespace

int Get_Profil_Type(int table_code, const char* name) {
  if (!name) return -1;
  if (table_code > 0) {
    if (const int art = Get_Profil_Art(name)) return art;
  }
  const unsigned char first = static_cast<unsigned char>(name[0]);
  if (first == 'I' || first == 'H' || first == 'S') return kForm_I;
  if (Prefix(name, "DIL")) return kForm_I;
  if (first == 'W') return kForm_I;
  if (first == 'U' || first == 'C') return kForm_U;
  if (first == 'L') return kForm_L;
  if (first == 'Z') return kForm_Z;
  if (Prefix(name, "1/2I")) return kForm_T;
  // 0xAB: the one-half sign of code page 850 (half I sections)
  if (first == 'T' || first == 0xAB || Prefix(name, "TB")) return kForm_T;
  if (Prefix(name, "MSH") || first == 'M' || Prefix(name, "QR") || Prefix(name, "RR")) {
    return kForm_Hollow;
  }
  if (first == 'R') return kForm_Tube;
  if (Prefix(name, "Q23")) return kForm_Q23;
  if (Prefix(name, "Q24")) return kForm_Q24;
  if (Prefix(name, "Q22")) return kForm_Q22;
  if (Prefix(name, "Q31")) return kForm_Q31;
  return -1;
}

int Get_Profil_Type_Name(int shape_code, float* out, const float* in, char* name) {
  const char* type_name = nullptr;
  int n = 4;
  switch (shape_code) {
    case kForm_Q31: type_name = "Q31", n = 8; break;
    case kForm_Q23: type_name = "Q23", n = 8; break;
    case kForm_Q24: type_name = "Q24", n = 8; break;
    case kForm_Q22: type_name = "Q22", n = 6; break;
    case kForm_I:
    case kForm_I_Turned: type_name = "I-Querschnitt  "; break;
    case kForm_T: type_name = "T-Querschnitt  "; break;
    case kForm_U: type_name = "U-Querschnitt  "; break;
    case kForm_Hollow: type_name = "M-Querschnitt  "; break;
    case kForm_L: type_name = "L-Querschnitt  "; break;
    case kForm_Z: type_name = "Z-Querschnitt  "; break;
    case kForm_Tube: type_name = "R-Querschnitt  "; break;
    default: break;
  }
  if (out && in) {
    for (int i = 0; i < n; ++i) out[i] = in[i];
    if (shape_code == kForm_Z) out[1] = 2.0f * in[1] - in[2];
  }
  if (type_name && name) std::strcpy(name, type_name);
  return n;
}
