// The start-up sequence that runs when the pilot signs on at the device ("LOGIN>" of the sign-on
// page, and ReinitializeAcars): the link to the administrator, the configuration, sounds, airline,
// crew, items and logbook, the aircraft and the airport it stands at, the open flight, the day's
// draws, and the device's first page.
#pragma once

namespace vt {

// Pages the start-up sequence ends on.
constexpr int kPageConfigError = 0;      // profile unreadable or the write test failed
constexpr int kPageAirportUnknown = 8;
constexpr int kPageAircraftNotice = 9;   // no aircraft type, or its configuration mismatches
constexpr int kPageLogbookNotice = -3;   // the logbook could not be taken as it is
constexpr int kPageNotLinked = 46;       // no administrator link (version mismatch)
constexpr int kPageOfflineMenu = 58;
constexpr int kPageFlightMenuStart = 10;

// The start-up sequence; the result of the final DrawVcduPage.
int IA();
// Runs IA again (the device's reset) and returns its result.
int ReinitializeAcars();
// Subscribes the object and pause events and resets the mission objects; 1.
int InitObjectEvents();

// The sequence's own values: the write-access result of the last run (1 the data folders are
// writable), whether the first pass of the run is done, and the pilot's choice to sign on without
// the write test.
extern int WriteAccessResult;
extern int StartUpFirstPassDone;
extern int SignOnWithoutWriteTest;
void ResetStartUpState();

}  // namespace vt
