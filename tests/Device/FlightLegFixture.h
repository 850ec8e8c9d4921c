// The fixture of the request and emergency page tests: the device over flight 181 from Denver to
// Colorado Springs (alternate Pueblo) in the air between them, the three airports in the table, and
// the keys pressed as bound on the page.
#pragma once
#include <cstdio>
#include <string>

#include "Cabin/Loader.h"
#include "Foundation/DateTime.h"
#include "Foundation/Identity.h"
#include "Foundation/LogbookOps.h"
#include "Monitor/Failures.h"
#include "Monitor/MonitorState.h"
#include "Monitor/SlowCycle.h"
#include "Monitor/Touchdown.h"
#include "Weather/MetarReport.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/Airports.h"
#include "WorldData/Schedule.h"
#include "tests/Device/DeviceFixture.h"

class FlightLegTest : public DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    vt::ResetFailureState();
    vt::ResetTouchdownState();
    vt::ResetScheduleState();
    vt::FaultList = vt::FaultListRec{};
    vt::SetDeliverable(vt::Deliverable::Vcdub);
    vt::CurrentFlight.FlightNo = 181;
    std::snprintf(vt::CurrentFlight.Dep, sizeof vt::CurrentFlight.Dep, "KDEN");
    std::snprintf(vt::CurrentFlight.Dest, sizeof vt::CurrentFlight.Dest, "KCOS");
    std::snprintf(vt::CurrentFlight.Alt, sizeof vt::CurrentFlight.Alt, "KPUB");
    Place(0, "KDEN", 39.8617, -104.6731, 5434);
    Place(1, "KCOS", 38.8058, -104.7008, 6187);
    Place(2, "KPUB", 38.2891, -104.4966, 4726);
    vt::AirportTable.Count = 3;
    vt::CurrentFlight.DestIdx = 1;
    vt::CurrentRecord.Rec.ETE = 60;
    vt::FlightStage = 4;
    vt::OnGround = 0;
    vt::FlightSensors.latitude = 39.3;  // between Denver and Colorado Springs
    vt::FlightSensors.longitude = -104.69;
  }
  void TearDown() override {
    vt::FlightOutText[0] = vt::FlightOffText[0] = vt::FlightOnText[0] = vt::FlightInText[0] = 0;
    vt::LoadingState.BoardedPassengers = 0;
    vt::OnGround = 1;
    vt::FlightSensors.groundSpeed = 0;
    vt::SetDeliverable(vt::Deliverable::Vcdub);
    vt::ResetAirportState();
    vt::AircraftConfig = vt::AircraftConfigRec{};
    vt::DestinationWeather = vt::DestinationWeatherRec{};
    DeviceTest::TearDown();
  }
  static void Place(int i, const char* icao, double lat, double lon, int elevation) {
    std::snprintf(vt::AirportTable.Icao[i], vt::kIcaoSize, "%s", icao);
    vt::AirportTable.Lat[i] = lat;
    vt::AirportTable.Lon[i] = lon;
    vt::AirportTable.Alt[i] = elevation;
  }
  static void Draw(int page) {
    vt::SetPage(page);
    vt::DrawVcduPage();
  }
  // Presses line-select key 1..12 (L1..L6, R1..R6) as bound on the page.
  static void Press(int key) { vt::ProcessAcarsKey(vt::PageKeyCodes.Lsk[key - 1]); }
  static void Exec() { vt::ProcessAcarsKey(vt::PageKeyCodes.PageKeys[vt::kKeyExec]); }
  static int Code(int key) { return vt::PageKeyCodes.Lsk[key - 1]; }
  // How often the log holds this line.
  static int Count(const std::string& line) {
    int n = 0;
    for (const std::string& m : ts::LogMessages()) n += m == line;
    return n;
  }
  // The newest scratchpad message.
  static std::string Scratch() {
    const int n = vt::ScratchpadMessages.Count;
    return n > 0 ? vt::ScratchpadMessages.Text[n - 1] : "";
  }
};
