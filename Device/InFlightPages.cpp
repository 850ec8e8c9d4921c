// The in-flight pages (InFlightPages.h).
#include "Device/InFlightPages.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Cabin/StationReaders.h"
#include "Device/FlightWatchPages.h"
#include "Device/PageModel.h"
#include "Device/PageRenderer.h"
#include "Device/ScreenTable.h"
#include "Device/SetUpPages.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Geodesy.h"
#include "Foundation/Identity.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Foundation/Units.h"
#include "Monitor/AirPhases.h"
#include "Monitor/CabinBrakeModels.h"
#include "Monitor/CheckRide.h"
#include "Monitor/Exits.h"
#include "Monitor/FlightStages.h"
#include "Monitor/MonitorState.h"
#include "Monitor/Touchdown.h"
#include "Monitor/UnattendedPause.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/SimState.h"
#include "SimLink/VariableAccess.h"
#include "Weather/FlightPlanFile.h"
#include "Weather/Notams.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/Airports.h"
#include "WorldData/Runways.h"
#include "WorldData/Schedule.h"

namespace vt {

// Draws the in-flight pages and carries out the codes bound to their keys. DrawInFlightPage and
// InFlightPageCode pick a page's pair of functions: the drawing half gathers figures, writes the
// screen rows and binds keys to small codes, and the other half acts on such a code and then
// usually redraws. The Measure functions collect values without drawing, so another display can
// show the same figures. The check-ride functions arm and disarm exercises in the shared
// CheckRideState. Exercise in this record must be set before page 52 is drawn, or the first
// exercise is shown.
InFlightPagesRec InFlightPages;

namespace {

constexpr int kPageFlightMenu = 23;
// The page handlers here share this code for leaving a page. It stays clear of 1 to 7, which page
// 66 gives to its signals, so a longer signal table must not reach it.
constexpr int kCodeReturn = 9;
constexpr int kEngineOneFailureEvent = 66313;  // the simulator's engine-1 failure toggle

void Centre(int row, const char* text, int colour) { AddScreenText(row, kAlignCentre, kFontByRow, text, colour); }
void Small(int row, int alignment, const char* text, int colour) {
  AddScreenText(row, alignment, kFontSmall, text, colour);
}
void Weight(char* out, int size, int pounds) { FormatWeight(pounds, ProfileSettings.Weight, 0, out, size > 11 ? 10 : size - 1); }

// SetPage has to come first: DrawVcduPage takes no argument and so depends on the page already
// being set.
void Redraw(int page) {
  SetPage(page);
  DrawVcduPage();
}

// ---- 59 Information ------------------------------------------------------------------------------
const char* HoldingText(char* out, int size) {
  // The strongest evidence is tested first. A recorded hold hides the turn state, and TurnState 2
  // shows its reference heading, so Reference 270 gives "HDG 270". "None" appears only on the
  // ground; in the air the same lack of evidence reads "No".
  const DelayEvidenceRec& d = DelayEvidenceState;
  if (d.HoldFlown) std::snprintf(out, static_cast<size_t>(size), "Yes");
  else if (d.TurnState == 2) std::snprintf(out, static_cast<size_t>(size), "HDG %d", d.Reference);
  else if (d.TurnState == 1) std::snprintf(out, static_cast<size_t>(size), "Detected");
  else std::snprintf(out, static_cast<size_t>(size), "%s", OnGround ? "None" : "No");
  return out;
}

const char* GroundDelayText(char* out, int size) {
  const DelayEvidenceRec& d = DelayEvidenceState;
  // A recorded delay wins over the live stop. In TaxiState 2 the wait shows in whole minutes once
  // it reaches 60 seconds: 150 seconds give "MIN 2", while 45 seconds still read "Maybe".
  if (d.GroundDelay) std::snprintf(out, static_cast<size_t>(size), "Yes");
  else if (d.TaxiState == 2 && d.StoppedSeconds >= 60) std::snprintf(out, static_cast<size_t>(size), "MIN %d", d.StoppedSeconds / 60);
  else if (d.TaxiState == 2) std::snprintf(out, static_cast<size_t>(size), "Maybe");
  else std::snprintf(out, static_cast<size_t>(size), "No");
  return out;
}

// The range the fuel aboard gives at the aircraft's cruise burn and speed, NM; -1 when unknown.
int RemainingRange() {
  const AircraftConfigRec& a = AircraftConfig;
  // Both figures must be at least 1. This keeps the division below away from zero and marks an
  // aircraft without cruise data as unknown.
  if (a.CruiseBurn < 1 || a.CRUISESPEED < 1) return -1;
  // The division by 60 turns a speed per hour into one per minute, so CruiseBurn counts as pounds
  // a minute. With 10000 lb aboard, a burn of 50 and a speed of 450, the result is 200 minutes
  // times 7.5 NM, or 1500 NM.
  return static_cast<int>(static_cast<double>(FuelOnBoardPounds()) / a.CruiseBurn * a.CRUISESPEED / 60.0);
}

void DrawInformation() {
  WritePageHeader(1, 1, "Information", kPageInformation);
  InformationFigures f;
  MeasureInformation(&f);
  char text[kScreenTextSize], value[24];
  struct {
    const char* label;
    int pounds;
  } const weights[] = {{"ZFW", f.Zfw}, {"PAYLOAD", f.Payload}, {"FUEL WT", f.Fuel}, {"XTRA WT", f.Extra},
                       {"GRS WGT", f.Gross}};
  // The five weights take rows 2 to 6 and the two delay lines rows 7 and 8. The gate is written to
  // row 9 by number, so another entry in the table above would push the ground line onto it.
  int row = 2;
  for (const auto& w : weights) {
    Weight(value, sizeof value, w.pounds);
    std::snprintf(text, sizeof text, "%-7s:%s", w.label, value);
    Small(row++, kAlignLeft, text, kColourGreen);
  }
  std::snprintf(text, sizeof text, "HOLDING:%s", f.Holding);
  Small(row++, kAlignLeft, text, kColourGreen);
  std::snprintf(text, sizeof text, "GROUND :%s", f.Ground);
  Small(row++, kAlignLeft, text, kColourGreen);
  std::snprintf(text, sizeof text, "%s:%s", f.Planned ? "NEXT WP" : "NEAREST", f.Place);
  Small(2, kAlignRight, text, kColourWhite);
  std::snprintf(text, sizeof text, "HDG:%03d", f.Heading);
  Small(3, kAlignRight, text, kColourGreen);
  // A distance of -1 means that neither a waypoint nor an airport was found. It is shown as 0,
  // whereas an unknown range below reads "N/A".
  std::snprintf(text, sizeof text, "DIST:%d", f.Distance < 0 ? 0 : f.Distance);
  Small(4, kAlignRight, text, kColourGreen);
  if (f.Range >= 0) FormatDistance(f.Range, ProfileSettings.Distance, 0, value, 12);
  else std::snprintf(value, sizeof value, "N/A");
  std::snprintf(text, sizeof text, "RANGE:%s", value);
  Small(5, kAlignRight, text, kColourGreen);
  std::snprintf(text, sizeof text, "MAX G:%1.4f", f.MaxG);
  Small(6, kAlignRight, text, kColourGreen);
  std::snprintf(text, sizeof text, "MIN G:%1.4f", f.MinG);
  Small(7, kAlignRight, text, kColourGreen);
  std::snprintf(text, sizeof text, "MAX BNK:%d", f.MaxBank);
  Small(8, kAlignRight, text, kColourGreen);
  std::snprintf(text, sizeof text, "GATE   :%s", f.Gate);
  Small(9, kAlignLeft, text, kColourGreen);

  AddLskLabel(5, "<MANIFEST");
  AddLskLabel(11, "SYSTEMS>");
  AddLskLabel(12, "RESTRICT>");
  AddLskLabel(6, "<RETURN");
  // The arguments stand in the order of the key numbers used for the labels, 1 to 12. Code 1 is
  // therefore on key 5 under "<MANIFEST" and code 2 on key 11 under "SYSTEMS>". A label moved to
  // another key needs its code moved with it.
  BindLineSelectKeys(0, 0, 0, 0, 1, kCodeReturn, 0, 0, 0, 0, 2, 3);
  BindPageKeys(0, 0, 0, 1);
  PageLive = 1;
}

int InformationReturn() {
  // A STAT return page takes precedence over InfoReturn. Page 59 itself is refused as a target,
  // since RETURN would then only draw the same page again.
  if (ReturnPages.Stat != kNoReturnPage && ReturnPages.Stat != kPageInformation) return ReturnPages.Stat;
  return InFlightPages.InfoReturn;
}

void InformationCode(int code) {
  switch (code) {
    case 1:
      // Set before the redraw so that the manifest page already knows where its own return key
      // leads.
      SetUpPages.ManifestReturn = kPageInformation;
      Redraw(kPageManifestReview);
      break;
    case 2:
      Redraw(kPageSystemsData);
      break;
    case 3:
      // The VCOM has no restrictions page.
      if (CurrentDeliverable == Deliverable::Vcom) return;
      Redraw(kPageRestrictions);
      break;
    case kCodeReturn: {
      // The target is worked out before Stat is cleared, because InformationReturn reads Stat.
      // Clearing it afterwards makes the STAT return good for one use, and a later visit falls
      // back to InfoReturn.
      const int back = InformationReturn();
      ReturnPages.Stat = kNoReturnPage;
      Redraw(back);
      break;
    }
    default:
      break;
  }
}

// ---- 60 Systems Data -----------------------------------------------------------------------------
void DrawSystemsData() {
  WritePageHeader(1, 1, "Systems Data", kPageSystemsData);
  SignalFigure rows[kSystemsSignals];
  MeasureSystemsSignals(rows);
  char text[kScreenTextSize];
  // The first eight signals fill rows 2 to 9 and the ninth goes to row 11. A tenth would land on
  // row 11 as well and overwrite it.
  for (int i = 0; i < kSystemsSignals; ++i) {
    std::snprintf(text, sizeof text, "%-9s %5d %s", rows[i].Label, rows[i].Value, rows[i].Source);
    Small(i < 8 ? 2 + i : 11, kAlignLeft, text, kColourGreen);  // row 10 holds the keys' labels
  }
  AddLskLabel(5, "<SIGNALS");
  AddLskLabel(11, "BELTS>");
  AddLskLabel(12, "SMOKING>");
  AddLskLabel(6, "<RETURN");
  BindLineSelectKeys(0, 0, 0, 0, 1, kCodeReturn, 0, 0, 0, 0, 2, 3);
  BindPageKeys(0, 0, 0, 1);
  PageLive = 1;
}

void SystemsDataCode(int code) {
  switch (code) {
    case 1:
      Redraw(kPageSignalTest);
      return;
    case 2:
      // This case and the next leave through break to reach the redraw at the end, which shows the
      // signs' new values. The cases that open another page return instead, as they have already
      // drawn it.
      TB(kPageSystemsData);
      break;
    case 3:
      TS(kPageSystemsData);
      break;
    case kCodeReturn:
      Redraw(kPageInformation);
      return;
    default:
      return;
  }
  Redraw(kPageSystemsData);
}

// ---- 66 Test FS Signals --------------------------------------------------------------------------
struct TestSignal {
  const char* label;
  const char* variable;
  // This is a toggle, not a set command: the state it leaves depends on the state before it, so
  // sending it twice brings the switch back.
  const char* toggle;
  bool cabinSign;  // the simulator's own cabin signs: not on FS9
};
// A signal's index here is its number in the TestSignal functions, and its key code on page 66 is
// that index plus one. Reordering the rows moves the signals to other keys.
constexpr TestSignal kTestSignalTable[kTestSignals] = {
    {"NO SMOKING", "(A:CABIN NO SMOKING ALERT SWITCH,bool)", "(>K:CABIN_NO_SMOKING_ALERT_SWITCH_TOGGLE)", true},
    {"SEATBELTS", "(A:CABIN SEATBELTS ALERT SWITCH,bool)", "(>K:CABIN_SEATBELTS_ALERT_SWITCH_TOGGLE)", true},
    {"NAV LIGHTS", "(A:LIGHT NAV,bool)", "(>K:TOGGLE_NAV_LIGHTS)", false},
    {"LDG LIGHTS", "(A:LIGHT LANDING,bool)", "(>K:LANDING_LIGHTS_TOGGLE)", false},
    {"ENG1 A-ICE", "(A:GENERAL ENG ANTI ICE POSITION:1,bool)", "(>K:ANTI_ICE_TOGGLE_ENG1)", false},
    {"WING DEICE", "(A:STRUCTURAL DEICE SWITCH,bool)", "(>K:TOGGLE_STRUCTURAL_DEICE)", false},
    {"PROP DEICE", "(A:PROP DEICE SWITCH,bool)", "(>K:TOGGLE_PROPELLER_DEICE)", false},
};
bool OnFs9() { return SimulatorKind.Generation == 9; }
bool SignalOffered(int signal) { return !(kTestSignalTable[signal].cabinSign && OnFs9()); }

void DrawSignalTest() {
  WritePageHeader(1, 1, "Test FS Signals", kPageSignalTest);
  // L1..L5 and R1, R2 carry the seven signals (codes 1..7, as F1..F7 of the VCOM).
  static const int kKeys[kTestSignals] = {1, 2, 3, 4, 5, 7, 8};
  char text[kScreenTextSize];
  // Entries start at 0, so a signal that is not offered leaves its key without a code.
  int lsk[kLineSelectKeys] = {};
  for (int i = 0; i < kTestSignals; ++i) {
    const bool offered = SignalOffered(i);
    const bool left = kKeys[i] <= 6;
    std::snprintf(text, sizeof text, left ? "<%s %s" : "%s %s>", kTestSignalTable[i].label,
                  TestSignalState(i) ? "ON" : "OFF");
    AddLskText(kKeys[i], kFontSmall, text, offered ? kColourGreen : kColourGrey);
    // Key numbers count from 1 and the array from 0. WING DEICE has index 5 and key 7, so lsk[6]
    // receives code 6. Key 6 is skipped by the signals because it holds RETURN.
    if (offered) lsk[kKeys[i] - 1] = i + 1;
  }
  AddLskLabel(6, "<RETURN");
  lsk[5] = kCodeReturn;
  BindLineSelectKeys(lsk[0], lsk[1], lsk[2], lsk[3], lsk[4], lsk[5], lsk[6], lsk[7], lsk[8], lsk[9], lsk[10],
                     lsk[11]);
  BindPageKeys(0, 0, 0, 1);
  PageLive = 0;
}

void SignalTestCode(int code) {
  if (code >= 1 && code <= kTestSignals) {
    // A refused or unsent toggle leaves the screen as it is. After a sent one the page is drawn
    // again, which reads the switch afresh from the simulator.
    if (!ToggleTestSignal(code - 1)) return;
    Redraw(kPageSignalTest);
    return;
  }
  if (code == kCodeReturn) Redraw(kPageSystemsData);
}

// ---- 52 Instructions -----------------------------------------------------------------------------
struct ExerciseText {
  const char* title;
  const char* lines[5];
};
// Indexed by exercise number minus one, so the order must follow the kExercise constants. Page 52
// draws all five lines, so each entry needs five strings.
constexpr ExerciseText kExerciseTexts[3] = {
    {"Simulated Emergency Landing",
     {"One engine will be failed.", "Land the aircraft safely", "to pass this test. End", "the test at any time to",
      "re-enable the engine."}},
    {"Steep Turn Check",
     {"Enter a steep turn of at", "least 40 degrees of bank,", "hold it through 360 deg,", "then level out within",
      "150 ft of the altitude."}},
    {"Stall Recovery Check",
     {"Enter a full stall lasting", "at least 3 seconds, then", "recover to normal flight", "losing no more than",
      "400 ft of altitude."}},
};

// Maps 0 and other numbers outside 1 to 3 to the first exercise. The callers subtract one and
// index kExerciseTexts, so this keeps the index within 0 to 2.
int ValidExercise(int exercise) {
  return exercise >= kExerciseEmergencyLanding && exercise <= kExerciseStallRecovery ? exercise
                                                                                      : kExerciseEmergencyLanding;
}

void DrawInstructions() {
  // The corrected number is stored back, so the record and the screen agree on the exercise that
  // START will arm.
  InFlightPages.Exercise = ValidExercise(InFlightPages.Exercise);
  const int exercise = InFlightPages.Exercise;
  const ExerciseText& t = kExerciseTexts[exercise - 1];
  WritePageHeader(1, 1, "Instructions", kPageCheckInstructions);
  Small(2, kAlignCentre, t.title, kColourWhite);
  // Armed or not decides the whole layout: the explanation with START, or the running prompt
  // alone. The same value removes START's code below, so its key does nothing while a test runs.
  const bool armed = ExerciseArmed(exercise);
  if (!armed) {
    for (int i = 0; i < 5; ++i) Small(3 + i, kAlignLeft, t.lines[i], kColourGreen);
    AddLskLabel(11, "START>");
  } else {
    Centre(5, ExercisePrompt(exercise), kColourWhite);
  }
  if (CheckRideState.Result[0]) Small(9, kAlignCentre, CheckRideState.Result, kColourRed);
  AddLskLabel(6, armed ? "<CANCEL TEST" : "<END TEST");
  BindLineSelectKeys(0, 0, 0, 0, 0, kCodeReturn, 0, 0, 0, 0, armed ? 0 : 1, 0);
  BindPageKeys(0, 0, 0, 1);
  PageLive = 1;
}

void Arm(int exercise) {
  CheckRideRec& c = CheckRideState;
  // An empty first character hides the result line on page 52, so the outcome of an earlier
  // attempt does not stand beside the new prompt.
  c.Result[0] = 0;
  switch (exercise) {
    case kExerciseEmergencyLanding: c.EngineArmed = 1; c.EngineState = 0; break;
    case kExerciseSteepTurn: c.SteepTurnArmed = 1; c.TurnState = 0; break;
    default: c.StallArmed = 1; c.StallState = 0; break;
  }
  LogFormat("Check ride exercise %d armed", exercise);
}

// Disarms the exercise and clears its progress. For the engine exercise the failure event is sent
// again only if the exercise is armed and has left state 0. The event is a toggle, so sending it
// with the engine still running would fail the engine instead of restoring it. The state must be
// tested before it is cleared.
void Cancel(int exercise) {
  CheckRideRec& c = CheckRideState;
  switch (exercise) {
    case kExerciseEmergencyLanding:
      // The failed engine is given back.
      if (c.EngineArmed && c.EngineState != 0) SendKeyEvent(kEngineOneFailureEvent, 0);
      c.EngineArmed = 0;
      c.EngineState = 0;
      c.EngineCount = 0;
      break;
    case kExerciseSteepTurn: c.SteepTurnArmed = 0; c.TurnState = 0; c.TurnCount = 0; break;
    default: c.StallArmed = 0; c.StallState = 0; c.StallCount = 0; break;
  }
  LogFormat("Check ride exercise %d cancelled", exercise);
}

void InstructionsCode(int code) {
  const int exercise = ValidExercise(InFlightPages.Exercise);
  switch (code) {
    case 1:
      // Arming again would set EngineState back to 0 while the engine may already be failed, and
      // Cancel would then not give the engine back.
      if (ExerciseArmed(exercise)) return;
      Arm(exercise);
      Redraw(kPageCheckInstructions);
      break;
    case kCodeReturn:
      // Leaving the page also ends a running exercise, so none stays armed behind another page.
      if (ExerciseArmed(exercise)) Cancel(exercise);
      Redraw(InFlightPages.ExerciseReturn);
      break;
    default:
      break;
  }
}

// ---- 76 Restrictions -----------------------------------------------------------------------------
constexpr int kRestrictionLines = 24;
constexpr int kRestrictionsPerScreen = 8;
// Only the first RestrictionCount rows of the two arrays are valid. BuildRestrictions refills them
// on each draw, and what lies beyond the count is left over from an earlier list.
char RestrictionText[kRestrictionLines][kScreenTextSize];
int RestrictionColour[kRestrictionLines];
int RestrictionCount = 0;

void AddRestriction(int colour, const char* format, const char* a, const char* b) {
  // Lines past the 24th are dropped without notice. The airports are added in the order departure,
  // destination, alternate, so the alternate's lines are lost first.
  if (RestrictionCount >= kRestrictionLines) return;
  // The format may take at most two strings, since a and b are the only arguments. A text longer
  // than the row is cut.
  std::snprintf(RestrictionText[RestrictionCount], kScreenTextSize, format, a, b);
  RestrictionColour[RestrictionCount++] = colour;
}

void AddAirportNotams(const char* airport, const char* phase) {
  // A missing airport or an identifier shorter than three characters adds nothing, and neither
  // does a load that finds no entries.
  if (!airport || std::strlen(airport) < 3) return;
  // The capacity is set before the load. NotamList is shared, so its previous contents are
  // replaced for each airport and must be copied out before the next call.
  NotamList.maximum = kNotamCapacity;
  if (LoadNotams(airport, phase, "*", FlightSensors.ambientTemperature) <= 0) return;
  for (int i = 0; i < NotamList.count; ++i) {
    const NotamEntry& n = NotamList.items[i];
    // A class containing 'C' is tested first and sets both colour and wording, so an entry that
    // also carries the 'W' flag is shown in cyan, not yellow.
    const bool cold = std::strchr(n.noteClass, 'C') != nullptr;
    AddRestriction(cold ? kColourCyan : n.flag[0] == 'W' ? kColourYellow : kColourGreen,
                   cold ? "%s COLD TEMP %s" : "%s %s", airport, n.text);
  }
}

void BuildRestrictions() {
  RestrictionCount = 0;
  // The speed limit is listed in either case. It turns grey with "(WAIVED)" only when the descent
  // has started and ATC250 is 0.
  const bool waived = AirPhaseWatch.DescentStarted && ATC250 == 0;
  AddRestriction(waived ? kColourGrey : kColourWhite, "250KT BELOW 10000FT%s%s", waived ? " (WAIVED)" : "", "");
  AddAirportNotams(CurrentFlight.Dep, "DEPT");
  AddAirportNotams(CurrentFlight.Dest, "ARRV");
  if (std::strlen(CurrentFlight.Alt) > 1) AddAirportNotams(CurrentFlight.Alt, "ARRV");
}

void DrawRestrictions() {
  BuildRestrictions();
  // Rounds up to whole screens: 9 lines give (9 + 7) / 8 = 2, and the full 24 give 3. A short list
  // still counts as one screen.
  const int screens = RestrictionCount > kRestrictionsPerScreen
                          ? (RestrictionCount + kRestrictionsPerScreen - 1) / kRestrictionsPerScreen
                          : 1;
  // The list is rebuilt on each draw and may have become shorter, so SubPage is checked against
  // the new number of screens before it picks the lines.
  SubPage = FirstIfOutside(SubPage, screens);
  WritePageHeader(SubPage + 1, screens, "Restrictions", kPageRestrictions);
  for (int i = 0; i < kRestrictionsPerScreen; ++i) {
    // On the second screen, SubPage 1, this runs from 8 to 15, and the loop stops early on a
    // partly filled last screen.
    const int n = SubPage * kRestrictionsPerScreen + i;
    if (n >= RestrictionCount) break;
    Small(2 + i, kAlignLeft, RestrictionText[n], RestrictionColour[n]);
  }
  AddLskLabel(6, "<RETURN");
  BindLineSelectKeys(0, 0, 0, 0, 0, kCodeReturn, 0, 0, 0, 0, 0, 0);
  BindPageKeys(101, 102, 0, 1);
  PageLive = 0;
}

void RestrictionsCode(int code) {
  switch (code) {
    case 101:
      SubPage++;  // past the last screen the page shows the first
      break;
    case 102:
      // Stops at the first screen, unlike the forward key, which wraps round.
      SubPage = SubPage > 0 ? SubPage - 1 : 0;
      break;
    case kCodeReturn:
      SetPage(kPageInformation);
      break;
    default:
      return;
  }
  DrawVcduPage();
}

}  // namespace

void MeasureInformation(InformationFigures* f) {
  *f = InformationFigures{};
  // The returned count is not needed. The call comes first so that the table's total is read after
  // it.
  GetPayloadStationCount();
  f->Payload = PayloadStationTable.Total;
  f->Fuel = FuelOnBoardPounds();
  // An unknown or negative empty weight counts as 0, which leaves the payload alone as the
  // zero-fuel weight.
  const int empty = AircraftConfig.EMPTYWEIGHT > 0 ? AircraftConfig.EMPTYWEIGHT : 0;
  f->Zfw = empty + f->Payload;
  f->Gross = GetTotalWeight();
  // Without a gross weight from the simulator the sum of the parts stands in, and Extra then comes
  // out as 0.
  if (f->Gross <= 0) f->Gross = f->Zfw + f->Fuel;
  // Extra is the weight that the parts do not explain. With a zero-fuel weight of 120000, fuel of
  // 20000 and a gross of 141000 it is 1000. A negative difference is shown as 0.
  f->Extra = f->Gross - f->Zfw - f->Fuel;
  if (f->Extra < 0) f->Extra = 0;
  HoldingText(f->Holding, sizeof f->Holding);
  GroundDelayText(f->Ground, sizeof f->Ground);
  // The next waypoint of a loaded plan in flight, else the nearest airport.
  f->Planned = !OnGround && FlightPlan.WaypointCount > 0 && WaypointWatch.Index >= 0 && WaypointWatch.Name[0] ? 1 : 0;
  // These two values stay in place when no waypoint or airport is found, so the page shows dashes
  // and the unknown distance.
  scpy(f->Place, sizeof f->Place, "----");
  f->Distance = -1;
  if (f->Planned) {
    scpy(f->Place, sizeof f->Place, WaypointWatch.Name);
    f->Heading = WaypointWatch.Bearing;
    f->Distance = WaypointWatch.Distance;
  } else {
    int n = NearestAirportFrom(FlightSensors.latitude, FlightSensors.longitude);
    // The second lookup is used only when the search from the present position fails. The index is
    // then checked against the table before any array is read.
    if (n < 0) n = NearestAirport();
    if (n >= 0 && n < AirportTable.Count) {
      scpy(f->Place, sizeof f->Place, AirportTable.Icao[n]);
      f->Distance = DistanceAndBearing(FlightSensors.latitude, FlightSensors.longitude, AirportTable.Lat[n],
                                       AirportTable.Lon[n], GetMagvar());
      // LastBearing is read after the distance call for this airport. Another bearing calculation
      // in between could replace the value.
      f->Heading = static_cast<int>(LastBearing);
    }
  }
  f->Range = RemainingRange();
  // The marks are integers in ten-thousandths of a G, so 12500 becomes 1.25.
  f->MaxG = FlightMarks.MaxGMark / 10000.0;
  f->MinG = FlightMarks.MinGMark / 10000.0;
  f->MaxBank = FlightMarks.MaxBank;
  scpy(f->Gate, sizeof f->Gate, "----");
  // Last is the index of the final spot, not a count, so the upper bound is inclusive. Outside the
  // range the gate keeps its dashes.
  if (CurrentFlight.GateIndex >= 0 && CurrentFlight.GateIndex <= ParkingSpotTable.Last)
    ParkingSpotName(CurrentFlight.GateIndex, f->Gate, sizeof f->Gate, 0);
}

void MeasureSystemsSignals(SignalFigure* rows) {
  const AircraftSignalsRec& s = AircraftSignals;
  int n = 0;
  auto getter = [&](const char* label, int value) {
    rows[n++] = SignalFigure{label, value, ""};
    // The getter runs while the arguments of this call are evaluated, so SignalSource is copied
    // after that signal's getter and before the next one.
    scpy(rows[n - 1].Source, sizeof rows[n - 1].Source, SignalSource);
  };
  // A signal only the aircraft's interface supplies (biased), else the product's own model.
  auto record = [&](const char* label, int field, int bias, int modelled) {
    // The bias lets 0 mean that the aircraft supplies no value. A CABINTEMP field of 121 is shown
    // as 21 and a field of 100 as a true 0, while 0 itself selects the modelled value and the
    // source "VLR".
    rows[n++] = SignalFigure{label, field != 0 ? field - bias : modelled, ""};
    scpy(rows[n - 1].Source, sizeof rows[n - 1].Source, field != 0 ? "A/C" : "VLR");
  };
  // The rows must number exactly kSystemsSignals, as the caller's array has that size and nothing
  // checks n.
  getter("BELTS", GetBelts());
  getter("SMOKING", GetNoSmoking(0));
  getter("GALLY PWR", GetGalleyPower());
  record("CABIN TMP", s.CABINTEMP, 100, 0);
  record("CABIN ALT", s.CABINALT, 1000, ModelledCabinAltitude);
  record("CABIN ROC", s.CABINROC, 10000, ModelledCabinRate);
  getter("NAV LIGHT", GetNavLights());
  getter("LNDNG LGT", GetLandingLights());
  record("BRK TMP", s.BRAKETEMP, 1000, 0);
}

const char* TestSignalLabel(int signal) {
  return signal >= 0 && signal < kTestSignals ? kTestSignalTable[signal].label : "";
}

int TestSignalOffered(int signal) { return signal >= 0 && signal < kTestSignals && SignalOffered(signal) ? 1 : 0; }

const char* ExerciseTitle(int exercise) { return kExerciseTexts[ValidExercise(exercise) - 1].title; }

int TestSignalState(int signal) {
  if (signal < 0 || signal >= kTestSignals) return 0;
  return AvarReal(kTestSignalTable[signal].variable) != 0.0 ? 1 : 0;
}

int ToggleTestSignal(int signal) {
  if (signal < 0 || signal >= kTestSignals || !SignalOffered(signal)) return 0;
  LogFormat("Test FS signal %s toggled", kTestSignalTable[signal].label);
  return ExecCalculatorCode(kTestSignalTable[signal].toggle, 0) == 1 ? 1 : 0;
}

const char* ExercisePrompt(int exercise) {
  const CheckRideRec& c = CheckRideState;
  switch (exercise) {
    case kExerciseEmergencyLanding: return c.EngineArmed ? "Land Aircraft Safely" : "";
    case kExerciseSteepTurn:
      if (!c.SteepTurnArmed) return "";
      // State 0 means the manoeuvre has not begun. Any later state asks the pilot to carry on
      // until it is complete.
      return c.TurnState == 0 ? "Start Turn When Ready" : "Hold Turn Until Complete";
    case kExerciseStallRecovery:
      if (!c.StallArmed) return "";
      return c.StallState == 0 ? "Execute Stall When Ready" : "Execute Stall Recovery";
    default: return "";
  }
}

int ExerciseArmed(int exercise) {
  const CheckRideRec& c = CheckRideState;
  switch (exercise) {
    case kExerciseEmergencyLanding: return c.EngineArmed ? 1 : 0;
    case kExerciseSteepTurn: return c.SteepTurnArmed ? 1 : 0;
    case kExerciseStallRecovery: return c.StallArmed ? 1 : 0;
    default: return 0;
  }
}

void DrawCockpitView() {
  WritePageHeader(kCockpitViewScreen + 1, 2, "Cockpit", kPageCockpit);
  char text[kScreenTextSize], value[24];
  FormatAltitude(FlightSensors.altitude, ProfileSettings.Altitude, 0, value, 12);
  std::snprintf(text, sizeof text, "ALT   : %s", value);
  Small(2, kAlignLeft, text, kColourGreen);
  FormatSpeed(static_cast<int>(FlightSensors.indicatedAirspeed), ProfileSettings.Speed, 0, value, 12);
  std::snprintf(text, sizeof text, "IAS   : %s", value);
  Small(3, kAlignLeft, text, kColourGreen);
  // Adding a half rounds to the nearest degree, and the remainder keeps the result below 360:
  // 359.7 becomes 360 and is shown as 000.
  std::snprintf(text, sizeof text, "HDG   : %03d", static_cast<int>(FlightSensors.headingMagnetic + 0.5) % 360);
  Small(4, kAlignLeft, text, kColourGreen);
  std::snprintf(text, sizeof text, "V/S   : %d", FlightSensors.verticalSpeed);
  Small(5, kAlignLeft, text, kColourGreen);
  const int gear = GetGearPosition();
  std::snprintf(text, sizeof text, "GEAR  : %s", gear ? "DOWN" : "UP");
  Small(6, kAlignLeft, text, kColourGreen);
  int left = 0, right = 0;
  // Both angles are fetched, but the row shows only the left one.
  GetFlapAngles(&left, &right);
  std::snprintf(text, sizeof text, "FLAPS : %d", left);
  Small(7, kAlignLeft, text, kColourGreen);
  std::snprintf(text, sizeof text, "A/P   : %s", GetAutopilot() ? "ON" : "OFF");
  Small(8, kAlignLeft, text, kColourGreen);
  std::snprintf(text, sizeof text, "P/BRK : %s", GetParkingBrake() ? "SET" : "OFF");
  Small(9, kAlignLeft, text, kColourGreen);
  const UnattendedStateRec& u = UnattendedState;
  char reasons[64];
  // An unarmed check passes 0 instead of its stored reasons. The row then reads "OFF" in green,
  // and red needs both the armed flag and a reason.
  IbbReasonText(u.IbbArmed ? u.IbbReasons : 0, reasons, sizeof reasons);
  std::snprintf(text, sizeof text, "UNATTENDED: %s", u.IbbArmed ? reasons : "OFF");
  Small(10, kAlignLeft, text, u.IbbArmed && u.IbbReasons ? kColourRed : kColourGreen);
  AddLskLabel(12, "UNATTENDED>");
  AddLskLabel(6, "<RETURN");
  // The UNATTENDED key carries the same code as the first page key, 101, so both ask for the same
  // action. Neither function below handles this page, so its codes are acted on by the owner of
  // page 75.
  BindLineSelectKeys(0, 0, 0, 0, 0, kCodeReturn, 0, 0, 0, 0, 0, 101);
  BindPageKeys(101, 102, 0, 1);
  PageLive = 1;
}

int DrawInFlightPage(int page) {
  switch (page) {
    case kPageInformation: DrawInformation(); return 1;
    case kPageSystemsData: DrawSystemsData(); return 1;
    case kPageSignalTest: DrawSignalTest(); return 1;
    case kPageCheckInstructions: DrawInstructions(); return 1;
    case kPageRestrictions: DrawRestrictions(); return 1;
    default: return 0;
  }
}

// The result tells whether the page belongs here, not whether the code did anything. An unbound
// code on one of these pages still returns 1.
int InFlightPageCode(int page, int code) {
  switch (page) {
    case kPageInformation: InformationCode(code); return 1;
    case kPageSystemsData: SystemsDataCode(code); return 1;
    case kPageSignalTest: SignalTestCode(code); return 1;
    case kPageCheckInstructions: InstructionsCode(code); return 1;
    case kPageRestrictions: RestrictionsCode(code); return 1;
    default: return 0;
  }
}

void ResetInFlightPagesState() {
  InFlightPages = InFlightPagesRec{};
  // Setting the count to 0 is enough to empty the list, since the rows are read only below it.
  RestrictionCount = 0;
}

}  // namespace vt
