#include <gtest/gtest.h>

#include "support/TestSupport.h"

namespace qv::test {
namespace {

// The read-only tests of every layer rely on this guard, also when the tests run as root.
TEST(TestSupport, ReadOnlyGuardBlocksWritesAndIsUndone) {
  TempDir dir;
  {
    ReadOnlyGuard guard(dir.path());
    if (!guard.effective()) GTEST_SKIP() << "this file system cannot make a folder read-only";
    EXPECT_ANY_THROW(writeFile(dir / "x.txt", "data"));
  }
  writeFile(dir / "x.txt", "data");
  EXPECT_EQ(readFile(dir / "x.txt"), "data");
}

}  // namespace
}  // namespace qv::test
