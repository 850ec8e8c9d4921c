// The Load Maps page.
#include "Administrator/Shell/LoadMapPage.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Administrator/Shell/AdminDialogs.h"
#include "Administrator/Shell/DialogUtilities.h"
#include "Administrator/Shell/LoadChartImport.h"
#include "Administrator/Shell/ModuleLifecycle.h"
#include "Administrator/Shell/PageFields.h"
#include "Cabin/LoadMaps.h"
#include "Cabin/PendingCabin.h"
#include "WorldData/AircraftWriters.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "SimLink/SimState.h"

namespace vt {

// State shared by the page's functions, alongside the global LoadMap that holds the map being
// edited. First is the 0-based station shown in the top row, Path the file the map was loaded from
// or last saved to, and FileName the name without ".cfg". A save depends on the order ReadRows,
// ReadHeader, CheckWholeMap, DraftFromMap, WriteMapping, because each step uses values the earlier
// ones put in LoadMap or MapDraft.
LoadMapPageRec LoadMapPage;

namespace {

constexpr int kRows = 10;
// The highest value First may take: 320 stations less one page of 10 rows, so the last page covers
// indexes 310 to 319.
constexpr int kLastFirst = 310;
constexpr const char* kHeaderError = "Aircraft Definition Error";
constexpr const char* kMapError = "Load Map Error";

// Header controls.
constexpr int kFileName = 1018, kType = 1019, kName = 1010, kReg = 1030, kPassenger = 1253, kCargo = 1254;
constexpr int kSeats = 1255, kCabinCrew = 1256, kJumpseats = 1257, kStatic = 1011, kMaxPayload = 1056;
constexpr int kExitSpeed = 1357, kStationCount = 1380, kSimHead = 1387, kAcHead = 1388;
// Buttons.
constexpr int kClear = 1251, kLoad = 1087, kImport = 1252, kSave = 1088, kSaveAs = 1089, kCompute = 1258,
              kNext = 1272, kPrevious = 1273, kResetExits = 1358;

// The rows' controls, row by row.
constexpr int kActive[kRows] = {1169, 1170, 1171, 1172, 1173, 1174, 1175, 1176, 1177, 1178};
// Control ids are listed one by one because some columns are not consecutive: descriptions jump
// from 1017 to 1020 and units from 1502 to 1522. Index r must mean the same row in each of these
// arrays.
constexpr int kPriority[kRows] = {1189, 1190, 1191, 1192, 1193, 1194, 1195, 1196, 1197, 1198};
constexpr int kLimit[kRows] = {1209, 1210, 1211, 1212, 1213, 1214, 1215, 1216, 1217, 1218};
// These boxes carry LoadStation::Name, while the kStationName boxes carry
// LoadStation::Description. ShowRows and ReadRows both use this crossed pairing, so a change to
// one needs the same change in the other.
constexpr int kDescription[kRows] = {1012, 1013, 1014, 1015, 1016, 1017, 1020, 1021, 1022, 1023};
constexpr int kLetter[kRows] = {1402, 1403, 1404, 1405, 1406, 1407, 1408, 1409, 1410, 1411};
constexpr int kUnits[kRows] = {1501, 1502, 1522, 1523, 1524, 1525, 1526, 1527, 1528, 1529};
constexpr int kUnitSize[kRows] = {1639, 1640, 1641, 1642, 1643, 1644, 1645, 1646, 1647, 1648};
constexpr int kStationName[kRows] = {1758, 1759, 1760, 1761, 1762, 1763, 1764, 1765, 1766, 1767};
constexpr int kSimStation[kRows] = {1199, 1200, 1201, 1202, 1203, 1204, 1205, 1206, 1207, 1208};
constexpr int kValue[kRows] = {1035, 1037, 1038, 1039, 1040, 1041, 1042, 1043, 1044, 1045};

// The tanks by the map's tank index: check box and priority.
constexpr int kTankCheck[kTankCount] = {1229, 1232, 1233, 1231, 1235, 1239, 1230, 1234, 1238, 1236, 1237};
constexpr int kTankPriority[kTankCount] = {1240, 1243, 1244, 1242, 1246, 1250, 1241, 1245, 1249, 1247, 1248};

// The exit maps, in the order the header check reads them.
struct ExitRow {
  const char* Name;
  ExitMap LoadMapRec::*Map;
  int Ids[kExitsPerKind];
};
constexpr ExitRow kExitRows[3] = {{"Cargo", &LoadMapRec::CargoExits, {1060, 1061, 1064, 1065}},
                                  {"Other", &LoadMapRec::OtherExits, {1066, 1067, 1069, 1070}},
                                  {"PAX", &LoadMapRec::PaxExits, {1036, 1057, 1058, 1059}}};

// Ties a check box to an on/off field of the map. ShowHeader and ReadHeader both walk kFlags, so a
// new flag needs one entry here to be shown and read back, plus a line in DraftFromMap to reach
// the saved file.
struct Flag {
  int Id;
  int32_t LoadMapRec::*Value;
};
constexpr Flag kFlags[] = {{1267, &LoadMapRec::NOLOAD},     {1269, &LoadMapRec::NOLOADFUEL},
                           {1268, &LoadMapRec::SIMLOAD},    {1270, &LoadMapRec::NOFO},
                           {1271, &LoadMapRec::NOFA},       {1382, &LoadMapRec::PAXPROMPT},
                           {1274, &LoadMapRec::NOSLICKRWY}, {1068, &LoadMapRec::NOGPWS},
                           {1381, &LoadMapRec::NOCREWPAXREPORTS}, {1071, &LoadMapRec::BAGGAGE_ONLY}};

struct Tip {
  int Id;
  const char* Text;
};
constexpr Tip kTips[] = {
    {1376, "Enter the loading priority of this station 1 = Highest, 9 = Lowest, 0 = Disabled / Static."},
    {1377, "C=Constant  F=First Class  G=Cargo  J=Business  W=Comfort Economy  Y=Economy."},
    {1378, "Enter the number of items to load on this station."},
    {1379, "Enter the average weight (in pounds) of items for this station."},
    {1267, "Check here to not auto-load Cargo or PAX on this aircraft."},
    {1269, "Check here to not auto-load fuel on this aircraft."},
    {1268, "Check here to simulate loading this aircraft. Only valid if auto-loading is disabled."},
    {1270, "Check here to not include an FO on this aircraft."},
    {1271, "Check here to not include FAs on this aircraft."},
    {1382, "Check here to prompt for PAX numbers when loading this aircraft. Only valid if auto-loading is disabled."},
    {1274, "Check here if you wish to disable ORVO skidding on this aircraft."},
    {1068, "Check here if you wish to disable the ORVO Ground Proximity Warning System for this aircraft."},
    {1381, "Check here if you wish the aircraft to report its own PAX and Crew totals to Ground Services."},
    {1071, "Check here if you wish the aircraft to only hold baggage and other small items on PAX flights."},
    {1386, "Enter (in seconds) how long the slowest exit movement on this aircraft needs to complete."},
    {1383, "Enter 1-4 for a SHIFT-E 'PAX' exit, Enter 5 for a FOLDING WING 'PAX' exit, Enter 6 for a TAILHOOK 'PAX' exit."},
    {1384, "Enter 1-4 for a SHIFT-E 'Cargo' exit, Enter 5 for a FOLDING WING 'Cargo' exit, Enter 6 for a TAILHOOK 'Cargo' exit."},
    {1385, "Enter 1-4 for a SHIFT-E 'Other' exit, Enter 5 for a FOLDING WING 'Other' exit, Enter 6 for a TAILHOOK 'Other' exit."},
};

// Above 0 while the page writes its own controls.
int Filling = 0;

// Tests upper case letters only; ReadRows converts what was typed before calling this.
bool IsPassengerLetter(char c) { return c == 'F' || c == 'J' || c == 'W' || c == 'Y'; }
bool IsKnownLetter(char c) { return IsPassengerLetter(c) || c == 'C' || c == 'G'; }
// Total weight of a station in pounds, for example 30 units of 170 give 5100. It is 0 when either
// the units or the unit size is 0, which ComputeTotals uses to fall back on the capacity.
int32_t ValueOf(const LoadStation& s) { return s.Units * s.UnitWeight; }

// Sets the page's own flag as well as telling the property sheet. Apply and Reset test the flag,
// so both have to change together, as they do again where the page is marked unchanged.
void MarkChanged(vplat::WindowHandle page) {
  LoadMapPage.Changed = 1;
  vplat::PageChanged(page);
}

// Clearing the page turns these three buttons off; a successful load or import turns them on.
void EnableFileButtons(vplat::WindowHandle page, int enabled) {
  for (int id : {kSave, kSaveAs, kResetExits}) vplat::ItemEnable(page, id, enabled);
}

// Returns 0, the failure value of the checking functions, so that a check can show its message and
// stop in one return statement.
int Fail(vplat::WindowHandle page, const char* caption, const char* text) {
  vplat::MessageBoxShow(page, text, caption, vplat::kMbOk | vplat::kMbIconError);
  return 0;
}

// ---- showing ------------------------------------------------------------------------------------

int ShownExit(const ExitMap& e, int i) {
  int chart = e.Chart[i];
  if (chart < 1 || chart > 6) return 0;
  return e.Sign ? chart : -chart;
}

void ShowExits(vplat::WindowHandle page) {
  for (const ExitRow& r : kExitRows) {
    const ExitMap& e = LoadMap.*r.Map;
    for (int i = 0; i < kExitsPerKind; ++i) SetItemInt(page, r.Ids[i], ShownExit(e, i));
  }
  int speed = LoadMap.EXIT_SPEED_SECONDS;
  // A speed outside 1 to 30 is shown as 4, the same default ReadHeader takes for an empty box.
  // LoadMap itself is not altered here.
  SetItemInt(page, kExitSpeed, speed >= 1 && speed <= 30 ? speed : 4);
}

void ShowHeader(vplat::WindowHandle page) {
  // Setting text raises the same change notification as typing. While the guard lives, Command
  // ignores those notifications, so showing a map does not mark it as edited.
  FillGuard filling(&Filling);
  const LoadMapRec& m = LoadMap;
  vplat::ItemSetText(page, kFileName, LoadMapPage.FileName);
  vplat::ItemSetText(page, kType, m.TYPE);
  vplat::ItemSetText(page, kName, m.NAME);
  vplat::ItemSetText(page, kReg, m.REG);
  // CONFIG 0 ticks both boxes, 1 cargo alone and 2 passengers alone. ReadHeader applies the
  // reverse mapping.
  vplat::ItemCheck(page, kPassenger, m.CONFIG == 2 || m.CONFIG == 0);
  vplat::ItemCheck(page, kCargo, m.CONFIG == 1 || m.CONFIG == 0);
  SetItemInt(page, kSeats, m.PAXSEATS);
  SetItemInt(page, kCabinCrew, m.ATTENDANTS);
  SetItemInt(page, kJumpseats, m.JUMPSEATS);
  SetItemInt(page, kStatic, m.EMPTYPAYLOAD);
  SetItemInt(page, kMaxPayload, m.MAX_PAYLOAD);
  for (const Flag& f : kFlags) vplat::ItemCheck(page, f.Id, m.*f.Value > 0);
  for (int t = 0; t < kTankCount; ++t) {
    vplat::ItemCheck(page, kTankCheck[t], m.TankMapped[t]);
    SetItemInt(page, kTankPriority[t], m.TankPriority[t]);
  }
  ShowExits(page);
}

void ShowRows(vplat::WindowHandle page) {
  FillGuard filling(&Filling);
  for (int r = 0; r < kRows; ++r) {
    // First never exceeds 310, so n stays within 0 to 319. The caption beside the row is n + 1:
    // with First at 20, the top row reads 21.
    const int n = LoadMapPage.First + r;
    const LoadStation& s = LoadMap.Station[n];
    char number[16];
    std::snprintf(number, sizeof number, "%d", n + 1);
    vplat::ItemSetText(page, kActive[r], number);
    vplat::ItemCheck(page, kActive[r], s.Defined);
    SetItemInt(page, kPriority[r], s.Priority);
    SetItemInt(page, kLimit[r], s.Capacity);
    vplat::ItemSetText(page, kDescription[r], s.Name);
    // An unset type is a zero character, so the string is empty and the box is blank.
    char letter[2] = {s.Class, 0};
    vplat::ItemSetText(page, kLetter[r], letter);
    SetItemInt(page, kUnits[r], s.Units);
    SetItemInt(page, kUnitSize[r], s.UnitWeight);
    vplat::ItemSetText(page, kStationName[r], s.Description);
    SetItemInt(page, kSimStation[r], s.SimIndex);
    SetItemInt(page, kValue[r], ValueOf(s));
  }
}

// The map's own AC_STATIONS wins when it is positive. Otherwise the result is the position of the
// last active station, not the number of active ones: with stations 1 and 7 active it is 7.
int EstimatedStations() {
  if (LoadMap.AC_STATIONS > 0) return LoadMap.AC_STATIONS;
  int highest = 0;
  for (int i = 0; i < kMaxLoadStations; ++i)
    if (LoadMap.Station[i].Defined) highest = i + 1;
  return highest;
}

void ShowStationCount(vplat::WindowHandle page) {
  char text[64];
  // StationsKnown changes the wording alone; the number comes from EstimatedStations in both
  // cases.
  std::snprintf(text, sizeof text, LoadMapPage.StationsKnown ? "Total A/C Stations: %d" : "Est. A/C Stations: %d",
                EstimatedStations());
  vplat::ItemSetText(page, kStationCount, text);
}

void ShowAll(vplat::WindowHandle page) {
  ShowHeader(page);
  ShowRows(page);
  ShowStationCount(page);
}

// Empties the map and the page's record of where it came from. Path must go too, or the next save
// would be written to the folder of the previous map. The Changed flag and the button states are
// left to the callers.
void ClearAll(vplat::WindowHandle page) {
  ClearLoadMap();
  LoadMapPage.First = 0;
  LoadMapPage.FileName[0] = 0;
  LoadMapPage.Path[0] = 0;
  LoadMapPage.StationsKnown = 0;
  LoadMapPage.ExitMapping = 0;
  ShowAll(page);
}

// ---- reading back and checking -------------------------------------------------------------------

// The first active passenger station's unit size, 0 when none.
int32_t PassengerUnitSize() {
  // Searches the whole map, not just the visible rows, so the size that others are compared with
  // may belong to a station on another page. Stations without a positive unit size are passed
  // over.
  for (int i = 0; i < kMaxLoadStations; ++i) {
    const LoadStation& s = LoadMap.Station[i];
    if (s.Defined && IsPassengerLetter(s.Class) && s.UnitWeight > 0) return s.UnitWeight;
  }
  return 0;
}

// Reads the ten rows into the map and checks them station by station. 1 clean.
int ReadRows(vplat::WindowHandle page) {
  // Taken from the check box and not from LoadMap.BAGGAGE_ONLY, because a save runs ReadRows
  // before ReadHeader and the field may still hold the earlier setting.
  const int baggageOnly = vplat::ItemChecked(page, 1071);
  // First everything typed, so that the passenger size compares with the rows as shown.
  for (int r = 0; r < kRows; ++r) {
    LoadStation& s = LoadMap.Station[LoadMapPage.First + r];
    s.Defined = vplat::ItemChecked(page, kActive[r]);
    s.Priority = GetItemInt(page, kPriority[r]);
    s.Capacity = GetItemInt(page, kLimit[r]);
    GetItemTrimmed(page, kDescription[r], s.Name, 199);
    char letter[8];
    GetItemTrimmed(page, kLetter[r], letter, 1);
    // Lower case letters a to z are raised, so "y" is stored as 'Y'. An empty box stores 0, which
    // means no type.
    s.Class = static_cast<char>(letter[0] >= 'a' && letter[0] <= 'z' ? letter[0] - 'a' + 'A' : letter[0]);
    s.Units = GetItemInt(page, kUnits[r]);
    s.UnitWeight = GetItemInt(page, kUnitSize[r]);
    GetItemTrimmed(page, kStationName[r], s.Description, kStationDescriptionSize - 1);
    // The simulator station boxes are hidden when this option is off, so the map then keeps the
    // index it already has.
    if (OptionSettings.ENABLE_LS_MAPPING_EDITS) s.SimIndex = GetItemInt(page, kSimStation[r]);
  }
  const int32_t paxSize = PassengerUnitSize();
  char text[512];
  for (int r = 0; r < kRows; ++r) {
    const int number = LoadMapPage.First + r + 1;
    LoadStation& s = LoadMap.Station[number - 1];
    // A type or limit left on an inactive row is refused, not dropped, so the user decides whether
    // to activate the row or clear it.
    if (!s.Defined && s.Class) {
      std::snprintf(text, sizeof text, "Stn #%d: A type code was placed on an inactive station", number);
      return Fail(page, kMapError, text);
    }
    if (!s.Defined && s.Capacity) {
      std::snprintf(text, sizeof text, "Stn #%d: A load maximum was placed on an inactive station", number);
      return Fail(page, kMapError, text);
    }
    // A blank type passes. CheckWholeMap later requires that active stations are either all typed
    // or all blank.
    if (s.Class && !IsKnownLetter(s.Class)) {
      std::snprintf(text, sizeof text,
                    "Stn #%d: Station Type must be (C) for Fixed Weight, (F/J/W/Y) for passenger classes, or (G) for "
                    "General Cargo.",
                    number);
      return Fail(page, kMapError, text);
    }
    // Fills an empty description from the type. A passenger station with units becomes "Seat" and
    // one without becomes "Rsvd"; a 'G' station becomes "Bags" or "Pallet"; type C and blank stay
    // empty. Text the user typed is kept.
    if (!s.Description[0]) {
      const char* name = IsPassengerLetter(s.Class) ? (s.Units > 0 ? "Seat" : "Rsvd")
                         : s.Class == 'G'           ? (baggageOnly ? "Bags" : "Pallet")
                                                    : "";
      std::snprintf(s.Description, sizeof s.Description, "%s", name);
    }
    if (!s.Defined) continue;
    // Type C is exempt because a fixed weight can be given by the limit alone, which ComputeTotals
    // then takes as its load.
    if (s.Class && s.Class != 'C' && s.UnitWeight <= 0) {
      std::snprintf(text, sizeof text, "Stn #%d: Unit size is missing or invalid", number);
      return Fail(page, kMapError, text);
    }
    if (IsPassengerLetter(s.Class)) {
      if (s.UnitWeight < 130 || s.UnitWeight > 250) {
        std::snprintf(text, sizeof text,
                      "Stn #%d: Unit size for passenger seats must be no less\nthan %d and no greater than %d pounds.",
                      number, 130, 250);
        return Fail(page, kMapError, text);
      }
      // All passenger stations must share one unit size, which DraftFromMap also saves as the
      // pounds per passenger. If the first one holds 170, a later station with 180 is refused
      // here.
      if (paxSize && s.UnitWeight != paxSize) {
        std::snprintf(text, sizeof text,
                      "Stn #%d: Unit size for passenger seats must be equal.  The current Station Passenger size is %d",
                      number, paxSize);
        return Fail(page, kMapError, text);
      }
    }
    const int32_t product = ValueOf(s);
    // With no units the limit stands on its own and is not compared. Otherwise 30 units of 170
    // against a limit of 5000 is "greater", since the product is 5100, and answering No fails the
    // check. With 28 units the product is 4760, and No keeps the limit of 5000.
    if (s.Units > 0 && product != s.Capacity) {
      const int greater = product > s.Capacity;
      std::snprintf(text, sizeof text,
                    "Stn #%d: (Units * size) is %s than (limit). Adjust limit?\nClicking 'No' will %sinvalidate the load "
                    "map.",
                    number, greater ? "greater" : "less", greater ? "" : "not ");
      if (vplat::MessageBoxShow(page, text, kMapError, vplat::kMbYesNo | vplat::kMbIconQuestion) == vplat::kIdYes) {
        s.Capacity = product;
        SetItemInt(page, kLimit[r], product);
      } else if (greater) {
        return 0;
      }
    }
    vplat::ItemSetText(page, kStationName[r], s.Description);
    SetItemInt(page, kValue[r], product);
  }
  return 1;
}

// An exit map field: empty is 0.
int ReadExitField(vplat::WindowHandle page, int id, int* value) {
  char text[16] = "";
  // Two characters are enough for the widest accepted entry, a minus sign and one digit.
  GetItemTrimmed(page, id, text, 2);
  *value = text[0] ? std::atoi(text) : 0;
  return 1;
}

// Reads and checks the header, flags and exit fields in the order of the checks. 1 passed.
int ReadHeader(vplat::WindowHandle page) {
  LoadMapRec& m = LoadMap;
  GetItemTrimmed(page, kFileName, LoadMapPage.FileName, 249);
  GetItemTrimmed(page, kType, m.TYPE, 15);
  GetItemTrimmed(page, kName, m.NAME, 199);
  GetItemTrimmed(page, kReg, m.REG, 11);
  const int pax = vplat::ItemChecked(page, kPassenger), cargo = vplat::ItemChecked(page, kCargo);
  // With neither box ticked the previous CONFIG is kept.
  m.CONFIG = pax && cargo ? 0 : cargo ? 1 : pax ? 2 : m.CONFIG;
  for (const Flag& f : kFlags) m.*f.Value = vplat::ItemChecked(page, f.Id) ? 1 : 0;
  if (!LoadMapPage.FileName[0]) return Fail(page, kHeaderError, "You must supply a filename to save");
  if (!m.TYPE[0]) return Fail(page, kHeaderError, "You must supply an aircraft type code");
  if (!m.NAME[0]) return Fail(page, kHeaderError, "You must supply a name for this map");
  m.EMPTYPAYLOAD = GetItemInt(page, kStatic);
  if (m.EMPTYPAYLOAD < 0 || m.EMPTYPAYLOAD > 50000)
    return Fail(page, kHeaderError, "'Non-Revenue Payload' must be between 0 and 50,000 pounds");
  m.ATTENDANTS = GetItemInt(page, kCabinCrew);
  if (m.ATTENDANTS < 0 || m.ATTENDANTS > 32) return Fail(page, kHeaderError, "'Cabin Crew' must be between 0 and 32");
  m.PAXSEATS = GetItemInt(page, kSeats);
  if (m.PAXSEATS < 0 || m.PAXSEATS > 800) return Fail(page, kHeaderError, "'Passenger Seats' must be between 0 and 800");
  m.JUMPSEATS = GetItemInt(page, kJumpseats);
  char text[128];
  if (m.JUMPSEATS < 0 || m.JUMPSEATS > 120) {
    std::snprintf(text, sizeof text, "'Jumpseats' must be between 0 and %d", 120);
    return Fail(page, kHeaderError, text);
  }
  char speed[16] = "";
  GetItemTrimmed(page, kExitSpeed, speed, 8);
  // An empty box means 4 seconds. Text that is not a number becomes 0 through atoi and fails the
  // range check below. The map receives the value only after that check.
  int seconds = speed[0] ? std::atoi(speed) : 4;
  if (seconds < 1 || seconds > 30) {
    std::snprintf(text, sizeof text, "'Exit Speed' must be between 1 and %d", 30);
    return Fail(page, kHeaderError, text);
  }
  m.EXIT_SPEED_SECONDS = seconds;
  int mapped = 0;
  for (const ExitRow& r : kExitRows) {
    ExitMap& e = m.*r.Map;
    int values[kExitsPerKind];
    // All four fields are read and checked before the exit map is touched, so a bad entry leaves
    // this map as it was.
    for (int i = 0; i < kExitsPerKind; ++i) {
      ReadExitField(page, r.Ids[i], &values[i]);
      if (values[i] < -6 || values[i] > 6) {
        std::snprintf(text, sizeof text, "'%s Exitmap %d' must be between -%d and %d", r.Name, i + 1, 6, 6);
        return Fail(page, kHeaderError, text);
      }
    }
    e.ValidCount = 0;
    // One negative entry switches the sign of the whole map. Typing 1, -2, 0, 0 stores charts 1
    // and 2 with Sign 0, and the page would next show them as -1 and -2.
    e.Sign = 1;
    for (int i = 0; i < kExitsPerKind; ++i) {
      int v = values[i];
      if (v != 0) mapped = 1;
      if (v < 0) e.Sign = 0;
      // Chart is the 1-based number the user typed and Index is the same exit counted from 0, so
      // chart 3 gives index 2. A 0 stores kNoExitChart, which keeps "no exit" apart from a real
      // number.
      e.Chart[i] = v == 0 ? kNoExitChart : (v < 0 ? -v : v);
      e.Index[i] = e.Chart[i] - 1;
      if (e.Index[i] < kNoExit) e.ValidCount++;
    }
  }
  // The Other exits do not count here, although they do count towards ExitMapping.
  m.ExitsValid = m.PaxExits.ValidCount > 0 || m.CargoExits.ValidCount > 0;
  LoadMapPage.ExitMapping = mapped;
  return 1;
}

// Pounds of baggage per passenger for an aircraft with this many seats. The tests run from small
// to large and the first match decides: 4 seats give 10, 19 give 20, 89 give 30 and 149 give 40.
int AllowanceFor(int seats) {
  if (seats < 5) return 10;
  if (seats < 20) return 20;
  if (seats < 90) return 30;
  if (seats < 150) return 40;
  if (seats > 499) return 15;
  return LoadMapPage.Allowance;
}

// Checks all 320 stations, the baggage room, the seats, the tanks and the maximum payload. 1 passed.
int CheckWholeMap(vplat::WindowHandle page) {
  LoadMapRec& m = LoadMap;
  int precise = 0, imprecise = 0;
  int32_t cargo = 0, seatsOnStations = 0, crewLoad = 0;
  for (int i = 0; i < kMaxLoadStations; ++i) {
    const LoadStation& s = m.Station[i];
    if (!s.Defined) continue;
    (s.Class ? precise : imprecise)++;
    if (s.Class == 'G') cargo += s.Capacity;
    if (IsPassengerLetter(s.Class)) seatsOnStations += s.Units;
    if (s.Class == 'C') crewLoad += s.Capacity;
  }
  // A map is either fully typed or not typed at all, because the totals by type gathered above
  // would miss the blank stations.
  if (precise && imprecise)
    return Fail(page, kMapError, "If you define any precision (type not blank) slots you must define all active slots as precise.");
  LoadMapPage.Allowance = AllowanceFor(m.PAXSEATS);
  const int allowance = LoadMapPage.Allowance;
  char text[512];
  // Uses the summed capacity of the 'G' stations. An aircraft with 100 seats has an allowance of
  // 40, so it needs at least 4000 pounds. A map with no passenger seats skips the rule.
  if (m.PAXSEATS > 0 && cargo < m.PAXSEATS * allowance) {
    std::snprintf(text, sizeof text,
                  "Cargo capacity must at least allow for an average %d pounds of baggage per PAX when fully loaded for "
                  "this size of aircraft.",
                  allowance);
    return Fail(page, kMapError, text);
  }
  // Untyped maps have no seats on their stations, so there is nothing to compare. Answering No
  // keeps the typed seat count and the check continues.
  if (precise && seatsOnStations != m.PAXSEATS) {
    std::snprintf(text, sizeof text,
                  "You have defined %d seats on the stations but your override says you have %d seats.\nSelect 'Yes' to "
                  "auto-correct this.",
                  seatsOnStations, m.PAXSEATS);
    if (vplat::MessageBoxShow(page, text, kMapError, vplat::kMbYesNo | vplat::kMbIconQuestion) == vplat::kIdYes) {
      m.PAXSEATS = seatsOnStations;
      FillGuard filling(&Filling);
      SetItemInt(page, kSeats, m.PAXSEATS);
    }
  }
  for (int t = 0; t < kTankCount; ++t) {
    m.TankMapped[t] = vplat::ItemChecked(page, kTankCheck[t]);
    m.TankPriority[t] = GetItemInt(page, kTankPriority[t]);
  }
  int32_t typed = std::min(GetItemInt(page, kMaxPayload), 9999999);
  // A map without a maximum takes the typed one silently. Replacing an existing maximum needs a
  // Yes; after a No the old value stays in the map and is written back to the box at the end.
  if (m.MAX_PAYLOAD == 0) {
    m.MAX_PAYLOAD = typed;
  } else if (typed != m.MAX_PAYLOAD) {
    std::snprintf(text, sizeof text, "Really change Max Payload from %d lbs to %d lbs?", m.MAX_PAYLOAD, typed);
    if (vplat::MessageBoxShow(page, text, "Payload Change?", vplat::kMbYesNo | vplat::kMbIconQuestion) == vplat::kIdYes)
      m.MAX_PAYLOAD = typed;
  }
  // Crew weight is the larger of the type C capacity and 170 pounds for each attendant plus one.
  // With 3 attendants, 100 seats and an allowance of 40, crew is at least 680 and each passenger
  // counts 170 + 50, so the minimum is 22,680 pounds. A maximum of 0 is not tested.
  const int32_t crew = std::max(crewLoad, (m.ATTENDANTS + 1) * 170);
  const int32_t minimum = crew + m.PAXSEATS * (170 + static_cast<int32_t>(1.25 * allowance));
  if (m.MAX_PAYLOAD > 0 && m.MAX_PAYLOAD < minimum) {
    std::snprintf(text, sizeof text,
                  "You have defined a Max Payload that cannot account for crew and a full PAX load together with an max "
                  "%d lbs of baggage per PAX for this size of aircraft.\nThe minimum Max Payload is %d lbs.  Adjust Max "
                  "Payload??",
                  allowance, minimum);
    if (vplat::MessageBoxShow(page, text, kMapError, vplat::kMbYesNo | vplat::kMbIconQuestion) != vplat::kIdYes) return 0;
    m.MAX_PAYLOAD = minimum;
  }
  FillGuard filling(&Filling);
  SetItemInt(page, kMaxPayload, m.MAX_PAYLOAD);
  return 1;
}

// Sums the stations into the payload (and, computing, the static load) and reconciles the maximum.
void ComputeTotals(vplat::WindowHandle page, int computeStatic) {
  LoadMapRec& m = LoadMap;
  int32_t payload = 0;
  for (int i = 0; i < kMaxLoadStations; ++i) {
    LoadStation& s = m.Station[i];
    if (s.Units > 0) payload += ValueOf(s);
  }
  if (computeStatic) {
    int32_t staticLoad = 0;
    int any = 0;
    char text[160];
    for (int i = 0; i < kMaxLoadStations; ++i) {
      LoadStation& s = m.Station[i];
      if (!s.Defined || s.Class != 'C') continue;
      // A fixed weight station is forced to priority 0, which the page's own tip gives as
      // "Disabled / Static". The user is told once for each station altered.
      if (s.Priority != 0) {
        s.Priority = 0;
        std::snprintf(text, sizeof text, "Station #%d has had its priority set to '0' as this station serves a static load.",
                      i + 1);
        vplat::MessageBoxShow(page, text, "Notice", vplat::kMbOk | vplat::kMbIconInformation);
      }
      // Units times size counts when it is not 0, otherwise the limit does: 2 units of 170 add
      // 340, while a station with no units and a limit of 500 adds 500.
      staticLoad += ValueOf(s) ? ValueOf(s) : s.Capacity;
      any = 1;
    }
    if (!any)
      vplat::MessageBoxShow(page, "Set some priorities to zero on active type C stations if you need to compute a static payload",
                            "Error", vplat::kMbOk | vplat::kMbIconError);
    m.EMPTYPAYLOAD = staticLoad;
  }
  if (m.MAX_PAYLOAD == 0) {
    m.MAX_PAYLOAD = payload;
  } else if (payload > 0 && payload < m.MAX_PAYLOAD) {
    char text[200];
    std::snprintf(text, sizeof text,
                  "Station Totals (%d lbs) are smaller than the specified Max Payload (%d lbs).\nRevising Max Payload to "
                  "match.",
                  payload, m.MAX_PAYLOAD);
    vplat::MessageBoxShow(page, text, "Reconciliation", vplat::kMbOk | vplat::kMbIconInformation);
    m.MAX_PAYLOAD = payload;
  }
  {
    FillGuard filling(&Filling);
    SetItemInt(page, kStatic, m.EMPTYPAYLOAD);
    SetItemInt(page, kMaxPayload, m.MAX_PAYLOAD);
  }
  ShowRows(page);
  ShowStationCount(page);
  MarkChanged(page);
}

// The stations' simulator stations: ascending, every one used, none at or past the count. 1 passed.
int CheckStationMapping(vplat::WindowHandle page) {
  const int count = LoadMap.AC_STATIONS;
  if (count <= 0) return 1;
  std::string misordered, bad, unmapped;
  int used[kMaxLoadStations] = {};
  int last = -1;
  for (int i = 0; i < kMaxLoadStations; ++i) {
    const LoadStation& s = LoadMap.Station[i];
    if (!s.Defined) continue;
    char item[32];
    // last is the highest index so far, not the previous one: after 5, both 3 and 4 are reported.
    // Equal indexes pass, so several load stations may share one simulator station.
    if (s.SimIndex < last) {
      std::snprintf(item, sizeof item, "%d ", i + 1);
      misordered += item;
    }
    if (s.SimIndex < 0 || s.SimIndex >= count) {
      // Written as load station and simulator station, the first counted from 1 and the second
      // from 0: "12/9" is station 12 pointing at index 9.
      std::snprintf(item, sizeof item, "%d/%d ", i + 1, s.SimIndex);
      bad += item;
    } else {
      used[s.SimIndex] = 1;
    }
    // An index past the count raises this too, so with a count of 3 the indexes 0, 9, 2 also mark
    // the third station as out of order.
    last = std::max(last, s.SimIndex);
  }
  for (int k = 0; k < count && k < kMaxLoadStations; ++k) {
    if (used[k]) continue;
    char item[16];
    std::snprintf(item, sizeof item, "%d ", k);
    unmapped += item;
  }
  std::string text;
  // One kind of problem is reported at a time, order first, then unused stations, then bad values.
  // Fixing one may therefore bring up the next at the following save.
  if (!misordered.empty()) text = "Mis-ordered A/C stations: " + misordered;
  else if (!unmapped.empty()) text = "These A/C stations are unmapped: " + unmapped;
  else if (!bad.empty()) text = "These A/C stations have bad values: " + bad;
  if (text.empty()) return 1;
  LogMessage(text.c_str());
  return Fail(page, "Load Station Definition Error", text.c_str());
}

// ---- saving ---------------------------------------------------------------------------------------

void DraftFromMap() {
  const LoadMapRec& m = LoadMap;
  MapDraft = MapDraftRec{};
  MapDraftRec& d = MapDraft;
  std::snprintf(d.Type, sizeof d.Type, "%s", m.TYPE);
  std::snprintf(d.Name, sizeof d.Name, "%s", m.NAME);
  std::snprintf(d.Reg, sizeof d.Reg, "%s", m.REG);
  d.EmptyPayload = m.EMPTYPAYLOAD;
  d.Config = m.CONFIG;
  d.PaxSeats = m.PAXSEATS;
  d.Jumpseats = m.JUMPSEATS;
  d.Attendants = m.ATTENDANTS;
  d.NoGPWS = m.NOGPWS;
  d.NoFO = m.NOFO;
  d.NoFA = m.NOFA;
  d.NoLoad = m.NOLOAD;
  d.NoLoadFuel = m.NOLOADFUEL;
  d.SimLoad = m.SIMLOAD;
  d.PaxPrompt = m.PAXPROMPT;
  d.NoCrewPaxReports = m.NOCREWPAXREPORTS;
  d.NoSlickRwy = m.NOSLICKRWY;
  d.BaggageOnly = m.BAGGAGE_ONLY;
  for (int t = 0; t < kTankCount; ++t) {
    // The draft numbers its tanks from 1 and the map from 0, so map tank 0 becomes draft tank 1.
    d.TankMarked[t + 1] = m.TankMapped[t];
    d.TankValue[t + 1] = m.TankPriority[t];
  }
  d.AcStations = m.AC_STATIONS;
  for (int i = 0; i < kMaxLoadStations; ++i) {
    const LoadStation& s = m.Station[i];
    StationEntry& e = d.Station[i];
    e.Set = s.Defined;
    // The names differ between the two records: the draft's Payload takes the station's priority
    // and its Weight takes the capacity.
    e.Payload = s.Priority;
    e.Weight = s.Capacity;
    e.Letter = s.Class;
    e.Units = s.Units;
    e.UnitWeight = s.UnitWeight;
    std::snprintf(e.Description, sizeof e.Description, "%s", s.Description);
    e.SimIndex = s.SimIndex;
    std::snprintf(d.StationName[i], kMapTextSize, "%s", s.Name);
  }
  d.Exits.Known = LoadMapPage.ExitMapping;
  // The draft's exit groups run PAX, Cargo, Other. This is not the order of kExitRows, so the two
  // lists cannot be swapped.
  const ExitMap* kinds[3] = {&m.PaxExits, &m.CargoExits, &m.OtherExits};
  for (int g = 0; g < 3; ++g) {
    for (int i = 0; i < kExitsPerKind; ++i) d.Exits.Exit[g][i] = kinds[g]->Chart[i] >= 1 && kinds[g]->Chart[i] <= 6 ? kinds[g]->Chart[i] : 0;
    // GroupOff is the inverse of Sign: it is 1 for a map that was entered with negative numbers.
    d.Exits.GroupOff[g] = kinds[g]->Sign ? 0 : 1;
  }
  d.Exits.SpeedSeconds = m.EXIT_SPEED_SECONDS;
  d.MaxPayload = m.MAX_PAYLOAD;
  // The unit size of the passenger stations takes precedence; a map without any keeps the figure
  // it already had.
  const int32_t pax = PassengerUnitSize();
  d.PoundsPerPax = pax ? pax : m.POUNDS_PER_PAX;
}

// The folder maps are saved in by default.
void MapsFolder(char* out, size_t size) { std::snprintf(out, size, "%sValtorine\\Aircraft\\Maps\\", SimRoot); }

// Writes the map to path (or beside the map's own file, or in the maps folder). 1 written.
int SaveMap(vplat::WindowHandle page, const char* path) {
  LoadMapRec& m = LoadMap;
  // Adds the registration to the name unless it is already part of it, so "B738" with N123 becomes
  // "B738_N123" and a second save does not add it again.
  if (m.REG[0] && !std::strstr(LoadMapPage.FileName, m.REG)) {
    size_t n = std::strlen(LoadMapPage.FileName);
    std::snprintf(LoadMapPage.FileName + n, sizeof LoadMapPage.FileName - n, "_%s", m.REG);
    FillGuard filling(&Filling);
    vplat::ItemSetText(page, kFileName, LoadMapPage.FileName);
  }
  char target[300];
  if (path && path[0]) {
    std::snprintf(target, sizeof target, "%s", path);
  } else {
    char folder[280];
    if (LoadMapPage.Path[0]) {
      std::snprintf(folder, sizeof folder, "%s", LoadMapPage.Path);
      // Cuts the old file name and keeps the trailing backslash. The name is then built from
      // FileName, so after the user changes the name the map is saved as another file in the same
      // folder.
      if (char* slash = std::strrchr(folder, '\\')) slash[1] = 0;
    } else {
      MapsFolder(folder, sizeof folder);
    }
    char safe[260];
    // A name that cannot be used leaves target empty. WriteMapping is then skipped and the user
    // sees the failure message.
    if (SafeNamePart(LoadMapPage.FileName, safe, sizeof safe, "load map file name") < 0) safe[0] = 0;
    std::snprintf(target, sizeof target, "%s%s.cfg", folder, safe);
    if (!safe[0]) target[0] = 0;
  }
  DraftFromMap();
  int ok = target[0] && WriteMapping(m.TYPE, 1, target) == 1;
  vplat::MessageBoxShow(page, ok ? "Map successfully saved" : "Map was not successfully saved", "Load Maps",
                        vplat::kMbOk | (ok ? vplat::kMbIconInformation : vplat::kMbIconError));
  if (!ok) return 0;
  LogFormat("Load map saved: %s", target);
  // Recorded after a successful write, so later saves go to the same folder. After a failure the
  // path and the Changed flag stay as they were and the user can try again.
  std::snprintf(LoadMapPage.Path, sizeof LoadMapPage.Path, "%s", target);
  vplat::ItemEnable(page, kReg, 0);
  LoadMapPage.Changed = 0;
  vplat::PageUnchanged(page);
  return 1;
}

// The checks a save needs: rows, header, whole map, simulator stations.
int ChecksForSave(vplat::WindowHandle page) {
  // The order matters: the whole-map check needs the rows and header already in LoadMap. The first
  // failure stops the chain, so the user sees one error at a time.
  if (!ReadRows(page) || !ReadHeader(page) || !CheckWholeMap(page)) return 0;
  return OptionSettings.ENABLE_LS_MAPPING_EDITS ? CheckStationMapping(page) : 1;
}

void SaveAs(vplat::WindowHandle page) {
  if (!ChecksForSave(page)) return;
  char proposal[300], name[kChosenPathSize];
  // The proposed name comes from FileName, which ReadHeader has just refreshed from the page.
  std::snprintf(proposal, sizeof proposal, "%s.cfg", LoadMapPage.FileName);
  MapsFolder(RememberedFolder, sizeof RememberedFolder);
  if (!ChooseSaveFile("Please browse and select a location to save your load map", name, proposal, "Configuration",
                      "*.cfg")) {
    return;
  }
  SaveMap(page, ChosenPath);
}

void LoadFromFile(vplat::WindowHandle page) {
  // The page is cleared before the file is chosen, so cancelling the chooser or picking an invalid
  // file leaves an empty map.
  ClearAll(page);
  char name[kChosenPathSize] = "";
  std::snprintf(RememberedFolder, sizeof RememberedFolder, "%sValtorine\\Aircraft\\Maps", SimRoot);
  if (ChooseOpenFile("Please select a load map", name, "", "Load Map", "*.cfg")) {
    char path[kChosenPathSize + kChosenPathSize];
    std::snprintf(path, sizeof path, "%s%s", ChosenPath, name);
    char type[kChosenPathSize];
    std::snprintf(type, sizeof type, "%s", name);
    // The map's type is the file name up to its last dot: "B738.cfg" is loaded as "B738", which
    // also becomes FileName.
    if (char* dot = std::strrchr(type, '.')) *dot = 0;
    if (LoadMapping(type, path, "", 1, 0) == 1) {
      std::snprintf(LoadMapPage.FileName, sizeof LoadMapPage.FileName, "%s", type);
      std::snprintf(LoadMapPage.Path, sizeof LoadMapPage.Path, "%s", path);
      LoadMapPage.StationsKnown = CountAircraftStations(name) >= 0 || LoadMap.AC_STATIONS > 0;
      EnableFileButtons(page, 1);
      ShowAll(page);
      ComputeTotals(page, 0);
      // ComputeTotals has just marked the page as changed, so the flag is cleared after it and not
      // before.
      LoadMapPage.Changed = 0;
      vplat::PageUnchanged(page);
    } else {
      vplat::MessageBoxShow(page, "That Load Map is not in a valid format", "Error", vplat::kMbOk | vplat::kMbIconError);
    }
  }
  vplat::ItemEnable(page, kReg, 0);
}

void Import(vplat::WindowHandle page) {
  ClearAll(page);
  if (LoadChartImport.Busy) return;
  // Set for as long as the dialog runs, so that a second Import command meanwhile returns without
  // opening another one.
  LoadChartImport.Busy = 1;
  RegisterAdminDialogs();
  intptr_t result = vplat::DialogRun(AdminShell.Instance, kDialogImportLoadChart, page, ImportLoadChartDlgProc, 0);
  LoadChartImport.Busy = 0;
  if (result != 1) return;
  std::snprintf(LoadMapPage.FileName, sizeof LoadMapPage.FileName, "%s", LoadChartImport.FolderName);
  // An imported map has no file of its own yet. With Path empty, the first Save goes to the maps
  // folder under the aircraft's folder name.
  LoadMapPage.Path[0] = 0;
  LoadMapPage.StationsKnown = 1;
  EnableFileButtons(page, 1);
  ShowAll(page);
  MarkChanged(page);
  // The registration can be typed for a new map; loading or saving a map locks the box.
  vplat::ItemEnable(page, kReg, 1);
}

void ResetExits(vplat::WindowHandle page) {
  ResetExitMapping();
  LoadMapRec& m = LoadMap;
  ExitMap* kinds[3] = {&m.PaxExits, &m.CargoExits, &m.OtherExits};
  for (int g = 0; g < 3; ++g) {
    for (int i = 0; i < kExitsPerKind; ++i) {
      kinds[g]->Chart[i] = kNoExitChart;
      kinds[g]->Index[i] = kNoExit;
    }
    // The first two kinds, PAX and Cargo, get exit 1 in their first place, stored as chart 1 and
    // index 0. The Other map stays empty.
    if (g < 2) {
      kinds[g]->Chart[0] = 1;
      kinds[g]->Index[0] = 0;
    }
    kinds[g]->ValidCount = 0;
    kinds[g]->Sign = 1;
  }
  m.ExitsValid = 0;
  LoadMapPage.ExitMapping = 0;
  {
    FillGuard filling(&Filling);
    ShowExits(page);
  }
  MarkChanged(page);
}

void Initialise(vplat::WindowHandle page) {
  // Held for the whole set-up, so that filling the controls does not count as editing.
  FillGuard filling(&Filling);
  ReportWriteFailure();
  LoadMapPage.Page = page;
  for (const Tip& t : kTips) AddToolTip(t.Id, page, t.Text);
  ClearAll(page);
  EnableFileButtons(page, 0);
  // The static payload and the row values are results of ComputeTotals and ValueOf, so the user
  // cannot type in them.
  vplat::ItemEnable(page, kStatic, 0);
  for (int id : kValue) vplat::ItemEnable(page, id, 0);
  if (SimulatorKind.Msfs) vplat::ItemEnable(page, kImport, 0);
  const int mapping = OptionSettings.ENABLE_LS_MAPPING_EDITS != 0;
  vplat::ItemShow(page, kSimHead, mapping);
  vplat::ItemShow(page, kAcHead, mapping);
  for (int id : kSimStation) vplat::ItemShow(page, id, mapping);
  LoadMapPage.Changed = 0;
  vplat::PageUnchanged(page);
}

// Buttons return from the switch. Other controls fall through to the end, where an edit or a click
// marks the page as changed unless the page itself is writing.
void Command(vplat::WindowHandle page, uint32_t id, uint32_t code) {
  switch (id) {
    case kClear:
      ClearAll(page);
      EnableFileButtons(page, 0);
      vplat::ItemEnable(page, kReg, 1);
      return;
    case kLoad:
      LoadFromFile(page);
      return;
    case kImport:
      Import(page);
      return;
    case kSave:
      if (ChecksForSave(page)) SaveMap(page, nullptr);
      return;
    case kSaveAs:
      SaveAs(page);
      return;
    case kCompute:
      if (ReadRows(page)) ComputeTotals(page, 1);
      return;
    case kNext:
    case kPrevious: {
      const int next = id == kNext;
      // Paging stops at both ends: Next does nothing at 310 and Previous does nothing at 0.
      if (next ? LoadMapPage.First > kLastFirst - 1 : LoadMapPage.First < 1) return;
      // The visible rows must be stored before First moves, or their edits would be lost. If a
      // check fails, the page stays on these rows.
      if (!ReadRows(page)) return;
      LoadMapPage.First += next ? kRows : -kRows;
      ShowRows(page);
      return;
    }
    case kResetExits:
      ResetExits(page);
      return;
    default:
      break;
  }
  if (Filling || id == static_cast<uint32_t>(kStationCount)) return;
  if (code == vplat::kEnChange || code == vplat::kBnClicked) MarkChanged(page);
}

void Apply(vplat::WindowHandle page) {
  if (!LoadMapPage.Changed) return;
  if (!ChecksForSave(page)) {
    vplat::DialogSetResult(page, vplat::kPsnRetInvalidNoChangePage);  // the page stays with its edits
    return;
  }
  // Runs before SaveMap because it may lower the maximum payload and marks the page as changed; a
  // successful save then clears the mark.
  ComputeTotals(page, 0);
  if (!SaveMap(page, nullptr)) vplat::DialogSetResult(page, vplat::kPsnRetInvalidNoChangePage);
}

// Offers to save pending edits. The Changed flag is cleared whatever the answer, and also when a
// check or the save fails, so the question is not asked again for the same edits.
void Reset(vplat::WindowHandle page) {
  if (!LoadMapPage.Changed) return;
  if (vplat::MessageBoxShow(page, "Save changes to Load Map?", "Confirm", vplat::kMbYesNo | vplat::kMbIconQuestion) ==
          vplat::kIdYes &&
      ChecksForSave(page)) {
    SaveMap(page, nullptr);
  }
  LoadMapPage.Changed = 0;
}

}  // namespace

// Hands the messages to DispatchPageMessage with this page's four handlers: set-up, commands,
// Apply and Reset.
intptr_t VT_WINDOW_CALL LoadMapPageProc(vplat::WindowHandle page, uint32_t message, uintptr_t wParam, intptr_t lParam) {
  // After Apply or Reset the page asks to save a changed aircraft definition too.
  static constexpr PageHandlers kHandlers = {Initialise, Command,
                                             [](vplat::WindowHandle p) {
                                               Apply(p);
                                               ConfirmSaveChanges(1, 3, 0);
                                             },
                                             [](vplat::WindowHandle p) {
                                               Reset(p);
                                               ConfirmSaveChanges(1, 3, 0);
                                             }};
  return DispatchPageMessage(kHandlers, page, message, wParam, lParam);
}

void ResetLoadMapPageState() { LoadMapPage = LoadMapPageRec{}; }

}  // namespace vt
