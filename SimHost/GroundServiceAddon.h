// The ground-service add-on as the stand-in simulator has it: its states are the add-on's L:
// variables (departure, de-icing, refuelling, catering, boarding, deboarding, the fuel hose and the
// de-icing fluid type), set by a world file ("GROUNDSERVICE=1" installs it idle, an "L:" line or
// an "AT=" line sets one) or stepped by a flight script's "addon <service> <value>". Its pushback
// moves the aircraft: while the departure state is 5 (pushback in progress) and the parking brake
// is off, its tug pushes the aircraft backwards at the stand-in tug's speed (SimHost/AircraftSystems.h).
#pragma once

namespace simhost {

constexpr int kAddonAvailable = 1;
constexpr int kAddonRequested = 4;
constexpr int kAddonInProgress = 5;
constexpr int kAddonCompleted = 6;

// The L: variable of a service word: "departure", "deicing", "refueling" (or "refuelling"),
// "catering", "boarding", "deboarding", "hose", "fluid" (any case); nullptr for another word.
const char* AddonVariable(const char* service);
// Sets a service's state: 1, or 0 for a word that names no service.
int SetAddonState(const char* service, int value);
// A service's state (0 when it was never set or the word names none).
int AddonState(const char* service);
// The add-on installed and idle: every service available (1), the hose off and no fluid type (0).
void InstallGroundServiceAddon();
// 1 while the add-on's tug pushes the aircraft (departure state 5, parking brake off).
int AddonPushing();

}  // namespace simhost
