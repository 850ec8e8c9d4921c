// NOTAMs of an airport and phase, read from the user's and the product's NOTAM files with a cold-
// temperature restriction and bird activity added, and the transition altitude and level of an
// airport from the airport table or the pattern file Config\Transitions.cfg.
//
// NOTAM files (Config\Notams_user.txt, then the product's Config\Notams_vlr.txt, sorted by ICAO):
// comma-separated lines "ICAO,PHASE,RUNWAY,CLASS[,S],TEXT" with an optional one-character severity
// S; ';' starts a comment. PHASE is "APDP" (approach and departure), "APCH", "DEPT", "ARDP"
// (arrival and departure) or "ARRV". A class holding 'C' with a short text is a cold-temperature
// limit in degrees; a class holding 'W' is wildlife.
#pragma once
#include <cstdint>

namespace vt {

constexpr int kNotamCapacity = 64;     // the largest list any caller asks for
constexpr int kNotamTextSize = 512;
constexpr int kNotamFieldSize = 8;     // airport, phase, flag, class

struct NotamEntry {
  char flag[kNotamFieldSize];      // "W" marks a warning
  char noteClass[kNotamFieldSize];
  char severity[2];                // one character, "*" by default
  char text[kNotamTextSize];
};

struct NotamListRec {
  char airport[kNotamFieldSize];
  char phase[kNotamFieldSize];
  int32_t count;
  int32_t maximum;  // set by the caller (1..kNotamCapacity); 0 means kNotamCapacity
  NotamEntry items[kNotamCapacity];
};
extern NotamListRec NotamList;

// Collects the NOTAMs of the airport for the phase and runway ("*" any runway) at the given
// temperature (C) into NotamList: 1 when a NOTAM was found, 0 when none, -1 when neither NOTAM file
// could be read (no NOTAM data).
int LoadNotams(const char* airport, const char* phase, const char* runway, int temperature);
// Adds the matching lines of one file to NotamList. *wildlife is set to 1 when a wildlife NOTAM was
// kept. sorted: the file is sorted by ICAO, so reading stops after the airport. 1 read, -1 the file
// could not be opened ("ERROR: Open of NOTAM pathname (%s) failed").
int ReadNotamFile(const char* file, const char* airport, const char* phase, const char* runway, int temperature,
                  int* wildlife, int sorted);

// The transition altitude in feet of the airport: the airport table's when above 0, else the first
// matching pattern of Config\Transitions.cfg; -1 when unknown.
int TransitionAltitude(const char* airport);
// The airport's transition level as "FLnnn" (6000 gives FL060), or, when the table holds no level,
// the transition altitude as "FLnnn+". Returns the level (or altitude) used; 0 with an empty text
// for idents shorter than 3 characters or when neither is known.
int TransitionLevelText(const char* airport, char* text, int size);
// 1 when the ident matches one Transitions.cfg pattern: letters match themselves (case ignored),
// ".{1}", ".{2}", ".{3}" any 1, 2 or 3 characters, ".{2,3}" any 2 or 3.
int TransitionPatternMatches(const char* pattern, const char* ident);

void ResetNotamState();

}  // namespace vt
