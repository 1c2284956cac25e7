// The host's parameter block and point-on-beam records: the text format written byte for byte,
// reading by expected and by the file's own counts, texts over 99 characters, counts the file
// cannot hold, and the record's read, write and failure paths.
#include "krvlib/krvparam.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "krvlib/krvexport.h"

namespace {

// Runs write(FILE*) against a memory stream; the bytes written.
template <typename Writer>
std::string Written(Writer write) {
  char* buffer = nullptr;
  size_t size = 0;
  std::FILE* f = open_memstream(&buffer, &size);
  write(f);
  std::fclose(f);
  std::string text(buffer, size);
  std::free(buffer);
  return text;
}

// A readable stream over the text (seekable, as the file of a host object is).
struct Input {
  explicit Input(const std::string& text) : bytes(text) {
    f = fmemopen(bytes.data(), bytes.size(), "rb");
  }
  ~Input() { std::fclose(f); }
  std::string bytes;
  std::FILE* f;
};

// A block of the sizes with values 1, 2, ... and texts "t0", "t1", ...
KRVParam Block(int ni, int nd, int ns) {
  KRVParam p;
  Clear_KRVParam(&p);
  EXPECT_EQ(Realloc_KRVParam(&p, ni, nd, ns), 1);
  for (int i = 0; i < ni; ++i) p.ints[i] = i + 1;
  for (int i = 0; i < nd; ++i) p.dbls[i] = 0.5 * (i + 1);
  for (int i = 0; i < ns; ++i) {
    std::string text = "t";
    text += std::to_string(i);
    p.strs[i] = strdup(text.c_str());
  }
  return p;
}

TEST(KRVParamTest, TextFormatByteForByte) {
  KRVParam p;
  Clear_KRVParam(&p);
  EXPECT_EQ(Written([&](std::FILE* f) { Write_KRVParam(f, &p); }), "0 0 0\n");
  // Two integers, no doubles, one text that is null: an empty pair.
  ASSERT_EQ(Realloc_KRVParam(&p, 2, 0, 1), 1);
  p.ints[0] = 7;
  p.ints[1] = -3;
  EXPECT_EQ(p.strs[0], nullptr);
  EXPECT_EQ(Written([&](std::FILE* f) { Write_KRVParam(f, &p); }), "2 0 1\n 7 -3\n\xAE\xAF\n");
  // Doubles in %.6e.
  ASSERT_EQ(Realloc_KRVParam(&p, 0, 2, 0), 1);
  p.dbls[0] = 1.5;
  p.dbls[1] = -0.000125;
  EXPECT_EQ(Written([&](std::FILE* f) { Write_KRVParam(f, &p); }),
            "0 2 0\n 1.500000e+00 -1.250000e-04\n");
  Destroy_KRVParam(&p);
  EXPECT_EQ(p.ints, nullptr);
  EXPECT_EQ(p.nInt + p.nDbl + p.nStr, 0);
  EXPECT_EQ(Write_KRVParam(nullptr, &p), 0);
  EXPECT_EQ(Write_KRVParam(stdout, nullptr), 0);
}

TEST(KRVParamTest, ReallocKeepsGrowsAndFrees) {
  KRVParam p = Block(3, 2, 3);
  ASSERT_EQ(Realloc_KRVParam(&p, 5, 2, 1), 1);  // more ints, same doubles, fewer texts
  EXPECT_EQ(p.ints[2], 3);
  EXPECT_EQ(p.ints[3], 0);
  EXPECT_EQ(p.ints[4], 0);
  EXPECT_DOUBLE_EQ(p.dbls[1], 1.0);
  EXPECT_EQ(p.nStr, 1);
  EXPECT_STREQ(p.strs[0], "t0");  // t1 and t2 freed (a sanitizer build sees a leak otherwise)
  ASSERT_EQ(Realloc_KRVParam(&p, -4, 0, 2), 1);  // negative counts as 0: the array goes
  EXPECT_EQ(p.ints, nullptr);
  EXPECT_EQ(p.dbls, nullptr);
  EXPECT_EQ(p.strs[1], nullptr);
  EXPECT_EQ(Realloc_KRVParam(nullptr, 1, 1, 1), 0);
  Destroy_KRVParam(&p);
}

TEST(KRVParamTest, RoundTripByTheFilesOwnCountsLandsOnTheNextHeader) {
  KRVParam p = Block(3, 2, 2);
  const std::string text = Written([&](std::FILE* f) { Write_KRVParam(f, &p); }) + "NEXT 1\n";
  Input in(text);
  KRVParam q;
  ASSERT_EQ(Read_KRVParam(in.f, 0, 0, 0, &q, 1), 1);
  ASSERT_EQ(q.nInt, 3);
  ASSERT_EQ(q.nDbl, 2);
  ASSERT_EQ(q.nStr, 2);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(q.ints[i], p.ints[i]);
  for (int i = 0; i < 2; ++i) EXPECT_DOUBLE_EQ(q.dbls[i], p.dbls[i]);
  EXPECT_STREQ(q.strs[1], "t1");
  char next[8] = {};
  EXPECT_EQ(std::fscanf(in.f, " %7s", next), 1);
  EXPECT_STREQ(next, "NEXT");
  Destroy_KRVParam(&p);
  Destroy_KRVParam(&q);
}

TEST(KRVParamTest, ReadingIntoSmallerSizesKeepsWhatFits) {
  // 3 doubles announced, the block sized for 2: two kept, the third read past, success.
  Input in("1 3 1\n 9\n 1.0 2.0 3.0\n\xAEtext\xAF\nREST");
  KRVParam q;
  ASSERT_EQ(Read_KRVParam(in.f, 1, 2, 1, &q, 0), 1);
  EXPECT_EQ(q.nDbl, 2);
  EXPECT_DOUBLE_EQ(q.dbls[1], 2.0);
  EXPECT_STREQ(q.strs[0], "text");
  char rest[8] = {};
  EXPECT_EQ(std::fscanf(in.f, " %7s", rest), 1);
  EXPECT_STREQ(rest, "REST");
  Destroy_KRVParam(&q);
  // A negative expected count reads no count for that array: "2 1" are nInt and nStr.
  Input in2("2 1\n 4 5\n\xAEx\xAF\n");
  ASSERT_EQ(Read_KRVParam(in2.f, 2, -1, 1, &q, 0), 1);
  EXPECT_EQ(q.nDbl, 0);
  EXPECT_EQ(q.ints[1], 5);
  EXPECT_STREQ(q.strs[0], "x");
  Destroy_KRVParam(&q);
}

TEST(KRVParamTest, LongTextIsCutAndTheNextTextStaysAligned) {
  const std::string longer(150, 'L');
  Input in("0 0 2\n\xAE" + longer + "\xAF\n\xAEnext\xAF\n");
  KRVParam q;
  ASSERT_EQ(Read_KRVParam(in.f, 0, 0, 0, &q, 1), 1);
  EXPECT_EQ(std::string(q.strs[0]), std::string(99, 'L'));
  EXPECT_STREQ(q.strs[1], "next");
  Destroy_KRVParam(&q);
}

TEST(KRVParamTest, FailedReadsAndCountsTheFileCannotHold) {
  struct Case {
    const char* text;
    const char* why;
  } cases[] = {
      {"1000000000 0 0\n 1\n", "a billion integers announced in a few bytes"},
      {"0 2000000000 0\n", "two billion doubles"},
      {"3 0 0\n 1 2\n", "an integer missing"},
      {"0 2 0\n 1.0 x\n", "a double that is not one"},
      {"0 0 2\n\xAE"
       "a\xAF\nb\n",
       "a text without guillemets"},
      {"-1 0 0\n", "a negative count"},
      {"", "nothing"},
  };
  for (const Case& c : cases) {
    Input in(c.text);
    KRVParam q;
    EXPECT_EQ(Read_KRVParam(in.f, 0, 0, 0, &q, 1), 0) << c.why;
    Destroy_KRVParam(&q);
  }
  Input in("1000000000 0 0\n 1\n");
  KRVParam q;
  EXPECT_EQ(Read_KRVParam(in.f, 0, 0, 0, &q, 1), 0);
  EXPECT_EQ(q.ints, nullptr);  // refused before anything was allocated
  EXPECT_EQ(Read_KRVParam(in.f, 0, 0, 0, nullptr, 1), 0);
}

// The block is text: a NUL byte that would cut a number (12 NUL 3 read as 12) or a text
// where it stands, and any other control byte where a value, its end or a text's character
// belongs, refuses the block with the line and the byte. Tabs are white space.
TEST(KRVParamTest, ControlByteRefusesTheBlockWithItsLine) {
  using namespace std::string_literals;
  struct Case {
    std::string text;
    const char* says;
  } const cases[] = {
      {"1 0 0\n 12\0"
       "3\n"s,
       "line 2: a NUL byte is not text"},
      {"0 0 1\n\xAE"
       "ab\0cd\xAF\n"s,
       "line 2: a NUL byte is not text"},
      {"0 0 1\n\xAE"
       "ab\x1B[2J\xAF\n",
       "line 2: the control byte \\x1B is not text"},
      {"0 1 0\r\n 1.5\x01\r\n", "line 2: the control byte \\x01 is not text"},
      {"1 0 0\r\x7F 5\r", "line 2: the control byte \\x7F is not text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    Input in(c.text);
    KRVParam q;
    std::string error;
    EXPECT_EQ(Read_KRVParam(in.f, 0, 0, 0, &q, 1, &error), 0);
    EXPECT_EQ(error, c.says);
    Destroy_KRVParam(&q);
  }
  Input in("1\t0\t1\n\t5\n\xAEok\xAF\n");
  KRVParam q;
  std::string error = "old";
  ASSERT_EQ(Read_KRVParam(in.f, 0, 0, 0, &q, 1, &error), 1);
  EXPECT_EQ(error, "");
  EXPECT_EQ(q.ints[0], 5);
  EXPECT_STREQ(q.strs[0], "ok");
  Destroy_KRVParam(&q);
}

TEST(PointOnBeamTest, RecordsWriteReadAndFail) {
  EXPECT_EQ(create_PointOnBeam_Data(0), nullptr);
  PointOnBeam_Data* r = create_PointOnBeam_Data(1);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->flags, 0);
  r->flags = kPointOnBeamFlagParam;
  ASSERT_EQ(Realloc_KRVParam(&r->param, 1, 1, 0), 1);
  r->param.ints[0] = 5;
  r->param.dbls[0] = 2.25;
  const std::string text = Written([&](std::FILE* f) { schreib_PointOnBeam_Data(f, r); });
  EXPECT_EQ(text, "1\n1 1 0\n 5\n 2.250000e+00\n");
  // Two records in a row: each read by its own counts.
  Input in(text + "0\n");
  int context = 0;
  PointOnBeam_Data* a = lies_PointOnBeam_Data(in.f, &context);
  PointOnBeam_Data* b = lies_PointOnBeam_Data(in.f, &context);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(a->param.ints[0], 5);
  EXPECT_DOUBLE_EQ(a->param.dbls[0], 2.25);
  EXPECT_EQ(b->flags, 0);
  EXPECT_EQ(b->param.ints, nullptr);
  EXPECT_EQ(lies_PointOnBeam_Data(in.f, &context), nullptr);  // at the end
  EXPECT_EQ(lies_PointOnBeam_Data(in.f, nullptr), nullptr);
  EXPECT_EQ(lies_PointOnBeam_Data(nullptr, &context), nullptr);
  Input broken("1\n2 0 0\n 1\n");  // the block breaks off: what was built is freed
  EXPECT_EQ(lies_PointOnBeam_Data(broken.f, &context), nullptr);
  EXPECT_EQ(schreib_PointOnBeam_Data(nullptr, r), 0);
  EXPECT_EQ(schreib_PointOnBeam_Data(stdout, nullptr), 0);
  // The type record reaches the same operations.
  EXPECT_EQ(PointOnBeam_Type.type, 1);
  void* c = PointOnBeam_Type.create(1);
  EXPECT_NE(c, nullptr);
  PointOnBeam_Type.destroy(c);
  destroy_PointOnBeam_Data(a);
  destroy_PointOnBeam_Data(b);
  destroy_PointOnBeam_Data(r);
  destroy_PointOnBeam_Data(nullptr);
  EXPECT_STREQ(KRV_Result_Quantities[2].unit, "kN/m");
}

}  // namespace
