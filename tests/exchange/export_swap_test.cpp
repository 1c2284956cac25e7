// An export file whose temporary file another user swapped for his own between its last
// write and its rename (the member's folder open to him without the sticky bit): the export
// fails with the file named as replaced during the run, instead of counting as written, and
// the box says so (before, the window showed only "Unbekannter Fehler" / "Das Export-Bauteil
// konnte nicht erzeugt werden.", though the object was made and its file was the one lost).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "exchange/export_tomk2.h"
#include "exchange/export_varbb.h"
#include "export_fixture.h"
#include "platform/files.h"
#include "support/testenv.h"

namespace {

class ExportSwapTest : public ExportTest {
 protected:
  void TearDown() override {
    Set_Rename_Hook(nullptr);
    ExportTest::TearDown();
  }
};

// The export of the concrete beam edition and of the plane frame program ("ebenes Stabwerk"),
// each swapped by the neighbour, then written without a swap. Where the tests run as root
// the member's folder is 0777 and the neighbour a user of his own.
TEST_F(ExportSwapTest, SwappedExportFileIsNamedInTheBoxAndNotCountedAsWritten) {
  const bool neighbour = Running_As_Root();
  if (neighbour) {
    ASSERT_EQ(chmod(dir_.c_str(), 0755), 0);
    ASSERT_EQ(chmod(".", 0777), 0);
  }
  Krv_Host_Options o;
  o.reply_id = "E000042";
  Host(o);
  Beam_4_5();
  struct Case {
    const char* name;
    int (*writer)();
    int material;
    const char* registry;
    const char* file;
    const char* first_line;  // of the export written without a swap
  } const cases[] = {
      {"concrete beam edition", Export_VARBB, MATERIAL_STAHLBETON, "Q7-VARBB/APP0032.DEF",
       "E000042-.INP", "78 1"},
      {"plane frame", Export_TOMK2, MATERIAL_STAHL, "Q7-TOMK2/APP0220.DEF", "E000042.GRB",
       "GLOBALS 4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Install(c.registry);
    JobData.material = c.material;
    Write_File(c.file, "old export\n");
    Write_File("his", "the neighbour's own file\n");
    if (neighbour) {
      ASSERT_EQ(chown("his", kNeighbourUid, kNeighbourUid), 0);
    }
    int swaps = 0;
    Set_Rename_Hook([&](const std::string& temp, const std::string& path) {
      if (path.size() < std::strlen(c.file) ||
          path.compare(path.size() - std::strlen(c.file), std::string::npos, c.file) != 0)
        return;
      auto rename = [&] { return std::rename("his", temp.c_str()) == 0 ? 0 : 1; };
      EXPECT_EQ(neighbour ? Run_As_User(kNeighbourUid, rename) : rename(), 0);
      ++swaps;
    });
    Wait_Host_Idle();
    Reset_Recorded_Messages();
    ::testing::internal::CaptureStderr();
    const int result = c.writer();
    Show_Export_Result(result);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(result, kExportGemeldet);
    EXPECT_EQ(swaps, 1);
    EXPECT_NE(err.find(std::string("varbx: ") + c.file +
                       ": it was replaced during the run: the name does not hold the file this "
                       "run wrote\n"),
              std::string::npos)
        << err;
    // One box, naming the file and what stands at its name; no "Unbekannter Fehler".
    ASSERT_EQ(Recorded_Messages().size(), 1u) << Messages();
    EXPECT_EQ(Recorded_Messages()[0],
              std::string("Datenexport | Die Exportdatei ") + c.file +
                  " wurde während des Exports durch eine andere Datei ersetzt; | unter ihrem "
                  "Namen steht jetzt jene Datei, nicht der Export.");
    EXPECT_EQ(Read_File(c.file), "the neighbour's own file\n");
    // Without a swap the same export is written.
    Set_Rename_Hook(nullptr);
    Wait_Host_Idle();
    EXPECT_EQ(c.writer(), kExportGeschrieben) << Messages();
    EXPECT_EQ(Lines(c.file)[0], c.first_line);
  }
}

}  // namespace
