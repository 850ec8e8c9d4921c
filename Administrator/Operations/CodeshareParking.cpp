// Destination parking: the proposed spot, the box's texts and the look-up of a chosen one.
#include "Administrator/Operations/CodeshareParking.h"

#include <cstdio>
#include <cstring>

#include "Administrator/Operations/DispatchState.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Profile.h"
#include "Foundation/Units.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Runways.h"

namespace vt {

namespace {

// One try of the candidate pick, logged before it runs.
struct PickTry {
  // When set, Pick logs this text itself; the last round in PAG leaves it null and logs its own
  // line.
  const char* Tag;  // a fixed log line, or nullptr when the line carries the values
  int Selector;
  int Percent;
};

// A negative result means that no spot was picked, which is what lets PAG run its tries in a row
// until one succeeds.
int Pick(const char* code, const PickTry& t, int radius) {
  if (t.Tag) LogMessage(t.Tag);
  return PickParkingCandidates(t.Selector, code, t.Percent, radius, 0);
}

// Names are padded to eight characters so that the numbers line up in the box. Lettered gates
// share one static buffer, so a returned gate name holds only until the next lettered gate is
// asked for.
const char* SpotTypeName(int type) {
  static const char* const kRamps[] = {"   RAMP ", " N RAMP ", "NE RAMP ", " E RAMP ", "SE RAMP ",
                                       " S RAMP ", "SW RAMP ", " W RAMP ", "NW RAMP "};
  static char gate[12];
  if (type >= 1 && type <= 9) return kRamps[type - 1];
  if (type == 11) return "   DOCK ";
  if (type >= 12 && type <= 37) {
    // Type 12 gives A, type 14 gives C and type 37 gives Z.
    std::snprintf(gate, sizeof gate, "  GATE %c", 'A' + (type - 12));
    return gate;
  }
  if (type == 0 || type == 10) return "   GATE ";
  return "UNKNOWN ";
}

const char* KindSuffix(int kind) {
  switch (kind) {
    case 5: return " C";
    case 6: return " MC";
    case 7: return " MO";
    case 11: return " D";
    case 1: case 2: case 3: case 4: case 8: case 9: case 10: return " ";
    default: return " ?";
  }
}

// A codeshare of a single character counts as none.
int HasCodeshare() { return std::strlen(DispatchPage.Codeshare) > 1; }

}  // namespace

// Counts the usable airline spots first, then tries the codeshare, then the airline's own code,
// then the spots by size alone. Each round runs only while no spot is found.
int PAG() {
  if (AirlineConfig.ASSIGNGATES == 0 || ProfileSettings.RequireGate == 0 || DispatchAircraft.Helicopter) return -1;
  const char* code = AirlineConfig.CODE;
  const char* codeshare = DispatchPage.Codeshare;
  const int radius = ClassWingspan(DispatchAircraft.VolumeClass);
  LogFormat("AC:%s, ACS:%s.", code, codeshare);

  int count = 0, large = 0;
  for (int i = 0; i <= ParkingSpotTable.Last; ++i) {
    const int big = ParkingSpotTable.Entry[i].Radius >= radius;
    large += big;
    // The codeshare is tested first and the own code only when that fails, so a spot listing both
    // counts once.
    int byCodeshare = HasCodeshare() && SpotListsAirline(i, codeshare, kSpotAirlineCodes);
    int byCode = !byCodeshare && SpotListsAirline(i, code, kSpotAirlineCodes);
    if (!byCodeshare && !byCode) continue;
    if (big) {
      ++count;
    } else {
      LogMessage(byCodeshare ? "Missed a Codeshare spot because of Wingspan."
                             : "Missed a Code spot because of Wingspan.");
    }
  }

  // The chance shrinks as matching spots grow: 1 spot gives 50, 3 give 25. The later tries with
  // 100 make up for a round in which the lower figure picked nothing.
  int percent = count == 0 ? 100 : 100 / (count + 1);
  int selector = DispatchPage.SearchType;
  if ((DispatchAircraft.EngineCode < 4 && DispatchAircraft.VolumeClass < 2) || DispatchAircraft.EmptyWeight < 10000)
    selector = 3;
  LogFormat("PAG(2 %d %d %d %d)", selector, percent, radius, count);

  int spot = -1;
  if (count > 0) {
    // An equal codeshare would only repeat the tries made below for the airline's code.
    if (HasCodeshare() && std::strcmp(codeshare, code) != 0) {
      const PickTry tries[] = {{"PAG(3)", selector, percent}, {"PAG(4)", selector, 100},
                               {"PAG(5)", -1, percent},      {"PAG(6)", -1, 100}};
      for (const PickTry& t : tries)
        if (spot < 0) spot = Pick(codeshare, t, radius);
    }
    if (spot < 0) {
      const PickTry tries[] = {{"PAG(3.1)", selector, percent}, {"PAG(4.1)", selector, 100},
                               {"PAG(5.1)", -1, percent},      {"PAG(6.1)", -1, 100}};
      for (const PickTry& t : tries)
        if (spot < 0) spot = Pick(code, t, radius);
    }
  }
  LogFormat("PAG(7 %d %d %d %d)", selector, percent, radius, count > 0 ? count : 0);

  if (spot < 0) {
    // This round counts all spots wide enough, whatever airline they list, so 4 of them give 25.
    percent = large >= 1 ? 100 / large : 100;
    LogMessage(large >= 1 ? "PAG(8.1)" : "PAG(8.2)");
    const PickTry tries[] = {{nullptr, selector, percent}, {nullptr, selector, 100}, {nullptr, 3, 100},
                             {nullptr, -1, 100}};
    for (int k = 0; k < 4 && spot < 0; ++k) {
      LogFormat("PAG(9.%d %d %d %d %d)", k + 1, tries[k].Selector, tries[k].Percent, radius, large);
      spot = Pick("", tries[k], radius);
    }
    if (spot < 0) return -1;
  }
  LogFormat("PAG(10) (%d)", spot);
  return spot;
}

// FindParkingByName compares these texts, so a change of format or of the current codeshare, which
// decides the A mark, changes what it matches. An index outside the table gives an empty text.
void FormatParkingName(int spot, char* text, int size) {
  if (size <= 0) return;
  text[0] = 0;
  if (spot < 0 || spot > ParkingSpotTable.Last) return;
  const ParkingSpotRec& s = ParkingSpotTable.Entry[spot];
  const char* jetway = std::strcmp(s.Airlines[0], "JETWAY") == 0 ? "/J" : "";
  const int airline = (HasCodeshare() && SpotListsAirline(spot, DispatchPage.Codeshare, kSpotAirlineCodes)) ||
                      SpotListsAirline(spot, AirlineConfig.CODE, kSpotAirlineCodes);
  char marks[8];
  std::snprintf(marks, sizeof marks, "%s%s", jetway, airline ? " A" : "");
  // Type 12, number 7, radius 36 and kind 5 give "GATE A  7 (36m) C" after two leading spaces.
  std::snprintf(text, static_cast<size_t>(size), "%8s%3d (%dm)%s%s", SpotTypeName(s.NameCode), s.Number, s.Radius,
                KindSuffix(s.Kind), marks);
}

// Rebuilds each spot's text instead of parsing the chosen one. Spots with equal texts cannot be
// told apart, so the lowest index wins.
int FindParkingByName(const char* text) {
  char shown[kParkingTextSize];
  for (int i = 0; i <= ParkingSpotTable.Last; ++i) {
    FormatParkingName(i, shown, sizeof shown);
    if (std::strcmp(shown, text) == 0) return i;
  }
  return -1;
}

}  // namespace vt
