// The position log (see PositionLog.h).
#include "Papers/PositionLog.h"

#include <cstdio>
#include <cstring>

#include "Foundation/DiagnosticLog.h"
#include "Foundation/Tokenizer.h"
#include "Platform/Api/Clock.h"
#include "Platform/Api/Files.h"

namespace vt {

// Writes the flight's position rows as comma-separated text to two files at once, a time-stamped
// one for the flight and an active one that restarts with each new log. WriteDrLog opens both
// files, adds headers if the log is new, appends one row and closes them again on every call. An
// empty DrFileName or DrActiveName is what marks a new log, so clearing a name is how both
// failures and EndPositionLog force a fresh start. LogStatus gathers the failures, and a row
// written in full clears them except for bit 8.
char DrActiveName[kPathSize] = "";

namespace {

int Confirmed = 0;  // a position was confirmed on this flight

constexpr char kColumnHeader[] =
    "ZuluTime,Type,Lat,Long,IAlt,Alt,Bearing(M),IAS,GS,WDir,WSpd,Fuel,MagVar,HomeBearing(T),HomeDistance\n";

// The message first: the diagnostic log's own successful write would clear the bit.
void Fail(char* name, const char* message) {
  // Without its name the file counts as not started, so the next call begins a new log.
  name[0] = 0;
  LogMessage(message);
  if ((LogStatus.word & 2) == 0) LogStatus.word |= 2;
  LogStatus.count += 1;
}

// Both files take every line; false when a write failed.
struct Pair {
  vplat::File* files[2];
  bool ok = true;
  // A failure on one file does not keep the text from the other, and ok stays false once any write
  // has failed.
  void Put(const char* text) {
    for (vplat::File* f : files)
      if (vplat::FileWriteText(f, text) != 0) ok = false;
  }
};

void WriteHeaders(Pair& out) {
  out.Put(kColumnHeader);
  PositionHeaderRec h;
  ReadPositionHeader(&h);
  char line[512];
  // The line without a hub has four empty fields in place of the hub's four, so Crew keeps its
  // column.
  if (h.HubKnown)
    std::snprintf(line, sizeof line, "Flight,%d,From,%s,To,%s,Hub,%s,%f,%f,Crew,%d,\n", static_cast<int>(h.Flight),
                  h.From, h.To, h.Hub, h.HubLatitude, h.HubLongitude, static_cast<int>(h.Crew));
  else
    std::snprintf(line, sizeof line, "Flight,%d,From,%s,To,%s,,,,,Crew,%d,\n", static_cast<int>(h.Flight), h.From,
                  h.To, static_cast<int>(h.Crew));
  out.Put(line);
  // The plan line, point by point (a long plan never fills a line buffer).
  out.Put("PLN-ID/Lat/Long,");
  PositionPlanPointRec p;
  int waypoints = 0;
  for (int i = 0; ReadPositionPlanPoint(i, &p, &waypoints); ++i) {
    PositionPlanPointRec next;
    int more = 0;
    // Looks one point ahead to leave the comma off the last point. When waypoints is set, the
    // comma is always written.
    const bool last = !waypoints && !ReadPositionPlanPoint(i + 1, &next, &more);
    std::snprintf(line, sizeof line, last ? "%s,%3.5f,%3.5f" : "%s,%3.5f,%3.5f,", p.Ident, p.Latitude, p.Longitude);
    out.Put(line);
  }
  out.Put("\n");
}

void LogHub() {
  PositionHeaderRec h;
  ReadPositionHeader(&h);
  if (h.HubKnown)
    LogFormat("DR Hub: %s, Long: %f, Lat: %f, Country: %s, Next: %d, Ptr: %d.", h.Hub, h.HubLongitude, h.HubLatitude,
              h.HubCountry, static_cast<int>(h.HubNext), static_cast<int>(h.HubPtr));
}

void FormatRow(int confirmed, char* line, int size) {
  PositionRowRec r;
  ReadPositionRow(&r);
  const char* type = "REGULAR";
  // The first confirmed row of a flight reads CONFIRMED and later ones CONFIRM COORDINATES;
  // regular rows in between do not change that.
  if (confirmed) {
    type = Confirmed ? "CONFIRM COORDINATES" : "CONFIRMED";
    Confirmed = 1;
  }
  char home[64];
  if (r.HomeKnown)
    std::snprintf(home, sizeof home, ",%3.1f,%d", r.HomeBearing, static_cast<int>(r.HomeDistance));
  else
    std::snprintf(home, sizeof home, ",-1,-1");
  // Negative times count as 0 and whole days are dropped: 90061 seconds becomes 01:01:01.
  int s = r.ZuluSeconds < 0 ? 0 : r.ZuluSeconds;
  char zulu[16];
  std::snprintf(zulu, sizeof zulu, "%02d:%02d:%02d", (s / 3600) % 24, (s / 60) % 60, s % 60);
  // The order of the values must match kColumnHeader. The home text brings its own leading comma
  // and fills the last two columns.
  std::snprintf(line, static_cast<size_t>(size), "%s,%s,%f,%f,%d,%d,%d,%d,%d,%d,%d,%d,%3.2f%s\n", zulu, type,
                r.Latitude, r.Longitude, static_cast<int>(r.IndicatedAltitude), static_cast<int>(r.Altitude),
                static_cast<int>(r.Bearing), static_cast<int>(r.Ias), static_cast<int>(r.GroundSpeed),
                static_cast<int>(r.WindDirection), static_cast<int>(r.WindSpeed), static_cast<int>(r.FuelPounds),
                r.Magvar, home);
}

// Names a file of the Logs folder; false when the path does not fit.
bool Name(char* out, const char* file) {
  char path[kPathSize];
  // The path is built in a local buffer first, so out is untouched when it does not fit.
  if (!LogsFolder(path, sizeof path) || AppendBoundedEx(path, file, kPathSize, 1) != 1) return false;
  std::snprintf(out, kPathSize, "%s", path);
  return true;
}

}  // namespace

int WriteDrLog(int confirmed) {
  if (ProfileLoaded == 0) {
    // Calls without a loaded profile add to the count only once, however often they come.
    if ((LogStatus.word & 1) == 0) {
      LogStatus.word |= 1;
      LogStatus.count += 1;
    }
    return -1;
  }
  if (std::strlen(SimRoot) < 2 && !IsAbsoluteFolder(ProfileSettings.LogRoot)) return -1;
  // A flight's first row starts a new flight log: the stamped file of this moment (the run's first
  // flight keeps the name the diagnostic log gave it at its first line) and an emptied active file.
  const bool newLog = DrActiveName[0] == 0 || DrFileName[0] == 0;
  if (newLog) {
    if (DrFileName[0] == 0) {
      vplat::CivilTime now;
      vplat::LocalTime(&now);
      char file[48];
      std::snprintf(file, sizeof file, "DR_%04d%02d%02d_%02d%02d%02d.log", now.year, now.month, now.day, now.hour,
                    now.minute, now.second);
      if (!Name(DrFileName, file)) DrFileName[0] = 0;
    }
    if (!Name(DrActiveName, "DR_active.log")) DrActiveName[0] = 0;
  }
  vplat::File* stamped = DrFileName[0] ? vplat::FileOpen(DrFileName, "a") : nullptr;
  if (!stamped && DrFileName[0]) stamped = vplat::FileOpen(DrFileName, "w");
  // The active name is dropped as well, so that both files begin together on the next attempt.
  if (!stamped) {
    Fail(DrFileName, "ERROR: DR File could not be opened for writing.");
    DrActiveName[0] = 0;
    return -1;
  }
  vplat::File* active = DrActiveName[0] ? vplat::FileOpen(DrActiveName, newLog ? "w" : "a") : nullptr;
  if (!active) {
    // Only the active name is cleared by this failure, so the next call starts a new log but goes
    // on in the same stamped file.
    vplat::FileClose(stamped);
    Fail(DrActiveName, "ERROR: DR Static File could not be opened for writing.");
    return -1;
  }
  Pair out{{stamped, active}};
  if (newLog) {
    // Must come before FormatRow, or the new flight's first confirmed row would get the label of a
    // repeated one.
    Confirmed = 0;
    LogHub();
    WriteHeaders(out);
  }
  char line[512];
  FormatRow(confirmed, line, sizeof line);
  out.Put(line);
  // Both results are stored before the test; closing inside the condition could skip the second
  // file.
  const int closedStamped = vplat::FileClose(stamped);
  const int closedActive = vplat::FileClose(active);
  if (!out.ok || closedStamped != 0 || closedActive != 0) {
    if ((LogStatus.word & 4) == 0) LogStatus.word |= 4;
    LogStatus.count += 1;
    return -1;
  }
  // After a success the count is 1 if bit 8 is still set, otherwise 0.
  LogStatus.word &= 8;
  LogStatus.count = LogStatus.word ? 1 : 0;
  return 0;
}

void EndPositionLog() {
  DrFileName[0] = 0;
  DrActiveName[0] = 0;
  Confirmed = 0;
}

// DrFileName is kept, unlike in EndPositionLog, so the next row starts a new log under the same
// stamped name if there is one.
void ResetPositionLogState() {
  DrActiveName[0] = 0;
  Confirmed = 0;
}

}  // namespace vt
