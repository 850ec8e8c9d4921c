// The page renderer frame and the page header: what is drawn with the device off, on pages without
// a case, and the header's counter, fault, alert and write-failure lines.
#include "Cabin/PendingCabin.h"
#include "Foundation/DateTime.h"
#include "Foundation/Identity.h"
#include "Device/PageCases.h"
#include "Monitor/CabinBrakeModels.h"
#include "Monitor/Deicing.h"
#include "WorldData/PendingAircraft.h"
#include "WorldData/Schedule.h"
#include "Monitor/Callouts.h"
#include "Monitor/MonitorState.h"
#include "WorldData/AircraftConfig.h"
#include "tests/Device/DeviceFixture.h"
#include "tests/Device/SimVariables.h"

namespace {

// On the approach (stage 4, descent) with a retractable gear at `agl` feet, the gear extended by
// `extended` (0 up .. 1 down).
void OnApproach(int agl, double extended) {
  vt::AircraftConfig.RETRACTGEAR = 1;
  vt::FlightStage = 4;
  vt::AirPhase = 3;
  vt::OnGround = 0;
  vt::FlightSensors.onGround = 0;
  vt::FlightSensors.agl = agl;
  simvars::Install({});
  simvars::Gear(true, extended);
}
void OffApproach() {
  simvars::Remove();
  vt::AircraftConfig = vt::AircraftConfigRec{};
  vt::FlightStage = -1;
  vt::AirPhase = 0;
  vt::OnGround = 1;
  vt::FlightSensors.onGround = 1;
  vt::FlightSensors.agl = 4000;
}

// The entries on row 1 centred, oldest first: the header's column writer and the alert line.
std::vector<std::pair<std::string, int>> RowOneCentre() {
  std::vector<std::pair<std::string, int>> out;
  for (int i = 0; i < vt::ScreenTable.Count; ++i) {
    const vt::ScreenText& e = vt::ScreenTable.Entries[i];
    if (e.Row == 1 && e.Alignment == vt::kAlignCentre) out.emplace_back(e.Text, e.Colour);
  }
  return out;
}

TEST_F(DeviceTest, WithTheDeviceOffTheScreenIsEmptyWhateverThePage) {
  for (int page : {-1, 10, 23, 68, 98, 99}) {
    vt::UnitPowered = 0;
    vt::CurrentPage = page;
    vt::MenuOverlay = page == 23;
    vt::AddScreenLine(4, vt::kAlignCentre, "LEFT OVER");
    vt::ScreenDirty = 0;
    EXPECT_EQ(vt::DrawVcduPage(), -1);
    EXPECT_EQ(vt::ScreenTable.Count, 0) << page;
    EXPECT_EQ(vt::ScreenTable.Page, -1) << page;
    EXPECT_EQ(vt::ScreenDirty, 1);
  }
  EXPECT_FALSE(ts::LogHasStart("No page case"));
}

// Ids outside the renderer's cases (and 68) leave the table as it was and only mark the screen
// dirty; the last page id in range has its case, and so have the start-up pages.
TEST_F(DeviceTest, PagesWithoutACaseLeaveTheTable) {
  for (int page : {-2, 68, 78, 97, 99}) {
    OnPage(page);
    vt::BeginScreen(7);
    vt::AddScreenLine(4, vt::kAlignCentre, "KEPT");
    vt::ScreenDirty = 0;
    vt::DrawVcduPage();
    EXPECT_EQ(vt::ScreenTable.Count, 1) << page;
    EXPECT_EQ(vt::ScreenTable.Page, 7) << page;
    EXPECT_EQ(vt::ScreenDirty, 1) << page;
  }
  OnPage(77);
  vt::BeginScreen(7);
  vt::DrawVcduPage();
  EXPECT_EQ(vt::ScreenTable.Page, 77);
  // The start-up pages have their own cases, the logbook notice -3 among them.
  for (int page : {-3, 0, 46, 67}) {
    OnPage(page);
    vt::BeginScreen(7);
    vt::DrawVcduPage();
    EXPECT_EQ(vt::ScreenTable.Page, page);
    EXPECT_GT(vt::ScreenTable.Count, 0) << page;
  }
  EXPECT_FALSE(ts::LogHasStart("No page case"));
}

// Every page -1..77 and the message list 98 has its case on the VCDU: drawn from the device's state
// at load, each begins its own screen and none is told to have no case. Aside: 68, which the
// renderer never dispatches, and 1, a page id no page uses.
TEST_F(DeviceTest, EveryPageInRangeHasItsDrawCase) {
  std::vector<int> pages;
  for (int page = -1; page <= 77; ++page)
    if (page != 68 && page != 1) pages.push_back(page);
  pages.push_back(98);
  for (int page : pages) {
    vt::ResetDeviceState();
    OnPage(page, 4);
    vt::BeginScreen(-5);
    vt::DrawVcduPage();
    EXPECT_NE(vt::ScreenTable.Page, -5) << "page " << page << " drew nothing";
    EXPECT_FALSE(ts::LogHas("No page case " + std::to_string(page))) << page;
  }
}

// A page id the device has no case for (a code leading to a page of a later version, a stored
// page restored) keeps the screen, is logged once however often it is drawn, and its codes do
// nothing.
TEST_F(DeviceTest, APageWithoutACaseIsToldOnceAndItsCodesDoNothing) {
  for (int page : {1, 68, 1001}) {
    OnPage(page);
    vt::BeginScreen(7);
    vt::AddScreenLine(4, vt::kAlignCentre, "KEPT");
    for (int i = 0; i < 3; ++i) vt::DrawPageCase(page);
    EXPECT_EQ(vt::ScreenTable.Page, 7) << page;
    EXPECT_EQ(vt::ScreenTable.Count, 1) << page;
    const std::string told = "No page case " + std::to_string(page);
    int count = 0;
    for (const std::string& m : ts::LogMessages()) count += m == told;
    EXPECT_EQ(count, 1) << page;
    vt::ProcessPageCode(page, 4);
    EXPECT_EQ(vt::CurrentPage, page);
    EXPECT_EQ(vt::ScreenTable.Page, 7);
  }
}

TEST_F(DeviceTest, TheVcomBuildDrawsItsPagesWithItsOwnRenderer) {
  vt::SetDeliverable(vt::Deliverable::Vcom);
  OnPage(10);
  vt::MenuOverlay = 1;
  vt::BeginScreen(7);
  vt::DrawVcduPage();
  EXPECT_EQ(vt::VcomDrawCount, 1);
  EXPECT_EQ(vt::ScreenTable.Page, 10);  // the VCOM's own page 10, no MENU overlay
  vt::UnitPowered = 0;
  vt::DrawVcduPage();
  EXPECT_EQ(vt::VcomDrawCount, 1);
  EXPECT_EQ(vt::ScreenTable.Page, -1);
  vt::SetDeliverable(vt::Deliverable::Vcdub);
}

TEST_F(DeviceTest, TheHeaderShowsTitlePageAndCounterColours) {
  struct {
    int sub, count;
    const char* text;
    int colour;
  } cases[] = {{1, 1, "1/1", vt::kColourGreen}, {3, 3, "3/3", vt::kColourWhite}, {1, 3, "1/3", vt::kColourCyan}};
  for (const auto& c : cases) {
    vt::WritePageHeader(c.sub, c.count, "Progress", 26);
    EXPECT_EQ(vt::ScreenTable.Page, 26);
    EXPECT_STREQ(Entry(0, vt::kAlignCentre)->Text, "Progress");
    EXPECT_EQ(Entry(0, vt::kAlignCentre)->Colour, vt::kColourWhite);
    EXPECT_STREQ(Entry(0, vt::kAlignLeft)->Text, "26");
    EXPECT_STREQ(Entry(0, vt::kAlignRight)->Text, c.text);
    EXPECT_EQ(Entry(0, vt::kAlignRight)->Colour, c.colour) << c.text;
    EXPECT_EQ(std::strlen(Entry(1, vt::kAlignLeft)->Text), 6u);  // the date as six digits
  }
  vt::CollisionCounter = 2;
  vt::AircraftSignals.FLAG = 1;
  vt::WritePageHeader(1, 1, "Progress", 26);
  EXPECT_STREQ(Entry(0, vt::kAlignLeft)->Text, "26!");
  EXPECT_EQ(Entry(0, vt::kAlignLeft)->Colour, vt::kColourRed);
  EXPECT_EQ(RowOneCentre(), (std::vector<std::pair<std::string, int>>{{"COLLISION", vt::kColourRed}}));
  EXPECT_EQ(vt::CollisionCounter, 1);  // counts down once per header
  vt::AircraftSignals.FLAG = 0;
}

TEST_F(DeviceTest, TheHeaderColoursTellSignsClockAndGroundService) {
  // Nothing counts a clock change down, so the time stays green.
  struct {
    int signs, frozen, collision;
    int date, id;
  } cases[] = {
      {0, 0, 0, vt::kColourGreen, vt::kColourGreen},
      {vt::kSignMarkSet, 0, 0, vt::kColourYellow, vt::kColourGreen},
      {vt::kSignMarkSet | vt::kSignMarkReminder, 0, 0, vt::kColourCyan, vt::kColourGreen},
      {vt::kSignMarkReminder | vt::kSignMarkChime, 1, 0, vt::kColourWhite, vt::kColourYellow},
      {0, 1, 1, vt::kColourGreen, vt::kColourRed},
  };
  for (const auto& c : cases) {
    vt::CabinSignMarks = c.signs;
    vt::GsxTrafficFrozen = c.frozen;
    vt::CollisionCounter = c.collision;
    vt::WritePageHeader(1, 1, "Progress", 26);
    EXPECT_EQ(Entry(1, vt::kAlignLeft)->Colour, c.date) << c.signs;
    EXPECT_EQ(Entry(1, vt::kAlignRight)->Colour, vt::kColourGreen);
    EXPECT_EQ(Entry(0, vt::kAlignLeft)->Colour, c.id) << c.frozen << c.collision;
  }
}

TEST_F(DeviceTest, TheFaultLineTurnsRedFrom200) {
  struct {
    int fault, showFault, active;
    const char* text;
    int colour;
  } cases[] = {{199, 1, 1, "Type 2 Fault 199", vt::kColourYellow},
               {200, 1, 1, "Type 2 Fault 200", vt::kColourRed},
               {250, 0, 1, nullptr, 0},
               {250, 1, 0, nullptr, 0}};
  for (const auto& c : cases) {
    vt::FailureType = 2;
    vt::FaultNumber = c.fault;
    vt::ProfileSettings.ShowFault = c.showFault;
    vt::FailureActive = c.active;
    vt::WritePageHeader(1, 1, "Progress", 26);
    auto lines = RowOneCentre();
    if (c.text) {
      EXPECT_EQ(lines, (std::vector<std::pair<std::string, int>>{{c.text, c.colour}}));
    } else {
      EXPECT_TRUE(lines.empty()) << c.fault;
    }
  }
  vt::ProfileSettings.ShowFault = 0;
}

// Each alert alone: its text and colour, or no line at all.
TEST_F(DeviceTest, TheAlertLineByValue) {
  struct Case {
    const char* what;
    void (*set)();
    const char* text;
    int colour;
  };
  const Case cases[] = {
      {"rate 1100", [] { vt::ModelledCabinRate = 1100; }, nullptr, 0},
      {"rate 1101", [] { vt::ModelledCabinRate = 1101; }, "Cabin ROC 1101", vt::kColourCyan},
      {"rate -1600", [] { vt::ModelledCabinRate = -1600; }, "Cabin ROC 1600", vt::kColourYellow},
      {"rate 2001", [] { vt::ModelledCabinRate = 2001; }, "Cabin ROC 2001", vt::kColourRed},
      {"alt 11500", [] { vt::ModelledCabinAltitude = 11500; }, nullptr, 0},
      {"alt 12600", [] { vt::ModelledCabinAltitude = 12600; }, "Cabin Alt 12600", vt::kColourYellow},
      {"alt masks", [] { vt::ModelledCabinAltitude = 13500; vt::OxygenMasksOut = 1; }, "Cabin Alt 13500",
       vt::kColourWhite},
      {"brake 90%", [] { vt::BrakeTemperatureLimit = 400; vt::BrakeTemperature = 360; }, nullptr, 0},
      {"brake 91%", [] { vt::BrakeTemperatureLimit = 400; vt::BrakeTemperature = 364; }, "BRAKE TEMP 364 \xb0""C",
       vt::kColourCyan},
      {"brake 111%", [] { vt::BrakeTemperatureLimit = 400; vt::BrakeTemperature = 445; }, "BRAKE TEMP 445 \xb0""C",
       vt::kColourRed},
      {"both emergencies", [] { vt::CabinEmergency = vt::MedicalEmergency = 1; },
       "Cabin and Medical Emergency", vt::kColourYellow},
      {"medical severe", [] { vt::MedicalEmergency = vt::EmergencySevere = 1; }, "Medical Emergency", vt::kColourRed},
      {"gear", [] { OnApproach(vt::GCA - 1, 0.0); }, "CHECK LANDING GEAR", vt::kColourRed},
  };
  for (const auto& c : cases) {
    vt::ResetHeaderValuesState();
    c.set();
    vt::WritePageHeader(1, 1, "Progress", 26);
    auto lines = RowOneCentre();
    if (c.text) {
      ASSERT_EQ(lines.size(), 1u) << c.what;
      EXPECT_EQ(lines[0].first, c.text) << c.what;
      EXPECT_EQ(lines[0].second, c.colour) << c.what;
      const vt::ScreenText* e = Find(c.text);
      EXPECT_EQ(e->Font, vt::kFontLarge) << c.what;
    } else {
      EXPECT_TRUE(lines.empty()) << c.what;
    }
  }
  OffApproach();
}

// "CHECK LANDING GEAR": on the approach below the gear call height with the retractable gear not
// extended; not at the height, not with the gear down, not for a fixed gear, not in the climb.
TEST_F(DeviceTest, CheckLandingGearBelowTheGearCallHeightWithTheGearUp) {
  struct Case {
    const char* what;
    int agl;
    double extended;
    int retractGear;
    bool simRetractable;
    int airPhase;
    bool shown;
  };
  const int below = vt::GCA - 1, at = vt::GCA;
  const Case cases[] = {
      {"just below, up", below, 0.0, 1, true, 3, true},
      {"at the height", at, 0.0, 1, true, 3, false},
      {"below, half way", below, 0.5, 1, true, 3, true},
      {"below, down", below, 1.0, 1, true, 3, false},
      {"fixed gear by config", below, 0.0, 0, true, 3, false},
      {"fixed gear by the simulator", below, 0.0, 1, false, 3, false},
      {"climbing", below, 0.0, 1, true, 1, false},
  };
  for (const Case& c : cases) {
    OnApproach(c.agl, c.extended);
    vt::AircraftConfig.RETRACTGEAR = c.retractGear;
    simvars::Gear(c.simRetractable, c.extended);
    vt::AirPhase = c.airPhase;
    EXPECT_EQ(vt::GearCheckWarning(vt::GCA), c.shown ? 1 : 0) << c.what;
    vt::WritePageHeader(1, 1, "Flight Menu", 23);
    EXPECT_EQ(Find("CHECK LANDING GEAR") != nullptr, c.shown) << c.what;
  }
  // The cabin crew's own height (500 ft) is its own question.
  OnApproach(600, 0.0);
  EXPECT_EQ(vt::GearCheckWarning(500), 0);
  EXPECT_EQ(vt::GearCheckWarning(700), 1);
  OffApproach();
}

// The brake alert in the bands of the 399.9 C limit itself, not of 399.
TEST_F(DeviceTest, TheBrakeAlertBandsAreTheLimitsOwn) {
  struct {
    double limit;
    int temperature, colour;
  } cases[] = {
      {vt::kBrakeTemperatureLimit, 350, -1},
      {vt::kBrakeTemperatureLimit, 359, -1},
      {vt::kBrakeTemperatureLimit, 360, vt::kColourCyan},
      {vt::kBrakeTemperatureLimit, 399, vt::kColourCyan},
      {vt::kBrakeTemperatureLimit, 400, vt::kColourYellow},
      {vt::kBrakeTemperatureLimit, 439, vt::kColourYellow},
      {vt::kBrakeTemperatureLimit, 440, vt::kColourRed},
      {399, 439, vt::kColourRed},
  };
  for (const auto& c : cases) {
    vt::ResetHeaderValuesState();
    EXPECT_EQ(vt::BrakeTemperatureLimit, vt::kBrakeTemperatureLimit);
    vt::BrakeTemperatureLimit = c.limit;
    vt::BrakeTemperature = c.temperature;
    vt::WritePageHeader(1, 1, "Progress", 26);
    auto lines = RowOneCentre();
    if (c.colour < 0) {
      EXPECT_TRUE(lines.empty()) << c.temperature;
      continue;
    }
    ASSERT_EQ(lines.size(), 1u) << c.temperature;
    EXPECT_EQ(lines[0].first, "BRAKE TEMP " + std::to_string(c.temperature) + " \xb0""C");
    EXPECT_EQ(lines[0].second, c.colour) << c.temperature << " limit " << c.limit;
  }
  vt::ResetHeaderValuesState();
}

TEST_F(DeviceTest, TheAlertLineIsLeftOutOnTheStartPagesAndWhenCautionsAreOff) {
  vt::ModelledCabinRate = 2500;
  struct {
    int page, option;
    bool shown;
  } cases[] = {{1, 1, false}, {19, 1, false}, {20, 1, true}, {38, 1, false}, {54, 1, false}, {67, 1, false},
               {72, 1, false}, {73, 1, false}, {98, 1, true}, {26, 0, false}};
  for (const auto& c : cases) {
    vt::OptionSettings.SHOWENVIRONMENT = c.option;
    vt::WritePageHeader(1, 1, "Page", c.page);
    EXPECT_EQ(Find("Cabin ROC 2500") != nullptr, c.shown) << c.page;
  }
  vt::OptionSettings.SHOWENVIRONMENT = 1;
}

TEST_F(DeviceTest, ALaterAlertPaintsOverAnEarlierOne) {
  vt::ModelledCabinRate = 1600;
  OnApproach(vt::GCA - 1, 0.0);
  vt::WritePageHeader(1, 1, "Approach", 27);
  auto lines = RowOneCentre();
  OffApproach();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines.back().first, "CHECK LANDING GEAR");
}

TEST_F(DeviceTest, AWriteFailureIsShownWithTheLogStatus) {
  vt::LogStatus.word = 8;
  vt::LogStatus.count = 3;
  vt::WritePageHeader(1, 1, "Page", 5);
  EXPECT_EQ(RowOneCentre().back(), (std::pair<std::string, int>{"WRITE FAIL  8/  3", vt::kColourRed}));
  vt::LogStatus.word = 0;
  vt::LogStatus.count = 0;
  vt::WritePageHeader(1, 1, "Page", 5);
  EXPECT_TRUE(RowOneCentre().empty());
}

TEST_F(DeviceTest, TheSharedLineBuilders) {
  // A 12-minute holdover started this minute shows 12:00; one started 20 minutes ago has run out.
  int year = 0, day = 0, hour = 0, minute = 0;
  vt::GetZuluTime(&year, &day, &hour, &minute);
  vt::DeicingHoldoverTime = 12;
  vt::Deicing.holdoverStart = hour * 60 + minute;
  vt::HotRemainingLine(6, vt::kColourCyan);
  ASSERT_TRUE(Find("HOT Remaining: 12:00") || Find("HOT Remaining: 11:00"));  // the minute may turn
  vt::Deicing.holdoverStart = (hour * 60 + minute + 1440 - 20) % 1440;
  vt::HotRemainingLine(8, vt::kColourCyan);
  EXPECT_TRUE(Find("HOT Remaining: 00:00"));
  vt::DeicingHoldoverTime = -3;
  vt::HotRemainingLine(7, vt::kColourRed);
  EXPECT_TRUE(Find("HOT Remaining: 00:00"));
  vt::DeicingHoldoverTime = 0;

  char out[80];
  struct {
    int special, pax;
    const char* text;
  } flights[] = {{0, 0, ""}, {1 | 4, 120, "Priority Live 120 PAX"}, {8, 0, "Ferry"}, {2, 9, "Fragile 9 PAX"}};
  for (const auto& f : flights) {
    vt::CurrentFlight.SpecialLoad = f.special;
    vt::CurrentFlight.Passengers = f.pax;
    vt::CurrentFlight.Service = 0;
    vt::DescribeFlight(out, sizeof out);
    EXPECT_STREQ(out, f.text);
  }
  struct {
    int service, level, started, served, aboard, noCount;
    const char* text;
  } services[] = {{1, 0, 0, 0, 0, 0, "12 PAX SVC(Snack) Planned"},
                  {2, 1, 1, 40, 120, 0, "12 PAX SVC(Drink) 40/120 Underway"},
                  {1, 2, 1, 120, 120, 0, "12 PAX SVC(Meal) 120/120 Complete"},
                  {1, 2, 1, 40, 120, 1, "12 PAX SVC(Meal) Underway"}};
  for (const auto& v : services) {
    vt::CurrentFlight.SpecialLoad = 0;
    vt::CurrentFlight.Passengers = 12;
    vt::CurrentFlight.Service = v.service;
    vt::CabinServiceState.Level = v.level;
    vt::CabinServiceState.Started = v.started;
    vt::CabinServiceState.Served = v.served;
    vt::CabinServiceState.Aboard = v.aboard;
    vt::OptionSettings.DISABLE_PAX_SERVICE_COUNT = v.noCount;
    vt::DescribeFlight(out, sizeof out);
    EXPECT_STREQ(out, v.text);
  }
  vt::CabinServiceState = vt::CabinServiceStateRec{};
  vt::OptionSettings.DISABLE_PAX_SERVICE_COUNT = 0;
  vt::DescribeFlight(out, 10);  // cut to the buffer
  EXPECT_STREQ(out, "12 PAX SV");
  vt::CurrentFlight = vt::CurrentFlightRec{};
  vt::LastServiceLine(out, sizeof out, 3, 42);
  EXPECT_STREQ(out, "Last Service: Meal - 42M");
}

}  // namespace
