// The release text of the document viewer.
#include "Administrator/Shell/ReleaseText.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Platform/Api/Files.h"

namespace vt {

ReleaseViewRec ReleaseView;

namespace {

// The line's flight number and route, as the release's header lines give them.
void TakeLine(const char* line) {
  // Only the first line with a nonzero number counts, because the number is above 0 from then on.
  // Five characters are read, so "FLIGHT 1234 " gives 1234.
  if (std::strncmp(line, "FLIGHT ", 7) == 0 && ReleaseView.FlightNumber <= 0) {
    char digits[6] = "";
    std::memcpy(digits, line + 7, 5);
    int n = std::atoi(digits);
    if (n != 0) ReleaseView.FlightNumber = n;
  }
  const char* dash = std::strchr(line, '-');
  if (!dash) return;
  // Takes up to four characters before the dash and the word after it: "RTE KJFK-KLAX 0230" gives
  // KJFK and KLAX. With fewer than four characters in front, the departure starts at the line's
  // start.
  const char* from = dash - line >= 4 ? dash - 4 : line;
  size_t n = static_cast<size_t>(dash - from);
  if (n > sizeof ReleaseView.Departure - 1) n = sizeof ReleaseView.Departure - 1;
  std::memcpy(ReleaseView.Departure, from, n);
  ReleaseView.Departure[n] = 0;
  const char* to = dash + 1;
  size_t m = 0;
  while (to[m] && to[m] != ' ' && to[m] != '\n' && m < sizeof ReleaseView.Destination - 1) ++m;
  std::memcpy(ReleaseView.Destination, to, m);
  ReleaseView.Destination[m] = 0;
}

}  // namespace

int ReadReleaseText(const char* path) {
  vplat::File* f = path ? vplat::FileOpen(path, "r") : nullptr;
  // The file is opened before anything is cleared, which is what keeps the old view when the open
  // fails.
  if (!f) return -1;
  ReleaseView.Departure[0] = ReleaseView.Destination[0] = 0;
  ReleaseView.Text[0] = 0;
  ReleaseView.FlightNumber = -1;
  char line[1024];
  int lineLength = 0, length = 0;
  for (int c; (c = vplat::FileGetChar(f)) >= 0;) {
    // Past the cap the characters are no longer stored, but reading goes on so that later lines
    // still reach TakeLine. An overlong line is likewise cut to 1023 characters.
    if (length < kReleaseViewSize - 1) ReleaseView.Text[length++] = static_cast<char>(c);
    if (lineLength < static_cast<int>(sizeof line) - 1) line[lineLength++] = static_cast<char>(c);
    if (c == '\n') {
      line[lineLength] = 0;
      TakeLine(line);
      lineLength = 0;
    }
  }
  ReleaseView.Text[length] = 0;
  vplat::FileClose(f);
  return 1;
}

// Replaces the text only; the flight number and the route keep their values.
void SetReleaseViewText(const char* text) { std::snprintf(ReleaseView.Text, sizeof ReleaseView.Text, "%s", text); }

void ResetReleaseViewState() {
  ReleaseView = ReleaseViewRec{};
  ReleaseView.FlightNumber = -1;
}

}  // namespace vt
