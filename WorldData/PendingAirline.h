// Routines of other subsystems that the airline, schedule and block-time code calls. Their
// stand-ins in WorldData/PendingAirline.cpp go when the owners define them (the declarations here
// then match the owners' own).
#pragma once

namespace vt {

// Payload and cabin (Cabin/CrewSpeech.h): pick one of the default voice sets at random and write
// its name into AirlineConfig.PREFERREDFO / PREFERREDFA.
void PickRandomFO();
void PickRandomFA();

// Weather and flight planning: the default ground minutes of an airport by its runway length
// (feet / 1000 + 3; helicopters feet / 3000).
int DefaultGroundMinutes(int runwayFeet);
// Weather and flight planning: the planned flight minutes of the current flight's plan.
int PlannedFlightMinutes();

// VCDU device (Device/BlockTimePages.cpp): 1 while the block-time revision page (page 24) shows,
// with its requested minutes in *minutes; else 0 (and *minutes is left alone).
int BlockRevisionPageMinutes(int* minutes);

}  // namespace vt
