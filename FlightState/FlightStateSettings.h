// The profile's and the options' values a flight runs with, as blocks of the flight-state item list
// (WalkFlightState in FlightStateFile.cpp calls each in its block's place). A restored flight goes on
// with the settings it was flown under: the loading choices, the airlines and dispatchers of the
// profile, its pilots, units, passenger timing and event chances, and every option switch and value
// the monitor, the device, the cabin and the weather read in flight, with the values derived from
// them while the options were read.
//
// Not kept: the installation's folders and files (data, backup, simulator-objects and database
// roots, weather and plan paths, the documents and navigation-data folders, the screen font), the
// administrator's download hosts and dispatch addresses, the options only the administrator or a
// run's start reads, and the options file's own bookkeeping (load count, backup and rewrite marks).
#pragma once

#include "FlightState/FlightStateFile.h"

namespace vt {

// The profile's loading choices, then its airline list (count, then the codes).
void WalkProfileLoadingAndAirlines(StateIo& io);
// The profile's values used in flight (dispatchers, current airline and pilot, the running contract,
// units, gate and crew needs, headwind limit) and the option switches (the DISABLE family, the
// ALLOW, ENABLE, RESPECT and other on/off options), the three key options as bytes.
void WalkProfileAndOptionSwitches(StateIo& io);
// The profile's pilot list: count x {id, date, c, t, p, name}.
void WalkProfilePilots(StateIo& io);
// The profile's passenger timing pairs: 5 x {passengers, updates per passenger}.
void WalkProfileTimingPairs(StateIo& io);
// The options' numbers the monitor works with (limits, chances, autosave, timing) with the values
// derived while reading them, and the profile's hazard, de-icing, event and brake-model values.
void WalkFlightOptionValues(StateIo& io);
// The options' and the profile's flight-plan and weather values (fuel minutes, distances, ranges,
// wind gaps, the weather source and its staleness).
void WalkPlanAndWeatherOptions(StateIo& io);

}  // namespace vt
