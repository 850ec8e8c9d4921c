// The VCOM's versions of the shared in-flight pages: Instructions (52), Information (59), Interface
// Data (60) and Test FS Signals (66). Their function keys give the codes the shared cases act on
// (Device/InFlightPages).
#include <cstdio>

#include "Device/InFlightPages.h"
#include "Device/PageModel.h"
#include "Device/PageRenderer.h"
#include "Device/ScreenTable.h"
#include "Foundation/Profile.h"
#include "Foundation/Units.h"
#include "Monitor/CheckRide.h"
#include "Vcom/VcomFrame.h"
#include "Vcom/VcomPages.h"

namespace vt {

namespace {

// The last argument passed to FormatWeight is capped at 10 and otherwise follows the buffer: the
// 24-byte buffer of page 59 passes 10, while an 8-byte one would pass 7.
void WeightText(char* out, int size, int pounds) {
  FormatWeight(pounds, ProfileSettings.Weight, 0, out, size > 11 ? 10 : size - 1);
}

// ---- 52 -----------------------------------------------------------------------------------------
struct VcomExerciseText {
  // Drawn on rows 4 to 8 while the exercise is not armed; once it is armed, a single prompt on row
  // 9 takes their place.
  const char* lines[5];
  // The key prompt of row 11 before arming; cancel takes the same row afterwards.
  const char* start;
  const char* cancel;
};
// DrawInstructions picks the entry by exercise number minus one, so the entries must stay in the
// order of the exercise constants: emergency landing, steep turn, stall recovery.
constexpr VcomExerciseText kExercises[3] = {
    {{"This test will temporarily fail one", "engine.  You must then land the air-",
      "craft safely to pass this test.  You", "may press F9 at any time to end the ",
      "test and re-enable the disabled engine."},
     "F1=Start Emergency  F9=End Test",
     "F9=Cancel test, re-enable engine"},
    {{"This test requires that you enter a ", "steep turn of at least 40 degree bank,",
      "hold that angle of bank thru a 360 de-", "gree turn, then level out without loss",
      "or gain of more than 150 feet altitude."},
     "F1=Start Test  F9=End Test",
     "F9=Cancel test"},
    {{"This test requires that you enter a ", "full stall of the aircraft lasting at,",
      "least 3 seconds, then recover to a nor-", "mal flight attitude without loss of ",
      "more than 400 feet of altitude."},
     "F1=Start Test  F9=End Test",
     "F9=Cancel test"},
};

void DrawInstructions() {
  int exercise = InFlightPages.Exercise;
  // A number outside the three exercises becomes the emergency landing, which keeps the table
  // index below within 0 to 2.
  if (exercise < kExerciseEmergencyLanding || exercise > kExerciseStallRecovery) exercise = kExerciseEmergencyLanding;
  // The corrected number is stored back, so whatever reads the exercise later finds the one this
  // page has drawn.
  InFlightPages.Exercise = exercise;
  const VcomExerciseText& t = kExercises[exercise - 1];
  WriteVcomPageHeader("Instructions", kPageCheckInstructions);
  VcomText(2, kVcomCentre, ExerciseTitle(exercise), kColourWhite);
  // The armed state decides both the text and the keys: before arming the page offers F1 and F9,
  // afterwards F9 alone, so a running exercise can be ended but not started again from here.
  if (!ExerciseArmed(exercise)) {
    for (int i = 0; i < 5; ++i) VcomLine(4 + i, 1, t.lines[i]);
    VcomText(11, kVcomCentre, t.start, kColourBlue);
    VcomKeys(VcomF(1) | VcomF(9));
  } else {
    VcomText(9, kVcomCentre, ExercisePrompt(exercise), kColourWhite);
    VcomText(11, kVcomCentre, t.cancel, kColourBlue);
    VcomKeys(VcomF(9));
  }
  // An empty result draws nothing. Row 10 is free in both layouts, which use rows 4 to 8 or row 9,
  // and row 11 for the prompt.
  if (CheckRideState.Result[0]) VcomText(10, kVcomCentre, CheckRideState.Result, kColourRed);
  PageLive = 1;
}

// ---- 59 -----------------------------------------------------------------------------------------
void DrawInformation() {
  WriteVcomPageHeader("Information", kPageInformation);
  InformationFigures f;
  // Must run before the weights table is built, because the table copies the pounds out of f when
  // it is initialised.
  MeasureInformation(&f);
  char value[24];
  struct {
    const char* label;
    int pounds;
  } const weights[] = {{"ZFW    :", f.Zfw}, {"PAYLOAD:", f.Payload}, {"FUEL WT:", f.Fuel}, {"XTRA WT:", f.Extra},
                       {"GRS WGT:", f.Gross}};
  // The five weights fill rows 2 to 6. The holding line starts at the fixed row 7, so a sixth
  // weight would be drawn over it.
  int row = 2;
  for (const auto& w : weights) {
    VcomLine(row, 1, w.label);
    WeightText(value, sizeof value, w.pounds);
    VcomLine(row++, 10, value);
  }
  VcomLine(7, 1, "HOLDING:");
  VcomLine(7, 10, f.Holding);
  VcomLine(8, 1, "GROUND :");
  VcomLine(8, 10, f.Ground);
  // The same place field serves both cases; Planned only selects whether it is labelled as the
  // next waypoint or the nearest one.
  VcomText(2, 20, f.Planned ? "NEXT WP:" : "NEAREST:", kColourWhite);
  VcomText(2, 29, f.Place, kColourWhite);
  VcomLine(3, 20, "HDG    :");
  VcomTextF(3, 29, kColourGreen, "%d", f.Heading);
  VcomLine(4, 20, "DIST   :");
  // A negative distance is shown as 0, unlike a negative range, which is shown as N/A below.
  VcomTextF(4, 29, kColourGreen, "%d", f.Distance < 0 ? 0 : f.Distance);
  VcomLine(5, 20, "RANGE  :");
  // Zero is still a valid range and is formatted in the profile's distance unit; only a negative
  // value means there is no figure.
  if (f.Range >= 0) FormatDistance(f.Range, ProfileSettings.Distance, 0, value, 10);
  else std::snprintf(value, sizeof value, "N/A");
  VcomLine(5, 29, value);
  VcomLine(6, 20, "MAX G  :");
  VcomTextF(6, 29, kColourGreen, "%1.4f", f.MaxG);
  VcomLine(7, 20, "MIN G  :");
  VcomTextF(7, 29, kColourGreen, "%1.4f", f.MinG);
  VcomLine(8, 20, "MAX BNK:");
  VcomTextF(8, 29, kColourGreen, "%d", f.MaxBank);
  VcomLine(9, 1, "GATE   :");
  VcomLine(9, 10, f.Gate);
  VcomText(11, kVcomCentre, "F1=Manifest F2=Interface F9=Return", kColourBlue);
  VcomKeys(VcomF(1) | VcomF(2) | VcomF(3) | VcomF(9) | kVcomRst);
  PageLive = 1;
}

// ---- 60 -----------------------------------------------------------------------------------------
void DrawInterfaceData() {
  WriteVcomPageHeader("Interface Data", kPageSystemsData);
  SignalFigure rows[kSystemsSignals];
  MeasureSystemsSignals(rows);
  // Rows 2..9 at column 1 (value at 11); the brake temperature beside the belts at column 22.
  static const char* const kLabels[kSystemsSignals] = {"BELTS",     "SMOKING ",  "GALLY PWR", "CABIN TMP", "CABIN ALT",
                                                       "CABIN ROC", "NAV LIGHT", "LNDNG LGT", "BRK TMP"};
  // Labels, rows and measured figures share one index. Reordering one of them alone would put a
  // value beside the wrong label.
  static const int kRows[kSystemsSignals] = {2, 3, 4, 5, 6, 7, 8, 9, 2};
  for (int i = 0; i < kSystemsSignals; ++i) {
    // The right-hand column belongs to the last index, not to a named signal. A signal appended to
    // the list would take over that column, so the new order, kRows and this test have to be
    // changed together.
    const bool right = i == kSystemsSignals - 1;
    VcomLine(kRows[i], right ? 22 : 1, kLabels[i]);
    VcomTextF(kRows[i], right ? 30 : 11, kColourGreen, "%5d %s", rows[i].Value, rows[i].Source);
  }
  VcomText(11, kVcomCentre, "F1=Signals F2=Belts F3=Smoking F9=Retrn", kColourBlue);
  VcomKeys(VcomF(1) | VcomF(2) | VcomF(3) | VcomF(9) | kVcomRst);
  PageLive = 1;
}

// ---- 66 -----------------------------------------------------------------------------------------
void DrawSignalTest() {
  WriteVcomPageHeader("Test FS Signals", kPageSignalTest);
  static const char* const kLabels[kTestSignals] = {"F1=NO SMOKING ......", "F2=SEATBELTS .......",
                                                    "F3=NAV LIGHTS ......", "F4=LANDING LIGHTS ..",
                                                    "F5=ENG1 ANTI-ICE ...", "F6=WING DEICE .....",
                                                    "F7=PROP DEICE ....."};
  // F9 and RST are there from the start; the loop adds a toggle key for each signal that is
  // offered.
  int keys = VcomF(9) | kVcomRst;
  for (int i = 0; i < kTestSignals; ++i) {
    // Read once per signal and used for both colour and key, so a grey row never has its key
    // enabled. The On or Off state is shown either way.
    const bool offered = TestSignalOffered(i) != 0;
    VcomText(2 + i, 4, kLabels[i], offered ? kColourGreen : kColourGrey);
    VcomLine(2 + i, 25, TestSignalState(i) ? "On" : "Off");
    // Index 0 gives F1 and index 6 gives F7. The labels carry the same numbers as fixed text, so a
    // change of order must be made in both.
    if (offered) keys |= VcomF(i + 1);
  }
  VcomText(11, kVcomCentre, "F1-F7=Toggle Signal   F9=Return", kColourBlue);
  VcomKeys(keys);
  PageLive = 0;
}

}  // namespace

// The one entry point of these four pages. Each draw function writes its header, text, key mask
// and PageLive in a single pass; for any other page number nothing is drawn or changed, and the 0
// tells the caller so.
int DrawVcomInFlightPage(int page) {
  switch (page) {
    case kPageCheckInstructions: DrawInstructions(); break;
    case kPageInformation: DrawInformation(); break;
    case kPageSystemsData: DrawInterfaceData(); break;
    case kPageSignalTest: DrawSignalTest(); break;
    default: return 0;
  }
  return 1;
}

}  // namespace vt
