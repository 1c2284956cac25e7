// Host services that the program needs in both modes: the stdio table hand-over, the
// host environment values, the running application's number and the mouse-wheel switch.
// These stand in for the host installation; they work before and without a window.
#pragma once

// The program's table of standard I/O routines as the host indexes it: word 0 is the
// count (18), then fopen, fclose, fread, fwrite, ferror, fscanf, fprintf, fseek, ftell,
// fsetpos, fgetpos, fgets, fgetc, fputs, fputc, ungetc, sscanf, sprintf.
using KRV_Stdio_Fct = void (*)();
struct KRV_Stdio_Table {
  int count;
  KRV_Stdio_Fct fct[18];
};

// Position of each routine in the table, counted as the host counts words (count = 0).
enum KRV_Stdio_Word {
  KRV_STDIO_FOPEN = 1,
  KRV_STDIO_FCLOSE,
  KRV_STDIO_FREAD,
  KRV_STDIO_FWRITE,
  KRV_STDIO_FERROR,
  KRV_STDIO_FSCANF,
  KRV_STDIO_FPRINTF,
  KRV_STDIO_FSEEK,
  KRV_STDIO_FTELL,
  KRV_STDIO_FSETPOS,
  KRV_STDIO_FGETPOS,
  KRV_STDIO_FGETS,
  KRV_STDIO_FGETC,
  KRV_STDIO_FPUTS,
  KRV_STDIO_FPUTC,
  KRV_STDIO_UNGETC,
  KRV_STDIO_SSCANF,
  KRV_STDIO_SPRINTF
};

// The table the program registered; null until KRVSetStdioFctPtr_.
extern const KRV_Stdio_Table* _KRV_STDIO_FCT;

// Registers the program's stdio table; 1.
int KRVSetStdioFctPtr_(const KRV_Stdio_Table* table);

// Switches mouse-wheel events on (1, the start state) or off (0: turns of the wheel do
// not reach the program); 1.
int Set_MouseWheel_Activity_(int on);
int Get_MouseWheel_Activity();

// A folder of the host installation ("DATA", "DRAM", "EXEC", "TEMP", "HOME"), without a
// trailing separator; null when not set. Read from the process environment; DATA falls back
// to the data folder shipped with the program, so a fresh machine needs no setup.
const char* KRVGetEnv_(const char* name);

// The running host application's number: the environment value VARBX_APP, 99 when unset.
int CurOb_Application_Number_();

// The program's window id for the host: the process id (never 0).
int KRVFrameHandle_();

// The current object of the host: the project root (VARBX_ROOT, else the parent of the
// current folder) and the object's identification (VARBX_OBJECT, else the name of the
// current folder), both as given. Static buffers.
const char* CurOb_Rootpath_();
const char* CurOb_Identification_();

// The shipped data folder (the fallback of DATA).
const char* Shipped_Data_Folder();
