// The VCOM's career pages: Statistics (5), the last landing and the flight's fuel from the flight
// record's figures, and Congratulations (49), the level the pilot reached and what the next one
// asks. Their keys are the shared cases' (Device/StatisticsPages, Device/ArrivalPages).
#include <cstdio>
#include <cstdlib>

#include "Device/ArrivalPages.h"
#include "Device/RecordPages.h"
#include "Device/ScreenTable.h"
#include "Device/StatisticsPages.h"
#include "Foundation/Profile.h"
#include "Foundation/Units.h"
#include "Record/PilotTotals.h"
#include "Vcom/VcomFrame.h"
#include "Vcom/VcomPages.h"
#include "WorldData/AircraftConfig.h"

namespace vt {

namespace {

// ---- 5 ------------------------------------------------------------------------------------------
const char* TurbulenceText(int level) {
  static const char* const kLevels[] = {"None", "Light", "Moderate", "Heavy", "Severe"};
  return level >= 0 && level <= 4 ? kLevels[level] : "N/A";
}

void DrawStatistics() {
  const LandingStatsRec& s = LandingStats;
  const ProfileSettingsRec& p = ProfileSettings;
  WriteVcomPageHeader("Statistics", kPageStatistics);
  char text[24];
  FormatSpeed(s.GroundSpeed, p.Speed, 0, text, 5);
  VcomTextF(2, 5, kColourGreen, "Ground Speed : %s", text);
  VcomTextF(3, 5, kColourGreen, "Landing Speed: %d FPM", std::abs(s.VerticalSpeed));
  // The flight record keeps the G extremes in ten-thousandths.
  VcomTextF(4, 5, kColourGreen, "Minimum Gs   : %1.2f", s.MinG / 10000.0);
  VcomTextF(5, 5, kColourGreen, "Maximum Gs   : %1.2f", s.MaxG / 10000.0);
  VcomTextF(6, 5, kColourGreen, "Maximum Turb : %s", TurbulenceText(s.MaxTurbulence));
  const int burn = s.InitialFuel - s.FuelAboard;
  const int density = AircraftConfig.FUELTYPE > 0 ? AircraftConfig.FUELTYPE : 67;
  FormatFuel(burn, p.Liquid, 0, density, text, 12);
  VcomTextF(7, 5, kColourGreen, "Fuel Burn    : %s", text);
  // A flight of less than a minute burns its fuel in that minute.
  const int minutes = s.FlightMinutes > 0 ? s.FlightMinutes : 1;
  FormatFuel(burn / minutes * 60, p.Liquid, 0, density, text, 12);
  VcomTextF(8, 5, kColourGreen, "Fuel Burn PPH: %s", text);
  VcomTextF(9, 5, kColourGreen, "Fault Code   : %d", s.FaultCode);
  VcomText(11, kVcomCentre, "F9=Return", kColourBlue);
  VcomKeys(VcomF(9) | kVcomRst);
  PageLive = 0;
}

// ---- 49 -----------------------------------------------------------------------------------------
void DrawCongratulations() {
  HistoryFiguresRec h;
  ComputeHistoryFigures(&h);
  BeginScreen(kPageCongratulations);
  VcomText(1, kVcomCentre, "Congratulations!", kColourWhite);
  VcomTextF(3, kVcomCentre, kColourGreen, "You Have Achieved Level %d!", h.Level);
  VcomTextF(4, kVcomCentre, kColourGreen, "<<< %s >>>", h.LevelName);
  VcomTextF(5, kVcomCentre, kColourGreen, "Pay rate will be $%d.00/hour", h.Pay);
  if (!h.Top) {
    // The next level is reached through the level table's row of the present level.
    const PilotLevelRow& next = PilotLevelTable[h.Level];
    VcomTextF(7, kVcomCentre, kColourGreen, "Advancement to level %d will require", h.Level + 1);
    VcomTextF(8, kVcomCentre, kColourGreen, "%d flights, %d more hours, and an", next.Flights, next.Hours);
    VcomTextF(9, kVcomCentre, kColourGreen, "average score of %d for this level.", next.AverageScore);
  }
  VcomText(11, kVcomCentre, "F1=Proceed", kColourBlue);
  VcomKeys(VcomF(1));
  PageLive = 0;
}

}  // namespace

int DrawVcomCareerPage(int page) {
  switch (page) {
    case kPageStatistics: DrawStatistics(); break;
    case kPageCongratulations: DrawCongratulations(); break;
    default: return 0;
  }
  return 1;
}

}  // namespace vt
