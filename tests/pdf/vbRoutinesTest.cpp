#include <gtest/gtest.h>

#include "pdf/vbRoutines.h"

TEST(vbRoutines, Round2AndInt) {
  EXPECT_DOUBLE_EQ(vbRoutines::Round2(1.23456789, 6), 1.234568);
  EXPECT_DOUBLE_EQ(vbRoutines::Round2(1234.5678, -2), 1200);
  EXPECT_EQ(vbRoutines::Int(7.9), 7);
  EXPECT_EQ(vbRoutines::Int(std::string_view("42")), 42);
  EXPECT_EQ(vbRoutines::Int(std::string_view("")), 0);
}
