// A flight through the stand-in simulator from the approach to the stand: set up in the air at
// stage 4, it lands on runway 30 of the fixture database's Oakland (KOAK), taxis to GATE 20, goes IN
// there and is written to the logbook; its record is then scored. The expected lines and the sheet
// are worked out by hand from the rules of the touchdown zone, the summary bits and the score.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "Foundation/Geodesy.h"
#include "Foundation/Logbook.h"
#include "Foundation/LogbookOps.h"
#include "Foundation/Profile.h"
#include "Monitor/FlightLimits.h"
#include "Record/FlightScore.h"
#include "Monitor/Touchdown.h"
#include "Platform/Api/Files.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Airports.h"
#include "WorldData/Runways.h"
#include "tests/host_monitor/MonitorFixture.h"
#include "tests/support/TestSupport.h"

namespace {

constexpr double kMetresPerFoot = 0.3048;

class FlightRecordEndToEnd : public montest::MonitorFixture {
 protected:
  void SetUp() override {
    MonitorFixture::SetUp();
    vt::UnitPowered = 1;
    vt::OptionSettings.AtpActive = 1;
    // The fixture airport database in the simulator root.
    for (const char* folder : {"Valtorine\\Config\\", "Valtorine\\MR\\"})
      ASSERT_EQ(vplat::FolderCreateAll((root_ + folder).c_str()), 0);
    const std::string copy = ts::FreshDir("airports");
    ASSERT_TRUE(ts::CopyFixtureTree("airports", copy));
    for (const char* name : {"airports.cfg", "exceptions.cfg"})
      ASSERT_EQ(vplat::FileCopy((copy + name).c_str(), (root_ + "Valtorine\\Config\\" + name).c_str(), 1), 0);
    for (const char* name : {"R5.csv", "G5.csv", "Helipads.csv"})
      ASSERT_EQ(vplat::FileCopy((copy + name).c_str(), (root_ + "Valtorine\\MR\\" + name).c_str(), 1), 0);
    vt::ResetAirportState();
    vt::ResetRunwayState();
    vt::ResetLogbookState();
    vt::scpy(vt::ProfileSettings.CurrentAirline, sizeof vt::ProfileSettings.CurrentAirline, "VTA");
    vt::ProfileSettings.CurrentPilot = 1;
    vt::LogCount = 0;
    vt::LogLoaded = 1;
  }

  // The world's aircraft at a point `feet` past the threshold of KOAK runway 30 on its course.
  static void OnRunway30(double feet, int onGround, double agl) {
    const vt::RunwayRec& r = vt::RunwayTable.Entry[vt::FindRunwayById(300)];
    double lat = 0, lon = 0;
    vt::DestinationPoint(r.ThresholdLat, r.ThresholdLon, feet * kMetresPerFoot, r.Course, &lat, &lon);
    Place(lat, lon, onGround, agl, r.Course);
  }
  static void Place(double lat, double lon, int onGround, double agl, double heading) {
    simhost::SetVar('A', "PLANE LATITUDE", "degrees", lat);
    simhost::SetVar('A', "PLANE LONGITUDE", "degrees", lon);
    simhost::SetVar('A', "GROUND ALTITUDE", "feet", 9);
    simhost::SetVar('A', "PLANE ALTITUDE", "feet", 9 + agl);
    simhost::SetVar('A', "SIM ON GROUND", "bool", onGround);
    simhost::SetVar('A', "PLANE HEADING DEGREES TRUE", "degrees", heading);
    simhost::SetVar('A', "PLANE HEADING DEGREES MAGNETIC", "degrees", heading);
    // The position record that the SimConnect link keeps (its data requests are not made here).
    vt::SimStateRecord.SimOnGround = onGround;
    vt::SimStateRecord.PlaneLatitude = lat;
    vt::SimStateRecord.PlaneLongitude = lon;
    vt::SimStateRecord.HeadingTrue = heading;
  }
  static std::vector<std::string> Sheet() {
    std::vector<std::string> lines;
    for (int i = 0; i < vt::ScoreSheet.Count; ++i)
      lines.push_back(std::string(vt::ScoreSheet.Line[i].Text) + " " + std::to_string(vt::ScoreSheet.Line[i].Points));
    return lines;
  }
};

TEST_F(FlightRecordEndToEnd, ALandingOnTheFixtureRunwayGoesInAtTheStandIsWrittenAndScored) {
  // Flight 812 KSEA - KOAK: 120 passengers, 65 minutes planned, gate 20 assigned.
  ASSERT_EQ(vt::LoadRunways("KOAK"), 1);
  ASSERT_EQ(vt::LoadParkingSpots("KOAK", 0), 1);
  vt::CurrentFlight.FlightNo = 812;
  std::strcpy(vt::CurrentFlight.Dep, "KSEA");
  std::strcpy(vt::CurrentFlight.Dest, "KOAK");
  vt::CurrentFlight.Passengers = 120;
  vt::CurrentFlight.Gate = 20;
  vt::CurrentFlight.GateIndex = 0;
  std::strcpy(vt::StageTransition.parkingText, "GATE 20");
  vt::logrec& rec = vt::CurrentRecord.Rec;
  rec.Logno = 812;
  rec.Seq = 1;
  rec.PilotNo = 1;
  rec.Type = 2;
  rec.PAX = 120;
  rec.ETE = 65;
  rec.Arrival = -1;
  std::memcpy(rec.SRC, "KSEA", 4);
  std::memcpy(rec.DST, "KOAK", 4);
  std::memcpy(rec.Code, "--", 3);
  // On final with the landing armed; the G reader's ring of samples filled at 1 G before the
  // stage block watches.
  vt::FlightStage = vt::MonitorStage = 2;
  vt::AirPhase = 3;
  vt::ALP = 3;
  vt::LandingArmed = 1;
  OnRunway30(-3000, 0, 150);
  Update(20);
  // OUT 65 minutes before the world's clock, the fuel loaded well above what is left.
  FlyingAt(4);
  int year = 0, day = 0, hour = 0, minute = 0;
  vt::GetZuluTime(&year, &day, &hour, &minute);
  const int out = hour * 60 + minute - 65;
  vt::FlightOutPoint = vt::TimePoint{year, day, out / 60, out % 60};
  vt::StageTimes.out = vt::FlightOutPoint;
  vt::StageTimes.fuelLoaded = 30000;
  vt::StageTransition.maxAglSinceOut = 3000;
  simhost::SetVar('A', "BRAKE PARKING POSITION", "bool", 0);

  // Short final, then the touchdown 2000 ft past the threshold at 180 fpm and 1.25 G.
  OnRunway30(-3000, 0, 150);
  simhost::SetVar('A', "GROUND VELOCITY", "knots", 135);
  simhost::SetVar('A', "AIRSPEED INDICATED", "knots", 135);
  simhost::SetVar('A', "VERTICAL SPEED", "feet per minute", -600);
  Update(5);
  ASSERT_EQ(vt::MonitorStage, 4);
  OnRunway30(2000, 0, 5);
  simhost::SetVar('A', "VERTICAL SPEED", "feet per minute", -180);
  simhost::SetVar('A', "G FORCE", "Gforce", 1.25);
  simhost::SetVar('A', "PLANE PITCH DEGREES", "degrees", -3);  // the simulator's pitch is nose-down positive
  simhost::SetVar('A', "SURFACE TYPE", "enum", 4);
  Update(40);  // the flare: the G reader's ring holds 1.25 G
  ASSERT_EQ(vt::MonitorStage, 4);
  OnRunway30(2000, 1, 0);
  Update(1);

  ASSERT_EQ(vt::MonitorStage, 5);
  EXPECT_STRNE(vt::FlightOnText, "");
  EXPECT_EQ(vt::Touchdown.VerticalSpeed, -180);
  EXPECT_EQ(vt::Touchdown.G, 12500);
  EXPECT_TRUE(ts::LogHasStart("ON V:-180("));
  // 3000 ft zone on the 10520 ft runway, 1000 ft of it left.
  EXPECT_EQ(vt::FlightEventResult.TdzResult, 1);
  // (the great circle from the threshold measures the 2000 ft within a few feet)
  std::smatch m;
  const std::string tdz = vt::FlightEventResult.TdzText;
  ASSERT_TRUE(std::regex_match(tdz, m, std::regex("Rwy:30  TDZ:(\\d+)FT"))) << tdz;
  EXPECT_NEAR(std::atoi(m[1].str().c_str()), 1000, 10);
  EXPECT_TRUE(Logged("##! Landed in TDZ, Runway 30, " + m[1].str() + "FT remaining from 3000."));
  EXPECT_TRUE(ts::LogHasStart("##! Flight Event: ON. Std Time: "));

  // Roll out and taxi to GATE 20; stopped there with the parking brake set and the engines off.
  simhost::SetVar('A', "VERTICAL SPEED", "feet per minute", 0);
  simhost::SetVar('A', "G FORCE", "Gforce", 1.0);
  simhost::SetVar('A', "GROUND VELOCITY", "knots", 12);
  Place(37.7116, -122.2134, 1, 0, 40);
  Update(20);
  EXPECT_EQ(vt::MonitorStage, 5);
  simhost::SetVar('A', "GROUND VELOCITY", "knots", 0);
  simhost::SetVar('A', "BRAKE PARKING POSITION", "bool", 1);
  Update(20);
  ASSERT_EQ(vt::MonitorStage, 6);

  // The device's update completes the arrival: IN, the summary and the record written.
  vt::LoadAirportsNearAircraft();
  vt::FS_AC();
  EXPECT_EQ(vt::FlightStage, 6);
  EXPECT_EQ(vt::CurrentPage, vt::kPageArrival);
  EXPECT_STRNE(vt::FlightInText, "");
  EXPECT_TRUE(ts::LogHasStart("##! Flight Event: IN at GATE 20. Year: 2024. DOY: 155. "));
  EXPECT_TRUE(ts::LogHasStart("Nearest parking: GATE 20 ("));
  EXPECT_TRUE(Logged("Violations: None."));
  EXPECT_TRUE(Logged("Comments: Nice Landing! Smooth flight! Pro service! ACI=0."));
  EXPECT_EQ(vt::ArrivalTimes.Status, 0);  // on time
  ASSERT_EQ(vt::LogCount, 1);
  const vt::logrec& written = vt::Logbook[0];
  EXPECT_EQ(written.Status, 1);
  EXPECT_EQ(written.Logno, 812);
  EXPECT_STREQ(written.InAirport, "KOAK");
  EXPECT_EQ(written.LandSpeed, -180);
  EXPECT_EQ(written.Minutes, 65);
  EXPECT_EQ(written.Violations, 0);
  EXPECT_EQ(written.Comment, 0x40 | 0x400 | 0x80);
  EXPECT_EQ(written.MinG, 10000);
  EXPECT_EQ(written.MaxG, 12500);  // the flare's 1.25 G just above the runway
  EXPECT_EQ(written.Complainer, 10);
  EXPECT_TRUE(vplat::FileExists((root_ + "Valtorine\\Data\\VTA.log").c_str()) == 1);

  // Its score: on time without revisions, position reports kept, and the three passenger comments
  // of a passenger flight (5 points each); 85 + 22.
  EXPECT_EQ(vt::ScoreFlight(0), 107);
  const std::vector<std::string> expected = {
      "Base Score 85",
      "Ontime with no Block revs 5",
      "Correct POS Reporting 2",
      "PAXCOM: Smooth Flight! 5",
      "PAXCOM: Very nice landing 5",
      "PAXCOM: Professional Job 5",
      "Final Computed Score 107",
  };
  EXPECT_EQ(Sheet(), expected);
}

}  // namespace
