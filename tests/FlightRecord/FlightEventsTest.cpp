// The flight event blocks in the diagnostic log and the touchdown measured against the runway's
// touchdown zone (the fixture's Oakland runway 30, its length changed per case).
#include "tests/FlightRecord/FlightLogFixture.h"

#include <cstring>

#include "Monitor/Touchdown.h"
#include "Weather/FlightPlanFile.h"

namespace {

using frtest::kFeet;

// The tests set simulator variables and globals, call LogFlightEvent or MeasureTouchdownZone, then
// check the log through Block() or the fields of FlightEventResult. The log keeps growing within a
// test, so a test that logs several events has to cut off the earlier text before it searches for
// the latest block.
class FlightEvents : public frtest::FlightLogTest {
 protected:
  // Gathers the event lines of the whole log so far, in order, picked by how they start. Each one
  // ends in a newline, so a search can tie a text to the start or end of a line, as "\nRwy:30"
  // does.
  std::string Block() const {
    std::string all;
    for (const std::string& line : LogLines())
      if (line.compare(0, 4, "##! ") == 0 || line.compare(0, 5, "GFTs:") == 0 || line.compare(0, 4, "Rwy:") == 0 ||
          line.compare(0, 4, "TDZ ") == 0 || line.compare(0, 7, "Parking") == 0 || line.compare(0, 7, "Nearest") == 0 ||
          line.compare(0, 3, "No ") == 0)
        all += line + "\n";
    return all;
  }
  // Puts the aircraft on runway 30 of Oakland, `feet` past its threshold, and returns the runway.
  vt::RunwayRec& OnRunway30(double feet, int length) {
    // The runway table must be filled before the lookup by id. This is EXPECT and not ASSERT
    // because gtest's ASSERT macros return without a value, which a function returning a reference
    // cannot do.
    EXPECT_EQ(vt::LoadRunways("KOAK"), 1);
    vt::RunwayRec& r = vt::RunwayTable.Entry[vt::FindRunwayById(300)];
    // Only the loaded table entry changes, so a new load of the runways would undo the length.
    r.Length = static_cast<uint16_t>(length);
    double lat = 0, lon = 0;
    vt::DestinationPoint(r.ThresholdLat, r.ThresholdLon, feet * kFeet, r.Course, &lat, &lon);
    // The same position goes to AircraftAt and to the two simulator variables, so both sources
    // agree on where the aircraft is.
    AircraftAt(lat, lon, true, 311.0);
    Set("(A:PLANE LATITUDE,degrees)", lat);
    Set("(A:PLANE LONGITUDE,degrees)", lon);
    return r;
  }
  // The number in the touchdown text after "TDZ:" or "TDZ:+" ("500ft" -> 500).
  static int TdzFeet() {
    // The sign is optional in the pattern and is dropped, so 500 ft inside the zone and 500 ft
    // beyond it both give 500; TdzResult tells them apart. A text without a number, such as
    // "TDZ:N/A", gives -1. The text needs a named string because the match refers into it.
    std::smatch m;
    const std::string text = vt::FlightEventResult.TdzText;
    if (!std::regex_search(text, m, std::regex("TDZ:\\+?(\\d+)"))) return -1;
    return std::atoi(m[1].str().c_str());
  }
};

TEST_F(FlightEvents, OutCarriesTheYearTheTakeoffRunAndTheSurfaceTocNone) {
  Set("(A:SURFACE TYPE,enum)", 4);
  vt::FlightEventInputs.EstimatedTakeoffRun = 5400;
  vt::LogFlightEvent("OUT", vt::kEventOut);
  // Day 74 of the leap year 2024 is 14 March (31 + 29 + 14), and the local hour 5 is seven hours
  // behind 12:05Z.
  std::string block = Block();
  EXPECT_NE(block.find("##! Flight Event: OUT. Year: 2024. DOY: 74. SV: 0. WS: 0. Std Time: 12:05Z. Local Hour: 5. Local Minutes: 5. "), std::string::npos)
      << block;
  EXPECT_NE(block.find(" Est TOR: 5400.0."), std::string::npos) << block;
  EXPECT_NE(block.find(" Surface: 4."), std::string::npos) << block;
  EXPECT_EQ(block.find("##! Flight Data:"), std::string::npos) << block;  // from OFF on only

  vt::LogFlightEvent("TOC", vt::kEventToc);
  block = Block();
  // The OUT block is still in the log with its year, run and surface, so the checks for absence
  // must look only at the text from TOC on.
  const std::string toc = block.substr(block.find("##! Flight Event: TOC."));
  EXPECT_EQ(toc.find("Year:"), std::string::npos) << toc;
  EXPECT_EQ(toc.find("Est TOR"), std::string::npos) << toc;
  EXPECT_EQ(toc.find("Surface:"), std::string::npos) << toc;
  EXPECT_NE(toc.find("##! Flight Data: Block Time "), std::string::npos) << toc;
}

TEST_F(FlightEvents, GForceAndMagneticWind) {
  Set("(A:G FORCE,Gforce)", 1.25);
  Set("(A:AMBIENT WIND DIRECTION,degrees)", 10);
  Set("(A:AMBIENT WIND VELOCITY,knots)", 12);
  // The simulator gives the wind as a true direction and the log prints it magnetic: 10 - 15 = -5,
  // which wraps to 355.
  Set("(A:MAGVAR,degrees)", 15);
  vt::LogFlightEvent("Position Report", vt::kEventPosition);
  std::string block = Block();
  EXPECT_NE(block.find(" GForce:1.2500 "), std::string::npos) << block;
  EXPECT_NE(block.find("##! WX Data: Wind: 355 at 12. "), std::string::npos) << block;
  // The simulator variable still holds 1.25, so the 1.0000 in the second report comes from the
  // option. The search starts at that report's name, since the first one is still in the log.
  vt::OptionSettings.DISABLE_GFORCE = 1;
  vt::LogFlightEvent("Position Report 2", vt::kEventPosition);
  block = Block();
  EXPECT_NE(block.substr(block.find("Position Report 2")).find(" GForce:1.0000 "), std::string::npos) << block;
}

TEST_F(FlightEvents, TheOnBlockPrintsTheTouchdownGAndTheZone) {
  OnRunway30(2500, 7000);
  // The stored touchdown value is in ten-thousandths, so 13500 prints as 1.3500. The ON event has
  // to take it from here, as this test sets no live G force.
  vt::FlightEventInputs.TouchdownG = 13500;
  vt::LogFlightEvent("ON", vt::kEventOn);
  const std::string block = Block();
  EXPECT_NE(block.find(" GForce:1.3500 "), std::string::npos) << block;
  EXPECT_NE(block.find("##! Landed in TDZ, Runway 30, "), std::string::npos) << block;
  EXPECT_NE(block.find("\nRwy:30  TDZ:"), std::string::npos) << block;
}

TEST_F(FlightEvents, TouchdownZone) {
  struct Case {
    double feet;
    int length;
    int result;
    const char* prefix;  // of the score text
    int amount;          // feet in the text, -1 none
  } cases[] = {
      {2500, 7000, 1, "Rwy:30  TDZ:", 500},   // zone 3000: 500 ft left
      {3500, 7000, 2, "Rwy:30  TDZ:+", 500},
      {1500, 4000, 1, "Rwy:30  TDZ:", 500},   // zone half of 4000
      {2500, 4000, 2, "Rwy:30  TDZ:+", 500},
  };
  for (const Case& c : cases) {
    // Clearing the result makes each case prove its own outcome. The runway reset has to come
    // before OnRunway30, which loads the table and then sets the length.
    vt::ResetFlightEventState();
    vt::ResetRunwayState();
    OnRunway30(c.feet, c.length);
    vt::MeasureTouchdownZone(vt::SimStateRecord.PlaneLatitude, vt::SimStateRecord.PlaneLongitude, 4);
    EXPECT_EQ(vt::FlightEventResult.TdzResult, c.result) << c.feet << "/" << c.length;
    EXPECT_EQ(std::string(vt::FlightEventResult.TdzText).rfind(c.prefix, 0), 0u) << vt::FlightEventResult.TdzText;
    // The amount is the distance between touchdown and the end of the zone: 3500 - 3000 = 500 over
    // on the long runway, 2500 - 2000 = 500 over on the short one. The 8 ft allow for rounding on
    // the way through latitude and longitude.
    EXPECT_NEAR(TdzFeet(), c.amount, 8) << vt::FlightEventResult.TdzText;
  }
  EXPECT_TRUE(LoggedStarting("##! Missed TDZ, Runway 30, by "));
  // Zone 2000 on the 4000 ft runway.
  bool from2000 = false;
  for (const std::string& line : LogLines())
    if (line.find("remaining from 2000.") != std::string::npos) from2000 = true;
  EXPECT_TRUE(from2000);
}

TEST_F(FlightEvents, NoRunwaySoftGroundAndHelicopters) {
  OnRunway30(2500, 7000);
  // Far off the runway.
  AircraftAt(37.73, -122.20, true, 311.0);
  vt::MeasureTouchdownZone(37.73, -122.20, 4);
  // The results seen in these tests are 1 inside the zone, 2 beyond it, 3 no runway under the
  // aircraft, and -1 not measured.
  EXPECT_EQ(vt::FlightEventResult.TdzResult, 3);
  EXPECT_STREQ(vt::FlightEventResult.TdzText, "Rwy:N/A  TDZ:N/A");
  EXPECT_TRUE(Logged("##! You do not appear to have landed on a simulator runway, so there is no TDZ to measure against.  Oops."));

  // Grass (surface 3) at a destination with a runway that is not hard.
  vt::ResetFlightEventState();
  vt::AirportTable.Count = 1;
  vt::scpy(vt::AirportTable.Icao[0], sizeof vt::AirportTable.Icao[0], "KOAK");
  vt::AirportTable.Rwy[0] = 10520;
  vt::AirportTable.HardRwy[0] = 6000;
  vt::scpy(vt::CurrentFlight.Dest, sizeof vt::CurrentFlight.Dest, "KOAK");
  OnRunway30(2500, 7000);
  vt::MeasureTouchdownZone(vt::SimStateRecord.PlaneLatitude, vt::SimStateRecord.PlaneLongitude, 3);
  EXPECT_EQ(vt::FlightEventResult.TdzResult, -1);
  // On soft ground the runway is still named and only the zone is N/A, unlike the landing off the
  // runway above, where both are.
  EXPECT_STREQ(vt::FlightEventResult.TdzText, "Rwy:30  TDZ:N/A");
  EXPECT_TRUE(Logged("TDZ Not Applied on soft or water surfaces."));
  // Concrete there is measured.
  vt::MeasureTouchdownZone(vt::SimStateRecord.PlaneLatitude, vt::SimStateRecord.PlaneLongitude, 4);
  // Position and airport are the same as for the grass landing, so the surface argument alone
  // decides whether the zone is measured.
  EXPECT_EQ(vt::FlightEventResult.TdzResult, 1);

  // The reset removes the previous landing's text, so the empty text below shows that a helicopter
  // gets none at all, not even the runway.
  vt::ResetFlightEventState();
  vt::AircraftConfig.ROTOR = 1;
  vt::MeasureTouchdownZone(vt::SimStateRecord.PlaneLatitude, vt::SimStateRecord.PlaneLongitude, 4);
  EXPECT_EQ(vt::FlightEventResult.TdzResult, -1);
  EXPECT_STREQ(vt::FlightEventResult.TdzText, "");
}

TEST_F(FlightEvents, InNamesTheNearestParkingSpot) {
  ASSERT_GE(vt::LoadParkingSpots("KOAK", 0), 0);
  // Last is the highest index in use, so a negative value means an empty table; the test then
  // checks the message for that case and stops.
  if (vt::ParkingSpotTable.Last < 0) {
    vt::LogFlightEvent("IN at A1", vt::kEventIn);
    EXPECT_TRUE(Logged("No parking spot is detected."));
    return;
  }
  const vt::ParkingSpotRec& spot = vt::ParkingSpotTable.Entry[0];
  // The aircraft stands exactly on the first spot, which makes the distance in the expected text
  // 0; the second number there is the spot's radius.
  Set("(A:PLANE LATITUDE,degrees)", spot.Lat);
  Set("(A:PLANE LONGITUDE,degrees)", spot.Lon);
  char name[64];
  vt::ParkingSpotName(0, name, sizeof name, 0);
  vt::LogFlightEvent("IN at stand", vt::kEventIn);
  const std::string want = std::string("Nearest parking: ") + name + " (0/" + std::to_string(spot.Radius) + "M)";
  EXPECT_TRUE(Logged(want)) << Block();
  EXPECT_NE(Block().find("##! Flight Event: IN at stand. Year: 2024."), std::string::npos);
}

TEST_F(FlightEvents, ALongTextIsCutInsideTheLineBuffer) {
  // At 700 characters the name alone is longer than the 511 a log line may have, so the text must
  // be cut while its beginning stays readable.
  const std::string name(700, 'W');
  vt::LogFlightEvent(name.c_str(), vt::kEventWaypoint);
  for (const std::string& line : LogLines()) EXPECT_LE(line.size(), 511u);
  EXPECT_TRUE(LoggedStarting("##! Flight Event: WWWW"));
}

TEST_F(FlightEvents, TheNextWaypointBetweenOffAndOn) {
  std::memset(&vt::FlightPlan, 0, sizeof vt::FlightPlan);
  vt::FlightPlan.WaypointCount = 3;
  // With waypoint 0 as the previous one the next is index 1, hence "1 of 3" in the expected line.
  vt::FlightPlan.PreviousWaypoint = 0;
  vt::FlightPlan.PreviousLatitude = 37.0;
  vt::FlightPlan.PreviousLongitude = -122.0;
  std::strcpy(vt::FlightPlan.Waypoint[1].Ident, "SUNOL");
  // Half a degree of latitude is 30 NM, the distance expected below. It counts from the previous
  // waypoint at 37.0; from the aircraft at 37.2 it would be 18.
  vt::FlightPlan.Waypoint[1].Latitude = 37.5;
  vt::FlightPlan.Waypoint[1].Longitude = -122.0;
  vt::FlightEventInputs.RouteDeviations = 2;
  vt::FlightEventInputs.RouteMessages = 1;
  Set("(A:PLANE LATITUDE,degrees)", 37.2);
  Set("(A:PLANE LONGITUDE,degrees)", -122.0);
  struct {
    const char* off;
    const char* on;
    int code;
    bool line;
  } cases[] = {
      {"14-MAR-24 11:00Z", "", vt::kEventPosition, true},
      {"14-MAR-24 11:00Z", "", vt::kEventOn, false},       // the landing's block has none
      {"", "", vt::kEventPosition, false},                 // before OFF
      {"14-MAR-24 11:00Z", "14-MAR-24 12:00Z", vt::kEventPosition, false},  // after ON
  };
  for (const auto& c : cases) {
    std::strcpy(vt::FlightOffText, c.off);
    std::strcpy(vt::FlightOnText, c.on);
    // The log only grows, so the length of the text before the call marks where this case's own
    // block begins.
    const std::string before = Block();
    vt::LogFlightEvent("Position Report", c.code);
    const std::string block = Block().substr(before.size());
    // 30 NM from the last waypoint to the next, due north of the aircraft.
    EXPECT_EQ(block.find("##! Next Waypoint: SUNOL (1 of 3). Distance (from Last Waypoint): 30. Lat: 37.500000. "
                         "Long: -122.000000. Bearing: 0. DeviateCount: 2. MessagesFromDispatch: 1.\n") != std::string::npos,
              c.line)
        << c.code << " " << block;
  }
  vt::FlightOffText[0] = vt::FlightOnText[0] = 0;
  std::memset(&vt::FlightPlan, 0, sizeof vt::FlightPlan);
}

TEST_F(FlightEvents, TheCabinServiceOfAPassengerFlight) {
  vt::CurrentFlight.Passengers = 120;
  vt::AttendantNumber = 1;
  vt::CabinServiceValues.SC = 2;
  vt::CabinServiceValues.SCO = 1;
  vt::CabinServiceValues.ST = 3;
  vt::CabinServiceValues.LST = 4;
  // This differs from the flight's 120 passengers, so the 118 in the expected lines shows that the
  // count comes from the service values.
  vt::CabinServiceValues.Passengers = 118;
  vt::FlightEventInputs.ServiceProhibit = 1;
  struct {
    int code;
    int running;
    const char* line;  // nullptr: no service line
  } cases[] = {
      {vt::kEventOff, 0, "##! PAX Service: Code: 2. Type: 1. Prohibit: 1. Status: 3. Limit: 4. PAX: 118. NSP: 0. NSC: 0. Completed: 0.\n"},
      {vt::kEventOn, 1, "##! PAX Service: Code: 2. Type: 1. Prohibit: 1. Status: 3. Limit: 4. PAX: 118. NSP: 0. NSC: 0. Completed: 0. Counter: 7. Limit: 40.\n"},
      {vt::kEventIn, 0, nullptr},
      {vt::kEventOut, 0, nullptr},
  };
  for (const auto& c : cases) {
    // The counter and its limit are set in every case, but the line carries them only while the
    // service is running, as in the ON case.
    vt::FlightEventInputs.ServiceRunning = c.running;
    vt::FlightEventInputs.ServiceCounter = 7;
    vt::FlightEventInputs.ServiceCounterLimit = 40;
    const std::string before = Block();
    vt::LogFlightEvent("X", c.code);
    const std::string block = Block().substr(before.size());
    if (c.line) {
      EXPECT_NE(block.find(c.line), std::string::npos) << c.code << " " << block;
    } else {
      EXPECT_EQ(block.find("##! PAX Service:"), std::string::npos) << c.code << " " << block;
    }
  }
  // No service on the flight (code -1): no line.
  vt::CabinServiceValues.SC = -1;
  const std::string before = Block();
  // OFF printed the service line in the first case above, so its absence here is due to the code
  // -1 and not to the kind of event.
  vt::LogFlightEvent("X", vt::kEventOff);
  EXPECT_EQ(Block().substr(before.size()).find("##! PAX Service:"), std::string::npos);
  vt::CabinServiceValues = vt::CabinServiceValuesRec{};
  vt::CurrentFlight.Passengers = 0;
}

}  // namespace
