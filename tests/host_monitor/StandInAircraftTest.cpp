// The stand-in simulator's default aircraft answers every variable the flight record reads (the
// watch of the stage block, the touchdown and IN, the event blocks, the slow pass), each in the
// unit the reader asks for, so that none falls back to the panel's preset value.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "SimHost/World.h"
#include "SimLink/VariableAccess.h"
#include "tests/host_monitor/MonitorFixture.h"

namespace {

class StandInAircraft : public montest::MonitorFixture {};

TEST_F(StandInAircraft, DefinesEveryVariableTheFlightRecordReads) {
  std::string reads[] = {
      "(A:AIRSPEED BARBER POLE,knots)", "(A:AIRSPEED INDICATED,knots)", "(A:AIRSPEED TRUE,knots)",
      "(A:AMBIENT PRECIP STATE,enum)", "(A:AMBIENT TEMPERATURE,celsius)", "(A:AMBIENT VISIBILITY,feet)",
      "(A:AMBIENT VISIBILITY,meters)", "(A:AMBIENT WIND DIRECTION,degrees)", "(A:AMBIENT WIND VELOCITY,knots)",
      "(A:AUTOPILOT AIRSPEED HOLD,bool)", "(A:CG PERCENT,percent over 100)", "(A:EMPTY WEIGHT,pounds)",
      "(A:ENG FUEL FLOW PPH:1,pounds per hour)", "(A:ENG FUEL FLOW PPH:2,pounds per hour)",
      "(A:ENG FUEL FLOW PPH:3,pounds per hour)", "(A:ENG FUEL FLOW PPH:4,pounds per hour)",
      "(A:FLAP DAMAGE BY SPEED,bool)", "(A:FLAP SPEED EXCEEDED,bool)", "(A:FLAPS HANDLE INDEX,number)",
      "(A:FUEL TOTAL QUANTITY,gallons)", "(A:G FORCE,Gforce)", "(A:GEAR DAMAGE BY SPEED,bool)",
      "(A:GEAR HANDLE POSITION,bool)", "(A:GEAR SPEED EXCEEDED,bool)",
      "(A:GENERAL ENG THROTTLE LEVER POSITION:1,percent)", "(A:GROUND VELOCITY,knots)",
      "(A:INDICATED ALTITUDE,feet)", "(A:KOHLSMAN SETTING HG,inHG)", "(A:KOHLSMAN SETTING MB,millibars)",
      "(A:LIGHT BEACON,bool)", "(A:LIGHT NAV,bool)", "(A:MAGVAR,degrees)", "(A:PLANE ALT ABOVE GROUND,feet)",
      "(A:PLANE ALTITUDE,feet)", "(A:PLANE BANK DEGREES,degrees)", "(A:PLANE HEADING DEGREES MAGNETIC,degrees)",
      "(A:PLANE LATITUDE,degrees)", "(A:PLANE LONGITUDE,degrees)", "(A:PLANE PITCH DEGREES,degrees)",
      "(A:SEA LEVEL PRESSURE,millibars)", "(A:SPOILERS HANDLE POSITION,Position)", "(A:STALL WARNING,bool)",
      "(A:SURFACE TYPE,enum)", "(A:TOTAL AIR TEMPERATURE,celsius)", "(A:TOTAL WEIGHT,pounds)",
      "(A:TURB ENG REVERSE NOZZLE PERCENT:1,Percent)", "(A:VERTICAL SPEED,feet per minute)",
  };
  std::string all[sizeof reads / sizeof reads[0] + 10];
  int n = 0;
  for (const std::string& r : reads) all[n++] = r;
  for (int station = 1; station <= 10; ++station)
    all[n++] = "(A:PAYLOAD STATION WEIGHT:" + std::to_string(station) + ",pounds)";
  for (int i = 0; i < n; ++i) {
    const std::string& code = all[i];
    const size_t comma = code.find(',');
    const std::string name = code.substr(3, comma - 3);
    const std::string unit = code.substr(comma + 1, code.size() - comma - 2);
    double value = 0;
    EXPECT_EQ(simhost::GetVar('A', name.c_str(), unit.c_str(), &value), 1) << code;
    EXPECT_NE(vt::AvarReal(code.c_str()), 5120.0) << code;
  }
  // The G force in its own unit: 1 G standing.
  EXPECT_DOUBLE_EQ(vt::AvarReal("(A:G FORCE,Gforce)"), 1.0);
}

}  // namespace
