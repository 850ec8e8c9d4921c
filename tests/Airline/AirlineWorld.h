// A scratch simulator root with the product's Airlines, Config and Logs folders, a frozen clock, a
// clean log and clean airline, schedule, block-time and airport state, for the airline tests.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Foundation/DiagnosticLog.h"
#include "Foundation/Identity.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Platform/Api/Clock.h"
#include "Platform/Api/Files.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/Airline.h"
#include "WorldData/Airports.h"
#include "WorldData/BlockTimes.h"
#include "WorldData/Runways.h"
#include "WorldData/Schedule.h"
#include "tests/support/SimRootFixture.h"
#include "tests/support/TestSupport.h"

namespace airtest {

class AirlineWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    ts::ResetAirlineWorld();
    vt::ResetRunwayState();
    vt::AircraftConfig = vt::AircraftConfigRec{};

    ASSERT_TRUE(ts::MakeSimRoot("world", {"Valtorine\\Airlines", "Valtorine\\Config", "Valtorine\\Data\\Logs"}, &root_));
    airlines_ = root_ + "Valtorine\\Airlines\\";
    config_ = root_ + "Valtorine\\Config\\";
    vt::scpy(vt::AirlineCode, vt::kAirlineCodeSize, "TST");
    vt::ProfileLoaded = 1;
    vt::SetDeliverable(vt::Deliverable::Vcdub);
    ts::FreezeClock(2024, 3, 11, 1, 71, 9);
  }

  void TearDown() override {
    vplat::SetFixedTime(nullptr, 0);
    vt::ResetDiagnosticLogState();
    vt::ResetConfigState();
  }

  // Writes an airline file of the current code ("TST" + suffix) or a shared Config file.
  void Airline(const std::string& suffix, const std::string& text) {
    ASSERT_TRUE(ts::WriteFile(airlines_ + vt::AirlineCode + suffix, text));
  }
  void Shared(const std::string& name, const std::string& text) {
    ASSERT_TRUE(ts::WriteFile(config_ + name, text));
  }
  // Copies the demo airline (tests/fixtures/airline) into the scratch root.
  void InstallDemoAirline() {
    ASSERT_TRUE(ts::CopyFixtureTree("airline", root_.substr(0, root_.size() - 1)));
    vt::scpy(vt::AirlineCode, vt::kAirlineCodeSize, "RDG");
  }

  // Log lines without their module tag and time ("VCDU.GAU:: 09:00:00 ").
  std::vector<std::string> Messages() const { return ts::LogMessages(); }
  bool Logged(const std::string& message) const { return ts::LogHas(message); }

  std::string root_;
  std::string airlines_;
  std::string config_;
};

}  // namespace airtest
