// Runways, parking spots and helipads of one airport at a time, read from the builder's per-airport
// files: each file holds every airport of the simulator, the lines of one airport stand together,
// and a reader stops right after the airport's block.
#include "WorldData/Runways.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Foundation/DiagnosticLog.h"
#include "Foundation/Geodesy.h"
#include "Foundation/Identity.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Foundation/Units.h"
#include "Platform/Api/Files.h"
#include "WorldData/DatabaseLines.h"
#include "SimLink/SimAiObjects.h"
#include "SimLink/SimConnectLink.h"
#include "SimLink/SimState.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/Airline.h"
#include "WorldData/AirportSuitability.h"
#include "Foundation/MessagePosting.h"
#include "Foundation/FlightSensors.h"
#include "Foundation/MonitorValues.h"
#include "SimLink/CockpitSignals.h"
#include "WorldData/AircraftIdentification.h"
#include "WorldData/Schedule.h"

namespace vt {

// Tables with a Last member hold the index of their last row, so -1 means empty and Last + 1 is
// the row count. Tables with a Count member are empty at 0. Mixing the two conventions gives an
// off-by-one.
RunwayTableRec RunwayTable;
IdentifiedRunwayRec IdentifiedRunway;
FavorableRunwaysRec FavorableRunways;
ParkingSpotTableRec ParkingSpotTable;
FuelSpotTableRec FuelSpotTable;
DeicingFacilityTableRec DeicingFacilityTable;
NoParkingAirportsRec NoParkingAirports;
HelipadTableRec HelipadTable;
GateIndexRec GateIndex;
int ZapCountdown = 0;

namespace {

constexpr double kMetresPerNm = 1852.0;
constexpr int kFuelSpotClearance = 70;  // metres
constexpr int kFieldToken = 128;

int ParkingFileMissing = 0;  // G5.csv failed to open: not tried again
int HelipadFileMissing = 0;  // Helipads.csv failed to open: not tried again
int MagvarRead = 0;          // LocateParkingSpot reads the variation once
double MagvarOnce = 0.0;

// Moves past one separator but never past the end of the line. Repeated reads at the line end
// therefore keep yielding an empty token instead of running into stale text behind the terminator.
inline void StepOver() {
  if (Cursor < 0 || Cursor >= kLineBufferSize - 1) return;
  char c = LineBuffer[Cursor];
  if (c != 0 && c != '\n' && c != '\r') ++Cursor;
}

// A cursor outside the buffer counts as the end of the line, so loops that wait for the end also
// stop on a bad cursor.
inline bool AtLineEnd() {
  if (Cursor < 0 || Cursor >= kLineBufferSize - 1) return true;
  char c = LineBuffer[Cursor];
  return c == 0 || c == '\n' || c == '\r';
}

// The next comma-separated field, upper-cased; the cursor steps over its separator.
inline const char* NextField() {
  GetTokenN(1, kFieldToken);
  StepOver();
  return Token;
}

// Blank lines count as comments too. Both are passed over without ending an airport's block.
inline bool IsComment() {
  char c = LineBuffer[0];
  return LineLength <= 0 || c == 0 || c == '\n' || c == '\r' || c == ';';
}

// The reader's field cursor: a line stops being read at its first empty field.
struct FieldReader {
  // Once set, this latches for the rest of the line. Later Next calls return false without moving
  // the cursor, so the remaining members of a record keep the zeros they were cleared to.
  bool stopped = false;
  bool Next() {
    if (stopped) return false;
    NextField();
    if (Token[0] == 0) stopped = true;
    return !stopped;
  }
  // Int and Double convert the token of the last successful Next. Text that does not start with a
  // number gives 0, and letters after a number are ignored.
  int Int() { return static_cast<int>(std::strtol(Token, nullptr, 10)); }
  double Double() { return std::strtod(Token, nullptr); }
};

// A spot's radius in whole metres, as the record keeps it: rounded and held to 0..65535, so a
// damaged field (negative, huge, not a number) gives a bound value and not an undefined cast.
uint16_t RadiusMetres(double radius) {
  // Written as a negated test so that a NaN, which fails every comparison, also ends up as 0.
  if (!(radius > 0.0)) return 0;
  // Values from 65534.5 up would round to 65535 or beyond, so they are cut off before the cast. An
  // ordinary radius of 12.5 becomes floor(13.0) = 13.
  if (radius >= 65534.5) return 65535;
  return static_cast<uint16_t>(std::floor(radius + 0.5));
}

// The ident of the airport as a second ident to match (its column-1 ident), or "".
void SecondIdent(const char* icao, char* out) {
  // The buffer must hold kIcaoSize bytes. A failed lookup leaves it empty, which MatchesAirport
  // takes as having no second ident.
  out[0] = 0;
  int i = FindAirportAnyIcao(icao);
  if (i == kNoAirport) return;
  // A negative result other than kNoAirport is an airport index with its sign turned. The test for
  // kNoAirport has to come first, or that marker would be used as an index.
  if (i < 0) i = -i;
  std::memcpy(out, AirportTable.Icao1[i], kIcaoSize);
}

// An empty second ident must not take part in the comparison, or a line with an empty first field
// would match the airport.
inline bool MatchesAirport(const char* field, const char* icao, const char* second) {
  return std::strcmp(field, icao) == 0 || (second[0] != 0 && std::strcmp(field, second) == 0);
}

// Reads the next line of an airport's block in a database sorted by airport (comments passed over,
// the first field in Token, the cursor after it): false at the end of the file or, once the block
// has started, at the first line of another airport.
bool NextAirportLine(DatabaseFile* db, const char* icao, const char* second, bool* started) {
  // The caller owns the started flag: it is false before the first call and kept between calls.
  // Stopping at the first foreign line saves reading the rest of the file, but it relies on the
  // airport's lines standing together. A second block further down would not be reached.
  while (ReadDatabaseLine(db, kRunwayLineChars) >= 0) {
    if (IsComment()) continue;
    Cursor = 0;
    NextField();
    if (!MatchesAirport(Token, icao, second)) {
      if (*started) return false;
      continue;
    }
    *started = true;
    return true;
  }
  return false;
}

// Distance in whole metres and course (degrees true) from the aircraft to a position.
void FromAircraft(double lat, double lon, double* metres, double* course) {
  double c = 0.0;
  // The target is passed first and the aircraft second, because the course runs from the second
  // position to the first. RunwayGeometry relies on the same order. Swapping the pairs would keep
  // the distance and reverse the course.
  double nm = GreatCircle(&c, lat, lon, SimStateRecord.PlaneLatitude, SimStateRecord.PlaneLongitude);
  if (metres) *metres = nm * kMetresPerNm;
  if (course) *course = c;
}

inline double MetresBetween(double lat1, double lon1, double lat2, double lon2) {
  return GreatCircle(nullptr, lat1, lon1, lat2, lon2) * kMetresPerNm;
}

// The simulator's flag is compared as a number, with 0.5 as the dividing line between its false
// and true values.
bool AircraftOnGround() { return SimStateRecord.SimOnGround >= 0.5; }

// A database alert for the pilot. It takes the pending reply's slot, unless a reply of dispatch is
// still on its way there: that reply (a cancellation's closing, a revision) is kept, and the alert
// is shown and filed at once as the reply would have been.
void PostAlert(const char* text) {
  if (!IsGaugeLibrary()) return;
  // A pending reply with both lines empty does not count as one to keep, so the alert may replace
  // it.
  if (PendingReply.Pending && (PendingReply.Line1[0] != 0 || PendingReply.Line2[0] != 0)) {
    PostDispatchMessage(2, "    ", text, "", 0, kUntilAcknowledged, 0);
    return;
  }
  PostDelayedReply(2, 0, text, "", 4, 1);
}

// (lon - y1) x (x2 - x1) - (lat - x1) x (y2 - y1) not negative: latitude as x, longitude as y.
inline bool PointRightOfEdge(double lat, double lon, double x1, double y1, double x2, double y2) {
  // The sign tells the side of the directed edge. For an edge going north from (0, 0) to (1, 0), a
  // point one degree east gives 1 x 1 - 0 = 1, which is on the right. A point exactly on the edge
  // gives 0 and counts as right of it too.
  return (lon - y1) * (x2 - x1) - (lat - x1) * (y2 - y1) >= 0.0;
}

// The corners are walked clockwise: left threshold, left centre, right centre, right threshold. A
// point to the right of all four edges is thus inside, and reversing the order would turn the test
// round. The area covers the half from the threshold to the centre; the other half belongs to the
// runway of the opposite direction.
bool RunwayHolds(const RunwayRec& r, double lat, double lon) {
  return PointRightOfEdge(lat, lon, r.ThreshLeftLat, r.ThreshLeftLon, r.CentreLeftLat, r.CentreLeftLon) &&
         PointRightOfEdge(lat, lon, r.CentreLeftLat, r.CentreLeftLon, r.CentreRightLat, r.CentreRightLon) &&
         PointRightOfEdge(lat, lon, r.CentreRightLat, r.CentreRightLon, r.ThreshRightLat, r.ThreshRightLon) &&
         PointRightOfEdge(lat, lon, r.ThreshRightLat, r.ThreshRightLon, r.ThreshLeftLat, r.ThreshLeftLon);
}

// The true course, the threshold moved by its displacement while airborne, and the corners of the
// touchdown half at half the width left and right of the centre line.
void RunwayGeometry(RunwayRec& r, bool airborne) {
  double course = 0.0;
  // Measured from the threshold to the centre, and before the threshold is moved below, so the
  // course comes from the positions as they stand in the file.
  GreatCircle(&course, r.CentreLat, r.CentreLon, r.ThresholdLat, r.ThresholdLon);
  r.Course = course;
  // The corners are built from the moved threshold, so this has to come before them. On the ground
  // the threshold stays where it is, and an aircraft standing on the displaced part is still found
  // on the runway.
  if (airborne && r.Offset != 0)
    DestinationPoint(r.ThresholdLat, r.ThresholdLon, r.Offset / kFeetPerMetre, course, &r.ThresholdLat, &r.ThresholdLon);
  // Width is in feet and DestinationPoint gets metres. A 150 ft runway gives about 22.9 m to each
  // side of the centre line.
  const double half = r.Width / kFeetPerMetre / 2.0;
  DestinationPoint(r.ThresholdLat, r.ThresholdLon, half, course - 90.0, &r.ThreshLeftLat, &r.ThreshLeftLon);
  DestinationPoint(r.ThresholdLat, r.ThresholdLon, half, course + 90.0, &r.ThreshRightLat, &r.ThreshRightLon);
  DestinationPoint(r.CentreLat, r.CentreLon, half, course - 90.0, &r.CentreLeftLat, &r.CentreLeftLon);
  DestinationPoint(r.CentreLat, r.CentreLon, half, course + 90.0, &r.CentreRightLat, &r.CentreRightLon);
}

}  // namespace

// A relative MrRoot is put behind SimRoot, an absolute one stands alone, and a backslash is added
// before the name if none is there. With SimRoot "C:\Sim\" and folder "Builder", R5.csv becomes
// "C:\Sim\Builder\R5.csv". Building goes on after a failed step, so a result of 0 means that the
// path in out may be incomplete.
int BuilderFilePath(char* out, int size, const char* name) {
  if (!out || size <= 0) return 0;
  out[0] = 0;
  int ok = 1;
  const char* folder = ProfileSettings.MrRoot;
  if (!IsAbsoluteFolder(folder) && scpy_s(out, size, SimRoot, 0) != 1) ok = 0;
  if (folder[0] && AppendBoundedEx(out, folder, size, 1) != 1) ok = 0;
  size_t n = std::strlen(out);
  if (n > 0 && out[n - 1] != '\\' && AppendBoundedEx(out, "\\", size, 1) != 1) ok = 0;
  if (AppendBoundedEx(out, name, size, 1) != 1) ok = 0;
  return ok;
}

// ---- runways ---------------------------------------------------------------------------------

int LoadRunways(const char* icao) {
  // An Id of -2 marks that R5.csv could not be opened, and it blocks further attempts for as long
  // as it stands. The value shares its place with the identified runway's id, so code that writes
  // Id also lifts the block.
  if (!icao || IdentifiedRunway.Id == -2) return -1;
  char path[kPathSize];
  BuilderFilePath(path, kPathSize, "R5.csv");
  char second[kIcaoSize];
  SecondIdent(icao, second);  // may read airports.cfg: before R5.csv is read
  DatabaseFile db;
  if (!OpenDatabaseFile(&db, path)) {
    LogFormat("ERROR: Open of R5.csv pathname (%s) failed", path);
    PostAlert("Runway database not loaded.");
    IdentifiedRunway.Id = -2;
    return -1;
  }
  // Cleared only after the file has opened, so a failed open leaves the previous airport's runways
  // in place. The zeros matter: a short line sets just its first members, and IlsFlags and Closed
  // are appended to rather than assigned.
  std::memset(RunwayTable.Entry, 0, sizeof RunwayTable.Entry);
  RunwayTable.Last = -1;

  // The airport that matters for the flight: the leg's destination from stage 4 on, else its
  // departure. Its runways' geometry goes into the log.
  const char* flightIcao = FlightStage >= 4 ? CurrentFlight.Dest : CurrentFlight.Dep;
  // strstr finds an empty string in any text, so while the flight has no ident set, the geometry
  // of whichever airport is loaded goes into the log.
  const bool logGeometry = IsGaugeLibrary() && std::strstr(icao, flightIcao) != nullptr;
  // Sampled once per load. The displaced thresholds are fixed into the table here and do not
  // follow a later landing or take-off until the runways are loaded again.
  const bool airborne = !AircraftOnGround();

  bool started = false;
  while (NextAirportLine(&db, icao, second, &started)) {
    // Lines beyond the table's capacity are dropped without a log entry.
    if (RunwayTable.Last + 1 >= kMaxRunways) break;
    RunwayRec& r = RunwayTable.Entry[RunwayTable.Last + 1];
    FieldReader in;
    // The id is the runway number times ten plus a designator digit: 271 is 27L and 92 is 09R.
    // OppositeRunway and RunwayOrientationText both depend on this form.
    if (in.Next()) r.Id = static_cast<uint16_t>(in.Int());
    if (in.Next()) r.ThresholdLat = in.Double();
    if (in.Next()) r.ThresholdLon = in.Double();
    if (in.Next()) r.Field5 = static_cast<uint16_t>(in.Int());
    if (in.Next()) r.Heading = static_cast<uint16_t>(in.Int());
    if (in.Next()) r.Length = static_cast<uint16_t>(in.Int());
    if (in.Next()) {
      // The conversion stops at the first letter, so a field such as "110.30GD" gives the
      // frequency 110.30, and the letters are then picked out of the same token.
      r.Ils = static_cast<float>(in.Double());
      if (std::strchr(Token, 'G')) AppendBounded(r.IlsFlags, "G ", sizeof r.IlsFlags);
      if (std::strchr(Token, 'D')) AppendBounded(r.IlsFlags, "D ", sizeof r.IlsFlags);
    }
    if (in.Next()) r.Width = static_cast<uint16_t>(in.Int());
    if (in.Next()) r.Field10 = in.Int();
    if (in.Next()) r.CentreLat = in.Double();
    if (in.Next()) r.CentreLon = in.Double();
    if (in.Next()) r.Offset = static_cast<uint16_t>(in.Int());
    // An empty field here also ends the line, so the next closure field is looked at only when
    // this one holds some text.
    if (in.Next() && std::strstr(Token, "CT")) AppendBounded(r.Closed, "CT ", sizeof r.Closed);
    if (in.Next() && std::strstr(Token, "CL")) AppendBounded(r.Closed, "CL ", sizeof r.Closed);
    ++RunwayTable.Last;

    // Every runway gets its geometry: the runway under the aircraft is found by it at any airport.
    RunwayGeometry(r, airborne);
    if (logGeometry) {
      LogFormat("CDP(%s %3d %03.02f)   RwyThreshA=%f %f   RwyCenterA=%f %f", icao, r.Id, r.Course, r.ThreshLeftLat,
                r.ThreshLeftLon, r.CentreLeftLat, r.CentreLeftLon);
      LogFormat("                     RwyCenterB=%f %f   RwyThreshB=%f %f", r.CentreRightLat, r.CentreRightLon,
                r.ThreshRightLat, r.ThreshRightLon);
    }
  }
  // The ident is stored even if no runway was found. BAM compares it to avoid reading the file
  // again and again at an airport without runways.
  if (scpy_s(RunwayTable.Icao, kIcaoSize, icao, 0) != 1) LogMessage("SSF C101");
  CloseDatabaseFile(&db);
  LogFormat("Loaded %d runways for %s, file closed", RunwayTable.Last + 1, icao);
  return 1;
}

// Returns the table index of the first row with this id, or -1. An empty table has Last = -1, so
// the loop does not run.
int FindRunwayById(int id) {
  for (int i = 0; i <= RunwayTable.Last; ++i)
    if (RunwayTable.Entry[i].Id == id) return i;
  return -1;
}

// Works out the reciprocal id, then scores each other row on id, direction, centre and length. The
// best row with a positive score wins, and on a tie the earlier row stays.
int OppositeRunway(int index) {
  if (index < 0 || index > RunwayTable.Last) return -1;
  const RunwayRec& r = RunwayTable.Entry[index];
  int reciprocal = r.Id + 180;
  // The limit is 370 and not 360 because 360 is itself a valid id, with 361 to 363 as its
  // parallels. So 180 gives 360 and 190 gives 10.
  if (reciprocal >= 370) reciprocal -= 360;
  // Left and right change places when seen from the other end. For 27L, 271 + 180 = 451, less 360
  // is 91, and this makes it 92, which is 09R. A centre runway keeps its digit 3.
  if (reciprocal % 10 == 1)
    ++reciprocal;
  else if (reciprocal % 10 == 2)
    --reciprocal;
  // Without a row carrying the reciprocal id there is no answer, however well another row's
  // geometry fits.
  if (FindRunwayById(reciprocal) < 0) return -1;

  int best = -1, bestScore = 0;
  for (int j = 0; j <= RunwayTable.Last; ++j) {
    if (j == index) continue;
    const RunwayRec& o = RunwayTable.Entry[j];
    // A perfect partner scores 2 + 1 + 1 + 1 = 5. A matching id with one failed check falls to 2 -
    // 2 + 1 + 1 = 2, below the 3 of a row that fits in direction, centre and length but has a
    // different id. Geometry can therefore outweigh the id.
    int score = o.Id == reciprocal ? 2 : 0;
    score += AbsAngleDiff(r.Heading, TruncatedInt(o.Course)) < 166 ? -2 : 1;
    // The same strip has the same centre: the centres must agree within 0.0001 either way.
    score += (std::fabs(r.CentreLat - o.CentreLat) < 0.0001 && std::fabs(r.CentreLon - o.CentreLon) < 0.0001) ? 1 : -2;
    // The difference is signed, so only a candidate more than 9 shorter loses points: 9000 against
    // 8990 gives -2, while 8990 against 9000 gives 1.
    score += (r.Length - o.Length > 9) ? -2 : 1;
    if (score > bestScore) {
      bestScore = score;
      best = j;
    }
  }
  return best;
}

// Finds the runway under the position and stores it in IdentifiedRunway. Returns -1 when no
// runways can be had, the last identified id while airborne, 0 when on the ground but on no
// matching runway, and otherwise the runway's id.
int BAM(double lat, double lon, int mode) {
  if (RunwayTable.Last < 0) {
    IdentifyCurrentAirport();
    // If the table is empty although its ident already matches, the airport was read before and
    // has no runways, so the file is not read again.
    if (CurrentAirport.Index >= 0 && std::strcmp(RunwayTable.Icao, CurrentAirport.Icao) != 0)
      LoadRunways(CurrentAirport.Icao);
    if (RunwayTable.Last < 0) {
      IdentifiedRunway.Index = -1;
      return -1;
    }
  }
  if (!AircraftOnGround()) return IdentifiedRunway.Id;

  const int heading = static_cast<int>(SimStateRecord.HeadingTrue);
  // Mode 1 asks for closer alignment: within 15 degrees to match and more than 165 to count as the
  // opposite direction. Other modes use 25 and 155.
  const int dropAbove = mode == 1 ? 165 : 155;
  const int matchBelow = mode == 1 ? 15 : 25;
  int score[kMaxRunways] = {};
  bool dropped[kMaxRunways] = {};
  for (int i = 0; i <= RunwayTable.Last; ++i) {
    const RunwayRec& r = RunwayTable.Entry[i];
    if (!RunwayHolds(r, lat, lon)) continue;
    const int hd = AbsAngleDiff(heading, static_cast<int>(r.Course));
    // The aircraft stands in this runway's half but points the other way, so it is using the
    // opposite direction. With a heading of 90 in the half of runway 27, course 270, the
    // difference is 180: 27 is dropped and 09 gets 2 points, although the position lies outside
    // 09's own half.
    if (hd > dropAbove) {
      dropped[i] = true;
      int opposite = OppositeRunway(i);
      if (opposite >= 0) score[opposite] += 2;
      continue;
    }
    if (hd < matchBelow) score[i] += 1;
    // The runway identified last outweighs a mere heading match, 2 points against 1. This keeps
    // the answer steady where runways cross, as long as the position stays within its half.
    if (mode != 1 && r.Id == IdentifiedRunway.Id) score[i] += 2;
  }
  int best = -1, bestScore = 0;
  for (int i = 0; i <= RunwayTable.Last; ++i)
    if (!dropped[i] && score[i] > bestScore) {
      bestScore = score[i];
      best = i;
    }
  // IdentifiedRunway is left as it was, so the last runway is still remembered after the aircraft
  // has taxied off it.
  if (best < 0) return 0;
  IdentifiedRunway.Index = best;
  IdentifiedRunway.Id = RunwayTable.Entry[best].Id;
  return IdentifiedRunway.Id;
}

int IdentifyRunwayHere(double lat, double lon) { return BAM(lat, lon, 0); }

// Returns 2 if the usable length reaches requiredFeet, else 1; a bad airport index also gives 1.
// With 2500 ft hard, 4000 ft in total and 3000 ft required, a surface 0 airport gives 1, but 2
// when GRASSTAXI is 1.
int RunwayLengthClass(int requiredFeet, int airport) {
  if (airport < 0 || airport >= AirportTable.Count) return 1;
  const int surface = AirportTable.Surface[airport];
  const int usable = (AircraftConfig.GRASSTAXI == 1 || surface == 1 || surface == 2) ? AirportTable.Rwy[airport]
                                                                                     : AirportTable.HardRwy[airport];
  return usable < requiredFeet ? 1 : 2;
}

// Returns 0 for an unsuitable surface or a bad index, 1 for too short and 2 for suitable. The
// order of the tests decides: rotorcraft and a RELIABILITY of 0 pass before surface or length is
// looked at.
int RunwaySuitable(int airport, int requiredFeet, int* surfaceOut, int* usableOut, int scheduled) {
  if (airport < 0 || airport >= AirportTable.Count) return 0;
  const bool soft = AircraftConfig.GRASSTAXI == 1;
  const int surface = AirportTable.Surface[airport];
  // Both outputs are filled before the early returns below, so the caller gets them for each valid
  // airport, whatever the verdict.
  if (surfaceOut) *surfaceOut = surface;
  if (usableOut) *usableOut = soft ? AirportTable.Rwy[airport] : AirportTable.HardRwy[airport];

  if (IsRotorcraft()) return 2;
  // The factor changes the local copy, so all the length checks below use the scheduled
  // requirement. With a factor of 1.2, 5000 ft becomes 6000 ft.
  if (scheduled) requiredFeet = static_cast<int>(requiredFeet * OptionSettings.RUNWAY_FACTOR_FOR_SCHEDULE);
  if (AircraftConfig.RELIABILITY == 0) return 2;
  if (OptionSettings.DISABLE_SURFACE_CHECKS == 1) return RunwayLengthClass(requiredFeet, airport);
  const int gear = AircraftConfig.UndercarriageCode;
  // Gear code 2 needs water, which surfaces 1 and 2 have. It is fully decided here, so the tests
  // below deal with the other gear codes.
  if (gear == 2) return (surface == 1 || surface == 2) ? RunwayLengthClass(requiredFeet, airport) : 0;
  if (surface == 2) return (gear == 1 || gear == 2) ? RunwayLengthClass(requiredFeet, airport) : 0;
  // Without a hard runway, an aircraft not set up for grass is turned away whatever the length.
  if ((surface == 0 || surface == 1) && AirportTable.HardRwy[airport] == 0 && !soft) return 0;
  if (gear == 0 && surface > 1) return 0;
  return RunwayLengthClass(requiredFeet, airport);
}

// ---- parking spots ---------------------------------------------------------------------------

int ParkingNameCode(const char* word) {
  static const char* const kWords[] = {"PARK", "PKN", "PKNE", "PKE", "PKSE", "PKS", "PKSW", "PKW", "PKNW", "GATE", "DOCK"};
  if (!word) return 0;
  for (int i = 0; i < 11; ++i)
    if (std::strcmp(word, kWords[i]) == 0) return i + 1;
  if (word[0] >= 'A' && word[0] <= 'Z' && word[1] == 0) return 12 + (word[0] - 'A');
  return 0;
}

namespace {

// A de-icing facility's name word: '=' and '_' stand for blanks, each word starts with a capital
// and goes on in lower case, and '`' keeps the case of the letter after it.
void AppendNameWord(char* name, int size, const char* field) {
  char word[kTokenSize];
  int n = 0;
  bool start = true, keep = false;
  for (const char* p = field; *p && n < static_cast<int>(sizeof word) - 1; ++p) {
    char c = (*p == '=' || *p == '_') ? ' ' : *p;
    if (c == '`') {
      keep = true;
      continue;
    }
    if (c == ' ') {
      word[n++] = ' ';
      start = true;
      continue;
    }
    if (!keep) {
      if (start && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      if (!start && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    word[n++] = c;
    keep = false;
    start = false;
  }
  word[n] = 0;
  if (name[0] && AppendBoundedEx(name, " ", size, 1) != 1) LogMessage("SSF B103");
  if (AppendBoundedEx(name, word, size, 0) != 1) {
    AppendBoundedEx(name, word, size, 1);
    LogMessage("SSF B103");
  }
}

// Reads the rest of a G5.csv line of a de-icing pad into the next facility.
void ReadDeicingFacility(double lat, double lon, double radius, int heading) {
  DeicingFacilityRec& d = DeicingFacilityTable.Entry[DeicingFacilityTable.Count];
  std::memset(&d, 0, sizeof d);
  d.Lat = lat;
  d.Lon = lon;
  // A radius below 1 is scaled up by 100, so 0.35 becomes 35. This is why the unrounded value is
  // passed in: RadiusMetres would already have turned 0.35 into 0.
  d.Radius = radius < 1.0 ? radius * 100.0 : radius;
  d.Heading = heading;
  // Read without stepping over the separator, because the loop below moves the cursor itself
  // before each field.
  GetTokenN(1, kFieldToken);
  if (Token[0] == 0) {
    d.TruckPlacement = 33;
    LogFormat(" Default truck placement = %d.", d.TruckPlacement);
  } else {
    d.TruckPlacement = static_cast<int>(std::strtol(Token, nullptr, 10));
    if (d.TruckPlacement < 0) d.TruckPlacement = 0;
    if (d.TruckPlacement > 48) d.TruckPlacement = 48;
    LogFormat(" Truck placement = %d.", d.TruckPlacement);
  }
  // Runways ("/27L") and name words; a blank ends a field, '=' belongs to it.
  constexpr int kFacilityFlags = 0x4C;
  // The end of the line is tested before the cursor moves, so the step cannot pass the terminator.
  // An empty field also ends the list.
  while (!AtLineEnd()) {
    ++Cursor;
    GetTokenN(kFacilityFlags, kFieldToken);
    if (Token[0] == 0) break;
    if (Token[0] == '/') {
      // Each runway gets a blank in front, including the first, so the text reads " /27L /9R".
      if (AppendBoundedEx(d.Runways, " ", sizeof d.Runways, 0) != 1 ||
          AppendBoundedEx(d.Runways, Token, sizeof d.Runways, 0) != 1)
        LogMessage("SSF B104");
    } else {
      AppendNameWord(d.Name, sizeof d.Name, Token);
    }
  }
  LogFormat(" Runways supported =%s.", d.Runways);
  LogFormat(" DDF name = %s.", d.Name);
  ++DeicingFacilityTable.Count;
  LogFormat(" DDF(1):%d detected.", DeicingFacilityTable.Count);
}

}  // namespace

// Returns 1 when spots were loaded, 0 when the airport has none or the ident is null, and -1 when
// G5.csv cannot be opened. With deicing set, it also collects de-icing pads from the same lines.
int LoadParkingSpots(const char* icao, int deicing) {
  if (!icao) return 0;
  char second[kIcaoSize];
  SecondIdent(icao, second);
  // Emptied before the early returns, so a failed or skipped load does not leave the previous
  // airport's spots to be used as this one's. The de-icing table is touched only when deicing is
  // asked for.
  FuelSpotTable.Count = 0;
  ParkingSpotTable.Last = -1;
  if (deicing) DeicingFacilityTable.Count = DeicingFacilityTable.OnStand = 0;

  // Airports already found to have no spots are answered from memory, without another pass through
  // the file.
  if (NoParkingAirports.Last >= 0) {
    for (int i = 0; i < kNoParkingRing; ++i)
      if (NoParkingAirports.Icao[i][0] && MatchesAirport(NoParkingAirports.Icao[i], icao, second)) return 0;
  }
  if (ParkingFileMissing) return -1;

  if (second[0] && std::strcmp(second, icao) != 0)
    LogFormat("Checking G5 spots at %s / %s", icao, second);
  else
    LogFormat("Checking G5 spots at %s", icao);
  char path[kPathSize];
  BuilderFilePath(path, kPathSize, "G5.csv");
  DatabaseFile db;
  if (!OpenDatabaseFile(&db, path)) {
    ParkingFileMissing = 1;
    LogFormat("ERROR: Open of G5 pathname (%s) failed", path);
    PostAlert("Parking spot database not loaded.");
    return -1;
  }
  LogFormat("G5 pathname (%s) found", path);

  const int airport = FindAirportOrNewIcao(icao, 0);
  const bool groundAirport = airport >= 0 && AirportTable.Surface[airport] == 0;
  const bool facilities = deicing && OptionSettings.ENABLE_DESIGNATED_DEICING != 0;
  int facilitiesRead = 0;
  bool started = false;
  while (NextAirportLine(&db, icao, second, &started)) {
    if (ParkingSpotTable.Last + 1 >= kMaxParkingSpots) break;
    ParkingSpotRec& s = ParkingSpotTable.Entry[ParkingSpotTable.Last + 1];
    // Cleared for each line because the slot may be used twice: a de-icing pad leaves Last
    // unchanged, and the next line is read into the same entry.
    std::memset(&s, 0, sizeof s);
    // The builder leaves the name field empty for a spot without a name word: that is name code 0,
    // and the fields after it are read as on any other line.
    NextField();
    s.NameCode = static_cast<uint16_t>(ParkingNameCode(Token));
    FieldReader in;
    double radius = 0.0;
    if (in.Next()) s.Number = static_cast<uint16_t>(in.Int());
    if (in.Next()) s.Lat = in.Double();
    if (in.Next()) s.Lon = in.Double();
    if (in.Next()) radius = in.Double();
    s.Radius = RadiusMetres(radius);
    if (in.Next()) s.Heading = static_cast<uint16_t>(in.Int());
    if (in.Next()) s.Kind = static_cast<uint16_t>(in.Int());

    // At an airport with ground surface only, a dock spot without a name word is also taken as a
    // de-icing pad, as there is no water for a dock.
    if (facilities && s.NameCode == 0 && (s.Kind == kSpotVehicles || (s.Kind == kSpotDock && groundAirport))) {
      // A de-icing pad: it becomes a facility, not a spot.
      if (!in.stopped && DeicingFacilityTable.Count < kMaxDeicingFacilities) {
        ReadDeicingFacility(s.Lat, s.Lon, radius, s.Heading);
        ++facilitiesRead;
      }
      continue;
    }
    if (!in.stopped) {
      int codes = 0;
      while (codes < kSpotAirlineCodes && !AtLineEnd()) {
        NextField();
        if (Token[0] == 0) break;
        // A field of one character is no airline code. It is passed over without taking up a slot,
        // and the cursor has already moved on, so the loop still advances.
        if (std::strlen(Token) < 2) continue;
        if (scpy_s(s.Airlines[codes], kSpotAirlineCodeSize, Token, 0) != 1) LogMessage("SSF B105");
        ++codes;
      }
    }
    ++ParkingSpotTable.Last;
    // Fuel spots stay in the parking table and are copied here as well, so that GateOK can measure
    // clearances without searching all spots.
    if (s.Kind == kSpotFuel && FuelSpotTable.Count < kMaxParkingSpots) {
      FuelSpotTable.Lat[FuelSpotTable.Count] = s.Lat;
      FuelSpotTable.Lon[FuelSpotTable.Count] = s.Lon;
      ++FuelSpotTable.Count;
    }
  }
  if (scpy_s(ParkingSpotTable.Icao, kIcaoSize, icao, 0) != 1) LogMessage("SSF B102");
  CloseDatabaseFile(&db);
  // LoadDdfs is the second source and is asked only when the parking file yielded no facility for
  // this airport.
  if (facilities && DeicingFacilityTable.Count == 0) LoadDdfs(icao);

  char line[kLogTextSize];
  std::snprintf(line, sizeof line, "Loaded %d parking spots for %s, file closed.", ParkingSpotTable.Last + 1, icao);
  if (FuelSpotTable.Count > 0) {
    char part[64];
    std::snprintf(part, sizeof part, " Loaded %d fuel spots.", FuelSpotTable.Count);
    AppendBounded(line, part, sizeof line);
  }
  if (facilitiesRead > 0) {
    char part[64];
    std::snprintf(part, sizeof part, " Loaded %d designated deicing facilities.", DeicingFacilityTable.Count);
    AppendBounded(line, part, sizeof line);
  }
  LogMessage(line);

  if (ParkingSpotTable.Last < 0) {
    // A ring: when it is full, the oldest ident is overwritten. From the empty state, Last goes
    // from -1 to 0.
    NoParkingAirports.Last = (NoParkingAirports.Last + 1) % kNoParkingRing;
    if (scpy_s(NoParkingAirports.Icao[NoParkingAirports.Last], kIcaoSize, icao, 0) != 1) LogMessage("SSF B101");
    LogFormat("%s (%d) added to list of airports with no defined parking.", icao, NoParkingAirports.Last);
    return 0;
  }
  return 1;
}

// Unlike LoadParkingSpots, this returns 1 even when the airport has no helipads, so callers must
// look at HelipadTable.Last. A null ident or a file that cannot be opened gives -1.
int LoadHelipads(const char* icao) {
  if (!icao || HelipadFileMissing) return -1;
  char path[kPathSize];
  BuilderFilePath(path, kPathSize, "Helipads.csv");
  DatabaseFile db;
  if (!OpenDatabaseFile(&db, path)) {
    HelipadFileMissing = 1;
    LogFormat("ERROR: Open of Helipads.csv pathname (%s) failed", path);
    PostAlert("Helipad database not loaded.");
    return -1;
  }
  HelipadTable.Last = -1;
  bool started = false;
  // The empty second ident means that only lines under the ident asked for are taken.
  while (NextAirportLine(&db, icao, "", &started)) {
    if (HelipadTable.Last + 1 >= kMaxHelipads) break;
    HelipadRec& h = HelipadTable.Entry[HelipadTable.Last + 1];
    std::memset(&h, 0, sizeof h);
    FieldReader in;
    if (in.Next()) h.Lat = in.Double();
    if (in.Next()) h.Lon = in.Double();
    if (in.Next()) h.Code1 = static_cast<uint16_t>(in.Int());
    if (in.Next()) h.Code2 = static_cast<uint16_t>(in.Int());
    if (in.Next()) h.Length = static_cast<uint16_t>(in.Int());
    if (in.Next()) h.Width = static_cast<uint16_t>(in.Int());
    if (in.Next()) h.Value1 = in.Int();
    if (in.Next()) h.Value2 = in.Int();
    ++HelipadTable.Last;
  }
  scpy_s(HelipadTable.Icao, kIcaoSize, icao, 0);
  CloseDatabaseFile(&db);
  LogFormat("Loaded %d helipads for %s, file closed", HelipadTable.Last + 1, icao);
  return 1;
}

// The result is that of the parking spots alone: whether helipads or airline parking could be
// loaded does not change it. The -1 for gates not being required is the same value as for an
// unreadable file.
int CheckAirlineGates(const char* icao) {
  if (ProfileSettings.RequireGate == 0) return -1;
  int r = LoadParkingSpots(icao, 0);
  if (IsRotorcraft()) LoadHelipads(icao);
  if (r == 1) {
    LogFormat("Checking for airline gates at %s", icao);
    // The second form is tried only if the first reports failure with a negative result.
    if (LoadAirlineParking(icao, 1) < 0) LoadAirlineParking(icao, 0);
  }
  return r;
}

// A three-letter code and the same code with an X behind it count as one airline: "ABC" also finds
// "ABCX" and the reverse. Codes of other lengths must match exactly.
int SpotListsAirline(int spot, const char* code, int slots) {
  if (!code || !code[0] || spot < 0 || spot > ParkingSpotTable.Last) return 0;
  char other[kSpotAirlineCodeSize] = "";
  const size_t n = std::strlen(code);
  if (n == 3) {
    std::snprintf(other, sizeof other, "%sX", code);
  } else if (n == 4 && code[3] == 'X') {
    std::memcpy(other, code, 3);
    other[3] = 0;
  }
  if (slots > kSpotAirlineCodes) slots = kSpotAirlineCodes;
  const ParkingSpotRec& s = ParkingSpotTable.Entry[spot];
  for (int i = 0; i < slots; ++i) {
    // An empty slot is passed over and does not end the search, so codes may stand in any slot.
    if (s.Airlines[i][0] == 0) continue;
    if (std::strcmp(s.Airlines[i], code) == 0 || (other[0] && std::strcmp(s.Airlines[i], other) == 0)) return 1;
  }
  return 0;
}

namespace {

// Type -1 accepts any kind, even fuel spots. Military kinds do not reach this test, as
// PickParkingCandidates sets them aside first.
bool KindFits(int flightType, int kind) {
  switch (flightType) {
    case -1: return true;
    case 1: return kind == kSpotCargo;
    case 2: return kind >= kSpotSmallGate && kind <= kSpotHeavyGate;
    case 3: return kind >= kSpotGaRamp && kind <= kSpotLargeRamp;
    case 4: return kind == kSpotDock;
    default: return kind != 0 && kind != kSpotFuel;
  }
}

bool MilitaryFits(int flightType, int kind) {
  switch (flightType) {
    case 1: return kind == kSpotMilitaryCargo;
    case 2:
    case 3: return kind == kSpotMilitaryCargo || kind == kSpotMilitaryCombat;
    default: return true;
  }
}


// Working lists of PickParkingCandidates, holding indexes into ParkingSpotTable. They are
// overwritten on each call and have room for every spot of the table.
int Spots[kMaxParkingSpots];
int MilitarySpots[kMaxParkingSpots];

}  // namespace

// Returns the row of the first AI aeroplane within the spot's radius, or -1. The spot index is not
// checked here, so the caller must pass a valid one.
int AiAeroplaneAt(int spot) {
  const ParkingSpotRec& s = ParkingSpotTable.Entry[spot];
  const int rows = AiObjectTable.Count < kMaxAiObjects ? AiObjectTable.Count : kMaxAiObjects;
  for (int i = 0; i < rows; ++i) {
    const AiObjectRow& row = AiObjectTable.Rows[i];
    // A row at exactly 0/0 is treated as having no position.
    if (row.Latitude == 0.0 && row.Longitude == 0.0) continue;
    // A row without a category is still counted as an aeroplane; only a category naming something
    // else rules it out.
    if (row.Category[0] && std::strcmp(row.Category, "Airplane") != 0 && std::strcmp(row.Category, "AIRPLANE") != 0)
      continue;
    // A row with the user's own ATC id is the user's aircraft, which must not block the spot it
    // stands on.
    if (std::strcmp(row.AtcId, SimStateRecord.AtcId) == 0) continue;
    if (MetresBetween(s.Lat, s.Lon, row.Latitude, row.Longitude) <= s.Radius) return i;
  }
  return -1;
}

// Collects the spots that fit in size and kind, shuffles them and returns the first that passes
// the airline and chance tests, or -1. It changes no gate state; AssignGate stores the result.
int PickParkingCandidates(int flightType, const char* airlineCode, int chance, int wingspan, int checkTraffic) {
  int count = 0, military = 0;
  // Every candidate must take the wingspan; the traffic check adds the fuel spots and AI aircraft.
  const int span = wingspan > 0 ? wingspan : ClassWingspan(AircraftConfig.VOLUMECLASS);
  for (int i = 0; i <= ParkingSpotTable.Last; ++i) {
    const int kind = ParkingSpotTable.Entry[i].Kind;
    if (ParkingSpotTable.Entry[i].Radius < span) continue;
    if (checkTraffic && GateOK(i, wingspan) != 1) continue;
    if (kind == kSpotMilitaryCargo || kind == kSpotMilitaryCombat) {
      MilitarySpots[military++] = i;
      continue;
    }
    if (KindFits(flightType, kind)) Spots[count++] = i;
  }
  // Military spots serve as a reserve, used only when no civil spot fits.
  if (count == 0) {
    for (int k = 0; k < military; ++k)
      if (MilitaryFits(flightType, ParkingSpotTable.Entry[MilitarySpots[k]].Kind)) Spots[count++] = MilitarySpots[k];
  }
  // The chance counts only when candidates make up about a quarter of the spots or more. With 40
  // spots Last is 39, so 10 candidates use it (40 >= 39) and 9 do not (36).
  const bool chanceApplies = count * 4 >= ParkingSpotTable.Last;
  if (count > 1) ShuffleInts(Spots, count);
  for (int k = 0; k < count; ++k) {
    const int spot = Spots[k];
    if (airlineCode && airlineCode[0] && !SpotListsAirline(spot, airlineCode, kSpotAirlineCodes)) continue;
    // A low chance can pass over all candidates and give -1 although some would do. AssignGate
    // therefore repeats the search with higher values.
    if (chanceApplies && RandomBelow(100) > chance) continue;
    return spot;
  }
  return -1;
}

int AssignGate(int checkTraffic) {
  if (AirlineConfig.ASSIGNGATES != 1 || ProfileSettings.RequireGate == 0 || ParkingSpotTable.Last < 0 || IsRotorcraft())
    return -1;
  const int wingspan = ClassWingspan(AircraftConfig.VOLUMECLASS);
  const char* code = AirlineConfig.CODE;
  int airlineSpots = 0, freeSpots = 0;
  for (int i = 0; i <= ParkingSpotTable.Last; ++i) {
    if (ParkingSpotTable.Entry[i].Radius < wingspan) continue;
    if (SpotListsAirline(i, code, 8)) ++airlineSpots;
    if (airlineSpots == 0) ++freeSpots;
  }
  int type = CurrentFlightType();
  // Small or light aircraft are sent to the general aviation ramps, whatever the type of the
  // flight.
  if (AircraftConfig.VOLUMECLASS < 2 || AircraftConfig.MAXGROSSWEIGHT < 10000) type = 3;
  // The chance falls as the choice grows: 4 airline spots give 25, one gives 100. The test for
  // zero also avoids a division by zero.
  const int a = airlineSpots > 0 ? 100 / airlineSpots : 100;
  const int f = freeSpots > 0 ? 100 / freeSpots : 100;

  struct Try {
    int type;
    bool withCode;
    int chance;
  };
  // From the strictest wish to the loosest: the airline's spots of the right kind, then its spots
  // of any kind, then spots of the right kind without regard to airline, then ramps, and at last
  // any spot that fits in size. The first hit ends the search.
  const Try tries[] = {{type, true, a},  {type, true, 100}, {-1, true, a},    {-1, true, 50},    {-1, true, 100},
                       {type, false, f}, {type, false, 50}, {type, false, 100}, {3, false, 50}, {3, false, 100},
                       {-1, false, 100}};
  int spot = -1;
  for (const Try& t : tries) {
    if (t.withCode && airlineSpots == 0) continue;
    spot = PickParkingCandidates(t.type, t.withCode ? code : "", t.chance, wingspan, checkTraffic);
    if (spot >= 0) break;
  }
  // Only a hit is stored. After a failed search, GateIndex keeps the gate it had, and Distance and
  // Course are not updated in either case.
  if (spot >= 0) GateIndex.Index = spot;
  return spot;
}

// Returns 1 if the spot can be used, -1 for a bad index or too small a radius, -2 for a fuel spot
// nearby, -3 for an AI aeroplane on it and -4 when no traffic data is at hand. The callers here
// accept only 1, so without traffic data a checked search finds nothing.
int GateOK(int spot, int wingspan) {
  if (AiObjectTable.Complete == 0 && AiObjectTable.Count <= 0 && FsuipcLinked == 0) return -4;
  if (spot < 0 || spot > ParkingSpotTable.Last) return -1;
  const ParkingSpotRec& s = ParkingSpotTable.Entry[spot];
  if (wingspan <= 0) wingspan = ClassWingspan(AircraftConfig.VOLUMECLASS);
  if (s.Radius < wingspan) return -1;
  // A fuel spot is itself in this list at a distance of 0 m, so it fails this test too.
  for (int i = 0; i < FuelSpotTable.Count; ++i)
    if (MetresBetween(s.Lat, s.Lon, FuelSpotTable.Lat[i], FuelSpotTable.Lon[i]) < kFuelSpotClearance) return -2;
  if (AiAeroplaneAt(spot) >= 0) return -3;
  return 1;
}

void FindNearestParkingSpot(int checkTraffic) {
  GateIndex.Index = -1;
  const int wingspan = ClassWingspan(AircraftConfig.VOLUMECLASS);
  double bestMetres = 0.0, bestCourse = 0.0;
  if (IsRotorcraft()) {
    // Pad sizes are in feet and the wingspan is in metres: 15 m needs 49.2 ft, so a pad of 49 ft
    // is refused and one of 50 ft taken. For helipads, checkTraffic switches on this size test and
    // does not look at traffic.
    const double needFeet = wingspan * 3.2808;
    for (int i = 0; i <= HelipadTable.Last; ++i) {
      const HelipadRec& h = HelipadTable.Entry[i];
      if (checkTraffic && (h.Length < needFeet || h.Width < needFeet)) continue;
      double metres = 0.0, course = 0.0;
      FromAircraft(h.Lat, h.Lon, &metres, &course);
      if (GateIndex.Index < 0 || metres < bestMetres) {
        // A fixed marker instead of the pad's index, so which pad was nearest is not kept, only
        // its distance and course. The marker must not be negative, or the tests on Index below
        // would treat the pad as not found.
        GateIndex.Index = kHelipadGate;
        bestMetres = metres;
        bestCourse = course;
      }
    }
  } else {
    for (int i = 0; i <= ParkingSpotTable.Last; ++i) {
      if (checkTraffic && GateOK(i, 0) != 1) continue;
      double metres = 0.0, course = 0.0;
      FromAircraft(ParkingSpotTable.Entry[i].Lat, ParkingSpotTable.Entry[i].Lon, &metres, &course);
      if (GateIndex.Index < 0 || metres < bestMetres) {
        GateIndex.Index = i;
        bestMetres = metres;
        bestCourse = course;
      }
    }
  }
  // If nothing was found, Distance and Course still hold older values, so Index has to be checked
  // first. The course is true here; LocateParkingSpot may store a magnetic one.
  if (GateIndex.Index >= 0) {
    GateIndex.Distance = static_cast<int>(bestMetres);
    GateIndex.Course = static_cast<int>(bestCourse);
  }
}

// Selects the first spot with both this number and this name code, stores it in GateIndex and
// returns the course to it in whole degrees, or -1 if there is none.
int LocateParkingSpot(int number, int nameCode) {
  GateIndex.Index = -1;
  for (int i = 0; i <= ParkingSpotTable.Last; ++i) {
    const ParkingSpotRec& s = ParkingSpotTable.Entry[i];
    if (s.Number != number || s.NameCode != nameCode) continue;
    double metres = 0.0, course = 0.0;
    FromAircraft(s.Lat, s.Lon, &metres, &course);
    if (OptionSettings.USE_MAG_HEADING == 1) {
      if (!MagvarRead) {
        MagvarOnce = GetMagvar();
        MagvarRead = 1;
      }
      // With a true course of 5 and a variation of 12, this gives -7, which the next line turns
      // into 353.
      course -= MagvarOnce;
      if (course < 0.0) course += 360.0;
      if (course >= 360.0) course -= 360.0;
    }
    GateIndex.Index = i;
    GateIndex.Distance = static_cast<int>(metres);
    GateIndex.Course = static_cast<int>(course);
    return GateIndex.Course;
  }
  return -1;
}

// ---- texts -----------------------------------------------------------------------------------

void ParkingSpotName(int spot, char* out, int size, int withKind) {
  if (!out || size <= 0) return;
  out[0] = 0;
  if (spot < 0 || spot > ParkingSpotTable.Last) return;
  static const char* const kRamps[] = {"N RAMP ", "NE RAMP ", "E RAMP ", "SE RAMP ", "S RAMP ", "SW RAMP ", "W RAMP ", "NW RAMP "};
  static const char* const kKinds[] = {" RPGA", " RPSM", " RPMD", " RPLG", " CRGO", " MICG",
                                       " MICM", " GTSM", " GTMD", " GTHV", " DOCK"};
  const ParkingSpotRec& s = ParkingSpotTable.Entry[spot];
  char word[16];
  const int code = s.NameCode;
  if (code == 0 || code == 10)
    scpy(word, sizeof word, "GATE ");
  else if (code == 1)
    scpy(word, sizeof word, "RAMP ");
  else if (code <= 9)
    scpy(word, sizeof word, kRamps[code - 2]);
  else if (code == 11)
    scpy(word, sizeof word, "DOCK ");
  else if (code <= 37)
    std::snprintf(word, sizeof word, "GATE %c", 'A' + (code - 12));
  else
    scpy(word, sizeof word, "UNK ");
  const char* kind = "";
  if (withKind) kind = (s.Kind >= 1 && s.Kind <= 11) ? kKinds[s.Kind - 1] : " UNK";
  std::snprintf(out, static_cast<size_t>(size), "%s%d%s", word, s.Number, kind);
}

void RunwayOrientationText(int id, char* out, int size) {
  if (!out || size <= 0) return;
  if (id < 0) {
    scpy(out, size, "--");
    return;
  }
  static const char* const kPairs[] = {"N - S", "E - W", "NW - SE", "SW - NE", "S - N", "W - E", "SE - NW", "NE - SW"};
  static const char* const kSingles[] = {"N", "W", "NW", "SW", "S", "E", "SE", "NE"};
  static const char* const kDesignators[] = {"", "L", "R", "C", "(W)"};
  // The last digit is the designator and the rest the number, so 271 gives "27L" and 90 gives "9".
  // Numbers 37 to 52 stand for directions: 370 gives "N - S" and 450 gives "N". Designators above
  // 4 add nothing.
  const int number = id / 10;
  const int designator = id % 10;
  char base[16];
  if (number >= 37 && number <= 44)
    scpy(base, sizeof base, kPairs[number - 37]);
  else if (number >= 45 && number <= 52)
    scpy(base, sizeof base, kSingles[number - 45]);
  else
    std::snprintf(base, sizeof base, "%d", number);
  std::snprintf(out, static_cast<size_t>(size), "%s%s", base, designator <= 4 ? kDesignators[designator] : "");
}

void RunwaySurfaceWord(int code, char* out, int size) {
  if (!out || size <= 0) return;
  static const char* const kWords[] = {"Ground", "Ground & Water", "Water", "Snow", "Ice"};
  scpy(out, size, (code >= 0 && code <= 4) ? kWords[code] : "");
}

void ResetRunwayState() {
  std::memset(static_cast<void*>(&RunwayTable), 0, sizeof RunwayTable);
  // Zeroed memory would mean one valid row at index 0, so each table with a Last member needs -1
  // set after its memset.
  RunwayTable.Last = -1;
  IdentifiedRunway = IdentifiedRunwayRec{};
  FavorableRunways = FavorableRunwaysRec{};
  std::memset(static_cast<void*>(&ParkingSpotTable), 0, sizeof ParkingSpotTable);
  ParkingSpotTable.Last = -1;
  std::memset(static_cast<void*>(&FuelSpotTable), 0, sizeof FuelSpotTable);
  std::memset(static_cast<void*>(&DeicingFacilityTable), 0, sizeof DeicingFacilityTable);
  std::memset(static_cast<void*>(&NoParkingAirports), 0, sizeof NoParkingAirports);
  NoParkingAirports.Last = -1;
  std::memset(static_cast<void*>(&HelipadTable), 0, sizeof HelipadTable);
  HelipadTable.Last = -1;
  GateIndex = GateIndexRec{};
  ZapCountdown = 0;
  // Clearing these marks lets the files be tried again after an earlier failure to open them, and
  // the variation below is read afresh on its next use.
  ParkingFileMissing = 0;
  HelipadFileMissing = 0;
  MagvarRead = 0;
  MagvarOnce = 0.0;
}

}  // namespace vt
