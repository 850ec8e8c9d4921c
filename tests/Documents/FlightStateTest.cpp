// The flight-state file and the save and restore of a flight: a hand-made flight in cruise written
// and read back field by field, the bytes of the header and tail as the format lays them down, each
// refusal leaving the live state whole, the save's failures leaving the old file whole, the names of
// the file and its backup, and the airborne adjustment.
#include <gtest/gtest.h>

#include "Weather/FlightPlanLoad.h"
#include "Weather/RunwayCondition.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "Cabin/LoadMaps.h"
#include "Cabin/StationReaders.h"
#include "Device/CommunicationsPages.h"
#include "Device/EmergencyPages.h"
#include "Device/InFlightPages.h"
#include "Device/MessageQueue.h"
#include "Device/PageModel.h"
#include "Device/ScreenTable.h"
#include "Device/PendingDevice.h"
#include "Device/PageRenderer.h"
#include "Device/RecordPages.h"
#include "Device/SetUpPages.h"
#include "Device/WeatherPages.h"
#include "FlightState/FlightSave.h"
#include "FlightState/FlightStateFile.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/LogbookOps.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Monitor/DestinationEstimate.h"
#include "Monitor/FlightStages.h"
#include "Monitor/MonitorState.h"
#include "Monitor/Touchdown.h"
#include "Platform/Api/Clock.h"
#include "Platform/Api/Files.h"
#include "Platform/Api/Panel.h"
#include "SimLink/GaugeModule.h"
#include "SimLink/PendingSimConnect.h"
#include "Missions/MissionTables.h"
#include "Record/FlightScore.h"
#include "Weather/FlightPlanCompute.h"
#include "Weather/FlightPlanFile.h"
#include "Weather/MetarReport.h"
#include "Weather/WeatherSources.h"
#include "WorldData/AircraftIdentification.h"
#include "WorldData/PendingAircraft.h"
#include "WorldData/Schedule.h"
#include "Missions/MissionChoice.h"
#include "Missions/MissionPages.h"
#include "Missions/MissionRun.h"
#include "Missions/MissionState.h"
#include "tests/support/SimRootFixture.h"
#include "tests/support/TestSupport.h"

namespace {

std::map<std::string, double>& Vars() {
  static std::map<std::string, double> v;
  return v;
}
int32_t Execute(const char* code, double* f, int32_t* i, const char**) {
  auto n = Vars().find(code ? code : "");
  const double value = n == Vars().end() ? 0.0 : n->second;
  if (f) *f = value;
  if (i) *i = static_cast<int32_t>(value);
  return 1;
}
int32_t Trigger(uint32_t, uint32_t) { return 1; }
vplat::PanelServices& Panel() {
  static vplat::PanelServices table = {1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, Execute, Trigger, nullptr};
  return table;
}

constexpr double kLat = 47.5;   // cruise over western Washington
constexpr double kLon = -121.0;
constexpr int kAlt = 35000;

// A record at its start values with every padding byte 0, so that whole-record comparisons see
// only the fields.
template <class T>
void Fresh(T& record) {
  std::memset(static_cast<void*>(&record), 0, sizeof record);
  new (&record) T;
}

// The live state the file keeps, whole, for comparisons.
struct Snapshot {
  std::vector<uint8_t> bytes;
  static void Add(std::vector<uint8_t>& out, const void* p, size_t n) {
    const auto* b = static_cast<const uint8_t*>(p);
    out.insert(out.end(), b, b + n);
  }
  static Snapshot Take() {
    Snapshot s;
    int ints[] = {vt::FlightStage, vt::MonitorStage, vt::AirPhase, vt::OnGround, vt::ALP, vt::CurrentPage,
                  vt::LogCount, vt::AutosaveCountdown, vt::TextLogFlag};
    Add(s.bytes, ints, sizeof ints);
    // Field by field where a record has padding (its bytes are not state).
    const vt::MonitorPositionRec& m = vt::MonitorPosition;
    const vt::LastSavePositionRec& p = vt::LastSavePosition;
    const double doubles[] = {m.Latitude, m.Longitude, p.Latitude, p.Longitude};
    const int32_t positionInts[] = {m.Altitude, m.IndicatedAltitude, m.OnGround, p.Altitude};
    Add(s.bytes, doubles, sizeof doubles);
    Add(s.bytes, positionInts, sizeof positionInts);
    Add(s.bytes, &vt::PageKeyCodes, sizeof vt::PageKeyCodes);
    Add(s.bytes, &vt::ScratchpadMessages, sizeof vt::ScratchpadMessages);
    Add(s.bytes, &vt::MessageQueue, sizeof vt::MessageQueue);
    Add(s.bytes, vt::Logbook, sizeof vt::Logbook);
    Add(s.bytes, &vt::CurrentRecord.Rec, sizeof vt::CurrentRecord.Rec);
    Add(s.bytes, vt::FlightTrailText, sizeof vt::FlightTrailText);
    Add(s.bytes, vt::SessionStamp, sizeof vt::SessionStamp);
    Add(s.bytes, &vt::ScreenTable, sizeof vt::ScreenTable);  // 60-byte entries, no padding
    for (int i = 0; i < 4; ++i) {
      const vt::SimStationRecord& st = vt::SimStationTable.Station[i];
      Add(s.bytes, &st.Weight, sizeof st.Weight);
      Add(s.bytes, st.Name, sizeof st.Name);
      const vt::LoadStation& m = vt::LoadMap.Station[i];
      const int32_t map[] = {m.Defined, m.Priority, m.Capacity, m.Class, m.Units, m.UnitWeight};
      Add(s.bytes, map, sizeof map);
      Add(s.bytes, m.Description, sizeof m.Description);
    }
    const int32_t counts[] = {vt::SimStationTable.Count, vt::LoadMap.StationCount, vt::FlightPlan.WaypointCount,
                              vt::FlightPlan.Loaded, vt::ScoreSheet.Count, vt::ScoreSheet.PenaltyPoints,
                              vt::ContractStage.Pax, vt::ContractStage.Cargo, vt::ContractStage.Special};
    Add(s.bytes, counts, sizeof counts);
    for (int i = 0; i < 2; ++i) {
      const vt::PlanWaypoint& w = vt::FlightPlan.Waypoint[i];
      Add(s.bytes, w.Ident, sizeof w.Ident);
      Add(s.bytes, w.Name, sizeof w.Name);
      Add(s.bytes, &w.Latitude, sizeof w.Latitude);
      Add(s.bytes, &w.Longitude, sizeof w.Longitude);
      Add(s.bytes, &w.Altitude, sizeof w.Altitude);
      const vt::ScoreLine& l = vt::ScoreSheet.Line[i];
      Add(s.bytes, l.Text, sizeof l.Text);
      const uint32_t score[] = {static_cast<uint32_t>(l.Points), static_cast<uint32_t>(l.Kind), l.WaiverLow,
                                l.WaiverHigh};
      Add(s.bytes, score, sizeof score);
    }
    Add(s.bytes, vt::FlightPlan.DepartureId, sizeof vt::FlightPlan.DepartureId);
    Add(s.bytes, vt::DepartureMetarText, sizeof vt::DepartureMetarText);
    const vt::MetarCacheEntry& e = vt::MetarCache.entry[0];
    Add(s.bytes, e.station, sizeof e.station);
    Add(s.bytes, e.metar, sizeof e.metar);
    const int32_t cache[] = {vt::MetarCache.cursor, e.target, e.storedTime, vt::MetarCache.entry[1].target};
    Add(s.bytes, cache, sizeof cache);
    Add(s.bytes, vt::CurrentFlight.Dep, sizeof vt::CurrentFlight.Dep);
    Add(s.bytes, vt::CurrentFlight.Dest, sizeof vt::CurrentFlight.Dest);
    // The profile and the options whole: a refused file changes none of their bytes.
    Add(s.bytes, &vt::ProfileSettings, sizeof vt::ProfileSettings);
    Add(s.bytes, &vt::OptionSettings, sizeof vt::OptionSettings);
    return s;
  }
  bool operator==(const Snapshot& o) const { return bytes == o.bytes; }
  // The first byte where two snapshots differ (for the failure message), -1 when equal.
  long FirstDifference(const Snapshot& o) const {
    for (size_t i = 0; i < bytes.size() && i < o.bytes.size(); ++i)
      if (bytes[i] != o.bytes[i]) return static_cast<long>(i);
    return bytes.size() == o.bytes.size() ? -1 : static_cast<long>(bytes.size());
  }
};

class FlightStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ts::ResetConfigLogTokenizer();
    ClearLive();
    Vars().clear();
    ImportTable.panels.pointer = &Panel();
    ASSERT_TRUE(ts::MakeSimRoot("state", {"Valtorine\\Data\\Logs", "Valtorine\\Data\\Saves"}, &root_));
    saves_ = root_ + "Valtorine\\Data\\Saves\\";
    vt::ProfileLoaded = 1;
    ts::FreezeClock(2024, 3, 11, 1, 71, 9, 30, 15);
    ASSERT_EQ(vt::InitLog(), 0);
    std::snprintf(vt::ProfileSettings.CurrentAirline, sizeof vt::ProfileSettings.CurrentAirline, "VTA");
    std::snprintf(vt::SimAircraft.Model, sizeof vt::SimAircraft.Model, "B738");
    At(kLat, kLon, kAlt, 0);
  }
  void TearDown() override {
    ImportTable.panels.pointer = nullptr;
    vplat::SetFixedTime(nullptr, 0);
    ClearLive();
    vt::ResetDiagnosticLogState();
    vt::ResetConfigState();
  }
  static void ClearLive() {
    vt::Touchdown = vt::TouchdownRec{};
    vt::FlightOnText[0] = 0;
    vt::ScreenTable = vt::ScreenTableRec{};
    vt::SimStationTable = vt::SimStationTableRec{};
    vt::LoadMap = vt::LoadMapRec{};
    vt::FlightPlan = vt::FlightPlanRec{};
    vt::ScoreSheet = vt::ScoreSheetRec{};
    vt::MetarCache = vt::MetarCacheRec{};
    vt::ContractStage = vt::ContractStageRec{};
    vt::DepartureMetarText[0] = 0;
    vt::ResetFlightSaveState();
    vt::ResetDeviceState();
    vt::ResetMonitorState();
    vt::ResetLogbookOpsState();
    vt::ResetPendingSimConnectState();
    vt::SimAircraft = vt::SimAircraftRec{};
    vt::CurrentFlight = vt::CurrentFlightRec{};
    vt::SessionStamp[0] = 0;
    Fresh(vt::ProfileSettings);
    Fresh(vt::OptionSettings);
  }
  // Where the simulator puts the aircraft.
  static void At(double lat, double lon, double indicatedAltitude, int onGround) {
    Vars()["(A:PLANE LATITUDE,degrees)"] = lat;
    Vars()["(A:PLANE LONGITUDE,degrees)"] = lon;
    Vars()["(A:INDICATED ALTITUDE,feet)"] = indicatedAltitude;
    Vars()["(A:SIM ON GROUND,bool)"] = onGround;
  }
  // A flight in cruise: logbook records, messages, scratchpad texts, the keys of a page.
  static void Cruise(int logbookRecords = 3) {
    vt::FlightStage = 4;
    vt::MonitorStage = 4;
    vt::AirPhase = 2;
    vt::OnGround = 0;
    vt::CurrentPage = 23;
    vt::AutosaveCountdown = 777;
    vt::MonitorPosition.Latitude = kLat;
    vt::MonitorPosition.Longitude = kLon;
    vt::MonitorPosition.Altitude = kAlt;
    vt::LastSavePosition = {kAlt, kLat, kLon};
    vt::CurrentFlight.FlightNo = 1207;
    vt::CurrentRecord.Rec.Logno = 1207;
    std::snprintf(vt::CurrentRecord.Rec.SRC, 5, "KSEA");
    std::snprintf(vt::CurrentRecord.Rec.DST, 5, "KPDX");
    vt::LogCount = logbookRecords;
    for (int i = 0; i < logbookRecords; ++i) {
      vt::logrec& r = vt::Logbook[i];
      r.Logno = 1000 + i;
      r.Seq = static_cast<uint16_t>(i);
      r.Payload = 12000 + i;
      std::snprintf(r.ACType, sizeof r.ACType, "%s", i == 0 ? "ZZQQZZQQ" : "B738");
      std::snprintf(r.SRC, 5, "KSEA");
    }
    vt::PageKeyCodes.Lsk[0] = 80;
    vt::PageKeyCodes.FunctionEnabled[10] = 1;
    vt::ScratchpadMessages.Count = 2;
    std::snprintf(vt::ScratchpadMessages.Text[0], vt::kScratchpadSize, "GATE CHANGE B7");
    std::snprintf(vt::ScratchpadMessages.Text[1], vt::kScratchpadSize, "%s", "");
    vt::MessageQueue.Count = 1;
    vt::AcarsMessage& m = vt::MessageQueue.Entries[0];
    std::snprintf(m.When, sizeof m.When, "11MAR 0930");
    std::snprintf(m.Sender, sizeof m.Sender, "DISPATCH");
    std::snprintf(m.Line1, sizeof m.Line1, "RIDE REPORTS SMOOTH FL350");
    std::snprintf(m.Line2, sizeof m.Line2, "%s", "");
    m.Unread = 1;
    std::snprintf(vt::FlightTrailText[0], sizeof vt::FlightTrailText[0], "ON TIME");
    std::snprintf(vt::CurrentFlight.Dep, sizeof vt::CurrentFlight.Dep, "KSEA");
    std::snprintf(vt::CurrentFlight.Dest, sizeof vt::CurrentFlight.Dest, "KPDX");
    // The screen of the progress page.
    vt::ScreenTable.Count = 2;
    vt::ScreenTable.Capacity = vt::kScreenEntries;
    vt::ScreenTable.Page = 23;
    vt::ScreenTable.Entries[0] = {0, 0, vt::kAlignCentre, vt::kFontLarge, "PROGRESS", vt::kColourWhite};
    vt::ScreenTable.Entries[1] = {2, 0, vt::kAlignLeft, vt::kFontSmall, "KPDX ETA 1032Z", vt::kColourGreen};
    // Stations of the simulator and of the load map.
    vt::SimStationTable.Count = 3;
    const char* names[] = {"PILOT", "FWD CARGO", "AFT CARGO"};
    for (int i = 0; i < 3; ++i) {
      vt::SimStationTable.Station[i].Weight = 170.0 + 1000.0 * i;
      std::snprintf(vt::SimStationTable.Station[i].Name, sizeof vt::SimStationTable.Station[i].Name, "%s", names[i]);
    }
    vt::LoadMap.StationCount = 2;
    vt::LoadMap.Station[1] = {1, 2, 3500, "FWD", 'G', 12, 40, "BAGS", 1, 0};
    // The plan: Seattle to Portland direct.
    vt::FlightPlan.Loaded = 1;
    vt::FlightPlan.WaypointCount = 2;
    std::snprintf(vt::FlightPlan.DepartureId, sizeof vt::FlightPlan.DepartureId, "KSEA");
    vt::FlightPlan.Waypoint[0] = {"K1", "SEATTLE TACOMA", "", "KSEA", "A", 47.449, -122.3093, 433, ""};
    vt::FlightPlan.Waypoint[1] = {"K1", "PORTLAND", "", "KPDX", "A", 45.5887, -122.5975, 31, ""};
    // METARs: the departure's text and one cached station.
    std::snprintf(vt::DepartureMetarText, sizeof vt::DepartureMetarText, "KSEA 110853Z 18008KT 10SM FEW045 08/03 A3012");
    vt::MetarCache.cursor = 1;
    std::snprintf(vt::MetarCache.entry[0].station, sizeof vt::MetarCache.entry[0].station, "KPDX");
    std::snprintf(vt::MetarCache.entry[0].metar, sizeof vt::MetarCache.entry[0].metar,
                  "KPDX 110853Z 16012KT 10SM OVC025 09/05 A3008");
    vt::MetarCache.entry[0].target = 2;
    vt::MetarCache.entry[0].storedTime = 9 * 60 + 2;
    // The score sheet so far.
    vt::ScoreSheet.Count = 2;
    vt::ScoreSheet.Line[0] = {"ON TIME DEPARTURE", 5, vt::kScoreItem, 0, 0};
    vt::ScoreSheet.Line[1] = {"LIGHTS BELOW 10000", -3, vt::kScorePilotError, 0x40, 0x1};
    vt::ScoreSheet.PenaltyPoints = -3;
    vt::ContractStage.Pax = 88;
    vt::ContractStage.Cargo = 4200;
    vt::ContractStage.Special = 3;
    // The profile's airlines and pilot, and options changed from their start values.
    vt::ProfileSettings.AirlineCount = 2;
    std::snprintf(vt::ProfileSettings.Airlines[0], vt::kProfileNameSize, "VTA");
    std::snprintf(vt::ProfileSettings.Airlines[1], vt::kProfileNameSize, "XYZ");
    vt::ProfileSettings.PilotCount = 1;
    vt::ProfileSettings.Pilots[0] = {0x10007, "JANE DOE", 20240311, 15, 3, 3};
    vt::ProfileSettings.CurrentPilot = 7;
    vt::ProfileSettings.Weight = 0;
    vt::OptionSettings.DISABLE_SPEED = 1;
    vt::OptionSettings.SIM_AUTOSAVE_FILES = 3;
  }
  std::string SavePath() const { return saves_ + "VTA_B738.sav"; }
  std::string root_, saves_;
};

uint32_t Le32(const std::string& b, size_t at) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(b[at + i])) << (8 * i);
  return v;
}
void Put32(std::string& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>(v >> (8 * i));
}

TEST_F(FlightStateTest, ACruiseIsSavedAndRestoredFieldByField) {
  Cruise();
  ASSERT_EQ(vt::SaveFlight(), 1);
  const Snapshot saved = Snapshot::Take();
  const std::string bytes = ts::ReadFile(SavePath());
  ASSERT_GT(bytes.size(), 40u);

  // The header as laid down by hand: versions 1, 8, the build; latitude 47.5 and longitude -121.0 as
  // IEEE doubles; the altitude; device type 0.
  const std::string header("\x01\0\0\0\x08\0\0\0", 8);
  EXPECT_EQ(bytes.substr(0, 8), header);
  EXPECT_EQ(Le32(bytes, 8), static_cast<uint32_t>(vt::kStateBuild));
  EXPECT_EQ(bytes.substr(12, 8), std::string("\0\0\0\0\0\xC0\x47\x40", 8));   // 47.5
  EXPECT_EQ(bytes.substr(20, 8), std::string("\0\0\0\0\0\x40\x5E\xC0", 8));    // -121.0
  EXPECT_EQ(Le32(bytes, 28), 35000u);
  EXPECT_EQ(Le32(bytes, 32), 0u);
  // The tail: "ON TIME" (length 7), the empty second text in two bytes, the count of items before it.
  const size_t n = bytes.size();
  EXPECT_EQ(bytes.substr(n - 15, 11), std::string("\x07\0ON TIME\0\0", 11));
  const uint32_t count = Le32(bytes, n - 4);
  // The screen as the format lays it down: its count, then per entry row, column, alignment, font,
  // colour and the text (length, characters), then the page it was drawn for.
  const std::string screen(
      "\x02\0\0\0"
      "\0\0\0\0" "\0\0\0\0" "\xFF\xFF\xFF\xFF" "\x02\0\0\0" "\x01\0\0\0" "\x08\0" "PROGRESS"
      "\x02\0\0\0" "\0\0\0\0" "\x01\0\0\0" "\x01\0\0\0" "\0\0\0\0" "\x0E\0" "KPDX ETA 1032Z"
      "\x17\0\0\0",
      4 + 4 * 5 + 2 + 8 + 4 * 5 + 2 + 14 + 4);
  EXPECT_NE(bytes.find(screen), std::string::npos);
  // A waypoint's texts: region, name, airway, ident, type, frequency (then its position).
  const std::string waypoint("\x02\0K1\x08\0PORTLAND\0\0\x04\0KPDX\x01\0A\0\0", 2 + 2 + 2 + 8 + 2 + 2 + 4 + 2 + 1 + 2);
  EXPECT_NE(bytes.find(waypoint), std::string::npos);
  // The profile's airline list (its count, then the codes) and its pilot list: count, then id, date,
  // c, t, p and the name.
  EXPECT_NE(bytes.find(std::string("\x02\0\0\0\x03\0VTA\x03\0XYZ", 14)), std::string::npos);
  const std::string pilot(
      "\x01\0\0\0"
      "\x07\0\x01\0" "\xB7\xD7\x34\x01" "\x0F\0\0\0" "\x03\0\0\0" "\x03\0\0\0" "\x08\0" "JANE DOE",
      4 + 5 * 4 + 2 + 8);
  EXPECT_NE(bytes.find(pilot), std::string::npos);

  ClearLive();
  std::snprintf(vt::ProfileSettings.CurrentAirline, sizeof vt::ProfileSettings.CurrentAirline, "VTA");
  std::snprintf(vt::SimAircraft.Model, sizeof vt::SimAircraft.Model, "B738");
  vt::LoadMapBolting = 0;
  ASSERT_EQ(vt::RestoreFlight(1), 1);
  EXPECT_EQ(vt::LoadMapBolting, 1);  // the restored load map stays the flight's
  vt::LoadMapBolting = 0;
  // The restore's own message comes after the restored ones.
  ASSERT_EQ(vt::ScratchpadMessages.Count, 3);
  EXPECT_STREQ(vt::ScratchpadMessages.Text[2], "Flight Restored (1)");
  vt::ScratchpadMessages.Count = 2;
  std::memset(vt::ScratchpadMessages.Text[2], 0, vt::kScratchpadSize);
  EXPECT_EQ(saved.FirstDifference(Snapshot::Take()), -1);
  EXPECT_STREQ(vt::Logbook[2].ACType, "B738");
  EXPECT_EQ(vt::Logbook[1].Payload, 12001);
  EXPECT_STREQ(vt::MessageQueue.Entries[0].Line1, "RIDE REPORTS SMOOTH FL350");
  EXPECT_STREQ(vt::ProfileSettings.Pilots[0].Name, "JANE DOE");
  EXPECT_EQ(vt::OptionSettings.SIM_AUTOSAVE_FILES, 3);
  // Reads are the stored count plus the count itself; the log says the items read before it.
  char line[512];
  std::snprintf(line, sizeof line, "Restored %u bytes from %s @ Lat %f Long %f Alt %d", count, SavePath().c_str(), kLat,
                kLon, kAlt);
  EXPECT_TRUE(ts::LogHas(line)) << line;
}

// Every value of the profile and the options that a flight runs with comes back from the file. The
// records are filled with one byte pattern before the save and another before the restore; each
// byte is then the saved one (or the terminator of a text read back), except in the fields the
// file does not keep (set alike in both), where both patterns hold the start values. A value left
// out of the file shows as a run of the second pattern.
struct Span {
  size_t at, size;
};
#define PROFILE_FIELD(f) Span{offsetof(vt::ProfileSettingsRec, f), sizeof(vt::ProfileSettingsRec::f)}
#define OPTION_FIELD(f) Span{offsetof(vt::OptionSettingsRec, f), sizeof(vt::OptionSettingsRec::f)}
// The space between the end of field a and the start of field b.
#define GAP(rec, a, b) Span{offsetof(rec, a) + sizeof(rec::a), offsetof(rec, b) - offsetof(rec, a) - sizeof(rec::a)}

// The installation's folders and files, what only the administrator or a run's start reads, and the
// options file's bookkeeping; then the padding before the first double and at the end of each record.
const std::vector<Span>& ProfileNotKept() {
  static const std::vector<Span> spans = {
      PROFILE_FIELD(LogRoot),   PROFILE_FIELD(Backup),    PROFILE_FIELD(Supports),       PROFILE_FIELD(SoRoot),
      PROFILE_FIELD(MrRoot),    PROFILE_FIELD(Email),     PROFILE_FIELD(Font),           PROFILE_FIELD(FlightPlanPath),
      PROFILE_FIELD(MetarType), PROFILE_FIELD(MetarFormat), PROFILE_FIELD(MetarData),    PROFILE_FIELD(MetarPath2),
      PROFILE_FIELD(MetarSource), PROFILE_FIELD(AltMetarData),
      GAP(vt::ProfileSettingsRec, ConfigLogLevel, BrakeAddScrub),
      Span{offsetof(vt::ProfileSettingsRec, BrakeBleedAir) + 4,
           sizeof(vt::ProfileSettingsRec) - offsetof(vt::ProfileSettingsRec, BrakeBleedAir) - 4},
  };
  return spans;
}
const std::vector<Span>& OptionsNotKept() {
  static const std::vector<Span> spans = {
      OPTION_FIELD(DONT_DISPLAY_OPTIONS), OPTION_FIELD(DONT_DISPLAY_AIRCRAFT), OPTION_FIELD(DONT_DISPLAY_AIRLINE),
      OPTION_FIELD(AUTO_AIRLINE_LOG), OPTION_FIELD(AUTOSCAN_AIRCRAFT_ON_START), OPTION_FIELD(DEFAULT_CAN_BE_OPEN),
      OPTION_FIELD(DISABLE_ORVOSOUND), OPTION_FIELD(ENABLE_LS_MAPPING_EDITS), OPTION_FIELD(ENABLE_NEW_AIRPORT_IDS),
      OPTION_FIELD(USE_INTERNET_WEATHER), OPTION_FIELD(USE_NETWORK_DOCUMENTS_PATH), OPTION_FIELD(P3D4),
      OPTION_FIELD(P3D5), OPTION_FIELD(DONT_DISPLAY_CONFIG), OPTION_FIELD(WXSITE1), OPTION_FIELD(WXFILE_URL),
      OPTION_FIELD(WXGET1), OPTION_FIELD(WINDSITE1), OPTION_FIELD(WINDGET1), OPTION_FIELD(WXSITE2),
      OPTION_FIELD(WXGET2), OPTION_FIELD(WINDSITE2), OPTION_FIELD(WINDGET2), OPTION_FIELD(PATH_NAVDATA),
      OPTION_FIELD(PATH_DISPATCH_TXT), OPTION_FIELD(PATH_DISPATCH_HTM), OPTION_FIELD(DispatchUrls),
      OPTION_FIELD(DispatchUrlCount), OPTION_FIELD(OptionItemCount), OPTION_FIELD(OptionsLoadCount),
      OPTION_FIELD(OptionsBackupMade), OPTION_FIELD(OptionsRewriteAllowed),
      GAP(vt::OptionSettingsRec, RUNWAY_DETECT, RUNWAY_FACTOR_FOR_SCHEDULE),
      Span{offsetof(vt::OptionSettingsRec, OptionsRewriteAllowed) + 4,
           sizeof(vt::OptionSettingsRec) - offsetof(vt::OptionSettingsRec, OptionsRewriteAllowed) - 4},
  };
  return spans;
}

// Pattern `which` (0 or 1) at byte i: never 0, and the two differ at every byte.
uint8_t PatternByte(size_t i, int which) {
  const auto p = static_cast<uint8_t>(1 + (i * 131 + 7) % 250);
  return which ? static_cast<uint8_t>(p ^ 0xFF) : p;
}

// Fills a record with a pattern; the fields not kept, the table counts (full tables) and the airline
// that names the file are set alike in both patterns.
template <class T>
void FillPattern(T& record, int which, const std::vector<Span>& notKept) {
  T start;
  auto* b = reinterpret_cast<uint8_t*>(&record);
  for (size_t i = 0; i < sizeof record; ++i) b[i] = PatternByte(i, which);
  for (const Span& s : notKept) std::memcpy(b + s.at, reinterpret_cast<const uint8_t*>(&start) + s.at, s.size);
}
void FillSettings(int which) {
  FillPattern(vt::ProfileSettings, which, ProfileNotKept());
  FillPattern(vt::OptionSettings, which, OptionsNotKept());
  vt::ProfileSettingsRec& p = vt::ProfileSettings;
  p.AirlineCount = vt::kMaxProfileAirlines;
  p.DispatcherCount = vt::kMaxDispatchers;
  p.PilotCount = vt::kMaxPilots;
  std::memset(p.CurrentAirline, 0, sizeof p.CurrentAirline);
  std::snprintf(p.CurrentAirline, sizeof p.CurrentAirline, "VTA");
}

// The runs of bytes of a record that the restore did not bring back: "offset+length" each.
template <class T>
std::vector<std::string> LostRuns(const T& record, const T& saved, const T& other) {
  const auto* b = reinterpret_cast<const uint8_t*>(&record);
  const auto* s = reinterpret_cast<const uint8_t*>(&saved);
  const auto* o = reinterpret_cast<const uint8_t*>(&other);
  std::vector<std::string> runs;
  size_t runStart = 0, runLength = 0;
  auto close = [&] {
    // Shorter runs are the padding after character arrays and single bytes (checked by name below).
    if (runLength >= 4) runs.push_back(std::to_string(runStart) + "+" + std::to_string(runLength));
    runLength = 0;
  };
  for (size_t i = 0; i < sizeof record; ++i) {
    if (s[i] == o[i] || b[i] == s[i] || b[i] == 0) {  // alike, restored, or a text's terminator
      close();
      continue;
    }
    if (b[i] != o[i]) runs.push_back("unexpected value at " + std::to_string(i));
    if (runLength++ == 0) runStart = i;
  }
  close();
  return runs;
}

TEST_F(FlightStateTest, TheProfileAndTheOptionsOfTheFlightComeBackWhole) {
  Cruise();
  FillSettings(0);
  const vt::ProfileSettingsRec savedProfile = vt::ProfileSettings;
  const vt::OptionSettingsRec savedOptions = vt::OptionSettings;
  ASSERT_EQ(vt::SaveFlight(), 1);

  FillSettings(1);
  const vt::ProfileSettingsRec otherProfile = vt::ProfileSettings;
  const vt::OptionSettingsRec otherOptions = vt::OptionSettings;
  ASSERT_EQ(vt::RestoreFlight(1), 1);

  EXPECT_EQ(LostRuns(vt::ProfileSettings, savedProfile, otherProfile), std::vector<std::string>{});
  EXPECT_EQ(LostRuns(vt::OptionSettings, savedOptions, otherOptions), std::vector<std::string>{});
  // The single-byte values and the two-character texts, whose loss a short run would not show.
  const vt::OptionSettingsRec& o = vt::OptionSettings;
  EXPECT_EQ(o.KEY_BELTS, savedOptions.KEY_BELTS);
  EXPECT_EQ(o.KEY_VCDU, savedOptions.KEY_VCDU);
  EXPECT_EQ(o.KEY_SMOKING, savedOptions.KEY_SMOKING);
  EXPECT_EQ(o.KEY_KEYBOARD, savedOptions.KEY_KEYBOARD);
  EXPECT_EQ(o.FlightZuluTimes, savedOptions.FlightZuluTimes);
  EXPECT_EQ(o.AtpActive, savedOptions.AtpActive);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(o.CrosswindSigns[i][0], savedOptions.CrosswindSigns[i][0]) << i;
    EXPECT_EQ(o.WindSigns[i][0], savedOptions.WindSigns[i][0]) << i;
  }
  // The fields the file does not keep stay as the live state has them.
  EXPECT_STREQ(vt::ProfileSettings.LogRoot, "Valtorine\\Data\\");
  EXPECT_EQ(o.OptionsLoadCount, 0);
}

TEST_F(FlightStateTest, ElementsCutLongStringsAndKeepDoublesAsFloats) {
  const std::string path = saves_ + "elements.bin";
  vplat::File* f = vplat::FileOpen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  vt::StateIo out;
  out.File = f;
  char longText[32] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  char empty[8] = "";
  double third = 1.0 / 3.0;
  int32_t after = 4242;
  vt::StateString(out, longText, sizeof longText);
  vt::StateString(out, empty, sizeof empty);
  vt::StateDoubleAsFloat(out, third);
  vt::StateI32(out, after);
  ASSERT_EQ(vplat::FileClose(f), 0);
  EXPECT_EQ(out.Items, 4);
  // 2 + 26, an empty string in 2, the float in 4, the int in 4.
  EXPECT_EQ(vplat::FileSize(path.c_str()), 38);

  f = vplat::FileOpen(path.c_str(), "rb");
  vt::StateIo in;
  in.Mode = vt::StateMode::Apply;
  in.File = f;
  char cut[11] = "";
  char back[8] = "x";
  double widened = 0.0;
  int32_t next = 0;
  vt::StateString(in, cut, sizeof cut);
  vt::StateString(in, back, sizeof back);
  vt::StateDoubleAsFloat(in, widened);
  vt::StateI32(in, next);
  vplat::FileClose(f);
  EXPECT_STREQ(cut, "ABCDEFGHIJ");  // cut to its field, the rest skipped
  EXPECT_STREQ(back, "");
  EXPECT_EQ(widened, static_cast<double>(static_cast<float>(1.0 / 3.0)));
  EXPECT_EQ(next, 4242);  // still in step
  EXPECT_EQ(in.Items, 4);
  EXPECT_FALSE(in.PastEnd || in.Refused);
}

TEST_F(FlightStateTest, ARefusedFileChangesNoLiveState) {
  Cruise();
  ASSERT_EQ(vt::SaveFlight(), 1);
  const std::string good = ts::ReadFile(SavePath());
  const size_t logCountAt = good.find("ZZQQZZQQ") - 48 - 4;
  ASSERT_EQ(Le32(good, logCountAt), 3u);

  struct Case {
    const char* what;
    double lat, lon, alt;
    std::string file;  // empty: no file
    int result;
  };
  std::string build = good, device = good, logbook = good, negative = good, layout = good, screen = good;
  Put32(build, 8, vt::kStateBuild + 1);
  Put32(layout, 36, Le32(good, 36) + 1);
  const size_t screenAt = good.find(std::string("\x02\0\0\0\0\0\0\0\0\0\0\0\xFF\xFF\xFF\xFF", 16));
  ASSERT_NE(screenAt, std::string::npos);
  Put32(screen, screenAt, 65);
  Put32(device, 32, 1);
  Put32(logbook, logCountAt, 5000);
  negative[good.size() - 6] = '\xFF';  // the second trailing text's length: -1
  negative[good.size() - 5] = '\xFF';
  // 1/60 degree of latitude is 1 nm.
  const Case cases[] = {
      {"no file", kLat, kLon, kAlt, "", -1},
      {"15 nm away", kLat + 15.0 / 60.0 - 1e-6, kLon, kAlt, good, 1},
      {"16 nm away", kLat + 16.0 / 60.0, kLon, kAlt, good, -2},
      {"5000 ft apart", kLat, kLon, kAlt + 5000, good, 1},
      {"5001 ft apart", kLat, kLon, kAlt - 5001, good, -3},
      {"another build", kLat, kLon, kAlt, build, -4},
      {"device type 1", kLat, kLon, kAlt, device, -5},
      {"truncated", kLat, kLon, kAlt, good.substr(0, good.size() / 2), -5},
      {"a byte too many", kLat, kLon, kAlt, good + "x", -5},
      {"logbook count 5000", kLat, kLon, kAlt, logbook, -5},
      {"another record layout", kLat, kLon, kAlt, layout, -4},
      {"screen count 65", kLat, kLon, kAlt, screen, -5},
      {"negative string length", kLat, kLon, kAlt, negative, -5},
  };
  for (const Case& c : cases) {
    vplat::FileDelete(SavePath().c_str());
    if (!c.file.empty()) {
      ASSERT_TRUE(ts::WriteFile(SavePath(), c.file));
    }
    // A live state other than the saved one.
    vt::FlightStage = 5;
    vt::LogCount = 1;
    vt::Logbook[0].Payload = 1;
    vt::MessageQueue.Count = 0;
    vt::LastSavePosition = {1, 2.0, 3.0};
    vt::ScratchpadMessages.Count = 0;
    At(c.lat, c.lon, c.alt, 0);
    const Snapshot before = Snapshot::Take();
    EXPECT_EQ(vt::RestoreFlight(2), c.result) << c.what;
    if (c.result != 1) {
      EXPECT_EQ(before.FirstDifference(Snapshot::Take()), -1) << c.what;
    } else {
      EXPECT_EQ(vt::LogCount, 3) << c.what;
    }
  }
  EXPECT_TRUE(ts::LogHas("Save file was saved under build version " + std::to_string(vt::kStateBuild + 1)));
  EXPECT_TRUE(ts::LogHas("VCDU Type mismatch: Read: 1 Needed: 0"));
  EXPECT_TRUE(ts::LogHasStart("Save file Lat/Long mismatch: Saved at 47.500000 / -121.000000 -- Currently at "));
  EXPECT_TRUE(ts::LogHasStart("Save file altitude mismatch: Saved at 35000 -- Currently at 29999.0"));
}

TEST_F(FlightStateTest, AFailedSaveLeavesTheOldFileWhole) {
  Cruise();
  EXPECT_EQ(vt::SaveFileExists(), -1);
  ASSERT_EQ(vt::SaveFlight(), 1);
  EXPECT_EQ(vt::SaveFileExists(), 1);
  const std::string old = ts::ReadFile(SavePath());
  // The backup: airline, model, flight number and the run's stamp.
  const std::string backup = saves_ + "VTA_B738_1207_20240311_093015-backup.sav";
  EXPECT_EQ(ts::ReadFile(backup), old);

  vt::LastSavePosition.Latitude = 0.0;
  EXPECT_EQ(vt::SaveFlight(), -2);
  vt::LastSavePosition.Latitude = kLat;
  vt::CurrentFlight.FlightNo = 0;
  vt::CurrentRecord.Rec.Logno = 0;
  EXPECT_EQ(vt::SaveFlight(), -4);
  vt::CurrentFlight.FlightNo = 1207;
  vt::CurrentRecord.Rec.Logno = 1207;

  // The temporary file cannot be made (a folder stands in its place): -1, the old file as it was.
  vt::FlightStage = 5;
  ASSERT_EQ(vplat::FolderCreate((SavePath() + ".tmp").c_str()), 0);
  EXPECT_EQ(vt::SaveFlight(), -1);
  EXPECT_EQ(ts::ReadFile(SavePath()), old);
  ASSERT_EQ(vplat::FolderDelete((SavePath() + ".tmp").c_str()), 0);

  // The backup cannot be written: saved, -3.
  vplat::FileDelete(backup.c_str());
  ASSERT_EQ(vplat::FolderCreate(backup.c_str()), 0);
  EXPECT_EQ(vt::SaveFlight(), -3);
  EXPECT_NE(ts::ReadFile(SavePath()), old);
  EXPECT_TRUE(ts::LogHas("Backup save file not created."));
  EXPECT_EQ(vt::DeleteSaveFile(), 1);
  EXPECT_EQ(vt::SaveFileExists(), -1);
}

TEST_F(FlightStateTest, TheFileNameKeepsInsideSaves) {
  struct {
    const char* airline;
    const char* model;
    const char* atcType;
    const char* name;  // empty: no name
  } cases[] = {
      {"VTA", "B737-800WL1", "", "VTA_B737-800WL.sav"},  // 14 characters cut to 10
      {"VTA", "", "B738", "VTA_B738.sav"},               // no model: the ATC type
      {"VTA", "A:B\\..\\C", "", ""},                      // refused, never outside Saves
      {"V/T", "B738", "", "V_T_B738.sav"},
      {"", "B738", "", ""},
  };
  for (const auto& c : cases) {
    std::snprintf(vt::ProfileSettings.CurrentAirline, sizeof vt::ProfileSettings.CurrentAirline, "%s", c.airline);
    std::snprintf(vt::SimAircraft.Model, sizeof vt::SimAircraft.Model, "%s", c.model);
    std::snprintf(vt::SimAircraft.AtcType, sizeof vt::SimAircraft.AtcType, "%s", c.atcType);
    char path[512];
    const int made = vt::FlightStatePath(path, sizeof path);
    if (c.name[0]) {
      EXPECT_EQ(made, 1) << c.model;
      EXPECT_EQ(std::string(path), saves_ + c.name);
    } else {
      EXPECT_EQ(made, 0) << c.model;
    }
  }
}

TEST_F(FlightStateTest, SavedOnTheGroundRestoredInTheAir) {
  struct {
    int stage, airPhase;
    int expected;
  } cases[] = {{3, 0, 1}, {3, 2, 3}, {5, 0, 1}};
  for (const auto& c : cases) {
    Cruise();
    vt::FlightStage = c.stage;
    vt::MonitorStage = c.stage;
    vt::OnGround = 1;
    vt::AirPhase = c.airPhase;
    if (c.stage == 5) {  // saved after a landing: its ON values
      std::snprintf(vt::FlightOnText, vt::kStageTextSize, "11-MAR-24 10:31Z");
      vt::Touchdown.Count = 1;
      vt::Touchdown.VerticalSpeed = -240;
      vt::StageTimes.minutesAtOn = 58;
    }
    ASSERT_EQ(vt::SaveFlight(), 1);
    At(kLat, kLon, kAlt, 0);
    ASSERT_EQ(vt::RestoreFlight(3), 1);
    EXPECT_EQ(vt::FlightStage, 4);
    EXPECT_EQ(vt::MonitorStage, 4);
    EXPECT_EQ(vt::OnGround, 0);
    EXPECT_EQ(vt::AirPhase, c.expected);
    // Not landed yet: the next touchdown is measured afresh.
    EXPECT_STREQ(vt::FlightOnText, "");
    EXPECT_EQ(vt::Touchdown.Count, 0);
    EXPECT_EQ(vt::Touchdown.VerticalSpeed, 0);
    EXPECT_EQ(vt::StageTimes.minutesAtOn, 0);
  }
  EXPECT_TRUE(ts::LogHas("Flight was saved on ground, yet the aircraft is now in the air - adjusting ON values to "
                         "promote that we haven't landed... yet."));
}

// No airline flight is under way at stage -2 (a check ride, or a flight cancelled in the air whose
// record dispatch is still to close), -1 or 0: restored in the air, the stage and phase stay.
TEST_F(FlightStateTest, NoFlightUnderWayKeepsItsStageRestoredInTheAir) {
  for (int stage : {-2, -1, 0}) {
    Cruise();
    vt::FlightStage = vt::MonitorStage = stage;
    vt::OnGround = 0;
    vt::AirPhase = 2;
    ASSERT_EQ(vt::SaveFlight(), 1);
    At(kLat, kLon, kAlt, 0);
    ASSERT_EQ(vt::RestoreFlight(3), 1);
    EXPECT_EQ(vt::FlightStage, stage);
    EXPECT_EQ(vt::MonitorStage, stage);
    EXPECT_EQ(vt::AirPhase, 2);
    EXPECT_FALSE(ts::LogHasStart("Flight was saved on ground")) << stage;
  }
}

// The reports sent, the cabin orders, the requests and an evacuation under way come back with the
// flight: no second TOC report, the evacuation goes on with the passengers still aboard.
TEST_F(FlightStateTest, TheReportsRequestsAndEmergencyGoWithTheFlight) {
  Cruise();
  vt::CommsState.TocReported = 1;
  vt::CommsState.ServiceRequest = 2;
  vt::CommsState.LandingSoonMinute = 47;
  vt::CommsState.TypedAltitude = 28000;
  vt::EarlyApproachMark = 1;
  vt::EmergencyState.Mode = vt::kEvacuationMode;
  vt::EmergencyState.PaxRemaining = 37;
  std::snprintf(vt::EmergencyState.DivertReason, sizeof vt::EmergencyState.DivertReason, "AW");
  std::snprintf(vt::EmergencyState.TypedAirport, sizeof vt::EmergencyState.TypedAirport, "KPUB");
  ASSERT_EQ(vt::SaveFlight(), 1);
  vt::ResetCommunicationsState();
  vt::ResetEmergencyState();
  ASSERT_EQ(vt::RestoreFlight(3), 1);
  EXPECT_EQ(vt::CommsState.TocReported, 1);
  EXPECT_EQ(vt::CommsState.ServiceRequest, 2);
  EXPECT_EQ(vt::CommsState.LandingSoonMinute, 47);
  EXPECT_EQ(vt::CommsState.TypedAltitude, 28000);
  EXPECT_EQ(vt::EarlyApproachMark, 1);
  EXPECT_EQ(vt::EmergencyState.Mode, vt::kEvacuationMode);
  EXPECT_EQ(vt::EmergencyState.PaxRemaining, 37);
  EXPECT_STREQ(vt::EmergencyState.DivertReason, "AW");
  EXPECT_STREQ(vt::EmergencyState.TypedAirport, "KPUB");
  vt::ResetCommunicationsState();
  vt::ResetEmergencyState();
}

TEST_F(FlightStateTest, TheRunwayConditionGoesWithTheFlight) {
  Cruise();
  vt::RunwayCondition = vt::RunwayConditionRec{4, 21600, 4, -3, 'S', 'H', 4};
  ASSERT_EQ(vt::SaveFlight(), 1);
  vt::ResetRunwayConditionState();
  ASSERT_EQ(vt::RestoreFlight(3), 1);
  const vt::RunwayConditionRec& c = vt::RunwayCondition;
  EXPECT_EQ(c.level, 4);
  EXPECT_EQ(c.timer, 21600);
  EXPECT_EQ(c.contamination, 4);
  EXPECT_EQ(c.temperature, -3);
  EXPECT_EQ(c.precipitation, 'S');
  EXPECT_EQ(c.intensity, 'H');
  EXPECT_EQ(c.reported, 4);  // no second report of the same braking after the restore
  vt::ResetRunwayConditionState();
}

// A plan taken from the simulator, the way chosen to the destination and a destination change not
// yet taken go with the flight; after the restore OUT reads no plan file.
TEST_F(FlightStateTest, TheSimulatorsPlanAndTheWayToTheDestinationGoWithTheFlight) {
  Cruise();
  const char* plan = "C:\\Users\\Pilot\\Documents\\KSEAKPDX.PLN";
  vt::SimPlanLoaded = 1;
  std::snprintf(vt::FlightPlan.Path, sizeof vt::FlightPlan.Path, "%s", plan);
  vt::FlightPlan.Loaded = 1;
  vt::FlightPlanRead = 1;
  vt::FlightPlan.WaypointCount = 2;
  std::snprintf(vt::FlightPlan.Waypoint[0].Ident, sizeof vt::FlightPlan.Waypoint[0].Ident, "KSEA");
  std::snprintf(vt::CurrentFlight.Dep, sizeof vt::CurrentFlight.Dep, "KSEA");
  vt::RoutePlan.BlockRevisionNeeded = 1;
  vt::DirectRouting = 1;
  vt::RequestDestinationChange("KSLE", "KPDX");
  ASSERT_EQ(vt::SaveFlight(), 1);
  vt::ResetFlightPlanLoadState();
  vt::ResetDestinationEstimateState();
  vt::ResetFlightPlanFileState();
  vt::RoutePlan.BlockRevisionNeeded = 0;
  ASSERT_EQ(vt::RestoreFlight(3), 1);
  EXPECT_EQ(vt::SimPlanLoaded, 1);
  EXPECT_STREQ(vt::FlightPlan.Path, plan);
  EXPECT_EQ(vt::RoutePlan.BlockRevisionNeeded, 1);
  EXPECT_EQ(vt::DirectRouting, 1);
  EXPECT_STREQ(vt::DestinationChange.Destination, "KSLE");
  EXPECT_STREQ(vt::DestinationChange.Alternate, "KPDX");
  EXPECT_EQ(vt::DestinationChange.Set, 1);

  // OUT after the restore: the simulator's plan stands, the file is not read again.
  vt::FlightStage = vt::MonitorStage = 2;
  vt::FlightOutText[0] = 0;
  vt::SOT(23);
  EXPECT_TRUE(ts::LogHas("After loading a PLN from the simulation, PLN files can no longer be loaded. (2)"));
  EXPECT_FALSE(ts::LogHasStart("Opening FlightPlan: "));
  vt::ResetFlightPlanLoadState();
  vt::ResetDestinationEstimateState();
  vt::ResetFlightPlanFileState();
  vt::RoutePlan.BlockRevisionNeeded = 0;
}

TEST_F(FlightStateTest, AMissionFlightComesBackOnItsStatusPage) {
  Cruise();
  vt::MissionFlight = 1;
  vt::MissionRunning = 1;
  vt::MissionRun.MissionNumber = 12;
  vt::MissionRun.State = vt::kMissionEngaged;
  std::snprintf(vt::MissionRun.Prompt, sizeof vt::MissionRun.Prompt, "Authorize Drop");
  std::snprintf(vt::MissionRun.Prompts[1], sizeof vt::MissionRun.Prompts[1], "<GO AROUND");
  vt::MissionRun.ActionPoints = 7;
  vt::MissionRun.HitsOnUs = 2;
  vt::MissionRun.CombatPoints = 3;
  vt::MissionRun.ExcludedCount = 1;
  vt::MissionRun.Excluded[0] = 9;
  vt::MissionRun.NextObjectRequest = 2005;
  vt::MissionRun.NextEffectRequest = 9003;
  ASSERT_EQ(vt::SaveFlight(), 1);
  vt::ResetMissionState();
  vt::MissionFlight = 0;
  At(kLat, kLon, kAlt, 0);
  ASSERT_EQ(vt::RestoreFlight(3), 1);
  EXPECT_EQ(vt::MissionFlight, 1);
  EXPECT_EQ(vt::MissionRunning, 1);
  EXPECT_EQ(vt::MissionRun.State, vt::kMissionEngaged);
  EXPECT_EQ(vt::MissionRun.ActionPoints, 7);
  EXPECT_EQ(vt::MissionRun.HitsOnUs, 2);
  EXPECT_EQ(vt::IsMissionExcluded(9), 1);
  EXPECT_EQ(vt::MissionRun.NextObjectRequest, 2005u);
  EXPECT_EQ(vt::MissionRun.NextEffectRequest, 9003u);
  vt::MissionStatusPage();
  std::string screen;
  for (int i = 0; i < vt::ScreenTable.Count; i++) screen += std::string(vt::ScreenTable.Entries[i].Text) + "\n";
  EXPECT_NE(screen.find("#12 ENGAGED"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Authorize Drop"), std::string::npos) << screen;
  EXPECT_NE(screen.find("<GO AROUND"), std::string::npos) << screen;
  vt::ResetMissionState();
  vt::MissionFlight = 0;
}

// The open pages' cursors, sub-pages and return pages go with the flight: page 19 on its seventh
// record, the score audit on its second screen, the winds aloft at their fourth level each come
// back there; a cursor saved past its list's end (the logbook shorter on the way back) comes back
// as the list's first entry.
TEST_F(FlightStateTest, TheOpenPagesComeBackAtTheirCursors) {
  auto screen = [] {
    std::string text;
    for (int i = 0; i < vt::ScreenTable.Count; i++) text += std::string(vt::ScreenTable.Entries[i].Text) + "\n";
    return text;
  };
  auto winds = [] {
    vt::WindsAloftTable = vt::WindsAloftTableRec{};
    vt::WindsAloftTable.count = 6;
    for (int i = 0; i < 6; ++i) {
      vt::WindsAloftTable.level[i] = 3000 * (i + 1);
      vt::WindsAloftTable.direction[i] = 270;
      vt::WindsAloftTable.speed[i] = 10 + 5 * i;
    }
  };
  struct Case {
    int records, cursor, windCursor;
    const char* record;  // page 19's title drawn after the restore
    const char* level;   // page 44's selected row
  };
  const Case cases[] = {{10, 6, 3, "Flight Record 7", ">12000 270/25"},
                        {10, 12, 9, "Flight Record 1", "> 3000 270/10"}};
  for (const Case& c : cases) {
    Cruise(c.records);
    winds();
    vt::RecordPages.Cursor = c.cursor;
    vt::RecordPages.ReturnPage = 18;
    vt::RecordPages.SheetCursor = 7;  // seven lines a screen: the second screen
    vt::RecordPages.Selected = 8;
    vt::WeatherPages.WindCursor = c.windCursor;
    vt::WeatherPages.AcceptedLevel = 9000;
    vt::WeatherPages.SubPage = 1;
    vt::WeatherPages.ReportReturn = 37;
    std::snprintf(vt::WeatherPages.Station, sizeof vt::WeatherPages.Station, "KCOS");
    vt::SetUpPages.ManifestReturn = 13;
    vt::SetUpPages.PaxCount = 140;
    vt::InFlightPages.Exercise = vt::kExerciseStallRecovery;
    vt::InFlightPages.InfoReturn = 26;
    ASSERT_EQ(vt::SaveFlight(), 1);
    vt::ResetRecordPagesState();
    vt::ResetWeatherPagesState();
    vt::ResetSetUpPagesState();
    vt::ResetInFlightPagesState();
    vt::WindsAloftTable = vt::WindsAloftTableRec{};
    ASSERT_EQ(vt::RestoreFlight(3), 1);
    EXPECT_EQ(vt::RecordPages.Cursor, c.cursor);
    EXPECT_EQ(vt::RecordPages.ReturnPage, 18);
    EXPECT_EQ(vt::RecordPages.SheetCursor, 7);
    EXPECT_EQ(vt::RecordPages.Selected, 8);
    EXPECT_EQ(vt::WeatherPages.WindCursor, c.windCursor);
    EXPECT_EQ(vt::WeatherPages.AcceptedLevel, 9000);
    EXPECT_EQ(vt::WeatherPages.SubPage, 1);
    EXPECT_EQ(vt::WeatherPages.ReportReturn, 37);
    EXPECT_STREQ(vt::WeatherPages.Station, "KCOS");
    EXPECT_EQ(vt::SetUpPages.ManifestReturn, 13);
    EXPECT_EQ(vt::SetUpPages.PaxCount, 140);
    EXPECT_EQ(vt::InFlightPages.Exercise, vt::kExerciseStallRecovery);
    EXPECT_EQ(vt::InFlightPages.InfoReturn, 26);
    // Drawn again, each page stands where it was, or on its first entry.
    vt::UnitPowered = 1;
    vt::SetPage(vt::kPageFlightRecord);
    vt::DrawVcduPage();
    EXPECT_NE(screen().find(c.record), std::string::npos) << screen();
    vt::SetPage(vt::kPageWindsAloft);
    vt::DrawVcduPage();
    EXPECT_NE(screen().find(c.level), std::string::npos) << screen();
  }
  vt::WindsAloftTable = vt::WindsAloftTableRec{};
  vt::ResetDeviceState();
}

}  // namespace
