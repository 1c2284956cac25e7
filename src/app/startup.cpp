#include "app/startup.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/jobdata.h"
#include "app/jobfile.h"
#include "app/mainsheet.h"
#include "app/usage.h"
#include "beam/analysis.h"
#include "beam/results.h"
#include "nad/nad.h"
#include "output/ergebnis_uxl.h"
#include "output/uxlgraf.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/path.h"
#include "platform/uxl_view.h"
#include "platform/window.h"
#include "zelkextr/profilmanager.h"

Job_Files_Struct Job_Files = {};
Host_Folders_Struct Host_Folders = {};
int Resize_Flag = 0;
int Return_Flag = 1;

namespace {
template <typename F>
KRV_Stdio_Fct As_Fct(F* f) {
  return reinterpret_cast<KRV_Stdio_Fct>(f);
}
}  // namespace

const KRV_Stdio_Table Stdio_Fct_Table = {
    18,
    {As_Fct(&std::fopen), As_Fct(&std::fclose), As_Fct(&std::fread), As_Fct(&std::fwrite),
     As_Fct(&std::ferror), As_Fct(&std::fscanf), As_Fct(&std::fprintf), As_Fct(&std::fseek),
     As_Fct(&std::ftell), As_Fct(&std::fsetpos), As_Fct(&std::fgetpos), As_Fct(&std::fgets),
     As_Fct(&std::fgetc), As_Fct(&std::fputs), As_Fct(&std::fputc), As_Fct(&std::ungetc),
     As_Fct(&std::sscanf), As_Fct(&std::sprintf)}};

int Register_Stdio_Table() { return KRVSetStdioFctPtr_(&Stdio_Fct_Table); }

int Init_Host_Stdio() {
  Register_Stdio_Table();
  return Set_MouseWheel_Activity_(1);
}

int Set_Job_Files(const char* base_name, int position) {
  if (std::strlen(base_name) >= sizeof Job_Files.base_name) return 0;
  std::snprintf(Job_Files.base_name, sizeof Job_Files.base_name, "%s", base_name);
  int n1 = std::snprintf(Job_Files.title_file_name, sizeof Job_Files.title_file_name, "%s_%02d.TXT",
                         base_name, position);
  int n2 = std::snprintf(Job_Files.list_file_name, sizeof Job_Files.list_file_name, "%s_%02d.UXL",
                         base_name, position);
  return (n1 > 0 && n1 < kTitleFileNameSize && n2 > 0 && n2 < kListFileNameSize) ? 1 : 0;
}

void Read_Position_Title() {
  Job_Files.position_title[0] = '\0';
  // Read without blocking: a FIFO or a device at the title's name must not hold the run; a
  // link another user planted there is not followed (its target's first line would stand in
  // the list).
  std::string bytes, error;
  int found = Read_Member_File(Job_Files.title_file_name, &bytes, &error, 1u << 20);
  if (found < 0) {
    std::fprintf(stderr, "varbx: title file %s: %s; the position has no title\n",
                 Job_Files.title_file_name, error.c_str());
    return;
  }
  // The first line (up to a line feed or a carriage return). It is text: a NUL byte would
  // cut it, a control byte would stand in the list's head. An editor may have saved it as
  // UTF-8, with or without a byte-order mark: then it is converted to the program's code
  // page 850 (a character the code page lacks becomes "?"); otherwise it is code page 850
  // already.
  std::string line(Without_Utf8_Bom(bytes));
  line.resize(std::min(line.find_first_of("\n\r"), line.size()));
  if (const Control_Byte control = Find_Control_Byte_In_Line(line)) {
    std::fprintf(stderr, "varbx: title file %s line 1: %s; the position has no title\n",
                 Job_Files.title_file_name, control.what.c_str());
    return;
  }
  if (Is_Utf8_Text(line)) line = Utf8_To_Cp850(line);
  // As far as the title holds it.
  line.resize(std::min(line.size(), sizeof Job_Files.position_title - 1));
  std::memcpy(Job_Files.position_title, line.c_str(), line.size() + 1);
}

namespace {

// Copies a folder from the process environment; 0 (with a line on stderr) when it is
// missing or too long for its buffer.
int Get_Folder(const char* name, char* buffer, size_t reserve) {
  const char* value = std::getenv(name);
  if (!value) {
    std::fprintf(stderr, "varbx: the environment value %s is not set\n", name);
    return 0;
  }
  if (std::strlen(value) + reserve >= static_cast<size_t>(kFolderSize)) {
    std::fprintf(stderr, "varbx: the environment value %s is too long\n", name);
    return 0;
  }
  std::snprintf(buffer, kFolderSize, "%s", value);
  return 1;
}

// Why the member's results are not complete, or null when every point was analysed and
// checked with every load of the job.
const char* Undetermined_Results() {
  if (const char* grund = Beam_Result_Failure()) return grund;
  for (int k = 0; k < Anz_Einzellasten(JobData); ++k)
    if (Point_Load_Note(JobData, k)) return "a point load outside the beam's spans does not act";
  if (Unvollstaendige_Ergebnisse() > 0) return "the list marks results as \"nicht bestimmbar\"";
  const Beam_Results_Struct& r = Beam_Results;
  if ((JobData.material == MATERIAL_HOLZ || JobData.material == MATERIAL_STAHL) &&
      (r.ausn_fehler || r.ausn_n == 0))
    return "not every point could be checked";
  if (JobData.material == MATERIAL_STAHLBETON && (r.bem_n == 0 || (r.bem_flags_alle & BEM_EINGABE)))
    return "not every point could be designed";
  return nullptr;
}

// The member's whole read-compute-write under its lock: a second run waits for it.
int Run_Batch() {
  Init_Host_Stdio();
  File_Lock lock;
  if (!Lock_Member(&lock)) return 1;
  // What a killed run left behind: under the lock no other run of the member writes.
  Remove_Stale_Temp_Files(Job_File_Name());
  Remove_Stale_Temp_Files(Host_Path(Job_Files.list_file_name));
  if (Read_Job_File(JOB_READ_BATCH) < 0) return 1;
  // A damaged annex designs nothing: the annex module has said where on stderr, and the job
  // file and the list stay as they were.
  if (NAD_Refused()) return 1;
  Calc_Durchlauftraeger();
  if (!Write_Job_File(0)) return 1;
  // Designed with the Eurocode's recommended values instead of the annex asked for: the
  // list says so, and so does the status (the annex module has said why on stderr).
  if (NAD_Not_Loaded()) return 3;
  if (const char* grund = Undetermined_Results()) {
    std::fprintf(stderr, "varbx: %s: the list has no complete results: %s\n",
                 Job_Files.list_file_name, Cp850_To_Utf8(grund).c_str());
    return 3;
  }
  return 0;
}

int Run_Interactive() {
  Init_Host_Stdio();
  const char kDataSuffix[] = "\\Q7-VARBX\\DATA";
  if (!Get_Folder("EXEC", Host_Folders.program_folder, sizeof kDataSuffix - 1)) return 1;
  // Get_Folder kept room for the suffix; a data folder cut short would be another folder.
  const int length = std::snprintf(Host_Folders.data_folder, kFolderSize, "%s%s",
                                   Host_Folders.program_folder, kDataSuffix);
  if (length < 0 || length >= kFolderSize) return 1;
  if (!Get_Folder("DRAM", Host_Folders.root_folder, 0)) return 1;
  if (!Get_Folder("TEMP", Host_Folders.temp_folder, 0)) return 1;

  Init_Grafik_Mode_();
  Init_RFont_();
  Init_Prop_Sheets_();
  KRVSetCloseFct_(On_Close);
  KRVSetSizeFct_(On_Resize, "ZadoZara.HLP");
  Init_Helpview_(Host_Folders.data_folder);
  Enable_Profilmanager();
  // The window holds the member for the whole session: a batch run of the same member
  // meanwhile waits its bounded time and fails with its message instead of overwriting
  // what is saved here, or being overwritten.
  File_Lock lock;
  if (!Lock_Member(&lock)) return 1;
  Read_Job_File(JOB_READ_WINDOW);
  // A damaged annex designs nothing: the window says where it is damaged and closes.
  if (const char* refused = NAD_Refused()) {
    Init_Message_("Nationaler Anhang");
    Fill_Message_(refused);
    Fill_Message_("The national annex is refused; nothing is computed.");
    Draw_Message_();
    return 1;
  }
  do {
    Run_Main_Sheet();
  } while (Resize_Flag);
  return 0;
}

}  // namespace

int Varbx_Main(int argc, char** argv) {
  // Before any file is opened: a lock file or a list must never become stderr.
  Open_Closed_Standard_Descriptors();
  if (argc == 2 && Is_Help_Option(argv[1])) {
    Print_Usage(stdout);
    return VARBX_EXIT_OK;
  }
  if (int status = Uxl_Render_Command(argc, argv); status >= 0) return status;
  if (argc <= 4 || argc > 6) {
    Print_Usage(stderr);
    return VARBX_EXIT_USAGE;
  }
  // A switch in the place of the name, a placeholder or the number ("TRAE x 1 -refresh",
  // one "x" short) is a batch call that lost an argument, never a reason to open the window.
  for (int k = 1; k <= 4; ++k) {
    if (argv[k][0] == '-' && std::isalpha(static_cast<unsigned char>(argv[k][1]))) {
      std::fprintf(stderr, "varbx: \"%s\" stands in place %d, where BASE x POSITION x expects %s\n",
                   argv[k], k,
                   k == 1   ? "the base name"
                   : k == 3 ? "the position number"
                            : "an x");
      Print_Usage(stderr);
      return VARBX_EXIT_USAGE;
    }
  }
  if (argc == 6 && std::strcmp(argv[5], "-refresh") != 0) {
    std::fprintf(stderr, "varbx: unknown switch \"%s\"\n", argv[5]);
    Print_Usage(stderr);
    return VARBX_EXIT_USAGE;
  }
  if (std::strpbrk(argv[1], "/\\") != nullptr || argv[1][0] == '\0') {
    std::fprintf(stderr, "varbx: base name \"%s\" must be a plain name in the current folder\n",
                 argv[1]);
    Print_Usage(stderr);
    return 2;
  }
  // Read as a long long, so a number beyond every int is still a number, reported as given.
  char* end = nullptr;
  errno = 0;
  const long long number = std::strtoll(argv[3], &end, 10);
  if (end == argv[3] || *end != '\0') {
    // A decimal fraction is a number, but not the whole number a position is.
    char* real_end = nullptr;
    std::strtod(argv[3], &real_end);
    const bool fraction = real_end != argv[3] && *real_end == '\0';
    std::fprintf(stderr, "varbx: position number \"%s\" is not %s\n", Shown_Bytes(argv[3]).c_str(),
                 fraction ? "a whole number" : "a number");
    Print_Usage(stderr);
    return 2;
  }
  if (errno == ERANGE || number < 0 || number > 999999) {
    std::fprintf(stderr, "varbx: position number %s outside 0..999999\n", argv[3]);
    return 2;
  }
  const int position = static_cast<int>(number);
  if (!Set_Job_Files(argv[1], position)) {
    std::fprintf(stderr, "varbx: base name \"%s\" is longer than %d characters\n", argv[1],
                 kBaseNameSize - 1);
    Print_Usage(stderr);
    return 2;
  }
  Read_Position_Title();
  if (argc == 6) return Run_Batch();
  return Run_Interactive();
}
