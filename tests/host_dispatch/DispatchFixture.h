// A scratch simulator root for the Flight Dispatch tests: the administrator's clean state, a
// frozen clock, a small airport database written line by line, an airline, and a jet in the
// dispatch values and the aircraft record; dialogs answered by template.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Administrator/Operations/DispatchState.h"
#include "Administrator/Shell/AdminDialogs.h"
#include "Cabin/PayloadDraw.h"
#include "Papers/PreflightFile.h"
#include "Papers/ReleaseContents.h"
#include "Foundation/Logbook.h"
#include "Foundation/LogbookOps.h"
#include "Selection/FlightSelection.h"
#include "Platform/Host/DialogDriver.h"
#include "Weather/FlightPlanCompute.h"
#include "Weather/WindsAloft.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/Airline.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Airports.h"
#include "WorldData/Runways.h"
#include "WorldData/Schedule.h"
#include "tests/Admin/AdminFixture.h"
#include "tests/Airports/AirportFixture.h"

namespace dispatchtest {

using vplat::WindowHandle;

class DispatchFixture : public admintest::AdminFixture {
 protected:
  // The base SetUp runs first because the folder, profile and airport steps below all build on
  // root_. The resets come before any test data is written, so nothing left by an earlier test in
  // the same process mixes with it.
  void SetUp() override {
    AdminFixture::SetUp();
    vt::ResetAirportState();
    vt::ResetRunwayState();
    vt::ResetAirlineState();
    vt::ResetScheduleState();
    vt::ResetPlanningState();
    vt::ResetWindsAloftState();
    vt::ResetPayloadState();
    vt::ResetFlightSelectionState();
    vt::ResetLogbookState();
    vt::ResetLogbookOpsState();
    vt::ResetDocumentsState();
    vt::ResetPreflightFileState();
    vt::RegisterAdminDialogs();
    vdrive::ResetDialogs();
    // The folders have to exist before airports.cfg is written into the first of them; the third
    // is the one MrRoot is pointed at next.
    for (const char* f : {"Valtorine\\Config", "Valtorine\\Airlines", "Valtorine\\MR"})
      vplat::FolderCreateAll((root_ + f).c_str());
    std::snprintf(vt::ProfileSettings.MrRoot, sizeof vt::ProfileSettings.MrRoot, "%s", (root_ + "Valtorine\\MR").c_str());
    // Seattle, Boeing Field (8 NM), Portland (112 NM), Spokane (195 NM) and a strip beside Seattle.
    std::vector<airtest::Apt> airports = {airtest::At("KSEA", 47.449, -122.309), airtest::At("KBFI", 47.530, -122.302),
                                          airtest::At("KPDX", 45.589, -122.597), airtest::At("KGEG", 47.620, -117.534),
                                          airtest::At("KSEX", 47.460, -122.300)};
    std::string text = std::string(airtest::Header()) + "\n";
    for (const airtest::Apt& a : airports) text += a.Line();
    // A failed write returns from SetUp at once, leaving the airline, jet and departure unset;
    // GoogleTest then skips the test body but still runs TearDown.
    ASSERT_TRUE(ts::WriteFile(root_ + "Valtorine\\Config\\airports.cfg", text));
    vt::AirlineConfig = vt::AirlineConfigRec{};
    std::snprintf(vt::AirlineConfig.CODE, sizeof vt::AirlineConfig.CODE, "RDG");
    std::snprintf(vt::AirlineConfig.HOMEBASE, sizeof vt::AirlineConfig.HOMEBASE, "KSEA");
    Jet();
    // KSEA is also the home base above and a row of the airport file, so the three have to change
    // together.
    std::snprintf(vt::DispatchPage.Departure, sizeof vt::DispatchPage.Departure, "KSEA");
  }
  void TearDown() override {
    // The streamed front() is evaluated only when the expectation fails, that is when the list has
    // an entry, so an empty list is never read.
    EXPECT_TRUE(vdrive::Unexpected().empty()) << vdrive::Unexpected().front();
    vt::ResetAirportState();
    vt::ResetPlanningState();
    vt::ResetWindsAloftState();
    vt::AircraftConfig = vt::AircraftConfigRec{};
    AdminFixture::TearDown();
  }
  // A twin jet: 150 seats, 41000 ft at 450 kt, 40000 lb of fuel.
  void Jet() {
    // The same aircraft is described in two records. Type, volume class, speeds, altitude, fuel,
    // weights and cruise burn appear in both, so a change to one needs the same change in the
    // other.
    vt::AircraftConfigRec& c = vt::AircraftConfig;
    c = vt::AircraftConfigRec{};
    std::snprintf(c.TYPE, sizeof c.TYPE, "B737");
    c.VOLUMECLASS = 3;
    c.CRUISESPEED = 450;
    c.CLIMBSPEED = 280;
    c.DESCENTSPEED = 300;
    c.CLIMBFPM = 2500;
    c.CRUISEALT = 41000;
    c.FUELCAPACITY = 40000;
    c.CruiseBurn = 90;
    c.ClimbBurn = 150;
    c.DescentBurn = 40;
    c.MAXGROSSWEIGHT = 170000;
    c.EMPTYWEIGHT = 90000;
    vt::DispatchAircraftRec& a = vt::DispatchAircraft;
    a = vt::DispatchAircraftRec{};
    a.Loaded = 1;
    std::snprintf(a.Type, sizeof a.Type, "B737");
    a.EngineCode = vt::kEngineJet;
    a.VolumeClass = 3;
    a.Seats = 150;
    a.JumpSeats = 2;
    a.CruiseAltitude = 41000;
    a.CruiseSpeed = 450;
    a.ClimbSpeed = 280;
    a.FuelCapacity = 40000;
    a.GrossWeight = 170000;
    a.EmptyWeight = 90000;
    // Gross less empty weight leaves 170000 - 90000 = 80000 lb, which full fuel (40000) and this
    // payload (40000) use up exactly; raising either makes a full load overweight.
    a.MaxPayload = 40000;
    a.BurnPerMinute = 90;
    a.RequiredRunway = 6000;
  }
  // Gives the texts in the order Boxes() holds them, as a separate list.
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> out;
    for (const vdrive::ShownBox& b : vdrive::Boxes()) out.push_back(b.Text);
    return out;
  }
  // Calling back() on an empty list is undefined, so no box gives an empty string, the same result
  // as a box without text.
  std::string LastBox() const { return vdrive::Boxes().empty() ? std::string() : vdrive::Boxes().back().Text; }
};

}  // namespace dispatchtest
