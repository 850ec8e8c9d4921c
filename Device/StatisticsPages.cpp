// Pages 5 and 6 (StatisticsPages.h).
#include "Device/StatisticsPages.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Device/PageModel.h"
#include "Device/PageRenderer.h"
#include "Device/ScreenTable.h"
#include "Papers/PreflightFile.h"
#include "Foundation/DateTime.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Logbook.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Foundation/Units.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Schedule.h"

namespace vt {

// Draws the landing statistics and the list of the pilot's open flight commitments, and acts on
// the keys of both pages. DrawStatisticsPage and StatisticsPageCode answer 0 for a page that is
// neither, and 1 once they have handled it. The statistics come from this shared record, which the
// drawing itself corrects where fuel or minutes cannot be used. The commitments are read afresh
// from the logbook at each drawing, and OpenCommitmentCount applies the same two tests to them as
// the list does.
LandingStatsRec LandingStats;

namespace {

constexpr int kPagePreflightMenu = 10;
// The list takes screen rows 3 to 6; further commitments are still counted by OpenCommitmentCount
// but not shown.
constexpr int kCommitmentRows = 4;

// The record is the flight being flown (its commitment is done).
bool Done(const logrec& r) { return r.Logno == CurrentFlight.FlightNo && r.Seq == CurrentFlight.Seq && r.Logno > 0; }

// This does not exclude the flight being flown, so callers test Done as well.
bool Commitment(const logrec& r) { return r.Status == 0 && r.PilotNo == ProfileSettings.CurrentPilot; }

// Code 9, bound here to the key beside <RETURN, is the one StatisticsPageCode takes as the way
// back.
void Finish(int page) {
  WritePageHeader(1, 1, page == kPageStatistics ? "Statistics" : "Commitments", page);
  AddLskLabel(6, "<RETURN");
  BindLineSelectKeys(0, 0, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0);
  BindPageKeys(0, 0, 0, 1);
  PageLive = 0;
}

void Line(int row, const char* text, int colour) { AddScreenText(row, kAlignLeft, kFontSmall, text, colour); }

void DrawStatistics() {
  Finish(kPageStatistics);
  LandingStatsRec& s = LandingStats;
  int burnColour = kColourGreen;
  // A burn cannot be negative. With 4000 aboard and 3000 initial, the initial fuel becomes 8000,
  // so the burn shows as 4000, in grey to mark it as a substitute. The new value stays in
  // LandingStats.
  if (s.InitialFuel < s.FuelAboard) {
    LogFormat("Stats Error - Initial Fuel value incorrect = %d / %d", s.InitialFuel, s.FuelAboard);
    s.InitialFuel = 2 * s.FuelAboard;
    burnColour = kColourGrey;
  }
  // At least one minute is needed because the hourly burn below divides by this value.
  if (s.FlightMinutes < 1) {
    LogFormat("Stats Error - Initial Minutes value incorrect = %d", s.FlightMinutes);
    s.FlightMinutes = 1;
    burnColour = kColourGrey;
  }
  char text[kScreenTextSize];
  char value[24];
  int row = 2;
  FormatSpeed(s.GroundSpeed, ProfileSettings.Speed, 0, value, sizeof value);
  std::snprintf(text, sizeof text, "Ground Speed : %s", value);
  Line(row++, text, kColourGreen);
  std::snprintf(text, sizeof text, "Landing Speed: %d FPM", std::abs(s.VerticalSpeed));
  Line(row++, text, kColourGreen);
  // An angle that was not recorded takes no row, and the lines after it move up. Angles are held
  // in hundredths: 250 shows as 2.50.
  if (s.Pitch != kNoLandingAngle) {
    std::snprintf(text, sizeof text, "Landing Pitch: %2.2f", s.Pitch / 100.0);
    Line(row++, text, kColourGreen);
  }
  if (s.Bank != kNoLandingAngle) {
    std::snprintf(text, sizeof text, "Landing Bank : %2.2f", s.Bank / 100.0);
    Line(row++, text, kColourGreen);
  }
  // The G values are held in ten-thousandths: 12500 shows as 1.25.
  std::snprintf(text, sizeof text, "Minimum Gs   : %1.2f", s.MinG / 10000.0);
  Line(row++, text, kColourGreen);
  std::snprintf(text, sizeof text, "Maximum Gs   : %1.2f", s.MaxG / 10000.0);
  Line(row++, text, kColourGreen);
  static const char* const kTurbulence[] = {"None", "Light", "Moderate", "Heavy", "Severe"};
  std::snprintf(text, sizeof text, "Maximum Turb : %s",
                s.MaxTurbulence >= 0 && s.MaxTurbulence <= 4 ? kTurbulence[s.MaxTurbulence] : "N/A");
  Line(row++, text, kColourGreen);
  const int burn = s.InitialFuel - s.FuelAboard;
  const int density = AircraftConfig.FUELTYPE > 0 ? AircraftConfig.FUELTYPE : 67;
  FormatFuel(burn, ProfileSettings.Liquid, 0, density, value, 12);
  std::snprintf(text, sizeof text, "Fuel Burn    : %s", value);
  Line(row++, text, burnColour);
  // Burn per minute times 60: 6000 over 120 minutes gives 50, then 3000 an hour.
  FormatFuel(burn / s.FlightMinutes * 60, ProfileSettings.Liquid, 0, density, value, 12);
  std::snprintf(text, sizeof text, "Fuel Burn PPH: %s", value);
  Line(row++, text, burnColour);
  std::snprintf(text, sizeof text, "Fault Code   : %d", s.FaultCode);
  Line(row, text, kColourGreen);
}

// 1 when the commitment's preflight file can be read.
bool PreflightReadable(const logrec& r) {
  // ReadPreflight is passed only the destination, so the commitment's number and sequence are put
  // in CurrentFlight for the call. Both records are copied first and restored afterwards, so that
  // drawing the list does not disturb the flight being flown.
  const CurrentFlightRec flight = CurrentFlight;
  const PreflightFileRec preflight = PreflightFile;
  CurrentFlight.FlightNo = r.Logno;
  CurrentFlight.Seq = r.Seq;
  const int result = ReadPreflight(r.DST);
  CurrentFlight = flight;
  PreflightFile = preflight;
  return result != -1;
}

void DrawCommitments() {
  Finish(kPageCommitments);
  AddScreenText(2, kAlignLeft, kFontSmall, "Flt   From  To  Expr  Aircraft", kColourWhite);
  int y = 0, d = 0, h = 0, m = 0;
  GetZuluTime(&y, &d, &h, &m);
  int row = 3;
  for (int i = 0; i < LogCount && row < 3 + kCommitmentRows; ++i) {
    const logrec& r = Logbook[i];
    if (!Commitment(r) || Done(r)) continue;
    char aircraft[40];
    std::snprintf(aircraft, sizeof aircraft, "%.15s:%.15s", r.ACType, r.ACID);
    if (std::strlen(aircraft) > 14) aircraft[13] = 0;
    const int elapsed = MinutesBetween(y, d, h, m, std::abs(static_cast<int>(r.OutYear)), r.OutDay, r.OutHour, r.LogOutMin);
    // Whole hours left before the commitment's limit: with DROPHOURS 48 and 130 minutes elapsed,
    // 48 - 2 gives 46. The result goes negative once the limit is passed.
    const int hours = AirlineConfig.DROPHOURS - elapsed / 60;
    char text[64];
    std::snprintf(text, sizeof text, "%5d %4s %4s %4d  %s", r.Logno, r.SRC, r.DST, hours, aircraft);
    // An unreadable preflight file takes precedence over the time left, so red can hide a
    // commitment that is also close to its limit.
    const int colour = !PreflightReadable(r) ? kColourRed : hours < 8 ? kColourYellow : kColourGreen;
    Line(row++, text, colour);
  }
}

}  // namespace

int OpenCommitmentCount() {
  int n = 0;
  for (int i = 0; i < LogCount; ++i)
    if (Commitment(Logbook[i]) && !Done(Logbook[i])) ++n;
  return n;
}

int DrawStatisticsPage(int page) {
  if (page == kPageStatistics)
    DrawStatistics();
  else if (page == kPageCommitments)
    DrawCommitments();
  else
    return 0;
  return 1;
}

int StatisticsPageCode(int page, int code) {
  if (page != kPageStatistics && page != kPageCommitments) return 0;
  // Statistics go back to the page kept in ReturnPages.Stat, commitments to the preflight menu.
  // Codes other than 9 and 10 count as handled but change and redraw nothing.
  if (code == 9)
    SetPage(page == kPageStatistics ? ReturnPages.Stat : kPagePreflightMenu);
  else if (code == 10)
    SetPage(kPageSignOn);
  else
    return 1;
  LogFormat("R:%d", CurrentPage);
  DrawVcduPage();
  return 1;
}

void ResetStatisticsPagesState() { LandingStats = LandingStatsRec{}; }

}  // namespace vt
