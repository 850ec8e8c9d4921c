// The corrections of records written by older versions: which of the four apply (limits, the nice
// window by date and option, crashes), what applying them logs and changes, and the logbook load
// that corrects and writes the file once.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Administrator/Operations/LogCorrections.h"
#include "Foundation/Logbook.h"
#include "tests/Admin/AdminFixture.h"

namespace {

// A record of an older version (revision 5) that needs no correction: neither a nice landing
// (300 FPM) nor a smooth flight (0.5 G), and no penalty marks.
vt::logrec OldRecord() {
  vt::logrec r{};
  r.Status = 1;
  r.Logno = 100;
  std::strcpy(r.SRC, "KAAA");
  std::strcpy(r.DST, "KBBB");
  std::strcpy(r.Code, "--");
  r.Complainer = 5;
  r.OutYear = 2024;
  r.OutDay = 100;
  r.MinG = 5000;
  r.MaxG = 15000;
  r.LandSpeed = -300;
  return r;
}

class LogCorrections : public admintest::AdminFixture {
 protected:
  void SetUp() override {
    AdminFixture::SetUp();
    vt::ResetLogbookState();
    vt::ResetLogCorrectionsState();
    vt::LogCount = 0;
    vt::OptionSettings.LANDING_RATE_NICE = 0;
  }
  void TearDown() override {
    vt::LogCorrector = nullptr;
    vt::ResetLogbookState();
    AdminFixture::TearDown();
  }
  int Count(const vt::logrec& r) {
    vt::Logbook[0] = r;
    vt::LogCount = 1;
    return vt::CorrectLogEntries(0, 0);
  }
};

TEST_F(LogCorrections, WhatAppliesFollowsTheLimitsTheDateAndTheCode) {
  struct Case {
    const char* what;
    void (*change)(vt::logrec&);
    int count;
  } const cases[] = {
      {"nothing to correct", [](vt::logrec&) {}, 0},
      {"600 FPM is no hard landing", [](vt::logrec& r) { r.LandSpeed = -600; r.Comment = 1; }, 1},
      {"601 FPM stays hard", [](vt::logrec& r) { r.LandSpeed = -601; r.Comment = 1; }, 0},
      {"0.1199 G is rough", [](vt::logrec& r) { r.MinG = 1199; r.Comment = 2; }, 0},
      {"1.9001 G is rough", [](vt::logrec& r) { r.MaxG = 19001; r.Comment = 2; }, 0},
      {"turbulence excuses the G", [](vt::logrec& r) { r.MaxG = 19001; r.MaxTurb = 2; r.Comment = 2; }, 1},
      {"0.12 G is not rough", [](vt::logrec& r) { r.MinG = 1200; r.Comment = 2; }, 1},
      {"200 FPM is nice", [](vt::logrec& r) { r.LandSpeed = -200; }, 1},
      {"already nice", [](vt::logrec& r) { r.LandSpeed = -200; r.Comment = 0x40; }, 0},
      {"off the taxiway", [](vt::logrec& r) { r.LandSpeed = -200; r.Violations = 0x1000; }, 0},
      {"an emergency", [](vt::logrec& r) { r.LandSpeed = -200; r.EmergencyFlag = 1; }, 0},
      {"smooth", [](vt::logrec& r) { r.MinG = 6000; r.MaxG = 14000; }, 1},
      {"smooth but a go-around", [](vt::logrec& r) { r.MinG = 6000; r.MaxG = 14000; r.GoArounds = 1; }, 0},
      {"a crash gets no compliment",
       [](vt::logrec& r) { r.LandSpeed = -100; r.MinG = 9000; r.MaxG = 11000; std::strcpy(r.Code, "XX"); }, 0},
      {"a cancellation gets none",
       [](vt::logrec& r) { r.LandSpeed = -100; r.MinG = 9000; r.MaxG = 11000; std::strcpy(r.Code, "CW"); }, 0},
  };
  for (const Case& c : cases) {
    vt::logrec r = OldRecord();
    c.change(r);
    EXPECT_EQ(Count(r), c.count) << c.what;
  }
}

TEST_F(LogCorrections, TheNiceWindowIsTheOptionsOnlyForCorrectedRecordsFromDay323Of2015) {
  vt::OptionSettings.LANDING_RATE_NICE = 2;  // 200 to 400 FPM
  struct Case {
    int revision, year, day, fpm, nice;
  } const cases[] = {
      {15, 2015, 322, 150, 1},  // before the change: 0 to 200
      {15, 2015, 322, 300, 0},
      {15, 2015, 323, 150, 0},  // from then on the option's window
      {15, 2015, 323, 300, 1},
      {15, -2015, 323, 300, 1},  // a zulu-logged record's negative year
      {5, 2024, 100, 300, 0},    // not yet corrected: 0 to 200
      {15, 2020, 1, 300, 1},
  };
  for (const Case& c : cases) {
    vt::logrec r = OldRecord();
    r.Complainer = static_cast<uint8_t>(c.revision);
    r.OutYear = static_cast<int16_t>(c.year);
    r.OutDay = static_cast<int16_t>(c.day);
    r.LandSpeed = static_cast<int16_t>(-c.fpm);
    EXPECT_EQ(Count(r), c.nice) << c.year << "/" << c.day << " " << c.fpm << " FPM, revision " << c.revision;
  }
}

TEST_F(LogCorrections, ApplyingLogsEachChangeAndMarksTheRecordOnce) {
  vt::logrec r = OldRecord();
  r.Comment = 0x1 | 0x2 | 0x8;  // hard landing, rough flying, and a complaint that stays
  r.LandSpeed = -150;
  r.MinG = 9000;
  r.MaxG = 11000;
  vt::Logbook[0] = OldRecord();
  vt::Logbook[1] = r;
  vt::LogCount = 2;
  EXPECT_EQ(vt::CorrectLogEntries(1, 1), 4);
  EXPECT_EQ(vt::Logbook[1].Comment, 0x8 | 0x40 | 0x400);
  EXPECT_EQ(vt::Logbook[1].Complainer, 15);
  const std::vector<std::string> expected = {
      "Entry #1 KAAA>KBBB 'Hard Landing' penalty removed.",
      "Entry #1 KAAA>KBBB 'Rough Flying' penalty removed.",
      "Entry #1 KAAA>KBBB 'Nice Landing' compliment added.",
      "Entry #1 KAAA>KBBB 'Smooth Flight' compliment added.",
  };
  std::vector<std::string> lines = admintest::LogLines();
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(lines.end() - 4, lines.end()), expected);
  // Nothing to do: only the mark; a corrected record keeps its revision.
  EXPECT_EQ(vt::CorrectLogEntries(0, 1), 0);
  EXPECT_EQ(vt::Logbook[0].Complainer, 15);
  EXPECT_EQ(vt::CorrectLogEntries(0, 1), 0);
  EXPECT_EQ(vt::Logbook[0].Complainer, 15);
  EXPECT_EQ(vt::CorrectLogEntries(2, 1), 0);  // outside the logbook
}

TEST_F(LogCorrections, TheLoadCorrectsAndWritesTheLogbookOnce) {
  vt::scpy(vt::ProfileSettings.CurrentAirline, sizeof vt::ProfileSettings.CurrentAirline, "TST");
  vplat::FolderCreateAll((root_ + "Valtorine\\Data").c_str());
  vt::logrec hard = OldRecord();
  hard.Comment = 1;
  hard.LandSpeed = -500;
  vt::logrec done = OldRecord();
  done.Complainer = 12;  // corrected before: left alone although its 150 FPM would be nice
  done.LandSpeed = -150;
  vt::Logbook[0] = hard;
  vt::Logbook[1] = OldRecord();
  vt::Logbook[2] = done;
  vt::LogCount = 3;
  ASSERT_EQ(vt::WriteLogBin(0), 0);
  vt::ResetLogbookState();

  vt::InstallLogCorrections();
  ASSERT_EQ(vt::LoadLog(), 0);
  EXPECT_EQ(vt::Logbook[0].Comment, 0);
  EXPECT_EQ(vt::Logbook[0].Complainer, 15);
  EXPECT_EQ(vt::Logbook[1].Complainer, 15);
  EXPECT_EQ(vt::Logbook[2].Comment, 0);
  EXPECT_EQ(vt::Logbook[2].Complainer, 12);
  // What was written is what the next load reads: nothing more to correct, nothing written.
  vt::ResetLogbookState();
  ASSERT_EQ(vt::LoadLog(), 0);
  EXPECT_EQ(vt::Logbook[0].Complainer, 15);
  int counted = 0, written = 0;
  for (const std::string& l : admintest::LogLines()) {
    if (l == "!!! !!! !!! 1 Comment records to be corrected.") ++counted;
    if (l.rfind("Log Written with 3 records", 0) == 0) ++written;
  }
  EXPECT_EQ(counted, 1);
  EXPECT_EQ(written, 2);  // the fixture's own write, then the load's
}

}  // namespace
