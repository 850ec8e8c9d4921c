// The Flight Dispatch page's module values.
#include "Administrator/Operations/DispatchState.h"

#include <cstdarg>
#include <cstdio>

#include "Administrator/Shell/AirportRebuild.h"
#include "Administrator/Shell/ModuleLifecycle.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Options.h"

namespace vt {

// These four records hold the dispatch page's shared state, and the functions below clear them,
// derive the reserve distance from them or raise the page's boxes.
FlightSpecificationRec FlightSpecification;
RejectedTypesRec RejectedTypes;
DispatchAircraftRec DispatchAircraft;
DispatchPageRec DispatchPage;

int DispatchReserveDistance() {
  const int minutes = DispatchAircraft.Helicopter ? OptionSettings.RESERVE_FUEL_IN_MINUTES_HELI
                                                  : OptionSettings.RESERVE_FUEL_IN_MINUTES;
  // Integer steps from left to right: 45 minutes at speed 450 give 3825 / 60 = 63, then 28350 /
  // 100 = 283.
  return minutes * 85 / 60 * DispatchAircraft.CruiseSpeed / 100;
}

int DispatchBox(const char* caption, uint32_t flags, const char* format, ...) {
  char text[1024];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return vplat::MessageBoxShow(AdminShell.CurrentWindow, text, caption, flags);
}

int DispatchRebuildPrompt(const char* tag) {
  LogMessage(tag);
  return OfferAirportRebuild() == 1 ? 1 : 0;
}

void ClearFlightSpecification() { FlightSpecification = FlightSpecificationRec{}; }

void ResetDispatchState() {
  ClearFlightSpecification();
  // Just the counts are cleared; the entries keep old text, and assigning a fresh record would
  // build a temporary of over 2 MB.
  RejectedTypes.Count = RejectedTypes.Dropped = 0;
  DispatchAircraft = DispatchAircraftRec{};
  DispatchPage = DispatchPageRec{};
}

}  // namespace vt
