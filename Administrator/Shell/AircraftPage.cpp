// The Aircraft Characteristics page.
#include "Administrator/Shell/AircraftPage.h"

#include <cstdio>
#include <cstring>

#include "Administrator/Shell/DialogUtilities.h"
#include "Administrator/Shell/PageFields.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Platform/Api/Files.h"
#include "SimLink/SimState.h"
#include "WorldData/AircraftConfig.h"

namespace vt {

// Shows one aircraft definition in a property page, lets the user edit it, and checks it before it
// is saved. LoadFile brings a definition into the shared AircraftConfig and FillAircraftPage
// copies that to the controls; StoreFields goes the other way for Apply and Reset, which then call
// ConfirmSaveChanges. EditMarks.AircraftChanged decides whether there is anything to save, and
// Filling keeps the page's own writes from setting it. AircraftEdit.Type names the aircraft being
// edited, and an empty type or one starting with '(' means that none is chosen yet.
AircraftPageRec AircraftPage;

namespace {

// Above 0 while the page writes its own controls.
int Filling = 0;

constexpr const char* kError = "Aircraft Definition Error";
constexpr const char* kNewName = "(newname)";

constexpr int kFile = 1100, kOverride = 1083, kType = 1018, kName = 1019, kReg = 1033;
constexpr int kPaxCheck = 1102, kPaxSeats = 1013, kCargoCheck = 1103, kJumpseats = 1015;
constexpr int kEngines = 1011, kEngineType = 1009, kUndercarriage = 1008, kEntertainment = 1346;
constexpr int kAvgas = 1074, kJetA = 1075, kCombat = 1838, kHelicopter = 1079, kHasFo = 1133;
constexpr int kRange = 1367, kRangeMinutes = 1368;
constexpr int kSelect = 1073, kNew = 1058, kDelete = 1059, kRecalc = 1087;
// The position in this list is the value of VOLUMECLASS, and kSizeNames and kSizeVspeed are
// indexed by the same number, so the three must stay in step.
constexpr int kSizeRadios[5] = {1060, 1061, 1062, 1063, 1064};
constexpr const char* kSizeNames[5] = {"tiny", "small", "medium", "large", "heavy"};
constexpr int kSizeVspeed[5] = {600, 700, 800, 900, 1000};
// StoreFields tests positions in this list (1 and 2 refused for a helicopter, 3 for a fixed-wing
// aircraft), so a new order would change those checks.
constexpr const char* kEngineNames[] = {"Piston", "Jet", "Turboprop", "HeliTurbine"};
constexpr const char* kUndercarriageNames[] = {"Wheels", "Amphibious", "Floats", "Skis"};
// The position is what IFE stores, so reordering would change the meaning of saved definitions.
constexpr const char* kEntertainmentNames[] = {"None", "Music", "Video", "Digital"};

using Field = int32_t AircraftConfigRec::*;

// The number fields: the value, and 60 for the flows kept per minute but shown per hour.
struct Number {
  int Id;
  Field Value;
  // Nonzero makes FillAircraftPage multiply by 60 and StoreFields divide by 60: a stored 10 is
  // shown as 600 and read back as 10.
  int PerHour;
};
// One table serves both directions, so a field added here is shown by FillAircraftPage and read by
// StoreFields, but gets no range check until StoreFields has one.
constexpr Number kNumbers[] = {
    {kPaxSeats, &AircraftConfigRec::PAXSEATS, 0},           {kJumpseats, &AircraftConfigRec::JUMPSEATS, 0},
    {kEngines, &AircraftConfigRec::ENGINES, 0},             {1016, &AircraftConfigRec::CRUISEALT, 0},
    {1017, &AircraftConfigRec::MAXHEADWIND, 0},             {1020, &AircraftConfigRec::CLIMBSPEED, 0},
    {1021, &AircraftConfigRec::CRUISESPEED, 0},             {1022, &AircraftConfigRec::DESCENTSPEED, 0},
    {1023, &AircraftConfigRec::CLIMBFPM, 0},                {1025, &AircraftConfigRec::FUELCAPACITY, 0},
    {1026, &AircraftConfigRec::FUELRESERVE, 0},             {1027, &AircraftConfigRec::ClimbBurn, 1},
    {1028, &AircraftConfigRec::CruiseBurn, 1},              {1029, &AircraftConfigRec::DescentBurn, 1},
    {1037, &AircraftConfigRec::MAXGROSSWEIGHT, 0},          {1038, &AircraftConfigRec::EMPTYWEIGHT, 0},
    {1830, &AircraftConfigRec::MAXTAKEOFFWEIGHT, 0},        {1010, &AircraftConfigRec::MAXLANDINGWEIGHT, 0},
    {1030, &AircraftConfigRec::MAXPAYLOAD, 0},              {1012, &AircraftConfigRec::MIN_RUNWAY_TAKEOFF, 0},
    {1032, &AircraftConfigRec::MIN_RUNWAY_LANDING, 0},      {1036, &AircraftConfigRec::MAX_INSPECTIVE_LANDING_VSPEED, 0},
    {1035, &AircraftConfigRec::EXTRA_COCKPIT_CREW, 0},      {1014, &AircraftConfigRec::ATTENDANTS, 0},
    {1031, &AircraftConfigRec::SERVICEAGL, 0},
};
constexpr int kTenths[][1] = {{1024}, {1034}};  // reliability, preload minimum fuel

// The check boxes: the value and what a checked box stores.
struct Check {
  int Id;
  Field Value;
  // FillAircraftPage shows a box as checked for a value above 0, so this must be positive;
  // SEATBELTSWITCH stores 3, the others 1.
  int32_t Checked;
};
constexpr Check kChecks[] = {
    {1070, &AircraftConfigRec::GRASSTAXI, 1},        {1067, &AircraftConfigRec::HYDRAULIC, 1},
    {1076, &AircraftConfigRec::GPWS, 1},             {1069, &AircraftConfigRec::RETRACTGEAR, 1},
    {1071, &AircraftConfigRec::SEATBELTSWITCH, 3},   {kHelicopter, &AircraftConfigRec::ROTOR, 1},
    {1068, &AircraftConfigRec::PRESSURIZED, 1},      {1072, &AircraftConfigRec::DISABLE_PAX_AND_CREW_NUMBER_REPORTS, 1},
    {kCombat, &AircraftConfigRec::COMBAT, 1},        {kHasFo, &AircraftConfigRec::COPILOT, 1},
    {1352, &AircraftConfigRec::Battery_INOP, 1},     {1354, &AircraftConfigRec::Ignition_INOP, 1},
    {1084, &AircraftConfigRec::BeaconLight_INOP, 1}, {1353, &AircraftConfigRec::Autopilot_INOP, 1},
    {1082, &AircraftConfigRec::Barometer_INOP, 1},   {1077, &AircraftConfigRec::LandingLight_INOP, 1},
    {1086, &AircraftConfigRec::ParkingBrake_INOP, 1}, {1351, &AircraftConfigRec::Exits_INOP, 1},
    {1085, &AircraftConfigRec::Flaps_INOP, 1},       {1080, &AircraftConfigRec::NavLight_INOP, 1},
    {1345, &AircraftConfigRec::Pressurized_INOP, 1}, {1078, &AircraftConfigRec::EngineIce_INOP, 1},
    {1081, &AircraftConfigRec::WingIce_INOP, 1},     {1355, &AircraftConfigRec::NoSmoking_INOP, 1},
    {1088, &AircraftConfigRec::Seat_Belts_INOP, 1},
    {1342, &AircraftConfigRec::DISABLE_FO_TAKEOFF, 1}, {1343, &AircraftConfigRec::DISABLE_FO_CLEANUP, 1},
    {1344, &AircraftConfigRec::DISABLE_FO_ROLLOUT, 1}, {1347, &AircraftConfigRec::DISABLE_FA_PREFLIGHT, 1},
    {1348, &AircraftConfigRec::DISABLE_FA_INFLIGHT, 1}, {1349, &AircraftConfigRec::DISABLE_FA_POSTFLIGHT, 1},
};

// The boxes that an Apply check unchecks when the crew to make them mean something is missing.
struct CrewBox {
  int Id;
  const char* Message;
};
// These ids must also stand in kChecks, because the unchecking in StoreFields finds the field to
// clear through that table.
constexpr CrewBox kCabinBoxes[] = {
    {1347, "Without any Cabin Crew, the Disable Preflight Announcement value cannot be set. Resetting...."},
    {1348, "Without any Cabin Crew, the Disable Inflight Announcement value cannot be set. Resetting...."},
    {1349, "Without any Cabin Crew, the Disable Postflight Announcement value cannot be set. Resetting...."},
};
constexpr CrewBox kFoBoxes[] = {
    {1342, "Without a First Officer, the Disable Takeoff Call value cannot be set. Resetting...."},
    {1343, "Without a First Officer, the Disable Cleanup Call value cannot be set. Resetting...."},
    {1344, "Without a First Officer, the Disable Rollout Call value cannot be set. Resetting...."},
};

struct Tip {
  int Id;
  const char* Text;
};
constexpr Tip kTips[] = {
    {kType, "The 'atc_model' value from the aircraft.cfg [General] section."},
    {kName, "The name shown for this aircraft."},
    {kReg, "A registration makes this definition apply to one airframe only."},
    {1036, "The landing rate (FPM) above which an inspection is needed."},
    {1034, "The percentage of each tank put in at the fuel init (7.5 to 45.0)."},
    {kRecalc, "Estimates the range from the performance and fuel values."},
};

// The disabled controls of the page's whole life.
constexpr int kAlwaysDisabled[] = {kFile, kRange, kRangeMinutes};

void Fill(vplat::WindowHandle page, const char* const* names, int count, int id, const char* value) {
  vplat::ComboClear(page, id);
  for (int i = 0; i < count; ++i) {
    // The selection uses the index the list gives back, not i, so it still hits the right name if
    // the list orders its items differently. A null value selects nothing.
    int index = vplat::ComboAdd(page, id, names[i]);
    if (value && EqualNoCase(value, names[i])) vplat::ComboSelect(page, id, index);
  }
}

// Matches the shown text against the names first, so the result is a position in the names array
// whatever the order in the list. Text that matches no name falls back to the list's own
// selection.
int ComboIndex(vplat::WindowHandle page, int id, const char* const* names, int count) {
  char text[64] = "";
  vplat::ItemGetText(page, id, text, sizeof text);
  // -1 means nothing chosen. StoreFields turns that into the first name for entertainment and
  // undercarriage, but refuses it for the engine type.
  if (!text[0]) return -1;
  for (int i = 0; i < count; ++i)
    if (EqualNoCase(text, names[i])) return i;
  return vplat::ComboSelected(page, id);
}

// Cuts the text to the buffer, terminates it, and takes null as an empty text. Source and target
// must not overlap, as snprintf does not allow it.
void Copy(char* out, size_t size, const char* text) { std::snprintf(out, size, "%s", text ? text : ""); }

int Reserve() {
  return AircraftConfig.ROTOR == 1 ? OptionSettings.RESERVE_FUEL_IN_MINUTES_HELI : OptionSettings.RESERVE_FUEL_IN_MINUTES;
}

void ShowRange(vplat::WindowHandle page, const RangeEstimate& r) {
  char text[64];
  // An estimate that is not valid shows as "0 (0 with reserve)", so an older result does not stay
  // on the page.
  std::snprintf(text, sizeof text, "%d (%d with reserve)", r.Valid ? r.Distance : 0, r.Valid ? r.DistanceWithReserve : 0);
  vplat::ItemSetText(page, kRange, text);
  std::snprintf(text, sizeof text, "%d (%d with reserve)", r.Valid ? r.Minutes : 0, r.Valid ? r.MinutesWithReserve : 0);
  vplat::ItemSetText(page, kRangeMinutes, text);
  vplat::ItemEnable(page, kRange, 0);
  vplat::ItemEnable(page, kRangeMinutes, 0);
}

RangeEstimate RangeOfConfig() {
  const AircraftConfigRec& a = AircraftConfig;
  // EstimateRange takes flows per hour while the record keeps them per minute, hence the factor of
  // 60.
  return EstimateRange(a.CRUISEALT, a.CLIMBFPM, a.FUELCAPACITY, a.FUELRESERVE, a.ClimbBurn * 60, a.CruiseBurn * 60,
                       a.DescentBurn * 60, a.CLIMBSPEED, a.CRUISESPEED, a.DESCENTSPEED, Reserve());
}

void Changed(vplat::WindowHandle page) {
  // Both marks are needed: this one is tested by Apply and Reset, the other tells the property
  // page that it has changes.
  EditMarks.AircraftChanged = 1;
  vplat::PageChanged(page);
}

// The folder and type of a file path: ...\Aircraft\[Overrides\]<type>.cfg.
void SplitPath(const char* path, char* folder, size_t folderSize, char* type, size_t typeSize) {
  Copy(folder, folderSize, path);
  char* slash = std::strrchr(folder, '\\');
  const char* name = slash ? slash + 1 : folder;
  // The name points into the folder buffer, so it must be copied out before the folder is cut
  // after its last backslash.
  Copy(type, typeSize, name);
  if (slash) slash[1] = 0;
  else folder[0] = 0;
  // The extension is removed only when something stands before it; a file called just ".cfg" keeps
  // its name.
  size_t n = std::strlen(type);
  if (n > 4 && EndsWithNoCase(type, ".cfg")) type[n - 4] = 0;
}

int InOverrides(const char* folder) {
  // Relies on SplitPath leaving the closing backslash on the folder.
  return EndsWithNoCase(folder, "Overrides\\");
}

// Loads a definition file into AircraftConfig and the page. 1 loaded.
int LoadFile(vplat::WindowHandle page, const char* path, const char* missing, const char* interfaceWarning) {
  char folder[260], type[260];
  SplitPath(path, folder, sizeof folder, type, sizeof type);
  // The registration of the previous aircraft is dropped before the load, and stays dropped if the
  // load fails.
  AircraftConfig.REG[0] = 0;
  // A failed load returns before AircraftPage and AircraftEdit are touched, so they still describe
  // the aircraft that was open before.
  if (LoadAircraft(type, "", folder, "") <= 0) {
    ShowBox(page, "Unexpected Error", vplat::kMbOk | vplat::kMbIconError, missing, type);
    return 0;
  }
  AircraftPage.IsOverride = InOverrides(folder);
  // The path recorded by the load wins over the one asked for. DeleteAirplane deletes this file,
  // and Initialise opens it again.
  Copy(AircraftPage.FilePath, sizeof AircraftPage.FilePath, AircraftConfig.FilePath[0] ? AircraftConfig.FilePath : path);
  // Saved to the same file: the type is the file's name, the folder the product's (the Overrides
  // folder is added by the save when the box is checked).
  Copy(AircraftEdit.Type, sizeof AircraftEdit.Type, type);
  AircraftEdit.Variant[0] = 0;
  std::snprintf(AircraftEdit.FilePath, sizeof AircraftEdit.FilePath, "%sValtorine\\Aircraft\\", SimRoot);
  // Only a warning: the definition is still loaded and shown.
  if (AircraftConfig.USE_THIS_INTERFACE > 0 && !AircraftPage.IsOverride)
    vplat::MessageBoxShow(page, interfaceWarning, kError, vplat::kMbOk | vplat::kMbIconWarning);
  vplat::ItemSetText(page, kFile, AircraftPage.FilePath);
  vplat::ItemCheck(page, kOverride, AircraftPage.IsOverride);
  // Must come after AircraftEdit.Type is set, since the type field is filled from it.
  FillAircraftPage(page);
  return 1;
}

// The open-file chooser of the page, in the Overrides folder. 1 chosen (ChosenPath + name).
int ChooseDefinition(char* path, size_t size) {
  // Set again on each call, because the chooser's folder is shared state that another use may have
  // changed.
  std::snprintf(RememberedFolder, sizeof RememberedFolder, "%sValtorine\\Aircraft\\Overrides\\", SimRoot);
  char name[kChosenPathSize] = "";
  // On cancel the caller's path is left unwritten, so it must not be used after a 0.
  if (!ChooseOpenFile("Select an Aircraft", name, "", "Configuration", "*.CFG")) return 0;
  std::snprintf(path, size, "%s%s", ChosenPath, name);
  return 1;
}

void Initialise(vplat::WindowHandle page) {
  // Writing to controls raises change notifications that reach Command; the guard makes it ignore
  // them until this method returns. FillAircraftPage takes a guard of its own while this one is
  // held.
  FillGuard filling(&Filling);
  ReportWriteFailure();
  AircraftPage.Page = page;
  for (const Tip& t : kTips) AddToolTip(t.Id, page, t.Text);
  vplat::ItemShow(page, kCombat, !(SimulatorKind.Msfs || SimulatorKind.Generation == 9));
  // The lists are filled without a selection here, so they have their names even when no aircraft
  // is loaded; FillAircraftPage fills them again and selects.
  Fill(page, kEngineNames, 4, kEngineType, nullptr);
  Fill(page, kUndercarriageNames, 4, kUndercarriage, nullptr);
  Fill(page, kEntertainmentNames, 4, kEntertainment, nullptr);
  for (int id : kAlwaysDisabled) vplat::ItemEnable(page, id, 0);
  // A type starting with '(' is a placeholder such as "(newname)", for which there is no file to
  // open.
  if (AircraftEdit.Type[0] && AircraftEdit.Type[0] != '(') {
    AircraftEdit.Variant[0] = 0;
    AircraftEdit.Pending[0] = 0;
    // The file loaded last, else the type's file, else its override file.
    char path[300];
    // A local copy is needed because LoadFile writes AircraftPage.FilePath while it still uses the
    // path it was given.
    std::snprintf(path, sizeof path, "%s", AircraftPage.FilePath);
    if (!path[0]) {
      std::snprintf(path, sizeof path, "%sValtorine\\Aircraft\\%s.cfg", SimRoot, AircraftEdit.Type);
      if (!vplat::FileExists(path))
        std::snprintf(path, sizeof path, "%sValtorine\\Aircraft\\Overrides\\%s.cfg", SimRoot, AircraftEdit.Type);
    }
    if (LoadFile(page, path, "The aircraft configuration (%s.cfg) was not found",
                 "An interface was specified, but cannot\nbe implemented as this is not an Override file.")) {
      // Uses the loaded record rather than the typed fields, and leaves the range fields alone
      // when no estimate is possible.
      RangeEstimate r = RangeOfConfig();
      if (r.Valid) ShowRange(page, r);
    }
  } else {
    vplat::ItemEnable(page, kOverride, 1);
    vplat::ItemSetText(page, kFile, "(No Aircraft File Loaded)");
  }
  // Done last, so that nothing written above counts as an edit by the user.
  EditMarks.AircraftChanged = 0;
  vplat::PageUnchanged(page);
}

int RangeInputsPass(vplat::WindowHandle page) {
  struct Limit {
    int Id, Low, High;
  };
  const Limit limits[] = {{1016, 3000, 120000}, {1020, 40, 900},   {1021, 60, 1800},    {1022, 40, 900},
                          {1023, 300, 7000},    {1025, 50, 800000}, {1026, 0, 400000},  {1027, 15, 90000},
                          {1028, 15, 90000},    {1029, 15, 90000}};
  // The limits are inclusive and the flows are per hour, as shown on the page. One value outside
  // them is enough for Recalc to show zeros.
  for (const Limit& l : limits) {
    int32_t v = GetItemInt(page, l.Id);
    if (v < l.Low || v > l.High) return 0;
  }
  return 1;
}

void Recalc(vplat::WindowHandle page) {
  RangeEstimate r{};
  if (RangeInputsPass(page)) {
    // Works from what is typed, saved or not, and does not write AircraftConfig. The flows are
    // already per hour here, so they are passed without the factor that RangeOfConfig applies.
    r = EstimateRange(GetItemInt(page, 1016), GetItemInt(page, 1023), GetItemInt(page, 1025), GetItemInt(page, 1026),
                      GetItemInt(page, 1027), GetItemInt(page, 1028), GetItemInt(page, 1029), GetItemInt(page, 1020),
                      GetItemInt(page, 1021), GetItemInt(page, 1022),
                      vplat::ItemChecked(page, kHelicopter) ? OptionSettings.RESERVE_FUEL_IN_MINUTES_HELI
                                                            : OptionSettings.RESERVE_FUEL_IN_MINUTES);
  }
  ShowRange(page, r);
}

void NewAirplane(vplat::WindowHandle page) {
  Copy(AircraftEdit.Type, sizeof AircraftEdit.Type, kNewName);
  int based = vplat::MessageBoxShow(page, "Would you like to base the new airplane on an existing one?", "New Aircraft",
                                    vplat::kMbYesNo | vplat::kMbIconQuestion) == vplat::kIdYes;
  char path[300];
  // Answering No, cancelling the chooser and a failed load all end in the empty page below.
  if (based && ChooseDefinition(path, sizeof path) &&
      LoadFile(page, path, "The aircraft configuration (%s) was not found",
               "An Interface was specified, but cannot be\nimplemented as this is not an Overrides file.")) {
    vplat::ItemCheck(page, kOverride, 1);
  } else {
    ClearAircraftPage(page);
    if (SimulatorKind.Msfs) vplat::ItemCheck(page, kOverride, 1);
  }
  // Set a second time because LoadFile has replaced the type with that of the file used as the
  // base.
  Copy(AircraftEdit.Type, sizeof AircraftEdit.Type, kNewName);
  std::snprintf(AircraftEdit.FilePath, sizeof AircraftEdit.FilePath, "%sValtorine\\Aircraft\\", SimRoot);
  // Cuts the link to the file the new aircraft was based on, so that path is no longer taken as
  // the file of the aircraft being edited.
  AircraftPage.FilePath[0] = 0;
  // Makes Apply take the type from the page and refuse it while it is empty or still starts with
  // '('.
  AircraftPage.NewAircraft = 1;
  vplat::ItemSetText(page, kType, kNewName);
  vplat::ItemEnable(page, kReg, 1);
  vplat::ItemEnable(page, kOverride, 1);
}

void DeleteAirplane(vplat::WindowHandle page) {
  if (!AircraftEdit.Type[0] || AircraftEdit.Type[0] == '(') {
    vplat::MessageBoxShow(page, "You must select an aircraft before you delete it", "Delete Aircraft",
                          vplat::kMbOk | vplat::kMbIconError);
    return;
  }
  if (ShowBox(page, "Delete Aircraft", vplat::kMbYesNo | vplat::kMbIconQuestion,
              "Are you sure you want to remove %s from Valtorine?", AircraftEdit.Type) != vplat::kIdYes) {
    return;
  }
  // The path must still be set here; it is emptied only after the file has been deleted and
  // logged.
  if (AircraftPage.FilePath[0] && vplat::FileDelete(AircraftPage.FilePath) == 0)
    LogFormat("Aircraft definition deleted: %s", AircraftPage.FilePath);
  ClearAircraftPage(page);
  AircraftEdit.Type[0] = 0;
  AircraftPage.FilePath[0] = 0;
  // With the mark cleared, neither Apply nor Reset will try to save the aircraft just removed.
  EditMarks.AircraftChanged = 0;
  vplat::PageUnchanged(page);
}

void Command(vplat::WindowHandle page, uint32_t id, uint32_t code) {
  // The size buttons are handled before the Filling test. The button's position becomes
  // VOLUMECLASS, and the five are then redrawn from that value, so just one is checked.
  for (int i = 0; i < 5; ++i) {
    if (static_cast<int>(id) != kSizeRadios[i]) continue;
    AircraftConfig.VOLUMECLASS = i;
    SetSizeClassRadios(page);
    Changed(page);
    return;
  }
  switch (id) {
    case kSelect: {
      char path[300];
      if (!ChooseDefinition(path, sizeof path)) return;
      // Choosing an existing file ends the state started by New, so Apply no longer asks for a new
      // type name.
      AircraftPage.NewAircraft = 0;
      if (LoadFile(page, path, "The aircraft configuration (%s) was not found",
                   "An Interface was specified, but cannot be\nimplemented as this is not an Overrides file.")) {
        // Cleared after the load, because filling the page is not an edit by the user.
        EditMarks.AircraftChanged = 0;
        vplat::PageUnchanged(page);
        Recalc(page);
      }
      return;
    }
    case kNew:
      NewAirplane(page);
      return;
    case kDelete:
      DeleteAirplane(page);
      return;
    case kRecalc:
      Recalc(page);
      return;
    case kAvgas:
    case kJetA:
      // FillAircraftPage recognises the same two values, 60 and 67; with any other value neither
      // fuel button is checked.
      AircraftConfig.FUELTYPE = id == kAvgas ? 60 : 67;
      Changed(page);
      return;
    default:
      break;
  }
  // Any other edit or box.
  if (Filling) return;
  // Covers typing in an edit field, choosing or typing in a list, and clicking a box; other
  // notifications, such as a change of focus, do not mark the page.
  if (code == vplat::kEnChange || code == vplat::kCbnSelChange || code == vplat::kCbnEditChange ||
      code == vplat::kBnClicked) {
    // These three fields are written by the page itself, so a change in them is not an edit.
    if (id != static_cast<uint32_t>(kFile) && id != static_cast<uint32_t>(kRange) && id != static_cast<uint32_t>(kRangeMinutes))
      Changed(page);
  }
}

// ---- Apply --------------------------------------------------------------------------------------

int Fail(vplat::WindowHandle page, const char* text) {
  vplat::MessageBoxShow(page, text, kError, vplat::kMbOk | vplat::kMbIconError);
  // The 0 lets a check show its message and fail in one statement. Where a value is reset instead,
  // StoreFields ignores it and goes on.
  return 0;
}

int FailRange(vplat::WindowHandle page, const char* format, int low, int high) {
  char text[256];
  // Both limits are passed, but a format with one %d uses just the first. A message that needs
  // only the upper limit therefore passes it as low, as the seats check does with 800 and 0.
  std::snprintf(text, sizeof text, format, low, high);
  return Fail(page, text);
}

// Reads and checks the page into AircraftConfig in the order of the checks; 0 at the first failure.
int StoreFields(vplat::WindowHandle page) {
  // Values are written to AircraftConfig before they are checked, so after a 0 the record may hold
  // refused values. The page keeps what was typed, and the next call reads it afresh.
  AircraftConfigRec& a = AircraftConfig;
  char text[260];
  GetItemTrimmed(page, kName, text, kAircraftNameSize - 1);
  Copy(a.NAME, sizeof a.NAME, text);
  GetItemTrimmed(page, kReg, text, kAircraftTypeSize - 1);
  Copy(a.REG, sizeof a.REG, text);
  for (const Number& n : kNumbers) {
    if (n.Id == kPaxSeats || n.Id == kJumpseats) continue;  // read with their configuration below
    int32_t v = GetItemInt(page, n.Id);
    a.*n.Value = n.PerHour ? v / 60 : v;
  }
  int pax = vplat::ItemChecked(page, kPaxCheck), cargo = vplat::ItemChecked(page, kCargoCheck);
  // Both boxes give 0, cargo alone 1, and passengers alone or neither box 2. FillAircraftPage
  // turns the number back into the two boxes.
  a.CONFIG = pax && cargo ? 0 : cargo ? 1 : 2;
  a.RELIABILITY = GetItemTenths(page, kTenths[0][0]);
  a.PRELOAD_FUEL_PCT = GetItemTenths(page, kTenths[1][0]);
  // Has to run before the checks, since ROTOR and COPILOT come from these boxes and decide which
  // limits and crew rules apply.
  for (const Check& c : kChecks) a.*c.Value = vplat::ItemChecked(page, c.Id) ? c.Checked : 0;
  int ife = ComboIndex(page, kEntertainment, kEntertainmentNames, 4);
  a.IFE = ife < 0 ? 0 : ife;
  int undercarriage = ComboIndex(page, kUndercarriage, kUndercarriageNames, 4);
  Copy(a.UNDERCARRIAGE, sizeof a.UNDERCARRIAGE, kUndercarriageNames[undercarriage < 0 ? 0 : undercarriage]);
  UndercarriageCode(a.UNDERCARRIAGE);
  int engine = ComboIndex(page, kEngineType, kEngineNames, 4);
  const int rotor = a.ROTOR == 1;

  // An engine count of 0 is kept as -1, which passes the check below; FillAircraftPage shows a
  // negative value as 0 again.
  if (a.ENGINES == 0) a.ENGINES = -1;
  if (a.ENGINES != -1 && (a.ENGINES < 1 || a.ENGINES > 4)) return Fail(page, "The aircraft can only have 1 - 4 engines.");
  if (a.MAXLANDINGWEIGHT < 500 || a.MAXLANDINGWEIGHT > 1500000)
    return Fail(page, "'Max Landing Weight' must be between 500 and 1,500,000 pounds");
  // A takeoff weight of 0 or less counts as not given and is not compared. The landing weight has
  // no such exception and must be at least 500.
  if (a.MAXTAKEOFFWEIGHT > 0 && a.MAXTAKEOFFWEIGHT < a.MAXLANDINGWEIGHT)
    return Fail(page, "'Max Takeoff Weight' cannot be less than 'Max Landing Weight'");
  // Both 0 and -1 are accepted as no empty weight given; any other value must lie within the
  // limits.
  if (a.EMPTYWEIGHT != -1 && a.EMPTYWEIGHT != 0 && (a.EMPTYWEIGHT < 500 || a.EMPTYWEIGHT > 1500000))
    return Fail(page, "'A/C Empty Weight' must be between 500 and 1,500,000 pounds");
  if (a.MAXGROSSWEIGHT > 0 && a.MAXGROSSWEIGHT < a.EMPTYWEIGHT)
    return Fail(page, "'Max Gross Weight' cannot be less than 'A/C Empty  Weight'");
  const int32_t vs = a.MAX_INSPECTIVE_LANDING_VSPEED;
  if (vs < 400 || vs > 1200) return FailRange(page, "'Max Landing Vspeed' must be between %d and %d FPM.", 400, 1200);
  // Kept within 0 to 4 because it indexes the size tables; a class outside that range is treated
  // as the nearest one.
  const int size = a.VOLUMECLASS < 0 ? 0 : a.VOLUMECLASS > 4 ? 4 : a.VOLUMECLASS;
  // Advice, not a failure: a 'small' aircraft with 750 exceeds its 700 and brings up the message,
  // but the value is kept and the checks go on.
  if (vs > kSizeVspeed[size]) {
    ShowBox(page, "Aircraft Definition Suggestion", vplat::kMbOk | vplat::kMbIconInformation,
            "It is recommended that for aircraft of '%s' size, the 'Max Landing Vspeed' value should be no more than %d "
            "FPM.",
            kSizeNames[size], kSizeVspeed[size]);
  }
  if (a.ATTENDANTS < 0 || a.ATTENDANTS > 32) return Fail(page, "'Cabin Crew' must be between 0 and 32");
  if (a.EXTRA_COCKPIT_CREW < 0 || a.EXTRA_COCKPIT_CREW > 4) return Fail(page, "'Extra Cockpit Crew' must be between 0 and 4");
  a.PAXSEATS = GetItemInt(page, kPaxSeats);
  if (a.CONFIG != 1 && (a.PAXSEATS < 0 || a.PAXSEATS > 800))
    return FailRange(page, "'Passenger Seats' must be between 0 and %d", 800, 0);
  // Seats on a cargo-only aircraft are reset in the record and on the page instead of failing: 20
  // seats give a message, become 0, and the checks continue. The jumpseats below get the same
  // treatment on a passenger-only aircraft.
  if (a.CONFIG == 1 && a.PAXSEATS != 0) {
    Fail(page, "You cannot have 'Passenger Seats' on a non-passenger configured aircraft. Resetting....");
    a.PAXSEATS = 0;
    SetItemInt(page, kPaxSeats, 0);
  }
  a.JUMPSEATS = GetItemInt(page, kJumpseats);
  if (a.CONFIG != 2 && (a.JUMPSEATS < 0 || a.JUMPSEATS > 120))
    return FailRange(page, "'Jumpseats' must be between 0 and %d", 120, 0);
  if (a.CONFIG == 2 && a.JUMPSEATS != 0) {
    Fail(page, "You cannot have 'Jumpseats' on a non-cargo configured aircraft. Resetting....");
    a.JUMPSEATS = 0;
    SetItemInt(page, kJumpseats, 0);
  }
  if (engine < 0) return Fail(page, "You must select an engine type for this aircraft.");
  // Positions in kEngineNames: 1 is Jet, 2 Turboprop and 3 HeliTurbine. Piston, 0, is accepted for
  // both kinds of aircraft.
  if (rotor && (engine == 1 || engine == 2))
    return Fail(page, "An aircraft cannot be defined as a helicopter\nif it has Jet or Turboprop engines");
  if (!rotor && engine == 3) return Fail(page, "An aircraft cannot be defined as fixed-wing\nif it has HeliTurbine engines");
  Copy(a.ENGINETYPE, sizeof a.ENGINETYPE, kEngineNames[engine]);
  // A helicopter may have a runway minimum of 0, while a fixed-wing aircraft needs at least 100
  // feet.
  const int floor = rotor ? 0 : 100;
  if (a.MIN_RUNWAY_TAKEOFF < floor || a.MIN_RUNWAY_TAKEOFF > 12000)
    return FailRange(page, "'Minimum Takeoff Runway' must be between %d and 12,000 feet", floor, 0);
  if (a.MIN_RUNWAY_LANDING < floor || a.MIN_RUNWAY_LANDING > 12000)
    return FailRange(page, "'Minimum Landing Runway' must be between %d and 12,000 feet", floor, 0);
  if (a.CRUISEALT < 3000 || a.CRUISEALT > 120000) return Fail(page, "'Cruise Altitude' must be between 3000 and 120,000 feet");
  if (a.MAXHEADWIND < 0 || a.MAXHEADWIND > 250) return FailRange(page, "'Max. Headwind' must be between 0 and %d MPH", 250, 0);
  struct Speed {
    int32_t Value;
    int Heli, Fixed, High;
    const char* Message;
  };
  const Speed speeds[] = {{a.CLIMBSPEED, 30, 40, 900, "'Climb Speed' must be between %d and 900 knots"},
                          {a.CRUISESPEED, 50, 60, 1800, "'Cruise Speed' must be between %d and 1800 knots"},
                          {a.DESCENTSPEED, 35, 40, 900, "'Descent Speed' must be between %d and 900 knots"}};
  for (const Speed& s : speeds) {
    // Only the lower limit depends on the kind of aircraft: a climb speed of 35 passes for a
    // helicopter (30) and fails for a fixed-wing aircraft (40).
    int low = rotor ? s.Heli : s.Fixed;
    if (s.Value < low || s.Value > s.High) return FailRange(page, s.Message, low, 0);
  }
  if (a.CLIMBFPM < 300 || a.CLIMBFPM > 7000) return Fail(page, "'Climb FPM' must be between 300 and 7,000 FPM");
  if (a.FUELCAPACITY < 50 || a.FUELCAPACITY > 800000)
    return FailRange(page, "'Fuel Capacity' must be between %d and %d pounds", 50, 800000);
  if (a.FUELRESERVE < 0 || a.FUELRESERVE > 400000)
    return FailRange(page, "'Fuel Reserve' must be between %d and %d pounds", 0, 400000);
  struct Flow {
    int Id;
    const char* Message;
  };
  const Flow flows[] = {{1027, "'Fuel Flow CLB' must be between %d and %d pounds per hour"},
                        {1028, "'Fuel Flow CRZ' must be between %d and %d pounds per hour"},
                        {1029, "'Fuel Flow DES' must be between %d and %d pounds per hour"}};
  for (const Flow& f : flows) {
    // Read from the page again because the limits are per hour and the record already holds the
    // value divided by 60.
    int32_t v = GetItemInt(page, f.Id);
    if (v < 15 || v > 90000) return FailRange(page, f.Message, 15, 90000);
  }
  // The value is in tenths of a percent, so 75 and 450 stand for 7.5 and 45.0.
  if (a.PRELOAD_FUEL_PCT < 75 || a.PRELOAD_FUEL_PCT > 450)
    return Fail(page, "'Preload Minimum Fuel' must be between 7.5 and 45.0 percent");
  if (a.MAXPAYLOAD >= a.MAXLANDINGWEIGHT) return Fail(page, "'Maximum Payload' must be less than landing weight");
  if (a.SERVICEAGL <= 0 || a.SERVICEAGL >= a.CRUISEALT)
    return Fail(page, "'Service Altitude' must be less than cruise altitude and greater than zero");
  auto uncheck = [&](const CrewBox* boxes, int count) {
    for (int i = 0; i < count; ++i) {
      if (!vplat::ItemChecked(page, boxes[i].Id)) continue;
      Fail(page, boxes[i].Message);
      vplat::ItemCheck(page, boxes[i].Id, 0);
      // The boxes were read into the record earlier, so unchecking the control is not enough; the
      // field has to be cleared as well or the old choice would be saved.
      for (const Check& c : kChecks)
        if (c.Id == boxes[i].Id) a.*c.Value = 0;
    }
  };
  if (a.ATTENDANTS == 0) uncheck(kCabinBoxes, 3);
  if (a.COPILOT != 1) uncheck(kFoBoxes, 3);
  return 1;
}

void Apply(vplat::WindowHandle page) {
  if (!EditMarks.AircraftChanged) return;
  if (AircraftPage.NewAircraft) {
    char type[kAircraftTypeSize];
    GetItemTrimmed(page, kType, type, kAircraftTypeSize - 1);
    if (!type[0] || type[0] == '(') {
      vplat::MessageBoxShow(page, "You must supply a valid aircraft name", "Write Aircraft", vplat::kMbOk | vplat::kMbIconError);
      // Tells the property sheet that the page refused, so the sheet stays open on it for the user
      // to correct the entry.
      vplat::DialogSetResult(page, vplat::kPsnRetInvalidNoChangePage);
      return;
    }
    // From here on the typed name replaces "(newname)", so the test below lets the new aircraft
    // through.
    Copy(AircraftEdit.Type, sizeof AircraftEdit.Type, type);
  }
  if (!AircraftEdit.Type[0] || AircraftEdit.Type[0] == '(') return;
  if (!StoreFields(page)) {
    vplat::DialogSetResult(page, vplat::kPsnRetInvalidNoChangePage);  // the page keeps its edits
    return;
  }
  char type[kAircraftTypeSize];
  GetItemTrimmed(page, kType, type, kAircraftTypeSize - 1);
  // The type on the page wins; the name of the edited aircraft is used when that field is empty.
  Copy(AircraftConfig.TYPE, sizeof AircraftConfig.TYPE, type[0] ? type : AircraftEdit.Type);
  const int toOverrides = vplat::ItemChecked(page, kOverride);
  ConfirmSaveChanges(0, 3, toOverrides);
  AircraftPage.NewAircraft = 0;
  // Once saved, the choice of folder and the registration can no longer be changed on the page;
  // New enables both again.
  vplat::ItemEnable(page, kFile, 0);
  vplat::ItemEnable(page, kOverride, 0);
  vplat::ItemEnable(page, kReg, 0);
  vplat::PageUnchanged(page);
}

// Cancel: the edits are saved only when the user says so and they pass Apply's checks (what was
// typed is read from the page first, so a Yes keeps it).
void Reset(vplat::WindowHandle page) {
  if (!EditMarks.AircraftChanged) return;
  // With no real type there is nothing to save under, so the edits are dropped without a question;
  // a new aircraft still called "(newname)" ends here.
  if (!AircraftEdit.Type[0] || AircraftEdit.Type[0] == '(') {
    EditMarks.AircraftChanged = 0;
    return;
  }
  int save = ShowBox(page, "Confirm", vplat::kMbYesNo, "Save changes to '%s' Aircraft Definition?", AircraftEdit.Type) ==
             vplat::kIdYes;
  // After a Yes the fields must still pass the checks. A failed check shows its message and then
  // drops the edits, as a No does.
  if (save && StoreFields(page)) {
    ConfirmSaveChanges(0, 3, vplat::ItemChecked(page, kOverride));
    return;
  }
  EditMarks.AircraftChanged = 0;
}

}  // namespace

// Climb and descent are each taken to last cruiseAlt / climbRate minutes, and the fuel left after
// them, the minimum and the reserve is burnt in cruise. With 30000 ft at 2000 FPM, 9800 lb,
// minimum 1000, flows 4000, 3000 and 1200, speeds 250, 400 and 250, and 60 reserve minutes, climb
// takes 15 minutes and 4500 lb remain for 90 minutes of cruise. That gives a distance of 725 in
// 120 minutes, or 1125 in 180 with the reserve.
RangeEstimate EstimateRange(int cruiseAlt, int climbRate, int capacity, int minimumFuel, int flowClimb, int flowCruise,
                            int flowDescent, int speedClimb, int speedCruise, int speedDescent, int reserveMinutes) {
  RangeEstimate r{};
  // Also keeps the divisions by climbRate and flowCruise below from dividing by zero. The result
  // stays all zero with Valid at 0.
  if (cruiseAlt <= 0 || climbRate <= 0 || capacity <= 0 || flowClimb <= 0 || flowCruise <= 0 || flowDescent <= 0 ||
      speedClimb <= 0 || speedCruise <= 0 || speedDescent <= 0) {
    return r;
  }
  const double t = static_cast<double>(cruiseAlt) / climbRate;
  const double g = capacity - minimumFuel - flowClimb * t / 60.0;
  const double h = g - flowDescent * t / 60.0;
  const double o = h - flowCruise * reserveMinutes / 60.0;
  // Fuel that runs out in climb, in descent or in the reserve leaves nothing for cruise, so there
  // is no estimate.
  if (g <= 0 || h <= 0 || o <= 0) return r;
  const double cruise = o / flowCruise * 60.0;
  const double distance = (speedDescent + speedClimb) * t / 60.0 + speedCruise * cruise / 60.0;
  const double minutes = 2 * t + cruise;
  r.Valid = 1;
  r.Distance = static_cast<int32_t>(distance);
  r.Minutes = static_cast<int32_t>(minutes);
  r.MinutesWithReserve = static_cast<int32_t>(minutes + reserveMinutes);
  // The reserve minutes are counted as flown at cruise speed, matching the cruise flow used to set
  // their fuel aside.
  r.DistanceWithReserve = static_cast<int32_t>(distance + speedCruise * reserveMinutes / 60.0);
  return r;
}

void SetSizeClassRadios(vplat::WindowHandle page) {
  // A class outside 0 to 4 leaves all five unchecked.
  for (int i = 0; i < 5; ++i) vplat::ItemCheck(page, kSizeRadios[i], AircraftConfig.VOLUMECLASS == i);
}

void FillAircraftPage(vplat::WindowHandle page) {
  FillGuard filling(&Filling);
  const AircraftConfigRec& a = AircraftConfig;
  // The name of the edited aircraft comes before the type stored in the definition, which shows
  // only when no aircraft is named.
  vplat::ItemSetText(page, kType, AircraftEdit.Type[0] ? AircraftEdit.Type : a.TYPE);
  vplat::ItemSetText(page, kName, a.NAME);
  vplat::ItemSetText(page, kReg, a.REG);
  // Negative values, such as the -1 for no engine count, are shown as 0.
  for (const Number& n : kNumbers) SetItemInt(page, n.Id, a.*n.Value < 0 ? 0 : (n.PerHour ? a.*n.Value * 60 : a.*n.Value));
  SetItemTenths(page, kTenths[0][0], a.RELIABILITY < 0 ? 0 : a.RELIABILITY);
  SetItemTenths(page, kTenths[1][0], a.PRELOAD_FUEL_PCT);
  for (const Check& c : kChecks) vplat::ItemCheck(page, c.Id, a.*c.Value > 0);
  vplat::ItemCheck(page, kPaxCheck, a.CONFIG == 2 || a.CONFIG == 0);
  vplat::ItemCheck(page, kCargoCheck, a.CONFIG == 1 || a.CONFIG == 0);
  vplat::ItemCheck(page, kAvgas, a.FUELTYPE == 60);
  vplat::ItemCheck(page, kJetA, a.FUELTYPE == 67);
  Fill(page, kEngineNames, 4, kEngineType, a.ENGINETYPE);
  Fill(page, kUndercarriageNames, 4, kUndercarriage, a.UNDERCARRIAGE);
  // A value outside 0 to 3 is shown as "None" and so never indexes past the names.
  Fill(page, kEntertainmentNames, 4, kEntertainment, kEntertainmentNames[a.IFE >= 0 && a.IFE <= 3 ? a.IFE : 0]);
  SetSizeClassRadios(page);
}

void ClearAircraftPage(vplat::WindowHandle page) {
  FillGuard filling(&Filling);
  ResetAircraftConfig();
  // Set after the reset and before the fill, so that these two fields show 0 on an empty page
  // whatever the reset put there.
  AircraftConfig.MAX_INSPECTIVE_LANDING_VSPEED = 0;
  AircraftConfig.PRELOAD_FUEL_PCT = 0;
  FillAircraftPage(page);
  Fill(page, kEngineNames, 4, kEngineType, nullptr);
  // Must follow FillAircraftPage, which would otherwise write the name still held in
  // AircraftEdit.Type over the empty field.
  vplat::ItemSetText(page, kType, "");
  vplat::ItemSetText(page, kFile, "(No Aircraft File Loaded)");
  vplat::ItemCheck(page, kOverride, 0);
  ShowRange(page, RangeEstimate{});
}

intptr_t VT_WINDOW_CALL AircraftPageProc(vplat::WindowHandle page, uint32_t message, uintptr_t wParam, intptr_t lParam) {
  static constexpr PageHandlers kHandlers = {Initialise, Command, Apply, [](vplat::WindowHandle p) {
                                               // On cancel the question about unsaved edits comes
                                               // first, so the user's answer is settled before
                                               // ConfirmSaveChanges is called with 1 as its first
                                               // argument.
                                               Reset(p);
                                               ConfirmSaveChanges(1, 3, vplat::ItemChecked(p, kOverride));
                                               vplat::ItemEnable(p, kReg, 0);
                                             }};
  return DispatchPageMessage(kHandlers, page, message, wParam, lParam);
}

void ResetAircraftPageState() { AircraftPage = AircraftPageRec{}; }

}  // namespace vt
