// The flight set-up pages (SetUpPages.h).
#include "Device/SetUpPages.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Cabin/Loader.h"
#include "Cabin/Manifest.h"
#include "Cabin/PayloadDraw.h"
#include "Cabin/StationReaders.h"
#include "Device/LoadingPages.h"
#include "Device/PageModel.h"
#include "Device/PageRenderer.h"
#include "Device/ScreenTable.h"
#include "Device/SelectionPages.h"
#include "Foundation/DateTime.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Geodesy.h"
#include "Foundation/LogbookOps.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Foundation/Units.h"
#include "Monitor/DestinationEstimate.h"
#include "Monitor/FlightStart.h"
#include "Monitor/Readiness.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/SimState.h"
#include "Weather/FlightEstimates.h"
#include "Weather/FuelEstimate.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/Airline.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Airports.h"
#include "Selection/FlightSelection.h"
#include "Selection/OpenFlights.h"
#include "WorldData/Schedule.h"

namespace vt {

// Draws eight kinds of flight set-up page and acts on their keys. DrawSetUpPage picks the draw
// function by page number. That function writes the rows and binds code numbers to the keys.
// SetUpPageCode hands a pressed code to the same page's handler, which changes the flight or the
// page state and then redraws or opens another page. SubPage holds the screen within a page, while
// SetUpPages and SelectionPages carry the return pages, marks and entry modes from one page to the
// next, so these must be set before a page is opened.
SetUpPagesRec SetUpPages;

namespace {

constexpr int kPagePreflightMenu = 10;
constexpr int kPageFlightAccepted = 13;
constexpr int kPageBlockRevision = 14;
constexpr int kPageLoadComplete = 22;
constexpr int kPageFlightMenu = 23;
constexpr int kPageCancelFlight = 28;
constexpr int kPageOfflineMenu = 58;

// Upper bound of the count for both the step keys and a typed number. The aircraft's own limit is
// applied later, in AcceptPaxCount.
constexpr int kMaxPax = 9999;

SetUpPagesRec& S() { return SetUpPages; }

// The screens a list of `count` entries fills at `perScreen` a screen (at least one).
int Screens(int count, int perScreen) { return count > perScreen ? (count + perScreen - 1) / perScreen : 1; }

void Centre(int row, const char* text, int colour) { AddScreenText(row, kAlignCentre, kFontByRow, text, colour); }
void Small(int row, int alignment, const char* text, int colour) {
  AddScreenText(row, alignment, kFontSmall, text, colour);
}
// Here and in Fuel the width handed to the formatter is capped below the buffer size: a 24-byte
// buffer still gives 10 for a weight and 12 for fuel.
void Weight(char* out, int size, int pounds) { FormatWeight(pounds, ProfileSettings.Weight, 0, out, size > 11 ? 10 : size - 1); }
// An aircraft without a fuel type is formatted as type 67, which FuelTypeText shows as JET-A.
void Fuel(char* out, int size, int pounds) {
  FormatFuel(pounds, ProfileSettings.Liquid, 0, AircraftConfig.FUELTYPE > 0 ? AircraftConfig.FUELTYPE : 67, out,
             size > 13 ? 12 : size - 1);
}

void Done() { DrawVcduPage(); }
// The page number is set before the drawing, which works from it. SubPage is carried over, so a
// page with several screens must bring it into range itself when it draws.
void Open(int page) {
  SetPage(page);
  Done();
}

// A leg number outside the manifest table falls back to leg 0, so the result can be used as an
// index without a further check.
int LegIndex() { return CurrentFlight.Leg >= 0 && CurrentFlight.Leg < kManifestLegs ? CurrentFlight.Leg : 0; }
}  // namespace

// An empty text, a single character and "TBD" all count as no alternate.
bool AlternateSet() { return std::strlen(CurrentFlight.Alt) > 1 && std::strcmp(CurrentFlight.Alt, "TBD") != 0; }

namespace {

// ---- 39 Aircraft ---------------------------------------------------------------------------------
}  // namespace

const char* VolumeClassText(int code) {
  static const char* const kClasses[] = {"Tiny", "Small", "Medium", "Large", "Heavy"};
  return code >= 0 && code <= 4 ? kClasses[code] : "N/A";
}
const char* FuelTypeText(int code) {
  if (code == 60) return "AVGAS";
  if (code == 67) return "JET-A";
  return "N/A";
}
const char* BeltSwitchText(int code) {
  static const char* const kSwitches[] = {"NO", "FSX", "FS9", "YES"};
  return code >= 0 && code <= 3 ? kSwitches[code] : "N/A";
}

namespace {
const char* YesNo(int flag) { return flag > 0 ? "Yes" : "No"; }

void Pair(int row, const char* label, const char* value) {
  Small(row, kAlignLeft, label, kColourGreen);
  Small(row, kAlignRight, value, kColourWhite);
}
void PairInt(int row, const char* label, int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  Pair(row, label, text);
}

// Settings below zero are shown as 0 instead of a negative figure. Only the maximum range has
// "N/A" for a missing value, and there 0 counts as missing too.
void DrawAircraftInfo() {
  const AircraftConfigRec& a = AircraftConfig;
  // SubPage may still hold the screen of the page shown before, so it is brought into this page's
  // range before anything uses it.
  SubPage = FirstIfOutside(SubPage, 2);
  WritePageHeader(SubPage + 1, 2, "Aircraft", kPageAircraftInfo);
  Centre(2, a.TYPE[0] ? a.TYPE : "Unknown Aircraft", kColourWhite);
  char value[24];
  if (SubPage == 0) {
    Pair(3, "Volume Class", VolumeClassText(a.VOLUMECLASS));
    PairInt(4, "Seats", a.PAXSEATS < 0 ? 0 : a.PAXSEATS);
    PairInt(5, "Attendants", a.ATTENDANTS < 0 ? 0 : a.ATTENDANTS);
    std::snprintf(value, sizeof value, "%d FT", a.MINRUNWAY < 0 ? 0 : a.MINRUNWAY);
    Pair(6, "Min Runway", value);
    FormatSpeed(a.CRUISESPEED < 0 ? 0 : a.CRUISESPEED, ProfileSettings.Speed, 0, value, 12);
    Pair(7, "Cruise Speed", value);
    Pair(8, "Pressurized", YesNo(a.PRESSURIZED));
    Pair(9, "Taxi on Grass", YesNo(a.GRASSTAXI));
    // Reliability is kept in tenths: 985 is shown as 98.5.
    std::snprintf(value, sizeof value, "%3.1f", a.RELIABILITY < 0 ? 0.0 : a.RELIABILITY / 10.0);
    Pair(10, "Reliability", value);
    Pair(11, "Belt Switch", BeltSwitchText(a.SEATBELTSWITCH));
  } else {
    Small(3, kAlignCentre, "Fuel", kColourWhite);
    Pair(4, "Type", FuelTypeText(a.FUELTYPE));
    Fuel(value, sizeof value, a.FUELRESERVE < 0 ? 0 : a.FUELRESERVE);
    Pair(5, "Reserve", value);
    Fuel(value, sizeof value, a.FUELCAPACITY < 0 ? 0 : a.FUELCAPACITY);
    Pair(6, "Capacity", value);
    // The burn is kept per minute and shown per hour, so 45 becomes 2700PPH.
    std::snprintf(value, sizeof value, "%dPPH", a.CruiseBurn < 0 ? 0 : a.CruiseBurn * 60);
    Pair(7, "Flow", value);
    if (a.MaxRange > 0) FormatDistance(a.MaxRange, ProfileSettings.Distance, 0, value, 12);
    else std::snprintf(value, sizeof value, "N/A");
    Pair(8, "Max Range", value);
    Weight(value, sizeof value, a.MAXGROSSWEIGHT < 0 ? 0 : a.MAXGROSSWEIGHT);
    Pair(9, "Max Gross", value);
  }
  AddLskLabel(6, "<RETURN");
  // The twelve arguments follow the label positions, 1 to 6 and then 7 to 12, and 0 leaves a key
  // without a code. A label and its argument must be changed together, as here <RETURN at position
  // 6 and code 9.
  BindLineSelectKeys(0, 0, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0);
  BindPageKeys(101, 102, 0, 1);
  PageLive = 0;
}

// With just two screens, next and previous both switch to the other one, so neither key has an end
// stop.
void AircraftInfoCode(int code) {
  switch (code) {
    case 101:
      SubPage = SubPage == 0 ? 1 : 0;
      Done();
      break;
    case 102:
      SubPage = SubPage == 1 ? 0 : 1;
      Done();
      break;
    case 9:
      // The way back depends on the mode at the time of the key press: page 58 when offline,
      // otherwise page 10.
      Open(OfflineMode ? kPageOfflineMenu : kPagePreflightMenu);
      break;
    default:
      break;
  }
}

// ---- 41 Manifest ---------------------------------------------------------------------------------
void DrawManifest() {
  const ManifestLeg& leg = ManifestTable.Leg[LegIndex()];
  // The stored count is limited to 0 up to the size of the line array, so the loop below cannot
  // read past the table.
  const int lines = leg.LineCount < 0 ? 0 : leg.LineCount > kManifestLines ? kManifestLines : leg.LineCount;
  const int screens = Screens(lines, kManifestLinesPerScreen);
  SubPage = FirstIfOutside(SubPage, screens);
  WritePageHeader(SubPage + 1, screens, "Manifest", kPageManifestReview);
  if (lines == 0) {
    Centre(6, "Manifest not available", kColourWhite);
  } else {
    char text[kScreenTextSize];
    for (int i = 0; i < kManifestLinesPerScreen; ++i) {
      const int n = SubPage * kManifestLinesPerScreen + i;
      if (n >= lines) break;
      const ManifestLine& l = leg.Line[n];
      std::snprintf(text, sizeof text, "%3d %-6.6s %-14.14s%7d", l.Count, l.Category, l.Description, l.Weight);
      Small(2 + i, kAlignLeft, text, kColourGreen);
    }
  }
  int first = 0, last = 0;
  if (screens > 1) {
    AddLskLabel(5, "<FIRST");
    AddLskLabel(11, "LAST>");
    first = 3;
    last = 4;
  }
  AddLskLabel(6, "<RETURN");
  BindLineSelectKeys(0, 0, 0, 0, first, 9, 0, 0, 0, 0, last, 0);
  // The page keys get a code only where a screen follows or precedes. Unlike the aircraft page,
  // the list does not wrap round.
  BindPageKeys(SubPage + 1 < screens ? 1 : 0, SubPage > 0 ? 2 : 0, 0, 1);
  PageLive = 0;
}

void ManifestCode(int code) {
  const ManifestLeg& leg = ManifestTable.Leg[LegIndex()];
  const int screens = Screens(leg.LineCount, kManifestLinesPerScreen);
  switch (code) {
    case 1:
      if (SubPage + 1 < screens) SubPage++;
      break;
    case 2:
      if (SubPage > 0) SubPage--;
      break;
    case 3:
      SubPage = 0;
      break;
    case 4:
      SubPage = screens - 1;
      break;
    case 9:
      // ManifestReturn is a one-time return page that goes before the general one. A negative
      // value means none is set, and it goes back to -1 here so that the next visit does not reuse
      // it.
      SetPage(S().ManifestReturn >= 0 ? S().ManifestReturn : SelectionPages.ReturnPage);
      S().ManifestReturn = -1;
      break;
    default:
      // An unknown code leaves without a redraw, while the handled ones all reach Done below.
      return;
  }
  Done();
}

// ---- 53 Revise Flight ----------------------------------------------------------------------------
// The leg as accepted goes into slot 0 once, when the revision begins; <RETURN takes it back.
}  // namespace

// DrawReviseFlight calls this at every drawing. Without the flag, a redraw after a change would
// overwrite slot 0 with the revised leg, and there would be nothing left to go back to. The flag
// is cleared on each way out that ends the revision, so the next one stores its own leg.
void StoreLegOnce() {
  if (S().ReviseStored) return;
  TakeFlightIntoRecord();
  StoreFlightRecord(0);
  S().ReviseStored = 1;
}

namespace {

void DrawReviseFlight() {
  StoreLegOnce();
  const CurrentFlightRec& f = CurrentFlight;
  SubPage = FirstIfOutside(SubPage, 1);
  WritePageHeader(1, 1, "Revise Flight", kPageReviseFlight);
  char text[kScreenTextSize], value[24], fuel[24];
  std::snprintf(text, sizeof text, "Flight: %d", f.FlightNo);
  Small(2, kAlignLeft, text, kColourGreen);
  std::snprintf(text, sizeof text, "From  : %s", f.Dep);
  Small(3, kAlignLeft, text, kColourGreen);
  if (AlternateSet()) std::snprintf(text, sizeof text, "To    : %s (ALT: %s)", f.Dest, f.Alt);
  else std::snprintf(text, sizeof text, "To    : %s", f.Dest);
  Small(4, kAlignLeft, text, kColourGreen);
  FormatDistance(LegPlan.Distance, ProfileSettings.Distance, 0, value, 12);
  std::snprintf(text, sizeof text, "Dist  : %8s", value);
  // The distance is marked only when the aircraft has a known range; with a range of 0 or less
  // nothing is compared.
  const bool outOfRange = AircraftConfig.MaxRange > 0 && LegPlan.Distance > AircraftConfig.MaxRange;
  Small(5, kAlignLeft, text, outOfRange ? kColourWhite : kColourGreen);
  const int block = PlannedFlight.BlockMinutes;
  // Minutes split into hours and minutes: 95 is shown as 1:35.
  std::snprintf(text, sizeof text, "Block : %2d:%02d", block / 60, block % 60);
  Small(6, kAlignLeft, text, kColourGreen);
  Weight(value, sizeof value, f.Payload);
  Fuel(fuel, sizeof fuel, f.Fuel);
  std::snprintf(text, sizeof text, "Payld : %s (Fuel %s)", value, fuel);
  // Red means too much fuel for the tanks or too much total weight. Each test is skipped while its
  // limits are not set. For example, 90000 empty, 30000 payload and 40000 fuel make 160000, which
  // is red against a maximum of 155000.
  const bool heavy = (AircraftConfig.FUELCAPACITY > 0 && f.Fuel > AircraftConfig.FUELCAPACITY) ||
                     (AircraftConfig.MAXGROSSWEIGHT > 0 && AircraftConfig.EMPTYWEIGHT > 0 &&
                      AircraftConfig.EMPTYWEIGHT + f.Payload + f.Fuel > AircraftConfig.MAXGROSSWEIGHT);
  Small(7, kAlignLeft, text, heavy ? kColourRed : kColourGreen);
  DescribeFlight(text, sizeof text);
  Small(9, kAlignLeft, text, kColourGreen);  // row 8 holds the keys' labels
  AddLskLabel(4, "<BLOCK TIME");
  AddLskLabel(5, "<ALTERNATE");
  AddLskLabel(6, "<RETURN");
  AddLskLabel(10, "NEW DEST>");
  AddLskLabel(12, "PROCEED>");
  // Code 98 on the first key switches the voices off and on and has no label on the page. The
  // other codes are looked up in kReviseTable.
  BindLineSelectKeys(98, 0, 0, 3, 2, 9, 0, 0, 0, 4, 0, 1);
  BindPageKeys(0, 0, 0, 1);
  PageLive = 0;
}

// Opens the airport entry for the revision: the entry leads back to page 53.
void EnterAirport(int mode) {
  // The return and next pages are both page 53, so the revision goes on whether the entry is
  // accepted or left. The old status is cleared before Open, since Open draws the entry page at
  // once.
  SelectionPages.SelectMode = mode;
  SelectionPages.SelectReturn = kPageReviseFlight;
  SelectionPages.SelectNext = kPageReviseFlight;
  S().EntryStatus[0] = 0;
  Open(kPageAirportEntry);
}

// The typed ICAO code in upper case; "" when the scratchpad holds none.
void TypedIcao(char* out, int size) {
  // Spaces are left out and the text is cut to the buffer, so " kl ax" gives "KLAX". The
  // scratchpad itself is not changed.
  int n = 0;
  for (int i = 0; i < Scratchpad.Length && Scratchpad.Text[i] && n < size - 1; ++i) {
    const char c = Scratchpad.Text[i];
    if (c == ' ') continue;
    // The cast to unsigned char is needed because toupper is not defined for negative values,
    // which a plain char can hold.
    out[n++] = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  out[n] = 0;
}

void ClearScratchpad() { Scratchpad = ScratchpadRec{}; }

// Plans the leg again after its destination or block time changed.
void PlanRevisedLeg() {
  CurrentFlightRec& f = CurrentFlight;
  // Both airport indexes are looked up again from the codes before the planning call, so they
  // match the texts even after only one of them has changed.
  f.DepIdx = FindAirport(f.Dep);
  f.DestIdx = FindAirport(f.Dest);
  NewDes(2, f.Payload, PlannedFlight.BlockMinutes, AircraftConfig.CRUISEALT, f.Dep, f.Dest);
}

// The revision's dense code table: an action number for each code 1..102; kNoAction for the rest.
enum ReviseAction : unsigned char {
  // Must stay the first entry, with value 0: the action table is zero-filled, and codes without an
  // entry of their own rely on that to mean no action.
  kNoAction,
  kProceed,
  kAlternate,
  kBlockTime,
  kNewDestination,
  kFlightType,
  kAbandon,
  kSignOn,
  kTypedDestination,
  kTypedAlternate,
  kTypedBlock,
  kMute,
};
constexpr int kReviseFirstCode = 1;
constexpr int kReviseLastCode = 102;
struct ReviseTable {
  // One entry for each code from 1 to 102, stored at code minus 1. Code 98, for example, is at
  // index 97. A code added above 102 needs a higher kReviseLastCode as well.
  unsigned char Action[kReviseLastCode - kReviseFirstCode + 1] = {};
  constexpr ReviseTable() {
    Action[1 - 1] = kProceed;
    Action[2 - 1] = kAlternate;
    Action[3 - 1] = kBlockTime;
    Action[4 - 1] = kNewDestination;
    Action[5 - 1] = kFlightType;
    Action[9 - 1] = kAbandon;
    Action[10 - 1] = kSignOn;
    Action[21 - 1] = kTypedDestination;
    Action[22 - 1] = kTypedAlternate;
    Action[23 - 1] = kTypedBlock;
    Action[98 - 1] = kMute;
  }
};
constexpr ReviseTable kReviseTable;

// A new destination (or alternate) of the flight. Under way (after OUT) it goes to the flight as a
// destination change, with the new destination's gates and transition level.
void TakeRevisedAirport(bool destination, const char* icao) {
  CurrentFlightRec& f = CurrentFlight;
  // An empty OUT text means the flight has not left yet, so the code is simply written into the
  // flight. After that the change has to go through the request below.
  if (FlightOutText[0] == 0) {
    if (destination) scpy(f.Dest, sizeof f.Dest, icao);
    else scpy(f.Alt, sizeof f.Alt, icao);
    return;
  }
  // The request takes both airports, so the one that is not being changed is passed as it stands.
  // It must come before the apply call, which has no arguments of its own.
  RequestDestinationChange(destination ? icao : f.Dest, destination ? f.Alt : icao);
  ApplyDestinationChange();
}

// A block time typed as "H:MM", "HMM" or minutes; -1 when it is none.
int TypedMinutes() {
  // With a colon the parts are hours and minutes: "1:35" gives 95. Without one the whole number is
  // read as minutes, so "135" gives 135, and only 1 to 1439 is taken.
  const char* t = Scratchpad.Text;
  if (!t[0]) return -1;
  const char* colon = std::strchr(t, ':');
  char* end = nullptr;
  const long first = std::strtol(t, &end, 10);
  // When strtol finds no digits it leaves end at the start of the text, which tells an entry such
  // as "ABC" from a typed 0.
  if (end == t || first < 0) return -1;
  if (colon) {
    const long minutes = std::strtol(colon + 1, &end, 10);
    // Minutes after the colon must stay below 60, so "1:75" is refused and not carried into the
    // hours.
    if (minutes < 0 || minutes > 59) return -1;
    return static_cast<int>(first * 60 + minutes);
  }
  return first > 0 && first < 24 * 60 ? static_cast<int>(first) : -1;
}

// Takes a typed airport as the destination (kind 1) or alternate (kind 2): 1, or 0 with the
// scratchpad told why.
int TakeTypedAirport(int kind) {
  // Seven characters fit, which is more than a valid code has. An entry that is too long therefore
  // stays too long after the cut and fails the length test, instead of being shortened to some
  // other airport's code.
  char icao[8];
  TypedIcao(icao, sizeof icao);
  if (std::strlen(icao) < 3 || std::strlen(icao) > 4 || FindAirport(icao) < 0) {
    PushScratchpadMessage("INVALID AIRPORT");
    return 0;
  }
  TakeRevisedAirport(kind == 1, icao);
  // Cleared only after the airport has been taken. TakeRevisedAirport works on the local copy, so
  // the order does no harm to the code.
  ClearScratchpad();
  PlanRevisedLeg();
  return 1;
}

void ReviseFlightCode(int code) {
  // This check must come before the table lookup, because the code is used directly as an index.
  if (code < kReviseFirstCode || code > kReviseLastCode) return;
  switch (kReviseTable.Action[code - kReviseFirstCode]) {
    case kProceed:
      // Dropping the mark without restoring slot 0 is what keeps the revision. The next visit to
      // page 53 then stores the revised leg as its starting point.
      S().ReviseStored = 0;
      Open(SelectionPages.ReturnPage);
      break;
    case kAlternate:
      EnterAirport(kEntryAlternate);
      break;
    case kBlockTime:
      // Page 14 starts from the present block time, so opening it does not change the plan by
      // itself.
      SelectionPages.RevisedBlockMinutes = PlannedFlight.BlockMinutes;
      Open(kPageBlockRevision);
      break;
    case kNewDestination:
      EnterAirport(kEntryDestination);
      break;
    case kFlightType:
      // Offered only where the aircraft converts and the airline flies both.
      if (AircraftConfig.CONFIG != 0 || AirlineConfig.SPECIALIZATION != 0) return;
      // Switches between types 1 and 2; any other value becomes 1. It must happen before
      // AcceptPaxCount, which picks the seat limit by flight type and then works out the payload
      // again.
      FlightType = FlightType == 1 ? 2 : 1;
      AcceptPaxCount();
      Done();
      break;
    case kAbandon:
      // The revision is abandoned: the leg as accepted comes back from slot 0.
      if (S().ReviseStored) RF(0);
      // A saved value of 0 means that no block time was kept, and the present one then stays.
      PlannedFlight.BlockMinutes = SelectionPages.SavedBlockMinutes > 0 ? SelectionPages.SavedBlockMinutes
                                                                        : PlannedFlight.BlockMinutes;
      S().ReviseStored = 0;
      Open(SelectionPages.ReturnPage);
      break;
    case kSignOn:
      S().ReviseStored = 0;
      Open(kPageSignOn);
      break;
    case kTypedDestination:
      TakeTypedAirport(1);
      Done();
      break;
    case kTypedAlternate:
      TakeTypedAirport(2);
      Done();
      break;
    case kTypedBlock: {
      const int minutes = TypedMinutes();
      // Catches both the -1 of an unreadable entry and a typed "0:00", which TypedMinutes returns
      // as 0. The old block time then stays.
      if (minutes < 1) {
        PushScratchpadMessage("INVALID BLOCK TIME");
      } else {
        PlannedFlight.BlockMinutes = minutes;
        ClearScratchpad();
      }
      Done();
      break;
    }
    case kMute:
      // Any value other than 0 counts as muted, so one press always leads to a plain 0 or 1.
      VoicesMuted = VoicesMuted ? 0 : 1;
      Done();
      break;
    default:
      break;
  }
}

// ---- 54 Airport entry ----------------------------------------------------------------------------
}  // namespace

// The title follows the mode set by the opener. A destination is being set for the first time on a
// ferry flight and replaced otherwise, hence the two wordings.
const char* EntryTitle() {
  switch (SelectionPages.SelectMode) {
    case kEntryDestination:
      return SelectionPages.FerryMark ? "Set Destination" : "New Destination";
    case kEntryAlternate:
      return "New Alternate";
    default:
      return "Select Airport";
  }
}

namespace {

void DrawAirportEntry() {
  WritePageHeader(1, 1, EntryTitle(), kPageAirportEntry);
  // Shows the value that the entry would replace: the alternate, the destination, or the current
  // airport for any other mode. An empty code is drawn as dashes.
  const char* now = SelectionPages.SelectMode == kEntryAlternate ? CurrentFlight.Alt
                    : SelectionPages.SelectMode == kEntryDestination ? CurrentFlight.Dest
                                                                     : CurrentAirport.Icao;
  char text[kScreenTextSize];
  std::snprintf(text, sizeof text, "Now: %s", now[0] ? now : "----");
  Centre(3, text, kColourWhite);
  Centre(5, "Enter Airport ICAO", kColourWhite);
  Centre(6, "in the scratchpad", kColourWhite);
  if (S().EntryStatus[0]) Centre(8, S().EntryStatus, kColourRed);
  AddLskLabel(6, "<RETURN");
  AddLskLabel(12, "ACCEPT>");
  BindLineSelectKeys(0, 0, 0, 0, 0, 9, 0, 0, 0, 0, 0, 1);
  BindPageKeys(0, 0, 0, 1);
  PageLive = 0;
}

// The airport taken: what the page's opener asked for, then its next page.
void TakeEnteredAirport(const char* icao) {
  CurrentFlightRec& f = CurrentFlight;
  int next = SelectionPages.SelectNext;
  switch (SelectionPages.SelectMode) {
    case kEntryDestination:
      // The mark alone is not enough, as it may still be set when page 53 opens this entry. The
      // return page tells the two apart: only an entry opened from the preflight menu sets up a
      // new flight, and one from page 53 falls through to the revision.
      if (SelectionPages.FerryMark && SelectionPages.SelectReturn == kPagePreflightMenu) {
        scpy(LegChangeInputs.FerryDest, sizeof LegChangeInputs.FerryDest, icao);
        SetupFerryFlight();
      } else if (SelectionPages.DestMark && SelectionPages.SelectReturn == kPagePreflightMenu) {
        scpy(LegChangeInputs.SpecialDest, sizeof LegChangeInputs.SpecialDest, icao);
        // The destination must be in LegChangeInputs before this call, and the flight must be set
        // up before its manifest is built. The manifest is written only if building it gave 0 or
        // more.
        SetupSpecialFlight(0);
        if (BuildManifestLeg0() >= 0) WriteManifest(f.Dest, f.Leg);
        SelectionPages.ReturnPage = kPagePreflightMenu;
      } else {
        TakeRevisedAirport(true, icao);
        PlanRevisedLeg();
      }
      break;
    case kEntryAlternate:
      TakeRevisedAirport(false, icao);
      break;
    default:
      // Any other mode only leaves the code for the opener and does not change the current flight.
      scpy(LegChangeInputs.SpecialDest, sizeof LegChangeInputs.SpecialDest, icao);
      break;
  }
  // A next page of 0 means that none was given, and the entry then goes back to its return page.
  if (next == 0) next = SelectionPages.SelectReturn;
  // Lets the next page begin at its first screen and not at a number left over from an earlier
  // page.
  SubPage = 0;
  Open(next);
}

void AirportEntryCode(int code) {
  switch (code) {
    case 1: {
      char icao[8];
      TypedIcao(icao, sizeof icao);
      const size_t n = std::strlen(icao);
      // An empty entry gets its own message. Both this and an unknown code stay on the page and
      // leave the flight unchanged.
      if (n == 0) {
        scpy(S().EntryStatus, sizeof S().EntryStatus, "ENTER AN ICAO CODE");
        Done();
        return;
      }
      if (n < 3 || n > 4 || FindAirport(icao) < 0) {
        std::snprintf(S().EntryStatus, sizeof S().EntryStatus, "%s NOT FOUND", icao);
        PushScratchpadMessage("INVALID AIRPORT");
        Done();
        return;
      }
      // The status and the scratchpad are cleared first, because TakeEnteredAirport opens and
      // draws the next page before it returns.
      S().EntryStatus[0] = 0;
      ClearScratchpad();
      TakeEnteredAirport(icao);
      break;
    }
    case 9:
      // Without this, an error from this visit would still be shown the next time the page is
      // opened through a path that does not clear it.
      S().EntryStatus[0] = 0;
      Open(SelectionPages.SelectReturn);
      break;
    default:
      break;
  }
}

// ---- 57 and 65 Passenger count ------------------------------------------------------------------
void DrawPaxCount(int page) {
  WritePageHeader(1, 1, page == kPageSpecifyPax ? "Specify PAX" : "Revise PAX Count", page);
  char text[kScreenTextSize], value[24];
  Weight(value, sizeof value, CurrentFlight.Payload);
  std::snprintf(text, sizeof text, "Total Payload: %s", value);
  Small(3, kAlignCentre, text, kColourGreen);
  std::snprintf(text, sizeof text, "PAX: %d", S().PaxCount);
  Centre(5, text, kColourWhite);
  Small(7, kAlignCentre, "(leave zero to generate)", kColourGreen);
  AddLskLabel(1, "<+10");
  AddLskLabel(2, "<+1");
  AddLskLabel(3, "<-10");
  AddLskLabel(4, "<-1");
  AddLskLabel(7, "+100>");
  AddLskLabel(8, "-100>");
  AddLskLabel(11, "ENTER>");
  AddLskLabel(12, "ACCEPT>");
  AddLskLabel(6, "<RETURN");
  // Codes 1 to 6 are the steps that PaxCountStep handles, 7 accepts the count, 12 reads the
  // scratchpad and 9 goes back. The codes do not follow the key positions.
  BindLineSelectKeys(1, 2, 3, 4, 0, 9, 5, 6, 0, 0, 12, 7);
  BindPageKeys(0, 0, 0, 1);
  PageLive = 0;
}

// Page 57 goes back to the page that asked for the count first (the preflight menu's DEST>), page 65
// to the loading page or the reconciliation that opened it.
int PaxReturnOf(int page) { return page == kPageSpecifyPax ? SelectionPages.ReturnPage : S().PaxReturn; }

void PaxCountCode(int page, int code) {
  // The step codes are tried first. A result of 0 means the code was not a step and belongs to the
  // switch below.
  if (PaxCountStep(code)) {
    SetPage(page);
    Done();
    return;
  }
  switch (code) {
    case 7: {
      AcceptPaxCount();
      // Read before PaxReturn is put back to the loading page in the next line; the other way
      // round, a count opened from the reconciliation would lose its way back.
      const int back = PaxReturnOf(page);
      S().PaxReturn = kPageLoadProgress;
      if (back == kPagePreflightMenu) {
        // DEST> asked for the count first: the destination comes next.
        SelectionPages.DestMark = 1;
        // Together with DestMark, this return page leads TakeEnteredAirport to the special flight
        // set-up, unless FerryMark is set, and the next page then shows the accepted flight.
        SelectionPages.SelectMode = kEntryDestination;
        SelectionPages.SelectReturn = kPagePreflightMenu;
        SelectionPages.SelectNext = kPageFlightAccepted;
        Open(kPageAirportEntry);
      } else {
        Open(back);
      }
      break;
    }
    case 9: {
      const int back = PaxReturnOf(page);
      S().PaxReturn = kPageLoadProgress;
      Open(back);
      break;
    }
    case 12: {
      // A count typed in the scratchpad.
      char* end = nullptr;
      const long n = std::strtol(Scratchpad.Text, &end, 10);
      // Refuses an empty or non-numeric scratchpad, a negative number and anything above 9999. The
      // count already on the page is then kept. A valid number is only stored here and takes
      // effect with ACCEPT>.
      if (end == Scratchpad.Text || n < 0 || n > kMaxPax) {
        PushScratchpadMessage("INVALID PAX COUNT");
      } else {
        S().PaxCount = static_cast<int>(n);
        ClearScratchpad();
      }
      SetPage(page);
      Done();
      break;
    }
    default:
      break;
  }
}

// ---- 64 Reconciliation ---------------------------------------------------------------------------
void ReconcileRow(int row, const char* label, const char* manifest, const char* aircraft, const char* differ) {
  char text[kScreenTextSize];
  std::snprintf(text, sizeof text, "%-4s%8s%8s%8s", label, manifest, aircraft, differ);
  Small(row, kAlignLeft, text, kColourWhite);
}

void DrawReconcile() {
  // Measured before each drawing, so that the choice between the two layouts and all the figures
  // come from the same moment.
  MeasureLoadProgress();
  const LoadProgressRec& p = LoadProgress;
  WritePageHeader(1, 1, "Reconciliation", kPageReconcile);
  if (LoadReconciled == 1) {
    Centre(5, "Aircraft and Manifest", kColourGreen);
    Centre(6, "Agree", kColourGreen);
    AddLskLabel(6, "<RETURN");
    AddLskLabel(12, "PROCEED>");
    BindLineSelectKeys(0, 0, 0, 0, 0, 9, 0, 0, 0, 0, 0, 1);
  } else {
    char a[16], b[16];
    Small(2, kAlignLeft, "     Manifest Aircraft  Differ", kColourBlue);
    std::snprintf(a, sizeof a, "%d", p.Passengers);
    std::snprintf(b, sizeof b, "%d", p.Boarded);
    ReconcileRow(3, "PAX", a, b, p.PassengerText);
    Weight(a, sizeof a, p.PayloadPlanned);
    Weight(b, sizeof b, p.PayloadAboard);
    ReconcileRow(4, "PAY", a, b, p.PayloadText);
    Weight(a, sizeof a, p.FuelPlanned);
    Weight(b, sizeof b, p.FuelAboard);
    ReconcileRow(5, "FUEL", a, b, p.FuelText);
    Small(7, kAlignCentre, "Which is correct?", kColourWhite);
    const AircraftConfigRec& ac = AircraftConfig;
    // Tells why the figures may differ: the aircraft's settings can keep the payload, the fuel or
    // both from being loaded automatically. The combined case must be tested first, or it would
    // show as payload only.
    if (ac.NOLOAD > 0 && ac.NOLOADFUEL > 0) Small(9, kAlignCentre, "Payload/Fuel Autoload Suppressed", kColourRed);
    else if (ac.NOLOAD > 0) Small(9, kAlignCentre, "Payload Autoload Suppressed", kColourRed);
    else if (ac.NOLOADFUEL > 0) Small(9, kAlignCentre, "Fuel Autoload Suppressed", kColourRed);
    AddLskLabel(4, "<AIRCRAFT");
    AddLskLabel(10, "MANIFEST>");
    AddLskLabel(5, "<REVISE PAX");
    AddLskLabel(6, "<RETURN");
    BindLineSelectKeys(0, 0, 0, 1, 3, 9, 0, 0, 0, 2, 0, 0);
  }
  BindPageKeys(0, 0, 0, 1);
  // The amounts aboard can change while the page is open, so it is marked live, as is the load
  // summary. The other pages here are not.
  PageLive = 1;
}

void ReconcileCode(int code) {
  MeasureLoadProgress();
  const LoadProgressRec& p = LoadProgress;
  // Code 1 has two meanings, PROCEED> when the load agrees and <AIRCRAFT when it does not, so the
  // state has to be known before the switch. Codes 2 and 3 belong to the second layout only and do
  // nothing once the load agrees.
  const bool agree = LoadReconciled == 1;
  switch (code) {
    case 1:
      if (agree) {
        LoadingPages.ReturnPage = kPageLoadProgress;
        SetPage(kPageLoadComplete);
        break;
      }
      // The aircraft is right: the flight takes what is aboard.
      CurrentFlight.Payload = p.PayloadAboard;
      CurrentFlight.Fuel = p.FuelAboard;
      // A negative number aboard means there is no count to take, so the flight keeps its
      // passengers.
      if (p.Boarded >= 0) CurrentFlight.Passengers = p.Boarded;
      LoadingPages.TakenAsDone = 1;
      MeasureLoadProgress();
      // Set after the measuring, so that whatever state the measuring leaves, the load counts as
      // reconciled when the page is drawn again.
      LoadReconciled = 1;
      LogFormat("Load reconciled to the aircraft: payload %d, fuel %d, PAX %d", CurrentFlight.Payload,
                CurrentFlight.Fuel, CurrentFlight.Passengers);
      SetPage(kPageReconcile);
      break;
    case 2:
      if (agree) return;
      // The manifest is right: the aircraft is loaded to it at once.
      LoadingState.RequestedFuel = CurrentFlight.Fuel;
      LoadingState.RequestedCargo = CurrentFlight.Payload;
      Loader(1, 1, 1, kPageReconcile, -1);
      MeasureLoadProgress();
      LogFormat("Load reconciled to the manifest: payload %d, fuel %d", CurrentFlight.Payload, CurrentFlight.Fuel);
      SetPage(kPageReconcile);
      break;
    case 3:
      if (agree) return;
      CapJumpseatPax();
      // The count page starts from the flight's present passengers, and PaxReturn brings it back
      // here instead of to the loading page.
      S().PaxCount = CurrentFlight.Passengers;
      S().PaxReturn = kPageReconcile;
      SetPage(kPageRevisePaxCount);
      break;
    case 9:
      SetPage(kPageLoadProgress);
      break;
    default:
      return;
  }
  Done();
}

// ---- 69 Load summary -----------------------------------------------------------------------------
int TankRows(int* index, int max) {
  // Collects the table positions of the tanks that have a capacity, so the rows close up while
  // names and amounts are still found by the original index. With only tanks 0, 2 and 3 fitted,
  // index gets 0, 2, 3 and the result is 3.
  int n = 0;
  for (int t = 0; t < kTankCount && n < max; ++t)
    if (FuelTankTable.Tank[t].Capacity > 0) index[n++] = t;
  return n;
}

void DrawLoadSummary() {
  // Stations and tanks are both read again at each drawing, before the screens are counted,
  // because the number of screens depends on the stations.
  GetPayloadStationCount();
  ReadFuelTanks(0);
  const int stations = PayloadStationTable.Count < 0 ? 0 : PayloadStationTable.Count;
  int tanks[kTankCount];
  const int tankCount = TankRows(tanks, kTankCount);
  // At least 1 even without stations, so the first screen can say that there are none and the fuel
  // screen still follows as the second.
  const int stationScreens = Screens(stations, kLoadSummaryRows);
  const int screens = stationScreens + 1;  // the fuel screen last
  SubPage = FirstIfOutside(SubPage, screens);
  WritePageHeader(SubPage + 1, screens, "Load Summary", kPageLoadSummary);
  char text[kScreenTextSize], value[24], plan[24];
  if (SubPage < stationScreens) {
    Weight(value, sizeof value, PayloadStationTable.Total);
    Weight(plan, sizeof plan, CurrentFlight.Payload);
    std::snprintf(text, sizeof text, "Payload %s of %s", value, plan);
    // Green only when the weight aboard equals the plan exactly; a difference of one pound already
    // turns it white.
    Small(2, kAlignCentre, text, PayloadStationTable.Total == CurrentFlight.Payload ? kColourGreen : kColourWhite);
    for (int i = 0; i < kLoadSummaryRows; ++i) {
      const int s = SubPage * kLoadSummaryRows + i;
      if (s >= stations) break;
      // The name table can be shorter than the weight table. Stations beyond its end, like those
      // with an empty name, are listed as "Station".
      const char* name = s < SimStationTable.Count ? SimStationTable.Station[s].Name : "";
      char label[kSimStationNameSize + 1];
      std::snprintf(label, sizeof label, "%.16s", name[0] ? name : "Station");
      Weight(value, sizeof value, static_cast<int>(PayloadStationTable.Weight[s]));
      std::snprintf(text, sizeof text, "%2d %-16s%9s", s + 1, label, value);
      Small(3 + i, kAlignLeft, text, kColourGreen);
    }
    if (stations == 0) Centre(5, "No payload stations", kColourWhite);
  } else {
    const int density = FuelDensityTenths();
    int total = 0;
    // The density is in tenths, hence the division: a quantity of 1000 at 67 gives 6700. The sum
    // covers all fitted tanks, including those that find no row below.
    for (int i = 0; i < tankCount; ++i) total += FuelTankTable.Tank[tanks[i]].Quantity * density / 10;
    Fuel(value, sizeof value, total);
    Fuel(plan, sizeof plan, CurrentFlight.Fuel);
    std::snprintf(text, sizeof text, "Fuel %s of %s", value, plan);
    Small(2, kAlignCentre, text, kColourGreen);
    // Nine rows fit, from row 3 to row 11.
    for (int i = 0; i < tankCount && i < 9; ++i) {
      const FuelTank& t = FuelTankTable.Tank[tanks[i]];
      Fuel(value, sizeof value, t.Quantity * density / 10);
      // The level is a fraction, and adding 0.5 before the cast rounds it to the nearest percent:
      // 0.456 becomes 46.
      std::snprintf(text, sizeof text, "%-12.12s %3d%% %9s", kTankSimNames[tanks[i]],
                    static_cast<int>(t.Level * 100.0 + 0.5), value);
      Small(3 + i, kAlignLeft, text, kColourGreen);
    }
    if (tankCount == 0) Centre(5, "No fuel tanks", kColourWhite);
  }
  AddLskLabel(6, "<RETURN");
  BindLineSelectKeys(0, 0, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0);
  BindPageKeys(101, 102, 0, 1);
  PageLive = 1;
}

void LoadSummaryCode(int code) {
  switch (code) {
    case 101:
      SubPage++;  // past the last screen the page shows the first
      break;
    case 102:
      // Stops at the first screen, whereas the next key wraps round from the last one.
      SubPage = SubPage > 0 ? SubPage - 1 : 0;
      break;
    case 9:
      // A return page in ReturnPages.Stat goes before the summary's own and serves once. It is
      // cleared in the next line, so that a later visit goes back to SummaryReturn.
      SetPage(ReturnPages.Stat != kNoReturnPage ? ReturnPages.Stat : S().SummaryReturn);
      ReturnPages.Stat = kNoReturnPage;
      break;
    default:
      return;
  }
  Done();
}

// ---- 31 Refuelling -------------------------------------------------------------------------------
void DrawRefuelling() {
  // Must come first: the heading, the distance and the fuel figure below are all taken from the
  // current airport.
  IdentifyCurrentAirport();
  const CurrentFlightRec& f = CurrentFlight;
  WritePageHeader(1, 1, "Refueling", kPageRefuelling);
  char text[kScreenTextSize], value[24];
  std::snprintf(text, sizeof text, "Refueling at %s", CurrentAirport.Icao[0] ? CurrentAirport.Icao : "----");
  Centre(2, text, kColourGreen);
  std::snprintf(text, sizeof text, "Destination: %s", f.Dest);
  Centre(3, text, kColourGreen);
  const int nm = RefuellingDistance();
  // The distance row is left out when either airport is unknown. A distance of 0 is still shown.
  if (nm >= 0) {
    FormatDistance(nm, ProfileSettings.Distance, 0, value, 12);
    std::snprintf(text, sizeof text, "Distance: %s", value);
    Centre(4, text, kColourGreen);
  }
  const int needed = RefuellingFuel();
  if (needed > 0) {
    Fuel(value, sizeof value, needed);
    std::snprintf(text, sizeof text, "Fuel Required: %s", value);
  } else {
    std::snprintf(text, sizeof text, "Fuel Required: N/A");
  }
  Centre(5, text, kColourGreen);
  Centre(7, "Refuel now, then", kColourWhite);
  Centre(8, "PROCEED when complete", kColourWhite);
  AddLskLabel(6, "<CANCEL FLT");
  AddLskLabel(12, "PROCEED>");
  BindLineSelectKeys(0, 0, 0, 0, 0, 9, 0, 0, 0, 0, 0, 1);
  BindPageKeys(0, 0, 0, 1);
  PageLive = 0;
}

void RefuellingCode(int code) {
  switch (code) {
    case 1: {
      // The route from here to the destination, the planned altitude and block time kept.
      IdentifyCurrentAirport();
      CurrentFlightRec& f = CurrentFlight;
      // If no airport was identified, the old departure stays and the leg is planned from there.
      // The text is changed before the index lookup and the planning, as both read it.
      if (CurrentAirport.Icao[0]) scpy(f.Dep, sizeof f.Dep, CurrentAirport.Icao);
      f.DepIdx = FindAirport(f.Dep);
      f.DestIdx = FindAirport(f.Dest);
      NewDes(2, f.Payload, PlannedFlight.BlockMinutes, AircraftConfig.CRUISEALT, f.Dep, f.Dest);
      LogFormat("Refueling stop at %s complete, continuing to %s", f.Dep, f.Dest);
      SetPage(kPageFlightMenu);
      break;
    }
    case 9:
      // Only opens the cancel page; the flight itself is not touched here.
      SetPage(kPageCancelFlight);
      break;
    default:
      return;
  }
  Done();
}

}  // namespace

// Returns -1 if either airport is not in the table. The check also protects the coordinate arrays,
// which are indexed with the lookup results.
int RefuellingDistance() {
  const int here = FindAirport(CurrentAirport.Icao);
  const int dest = FindAirport(CurrentFlight.Dest);
  if (here < 0 || dest < 0) return -1;
  return DistanceAndBearing(AirportTable.Lat[here], AirportTable.Lon[here], AirportTable.Lat[dest],
                            AirportTable.Lon[dest], 0.0);
}

// Turns an estimate of 0 or less into -1, so callers have one value for no figure and the page
// shows "N/A".
int RefuellingFuel() {
  const int needed = EstimateLegFuel(CurrentAirport.Icao, CurrentFlight.Dest, AircraftConfig.FUELCAPACITY);
  return needed > 0 ? needed : -1;
}

// Changes the stored count directly and then limits it to 0 up to 9999: 5 less 10 gives 0, and
// 9950 plus 100 gives 9999. Returns 0 for any other code and leaves the count alone.
int PaxCountStep(int code) {
  int& n = S().PaxCount;
  switch (code) {
    case 1: n += 10; break;
    case 2: n += 1; break;
    case 3: n -= 10; break;
    case 4: n -= 1; break;
    case 5: n += 100; break;
    case 6: n -= 100; break;
    default: return 0;
  }
  if (n < 0) n = 0;
  if (n > kMaxPax) n = kMaxPax;
  return 1;
}

int AcceptPaxCount() {
  // The stations' weight limits the count once a payload is aboard; before that, the seats do.
  int limit = CapJumpseatPax();
  // Flight type 2 is limited by the passenger seats, any other type by the jump seats. A negative
  // setting then becomes 0 in the next line.
  if (limit <= 0) limit = FlightType == 2 ? AircraftConfig.PAXSEATS : AircraftConfig.JUMPSEATS;
  if (limit < 0) limit = 0;
  int count = S().PaxCount;
  // With a limit of 150, a count of 200 becomes 150 and the scratchpad says so. The lower number
  // is stored back, so the count page shows it too.
  if (count > limit) {
    char text[kScratchpadSize];
    std::snprintf(text, sizeof text, "PAX LIMITED TO %d", limit);
    PushScratchpadMessage(text);
    count = limit;
    S().PaxCount = count;
  }
  // The count has to be in PayloadResult before MakePayload, which does not get it as an argument.
  // If that call fails, the function returns -1 before the manifest is built or written.
  PayloadResult.TypedPassengers = count;
  if (MakePayload(0) < 0) {
    LogMessage("PAX count not applied: no payload capacity");
    return -1;
  }
  // A failed manifest is only logged. The payload has been made by then, and the function still
  // returns the flight's passengers.
  if (BuildManifestLeg0() < 0) {
    LogMessage("Manifest not created nor written - 57");
  } else {
    WriteManifest(CurrentFlight.Dest, CurrentFlight.Leg);
  }
  LogFormat("PAX count %d: payload %d, PAX %d", count, CurrentFlight.Payload, CurrentFlight.Passengers);
  // The result is the number the flight now carries, taken after the payload was made, and not the
  // count that was asked for.
  return CurrentFlight.Passengers;
}

// Pages 57 and 65 share one draw function, which gets the page number to choose its title. A
// result of 0 tells the caller that the page belongs elsewhere.
int DrawSetUpPage(int page) {
  switch (page) {
    case kPageAircraftInfo: DrawAircraftInfo(); return 1;
    case kPageManifestReview: DrawManifest(); return 1;
    case kPageReviseFlight: DrawReviseFlight(); return 1;
    case kPageAirportEntry: DrawAirportEntry(); return 1;
    case kPageSpecifyPax:
    case kPageRevisePaxCount: DrawPaxCount(page); return 1;
    case kPageReconcile: DrawReconcile(); return 1;
    case kPageLoadSummary: DrawLoadSummary(); return 1;
    case kPageRefuelling: DrawRefuelling(); return 1;
    default: return 0;
  }
}

// The 1 means that the page is one of these, even when its handler ignored the code. A page added
// here also needs its case in DrawSetUpPage.
int SetUpPageCode(int page, int code) {
  switch (page) {
    case kPageAircraftInfo: AircraftInfoCode(code); return 1;
    case kPageManifestReview: ManifestCode(code); return 1;
    case kPageReviseFlight: ReviseFlightCode(code); return 1;
    case kPageAirportEntry: AirportEntryCode(code); return 1;
    case kPageSpecifyPax:
    case kPageRevisePaxCount: PaxCountCode(page, code); return 1;
    case kPageReconcile: ReconcileCode(code); return 1;
    case kPageLoadSummary: LoadSummaryCode(code); return 1;
    case kPageRefuelling: RefuellingCode(code); return 1;
    default: return 0;
  }
}

// Puts back the defaults of this record only. SelectionPages, the current flight and the leg
// stored in slot 0 stay as they are.
void ResetSetUpPagesState() { SetUpPages = SetUpPagesRec{}; }

}  // namespace vt
