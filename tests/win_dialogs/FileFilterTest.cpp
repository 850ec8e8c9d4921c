// The open and save choosers' file-type list as the Windows common dialog reads it: text and pattern
// of each entry ended by a NUL, the list ended by a second NUL, entries that do not fit left out.
#include <gtest/gtest.h>

#include <string>

#include "Platform/Win32/Win32FileFilter.h"

namespace {

std::string Listed(const vplat::FileFilter* filters, int count, int size, int* used) {
  char out[256];
  *used = vplat::FileFilterString(filters, count, out, size);
  return std::string(out, static_cast<size_t>(size));
}

TEST(FileFilterString, EntriesInOrderEachEndedAndTheListEndedTwice) {
  const vplat::FileFilter filters[] = {{"Departure PLN Files (*KSEA*.PLN)", "*KSEA*.pln"},
                                       {"All Files (*.*)", "*.*"}};
  int used = 0;
  const std::string expected = std::string("Departure PLN Files (*KSEA*.PLN)\0*KSEA*.pln\0All Files (*.*)\0*.*\0\0", 65);
  EXPECT_EQ(Listed(filters, 2, 65, &used), expected);
  EXPECT_EQ(used, 65);
}

TEST(FileFilterString, WhatDoesNotFitIsLeftOut) {
  const vplat::FileFilter filters[] = {{"Load Map", "*.cfg"}, {"All Files (*.*)", "*.*"}};
  struct Case {
    int size;
    std::string list;
  } cases[] = {
      {40, std::string("Load Map\0*.cfg\0All Files (*.*)\0*.*\0\0\0\0\0\0\0", 40)},
      {30, std::string("Load Map\0*.cfg\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 30)},
      {16, std::string("Load Map\0*.cfg\0\0", 16)},
      {15, std::string(15, '\0')},
  };
  for (const Case& c : cases) {
    int used = 0;
    EXPECT_EQ(Listed(filters, 2, c.size, &used), c.list) << c.size;
    EXPECT_EQ(used, c.size >= 36 ? 36 : c.size >= 16 ? 16 : 1) << c.size;
  }
  int used = -1;
  Listed(nullptr, 0, 8, &used);
  EXPECT_EQ(used, 1);
}

}  // namespace
