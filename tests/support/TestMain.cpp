/*
 * Sets the program name before Root() fixes the scratch path, then runs the tests.
 */
#include <gtest/gtest.h>

#include "tests/support/TestSupport.h"

namespace ts {
void SetProgramName(const char* argv0);
}

int main(int argc, char** argv) {
  ts::SetProgramName(argc > 0 ? argv[0] : nullptr);
  ts::Root();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
