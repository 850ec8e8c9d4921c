// The notices of the start-up sequence (NoticePages.h).
#include "Device/NoticePages.h"

#include <cstdio>

#include "Device/PageModel.h"
#include "Device/PageRenderer.h"
#include "Device/ScreenTable.h"
#include "Device/StartUp.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Profile.h"
#include "SimLink/VariableAccess.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AircraftIdentification.h"
#include "WorldData/AirlineConfig.h"

namespace vt {

namespace {

constexpr int kPagePreflightMenu = 10;
constexpr int kCodeContinue = 1;     // page 4 CONTINUE>; page 3 <SIGN ON
constexpr int kCodeSkipTest = 2;     // page 3 SKIP TEST>
constexpr int kCodeReturn = 9;
constexpr int kCodeReset = 10;       // INIT RST

void Small(int row, const char* text, int colour = kColourGreen) {
  AddScreenText(row, kAlignCentre, kFontSmall, text, colour);
}
void SmallLines(int row, const char* const* lines, int count) {
  for (int i = 0; i < count; ++i) Small(row + i, lines[i]);
}
// A label and a value from outside on one small left-aligned row ("Model: B738").
void Field(int row, const char* label, const char* value) {
  char text[kScreenTextSize];
  std::snprintf(text, sizeof text, "%s%s", label, value && value[0] ? value : "-");
  AddScreenText(row, kAlignLeft, kFontSmall, text, kColourGreen);
}

void Redraw(int page) {
  SetPage(page);
  DrawVcduPage();
}

void Keys(int l6, int r6) {
  BindLineSelectKeys(0, 0, 0, 0, 0, l6, 0, 0, 0, 0, 0, r6);
  BindPageKeys(0, 0, 0, 1);
  PageLive = 0;
}

// ---- page 2 -------------------------------------------------------------------------------------
void DrawResolveModel() {
  WritePageHeader(1, 1, "Resolve Model", kPageResolveModel);
  Small(2, "The simulator names this");
  Small(3, "aircraft:");
  Field(4, "", SimAircraft.Title);
  Field(5, "Model: ", SimAircraft.Model);
  Field(6, "ATC type: ", SimAircraft.AtcType);
  Field(7, "Reg: ", SimAircraft.Registration);
  Small(8, "Resolved as type:");
  Small(9, AircraftConfig.TYPE[0] ? AircraftConfig.TYPE : "(none)", kColourWhite);
  AddLskLabel(6, "<RETURN");
  Keys(kCodeReturn, 0);
}

// ---- page 3 -------------------------------------------------------------------------------------
void DrawSignOnNotice() {
  WritePageHeader(1, 1, "Notice", kPageSignOnNotice);
  static const char* const kLines[] = {"The sign-on stopped", "before the data folders", "were tested.",
                                       "Sign on again, or sign", "on without the write", "test of the folders."};
  SmallLines(3, kLines, 6);
  AddLskLabel(6, "<SIGN ON");
  AddLskLabel(12, "SKIP TEST>");
  Keys(kCodeContinue, kCodeSkipTest);
}

void SignOnNoticeCode(int code) {
  if (code == kCodeSkipTest) {
    LogMessage("Sign-on without the write test");
    SignOnWithoutWriteTest = 1;
  } else if (code != kCodeContinue && code != kCodeReset) {
    return;
  }
  ProfileLoaded = 0;  // the configuration is read again by the sequence
  IA();
}

// ---- page 4 -------------------------------------------------------------------------------------
void DrawLoadMapNotice() {
  WritePageHeader(1, 1, "Notice", kPageLoadMapNotice);
  char text[kScreenTextSize];
  Small(2, "The load or fuel map of");
  std::snprintf(text, sizeof text, "'%s.cfg'", AircraftConfig.TYPE);
  Small(3, text, kColourWhite);
  static const char* const kLines[] = {"does not match the fuel", "or payload of its",
                                       "aircraft.cfg. Default",   "mapping will be used.",
                                       "Review its load maps in"};
  SmallLines(4, kLines, 5);
  Small(9, "Valtorine\\Aircraft\\Maps", kColourWhite);
  AddLskLabel(12, "CONTINUE>");
  Keys(0, kCodeContinue);
}

// ---- page 7 -------------------------------------------------------------------------------------
void DrawWrongAircraft() {
  WritePageHeader(1, 1, "Wrong Aircraft", kPageWrongAircraft);
  char text[kScreenTextSize];
  char atc[kSimTextSize] = "";
  GetAvar("(A:ATC AIRLINE, string)", nullptr, nullptr, atc, sizeof atc);
  std::snprintf(text, sizeof text, "%s %s", AircraftConfig.TYPE, AircraftConfig.REG);
  Small(2, text, kColourWhite);
  Small(3, "has the ATC airline:");
  std::snprintf(text, sizeof text, "'%s'", atc);
  Small(4, text, kColourWhite);
  std::snprintf(text, sizeof text, "To fly for %s", AirlineConfig.SHORTNAME[0] ? AirlineConfig.SHORTNAME : AirlineConfig.NAME);
  Small(5, text);
  Small(6, "it must be:");
  std::snprintf(text, sizeof text, "'%s'", AirlineConfig.ATCNAME);
  Small(7, text, kColourWhite);
  static const char* const kRemedies[] = {"Select another aircraft,", "change its atc_airline,",
                                          "or lift the airline's", "restriction."};
  SmallLines(8, kRemedies, 4);
  AddLskLabel(6, "<RETURN");
  Keys(kCodeReturn, 0);
}

// ---- page 33 ------------------------------------------------------------------------------------
void DrawMonitorUnreachable() {
  WritePageHeader(1, 1, "Configuration Error", kPageMonitorUnreachable);
  static const char* const kLines[] = {"The flight monitor gauge", "of this aircraft does",
                                       "not answer. Check the",    "documentation and its",
                                       "place in panel.cfg, then", "reload the aircraft."};
  SmallLines(3, kLines, 6);
  AddLskLabel(6, "<RETRY");
  Keys(kCodeReset, 0);
}

}  // namespace

int DrawNoticePage(int page) {
  switch (page) {
    case kPageResolveModel:
      DrawResolveModel();
      return 1;
    case kPageSignOnNotice:
      DrawSignOnNotice();
      return 1;
    case kPageLoadMapNotice:
      DrawLoadMapNotice();
      return 1;
    case kPageWrongAircraft:
      DrawWrongAircraft();
      return 1;
    case kPageMonitorUnreachable:
      DrawMonitorUnreachable();
      return 1;
    default:
      return 0;
  }
}

int NoticePageCode(int page, int code) {
  switch (page) {
    case kPageResolveModel:
    case kPageWrongAircraft:
      // The pilot changes the aircraft (or its configuration) and signs on again.
      if (code == kCodeReturn || code == kCodeReset) Redraw(kPageSignOn);
      return 1;
    case kPageSignOnNotice:
      SignOnNoticeCode(code);
      return 1;
    case kPageLoadMapNotice:
      // The working map was dropped by the check: the flight goes on with the default mapping.
      if (code == kCodeContinue || code == kCodeReset) Redraw(kPagePreflightMenu);
      return 1;
    case kPageMonitorUnreachable:
      if (code == kCodeReset) ReinitializeAcars();
      return 1;
    default:
      return 0;
  }
}

}  // namespace vt
