// One point of a reinforced-concrete beam handed to the design of a beam point: the section,
// the design options and the design internal forces in, the required reinforcement and the
// result flags out. Filled by the beam's concrete check, completed by Calc_Stab_Bemessung.
#pragma once

// Result flags of a designed point.
enum Stab_Bem_Flag {
  STAB_BEM_EINGABE = 1,  // input rejected, no design
  STAB_BEM_BIEGUNG = 2,  // bending design failed
  STAB_BEM_SCHUB = 4,    // shear design failed
  STAB_BEM_GRAD = 0x10,  // reinforcement ratio above 8.001 %
  STAB_BEM_RISS = 0x20,  // crack minimum reinforcement failed
  // With STAB_BEM_SCHUB: the shear the struts were checked with lies above V_Rd,max ...
  STAB_BEM_STREBE = 0x40,
  // ... and it was the shear at the support's face (V_rand), not V itself.
  STAB_BEM_STREBE_RAND = 0x80,
  // The bending design put reinforcement on the compressed side: the upper layer under a
  // sagging moment, the lower layer under a hogging one.
  STAB_BEM_DRUCK_OBEN = 0x100,
  STAB_BEM_DRUCK_UNTEN = 0x200,
  // The struts were made steeper than the strut-angle rule gives, so that V_Rd,max reaches
  // the shear they carry (EN 1992-1-1 6.2.3 (2), (3)); cot_theta holds the angle taken.
  STAB_BEM_STEILER = 0x400,
};

struct Stab_BemPunkt {
  // in
  int beton_klasse;       // 0..8: C12/15 .. C50/60
  int schubbemessung;     // shear design
  int rissnachweis;       // crack check
  int reserve;            // reserved switch of the job, passed unchanged
  int plattenstreifen;    // design as a slab strip
  int strebenwinkel_min;  // strut angle minimised
  // 1: the beam is statically indeterminate and its moments come from the linear-elastic
  // analysis, so x/d is held to the code's limit.
  int statisch_unbestimmt;
  double h;        // section height, cm
  double b;        // section width, cm
  double r;        // axis distance of the reinforcement, cm
  double d_stab;   // bar diameter of the crack check, mm
  double d_druck;  // diameter of the compression-side bars, mm (0: none given)
  double wk;       // permitted crack width, mm
  double M;        // design moment, kNm, sagging positive
  double V;        // design shear force, kN
  // kN: the shear force the struts carry where it exceeds V (at a support's face where V is
  // held near the support); 0 or less: V itself.
  double V_rand;
  // out; -1.0 marks a value that could not be determined
  int flags;        // Stab_Bem_Flag bits
  double as_oben;   // cm², upper layer
  double as_unten;  // cm², lower layer
  double asw;       // cm²/m, shear reinforcement
  double as_min;    // cm², crack minimum reinforcement
  double asw_min;   // cm²/m, minimum shear reinforcement
  double vrd_max;   // kN, V_Rd,max of the shear design (0 when none was made)
  double grad;      // reinforcement ratio, % of b x h
  // The material values the design took: partial factors of concrete and reinforcement and
  // the limit of x/d (0: none); of the reinforcement's design line (EN 1992-1-1 3.2.7 (2))
  // f_yd and the stress f_tud at its end eps_ud (N/mm², eps_ud a plain number); -1.0 where
  // no design was made.
  double gamma_c, gamma_s, xd_grenze;
  double f_yd, f_tud, eps_ud;
  // x/d at which the tension steel reaches its strain limit eps_yd (the bound of x/d where
  // xd_grenze sets none); -1.0 where no design was made.
  double xd_fliessen;
  // The shear design's strut angle cot theta and lever arm z (cm); -1.0 where no shear design
  // was made or it failed.
  double cot_theta, z_schub;
  // v_min of the shear design's V_Rd,c (EN 1992-1-1 (6.2b)), N/mm²; -1.0 where none was taken.
  double v_min;
};
