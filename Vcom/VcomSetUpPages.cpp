// The VCOM's versions of the shared set-up pages: Load Complete (22), Refueling (31), Aircraft
// Characteristics (39), Review Manifest (41), Revise Flight (53), the airport entry (54) and
// Reconciliation (64). Their function keys give the codes the shared cases act on
// (Device/FlightPages, Device/SetUpPages); page 22's F3 is handed on as the release request, and
// page 54 types its ICAO code with the function keys before handing it to the shared case.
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
#include "Device/SelectionPages.h"
#include "Monitor/FlightStages.h"
#include "Monitor/Readiness.h"
#include "Weather/FuelEstimate.h"
#include "Selection/FlightSelection.h"
#include "Monitor/WeatherHolds.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/ReaderLinks.h"
#include "Vcom/VcomFrame.h"
#include "Vcom/VcomPages.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Airports.h"
#include "WorldData/Schedule.h"

namespace vt {

// Holds what has been typed on the airport entry page between key presses. VcomAirportEntryKey
// changes it and DrawAirportEntry shows it; both the cancel and the done path put a fresh record
// here, so the next entry starts at the first position with nothing typed.
VcomAirportEntryRec VcomAirportEntry;

namespace {

// The last argument is held to 10 for large buffers and is otherwise one below the buffer size: a
// 16-byte buffer passes 10, an 8-byte one passes 7. The size must therefore be at least 1.
void WeightText(char* out, int size, int pounds) {
  FormatWeight(pounds, ProfileSettings.Weight, 0, out, size > 11 ? 10 : size - 1);
}
// A negative amount is shown as zero. An aircraft whose FUELTYPE is zero or negative is formatted
// with type 67, the same fallback that the refueling page uses.
void FuelText(char* out, int size, int pounds) {
  const int type = AircraftConfig.FUELTYPE > 0 ? AircraftConfig.FUELTYPE : 67;
  FormatFuel(pounds < 0 ? 0 : pounds, ProfileSettings.Liquid, 0, type, out, size > 11 ? 10 : size - 1);
}

// ---- 22 -----------------------------------------------------------------------------------------
// The departure begins once the aircraft is pushed back, moves on its own, or flies a ferry leg.
bool DepartureUnderWay() {
  // A ferry leg answers yes at once, without looking at pushback or speed.
  if (SelectionPages.FerryMark) return true;
  if (AircraftSignals.GsxDeparture == 6) return true;  // the ground service's pushback completed
  // Speed alone is not enough, since a pushback also moves the aircraft. Movement above 1.0 counts
  // as the aircraft's own only while neither kind of pushback is active.
  return GroundSpeed > 1.0 && !GsxPushbackActive() && !PushbackActive;
}

// Once the departure is under way this page gives way to the flight menu. Otherwise it shows one
// of three states in a fixed order: readiness problems first, then a weather hold, then the
// clearance. A hold is thus not seen until the problems are gone.
void DrawLoadComplete() {
  if (DepartureUnderWay()) {
    Transit(5);
    // The page is changed before the redraw, because with page 22 still current a redraw would
    // meet the same departure test again. The return keeps the rest of this page from being drawn
    // over the menu.
    SetPage(kPageFlightMenu);
    DrawVcomPage();
    return;
  }
  WriteVcomPageHeader("Load Complete", kPageLoadComplete);
  const int problems = ReadyToFlyCheck(0);
  // The mask starts with F9, and each branch adds a key where it draws that key's prompt, so
  // prompts and active keys must be changed together.
  int keys = VcomF(9);
  // Records whether another prompt already stands on row 11. If so, F9 is drawn at column 24 to
  // leave room for it; if not, it is centred.
  bool row11 = false;
  if (problems > 0) {
    VcomLine(2, kVcomCentre, "Not Cleared for Departure:");
    WriteReadinessRows(4, 6, 6);
    // The override prompt goes away once FaultOverride[1] is no longer 0, and F2 goes off with it.
    if (OverrideOffered && FaultOverride[1] == 0) {
      VcomText(11, 5, "F2=Override *", kColourBlue);
      keys |= VcomF(2);
      row11 = true;
    }
  } else if (GroundHold[0] != 0 || GroundHold[1] != 0) {
    VcomLine(5, kVcomCentre, "WEATHER HOLD");
    VcomLine(6, kVcomCentre, WeatherHoldScope());
    VcomText(7, kVcomCentre, WeatherHoldReason(), kColourWhite);
    // While a release request is waiting for its reply, F3 is neither shown nor active, so the
    // same request is not offered twice. Row 11 is then free and F9 is centred.
    if (PendingReply.Pending) {
      VcomText(9, kVcomCentre, "(Release Requested)", kColourWhite);
    } else {
      VcomText(11, 2, "F3=Request Release", kColourBlue);
      keys |= VcomF(3);
      row11 = true;
    }
  } else {
    VcomLine(5, kVcomCentre, "CLEARED FOR DEPARTURE");
    // STRICTMODE 1 changes the wording from Start to COMMIT here; the key is F1 either way.
    const bool commit = AirlineConfig.STRICTMODE == 1;
    VcomTextF(9, kVcomCentre, kColourWhite, "Press F1 to %s Flight %d to %s", commit ? "COMMIT" : "Start",
              CurrentFlight.FlightNo, CurrentFlight.Dest);
    VcomText(11, 1, commit ? "F1=COMMIT" : "F1=Start", kColourBlue);
    // The parking brake decides only the colour of this prompt. F4 is put in the mask below even
    // while the prompt is grey.
    VcomText(11, 11, "F4=Pushback", PageParkingBrake ? kColourBlue : kColourGrey);
    keys |= VcomF(1) | VcomF(4);
    row11 = true;
  }
  if (row11) VcomText(11, 24, "F9=Return", kColourBlue);
  else VcomText(11, kVcomCentre, "F9=Return", kColourBlue);
  VcomKeys(keys);
  // This page and Reconciliation set PageLive to 1, as their text follows states that can change
  // while they are shown; the other pages of this file set it to 0.
  PageLive = 1;
}

// ---- 31 -----------------------------------------------------------------------------------------
void DrawRefuelling() {
  // The airport is identified before anything is drawn, so that row 2 names the present one. If
  // the code is still empty, dashes stand in its place.
  IdentifyCurrentAirport();
  WriteVcomPageHeader("Refueling", kPageRefuelling);
  VcomTextF(2, kVcomCentre, kColourGreen, "Refueling at %s", CurrentAirport.Icao[0] ? CurrentAirport.Icao : "----");
  // Both texts start as N/A and keep it unless there is a usable figure. A distance of 0 counts as
  // usable and only a negative one does not, whereas the fuel must be above 0.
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
  // A leg number outside the table falls back to leg 0, so the index below is always valid.
  const int leg = CurrentFlight.Leg >= 0 && CurrentFlight.Leg < kManifestLegs ? CurrentFlight.Leg : 0;
  const ManifestLeg& m = ManifestTable.Leg[leg];
  // The count is brought into 0 to kManifestLines before it is used, so the loop cannot read past
  // the leg's Line array. A negative count is treated as no manifest.
  const int lines = m.LineCount < 0 ? 0 : m.LineCount > kManifestLines ? kManifestLines : m.LineCount;
  if (lines == 0) {
    VcomLine(6, kVcomCentre, "Manifest not available");
    VcomText(11, kVcomCentre, "F9=Return", kColourBlue);
    VcomKeys(VcomF(9));
    PageLive = 0;
    return;
  }
  // Rounds up so that a partly filled last screen is counted. If a screen held 8 lines, 17 lines
  // would give (17 + 7) / 8 = 3 screens.
  const int screens = (lines + kManifestLinesPerScreen - 1) / kManifestLinesPerScreen;
  // SubPage lasts from one draw to the next and may not suit this manifest, so it is checked
  // against the number of screens before lines are picked by it.
  SubPage = FirstIfOutside(SubPage, screens);
  for (int i = 0; i < kManifestLinesPerScreen; ++i) {
    const int n = SubPage * kManifestLinesPerScreen + i;
    if (n >= lines) break;
    const ManifestLine& l = m.Line[n];
    char weight[16];
    WeightText(weight, sizeof weight, l.Weight);
    // Category and description are both padded and cut to a fixed width, which keeps the columns
    // straight. With a weight of up to 7 characters and a count of up to 3 digits the row is 39
    // characters long.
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
  // First and Last are offered together on every screen of a longer manifest, even on the first or
  // last one, unlike Next and Previous, which appear only where there is a screen to go to.
  if (lines > kManifestLinesPerScreen) {
    VcomText(10, 15, "F3=First", kColourBlue);
    VcomText(11, 15, "F4=Last", kColourBlue);
    keys |= VcomF(3) | VcomF(4);
  }
  VcomText(11, 29, "F9=Return", kColourBlue);
  VcomKeys(keys);
  PageLive = 0;
}

// ---- 39 -----------------------------------------------------------------------------------------
void DrawAircraftInfo() {
  const AircraftConfigRec& a = AircraftConfig;
  BeginScreen(kPageAircraftInfo);
  VcomTextF(0, kVcomCentre, kColourWhite, "%s Aircraft Characteristics", a.TYPE);
  static const char* const kLabels[] = {"Volume Class..", "Seats.........", "Attendants....",
                                        "Min Runway....", "Cruise Spd....", "Pressurized?..",
                                        "Taxi on Grass?", "Reliability...", "Belt Switch?.."};
  // The labels fill rows 2 to 10 in the order of the array, and the values below are drawn on
  // fixed rows at column 16. Adding or moving a label means moving the matching value too.
  for (int i = 0; i < 9; ++i) VcomLine(2 + i, 1, kLabels[i]);
  VcomLine(3, 29, "Fuel");
  VcomLine(4, 23, "-----------------");
  VcomLine(5, 23, "Type......");
  VcomLine(6, 23, "Reserve...");
  VcomLine(7, 23, "Capacity..");
  VcomLine(8, 23, "Flow PPH..");
  char value[24];
  VcomText(2, 16, VolumeClassText(a.VOLUMECLASS), kColourWhite);
  // Negative settings are shown as 0 here and in the numeric fields that follow.
  VcomTextF(3, 16, kColourWhite, "%d", a.PAXSEATS < 0 ? 0 : a.PAXSEATS);
  VcomTextF(4, 16, kColourWhite, "%d", a.ATTENDANTS < 0 ? 0 : a.ATTENDANTS);
  VcomTextF(5, 16, kColourWhite, "%d", a.MINRUNWAY < 0 ? 0 : a.MINRUNWAY);
  FormatSpeed(a.CRUISESPEED < 0 ? 0 : a.CRUISESPEED, ProfileSettings.Speed, 0, value, 12);
  VcomText(6, 16, value, kColourWhite);
  VcomText(7, 16, a.PRESSURIZED > 0 ? "Yes" : "No", kColourWhite);
  VcomText(8, 16, a.GRASSTAXI > 0 ? "Yes" : "No", kColourWhite);
  // The setting is in tenths: 985 is shown as 98.5.
  VcomTextF(9, 16, kColourWhite, "%3.1f", a.RELIABILITY < 0 ? 0.0 : a.RELIABILITY / 10.0);
  VcomText(10, 16, BeltSwitchText(a.SEATBELTSWITCH), kColourWhite);
  VcomText(5, 33, FuelTypeText(a.FUELTYPE), kColourWhite);
  // The one buffer serves several fields, so each value has to be drawn before the next is
  // formatted.
  FuelText(value, sizeof value, a.FUELRESERVE);
  VcomText(6, 33, value, kColourWhite);
  FuelText(value, sizeof value, a.FUELCAPACITY);
  VcomText(7, 33, value, kColourWhite);
  // The burn is multiplied by 60 to turn a rate per minute into one per hour: 100 is shown as
  // 6000PPH.
  VcomTextF(8, 33, kColourWhite, "%dPPH", a.CruiseBurn < 0 ? 0 : a.CruiseBurn * 60);
  VcomText(11, 26, "F9=Return", kColourBlue);
  VcomKeys(VcomF(9));
  PageLive = 0;
}

// ---- 53 -----------------------------------------------------------------------------------------
void DrawReviseFlight() {
  StoreLegOnce();
  const CurrentFlightRec& f = CurrentFlight;
  WriteVcomPageHeader("Revise Flight", kPageReviseFlight);
  VcomTextF(2, 1, kColourGreen, "Flight: %d", f.FlightNo);
  VcomTextF(3, 1, kColourGreen, "From  : %s", f.Dep);
  if (AlternateSet()) VcomTextF(4, 1, kColourGreen, "To    : %s (ALT: %s)", f.Dest, f.Alt);
  else VcomTextF(4, 1, kColourGreen, "To    : %s", f.Dest);
  char value[24], fuel[24];
  FormatDistance(LegPlan.Distance, ProfileSettings.Distance, 0, value, 12);
  // A MaxRange of 0 or less sets no limit. Being out of range changes only the colour of the row;
  // F1 stays active.
  const bool outOfRange = AircraftConfig.MaxRange > 0 && LegPlan.Distance > AircraftConfig.MaxRange;
  VcomTextF(5, 1, outOfRange ? kColourWhite : kColourGreen, "Dist  : %8s", value);
  const int block = PlannedFlight.BlockMinutes;
  // Minutes are split into hours and minutes: 135 is shown as 2:15.
  VcomTextF(6, 1, kColourGreen, "Block : %2d:%02d", block / 60, block % 60);
  WeightText(value, sizeof value, f.Payload);
  FuelText(fuel, sizeof fuel, f.Fuel);
  const AircraftConfigRec& ac = AircraftConfig;
  // Red means that the fuel exceeds the tanks or that empty weight, payload and fuel together
  // exceed the maximum. For instance, 90000 + 30000 + 25000 = 145000 is too heavy for a limit of
  // 140000. A test whose limits are not above 0 is left out, so an incomplete configuration does
  // not turn the row red.
  const bool heavy = (ac.FUELCAPACITY > 0 && f.Fuel > ac.FUELCAPACITY) ||
                     (ac.MAXGROSSWEIGHT > 0 && ac.EMPTYWEIGHT > 0 && ac.EMPTYWEIGHT + f.Payload + f.Fuel > ac.MAXGROSSWEIGHT);
  VcomTextF(7, 1, heavy ? kColourRed : kColourGreen, "Payld : %s (Fuel %s)", value, fuel);
  char flags[kScreenTextSize];
  DescribeFlight(flags, sizeof flags);
  VcomTextF(8, 1, kColourGreen, "Flags : %s", flags);
  VcomText(10, 1, "F1=Proceed    F3=Block Time", kColourBlue);
  VcomText(11, 1, "F2=Alternate  F4=Request  F9=Return", kColourBlue);
  // The flight-type switch is offered where the aircraft converts and the airline flies both; its
  // key stays off, as the shared case decides it. Row 10 is taken up to column 27, so the prompt
  // stands on row 9, ending by the screen's right edge.
  if (ac.CONFIG == 0 && AirlineConfig.SPECIALIZATION == 0)
    VcomText(9, kVcomColumns - 16, FlightType == 2 ? "F5=Passenger Flt" : "F5=Cargo Flight", kColourBlue);
  VcomKeys(VcomF(1) | VcomF(2) | VcomF(3) | VcomF(4) | VcomF(9) | kVcomRst);
  PageLive = 0;
}

// ---- 54 -----------------------------------------------------------------------------------------
constexpr const char* kEntryGroups[7] = {"ABCDEF", "GHIJKL", "MNOPQR", "STUVWX", "YZ +-*", "012345", "6789/="};
// Row and column of each group's prompt, in the same order as kEntryGroups. The groups run down
// three columns; the third holds only F7, leaving rows 10 and 11 there for F8 and F9.
constexpr int kEntryGroupRow[7] = {9, 10, 11, 9, 10, 11, 9};
constexpr int kEntryGroupColumn[7] = {2, 2, 2, 14, 14, 14, 26};

// Both the drawing and the key handling take the position from here, so neither can index outside
// Chars whatever the record holds.
int EntryPosition() {
  const int p = VcomAirportEntry.Position;
  return p < 0 ? 0 : p >= kVcomEntryChars ? kVcomEntryChars - 1 : p;
}

void DrawAirportEntry() {
  WriteVcomPageHeader(EntryTitle(), kPageAirportEntry);
  const int position = EntryPosition();
  char typed[kVcomEntryChars + 1], caret[kVcomEntryChars + 1];
  // Builds two strings of equal length, so that when both are centred the caret stands under the
  // character being edited. An empty character and a space both appear as an underscore.
  for (int i = 0; i < kVcomEntryChars; ++i) {
    const char c = VcomAirportEntry.Chars[i];
    typed[i] = c == 0 || c == ' ' ? '_' : c;
    caret[i] = i == position ? '^' : ' ';
  }
  typed[kVcomEntryChars] = caret[kVcomEntryChars] = 0;
  VcomText(2, kVcomCentre, typed, kColourWhite);
  VcomText(3, kVcomCentre, caret, kColourRed);
  VcomText(5, kVcomCentre, "Enter Airport ICAO", kColourWhite);
  VcomText(6, kVcomCentre, "Using the Function Keys Below", kColourWhite);
  VcomText(7, kVcomCentre, SetUpPages.EntryStatus, kColourRed);
  for (int g = 0; g < 7; ++g)
    VcomTextF(kEntryGroupRow[g], kEntryGroupColumn[g], kColourBlue, "F%d=%s", g + 1, kEntryGroups[g]);
  // These two labels follow the same position tests as VcomAirportEntryKey: F8 cancels at the
  // first position and F9 finishes at the last.
  VcomText(10, 26, position == 0 ? "F8=Cancel" : "F8=Backspace", kColourBlue);
  VcomText(11, 26, position == kVcomEntryChars - 1 ? "F9=Done!" : "F9=Next", kColourBlue);
  VcomKeys(VcomF(1) | VcomF(2) | VcomF(3) | VcomF(4) | VcomF(5) | VcomF(6) | VcomF(7) | VcomF(8) | VcomF(9));
  PageLive = 0;
}

// ---- 64 -----------------------------------------------------------------------------------------
void DrawReconcile() {
  // The load is measured on each draw before the record is read; p refers to the shared record and
  // is not a copy.
  MeasureLoadProgress();
  const LoadProgressRec& p = LoadProgress;
  WriteVcomPageHeader("Reconciliation", kPageReconcile);
  // When the two sides agree there is nothing to choose, so the comparison is skipped and F2 and
  // F3 stay off.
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
  // The two leading spaces put the figures in columns 11 to 17 and 21 to 27. The weight rows use
  // the same widths, and the differences start at column 31.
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
  // The case of both being suppressed must be tested first, or the payload test would catch it and
  // the fuel would go unmentioned.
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

// Returns 1 when the key was used up by the editing and the page has been redrawn, and 0 when the
// code is to go on to the shared case. The code may have been rewritten by then, which is why it
// comes in by pointer.
int VcomAirportEntryKey(int* code) {
  VcomAirportEntryRec& e = VcomAirportEntry;
  const int position = EntryPosition();
  if (*code >= 1 && *code <= 7) {
    // A group's key steps the character at the position through its group, from the first.
    const char* group = kEntryGroups[*code - 1];
    // The test for an empty character matters: strchr finds the terminating zero when asked for 0,
    // and at[1] would then lie beyond the group's string.
    const char* at = e.Chars[position] ? std::strchr(group, e.Chars[position]) : nullptr;
    e.Chars[position] = at && at[1] ? at[1] : group[0];
    e.Position = position;
    DrawVcomPage();
    return 1;
  }
  if (*code == 8 && position > 0) {
    // Backspace clears both the character it leaves and the one it moves back to, so that one is
    // typed afresh.
    e.Chars[position] = 0;
    e.Position = position - 1;
    e.Chars[e.Position] = 0;
    DrawVcomPage();
    return 1;
  }
  // F9 moves on without asking for a character, so a position may be left empty.
  if (*code == 9 && position < kVcomEntryChars - 1) {
    e.Position = position + 1;
    DrawVcomPage();
    return 1;
  }
  if (*code == 8) {
    // Cancel: the shared case's return.
    e = VcomAirportEntryRec{};
    *code = 9;
    return 0;
  }
  if (*code == 9) {
    // Done: the typed code goes through the scratchpad to the shared case's accept.
    Scratchpad = ScratchpadRec{};
    // Empty positions become spaces and the length is always the full one, so a shorter code
    // arrives padded. The copy must come before the reset below, because e is the shared record
    // itself.
    for (int i = 0; i < kVcomEntryChars; ++i) Scratchpad.Text[i] = e.Chars[i] ? e.Chars[i] : ' ';
    Scratchpad.Text[kVcomEntryChars] = 0;
    Scratchpad.Length = kVcomEntryChars;
    e = VcomAirportEntryRec{};
    *code = 1;
    return 0;
  }
  return 0;
}

// Returns 1 when the page is one of these and 0 when it is not, so the caller can tell whether
// anything was drawn. For page 22 the screen drawn may be the flight menu.
int DrawVcomSetUpPage(int page) {
  switch (page) {
    case kPageLoadComplete: DrawLoadComplete(); break;
    case kPageRefuelling: DrawRefuelling(); break;
    case kPageAircraftInfo: DrawAircraftInfo(); break;
    case kPageManifestReview: DrawManifest(); break;
    case kPageReviseFlight: DrawReviseFlight(); break;
    case kPageAirportEntry: DrawAirportEntry(); break;
    case kPageReconcile: DrawReconcile(); break;
    default: return 0;
  }
  return 1;
}

}  // namespace vt
