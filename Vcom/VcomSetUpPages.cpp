// The VCOM's versions of the shared set-up pages: Load Complete (22), Refueling (31), Review
// Manifest (41) and Reconciliation (64). Their function keys give the codes the shared cases act on
// (Device/FlightPages, Device/SetUpPages); only page 22's F3 is handed on as the release request.
#include <cstdio>
#include <cstring>

#include "Cabin/Manifest.h"
#include "Device/FlightPages.h"
#include "Device/LoadingPages.h"
#include "Device/MessageQueue.h"
#include "Device/PageModel.h"
#include "Device/PageRenderer.h"
#include "Device/ScreenTable.h"
#include "Device/SetUpPages.h"
#include "Foundation/Profile.h"
#include "Foundation/Units.h"
#include "Monitor/Readiness.h"
#include "Monitor/WeatherHolds.h"
#include "Vcom/VcomFrame.h"
#include "Vcom/VcomPages.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Airports.h"
#include "WorldData/Schedule.h"

namespace vt {

namespace {

void WeightText(char* out, int size, int pounds) {
  FormatWeight(pounds, ProfileSettings.Weight, 0, out, size > 11 ? 10 : size - 1);
}

// ---- 22 -----------------------------------------------------------------------------------------
void DrawLoadComplete() {
  WriteVcomPageHeader("Load Complete", kPageLoadComplete);
  const int problems = ReadyToFlyCheck(0);
  int keys = VcomF(9);
  bool row11 = false;
  if (problems > 0) {
    VcomLine(2, kVcomCentre, "Not Cleared for Departure:");
    WriteReadinessRows(4, 6, 6);
    if (OverrideOffered && FaultOverride[1] == 0) {
      VcomText(11, 5, "F2=Override *", kColourBlue);
      keys |= VcomF(2);
      row11 = true;
    }
  } else if (GroundHold[0] != 0 || GroundHold[1] != 0) {
    VcomLine(5, kVcomCentre, "WEATHER HOLD");
    VcomLine(6, kVcomCentre, WeatherHoldScope());
    VcomText(7, kVcomCentre, WeatherHoldReason(), kColourWhite);
    if (PendingReply.Pending) {
      VcomText(9, kVcomCentre, "(Release Requested)", kColourWhite);
    } else {
      VcomText(11, 2, "F3=Request Release", kColourBlue);
      keys |= VcomF(3);
      row11 = true;
    }
  } else {
    VcomLine(5, kVcomCentre, "CLEARED FOR DEPARTURE");
    const bool commit = AirlineConfig.STRICTMODE == 1;
    VcomTextF(9, kVcomCentre, kColourWhite, "Press F1 to %s Flight %d to %s", commit ? "COMMIT" : "Start",
              CurrentFlight.FlightNo, CurrentFlight.Dest);
    VcomText(11, 1, commit ? "F1=COMMIT" : "F1=Start", kColourBlue);
    VcomText(11, 11, "F4=Pushback", PageParkingBrake ? kColourBlue : kColourGrey);
    keys |= VcomF(1) | VcomF(4);
    row11 = true;
  }
  if (row11) VcomText(11, 24, "F9=Return", kColourBlue);
  else VcomText(11, kVcomCentre, "F9=Return", kColourBlue);
  VcomKeys(keys);
  PageLive = 1;
}

// ---- 31 -----------------------------------------------------------------------------------------
void DrawRefuelling() {
  IdentifyCurrentAirport();
  WriteVcomPageHeader("Refueling", kPageRefuelling);
  VcomTextF(2, kVcomCentre, kColourGreen, "Refueling at %s", CurrentAirport.Icao[0] ? CurrentAirport.Icao : "----");
  char distance[16] = "N/A", fuel[16] = "N/A";
  const int nm = RefuellingDistance();
  if (nm >= 0) FormatDistance(nm, ProfileSettings.Distance, 0, distance, 12);
  const int needed = RefuellingFuel();
  if (needed > 0)
    FormatFuel(needed, ProfileSettings.Liquid, 0, AircraftConfig.FUELTYPE > 0 ? AircraftConfig.FUELTYPE : 67, fuel, 12);
  VcomTextF(3, kVcomCentre, kColourGreen, "Destination: %s Distance: %s", CurrentFlight.Dest, distance);
  VcomTextF(4, kVcomCentre, kColourGreen, "Estimated Fuel Required: %s", fuel);
  VcomText(6, kVcomCentre, "Refuel now, press F1 when complete", kColourWhite);
  VcomText(11, kVcomCentre, "F1=Proceed    F9=Cancel Flight", kColourBlue);
  VcomKeys(VcomF(1) | VcomF(9));
  PageLive = 0;
}

// ---- 41 -----------------------------------------------------------------------------------------
void DrawManifest() {
  WriteVcomPageHeader("Review Manifest", kPageManifestReview);
  const int leg = CurrentFlight.Leg >= 0 && CurrentFlight.Leg < kManifestLegs ? CurrentFlight.Leg : 0;
  const ManifestLeg& m = ManifestTable.Leg[leg];
  const int lines = m.LineCount < 0 ? 0 : m.LineCount > kManifestLines ? kManifestLines : m.LineCount;
  if (lines == 0) {
    VcomLine(6, kVcomCentre, "Manifest not available");
    VcomText(11, kVcomCentre, "F9=Return", kColourBlue);
    VcomKeys(VcomF(9));
    PageLive = 0;
    return;
  }
  const int screens = (lines + kManifestLinesPerScreen - 1) / kManifestLinesPerScreen;
  SubPage = FirstIfOutside(SubPage, screens);
  for (int i = 0; i < kManifestLinesPerScreen; ++i) {
    const int n = SubPage * kManifestLinesPerScreen + i;
    if (n >= lines) break;
    const ManifestLine& l = m.Line[n];
    char weight[16];
    WeightText(weight, sizeof weight, l.Weight);
    VcomTextF(2 + i, 1, kColourGreen, "%3d %-6.6s %-20.20s %-7s", l.Count, l.Category, l.Description, weight);
  }
  int keys = VcomF(9);
  if (SubPage + 1 < screens) {
    VcomText(10, 2, "F1=Next", kColourBlue);
    keys |= VcomF(1);
  }
  if (SubPage > 0) {
    VcomText(11, 2, "F2=Previous", kColourBlue);
    keys |= VcomF(2);
  }
  if (lines > kManifestLinesPerScreen) {
    VcomText(10, 15, "F3=First", kColourBlue);
    VcomText(11, 15, "F4=Last", kColourBlue);
    keys |= VcomF(3) | VcomF(4);
  }
  VcomText(11, 29, "F9=Return", kColourBlue);
  VcomKeys(keys);
  PageLive = 0;
}

// ---- 64 -----------------------------------------------------------------------------------------
void DrawReconcile() {
  MeasureLoadProgress();
  const LoadProgressRec& p = LoadProgress;
  WriteVcomPageHeader("Reconciliation", kPageReconcile);
  if (LoadReconciled == 1) {
    VcomLine(9, kVcomCentre, "Aircraft and Manifest Agree");
    VcomText(11, kVcomCentre, "F1=Proceed   F9=Return", kColourBlue);
    VcomKeys(VcomF(1) | VcomF(9) | kVcomRst);
    PageLive = 1;
    return;
  }
  char a[16], b[16];
  VcomText(2, 10, "Manifest  Aircraft   Differ", kColourBlue);
  VcomLine(3, 1, "PAX    :");
  VcomLine(4, 1, "Payload:");
  VcomLine(5, 1, "Fuel   :");
  VcomTextF(3, 9, kColourWhite, "  %7d   %7d", p.Passengers, p.Boarded);
  WeightText(a, sizeof a, p.PayloadPlanned);
  WeightText(b, sizeof b, p.PayloadAboard);
  VcomTextF(4, 9, kColourWhite, "  %7s   %7s", a, b);
  WeightText(a, sizeof a, p.FuelPlanned);
  WeightText(b, sizeof b, p.FuelAboard);
  VcomTextF(5, 9, kColourWhite, "  %7s   %7s", a, b);
  VcomText(3, 31, p.PassengerText, kColourWhite);
  VcomText(4, 31, p.PayloadText, kColourWhite);
  VcomText(5, 31, p.FuelText, kColourWhite);
  VcomText(7, kVcomCentre, "Enter F1 or F2 for which is correct", kColourWhite);
  VcomText(8, kVcomCentre, "You may adjust A/C weights manually", kColourWhite);
  VcomText(9, kVcomCentre, "Press F3 to Revise passenger counts", kColourWhite);
  const AircraftConfigRec& ac = AircraftConfig;
  if (ac.NOLOAD > 0 && ac.NOLOADFUEL > 0) VcomText(10, kVcomCentre, "Payload/Fuel Autoload Suppressed", kColourRed);
  else if (ac.NOLOAD > 0) VcomText(10, kVcomCentre, "Payload Autoload Suppressed", kColourRed);
  else if (ac.NOLOADFUEL > 0) VcomText(10, kVcomCentre, "Fuel Autoload Suppressed", kColourRed);
  VcomText(11, 1, "F1=Aircraft", kColourBlue);
  VcomText(11, 13, "F2=Manifest", kColourBlue);
  VcomText(11, 25, "F3=PAX", kColourBlue);
  VcomText(11, 32, "F9=Retrn", kColourBlue);
  VcomKeys(VcomF(1) | VcomF(2) | VcomF(3) | VcomF(9) | kVcomRst);
  PageLive = 1;
}

}  // namespace

int DrawVcomSetUpPage(int page) {
  switch (page) {
    case kPageLoadComplete: DrawLoadComplete(); break;
    case kPageRefuelling: DrawRefuelling(); break;
    case kPageManifestReview: DrawManifest(); break;
    case kPageReconcile: DrawReconcile(); break;
    default: return 0;
  }
  return 1;
}

}  // namespace vt
