// Airport suitability: the issue lines of a pair of airports for the current aircraft and airline,
// the customs check, the alternate lists and the airport to divert to.
#include "WorldData/AirportSuitability.h"

#include <algorithm>
#include <cstdarg>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Foundation/DiagnosticLog.h"
#include "Foundation/Geodesy.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Foundation/Units.h"
#include "Platform/Api/Files.h"
#include "SimLink/SimState.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/Airline.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Airports.h"
#include "SimLink/CockpitSignals.h"
#include "WorldData/AircraftIdentification.h"
#include "WorldData/Runways.h"
#include "WorldData/Schedule.h"

namespace vt {

// CC searches both lists as plain text, so an entry counts as soon as it contains the key CC
// builds; empty entries are skipped.
CustomsListsRec CustomsLists;
// The entries are positions in AirportTable, so they hold only until the table is rebuilt, as LSA
// (minNm of 2 or more) and LoadAirportsNearAircraft do.
AlternateListRec AlternateList;

namespace {

inline bool ValidAirport(int i) { return i >= 0 && i < AirportTable.Count; }

// Appends one formatted issue line to the text (cut to its size).
void AppendLine(char* text, int size, const char* format, ...) __attribute__((format(printf, 3, 4)));
// The text must already hold a terminated string, because the line is added behind it. A single
// line is cut to kIssueTextSize - 1 characters before the append.
void AppendLine(char* text, int size, const char* format, ...) {
  char line[kIssueTextSize];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  AppendBounded(text, line, size);
}

bool VerboseLogging() { return OptionSettings.ENABLE_DISCOVERY_LOGGING != 0; }

}  // namespace

bool IsRotorcraft() {
  return AircraftConfig.ROTOR == 1 || AircraftConfig.SimEngineType == 3 ||
         std::strcmp(AircraftConfig.ENGINETYPE, "HeliTurbine") == 0;
}

int RequiredRunwayLength(int landing) {
  // The stricter of the configured and the simulator's figure wins, so a zero in one of them does
  // no harm while the other is set.
  int required = landing ? std::max(AircraftConfig.MIN_RUNWAY_LANDING, AircraftConfig.SimMinRunwayLanding)
                         : std::max(AircraftConfig.MIN_RUNWAY_TAKEOFF, AircraftConfig.SimMinRunwayTakeoff);
  if (required <= 0) required = AircraftConfig.MINRUNWAY;
  // Last resort when no length is known: volume class 0 needs 1750 feet, class 3 needs (3 + 1) *
  // 1750 = 7000.
  if (required <= 0) required = (AircraftConfig.VOLUMECLASS + 1) * 1750;
  return required;
}

// ---- the rule tests --------------------------------------------------------------------------

int AirportStatus(int airport) {
  // With the option off every status reads 0, the slippery bit included. An index outside the
  // table's capacity also gives 0, the same as an open airport.
  if (OptionSettings.RESPECT_CLOSED_AIRFIELDS == 0 || airport < 0 || airport >= kMaxAirports) return 0;
  return AirportTable.Status[airport];
}

bool PrivateAirfieldOk(int departure, int destination) {
  if (OptionSettings.RESPECT_PRIVATE_AIRFIELDS == 0 || !ValidAirport(destination)) return true;
  // A private destination is refused only when the departure is not private itself. An unknown
  // departure (-1) counts as not private, while an unknown destination has already passed.
  const bool depPrivate = ValidAirport(departure) && AirportTable.Private[departure] != 0;
  return !(AirportTable.Private[destination] != 0 && !depPrivate);
}

bool AirportTowerOk(int airport) {
  const bool tower = ValidAirport(airport) && AirportTable.Tower[airport] == 1;
  switch (AirlineConfig.NEEDCT) {
    case 0: return true;
    // Rule 1 asks for a tower only when the aircraft's engine type is 1; every other type passes
    // without one.
    case 1: return AircraftConfig.SimEngineType != 1 || tower;
    case 2: return tower;
    // A rule value other than 0, 1 or 2 refuses every airport, with or without a tower.
    default: return false;
  }
}

bool IlsRequirementMet(int airport) {
  if (IsRotorcraft()) return true;
  if (AirlineConfig.NEEDILS == 0) return true;
  const int ils = ValidAirport(airport) ? AirportTable.Ils[airport] : 0;
  // With the glideslope option on, the column must be 2 or more; otherwise 1 is enough. The ILS
  // exception in exceptions.cfg sets 3 and so meets both. An unknown airport counts as 0 and
  // fails.
  return ils > (OptionSettings.REQUIRE_GLIDESLOPE_FOR_ILS != 0 ? 1 : 0);
}

bool AirportMilitaryOk(int airport) {
  const int military = ValidAirport(airport) ? AirportTable.Military[airport] : 0;
  switch (AirlineConfig.MILITARY) {
    // Rules 0 and 2 are not opposites: 0 refuses only the value 1, while 2 accepts any value but
    // 0. An airport marked 2 therefore passes under both.
    case 0: return military != 1;
    case 1: return true;
    case 2: return military != 0;
    default: return false;
  }
}

bool NumericAirportOk(int airport) {
  if (AirlineConfig.NUMERIC != 0 || !ValidAirport(airport)) return true;
  const char* icao = AirportTable.Icao[airport];
  // Only the first four characters are looked at: "KJFK" passes, "K1A2" fails, and a digit in
  // fifth place goes unseen.
  for (int i = 0; i < 4 && icao[i]; ++i)
    if (icao[i] >= '0' && icao[i] <= '9') return false;
  return true;
}

// ---- the issue text --------------------------------------------------------------------------

void SuitabilityText(int airport, int landing, char* text, int size, int scheduled) {
  // The issues are added to what the text already holds; IAA relies on this to join the lines of
  // two airports, and empties the text itself beforehand.
  if (!text || !ValidAirport(airport)) return;
  const char* icao = AirportTable.Icao[airport];
  const int required = RequiredRunwayLength(landing);

  int surface = 0, usable = 0;
  int runway = RunwaySuitable(airport, required, &surface, &usable, scheduled);
  if (runway == 0) {
    char word[32];
    RunwaySurfaceWord(surface, word, sizeof word);
    AppendLine(text, size, "%s - Runway surface not appropriate: %s.\n", icao, word);
  } else if (runway == 1 && landing && OptionSettings.ENFORCE_DEST_RUNWAY_LENGTH != 0) {
    // A short runway is reported for landings only, and only while the option is on; a take-off
    // from one adds no line here.
    AppendLine(text, size, "%s - Runways appear too short: %d for this aircraft's requirements: %d.\n", icao, usable,
               required);
  }
  // The slippery bit (4) is a mark of its own: the closure is in the low two bits.
  int status = AirportStatus(airport) & (kAirportAbandoned | kAirportClosed);
  if (status == kAirportAbandoned) AppendLine(text, size, "%s - Airport is abandoned.\n", icao);
  if (status == kAirportClosed) AppendLine(text, size, "%s - Airport is temporarily closed.\n", icao);
  if (!NumericAirportOk(airport)) AppendLine(text, size, "%s - Cannot use numeric airport.\n", icao);
  // Tower and ILS are demands on the arrival, so a departure airport without them raises no issue.
  if (landing) {
    if (!AirportTowerOk(airport)) AppendLine(text, size, "%s - No control tower available.\n", icao);
    if (!IlsRequirementMet(airport)) AppendLine(text, size, "%s - No ILS available.\n", icao);
  }
  if (!AirportMilitaryOk(airport)) {
    // An airline bound to military fields may still take off from a civil one, so that issue is
    // kept for landings. Under the other rules a refused airport is reported both ways.
    if (AirlineConfig.MILITARY == 2) {
      if (landing) AppendLine(text, size, "%s - Not a military airport.\n", icao);
    } else {
      AppendLine(text, size, "%s - Cannot use military airport.\n", icao);
    }
  }
}

void IAA(int departure, int destination, int diversion, char* text, int size, int* customs, int scheduled) {
  if (!text || size <= 0) return;
  // When the departure is also the destination or the diversion, the call ends before anything is
  // emptied: text and customs keep the values the caller gave them.
  if (departure != -1 && (departure == destination || departure == diversion)) return;
  text[0] = 0;
  if (customs) *customs = 0;

  // A diversion replaces the airport checks of the pair: only the diversion airport is tested for
  // runway, closure and airline rules. The private and customs checks below still run for the
  // destination as well.
  if (diversion != -1) {
    SuitabilityText(diversion, 1, text, size, scheduled);
  } else if (departure != -1 && destination != -1) {
    SuitabilityText(departure, 0, text, size, scheduled);
    SuitabilityText(destination, 1, text, size, scheduled);
  }
  if (departure != -1 && destination != -1) {
    if (!PrivateAirfieldOk(departure, destination) && ValidAirport(destination))
      AppendLine(text, size, "%s - Cannot land at private airport.\n", AirportTable.Icao[destination]);
    int r = CustomsNotes(departure, destination, 1, text, size, 0, scheduled);
    if (r < 0 && customs) *customs = r;
  }
  if (departure != -1 && diversion != -1) {
    if (!PrivateAirfieldOk(departure, diversion) && ValidAirport(diversion))
      AppendLine(text, size, "%s - Cannot divert to private airport.\n", AirportTable.Icao[diversion]);
    int r = CustomsNotes(departure, diversion, 1, text, size, 1, scheduled);
    // If both legs give a negative result, the diversion's replaces the one stored for the
    // destination.
    if (r < 0 && customs) *customs = r;
  }
  if (OptionSettings.DISABLE_LOG_SEARCH == 0 && std::strlen(text) > 10) {
    char block[kLogTextSize];
    std::snprintf(block, sizeof block, "IAA()\n%s", text);
    LogMessage(block);
  }
}

// ---- customs ---------------------------------------------------------------------------------

int CC(int departure, int destination, int paxAndCrew, int cargo, int liveCargo, int diversion, int scheduled) {
  // The result has three forms: 0 for nothing to report, a negative number for the most people
  // customs can process, or a set of bits. kCustomsService alone means customs applies and is
  // available; the other bits name what is refused and at which end.
  if (OptionSettings.RESPECT_CUSTOMS != 1 || departure < 0 || destination < 0) return 0;
  if (!ValidAirport(departure) || !ValidAirport(destination)) return 0;
  const char* depCountry = AirportTable.Country[departure];
  const char* destCountry = AirportTable.Country[destination];
  // Countries are compared by containment, so equal names count as domestic. So does a destination
  // with no country, since an empty string is found in any text.
  if (std::strstr(depCountry, destCountry) != nullptr) return 0;  // domestic

  char ec[2 * kAirportNameSize + 2];
  char pc[kIcaoSize + kAirportNameSize + 2];
  // The keys have a direction: "Ireland=Spain" does not cover the flight back. Preclearance goes
  // by the departure's ident instead of its country, as in "EIDW=United States".
  std::snprintf(ec, sizeof ec, "%s=%s", depCountry, destCountry);
  std::snprintf(pc, sizeof pc, "%s=%s", AirportTable.Icao[departure], destCountry);
  if (VerboseLogging())
    LogFormat("CC() CEN=%d CPN=%d EC=%s", CustomsLists.ExceptionCount, CustomsLists.PreclearanceCount, ec);
  for (int i = 0; i < kMaxCustomsExceptions; ++i)
    if (CustomsLists.Exception[i][0] && std::strstr(CustomsLists.Exception[i], ec)) return 0;
  // At least 15 entries are searched even when the count says fewer, and never more than the array
  // holds: a count of 0 gives 15, a count of 300 gives 256.
  const int preclearances =
      std::min(std::max(CustomsLists.PreclearanceCount, 15), static_cast<int>(kMaxCustomsPreclearances));
  for (int i = 0; i < preclearances; ++i)
    if (CustomsLists.Preclearance[i][0] && std::strstr(CustomsLists.Preclearance[i], pc)) return 0;

  const int d = AirportTable.Customs[departure];
  int a = AirportTable.Customs[destination];
  // The schedule limits are lifted for the destination alone, and only in the local copy, so the
  // table keeps its value.
  if ((a & kCustomsDiversionFree) && diversion) a &= ~(kCustomsUnscheduled | kCustomsScheduled);

  int result = 0;
  if (((a | d) & kCustomsUnscheduled) && !scheduled) {
    result = kCustomsScheduled | ((d & kCustomsUnscheduled) ? kCustomsDeparture : 0) |
             ((a & kCustomsUnscheduled) ? kCustomsDestination : 0);
  }
  if ((a & kCustomsScheduled) && scheduled) {
    result = kCustomsUnscheduled | ((d & kCustomsScheduled) ? kCustomsDeparture : 0) | kCustomsDestination;
  }
  // The excuse bits count for the departure only. They must also go before the capacity is taken
  // from this word below, or they would be added to the number of people.
  a &= ~(kCustomsCargoExcuseA | kCustomsCargoExcuseB);

  // A refusal over the schedule is final: the cargo and passenger tests run only when there is
  // none.
  if (result == 0) {
    if (liveCargo) {
      // A customs word of 0 means nothing is recorded for that airport, and it raises no issue.
      // The same holds in the cargo and passenger tests.
      if ((d != 0 && !(d & kCustomsLiveCargo)) || (a != 0 && !(a & kCustomsLiveCargo))) {
        if ((d & kCustomsService) && !(d & kCustomsLiveCargo)) result |= kCustomsLiveCargo | kCustomsDeparture;
        if ((a & kCustomsService) && !(a & kCustomsLiveCargo)) result |= kCustomsLiveCargo | kCustomsDestination;
      }
    }
    if (cargo) {
      const int excused = kCustomsCargo | kCustomsCargoExcuseA | kCustomsCargoExcuseB;
      // An excused departure passes when the destination handles cargo: 0x2008 to 0xA gives no
      // issue here.
      if ((d != 0 && !(d & excused)) || (a != 0 && !(a & kCustomsCargo))) {
        if ((d & kCustomsService) && !(d & kCustomsCargo)) result |= kCustomsCargo | kCustomsDeparture;
        if ((a & kCustomsService) && !(a & kCustomsCargo)) result |= kCustomsCargo | kCustomsDestination;
      }
    } else if (a & kCustomsLimited) {
      if ((d & kCustomsService) && !(d & kCustomsPassengers) && !(d & kCustomsLimited))
        result |= kCustomsPassengers | kCustomsDeparture;
      // In a limited word the rest is a head count: 0x8032 - 0x8000 = 50. Sixty people then set
      // kCustomsLimited, while forty return -50, which CustomsNotes prints as 50.
      const int capacity = a - kCustomsLimited;
      if (paxAndCrew > capacity)
        result |= kCustomsLimited;
      else if (result == 0)
        result = -capacity;
    } else {
      if ((d != 0 && !(d & kCustomsPassengers) && !(d & kCustomsLimited)) || (a != 0 && !(a & kCustomsPassengers))) {
        if ((d & kCustomsService) && !(d & kCustomsPassengers) && !(d & kCustomsLimited))
          result |= kCustomsPassengers | kCustomsDeparture;
        if ((a & kCustomsService) && !(a & kCustomsPassengers)) result |= kCustomsPassengers | kCustomsDestination;
      }
    }
  }
  // Each end must either have no customs word or offer the service; one recorded without the
  // service bit leaves the result at 0.
  if (result == 0 && (d == 0 || (d & kCustomsService)) && (a == 0 || (a & kCustomsService))) result = kCustomsService;
  return result;
}

int CustomsNotes(int departure, int destination, int forSuitability, char* text, int size, int diversion,
                 int scheduled) {
  const int cargo = CurrentFlightType() == 1 ? 1 : 0;
  // The number of people is passed as 0, so a limited destination answers with its capacity and
  // not with a refusal.
  const int r = CC(departure, destination, 0, cargo, 0, diversion, scheduled);
  if (!text || r == 0) return r < 0 ? r : 0;
  const char* destIcao = ValidAirport(destination) ? AirportTable.Icao[destination] : "";
  if (r < 0) {
    if (!forSuitability) {
      AppendLine(text, size, "- %s: ALLOW TIME FOR CUSTOMS PROCESSING ON ARRIVAL.\n", destIcao);
      if (!cargo)
        AppendLine(text, size, "        CUSTOMS CAN PROCESS %d PAX & CREW AT MOST.\n", -r);
      else
        AppendLine(text, size, "        CUSTOMS CAN PROCESS %d CREWMEMBERS AT MOST.\n", -r);
    }
    // The negative value is passed on even when no text was written, which is how IAA hands the
    // limit to its caller.
    return r;
  }
  // Holds both idents, a blank after each and the end mark, so a refusal at both ends reads like
  // "EIDW KJFK - No Customs service for cargo."
  char prefix[2 * kIcaoSize + 2] = "";
  if (r & kCustomsDeparture) {
    AppendBounded(prefix, AirportTable.Icao[departure], sizeof prefix);
    AppendBounded(prefix, " ", sizeof prefix);
  }
  if (r & kCustomsDestination) {
    AppendBounded(prefix, destIcao, sizeof prefix);
    AppendBounded(prefix, " ", sizeof prefix);
  }
  if (r & kCustomsPassengers) AppendLine(text, size, "%s- No Customs service for passengers.\n", prefix);
  if (r & kCustomsCargo) AppendLine(text, size, "%s- No Customs service for cargo.\n", prefix);
  if (r & kCustomsLiveCargo) AppendLine(text, size, "%s- No Customs service for live cargo.\n", prefix);
  if (r & kCustomsUnscheduled) AppendLine(text, size, "%s- No Customs service for unscheduled flights.\n", prefix);
  if (r & kCustomsScheduled) AppendLine(text, size, "%s- No Customs service for scheduled flights.\n", prefix);
  // CC sets this bit only when nothing is refused, so the note never stands beside an issue line
  // of the same call.
  if (!forSuitability && (r & kCustomsService))
    AppendLine(text, size, "- %s: ALLOW TIME FOR CUSTOMS PROCESSING ON ARRIVAL.\n", destIcao);
  // Refusals reach the caller through the text alone; only a capacity limit is returned.
  return 0;
}

// ---- alternates ------------------------------------------------------------------------------

int LoadAlternates(const char* icao, int airlineFile) {
  // Emptied before anything can fail, so a missing file or airport leaves no alternates of an
  // earlier call behind.
  AlternateList.Count = 0;
  if (!icao) return -1;
  char path[kPathSize];
  if (airlineFile == 1)
    AirlineFilePath(path, kPathSize, "_Alternates.txt");
  else
    ConfigFilePath(path, kPathSize, "Preferred_Alternates.txt");
  vplat::File* f = vplat::FileOpen(path, "r");
  if (!f) {
    LogMessage(airlineFile == 1 ? "Airline Alternate list not found." : "Preferred Alternate list not found.");
    return -1;
  }
  LogFormat("Alternate list (%s) in use.", path);

  // The idents of the airport's line, collected before any look-up: a look-up that misses reads
  // airports.cfg through the same line buffer.
  constexpr int kMaxListed = 128;
  char listed[kMaxListed][kIcaoSize];
  int listedCount = 0;
  while (ReadLine(f, kRunwayLineChars) >= 0) {
    if (LineBuffer[0] == ';') continue;
    ReadBlankField(0);
    if (Token[0] == 0 || std::strcmp(Token, icao) != 0) continue;
    while (listedCount < kMaxListed) {
      char c = LineBuffer[Cursor];
      if (c == 0 || c == '\n' || c == '\r') break;
      ++Cursor;  // the blank or comma that ended the field
      ReadBlankField(1);
      // A field of two characters or fewer ends the list, and idents after it on the line are not
      // read.
      if (std::strlen(Token) <= 2) break;
      scpy_s(listed[listedCount++], kIcaoSize, Token, 0);
    }
    break;
  }
  vplat::FileClose(f);

  char found[kLogTextSize] = "";
  for (int k = 0; k < listedCount && AlternateList.Count < kMaxAlternates; ++k) {
    int i = FindAirportAnyIcao(listed[k]);
    // This test must come before the sign is turned: a negative result otherwise means the airport
    // was loaded just now and stands for minus its index.
    if (i == kNoAirport) continue;
    if (i < 0) i = -i;
    // The ends of the current flight are left out, whichever airport the list was asked for.
    if (std::strcmp(AirportTable.Icao[i], CurrentFlight.Dep) == 0 || std::strcmp(AirportTable.Icao[i], CurrentFlight.Dest) == 0)
      continue;
    AlternateList.Index[AlternateList.Count++] = i;
    if (found[0]) AppendBounded(found, " ", sizeof found);
    AppendBounded(found, AirportTable.Icao[i], sizeof found);
  }
  if (AlternateList.Count == 0) return -1;
  LogFormat("Found Alternates for %s: %s", icao, found);
  // Returns the last alternate kept, not the first; the whole list is in AlternateList.
  return AlternateList.Index[AlternateList.Count - 1];
}

int PickDivertAirport(int heading, int maxDifference, int minNm, int maxNm) {
  const double lat = SimStateRecord.PlaneLatitude;
  const double lon = SimStateRecord.PlaneLongitude;
  const double variation = static_cast<double>(GetMagvarInt());
  int best = -1;
  int bestScore = -999;
  for (int i = 0; i < AirportTable.Count; ++i) {
    int d = DistanceAndBearing(lat, lon, AirportTable.Lat[i], AirportTable.Lon[i], variation);
    // LastBearing belongs to the distance call just above, so it has to be read before another one
    // is made.
    int course = static_cast<int>(LastBearing);
    if (d < minNm || d > maxNm) continue;
    int difference = HeadingDifference(heading, course);
    if (difference > maxDifference) continue;
    // One mile, one degree and 100 feet of runway weigh the same. With limits of 200 nm and 90
    // degrees, a 9000 ft airport 80 nm away and 20 degrees off scores 200 + 90 + 90 - 80 - 20 =
    // 280, or 310 with tower, ground and ILS.
    int score = maxNm + AirportTable.Rwy[i] / 100 + maxDifference - d - difference;
    if (AirportTable.Tower[i] == 1) score += 10;
    if (AirportTable.Ground[i] == 1) score += 10;
    if (AirportTable.Ils[i] != 0) score += 10;
    if (!NumericAirportOk(i)) score -= 20;
    // On equal scores the airport earlier in the table stays. No candidate within the limits can
    // score below -20, so the first one always beats the starting -999.
    if (score > bestScore) {
      bestScore = score;
      best = i;
    }
  }
  return best;
}

void ResetAirportSuitabilityState() {
  std::memset(static_cast<void*>(&CustomsLists), 0, sizeof CustomsLists);
  AlternateList.Count = 0;
}

}  // namespace vt
