// The release text the document viewer shows, and the reader that loads a release file into it.
#pragma once
#include <cstdint>

namespace vt {

constexpr int kReleaseViewSize = 32768;
struct ReleaseViewRec {
  char Text[kReleaseViewSize];  // at most 32767 characters
  char Departure[32];
  char Destination[32];
  int32_t FlightNumber;  // -1 when no "FLIGHT " line gave one
};
extern ReleaseViewRec ReleaseView;

// Loads a release text file. 1 loaded; -1 it cannot be opened (the view is left as it was).
int ReadReleaseText(const char* path);
// Puts a text of its own into the view (the viewer's notices).
void SetReleaseViewText(const char* text);

void ResetReleaseViewState();

}  // namespace vt
