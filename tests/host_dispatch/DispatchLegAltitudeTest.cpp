// The altitude a direct leg is shown with: when the leg's distance in nautical miles times 100 is
// below the planned altitude, the leg takes the cruise altitude chosen for its distance (a thousand
// feet for every 10 NM, raised to clear both airports' elevation and safety margin); otherwise the
// planned altitude stays. A 25 NM leg therefore keeps 2500 ft, and at 3000 or 5000 ft takes the
// chosen altitude: 3000 ft between airports whose margin needs it (3000 ft then stays 3000 ft and
// 5000 ft is lowered to it), 2000 ft between low airports with a small margin.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "Administrator/Operations/DispatchPage.h"
#include "Administrator/Operations/DispatchState.h"
#include "Foundation/Geodesy.h"
#include "Foundation/Units.h"
#include "Weather/FuelEstimate.h"
#include "tests/host_dispatch/DemoDispatchFixture.h"

namespace {

using dispatchtest::WindowHandle;
using namespace vt::dfp;

class DispatchLegAltitude : public dispatchtest::DemoDispatchFixture {
 protected:
  // Two airports 25 NM apart along a meridian, both of the elevation, runway and tower given.
  void Airports(int elevation, int runway, int ils) {
    vt::ResetAirportState();
    if (demoAirports_.empty()) demoAirports_ = ts::ReadFile(AirportsFile());
    std::string text = demoAirports_;
    for (const char* icao : {"KZAA", "KZAB"}) {
      airtest::Apt a = airtest::At(icao, icao[3] == 'A' ? 40.0 : 40.0 + 25.0 / 60.0, -106.0);
      a.alt = elevation;
      a.rwy = runway;
      a.ils = ils;
      text += a.Line();
    }
    ASSERT_TRUE(ts::WriteFile(AirportsFile(), text));
  }
  std::string demoAirports_;
  std::string AirportsFile() const { return root_ + "Valtorine\\Config\\airports.cfg"; }
  // Leg 1 from KZAA to KZAB shown for the first time with the planned altitude given.
  int Shown(WindowHandle p, int planned) {
    vt::ResetLegPlanning();
    std::snprintf(vt::CurrentFlight.Dep, sizeof vt::CurrentFlight.Dep, "KZAA");
    std::snprintf(vt::CurrentFlight.Dest, sizeof vt::CurrentFlight.Dest, "KZAB");
    vt::CurrentFlight.Alt[0] = 0;
    char from[8] = "KZAA", to[8] = "KZAB";
    EXPECT_GE(vt::LoadAirportByIcao(from), 0);
    EXPECT_GE(vt::LoadAirportByIcao(to), 0);
    vt::DispatchPage.PlannedAltitude = planned;
    vt::ShowLegPlan(p, 0);
    return vt::DispatchPage.PlannedAltitude;
  }
};

TEST_F(DispatchLegAltitude, A25MileLegTakesTheAltitudeChosenForItsDistanceWhenPlannedAbove2500Feet) {
  struct Case {
    int elevation, runway, ils, planned, shown;
  } cases[] = {
      // 600 ft (a high-airport margin of 1000 ft) with a 7000 ft runway and a tower, no ILS (900 ft):
      // both need 2500 ft, so the chosen altitude is 3000 ft.
      {600, 7000, 0, 3000, 3000},
      {600, 7000, 0, 5000, 3000},
      {600, 7000, 0, 2500, 2500},  // 25 x 100 is not below 2500: kept
      {600, 7000, 0, 2000, 2000},  // below the chosen altitude, but not above 2500: kept
      // 100 ft with 8000 ft, a tower and an ILS (1400 ft): 1500 ft needed, 2000 ft chosen.
      {100, 8000, 2, 3000, 2000},
      {100, 8000, 2, 5000, 2000},
  };
  for (const Case& c : cases) {
    Airports(c.elevation, c.runway, c.ils);
    WindowHandle p = Open();
    const int shown = Shown(p, c.planned);
    const int from = vt::FindAirport("KZAA"), to = vt::FindAirport("KZAB");
    ASSERT_GE(from, 0);
    ASSERT_GE(to, 0);
    ASSERT_EQ(vt::DistanceAndBearing(vt::AirportTable.Lat[from], vt::AirportTable.Lon[from], vt::AirportTable.Lat[to],
                                     vt::AirportTable.Lon[to], 0),
              25);
    EXPECT_EQ(shown, c.shown) << c.elevation << " ft, planned " << c.planned;
    // The altitude edit and the direct route show the altitude taken.
    char text[32];
    vt::FormatAltitude(c.shown, vt::ProfileSettings.Altitude, 0, text, sizeof text);
    EXPECT_EQ(vdrive::Text(p, kAltitude), std::string(text)) << c.planned;
    EXPECT_EQ(vt::PlannedFlight.CruiseAltitude, c.shown) << c.planned;
    Close();
  }
}

}  // namespace
