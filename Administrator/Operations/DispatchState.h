// The Flight Dispatch page's module values: the search type, the flight the pilot specified, the
// assignment and re-dispatch marks, the rejected aircraft types, the dispatch aircraft (the
// figures of the chosen aircraft the page plans with) and the page's own marks. They live as long
// as the administrator module; ResetDispatchState empties them for tests.
#pragma once
#include <cstdint>

#include "Platform/Api/Dialogs.h"

namespace vt {

constexpr int kSearchCargo = 1, kSearchPassenger = 2, kSearchFerry = 3;

// What Specify Flight Details (or an assignment) asks for; numbers -1 when not given.
struct FlightSpecificationRec {
  char Destination[8] = "";
  char Alternate[8] = "";
  int32_t FlightNumber = -1;
  int32_t Passengers = -1;
  int32_t Cargo = -1;          // pounds
  int32_t DepartureTime = -1;  // HHMM
  int32_t ArrivalTime = -1;    // HHMM
  int32_t ServiceCode = 0;
};
extern FlightSpecificationRec FlightSpecification;
void ClearFlightSpecification();

// One aircraft left out of the dispatch list and why (one aircraft can give several entries).
constexpr int kMaxRejectedTypes = 8192;
struct RejectedTypeRec {
  char Type[32];
  char Reason[256];
};
struct RejectedTypesRec {
  int32_t Count = 0;
  int32_t Dropped = 0;  // reasons past the table's end (logged, not kept)
  RejectedTypeRec Entry[kMaxRejectedTypes];
};
extern RejectedTypesRec RejectedTypes;

// The chosen aircraft's figures the page plans with (copied from the aircraft record).
constexpr int kEnginePiston = 0, kEngineJet = 1, kEngineHeliTurbine = 3, kEngineTurboprop = 5;
struct DispatchAircraftRec {
  int32_t Loaded = 0;  // 0 until an aircraft was applied
  char Type[32] = "";
  char Registration[32] = "";
  char Line[160] = "";  // "%s %s" of type and title, as the list shows it
  int32_t EngineCode = -1;  // kEngine..., -1 other
  int32_t Configuration = -1;  // 0 convertible, 1 cargo, 2 passenger
  int32_t VolumeClass = -1;
  int32_t CockpitCrew = 0, Attendants = 0;
  int32_t RequiredRunway = 0;  // feet
  int32_t Seats = 0, JumpSeats = 0;
  int32_t Helicopter = 0;
  int32_t LandingWeight = 0, TakeoffWeight = 0, GrossWeight = 0, EmptyWeight = 0, MaxPayload = 0;
  int32_t CruiseAltitude = 0, CruiseSpeed = 0, ClimbSpeed = 0;
  int32_t FuelCapacity = 0, Pmf = 0;
  int32_t BurnPerMinute = 1, ClimbBurnPerMinute = 1, DescentPerMinute = 1;
  int32_t PricePerMile = 1000;
};
extern DispatchAircraftRec DispatchAircraft;

// The page's marks and values beside the flight.
struct DispatchPageRec {
  int32_t SearchType = kSearchPassenger;
  int32_t AssignmentMode = 0;
  int32_t RedispatchIndex = -1;  // logbook index of the open record re-dispatched, -1 a new flight
  int32_t SelectedRow = -1;
  char Codeshare[8] = "";        // the codeshare code read from the page (upper case)
  int32_t ProfileConfirmed = 0;  // the pilot-profile dialog was confirmed in this run
  vplat::WindowHandle Window = nullptr;  // the page, once made
  char Departure[8] = "";        // the departure read for the search ("*ANY" when blank)
  int32_t PlannedAltitude = 0;   // feet, the current leg's
  int32_t SpecifyOpen = 0;       // Specify Flight Details is up
  int32_t WindsOpen = 0;         // Enroute Winds is up
  int32_t ShiftHeld = 0;         // SHIFT was held when the command started
  int32_t SearchYear = 0;        // the search date: year and day of year
  int32_t SearchDayOfYear = 0;
};
extern DispatchPageRec DispatchPage;

// The reserve distance of the dispatch aircraft: the reserve minutes (helicopter or fixed-wing
// setting) x 85 / 60, times the cruise speed / 100, in whole steps.
int DispatchReserveDistance();
// A box of the page (owner the administrator window) with a formatted text; the button pressed.
int DispatchBox(const char* caption, uint32_t flags, const char* format, ...) __attribute__((format(printf, 3, 4)));
// The rebuild prompt of the airport checks: logs the tag, then asks. 1 a rebuild was made.
int DispatchRebuildPrompt(const char* tag);

void ResetDispatchState();

}  // namespace vt
