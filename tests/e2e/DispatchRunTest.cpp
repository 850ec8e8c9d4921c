// Dispatch end to end in the stand-in simulator: the real administrator module and the VCDUB gauge
// library on a scratch copy of the demo world. The pilot opens the administrator from the add-on
// menu and, on its Flight Dispatch page, lists the hub's flights, selects the first and commits it,
// all by control id through the module's dialog driver; the device then signs on at the departure
// and takes that open flight, and "View Dispatch Release" shows the flight's release. The departure
// the page first offers is the gauge library's airport (GetData) when it knows one.
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Administrator/Operations/DispatchPage.h"
#include "Administrator/Shell/AdminDialogs.h"
#include "Platform/Api/Dialogs.h"
#include "SimHost/AdminDialogs.h"
#include "SimHost/AdminHost.h"
#include "SimHost/FlightScript.h"
#include "SimHost/Panel.h"
#include "SimHost/SimConnectServer.h"
#include "tests/e2e/E2eSupport.h"

namespace {

using namespace vt::dfp;

// A handler of the module's driver that runs a function of the test.
void RunHandler(void* window, void* context) { (*static_cast<std::function<void(void*)>*>(context))(window); }

class DispatchRun : public e2e::WorldRun {
 protected:
  void SetUp() override {
    // The pilot's computer keeps Denver's time, like the world's clock.
    const char* tz = std::getenv("TZ");
    savedTz_ = tz ? tz : "";
    hadTz_ = tz != nullptr;
    ::setenv("TZ", "MST7MDT", 1);
    ::tzset();
    e2e::WorldRun::SetUp();
    const std::string cmd = "rm -rf '" + world_ + "'/* && cp -r '" VALTORINE_SOURCE_DIR "/worlds/demo/.' '" + world_ + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    PrepareWorld();
    Start("VCDUB.gau", simhost::DefaultAdministrator());
    driver_ = simhost::AdminDialogs();
    ASSERT_NE(driver_, nullptr);
  }
  void TearDown() override {
    e2e::WorldRun::TearDown();
    if (hadTz_) ::setenv("TZ", savedTz_.c_str(), 1);
    else ::unsetenv("TZ");
    ::tzset();
  }
  // Changes the copied world before the session starts.
  virtual void PrepareWorld() {}
  // The world's user aircraft put elsewhere, parked at the elevation given.
  void PlaceAircraft(double latitude, double longitude, int elevation) {
    const std::string path = world_ + "/world.cfg";
    std::string text = e2e::ReadHostFile(path);
    auto set = [&text](const std::string& key, const std::string& value) {
      const size_t at = text.find(key + "=");
      ASSERT_NE(at, std::string::npos) << key;
      const size_t end = text.find('\n', at);
      text.replace(at, end - at, key + "=" + value);
    };
    set("A:PLANE LATITUDE,degrees", std::to_string(latitude));
    set("A:PLANE LONGITUDE,degrees", std::to_string(longitude));
    set("A:PLANE ALTITUDE,feet", std::to_string(elevation));
    set("A:GROUND ALTITUDE,feet", std::to_string(elevation));
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    ASSERT_TRUE(out.good()) << path;
  }
  // The device powered: it finds the airports around the aircraft.
  void PowerOn() {
    std::string error;
    ASSERT_EQ(simhost::ParseFlightScript("answer \"ACKNOWLEDGE>\" ACKNOWLEDGE>\nat 2 press ON\nparked 30\n", &error), 1)
        << error;
    for (int n = 0; n < 18 * 60 && simhost::FlightScriptState() == simhost::kScriptRunning; ++n) simhost::RunUpdate();
  }
  // The departure the Flight Dispatch page offers when it is first shown.
  std::string OfferedDeparture() {
    std::string departure;
    OpenAdministrator([&](void* sheet) {
      const int index = PageIndex(sheet, vt::kPageDispatch);
      ASSERT_GE(index, 0);
      ASSERT_EQ(driver_->SheetSelect(sheet, index), 1);
      void* page = driver_->SheetPage(sheet, index);
      ASSERT_NE(page, nullptr);
      departure = simhost::AdminText(page, kDeparture);
      driver_->SheetCancel(sheet);
    });
    EXPECT_TRUE(simhost::AdminUnexpected().empty()) << simhost::AdminUnexpected()[0];
    return departure;
  }
  // The administrator's sheet from the add-on menu; `onSheet` acts on it while it is up.
  void OpenAdministrator(std::function<void(void*)> onSheet) {
    driver_->OnSheet(RunHandler, &onSheet);
    ASSERT_EQ(simhost::SelectMenuItem("Valtorine Administrator"), 1);
    simhost::SendPeriodicMessages(128 * 4);
  }
  int PageIndex(void* sheet, int templateId) const {
    for (int i = 0; i < driver_->SheetPageCount(sheet); ++i)
      if (driver_->SheetPageTemplate(sheet, i) == templateId) return i;
    return -1;
  }
  std::string Host(const std::string& relative) const { return world_ + "/c/Sim/" + relative; }
  const VtDialogDriverTable* driver_ = nullptr;
  std::string savedTz_;
  bool hadTz_ = false;
};

TEST_F(DispatchRun, CommittedOnThePageTheDeviceFliesAndTheReleaseIsShown) {
  std::string title, route;
  std::vector<std::string> rows;
  OpenAdministrator([&](void* sheet) {
    const int index = PageIndex(sheet, vt::kPageDispatch);
    ASSERT_GE(index, 0);
    ASSERT_EQ(driver_->SheetSelect(sheet, index), 1);
    void* page = driver_->SheetPage(sheet, index);
    ASSERT_NE(page, nullptr);
    // The demo aircraft, from the departure the page proposes.
    int aircraft = -1;
    for (int i = 0; i < driver_->EntryCount(page, kAircraft); ++i)
      if (simhost::AdminEntry(page, kAircraft, i).rfind("B738 ", 0) == 0) aircraft = i;
    ASSERT_GE(aircraft, 0);
    driver_->ChooseCombo(page, kAircraft, aircraft);
    EXPECT_EQ(simhost::AdminText(page, kDeparture), "KDEN");
    // The day of the world's clock (3 June 2024).
    driver_->Type(page, kDay, "3");
    driver_->ChooseCombo(page, kMonth, 5);
    driver_->Type(page, kYear, "2024");
    driver_->Click(page, kList);
    for (int r = 0; r < driver_->RowCount(page, kFlights); ++r)
      rows.push_back(simhost::AdminCell(page, kFlights, r, 0) + " " + simhost::AdminCell(page, kFlights, r, 2));
    driver_->ChooseRow(page, kFlights, 0);
    driver_->Click(page, kSelect);
    title = simhost::AdminText(page, kTitle);
    route = simhost::AdminText(page, kRoute);
    driver_->AnswerBox(vplat::kIdYes);
    driver_->Click(page, kCommit);
    EXPECT_EQ(driver_->Enabled(page, kCommit), 0);  // back in search mode
    driver_->SheetCancel(sheet);
  });
  EXPECT_TRUE(simhost::AdminUnexpected().empty()) << simhost::AdminUnexpected()[0];
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows[0].rfind("181 KCOS ", 0), 0u) << rows[0];
  EXPECT_EQ(title.rfind("Flight 181 KDEN ", 0), 0u) << title;
  EXPECT_EQ(route.rfind("KDEN->KCOS Direct ", 0), 0u) << route;
  std::vector<std::string> boxes = simhost::AdminBoxes();
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.back(), "Really want to commit to flight 181 KDEN to KCOS in B738?");
  EXPECT_NE(e2e::ReadHostFile(Host("Valtorine/Data/Manifests/RDG_manifest_181_KCOS.txt")).size(), 0u);

  // The device powered and signed on at the departure: the open flight is taken.
  std::string error;
  ASSERT_EQ(simhost::ParseFlightScript("answer \"ACKNOWLEDGE>\" ACKNOWLEDGE>\nat 2 press ON\nat 90 press LOGIN>\n"
                                       "parked 30\n",
                                       &error),
            1)
      << error;
  for (int n = 0; n < 18 * 60 && simhost::FlightScriptState() == simhost::kScriptRunning; ++n) simhost::RunUpdate();
  simhost::GetDataFn getData = simhost::GaugeGetData();
  ASSERT_NE(getData, nullptr);
  int keyboard = 0, phase = 0, powered = 0, flight = 0, leg = 0;
  char airline[64] = "", aircraftType[64] = "", airport[64] = "", destination[64] = "";
  getData(&keyboard, &phase, &powered, &flight, &leg, airline, aircraftType, airport, destination);
  EXPECT_EQ(flight, 181);
  EXPECT_STREQ(airport, "KDEN");
  EXPECT_STREQ(destination, "KCOS");
  const std::vector<std::string> log = LogLines();
  EXPECT_GE(e2e::FindLine(log, "Found 181 (SchedDept)"), 0);
  EXPECT_GE(e2e::FindLine(log, "IA(5)"), 0);

  // The add-on menu's "View Dispatch Release" shows the flight's release in the document viewer.
  std::string release;
  std::function<void(void*)> viewer = [&](void* dialog) {
    release = simhost::AdminText(dialog, 1018);
    driver_->Click(dialog, 1);
  };
  driver_->OnDialog(vt::kDialogViewer, RunHandler, &viewer);
  ASSERT_EQ(simhost::SelectMenuItem("View Dispatch Release"), 1);
  simhost::SendPeriodicMessages(128 * 4);
  EXPECT_TRUE(simhost::AdminUnexpected().empty()) << simhost::AdminUnexpected()[0];
  EXPECT_NE(release.find("DISPATCH RELEASE"), std::string::npos) << release;
  EXPECT_NE(release.find("FLIGHT 181 KDEN (DEN) -- KCOS (COS)"), std::string::npos) << release;
  EXPECT_NE(release.find("TYPE     B738"), std::string::npos) << release;
}

// The gauge library's airport comes first: with the aircraft parked at Colorado Springs and the
// device powered, the page offers KCOS, not the airline's hub (the world has no logbook to take a
// default from).
class DispatchRunAtColoradoSprings : public DispatchRun {
 protected:
  void PrepareWorld() override { PlaceAircraft(38.805805, -104.700778, 6187); }
};

TEST_F(DispatchRunAtColoradoSprings, ThePageOffersTheGaugesAirportAsTheDeparture) {
  PowerOn();
  simhost::GetDataFn getData = simhost::GaugeGetData();
  ASSERT_NE(getData, nullptr);
  char airport[64] = "";
  getData(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, airport, nullptr);
  EXPECT_STREQ(airport, "KCOS");
  EXPECT_EQ(OfferedDeparture(), "KCOS");
}

// Before the device is powered the gauge library knows no airport yet: the page falls back to
// the hub.
TEST_F(DispatchRunAtColoradoSprings, AnUnpoweredGaugeKnowsNoAirportAndThePageOffersTheHub) {
  simhost::GetDataFn getData = simhost::GaugeGetData();
  ASSERT_NE(getData, nullptr);
  char airport[64] = "?";
  getData(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, airport, nullptr);
  EXPECT_STREQ(airport, "");
  EXPECT_EQ(OfferedDeparture(), "KDEN");
}

}  // namespace
