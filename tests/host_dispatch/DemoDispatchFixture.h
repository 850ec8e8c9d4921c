// The Flight Dispatch page over a fresh copy of the demo world: its airline RDG, its airports and
// schedule, and its 737-800 as the one scanned aircraft; the page made and driven by control id.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "Administrator/Operations/DispatchPage.h"
#include "Administrator/Shell/AircraftScan.h"
#include "Foundation/Options.h"
#include "Platform/Api/Random.h"
#include "Foundation/Profile.h"
#include "WorldData/Airline.h"
#include "tests/host_dispatch/DispatchFixture.h"

namespace dispatchtest {

class DemoDispatchFixture : public DispatchFixture {
 protected:
  void SetUp() override {
    DispatchFixture::SetUp();
    ASSERT_TRUE(ts::CopyFixtureTree("../../worlds/demo/c/Sim", root_.substr(0, root_.size() - 1)));
    std::snprintf(vt::ProfileSettings.CurrentAirline, sizeof vt::ProfileSettings.CurrentAirline, "RDG");
    vt::LoadOptions();
    std::snprintf(vt::AirlineCode, sizeof vt::AirlineCode, "RDG");
    ASSERT_EQ(vt::LoadAirline(), 1);
    Scanned("B738", "Valtorine Demo 737-800", "N738RD", 174200, 91300);
    vplat::SeedRand(1);  // the draws (charters, payloads) as at the program's start, whatever ran before
  }
  void TearDown() override {
    Close();
    vt::ResetAircraftScanState();
    DispatchFixture::TearDown();
  }
  void Scanned(const char* type, const char* title, const char* reg, int gross, int empty) {
    vt::ScannedAircraftEntry& e = vt::ScannedAircraft.Entry[vt::ScannedAircraft.Count++];
    std::snprintf(e.Type, sizeof e.Type, "%s", type);
    std::snprintf(e.DisplayName, sizeof e.DisplayName, "%s", title);
    std::snprintf(e.FolderName, sizeof e.FolderName, "%s", title);
    std::snprintf(e.ConfigFile, sizeof e.ConfigFile, "SimObjects\\Airplanes\\%s\\aircraft.cfg", title);
    std::snprintf(e.Registrations, sizeof e.Registrations, "%s%s", reg, reg[0] ? "\x01" : "");
    e.MaxGrossWeight = gross;
    e.EmptyWeight = empty;
    e.EngineClass = 1;
  }
  // The demo aircraft file with another configuration (0 convertible, 1 cargo, 2 passenger).
  void ConfigureDemoAircraft(int configuration) {
    const std::string path = root_ + "Valtorine\\Aircraft\\B738.cfg";
    std::string text = ts::ReadFile(path);
    const char* names[] = {"Convertible", "Cargo", "Passenger"};
    const size_t at = text.find("Config=");
    ASSERT_NE(at, std::string::npos);
    const size_t end = text.find('\n', at);
    text.replace(at, end - at, std::string("Config=") + names[configuration] + "\r");
    ASSERT_TRUE(ts::WriteFile(path, text));
  }
  WindowHandle Open() {
    Close();
    page_ = vplat::DialogCreate(nullptr, vt::kPageDispatch, nullptr, vt::DFP, 0);
    return page_;
  }
  void Close() {
    if (page_) vplat::WindowDestroy(page_);
    page_ = nullptr;
  }
  WindowHandle page_ = nullptr;
};

}  // namespace dispatchtest
