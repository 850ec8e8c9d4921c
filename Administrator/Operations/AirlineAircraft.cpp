// The airline aircraft list reader.
#include "Administrator/Operations/AirlineAircraft.h"

#include <cctype>
#include <cstring>

#include "Foundation/ConfigFiles.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Tokenizer.h"
#include "Platform/Api/Files.h"
#include "WorldData/Airline.h"

namespace vt {

AirlineAircraftRec AirlineAircraft;

namespace {

constexpr int kLineChars = 255;
constexpr int kTypeChars = 63;

// The next comma-separated field of the line from *at: leading blanks skipped, tabs dropped, blanks
// at its end dropped, at most size - 1 characters kept. Its length; -1 when the line has ended.
int NextField(const char** at, char* out, int size, int upper) {
  const char* p = *at;
  if (!p) return -1;
  while (*p == ' ' || *p == '\t') ++p;
  int n = 0;
  while (*p && *p != ',') {
    if (*p != '\t' && n < size - 1) out[n++] = upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*p))) : *p;
    ++p;
  }
  while (n > 0 && out[n - 1] == ' ') --n;
  out[n] = 0;
  *at = *p == ',' ? p + 1 : nullptr;
  return n;
}

}  // namespace

int ReadAirlineAircraft(const char* type, int quiet) {
  AirlineAircraft = AirlineAircraftRec{};
  char wanted[kTypeChars + 1];
  scpy(wanted, sizeof wanted, type ? type : "");
  UpperCase(wanted);
  char path[300];
  if (!quiet) LogMessage("Checking for airline aircraft.");
  ReadFile in(AirlineFilePath(path, sizeof path, "_Aircraft.cfg") ? path : "");
  if (!in.file) {
    LogMessage("Airline aircraft data not found.");
    return -1;
  }
  while (ReadLine(in.file, kLineChars) >= 0) {
    if (LineLength < 2 || LineBuffer[0] == ';') continue;
    if (ReadLineKey() == 0 || std::strcmp(Token, "AIRCRAFT") != 0) continue;
    StepOverSeparator();
    const char* at = LineBuffer + Cursor;
    char field[kTypeChars + 1];
    if (NextField(&at, field, sizeof field, 1) <= 0 || std::strcmp(field, wanted) != 0) continue;
    if (NextField(&at, field, sizeof field, 0) <= 0) continue;  // the name must be there
    // The four numbers are read aside and taken only from a complete line: a matching line that
    // ends early leaves nothing behind, and the search goes on.
    int32_t values[4] = {};
    int read = 0;
    while (read < 4 && NextField(&at, field, sizeof field, 0) > 0) values[read++] = LeadingInt(field);
    if (read < 4) continue;
    AirlineAircraft.HourlyWithFuel = values[0];
    AirlineAircraft.HourlyWithoutFuel = values[1];
    AirlineAircraft.FuelSeparate = values[2];
    AirlineAircraft.NonRevenueWeight = values[3];
    return 1;
  }
  if (!quiet) LogMessage("Airline aircraft data read.");
  return -1;
}

void ResetAirlineAircraftState() { AirlineAircraft = AirlineAircraftRec{}; }

}  // namespace vt
