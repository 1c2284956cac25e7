// The test programs' main: GoogleTest, with a guard that fails a test which leaves the
// environment, the working folder or the umask other than it found them (the tests after it
// would run in what it left, and pass or fail by their order), and puts them back.
#include <gtest/gtest.h>

#include "support/testenv.h"

namespace {

class Process_State_Guard : public testing::EmptyTestEventListener {
 public:
  void OnTestStart(const testing::TestInfo&) override { before_ = Current_Process_State(); }
  // Runs before the result printer's OnTestEnd, so the failure is the test's own.
  void OnTestEnd(const testing::TestInfo&) override {
    const std::string changes = Process_State_Changes(before_);
    if (changes.empty()) return;
    ADD_FAILURE() << "the test left the process changed:\n" << changes;
    Restore_Process_State(before_);
  }

 private:
  Process_State before_;
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new Process_State_Guard);
  return RUN_ALL_TESTS();
}
