// An export file whose temporary file another user swapped for his own between its last
// write and its rename (the member's folder open to him without the sticky bit): the export
// fails with the file named as replaced during the run, instead of counting as written.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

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

TEST_F(ExportSwapTest, SwappedExportFileIsNotCountedAsWritten) {
  Krv_Host_Options o;
  o.reply_id = "E000042";
  Host(o);
  Install("Q7-VARBB/APP0032.DEF");
  Beam_4_5();
  JobData.material = MATERIAL_STAHLBETON;
  Write_File("E000042-.INP", "old export\n");
  Write_File("his", "the neighbour's own file\n");
  int swaps = 0;
  Set_Rename_Hook([&](const std::string& temp, const std::string& path) {
    if (path.size() >= 12 && path.compare(path.size() - 12, 12, "E000042-.INP") == 0) {
      EXPECT_EQ(std::rename("his", temp.c_str()), 0);
      ++swaps;
    }
  });
  Wait_Host_Idle();
  ::testing::internal::CaptureStderr();
  const int result = Export_VARBB();
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(result, kExportFehler);
  EXPECT_EQ(swaps, 1);
  EXPECT_EQ(err,
            "varbx: E000042-.INP: it was replaced during the run: the name does not hold the "
            "file this run wrote\n");
  EXPECT_EQ(Read_File("E000042-.INP"), "the neighbour's own file\n");
  // Without a swap the same export is written.
  Set_Rename_Hook(nullptr);
  Wait_Host_Idle();
  EXPECT_EQ(Export_VARBB(), kExportGeschrieben) << Messages();
  EXPECT_EQ(Lines("E000042-.INP")[0], "78 1");
}

}  // namespace
