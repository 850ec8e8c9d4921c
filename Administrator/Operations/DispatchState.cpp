// The Flight Dispatch page's module values.
#include "Administrator/Operations/DispatchState.h"

namespace vt {

FlightSpecificationRec FlightSpecification;
RejectedTypesRec RejectedTypes;
DispatchAircraftRec DispatchAircraft;
DispatchPageRec DispatchPage;

void ClearFlightSpecification() { FlightSpecification = FlightSpecificationRec{}; }

void ResetDispatchState() {
  ClearFlightSpecification();
  RejectedTypes.Count = RejectedTypes.Dropped = 0;
  DispatchAircraft = DispatchAircraftRec{};
  DispatchPage = DispatchPageRec{};
}

}  // namespace vt
