// The monitor's update runs the aircraft interface and then clears InterfaceLogging, so the
// interface's account of its exits is written on one update per request, also for the readers
// that leave the flag set.
#include <gtest/gtest.h>

#include <string>

#include "SimLink/InterfaceDetection.h"
#include "SimLink/InterfaceReaders.h"
#include "tests/host_monitor/MonitorFixture.h"

namespace {

using montest::MonitorFixture;

int Count(const std::string& line) {
  int n = 0;
  for (const std::string& m : ts::LogMessages()) n += m.find(line) != std::string::npos ? 1 : 0;
  return n;
}

TEST_F(MonitorFixture, TheInterfacesExitAccountIsWrittenOnOneUpdatePerRequest) {
  vt::AircraftInterface.Number = 38;
  simhost::SetVar('L', "NGXAftLeftCabinDoor", "number", 1);
  Update();
  EXPECT_EQ(vt::AircraftSignals.EXITS, 4097);
  vt::InterfaceLogging = 1;
  Update(3);
  EXPECT_EQ(vt::InterfaceLogging, 0);
  EXPECT_EQ(Count("Orvo.Exits are in this state=4097 because of the following exit positions...."), 1);
  vt::InterfaceLogging = 1;
  Update();
  EXPECT_EQ(Count("Orvo.Exits are in this state=4097 because of the following exit positions...."), 2);
}

}  // namespace
