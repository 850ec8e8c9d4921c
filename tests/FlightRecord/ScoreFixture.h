// A clean logbook, airline and option state for the score and the pilot totals, and a flight record
// that scores 90: a passenger flight of planned 100 minutes flown on time with a gentle landing.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "Foundation/Logbook.h"
#include "Foundation/LogbookOps.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Record/FlightScore.h"
#include "Monitor/MonitorState.h"
#include "Monitor/PendingMonitor.h"
#include "Record/PilotTotals.h"
#include "SimLink/PendingGauge.h"
#include "WorldData/Airline.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Airports.h"
#include "WorldData/Schedule.h"

namespace sct {

inline vt::logrec CleanRecord() {
  vt::logrec r{};
  r.Status = 1;
  r.PilotNo = 1;
  r.Type = 2;
  r.PAX = 100;
  std::strcpy(r.SRC, "KAAA");
  std::strcpy(r.DST, "KBBB");
  std::strcpy(r.Code, "--");
  r.ETE = 100;
  r.Minutes = 100;
  r.MinG = 9000;
  r.MaxG = 11000;
  r.LandSpeed = -150;
  r.Complainer = 10;
  r.RecVersion[0] = 1;
  r.RecVersion[1] = 8;
  r.RecVersion[2] = 3;
  r.Arrival = -1;
  r.OutYear = 2024;
  r.InYear = 2024;
  r.InDay = 100;
  return r;
}

using Lines = std::vector<std::pair<std::string, int>>;

inline Lines SheetLines() {
  Lines lines;
  for (int i = 0; i < vt::ScoreSheet.Count; ++i)
    lines.emplace_back(vt::ScoreSheet.Line[i].Text, vt::ScoreSheet.Line[i].Points);
  return lines;
}

class ScoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vt::ResetConfigState();
    vt::ResetAirlineState();
    vt::ResetLogbookOpsState();
    vt::ResetAirportState();
    vt::ResetMonitorState();
    vt::ResetScheduleState();
    vt::ResetFlightScoreState();
    vt::ResetPilotTotalsState();
    vt::FailureActive = 0;
    vt::EmergencyDeclared = 0;
    vt::ProfileSettings.CurrentPilot = 1;
    vt::AirlineConfig.POLICYPOS = 0;  // the position-report bonus only where a case asks for it
    vt::LogCount = 0;
  }
  int Add(const vt::logrec& r) {
    vt::Logbook[vt::LogCount] = r;
    return vt::LogCount++;
  }
};

}  // namespace sct
