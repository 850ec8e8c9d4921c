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
constexpr int kPageLoadMapNotice = 4;    // the load map does not fit the aircraft (drawn by a later page issue)
constexpr int kPageWrongAircraft = 7;    // the aircraft's ATC airline is not the airline's (likewise)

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
// 1 after the pilot signed on to fly (LOGIN>), 0 after signing on offline: the sequence then looks
// for the open flight at the airport, checks the load map and the pending mission.
extern int DispatchRequest;
int DispatchRequestPending();
// The dispatch's online level: 2 while the pilot is signed on to fly (LOGIN>, not offline) with the
// administrator's link up at its level, the state the sequence asks for; 0 offline or unlinked.
// At 2 or more a started flight takes its stage and a transit leg is logged and reported.
int DispatchLevel();
// The result of the sequence's last LoadLog (the logbook notice page says what it means).
extern int LastLogLoadResult;
// Logbook writes of the sequence after its first pass (the "Location 05" write).
extern int StartUpLogWrites;
// The seats passengers may take: passenger seats, or jump seats on an aircraft without them.
extern int PassengerSeatCount;
// 1 when the engine start needs the ignition switch (the interface reports it, or a jet or
// turboprop on the SimConnect simulators with the ignition read).
extern int IgnitionStartFlag;
// 1 once this run of the sequence made the day's failure draws (step 11); cleared when the sequence
// starts again and by the reset, kept over a flight's end (a next leg keeps it); not saved.
extern int FailureDrawMade;
// The pilot's remark of the flight, "NONE" from sign-on.
extern char StartUpRemark[16];
// The database index of the airport the aircraft stands at (CurrentAirport after the identification),
// or -1 when it is not in the database or the aircraft is more than 5 NM from it.
int StandingAirportIndex();
// 1 when the identification found no aircraft file for the aircraft (a default was written).
int AircraftConfigMismatch();
// 1 when a load map was fetched but does not fit the simulator's stations and tanks.
int LoadMapMismatch();
void ResetStartUpState();

}  // namespace vt
