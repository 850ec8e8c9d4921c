// The dispatch release of a leg: the text document in the data folder's Manifests folder, its HTML
// twin "Latest_DispatchRelease.htm" (for the kneeboard and browsers), the latest text copy
// "Latest_DispatchRelease.txt", and for the preliminary and IN releases a copy under the plain
// name. Every line of the document goes through WriteBoth (fixed lines) or WriteReleaseLine (long
// weather and NOTAM texts, wrapped at 70 columns); the HTML file gets the same text escaped.
#pragma once
#include <cstdint>

#include "Platform/Api/Files.h"

namespace vt {

// Release types.
constexpr int kReleaseFinal = 0;
constexpr int kReleasePreliminary = 1;
constexpr int kReleaseIn = 5;

// The text kept with the saved flight state; 69 characters or more replace the generated document.
constexpr int kStoredReleaseSize = 32768;
constexpr int kStoredReleaseMinimum = 69;
extern char StoredReleaseText[kStoredReleaseSize];

// The file names of one release.
struct ReleaseNamesRec {
  char Release[261];    // the release text file
  char Plain[261];      // the plain-name copy of types 1 and 5 ("" otherwise)
  char LatestText[261]; // Latest_DispatchRelease.txt
  char LatestHtml[261]; // Latest_DispatchRelease.htm
  int32_t Temp;         // 1 when the release is Manifests\Temp.txt (no destination)
  int32_t Direct;       // 1 when the caller label named the file
};
// Builds the names in the order WriteRelease uses them (logs the name lines). 1, or 0 when a name
// was cut.
int ReleaseFileNames(const char* airlineFile, int type, const char* caller, ReleaseNamesRec* names);

// Writes the release of the current flight. Its files (the text, the HTML page, the latest copy and
// the plain-name copy) are replaced as one set: all are written whole beside the old ones first. airlineFile: the current airline's file name ("" no
// airline); type kReleaseFinal, kReleasePreliminary or kReleaseIn (others name as final); caller: a
// short label for the log, or, holding a backslash, the target file; leg 0..6 (others 0); flag
// non-zero suppresses the HTML file and the latest copy. 1 written; 0 an airport of the flight is
// unknown or the plain-name copy failed; -1 the text file could not be opened.
int WriteRelease(const char* airlineFile, int type, const char* caller, int leg, int flag);

// Writes text unchanged to the text file and escaped to the HTML file (either may be null).
void WriteBoth(const char* text, vplat::File* textFile, vplat::File* htmlFile);
// Writes a long text word-wrapped at 70 columns to both files; continuation lines begin with four
// blanks and the blank the text was broken at. Returns 126.
int WriteReleaseLine(const char* text, vplat::File* textFile, vplat::File* htmlFile);

// The word-wrapped lines of WrapText: at most 64 lines of up to 255 characters, each ending in "\n".
constexpr int kWrappedLines = 64;
constexpr int kWrappedLineSize = 256;
struct WrappedLinesRec {
  int32_t Count;
  char Line[kWrappedLines][kWrappedLineSize];
};
extern WrappedLinesRec WrappedLines;
// Wraps text at width into WrappedLines; with indent 1 continuation lines begin with four blanks.
// Returns the line count.
int WrapText(const char* text, int width, int indent);

// The release's summary log line ("Writing Release: " and the tokens of each section).
void AddReleaseSummary(const char* token);
const char* ReleaseSummary();

// Empties the stored text, the wrapped lines and the summary, for tests.
void ResetReleaseFilesState();

// Finishes the release set a stopped write left (see ReleaseFiles.cpp): new files that were all
// whole are renamed over the old set ("WriteRelease finished <file>" logged for each), those of an
// unfinished write removed. Called by WriteRelease and at the device's start. The files renamed.
int SettleReleaseSet();

// Deletes the temporary release "Manifests\Temp.txt" of the data folder (a release written without
// a destination) when the device starts; logs the deletion. 1 deleted, 0 there was none.
int DeleteTempRelease();

}  // namespace vt
