// A logged flight as the device's pages and the administrator's dispatch see it: a logbook record's
// leg copied into the current flight, and the one-line description of the current flight's special
// loads, passengers and cabin service. Kept in the record so the administrator reaches neither the
// monitor nor the device (Monitor/FlightStart.h and Device/PageRenderer.h include it).
#pragma once

#include "Foundation/LogRecord.h"

namespace vt {

// Restores the leg's values of logbook record `index` into the current flight. 1, or 0 for an
// index outside the logbook.
int CFL(int index);
// Copies one record's leg values into the current flight and its record values.
void CopyRecordIntoCurrentFlight(const logrec& record);
// The one-line description of the flight's special loads, passengers and cabin service.
void DescribeFlight(char* out, int size);

}  // namespace vt
