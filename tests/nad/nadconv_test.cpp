#include "nad/nadconv.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "nad/annex_text.h"
#include "nad/nadfile.h"
#include "platform/files.h"
#include "support/testenv.h"

namespace {

using annex_text::EC0_Text;
using annex_text::EC2_Section;
using annex_text::EC5_Section;
using annex_text::Stream;

const std::string kSteel =
    " EC3 Parameter\n 2\n EC3-1 Parameter\n 4 1.0 1.1 1.25 1.0 1.05 1.25 0 1.0\n"
    " 0.3 0.75 0 1.0 1 1.0\n EC3-8 Parameter\n 4 1.25 1.0 1.0 1.0 1.1 1.1\n 3 1.2\n"
    " 1.0 1.15 1.15 1.35\n 1.0\n";
// The oldest steel form: annex code, an EC3-1 record of version 2, six joint factors.
const std::string kOldestSteel =
    " EC3-8 Parameter\n 1\n 2 1.0 1.05 1.25 1.0 1.05 1.25 0\n 1.3 1.2 1.1 1.0 1.15 1.16\n";

// Three entries: every part; the oldest steel form and the first group of the actions
// only; the concrete data alone.
std::string Three_Entry_Store() {
  return "alte Ablage der Anh\x84nge\n#NAD Eintrag 1\n 101 \xAE"
         "Nordland\xAF\n" +
         EC2_Section({7, 1}).text + kSteel + " EC5 Parameter\n" + EC5_Section({17, 1}).text +
         " Lastfaktoren\n" + EC0_Text(5, 4, 2.0) +
         "#NAD Eintrag 2\n 102 \xAE"
         "S\x81"
         "dland\xAF\n" +
         EC2_Section({18}).text + kOldestSteel + " Lastfaktoren 0\n" + EC0_Text(5, 1, 3.0) +
         "#NAD\n 103 \xAE"
         "Ostland mit einem sehr langen Namen\xAF\n" +
         EC2_Section({7}).text;
}

class StoreConversionTest : public TempDirTest {
 protected:
  std::string Dram() const { return dir_ + "/dram"; }
  std::string Converted(int n) const { return Dram() + "/NADS/" + std::to_string(n) + ".NAD"; }
  NAD_Data Read_Converted(int n) {
    NAD_Data a;
    Init_NAD_Standard(&a);
    a.ec0.psi[0][0] = -1;  // a block the file does not carry would show this
    std::FILE* f = std::fopen(Converted(n).c_str(), "rb");
    EXPECT_NE(f, nullptr) << n;
    if (f) {
      EXPECT_EQ(Read_NAD(f, &a), 1);
      std::fclose(f);
    }
    return a;
  }
};

TEST_F(StoreConversionTest, EveryEntryBecomesANumberedAnnexFile) {
  Write_File(Dram() + "/NADs-EC2.DEF", Three_Entry_Store());
  Safeguard_Proper_Version();
  ASSERT_TRUE(File_Exists(Converted(3)));
  EXPECT_FALSE(File_Exists(Converted(4)));
  NAD_Data standard;
  Init_NAD_Standard(&standard);

  const NAD_Data a1 = Read_Converted(1);
  EXPECT_EQ(a1.base_code, 101);
  EXPECT_STREQ(a1.name, "Nordland");
  EXPECT_EQ(a1.annex_code, 0);
  EXPECT_EQ(a1.ec2.annex_code, 1);
  EXPECT_EQ(a1.ec2.alpha_ct, EC2_Section({7, 1}).expected.at("alpha_ct"));
  EXPECT_DOUBLE_EQ(a1.ec3.ec3_1.gamma_m[1][1], 1.05);
  EXPECT_DOUBLE_EQ(a1.ec3.ec3_1.lambda_lt0, 0.3);
  EXPECT_EQ(a1.ec5.annex_code, 1);
  EXPECT_EQ(a1.ec5.setting_8, EC5_Section({17, 1}).expected.at("setting_8"));
  EXPECT_DOUBLE_EQ(a1.ec0.building_factors[0][0][0], 2.0);
  EXPECT_DOUBLE_EQ(a1.ec0.building_factors[3][6][1], 2.0 + 55 * 0.25);

  const NAD_Data a2 = Read_Converted(2);
  EXPECT_EQ(a2.base_code, 102);
  EXPECT_STREQ(a2.name,
               "S\x81"
               "dland");
  const double joint[6] = {1.3, 1.2, 1.1, 1.0, 1.15, 1.16};
  for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(a2.ec3.ec3_8.joint_factors[i], joint[i]);
  EXPECT_DOUBLE_EQ(a2.ec3.ec3_8.eta, 1.2);
  EXPECT_DOUBLE_EQ(a2.ec3.ec3_1.gamma_m[1][1], 1.05);
  // " Lastfaktoren 0": the first group from the store, the others the standard values.
  EXPECT_DOUBLE_EQ(a2.ec0.building_factors[0][0][0], 3.0);
  EXPECT_DOUBLE_EQ(a2.ec0.psi[0][0], 3.0 + 14 * 0.25);
  for (int g = 1; g < 4; ++g)
    for (int i = 0; i < 7; ++i)
      for (int k = 0; k < 2; ++k)
        EXPECT_EQ(a2.ec0.building_factors[g][i][k], standard.ec0.building_factors[g][i][k]);
  EXPECT_TRUE(a2.ec5 == standard.ec5);

  // The third entry has no actions part: the standard values, not the second entry's.
  const NAD_Data a3 = Read_Converted(3);
  EXPECT_EQ(a3.base_code, 103);
  EXPECT_STREQ(a3.name, "Ostland mit einem sehr la");
  EXPECT_EQ(a3.ec0.psi[0][0], standard.ec0.psi[0][0]);
  EXPECT_EQ(a3.ec0.building_factors[0][0][0], standard.ec0.building_factors[0][0][0]);

  // No file holds a partial factor of 0 for masonry or aluminium.
  for (const NAD_Data* a : {&a1, &a2, &a3}) {
    EXPECT_TRUE(a->ec6 == standard.ec6);
    EXPECT_TRUE(a->ec9 == standard.ec9);
  }
}

TEST_F(StoreConversionTest, OldestSteelFormLeavesTheJointRecordAtVersion0) {
  NAD_EC3_Data b{};
  std::FILE* f = Stream(kOldestSteel + "#NAD\n EC3 Parameter\n");
  EXPECT_EQ(Read_NAD_EC3(f, &b, kNadFormStore), 1);
  std::fclose(f);
  EXPECT_EQ(b.annex_code, 1);
  EXPECT_EQ(b.ec3_1.version, 2);
  EXPECT_EQ(b.ec3_8.version, 0);
  EXPECT_DOUBLE_EQ(b.ec3_8.joint_factors[5], 1.16);
  EXPECT_DOUBLE_EQ(b.ec3_8.gamma_m_ser, 1.0);
}

TEST_F(StoreConversionTest, RunsOncePerInstallation) {
  Write_File(Dram() + "/NADs-EC2.DEF", Three_Entry_Store());
  Safeguard_Proper_Version();
  std::filesystem::remove(Converted(2));
  Write_File(Dram() + "/NADs-EC2.DEF", Three_Entry_Store() + Three_Entry_Store());
  Safeguard_Proper_Version();
  EXPECT_FALSE(File_Exists(Converted(2)));
  EXPECT_FALSE(File_Exists(Converted(4)));
  // The old store is read, never changed.
  EXPECT_EQ(Read_File(Dram() + "/NADs-EC2.DEF"), Three_Entry_Store() + Three_Entry_Store());
}

TEST_F(StoreConversionTest, WithoutStoreTheFolderStaysEmpty) {
  Safeguard_Proper_Version();
  EXPECT_TRUE(std::filesystem::is_directory(Dram() + "/NADS"));
  EXPECT_TRUE(std::filesystem::is_empty(Dram() + "/NADS"));
}

// Without DRAM (a batch run in a member's folder) there is nothing to convert and nothing
// to say; a folder that cannot be made is a real failure, named on stderr with its reason.
// Neither case writes to stdout, which belongs to the command line's own output.
TEST_F(StoreConversionTest, MissingDramIsQuietUnusableDramIsReported) {
  unsetenv("DRAM");
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  Safeguard_Proper_Version();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

  const std::string missing = dir_ + "/no/such/folder";
  setenv("DRAM", missing.c_str(), 1);
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  Safeguard_Proper_Version();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("Safeguard_Proper_Version: ERROR 2"), std::string::npos) << said;
  EXPECT_NE(said.find(missing + "/NADS"), std::string::npos) << said;
  EXPECT_NE(said.find("No such file"), std::string::npos) << said;
  EXPECT_FALSE(File_Exists(dir_ + "/no"));
}

// An annex file that cannot be written is named with its reason, and the installation is
// not taken as converted: the next run converts the whole store again.
TEST_F(StoreConversionTest, FailedAnnexFileLeavesTheConversionToTheNextRun) {
  Write_File(Dram() + "/NADs-EC2.DEF", Three_Entry_Store());
  Set_File_Fault(File_Fault::kRename, 1);  // the second annex file fails
  testing::internal::CaptureStderr();
  Safeguard_Proper_Version();
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(said, "varbx: Safeguard_Proper_Version: ERROR 4: an annex file cannot be written: " +
                      Converted(2) + ": the rename failed\n");
  EXPECT_FALSE(std::filesystem::exists(Dram() + "/NADS"));
  Safeguard_Proper_Version();
  EXPECT_TRUE(File_Exists(Converted(3)));
  EXPECT_EQ(Read_Converted(2).base_code, 102);  // "102" heads the second entry
  EXPECT_EQ(Read_File(Dram() + "/NADs-EC2.DEF"), Three_Entry_Store());
}

// The store is text: a NUL byte in a name or a number (which cut it where it stands, and the
// annex file written from it then held the cut value or name) refuses the whole store with
// its line; nothing is converted.
TEST_F(StoreConversionTest, StoreWithANulByteIsNotConverted) {
  std::string store = Three_Entry_Store();
  store.replace(store.find("Nordland") + 4, 1, 1, '\0');
  Write_File(Dram() + "/NADs-EC2.DEF", store);
  testing::internal::CaptureStderr();
  Safeguard_Proper_Version();
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "varbx: old annex store " + Dram() +
                "/NADs-EC2.DEF line 3: a NUL byte is not text; it is not converted\n");
  EXPECT_TRUE(std::filesystem::is_empty(Dram() + "/NADS"));
}

TEST_F(StoreConversionTest, DamagedEntryIsWrittenWithWhatWasRead) {
  // The first entry breaks off in its concrete data; the second is read whole.
  std::string broken = EC2_Section({18}).text;
  broken.resize(broken.size() / 2);
  Write_File(Dram() + "/NADs-EC2.DEF",
             "#NAD\n 1 \xAE"
             "A\xAF\n" +
                 broken +
                 " x y\n#NAD\n 2 \xAE"
                 "B\xAF\n" +
                 EC2_Section({18}).text);
  Safeguard_Proper_Version();
  NAD_Data a1 = Read_Converted(1), a2 = Read_Converted(2);
  EXPECT_EQ(a1.base_code, 1);
  EXPECT_EQ(a2.base_code, 2);
  EXPECT_EQ(a2.ec2.par_67, EC2_Section({18}).expected.at("par_67"));
  NAD_EC2_Data initial{};
  Init_NAD_EC2(kNadFamilyEurocode, &initial);
  EXPECT_EQ(a1.ec2.par_67, initial.par_67);
}

}  // namespace

namespace {

// A store of 1,000 entries (damaged or planted) is converted only up to the bound, once, and
// stderr names the store, the count and the folder.
TEST_F(StoreConversionTest, HugeStoreIsConvertedUpToTheBoundWithAMessage) {
  std::string store;
  for (int k = 0; k < 334; ++k) store += Three_Entry_Store();
  Write_File(Dram() + "/NADs-EC2.DEF", store);
  testing::internal::CaptureStderr();
  Safeguard_Proper_Version();
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(File_Exists(Converted(kMaxStoreEntries)));
  EXPECT_FALSE(File_Exists(Converted(kMaxStoreEntries + 1)));
  EXPECT_NE(said.find("varbx: old annex store "), std::string::npos) << said;
  EXPECT_NE(said.find("NADs-EC2.DEF: 100 annexes converted into "), std::string::npos) << said;
  EXPECT_NE(said.find("the entries beyond the first 100 are not converted"), std::string::npos)
      << said;
}

}  // namespace
