// Readers of the current airline's files: the airline file into AirlineConfig, the route and
// competition fares, the economics figures, the charter node list and the airline's preferred
// parking. The airline files lie in SimRoot + "Valtorine\Airlines\" and are named after AirlineCode;
// the shared fallbacks lie in SimRoot + "Valtorine\Config\".
#pragma once

#include "WorldData/AirlineConfig.h"

namespace vt {

constexpr int kAirlineCodeSize = 32;

// The code of the current airline (upper case), set from the profile's current airline by the
// start-up sequence and when the device changes airline; it names every airline file.
extern char AirlineCode[kAirlineCodeSize];
// 1 after each successful read of the airline file (the device and the start-up sequence test it).
// The values-logged flag is OptionSettings.AirlineQuiet: the per-key log lines of the airline file
// are written while it is 0; the first successful read sets it, as does DONT_DISPLAY_AIRLINE.
extern int AirlineLoaded;
// Set by the caller that wants the airline file alone (the administrator's airline chooser): the
// next LoadAirline then reads no routes, competition or economics files. LoadAirline clears it.
extern int AirlineFileAlone;
// 1 while PREFERREDFO / PREFERREDFA holds a crew member that LoadAirline picked at random because
// the file named none; WriteAirline then writes the key empty, so that one save does not fix the
// random choice for good. Whoever stores a chosen name clears the flag.
extern int AirlineRandomFO;
extern int AirlineRandomFA;

// The comment lines at the top of the airline and schedule files.
constexpr const char* kAirlineFileHeader[] = {
    "; This file is written by the Valtorine Administrator and should only be hand-edited",
    "; by those Captains with nerves of steel, and who have first made a backup of the original.",
    "; Learn more at https://www.valtorine.example/",
    ";",
};

// Reads the airline file. The record first returns to its start values (fares, economics and
// nodes included), so that no value of a previously loaded airline stays in force; then the
// routes, the competition fares and the economics of the new airline are read.
// 1 read; -1 the file cannot be opened (the record is left as it was).
int LoadAirline();
// Writes a default set name into AirlineConfig.PREFERREDFA / PREFERREDFO (the airline names no
// crew of its own).
void PickRandomFA();
void PickRandomFO();
// Writes AirlineConfig to the airline file of AirlineCode, beside the old file and renamed over it.
// POLICYPOS is brought into range first (0 stays 0, else 10..70). 1 written; -1 the file cannot be
// written ("ERROR: WriteAirline not written (%s)" logged; the old file stays as it was).
int WriteAirline();
// _Routes.cfg: 1, or -1 when absent (the route table is then empty).
int LoadRoutes();
// _Competition.cfg, else Config\Competition.cfg: 1, or -1 when neither exists.
int LoadCompetition();
// _Economics.cfg, else Config\Economics.cfg: 1 (also at once when the airline code is empty),
// or -1 when neither exists.
int LoadEconomics();
// _nodes.txt: 1, or -1 when absent (the node list is then empty).
int LoadNodes();
// _Parking.txt (airlineFile not 0) or Config\Preferred_Parking.txt: fills the airline-code lists of
// the parking spots of airport icao. -1 file absent or no line matched a spot; 0 a spot matched
// but no code was stored; 1 at least one code stored.
int LoadAirlineParking(const char* icao, int airlineFile);
// 1 when name equals a node name exactly (case-sensitive), else 0.
int NodeExists(const char* name);

// Path of an airline file: SimRoot + "Valtorine\Airlines\" + AirlineCode + suffix (the shared
// files are ConfigFilePath of Foundation/Profile.h). 1 built; 0 when the result would be cut, or
// when the code is empty or could leave the Airlines folder (a separator, ':' or "..").
int AirlineFilePath(char* out, int size, const char* suffix);

// Field helpers of the airline readers over the shared line state (LineBuffer, Cursor, Token).
// The key of a KEY=value line: leading blanks skipped, upper-cased, ending at the first blank,
// TAB, ':', '=' or ','; the cursor then stands on that character. Returns the key's length.
int ReadLineKey();
// A field of a blank-separated line: leading blanks and TABs skipped, ending at a blank, TAB, ':',
// '=', ',' or the line end. Returns the field's length.
int ReadBlankField(int upper);
// A number by its leading characters: an optional sign, then digits (for a fraction also a point
// and digits); anything else ends it, so an empty or non-numeric text (or one beginning with a
// blank) is 0. Values beyond 32 bits stop at the int limits.
int LeadingInt(const char* text);
double LeadingDouble(const char* text);

// Returns the airline record, the flags and the airline code to their start values, for tests.
void ResetAirlineState();

}  // namespace vt
