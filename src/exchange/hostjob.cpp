#include "exchange/hostjob.h"

#include <cstdio>
#include <cstring>
#include <thread>

#include "platform/clock.h"
#include "platform/events.h"
#include "platform/host_env.h"
#include "platform/messages.h"
#include "platform/public_area.h"

namespace {

HANDLE g_mapping = nullptr;
char g_reply[kXJobReplySize];
double g_no_answer_s = kXJobKeineAntwort_s;
double g_working_s = kXJobArbeitet_s;

// One int of the record; false when the mapping no longer holds the whole record (a host
// that cut it off has dropped the job, whatever the words left standing say).
bool Get(int offset, int32_t* value) {
  return Public_Area_Holds(g_mapping, kXJobEnd) &&
         Read_Public_Area(g_mapping, offset, value, sizeof *value) == 1;
}
bool Put(int offset, int32_t value) {
  return Write_Public_Area(g_mapping, offset, &value, sizeof value) == 1;
}
// A `cdata` slot: the text with its terminator, the rest of the slot cleared.
bool Put_Cdata(int slot, const char* text) {
  char bytes[kXJobCdataSize] = {};
  std::snprintf(bytes, sizeof bytes, "%s", text);
  return Write_Public_Area(g_mapping, kXJobCdata + slot * kXJobCdataSize, bytes, sizeof bytes) == 1;
}

void Box(const char* title, const char* line1, const char* line2 = nullptr,
         const char* line3 = nullptr) {
  Init_Message_();
  Set_Message_Title_(title);
  for (const char* line : {line1, line2, line3})
    if (line) Fill_Message_(line);
  Draw_Message_();
}

void Box_Spaeter(const char* title) { Box(title, "Bitte versuchen Sie es später nochmal."); }

void Box_Fehler(const char* why = nullptr) {
  Box("Fehler", "Der Versuch, ein neues KRV-Bauteil anzulegen,", "ist fehlgeschlagen.", why);
}

// A text fits a `cdata` slot with its terminator.
bool Fits_Slot(const char* text) { return std::strlen(text) < kXJobCdataSize; }

// Copies the host's reply in `cdata`[0] into the reply buffer: only an identification that
// ends within the slot; 0 for anything else.
int Copy_Reply(const char (&slot)[kXJobCdataSize]) {
  if (!std::memchr(slot, 0, kXJobCdataSize) || !XJob_Id_Valid(slot)) return 0;
  std::memcpy(g_reply, slot, std::strlen(slot) + 1);
  return 1;
}

}  // namespace

int XJob_Id_Valid(const char* id) {
  if (!id) return 0;
  const std::size_t n = std::strlen(id);
  if (n < 1 || n >= static_cast<std::size_t>(kXJobReplySize)) return 0;
  if (std::strcmp(id, ".") == 0 || std::strcmp(id, "..") == 0) return 0;
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char c = static_cast<unsigned char>(id[i]);
    if (c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':') return 0;
  }
  return 1;
}

int Public_Area_Mapped() { return g_mapping != nullptr; }

void Set_XJob_Limits(double no_answer_s, double working_s) {
  g_no_answer_s = no_answer_s;
  g_working_s = working_s;
}

void Map_Public_Area() {
  if (g_mapping) return;
  g_mapping = OpenFileMappingA(FILE_MAP_ALL_ACCESS, 0, kPublicAreaName);
  if (!g_mapping)
    std::fprintf(stderr, "varbx: Can't access MapFile: %s\n", Public_Area_Refusal().c_str());
}

void Flush_Public_Area() {
  if (g_mapping) Flush_Public_Mapping(g_mapping);
}

void Reset_Host_Job() {
  if (g_mapping) CloseHandle(g_mapping);
  g_mapping = nullptr;
  g_no_answer_s = kXJobKeineAntwort_s;
  g_working_s = kXJobArbeitet_s;
  g_reply[0] = 0;
}

const char* XJob_CreateObject(int application_number, const char* short_title,
                              const char* mask_path, const char* long_title) {
  return Perform_CreateObject_Action(application_number, short_title, mask_path, long_title, 0);
}

const char* Perform_CreateObject_Action(int application_number, const char* short_title,
                                        const char* mask_path, const char* long_title, int flag) {
  const int win_id = KRVFrameHandle_();
  Map_Public_Area();
  if (!g_mapping) {
    Box("Kommunikationsfehler", "Die für die Aktion erforderliche Kommunikation",
        "zum KRV-System kann nicht aufgebaut werden.", "Bitte versuchen Sie es später nochmal.");
    return nullptr;
  }

  // The source goes to the host as a path below the project root: its identification must be
  // one, not a path of its own. Every text must fit its slot. Both are refused before the
  // record is touched.
  const char* ident = flag ? "????" : CurOb_Identification_();
  if (!XJob_Id_Valid(ident)) {
    Box_Fehler("Die Kennung des aktuellen Bauteils ist ungültig.");
    return nullptr;
  }
  char source[2 * kXJobCdataSize + 2];
  const char* root = CurOb_Rootpath_();
  std::snprintf(source, sizeof source, "%s\\%s", root ? root : "", ident);
  const char* texts[4] = {source, short_title ? short_title : "", mask_path ? mask_path : "",
                          long_title ? long_title : ""};
  for (const char* text : texts) {
    if (!Fits_Slot(text)) {
      Box_Fehler("Ein Text des Auftrags ist länger als 255 Zeichen.");
      return nullptr;
    }
  }

  // A mapping that no longer holds the record (the host truncated it) is a host that stopped
  // answering. The lock is given back where the file still holds its word; the handle is
  // dropped, so the next job opens and checks the mapping anew.
  auto gone = [](bool owned) {
    if (owned) Put(kXJobLock, 0);
    Box_Spaeter("KRV reagiert nicht");
    CloseHandle(g_mapping);
    g_mapping = nullptr;
    return nullptr;
  };

  // The lock: one step, so that two components never both own the record.
  const int taken = Compare_Exchange_Public_Area(g_mapping, kXJobLock, 0, win_id);
  if (taken < 0) return gone(false);
  if (taken == 0) {
    Box_Spaeter("KRV ist gerade beschäftigt");
    return nullptr;
  }
  auto unlock = [] {
    Put(kXJobLock, 0);
    Flush_Public_Area();
  };
  // The host alone writes `status` and holds it at 0 between jobs; any other value means the
  // host is still at an earlier job, whose answer must not be taken for ours.
  int32_t status = 0;
  if (!Get(kXJobStatus, &status)) return gone(true);
  if (status != XJOB_KEINE_ANTWORT) {
    unlock();
    Box_Spaeter("KRV ist gerade beschäftigt");
    return nullptr;
  }

  // The job number last: the host takes the job once it reads 3.
  bool posted = true;
  for (int k = 0; k < 4; ++k) posted = posted && Put_Cdata(k, texts[k]);
  posted = posted && Put(kXJobIdata, application_number) && Put(kXJobJob, kXJobCreateObject);
  if (!posted) return gone(true);
  Flush_Public_Area();

  const char* result = nullptr;
  const double start = Host_Seconds();
  auto elapsed = [start] { return Host_Seconds() - start; };
  for (;;) {
    if (!Get(kXJobStatus, &status)) return gone(true);
    if (status == XJOB_ARBEITET) {
      if (elapsed() > g_working_s) {
        Box_Spaeter("KRV reagiert nicht");
        break;
      }
      KRVSleep_(100);
      continue;
    }
    if (status == XJOB_ERFOLG) {
      char reply[kXJobCdataSize];
      if (!Read_Public_Area(g_mapping, kXJobCdata, reply, sizeof reply)) return gone(true);
      if (Copy_Reply(reply)) {
        result = g_reply;
      } else {
        Box_Fehler("Die Antwort des KRV-Systems ist keine gültige Kennung.");
      }
      break;
    }
    if (status == XJOB_FEHLER) {
      Box_Fehler();
      break;
    }
    if (status == XJOB_BESCHAEFTIGT) {
      Box_Spaeter("KRV ist gerade beschäftigt");
      break;
    }
    // No answer yet, or a value the protocol does not know: both count against the limit.
    if (elapsed() > g_no_answer_s) {
      Box_Spaeter("KRV reagiert nicht");
      break;
    }
    std::this_thread::yield();
  }
  unlock();
  return result;
}
