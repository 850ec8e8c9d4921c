// The hub schedule generator and hub removal.
#include "Administrator/Operations/HubGenerator.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Administrator/Operations/DispatchState.h"
#include "Administrator/Operations/ScheduleDialog.h"
#include "Administrator/Shell/DialogUtilities.h"
#include "Administrator/Shell/ModuleLifecycle.h"
#include "Administrator/Shell/PageFields.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Geodesy.h"
#include "Foundation/Options.h"
#include "Foundation/Units.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/Airline.h"
#include "WorldData/AirportSuitability.h"
#include "WorldData/Airports.h"
#include "Selection/FlightSelection.h"
#include "WorldData/Schedule.h"

namespace vt {

// Builds a hub's schedule as pairs of outbound and return flights, and removes a hub's flights
// again. Generate checks the dialog's five rows of settings and runs GenerateSchedule once for
// each row that asks for flights. Each run loads the airports around the hub, draws destinations
// with FindNode, may add intermediate stops and appends two entries per accepted draw. HubDialogs
// carries the hub, the next flight number and the pair count from one row to the next. Airport
// indices refer to the AirportTable loaded for the current run, where the hub is entry 0.
const int32_t kGenerationDefaults[5][8] = {{32, 600, 2300, 50, 2000, 3000, 100, 200},
                                           {20, 615, 1800, 50, 700, 3000, 95, 150},
                                           {15, 625, 2325, 250, 1750, 5000, 100, 350},
                                           {10, 640, 2340, 500, 2000, 6000, 80, 400},
                                           {5, 650, 2350, 1000, 4000, 9000, 75, 450}};

HubDialogsRec HubDialogs;

namespace {

constexpr const char* kInputError = "Input Error";

int Box(const char* caption, uint32_t flags, const char* format, ...) __attribute__((format(printf, 3, 4)));
int Box(const char* caption, uint32_t flags, const char* format, ...) {
  // The text is cut at 511 characters if the formatted message is longer.
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return vplat::MessageBoxShow(AdminShell.CurrentWindow, text, caption, flags);
}

void Copy(char* out, size_t size, const char* from) { std::snprintf(out, size, "%s", from ? from : ""); }

void Upper(char* text) {
  for (char* p = text; *p; ++p) *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
}

// DistanceAndBearing leaves its result in the global LastDistance, which is read at once and
// truncated to whole miles. Both indices must belong to the airport load now in AirportTable.
int WholeMiles(int a, int b) {
  DistanceAndBearing(AirportTable.Lat[a], AirportTable.Lon[a], AirportTable.Lat[b], AirportTable.Lon[b], 0);
  return static_cast<int>(LastDistance);
}

bool Acceptable(int departure, int destination) {
  char issues[1024] = "";
  IAA(departure, destination, -1, issues, sizeof issues, nullptr, 1);
  // IAA reports its objections as text, so an empty buffer means that the leg is accepted.
  return issues[0] == 0;
}

// The next flight number no entry has; the next one after it becomes the generator's.
int TakeFlightNumber() {
  int number = HubDialogs.NextNumber;
  while (FindFlightNumber(number) >= 0) ++number;
  // Moving past the returned number keeps two calls in a row from giving the same one, even if no
  // entry was added in between. With 100 and 101 in use and NextNumber at 100, the result is 102
  // and the next search starts at 103.
  HubDialogs.NextNumber = number + 1;
  return number;
}

// The destination's runway against the aircraft loaded for dispatch (skipped when none is loaded
// or destination runway lengths are not enforced): its hard-surface length unless the aircraft
// may use any surface or the airport is a water field.
bool RunwayLongEnough(int airport) {
  if (!DispatchAircraft.Loaded || OptionSettings.ENFORCE_DEST_RUNWAY_LENGTH == 0) return true;
  const int surface = AirportTable.Surface[airport];
  const int usable = (AircraftConfig.GRASSTAXI == 1 || surface == 1 || surface == 2) ? AirportTable.Rwy[airport]
                                                                                     : AirportTable.HardRwy[airport];
  // The requirement is scaled before comparing: 4000 with a factor of 2 asks for 8000 at the
  // destination.
  return usable >= DispatchAircraft.RequiredRunway * OptionSettings.RUNWAY_FACTOR_FOR_SCHEDULE;
}

// The caller must have made sure that the table has room. route holds stops + 1 airports: the
// first landing goes into To and the rest into Legs. For a route S2, S1, destination with 2 stops,
// To is S2 and Legs holds S1 and the destination.
void AppendEntry(int number, const char* from, const char* const* route, int stops, int size, int departure) {
  ScheduledFlight& e = ScheduleTable[ScheduleCount++];
  e = ScheduledFlight{};
  e.FlightNumber = number;
  Copy(e.From, sizeof e.From, from);
  Copy(e.To, sizeof e.To, route[0]);
  for (int k = 0; k < stops; ++k) Copy(e.Legs[k], sizeof e.Legs[k], route[k + 1]);
  e.LegCount = stops;
  e.Size = size;
  e.Dep = departure;
  Copy(e.Days, sizeof e.Days, "0");
  // Every leg slot is set to -1, including those beyond LegCount, because clearing the entry does
  // not leave that value in them.
  for (int k = 0; k < kScheduleLegSlots; ++k) e.LegDep[k] = e.LegArr[k] = -1;
}

// Loads the airports around the hub between the two distances, the row's runway the bound of the
// search. 1 loaded with at least one airport besides the hub.
int LoadCandidates(int minDistance, int maxDistance, int runway) {
  const int32_t previous = AircraftConfig.MINRUNWAY;
  // The row's runway length stands in for the aircraft's own minimum while the airports are
  // loaded. The old value is put back on success and on failure alike, since both paths reach the
  // end of the function.
  AircraftConfig.MINRUNWAY = runway;
  char hub[8];
  Copy(hub, sizeof hub, HubDialogs.Hub);
  int loaded = LSA(hub, minDistance < 2 ? 2 : minDistance, maxDistance, runway) == 1 && AirportTable.Count > 1;
  // An unsuccessful load offers a rebuild, and the load is tried once more if that returns
  // nonzero. The hub code is copied anew so that the second attempt starts from the stored code.
  if (!loaded && ScheduleRebuildPrompt("APDB-GS()", "Generate Schedule")) {
    Copy(hub, sizeof hub, HubDialogs.Hub);
    loaded = LSA(hub, minDistance < 2 ? 2 : minDistance, maxDistance, runway) == 1 && AirportTable.Count > 1;
  }
  AircraftConfig.MINRUNWAY = previous;
  return loaded;
}

}  // namespace

int MinutesToHhmm(int minutes) {
  // Times past midnight wrap round: 1500 minutes become 60 and give 100, that is 01:00. A negative
  // value is brought into the day as well, so -30 gives 2330.
  minutes %= 1440;
  if (minutes < 0) minutes += 1440;
  return minutes / 60 * 100 + minutes % 60;
}

int FindIntermediateStop(int from, int to) {
  const int count = AirportTable.Count;
  if (from < 0 || to < 0 || from >= count || to >= count || count < 2) return -1;
  int bestSum = 99999, bestDiff = 99999, found = -1;
  // The search starts at 1 because entry 0 is the hub. The destination itself is not excluded, so
  // callers must compare the result with it.
  for (int i = 1; i < count; ++i) {
    const int m = WholeMiles(from, i);
    const int u = WholeMiles(to, i);
    const int diff = std::abs(m - u);
    // A candidate must beat the best so far on both the total distance and the evenness of the two
    // halves. After one with total 500 and difference 100, another with 450 and 120 is refused.
    // The outcome therefore depends on the order of the airport table.
    if (Acceptable(to, i) && m + u < bestSum && diff < bestDiff) {
      bestSum = m + u;
      bestDiff = diff;
      found = i;
    }
  }
  return found;
}

int GenerateSchedule(int size, int flightsPerDay, int startHHMM, int endHHMM, int minDistance, int maxDistance,
                     int runway, int percentNonstop, int speed) {
  if (std::strlen(HubDialogs.Hub) < 3) return 1;
  Upper(HubDialogs.Hub);
  LoadNodes();
  if (!LoadCandidates(minDistance, maxDistance, runway)) return 0;
  const int hub = 0;  // the area load puts the hub first
  const char* hubIcao = AirportTable.Icao[hub];

  int start = startHHMM / 100 * 60 + startHHMM % 100;
  int end = endHHMM / 100 * 60 + endHHMM % 100;
  int window = end - start;
  // An end before the start means the window runs past midnight: 2200 to 0200 is 1320 to 120, and
  // -1200 + 1440 gives 240 minutes.
  if (end < start) window += 1440;
  // The spacing is in whole minutes: 32 flights from 0600 to 2300 share 1020 minutes, which gives
  // 31 each. Equal start and end times give 0, so the outbound flights then leave at the same
  // time.
  const int interval = flightsPerDay > 0 ? window / flightsPerDay : 0;
  int d = start;

  // FindNode searches from the current airport or the flight's departure: the hub, for the run.
  const CurrentAirportRec savedAirport = CurrentAirport;
  char savedDep[kFlightCodeSize];
  Copy(savedDep, sizeof savedDep, CurrentFlight.Dep);
  const int savedRange = MaxRangeNM;
  // These globals steer the destination search and are restored after the loop. Leave the loop
  // with break rather than return, or the rest of the program would go on with the hub's values.
  CurrentAirport = CurrentAirportRec{};
  Copy(CurrentFlight.Dep, sizeof CurrentFlight.Dep, hubIcao);
  MaxRangeNM = maxDistance;

  int result = 1;
  // This counts draws, not pairs. A refused destination uses up an attempt, so a row can produce
  // fewer pairs than it asked for.
  for (int attempt = 0; attempt < flightsPerDay; ++attempt) {
    // Room for both entries is checked beforehand, so an outbound flight is not added without its
    // return. The -1 makes Generate skip the remaining rows.
    if (ScheduleCount + 2 > kScheduleSize) {
      LogMessage(kScheduleFullLog);
      result = -1;
      break;
    }
    // The number is taken before the destination is known, so a refused draw leaves a gap in the
    // numbering.
    const int outbound = TakeFlightNumber();
    const int dest = FindNode();
    if (dest < 0) break;
    if (dest == hub) continue;
    // continue skips the time step at the end of the loop, so the next accepted pair takes this
    // departure time.
    if (!RunwayLongEnough(dest) || !Acceptable(hub, dest)) continue;

    int stops[2] = {-1, -1};  // S2, S1
    int stopCount = 0;
    // At 100 percent no draw is made and the flights are nonstop. Otherwise a draw above the
    // percentage sends the flight to the search for stops, which may still find none.
    if (percentNonstop < 100 && RandomBelow(101) > percentNonstop) {
      const int s1 = FindIntermediateStop(hub, dest);
      int first = dest;
      if (s1 >= 0 && s1 != dest) {
        stops[1] = s1;
        first = s1;
        ++stopCount;
      }
      // A second stop is tried on long routes: with a maximum of 3000 miles the limit is 1000 +
      // 1500 = 2500. It is sought between the hub and the first stop found, so it comes earlier in
      // the route.
      if (WholeMiles(hub, dest) > maxDistance / 3 + maxDistance / 2) {
        const int s2 = FindIntermediateStop(hub, first);
        if (s2 >= 0 && s2 != dest && s2 != first) {
          stops[0] = s2;
          ++stopCount;
        }
      }
    }
    const char* route[4];
    int n = 0;
    // The array order is the flying order, and empty places are passed over. With both stops
    // found, the route is S2, S1, destination.
    for (int s : stops)
      if (s >= 0) route[n++] = AirportTable.Icao[s];
    route[n++] = AirportTable.Icao[dest];
    AppendEntry(outbound, hubIcao, route, n - 1, size, MinutesToHhmm(d));

    const char* back[4];
    int m = 0;
    // The return visits the stops in reverse and ends at the hub: S2, S1, destination becomes S1,
    // S2, hub. The loop starts at n - 2 because the destination is now the departure airport.
    for (int k = n - 2; k >= 0; --k) back[m++] = route[k];
    back[m++] = hubIcao;
    const int returnNumber = TakeFlightNumber();
    // The speed is reduced to whole miles per minute, at least 1. At 200 that is 3, so 150 miles
    // take 50 minutes and the return leaves 50 + 60 = 110 minutes after the outbound flight.
    const int minutesOut = WholeMiles(hub, dest) / (speed / 60 > 0 ? speed / 60 : 1);
    AppendEntry(returnNumber, AirportTable.Icao[dest], back, m - 1, size, MinutesToHhmm(d + minutesOut + 60));

    d += interval;
    if (++HubDialogs.Pairs % 6 == 0 && StatusDialog.Window) vplat::ProgressStep(StatusDialog.Window, 1216);
  }

  CurrentAirport = savedAirport;
  Copy(CurrentFlight.Dep, sizeof CurrentFlight.Dep, savedDep);
  MaxRangeNM = savedRange;
  return result;
}

void RemoveScheduleEntry(int index) { DeleteScheduleEntry(index); }

namespace {

// Intermediate landings count as arrivals too. To holds the first landing, so the final
// destination of a flight with stops is found in Legs.
bool ArrivesAt(const ScheduledFlight& e, const char* hub) {
  if (std::strcmp(e.To, hub) == 0) return true;
  for (const auto& leg : e.Legs)
    if (std::strcmp(leg, hub) == 0) return true;
  return false;
}

}  // namespace

int RemoveHubFlights(const char* hub, int matchingReturn) {
  int removed = 0;
  if (!matchingReturn) {
    for (int i = 0; i < ScheduleCount;) {
      const ScheduledFlight& e = ScheduleTable[i];
      if (std::strcmp(e.From, hub) == 0 || ArrivesAt(e, hub)) {
        // The index stays where it is after a removal, as the following entry is expected to move
        // into the freed place. Advancing here would skip it.
        RemoveScheduleEntry(i);
        ++removed;
      } else {
        ++i;
      }
    }
    return removed;
  }
  while (true) {
    int i = 0;
    while (i < ScheduleCount && std::strcmp(ScheduleTable[i].From, hub) != 0) ++i;
    // A pair is a departure from the hub directly followed in the table by a flight that lands
    // there, the order in which the generator appends them. The first hub departure without such a
    // follower ends the removal.
    if (i >= ScheduleCount || i + 1 >= ScheduleCount || !ArrivesAt(ScheduleTable[i + 1], hub)) break;
    const int following = ScheduleTable[i + 1].FlightNumber;
    RemoveScheduleEntry(i);
    ++removed;
    // The return is looked up again by its number, because removing the first entry may have
    // changed its index.
    const int other = FindFlightNumber(following);
    if (other >= 0) {
      RemoveScheduleEntry(other);
      ++removed;
    }
  }
  return removed;
}

namespace {

// The hub ICAO of the generator or the removal: 1 known to the airport database.
int CheckHub(vplat::WindowHandle d, int id, const char* tag, const char* suffix, const char* caption,
             const char* rebuildCaption, char* hub) {
  GetItemTrimmed(d, id, hub, 5);
  Upper(hub);
  const size_t n = std::strlen(hub);
  if (n < 2 || n > 4) {
    Box(kInputError, vplat::kMbOk, "The Hub must be a valid Airport ICAO code");
    return 0;
  }
  char code[8];
  Copy(code, sizeof code, hub);
  int found = LoadAirportsByIcaoList(code);
  if (found == 0) {
    // Declining the rebuild ends the check without a further message. After a rebuild, any result
    // other than 1 counts as not found.
    if (!ScheduleRebuildPrompt(tag, rebuildCaption)) return 0;
    Copy(code, sizeof code, hub);
    found = LoadAirportsByIcaoList(code);
    if (found != 1) {
      // The tail of the message tells the two failures apart: with the suffix "Gen" it reads Gen0
      // after a rebuild that did not help, and Gen-1 when the load itself reported an error.
      LogFormat("The hub ICAO ( %s ) was not found in the Airline's database. %s0", hub, suffix);
      Box(caption, vplat::kMbOk, "The hub ICAO ( %s ) was not found in the Airline's database. %s0", hub, suffix);
      return 0;
    }
  } else if (found < 0) {
    LogFormat("The hub ICAO ( %s ) was not found in the Airline's database. %s-1", hub, suffix);
    Box(caption, vplat::kMbOk, "The hub ICAO ( %s ) was not found in the Airline's database. %s-1", hub, suffix);
    return 0;
  }
  return 1;
}

int ReadField(vplat::WindowHandle d, int id) {
  char text[8] = "";
  GetItemTrimmed(d, id, text, 5);
  return std::atoi(text);
}

void InitGenerator(vplat::WindowHandle d) {
  ReportWriteFailure();
  HubDialogs.GenerateBusy = 1;
  const int max = MaxFlightNumber();
  char text[16];
  // A negative maximum is treated as an empty schedule, and numbering then starts at 1.
  std::snprintf(text, sizeof text, "%d", max < 0 ? 1 : max + 1);
  vplat::ItemSetText(d, dlg::kFirstNumber, text);
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 8; ++c) {
      // Columns 1 and 2 are clock times and are padded to four digits, so 600 is shown as 0600.
      if (c == 1 || c == 2) std::snprintf(text, sizeof text, "%04d", kGenerationDefaults[r][c]);
      else std::snprintf(text, sizeof text, "%d", kGenerationDefaults[r][c]);
      vplat::ItemSetText(d, dlg::kRows[r][c], text);
    }
}

void Generate(vplat::WindowHandle d) {
  char hub[8] = "";
  if (!CheckHub(d, dlg::kHub, "APDB-DlgG()", "Gen", "Remove", "Flights", hub)) return;
  const int first = ReadField(d, dlg::kFirstNumber);
  // Only the first number has to be free. Later numbers that are already in use are passed over by
  // TakeFlightNumber.
  if (FindFlightNumber(first) >= 0) {
    Box(kInputError, vplat::kMbOk, "The starting flight number already exists in the schedule");
    return;
  }
  int v[5][8];
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 8; ++c) v[r][c] = ReadField(d, dlg::kRows[r][c]);
  for (int r = 0; r < 5; ++r) {
    // All five rows are checked before anything is generated, including rows that ask for no
    // flights. An error returns with the dialog still open and the schedule unchanged.
    if (!ValidScheduleTime(v[r][1], 0)) {
      Box(kInputError, vplat::kMbOk, "The Starting time in row %d is invalid", r + 1);
      return;
    }
    if (!ValidScheduleTime(v[r][2], 0)) {
      Box(kInputError, vplat::kMbOk, "The Ending time in row %d is invalid", r + 1);
      return;
    }
    if (v[r][6] < 0 || v[r][6] > 100) {
      Box(kInputError, vplat::kMbOk, "The Percent Nonstop in row %d is invalid", r + 1);
      return;
    }
    if (v[r][7] < 60 || v[r][7] > 1800) {
      Box(kInputError, vplat::kMbOk, "The standard speed in row %d is not zero or between 60 and 1800", r + 1);
      return;
    }
  }
  int steps = 0;
  for (auto& row : v) steps += row[0] > 0 ? row[0] : 0;
  StatusDialog.Steps = steps;
  Copy(StatusDialog.Text, sizeof StatusDialog.Text, "Generating Hub Schedule");
  vplat::DialogCreate(AdminShell.Instance, 148, AdminShell.CurrentWindow, StatusDlgProc, 0);
  Copy(HubDialogs.Hub, sizeof HubDialogs.Hub, hub);
  HubDialogs.NextNumber = first;
  HubDialogs.Pairs = 0;
  for (int r = 0; r < 5; ++r) {
    if (v[r][0] <= 0) continue;
    const int before = ScheduleCount;
    // The row index is passed as the size stored in the entries. A result of 0, when no airports
    // could be loaded, does not stop the later rows.
    const int ran = GenerateSchedule(r, v[r][0], v[r][1], v[r][2], v[r][3], v[r][4], v[r][5], v[r][6], v[r][7]);
    // The table count is compared rather than the result, because a run that stops at a full table
    // may already have added entries.
    if (ScheduleCount != before) ScheduleDialog.Changed = 1;
    if (ran < 0) break;
  }
  if (StatusDialog.Window) vplat::WindowDestroy(StatusDialog.Window);
  StatusDialog.Window = nullptr;
  HubDialogs.GenerateBusy = 0;
  vplat::DialogEnd(d, vplat::kIdOk);
}

void RemoveHub(vplat::WindowHandle d) {
  char hub[8] = "";
  if (!CheckHub(d, dlr::kHub, "APDB-DlgR()", "Rem", "Remove", "Remove", hub)) return;
  // Answering No skips the removal, but the dialog is closed in either case.
  if (Box("Remove Confirm", vplat::kMbYesNo, "Are you sure you want to completely remove all flights from or to %s?",
          hub) == vplat::kIdYes) {
    if (RemoveHubFlights(hub, vplat::ItemChecked(d, dlr::kMatchingReturn)) > 0) ScheduleDialog.Changed = 1;
  }
  HubDialogs.RemoveBusy = 0;
  vplat::DialogEnd(d, vplat::kIdOk);
}

}  // namespace

intptr_t VT_WINDOW_CALL DlgG(vplat::WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t) {
  switch (message) {
    case vplat::kWmInitDialog:
      InitGenerator(dialog);
      return 1;
    case vplat::kWmCommand:
      switch (vplat::CommandId(wParam)) {
        case dlg::kGenerate: Generate(dialog); break;
        case dlg::kCancel:
          HubDialogs.GenerateBusy = 0;
          vplat::DialogEnd(dialog, vplat::kIdCancel);
          break;
        default: break;  // Remove Hub (1146) does nothing here
      }
      return 1;
    default:
      return 0;
  }
}

intptr_t VT_WINDOW_CALL DlgR(vplat::WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t) {
  switch (message) {
    case vplat::kWmInitDialog:
      ReportWriteFailure();
      HubDialogs.RemoveBusy = 1;
      // Removal in pairs is preselected. Clearing the box removes every flight that departs from
      // or lands at the hub.
      vplat::ItemCheck(dialog, dlr::kMatchingReturn, 1);
      return 1;
    case vplat::kWmCommand:
      switch (vplat::CommandId(wParam)) {
        case dlr::kOk: RemoveHub(dialog); break;
        case dlr::kCancel:
          HubDialogs.RemoveBusy = 0;
          vplat::DialogEnd(dialog, vplat::kIdCancel);
          break;
        default: break;
      }
      return 1;
    default:
      return 0;
  }
}

void ResetHubDialogsState() { HubDialogs = HubDialogsRec{}; }

}  // namespace vt
