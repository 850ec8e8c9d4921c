// Manifest files, the leg table look-up and the cabin service text.
#include "Cabin/Manifest.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "Cabin/ItemTypes.h"
#include "Cabin/PendingCabin.h"
#include "Foundation/ConfigFiles.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Weather/FuelEstimate.h"
#include "WorldData/Airline.h"
#include "WorldData/LegTable.h"
#include "WorldData/Schedule.h"

namespace vt {

// Moves one leg of ManifestTable to a comma-separated text file and back, and answers small
// look-ups. Writing and reading both get their path from ManifestFilePath, which uses the airline
// code and the current flight, so a file is found again only while those and the destination are
// the same. Each line stores five fields; the line kind is not among them and is worked out again
// from the texts on reading.
ManifestTableRec ManifestTable;
ManifestStateRec ManifestState;

namespace {

// Ample for a line WriteManifest makes: 31 characters of category, 127 of description, 4 commas
// and at most 31 for the three numbers come to 193.
constexpr int kManifestLineChars = 256;

// A leg outside 0..5 falls back to leg 0, so loading with such a number replaces the first leg's
// lines.
int LegIndex(int leg) { return leg >= 0 && leg < kManifestLegs ? leg : 0; }

// A destination names the file: one that could name another folder is refused.
bool UsableName(const char* text) {
  // The null test must stay first, because strpbrk and strstr need a real string. An empty name is
  // refused too.
  return text && text[0] && std::strpbrk(text, "\\/:*?\"<>|") == nullptr && std::strstr(text, "..") == nullptr;
}

// A text field of a manifest line as written: commas and control characters become blanks, so
// the line reads back with the same five fields.
void FieldText(const char* in, char* out, int size) {
  // The copy is cut to the buffer first. The unsigned cast matters: where char is signed, accented
  // letters are negative and would be blanked as control characters. "Tools, spare" is stored with
  // two blanks.
  scpy(out, size, in);
  for (char* p = out; *p; ++p)
    if (*p == ',' || static_cast<unsigned char>(*p) < 32) *p = ' ';
}

bool IsPassengerCategory(const char* category) {
  return std::strcmp(category, "PAX") == 0 || std::strcmp(category, "VIP") == 0 || std::strcmp(category, "GROUP") == 0;
}

}  // namespace

int ManifestFilePath(char* out, int size, const char* destination) {
  if (!out || size <= 0) return 0;
  out[0] = 0;
  // The airline code becomes part of the name as well, so it passes the same test. On this refusal
  // out stays empty.
  if (!UsableName(destination) || !UsableName(AirlineCode)) return 0;
  char folder[kPathSize];
  if (!DataFolder(folder, kPathSize)) return 0;
  int n;
  // With airline ABC, flight 12 and destination EGLL, sequence 3 gives ABC_manifest_12_3_EGLL.txt
  // and sequence 0 gives ABC_manifest_12_EGLL.txt.
  if (CurrentFlight.Seq != 0)
    n = std::snprintf(out, static_cast<size_t>(size), "%sManifests\\%s_manifest_%d_%d_%s.txt", folder, AirlineCode,
                      static_cast<int>(CurrentFlight.FlightNo), static_cast<int>(CurrentFlight.Seq), destination);
  else
    n = std::snprintf(out, static_cast<size_t>(size), "%sManifests\\%s_manifest_%d_%s.txt", folder, AirlineCode,
                      static_cast<int>(CurrentFlight.FlightNo), destination);
  // A path that did not fit returns 0 although out then holds the cut text, so callers must go by
  // the result.
  return n > 0 && n < size ? 1 : 0;
}

int WriteManifest(const char* destination, int leg) {
  leg = LegIndex(leg);
  char path[kPathSize];
  if (!ManifestFilePath(path, kPathSize, destination)) {
    LogFormat("WriteManifest %s not written because of error %d", destination ? destination : "", -1);
    return -1;
  }
  // Asked before the file is opened for writing; the answer only selects the log line at the end.
  const bool existed = vplat::FileExists(path) == 1;
  char folder[kPathSize];
  if (DataFolder(folder, kPathSize)) {
    AppendBoundedEx(folder, "Manifests", kPathSize, 1);
    if (vplat::FolderExists(folder) != 1) vplat::FolderCreateAll(folder);
  }
  // Cleared so that the log shows an error of this attempt and not one left by an earlier call.
  errno = 0;
  Rewrite out(path);
  if (!out.file) {
    LogFormat("WriteManifest %s not written because of error %d", path, errno);
    return -1;
  }
  const ManifestLeg& l = ManifestTable.Leg[leg];
  for (int i = 0; i < l.LineCount && i < kManifestLines; ++i) {
    const ManifestLine& line = l.Line[i];
    if (line.Count <= 0 || line.Weight <= 0) continue;
    char category[kManifestCategorySize];
    char description[kManifestDescriptionSize];
    FieldText(line.Category, category, sizeof category);
    FieldText(line.Description, description, sizeof description);
    out.Printf("%d,%s,%s,%d,%d\n", static_cast<int>(line.Count), category, description, static_cast<int>(line.Weight),
               static_cast<int>(line.Special));
  }
  errno = 0;
  if (out.Commit() != 1) {
    LogFormat("WriteManifest %s not written because of error %d", path, errno);
    return -1;
  }
  if (existed)
    LogFormat("WriteManifest deleted %s", path);
  else
    LogMessage("WMND-2");
  LogMessage("Manifest data written.");
  return 1;
}

int LoadManifest(const char* destination, int leg) {
  leg = LegIndex(leg);
  char path[kPathSize];
  if (!ManifestFilePath(path, kPathSize, destination)) return -1;
  // The file is opened before the table is touched, which is what keeps the leg unchanged when
  // there is none.
  ReadFile in(path);
  if (!in.file) return -1;
  ManifestLeg& l = ManifestTable.Leg[leg];
  int count = 0;
  while (ReadLine(in.file, kManifestLineChars) >= 0) {
    if (LineLength < 2 || LineBuffer[0] == ';') continue;
    if (count >= kManifestLines) break;
    ManifestLine line{};
    // No item row belongs to a line from a file; ManifestTotals then finds no plural suffix for
    // it.
    line.ItemType = -1;
    // The reads follow the column order of the file, each leaving its text in the shared Token. A
    // missing field keeps its zero or empty value.
    if (ReadCommaField(0, kTokenSize) >= 0) line.Count = DecimalValue(Token);
    if (ReadCommaField(0, kManifestCategorySize) >= 0) scpy(line.Category, kManifestCategorySize, Token);
    if (ReadCommaField(0, kManifestDescriptionSize) >= 0) scpy(line.Description, kManifestDescriptionSize, Token);
    if (ReadCommaField(0, kTokenSize) >= 0) line.Weight = DecimalValue(Token);
    if (ReadCommaField(0, kTokenSize) >= 0) line.Special = DecimalValue(Token);
    if (IsPassengerCategory(line.Category))
      line.Kind = kLinePassengers;
    else if (std::strcmp(line.Description, "Fixed Weight") == 0)
      line.Kind = kLineFixed;
    else
      line.Kind = kLineOther;
    LogFormat("Manifest line %d: %d %s, %d lbs; %d.", count, static_cast<int>(line.Count), line.Description,
              static_cast<int>(line.Weight), static_cast<int>(line.Special));
    l.Line[count++] = line;
  }
  // Set only after the last line. Older entries beyond the new count stay in the array, so readers
  // must stop at LineCount.
  l.LineCount = count;
  return 1;
}

int FindLegRecord(int key1, int key2) {
  const int last = LegTableLastIndex();
  for (int i = 0; i <= last; ++i) {
    int k1 = 0;
    int k2 = 0;
    if (LegTableKeys(i, &k1, &k2) && k1 == key1 && k2 == key2) return i;
  }
  return -1;
}

void CabinServiceText(char* text, int mode) {
  if (!text || (mode != 1 && mode != 2)) return;
  const char* word = "Snack";
  // Service 2 gives Meal at level 2 and Drink otherwise. For other services, a started 50-minute
  // flight gives Meal at level 2 and Snack otherwise, while a 40-minute one is Snack at any level.
  if ((PlannedFlightMinutes() >= 45 && CabinServiceState.Started) || CurrentFlight.Service == 2) {
    if (CabinServiceState.Level == 2)
      word = "Meal";
    else
      word = CurrentFlight.Service == 2 ? "Drink" : "Snack";
  }
  const int served = CabinServiceState.Served;
  const int aboard = CabinServiceState.Aboard;
  const bool noCount = OptionSettings.DISABLE_PAX_SERVICE_COUNT != 0;
  if (mode == 1) {
    if (noCount)
      std::snprintf(text, kCabinServiceTextSize, "%s Service Underway", word);
    else
      std::snprintf(text, kCabinServiceTextSize, "%s Service: %d/%d PAX", word, served, aboard);
  } else if (noCount) {
    std::snprintf(text, kCabinServiceTextSize, "%s: Suspend-%s", word, CabinServiceState.Reason);
  } else {
    std::snprintf(text, kCabinServiceTextSize, "%s: Suspend-%s %d/%d PAX", word, CabinServiceState.Reason, served,
                  aboard);
  }
}

int ManifestHasGroup() {
  const ManifestLeg& l = ManifestTable.Leg[0];
  for (int i = 0; i < l.LineCount && i < kManifestLines; ++i)
    if (std::strcmp(l.Line[i].Category, "GROUP") == 0) return 1;
  return 0;
}

void ResetManifestState() {
  for (ManifestLeg& leg : ManifestTable.Leg) leg = ManifestLeg{};
  ManifestState = ManifestStateRec{};
}

}  // namespace vt
