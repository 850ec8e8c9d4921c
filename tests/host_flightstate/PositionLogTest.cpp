// The position log against the stand-in's aircraft: the three header rows in both files, the rows
// with and without a home base, the plan line, confirmed rows, a new flight log after IN, and the
// failures (profile unread, a file that cannot be opened).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Foundation/DiagnosticLog.h"
#include "Papers/PositionLog.h"
#include "Platform/Api/Files.h"
#include "SimLink/PendingSimConnect.h"
#include "Weather/FlightPlanFile.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Schedule.h"
#include "Monitor/AirPhases.h"
#include "Monitor/CabinCrew.h"
#include "Monitor/UnattendedPause.h"
#include "tests/host_monitor/MonitorFixture.h"

namespace {

using montest::MonitorFixture;

constexpr char kColumns[] =
    "ZuluTime,Type,Lat,Long,IAlt,Alt,Bearing(M),IAS,GS,WDir,WSpd,Fuel,MagVar,HomeBearing(T),HomeDistance";

class PositionLog : public MonitorFixture {
 protected:
  void SetUp() override {
    MonitorFixture::SetUp();
    vt::ResetPositionLogState();
    vt::ResetAirportState();
    vt::FlightPlan = vt::FlightPlanRec{};
    vt::AirlineConfig.HOMEBASE[0] = 0;
    logs_ = std::string(vt::SimRoot) + "Valtorine\\Data\\Logs\\";
    // Portland for Seattle, in cruise 60 NM south of Seattle.
    vt::CurrentFlight.FlightNo = 1207;
    std::snprintf(vt::CurrentFlight.Dep, sizeof vt::CurrentFlight.Dep, "KPDX");
    std::snprintf(vt::CurrentFlight.Dest, sizeof vt::CurrentFlight.Dest, "KSEA");
    Place(0, "KSEA", 47.4490, -122.3093);
    Place(1, "KPDX", 45.5887, -122.5975);
    vt::AirportTable.Count = 2;
    vt::AircraftConfig.COPILOT = 1;
    vt::AircraftConfig.EXTRA_COCKPIT_CREW = 1;
    vt::AircraftConfig.FuelWeightPerGallon = 6.7;
    simhost::SetVar('A', "PLANE LATITUDE", "degrees", 46.4490);
    simhost::SetVar('A', "PLANE LONGITUDE", "degrees", -122.3093);
    simhost::SetVar('A', "INDICATED ALTITUDE", "feet", 30000);
    simhost::SetVar('A', "AIRSPEED INDICATED", "knots", 280);
    simhost::SetVar('A', "GROUND VELOCITY", "knots", 455);
    simhost::SetVar('A', "AMBIENT WIND DIRECTION", "degrees", 270);
    simhost::SetVar('A', "AMBIENT WIND VELOCITY", "knots", 45);
    simhost::SetVar('A', "MAGVAR", "degrees", 16);
    vt::FlightSensors.altitude = 30480;
    vt::FlightSensors.headingMagnetic = 344.6;
    vt::FlightSensors.fuelGallons = 1000;
  }
  static void Place(int i, const char* icao, double lat, double lon) {
    std::snprintf(vt::AirportTable.Icao[i], vt::kIcaoSize, "%s", icao);
    vt::AirportTable.Lat[i] = lat;
    vt::AirportTable.Lon[i] = lon;
  }
  // A file's lines without their line ends.
  static std::vector<std::string> Lines(const std::string& path) {
    std::vector<std::string> out;
    std::string bytes = ts::ReadFile(path), line;
    for (char ch : bytes) {
      if (ch == '\r') continue;
      if (ch == '\n') {
        out.push_back(line);
        line.clear();
      } else {
        line += ch;
      }
    }
    if (!line.empty()) out.push_back(line);
    return out;
  }
  // A row without its zulu time.
  static std::string Body(const std::string& row) { return row.substr(row.find(',') + 1); }
  std::string Stamped() const { return vt::DrFileName; }
  std::string Active() const { return logs_ + "DR_active.log"; }
  std::string logs_;
};

TEST_F(PositionLog, TheFirstRowBeginsBothFilesWithTheThreeHeaderRows) {
  ASSERT_EQ(vt::WriteDrLog(0), 0);
  ASSERT_EQ(vt::WriteDrLog(0), 0);
  // The run's first flight keeps the name the diagnostic log gave at its first line.
  EXPECT_EQ(Stamped(), logs_ + "DR_20240603_102030.log");
  const std::vector<std::string> expected = {
      kColumns,
      "Flight,1207,From,KPDX,To,KSEA,,,,,Crew,3,",
      "PLN-ID/Lat/Long,KPDX,45.58870,-122.59750,KSEA,47.44900,-122.30930",
  };
  for (const std::string& path : {Stamped(), Active()}) {
    const std::vector<std::string> lines = Lines(path);
    ASSERT_EQ(lines.size(), 5u) << path;
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 3), expected) << path;
    // 1000 gal at 6.7 lb; no home base: -1,-1.
    EXPECT_EQ(Body(lines[3]), "REGULAR,46.449000,-122.309300,30000,30480,344,280,455,270,45,6700,16.00,-1,-1");
    EXPECT_EQ(lines[4], lines[3]);
    EXPECT_EQ(lines[3].size() - Body(lines[3]).size(), 9u);  // "hh:mm:ss,"
  }
}

TEST_F(PositionLog, AHomeBaseGivesTheHubHeaderAndTheWayHomeConfirmedRowsFollow) {
  std::snprintf(vt::AirlineConfig.HOMEBASE, sizeof vt::AirlineConfig.HOMEBASE, "KSEA");
  // A plan of three waypoints: each point with its comma.
  vt::FlightPlan.Loaded = 1;
  vt::FlightPlan.WaypointCount = 3;
  const char* idents[] = {"KPDX", "BTG", "KSEA"};
  const double lats[] = {45.5887, 45.7477, 47.449};
  for (int i = 0; i < 3; ++i) {
    std::snprintf(vt::FlightPlan.Waypoint[i].Ident, sizeof vt::FlightPlan.Waypoint[i].Ident, "%s", idents[i]);
    vt::FlightPlan.Waypoint[i].Latitude = lats[i];
    vt::FlightPlan.Waypoint[i].Longitude = -122.5;
  }
  ASSERT_EQ(vt::WriteDrLog(1), 0);
  ASSERT_EQ(vt::WriteDrLog(1), 0);
  ASSERT_EQ(vt::WriteDrLog(0), 0);
  const std::vector<std::string> lines = Lines(Active());
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[1], "Flight,1207,From,KPDX,To,KSEA,Hub,KSEA,47.449000,-122.309300,Crew,3,");
  EXPECT_EQ(lines[2], "PLN-ID/Lat/Long,KPDX,45.58870,-122.50000,BTG,45.74770,-122.50000,KSEA,47.44900,-122.50000,");
  // Seattle is 60 NM due north: true bearing 0.0 (or 360.0), 60 NM.
  EXPECT_EQ(Body(lines[3]), "CONFIRMED,46.449000,-122.309300,30000,30480,344,280,455,270,45,6700,16.00,0.0,60");
  EXPECT_EQ(Body(lines[4]).rfind("CONFIRM COORDINATES,46.449000,", 0), 0u);
  EXPECT_EQ(Body(lines[5]).rfind("REGULAR,", 0), 0u);
  EXPECT_TRUE(Logged("DR Hub: KSEA, Long: -122.309300, Lat: 47.449000, Country: , Next: 2, Ptr: 0."));
}

TEST_F(PositionLog, APlanOfAllItsWaypointsIsWrittenWhole) {
  vt::FlightPlan.Loaded = 1;
  vt::FlightPlan.WaypointCount = vt::kPlanWaypoints;
  std::string expected = "PLN-ID/Lat/Long,";
  for (int i = 0; i < vt::kPlanWaypoints; ++i) {
    vt::PlanWaypoint& w = vt::FlightPlan.Waypoint[i];
    std::snprintf(w.Ident, sizeof w.Ident, "W%06d", i);
    w.Latitude = -45.12345 - i * 0.001;
    w.Longitude = 170.5;
    char point[64];
    std::snprintf(point, sizeof point, "W%06d,%3.5f,170.50000,", i, w.Latitude);
    expected += point;
  }
  ASSERT_GT(expected.size(), 7000u);  // far beyond any line buffer
  ASSERT_EQ(vt::WriteDrLog(0), 0);
  const std::vector<std::string> lines = Lines(Active());
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[2], expected);
}

TEST_F(PositionLog, AfterInTheNextFlightStartsANewStampedFileAndAnEmptiedActiveFile) {
  ASSERT_EQ(vt::WriteDrLog(1), 0);
  ASSERT_EQ(vt::WriteDrLog(0), 0);
  const std::string first = Stamped();
  vt::SaveAtStage(1);  // IN
  EXPECT_STREQ(vt::DrFileName, "");
  ts::FreezeClock(2024, 6, 3, 1, 155, 14, 5, 9);
  vt::CurrentFlight.FlightNo = 1208;
  ASSERT_EQ(vt::WriteDrLog(1), 0);
  EXPECT_EQ(Stamped(), logs_ + "DR_20240603_140509.log");
  EXPECT_EQ(Lines(first).size(), 5u);  // the first flight's file as it was
  for (const std::string& path : {Stamped(), Active()}) {
    const std::vector<std::string> lines = Lines(path);
    ASSERT_EQ(lines.size(), 4u) << path;
    EXPECT_EQ(lines[0], kColumns);
    EXPECT_EQ(lines[1], "Flight,1208,From,KPDX,To,KSEA,,,,,Crew,3,");
    EXPECT_EQ(Body(lines[3]).rfind("CONFIRMED,", 0), 0u);  // a new flight confirms anew
  }
}

TEST_F(PositionLog, NothingBeforeTheProfileAndAFileThatCannotBeOpenedIsReported) {
  vt::ProfileLoaded = 0;
  vt::LogStatus = {0, 0};
  EXPECT_EQ(vt::WriteDrLog(0), -1);
  EXPECT_EQ(vt::LogStatus.word & 1, 1);
  EXPECT_EQ(vplat::FileExists(Active().c_str()), 0);
  vt::ProfileLoaded = 1;

  struct {
    const char* folderInTheWay;  // a folder where the file would be
    const char* message;
  } cases[] = {{"DR_active.log", "ERROR: DR Static File could not be opened for writing."},
               {"DR_20240603_102030.log", "ERROR: DR File could not be opened for writing."}};
  for (const auto& c : cases) {
    vt::ResetPositionLogState();
    std::snprintf(vt::DrFileName, sizeof vt::DrFileName, "%sDR_20240603_102030.log", logs_.c_str());
    vplat::FileDelete(Active().c_str());
    vplat::FileDelete(vt::DrFileName);
    ASSERT_EQ(vplat::FolderCreate((logs_ + c.folderInTheWay).c_str()), 0);
    vt::LogStatus = {0, 0};
    EXPECT_EQ(vt::WriteDrLog(0), -1) << c.message;
    EXPECT_EQ(vt::LogStatus.word & 2, 2) << c.message;
    EXPECT_TRUE(Logged(c.message));
    ASSERT_EQ(vplat::FolderDelete((logs_ + c.folderInTheWay).c_str()), 0);
  }
  // Once the way is clear, the next row writes both files again from their headers.
  EXPECT_EQ(vt::WriteDrLog(0), 0);
  EXPECT_EQ(Lines(Active()).size(), 4u);
}

}  // namespace

// The cabin crew's regular rows: one per DEAD_RECKONING_MINUTES airborne, none with 0 or on the
// ground; the first officer's automatic report writes its confirmed row.
namespace {

class PositionRows : public PositionLog {
 protected:
  int Regular(const std::string& path) const {
    int n = 0;
    for (const std::string& line : Lines(path)) n += line.find(",REGULAR,") != std::string::npos;
    return n;
  }
  // Minutes from..to of the flight, one slow pass of the cabin crew each.
  static void Fly(int from, int to, int onGround) {
    vt::FlightStage = vt::MonitorStage = 4;
    vt::FlightSensors.onGround = onGround;
    for (int m = from; m <= to; ++m) {
      vt::MinutesSinceOut = m;
      vt::CabinCrew();
    }
  }
};

TEST_F(PositionRows, OneRegularRowPerIntervalAirborneInBothFiles) {
  struct {
    int minutes, onGround, rows;
  } cases[] = {{5, 0, 4}, {0, 0, 0}, {5, 1, 0}};
  for (const auto& c : cases) {
    vt::ResetPositionLogState();
    vt::ResetCabinCrewState();
    vt::AircraftConfig.DEAD_RECKONING_MINUTES = c.minutes;
    const int stamped = Regular(Stamped()), active = Regular(Active());
    Fly(10, 30, c.onGround);  // rows at 15, 20, 25 and 30
    EXPECT_EQ(Regular(Stamped()) - stamped, c.rows) << c.minutes << " " << c.onGround;
    EXPECT_EQ(Regular(Active()) - active, c.rows) << c.minutes << " " << c.onGround;
    EXPECT_EQ(vt::PositionLogMinutes, c.minutes);
  }
}

TEST_F(PositionRows, TheFirstOfficersAutomaticReportWritesItsConfirmedRow) {
  vt::AircraftConfig.DEAD_RECKONING_MINUTES = 5;
  vt::AirlineConfig.POLICYPOS = 20;
  vt::AirlineConfig.PositionReportMode = 2;
  vt::FlightStage = vt::MonitorStage = 4;
  vt::FlightSensors.onGround = 0;
  vt::ArmIbb();
  vt::AirPhaseWatch.LastReportMinute = 0;
  vt::MinutesSinceOut = 20;
  vt::UnattendedPause();
  ASSERT_TRUE(ts::LogHas("Position Report transmitted by FO"));
  const std::vector<std::string> lines = Lines(Active());
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(Body(lines[3]).rfind("CONFIRMED,", 0), 0u) << lines[3];
  EXPECT_EQ(vt::CabinCrewState.DrMinute, 20);
  // without an automatic position log the report writes no row
  vt::AircraftConfig.DEAD_RECKONING_MINUTES = 0;
  vt::MinutesSinceOut = 40;
  vt::UnattendedPause();
  EXPECT_EQ(vt::AirPhaseWatch.LastReportMinute, 40);
  EXPECT_EQ(Lines(Active()).size(), 4u);
}

}  // namespace
