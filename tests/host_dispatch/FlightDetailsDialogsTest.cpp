// Specify Flight Details and Enroute Winds driven by control id: the planned-time forms, the
// service code, kilograms of cargo, the altitude search's end, the checks' order; the winds rows'
// checks (a duplicate reports its first row), their update and the Waypoints rows by WINDGAP.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Administrator/Operations/FlightDetailsDialogs.h"
#include "Foundation/Options.h"
#include "Weather/FlightPlanFile.h"
#include "WorldData/Schedule.h"
#include "tests/host_dispatch/DispatchFixture.h"

namespace {

using dispatchtest::WindowHandle;
using vt::FlightSpecification;

// Controls the tests type into or read back by id. 1353, used as a bare number further down, is
// the departure time's label, not a field.
constexpr int kDest = 1021, kNumber = 1350, kAlt = 1352, kPax = 1346, kCargo = 1347, kDep = 1348, kArr = 1345,
              kService = 1351;

// Each test goes through the dialog procedure vt::DlgSp, so a result is judged by
// FlightSpecification, the message boxes and the log.
class FlightDetails : public dispatchtest::DispatchFixture {
 protected:
  // Opens dialog 169, types the fields and presses OK; returns whether it closed.
  bool Specify(std::initializer_list<std::pair<int, const char*>> fields, std::string* depShown = nullptr) {
    // Stays false when the handler does not run, so a dialog that failed to open cannot pass for
    // an accepted one.
    bool closed = false;
    // The handler is registered before DialogRun because it does its work while that call runs; it
    // can therefore capture locals by reference.
    vdrive::OnDialog(vt::kDialogSpecifyFlight, [&](WindowHandle d) {
      for (const auto& f : fields) vdrive::Type(d, f.first, f.second);
      vdrive::Click(d, vplat::kIdOk);
      // Sampled right after OK, while the handler still runs, so whatever ends a refused dialog
      // later is not taken for acceptance. Either sign will do: the window gone or the open flag
      // cleared.
      closed = !vdrive::IsOpen(d) || vt::DispatchPage.SpecifyOpen == 0;
      if (depShown) *depShown = vdrive::Text(d, kDep);
    });
    vplat::DialogRun(nullptr, vt::kDialogSpecifyFlight, nullptr, vt::DlgSp, 0);
    return closed;
  }
};

// "7:30" is expected as 700, not 730, and the OK test below relies on the same reading. The
// refused texts have five digits, hour 24, minute 60 or a plain 0.
TEST_F(FlightDetails, PlannedTimeForms) {
  struct Case {
    const char* text;
    int ok, value;
  } cases[] = {{"0730", 1, 730}, {"07:30", 1, 730}, {"730", 1, 730}, {"7:30", 1, 700}, {"07300", 0, 0},
               {"2400", 0, 0},   {"1260", 0, 0},    {"0", 0, 0},     {"2359", 1, 2359}};
  for (const Case& c : cases) {
    // No case expects -5, so a parse that reports success without storing a value fails. For
    // refused texts the table's 0 is a filler and is not compared.
    int value = -5;
    EXPECT_EQ(vt::ParsePlannedTime(c.text, &value), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
}

TEST_F(FlightDetails, OkTakesTheSpecificationAndLogsIt) {
  std::string shown;
  // Blanks and lower case are typed on purpose, since the record must end up trimmed and in
  // capitals. KSEA is also the departure airport: it is accepted as an alternate, while the next
  // test sees it refused as a destination.
  ASSERT_TRUE(Specify({{kDest, " kpdx "}, {kNumber, "123"}, {kAlt, "ksea"}, {kPax, "100"}, {kCargo, "1000 KG"},
                       {kDep, "7:30"}, {kArr, "0915"}, {kService, "-1"}},
                      &shown));
  // 700 prints as "7" and "00" without a leading zero; opening the dialog pads to four digits
  // instead, as with "0730" further down.
  EXPECT_EQ(shown, "700");  // rewritten "%d%02d"
  EXPECT_STREQ(FlightSpecification.Destination, "KPDX");
  EXPECT_STREQ(FlightSpecification.Alternate, "KSEA");
  EXPECT_EQ(FlightSpecification.FlightNumber, 123);
  EXPECT_EQ(FlightSpecification.Passengers, 100);
  // 1000 x 2.2046 is 2204.6; with 1 added and the fraction dropped, 2205 pounds remain.
  EXPECT_EQ(FlightSpecification.Cargo, 2205);  // 1000 kg x 2.2046 + 1
  EXPECT_EQ(FlightSpecification.DepartureTime, 700);
  EXPECT_EQ(FlightSpecification.ArrivalTime, 915);
  EXPECT_EQ(FlightSpecification.ServiceCode, -1);
  // 17000 for 100 passengers is 170 each, and 40000 less 17000 is 23000, the cargo limit that the
  // refusal below quotes for the same 100 passengers.
  EXPECT_TRUE(admintest::Logged(
      "Specifications for search: Dest: KPDX, Alt: KSEA, Flight Number: 123, Pax: 100, Cargo: 2205, Depart: 700, "
      "Arrival: 915, Code: -1 -- Pax Payload: 17000, Load: 40000, Basis: 2."));
}

// Each refusal keeps the dialog open and shows its reason under the "Flight Specification Error" caption.
TEST_F(FlightDetails, RefusalsInTheirOrder) {
  // The array behind each list lives as long as cases only because Case is an aggregate; with a
  // constructor taking the list, the arrays would end with the declaration. From the fourth row
  // on, KPDX is supplied so that the destination checks pass and the later field is the one
  // refused.
  struct Case {
    std::initializer_list<std::pair<int, const char*>> fields;
    const char* message;
  } cases[] = {
      {{{kDest, ""}}, "The Destination ICAO is a required field"},
      {{{kDest, "ksea"}}, "That Destination airport is your Departure airport"},
      {{{kDest, "KXXX"}}, "The Destination ICAO ( KXXX ) was not found in the Airline's database"},
      {{{kDest, "KPDX"}, {kAlt, "KZZZ"}},
       "Your requested Alternate's ICAO ( KZZZ ) was not found in the Airline's database. Spe-1"},
      {{{kDest, "KPDX"}, {kNumber, "0"}}, "You can't specify a flight number less than 1"},
      {{{kDest, "KPDX"}, {kNumber, "10000"}}, "You can't specify a flight number greater than 9999"},
      {{{kDest, "KPDX"}, {kPax, "151"}}, "Max PAX capacity on this B737 aircraft is 150."},
      {{{kDest, "KPDX"}, {kPax, "100"}, {kCargo, "30000"}}, "Max extra cargo capacity on this B737 for this flight is 23000LB."},
      {{{kDest, "KPDX"}, {kDep, "07300"}}, "Departure Time Incorrect format.  Use four-digit 24-hour time."},
      {{{kDest, "KPDX"}, {kArr, "2400"}}, "Arrival Time Incorrect format.  Use four-digit 24-hour time."},
      {{{kDest, "KPDX"}, {kService, "3"}}, "The Service code must be -1, 0, 1, or 2 only."},
  };
  for (const Case& c : cases) {
    // The answer is queued before the dialog runs, because the refusal's box comes up inside
    // DialogRun. Each case raises its own box and needs its own answer.
    vdrive::AnswerBox(vplat::kIdOk);
    EXPECT_FALSE(Specify(c.fields)) << c.message;
    EXPECT_EQ(LastBox(), c.message);
    EXPECT_EQ(vdrive::Boxes().back().Caption, "Flight Specification Error");
  }
}

// Two airports 1 NM apart leave no flight at any altitude: every thousand feet from the cruise
// altitude down to 1000 is tried before the message.
TEST_F(FlightDetails, AltitudeSearchEndsBelowOneThousandFeet) {
  vdrive::AnswerBox(vplat::kIdOk);
  // KSEX has to be an airport the database knows, or the not-found refusal would come first and
  // the altitude search would not be reached.
  EXPECT_FALSE(Specify({{kDest, "KSEX"}}));
  EXPECT_EQ(LastBox(),
            "A suitable cruise altitude for this flight ( KSEA - KSEX ) cannot be calculated in this B737 aircraft. Spe-2");
  EXPECT_TRUE(admintest::Logged(LastBox()));
}

// The current values are shown when the dialog opens; the time labels follow USE_ZULU_TIME.
TEST_F(FlightDetails, OpeningShowsTheValuesAndTheTimeBase) {
  // The record is filled before the dialog runs, as opening is what copies it into the controls.
  std::snprintf(FlightSpecification.Destination, sizeof FlightSpecification.Destination, "KPDX");
  FlightSpecification.DepartureTime = 730;
  FlightSpecification.Cargo = 0;
  vt::OptionSettings.USE_ZULU_TIME = 1;
  vdrive::OnDialog(vt::kDialogSpecifyFlight, [](WindowHandle d) {
    EXPECT_EQ(vdrive::Text(d, kDest), "KPDX");
    // 730 is shown with a leading zero, while a zero cargo is shown as a blank field rather than
    // "0".
    EXPECT_EQ(vdrive::Text(d, kDep), "0730");
    EXPECT_EQ(vdrive::Text(d, kCargo), "");
    EXPECT_EQ(vdrive::Text(d, kNumber), "");
    EXPECT_EQ(vdrive::Text(d, 1353), "Planned Departure time (hHMM) Zulu:");
    vdrive::Click(d, vplat::kIdCancel);
  });
  vplat::DialogRun(nullptr, vt::kDialogSpecifyFlight, nullptr, vt::DlgSp, 0);
  // Cancel has to clear the flag too, since Specify above reads a zero here as a closed dialog.
  EXPECT_EQ(vt::DispatchPage.SpecifyOpen, 0);
}

// Drives the winds dialog over a route eastward from KSEA to KGEG. A test lays the route first,
// because OK checks row names against it; Row and Shown then find a row's five controls through
// vt::EnrouteRowIds.
class EnrouteWinds : public dispatchtest::DispatchFixture {
 protected:
  void SetUp() override {
    // The base goes first, so the two airports written afterwards are the ones the tests see.
    DispatchFixture::SetUp();
    std::snprintf(vt::CurrentFlight.Dep, sizeof vt::CurrentFlight.Dep, "KSEA");
    std::snprintf(vt::CurrentFlight.Dest, sizeof vt::CurrentFlight.Dest, "KGEG");
  }
  // A route of waypoints on the 47.5 parallel, lon given, type "A" at both ends.
  void Route(std::initializer_list<std::pair<const char*, double>> points) {
    int i = 0;
    const int n = static_cast<int>(points.size());
    for (const auto& p : points) {
      vt::PlanWaypoint& w = vt::FlightPlan.Waypoint[i];
      // Clears whatever an earlier route left in the slot before the fields are set.
      w = vt::PlanWaypoint{};
      std::snprintf(w.Name, sizeof w.Name, "%s", p.first);
      std::snprintf(w.Ident, sizeof w.Ident, "%s", p.first);
      std::snprintf(w.Type, sizeof w.Type, "%s", i == 0 || i == n - 1 ? "A" : "I");
      // With one latitude for all points, distance depends on longitude alone, which lets a test
      // choose its gaps in degrees.
      w.Latitude = 47.5;
      w.Longitude = p.second;
      ++i;
    }
    // Slots past n are not cleared; the count alone ends the route. Nothing here checks n against
    // the size of the waypoint array.
    vt::FlightPlan.WaypointCount = n;
  }
  void Row(WindowHandle d, int row, const char* name, const char* alt, const char* dir, const char* speed,
           const char* temp) {
    int ids[5];
    vt::EnrouteRowIds(row, ids);
    // Same order as the ids: name, altitude, direction, speed, temperature. The field index of
    // Shown, 0 to 4, follows it too.
    const char* values[5] = {name, alt, dir, speed, temp};
    for (int k = 0; k < 5; ++k) vdrive::Type(d, ids[k], values[k]);
  }
  std::string Shown(WindowHandle d, int row, int field) {
    int ids[5];
    vt::EnrouteRowIds(row, ids);
    return vdrive::Text(d, ids[field]);
  }
};

// The rows picked are those where the numbering breaks. From row 1 on, the name is 1019 + row,
// altitude 1034 + row, speed 1059 + row and temperature 1074 + row. Direction is 1012 + row up to
// row 5 (1017), then 1044 + row from row 6 (1050). Row 0 fits none of these.
TEST_F(EnrouteWinds, RowIdsFollowTheDialog) {
  struct Case {
    int row;
    int ids[5];
  } cases[] = {{0, {1018, 1019, 1010, 1011, 1012}}, {1, {1020, 1035, 1013, 1060, 1075}},
               {5, {1024, 1039, 1017, 1064, 1079}}, {6, {1025, 1040, 1050, 1065, 1080}},
               {15, {1034, 1049, 1059, 1074, 1089}}};
  for (const Case& c : cases) {
    int ids[5];
    vt::EnrouteRowIds(c.row, ids);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(ids[k], c.ids[k]) << c.row << "/" << k;
  }
}

TEST_F(EnrouteWinds, RowChecksReportTheFirstBadRow) {
  Route({{"KSEA", -122.3}, {"ALPHA", -121.0}, {"BRAVO", -120.0}, {"KGEG", -117.5}});
  // Rows count from 0 here and from 1 in the messages, so row 1 is reported as #2. Each case has
  // one bad value; "alpha" in the second shows that names match in any case, as the check gets
  // past it to the altitude.
  struct Case {
    int row;
    const char *name, *alt, *dir, *speed, *temp;
    const char* message;
  } cases[] = {
      {1, "ZULU", "10000", "270", "30", "-10", "Waypoint #2 is not in your flightplan."},
      {1, "alpha", "70000", "270", "30", "-10", "Waypoint #2 Altitude is invalid."},
      {1, "ALPHA", "10000", "361", "30", "-10", "Waypoint #2 Direction is invalid."},
      {1, "ALPHA", "10000", "270", "251", "-10", "Waypoint #2 Speed is invalid."},
      {1, "ALPHA", "10000", "270", "30", "61", "Waypoint #2 Temp is invalid."},
  };
  for (const Case& c : cases) {
    vdrive::AnswerBox(vplat::kIdOk);
    vdrive::OnDialog(vt::kDialogEnrouteWinds, [&](WindowHandle d) {
      Row(d, c.row, c.name, c.alt, c.dir, c.speed, c.temp);
      vdrive::Click(d, vplat::kIdOk);
      // Refusal must leave the dialog open, so the handler ends it with Cancel.
      EXPECT_EQ(vt::DispatchPage.WindsOpen, 1);
      vdrive::Click(d, vplat::kIdCancel);
    });
    vplat::DialogRun(nullptr, vt::kDialogEnrouteWinds, nullptr, vt::EnrouteWindsDlgProc, 0);
    EXPECT_EQ(LastBox(), c.message);
    EXPECT_EQ(vdrive::Boxes().back().Caption, "Input Error");
  }
  // The same waypoint in rows 2 and 5 is reported as row 2.
  vdrive::AnswerBox(vplat::kIdOk);
  vdrive::OnDialog(vt::kDialogEnrouteWinds, [&](WindowHandle d) {
    Row(d, 1, "BRAVO", "10000", "270", "30", "-60");
    // Altitude and letter case differ from the other row, so the name alone, compared without
    // case, makes the duplicate.
    Row(d, 4, "bravo", "12000", "270", "30", "-60");
    vdrive::Click(d, vplat::kIdOk);
    vdrive::Click(d, vplat::kIdCancel);
  });
  vplat::DialogRun(nullptr, vt::kDialogEnrouteWinds, nullptr, vt::EnrouteWindsDlgProc, 0);
  EXPECT_EQ(LastBox(), "Waypoint #2: that waypoint is a duplicate.");
}

// OK updates a row of the same name and appends a new one with its text; -60 degrees is taken.
TEST_F(EnrouteWinds, OkUpdatesAndAppendsRows) {
  Route({{"KSEA", -122.3}, {"ALPHA", -121.0}, {"KGEG", -117.5}});
  // One row exists beforehand, so OK has both a row to update and a name to append.
  vt::RouteWeatherPoints.count = 1;
  std::snprintf(vt::RouteWeatherPoints.point[0].waypoint, 32, "KSEA");
  vt::RouteWeatherPoints.point[0].altitude = 500;
  vdrive::OnDialog(vt::kDialogEnrouteWinds, [&](WindowHandle d) {
    EXPECT_EQ(Shown(d, 0, 0), "KSEA");
    EXPECT_EQ(Shown(d, 0, 1), "500");
    EXPECT_EQ(vdrive::Enabled(d, 1339), 0);  // rows exist: Waypoints stays off
    Row(d, 0, "KSEA", "600", "180", "5", "12");
    Row(d, 1, "ALPHA", "35000", "270", "80", "-60");
    vdrive::Click(d, vplat::kIdOk);
  });
  vplat::DialogRun(nullptr, vt::kDialogEnrouteWinds, nullptr, vt::EnrouteWindsDlgProc, 0);
  ASSERT_EQ(vt::RouteWeatherPoints.count, 2);
  EXPECT_EQ(vt::RouteWeatherPoints.point[0].altitude, 600);
  // The text is built as altitude, then direction/speed/temperature.
  EXPECT_STREQ(vt::RouteWeatherPoints.point[0].metar, "600 180/5/12");
  EXPECT_STREQ(vt::RouteWeatherPoints.point[1].waypoint, "ALPHA");
  EXPECT_STREQ(vt::RouteWeatherPoints.point[1].metar, "35000 270/80/-60");
  // The dialog has no field for a position; the appended row takes it from the route's waypoint of
  // that name.
  EXPECT_DOUBLE_EQ(vt::RouteWeatherPoints.point[1].longitude, -121.0);
  EXPECT_EQ(vt::DispatchPage.WindsOpen, 0);
}

// Waypoints keeps the airports and every waypoint at least WINDGAP miles from the last kept one.
TEST_F(EnrouteWinds, WaypointsKeepsAirportsAndTheGap) {
  vt::OptionSettings.WINDGAP = 30;
  vt::OptionSettings.WINDGAP_MAX = 0;
  // About 40.5 NM per degree of longitude at 47.5 N: 0.5 degrees is 20 NM.
  Route({{"KSEA", -122.3}, {"A1", -121.8}, {"A2", -121.3}, {"A3", -120.8}, {"A4", -120.3}, {"KGEG", -117.5}});
  vdrive::OnDialog(vt::kDialogEnrouteWinds, [&](WindowHandle d) {
    EXPECT_EQ(vdrive::Enabled(d, 1339), 1);
    vdrive::Click(d, 1339);
    EXPECT_EQ(vdrive::Enabled(d, 1339), 0);
    // A1 is 20 NM from KSEA and is dropped; A2, at 40 NM, is kept and becomes the new reference.
    // A3 is 20 NM from A2 and goes, A4 at 40 NM stays, and KGEG is kept as an airport.
    EXPECT_EQ(Shown(d, 0, 0), "KSEA");
    EXPECT_EQ(Shown(d, 1, 0), "A2");
    EXPECT_EQ(Shown(d, 2, 0), "A4");
    EXPECT_EQ(Shown(d, 3, 0), "KGEG");
    EXPECT_EQ(Shown(d, 4, 0), "");
    vdrive::Click(d, vplat::kIdCancel);
  });
  vplat::DialogRun(nullptr, vt::kDialogEnrouteWinds, nullptr, vt::EnrouteWindsDlgProc, 0);
  // The button writes to the table at once, so its four rows outlast Cancel.
  EXPECT_EQ(vt::RouteWeatherPoints.count, 4);
}

// A full winds table takes no appended row (logged); the rows already there are still updated.
TEST_F(EnrouteWinds, FullTableAppendsNothing) {
  Route({{"KSEA", -122.3}, {"ALPHA", -121.0}, {"KGEG", -117.5}});
  vt::RouteWeatherPoints.count = vt::kRouteWeatherPoints;
  for (int i = 0; i < vt::kRouteWeatherPoints; ++i)
    std::snprintf(vt::RouteWeatherPoints.point[i].waypoint, 32, "W%d", i);
  // Slot 0 gets a name from the route, so one row of the full table can still be updated.
  std::snprintf(vt::RouteWeatherPoints.point[0].waypoint, 32, "KSEA");
  vdrive::OnDialog(vt::kDialogEnrouteWinds, [&](WindowHandle d) {
    Row(d, 0, "KSEA", "600", "180", "5", "12");
    Row(d, 1, "ALPHA", "35000", "270", "80", "-50");
    // These names are not in the route and OK would refuse them as unknown; blank rows are passed
    // over.
    for (int r = 2; r < vt::kEnrouteRows; ++r) Row(d, r, "", "", "", "", "");  // the shown rows W2 .. W15
    vdrive::Click(d, vplat::kIdOk);
  });
  vplat::DialogRun(nullptr, vt::kDialogEnrouteWinds, nullptr, vt::EnrouteWindsDlgProc, 0);
  EXPECT_EQ(vt::RouteWeatherPoints.count, vt::kRouteWeatherPoints);
  EXPECT_EQ(vt::RouteWeatherPoints.point[0].altitude, 600);
  // The row count is spelled out in the text, so a change of kRouteWeatherPoints has to be made
  // here as well.
  EXPECT_TRUE(admintest::Logged("Winds row ALPHA not added: the winds table is full (192 rows)."));
}

}  // namespace
