// The values of a leg's preflight file (its reader and writer: Papers/PreflightFile.h), which flight
// planning and the load sheet read.
#pragma once
#include <cstdint>

namespace vt {

constexpr int kPreflightTafSize = 2048;
constexpr int kPreflightLoplSize = 256;

// The values of the file as last written or read. The fuel parts are the preflight's overrides
// of the planned parts (0 = not given); Altitude is the preflight cruising altitude (0 none).
struct PreflightFileRec {
  char From[8];
  char To[8];
  char Alt[8];
  int32_t Date;     // yyddd
  int32_t Time;     // hhmm
  int32_t Depart = -1;  // HHMM, -1 none
  int32_t Arrive = -1;  // HHMM, -1 none
  char Codeshare[8];
  int32_t LegSeq;
  int32_t FlightSeq;
  char FlightPlan[256];
  int32_t Altitude;
  int32_t Ete;      // planned block minutes
  int32_t Fuel;
  int32_t TaxiFuel;
  int32_t TripFuel;
  int32_t AltFuel;
  int32_t ReserveFuel;
  int32_t HoldFuel;
  int32_t AdjustedFuel;
  int32_t Pax;
  int32_t Payload;
  int32_t Special;
  int32_t ServiceCode;
  int32_t Gate = -1;  // -1 none
  int32_t GateIndex = -1;
  int32_t WindCalc;
  int32_t WindCount;  // WIND lines read into RouteWeatherPoints
  char Lopl[kPreflightLoplSize];  // the load plan's map path ("" none)
  int32_t NoLopl = -1;  // the NO_LOPL value, -1 when the line was LOPL or absent
  char Taf[kPreflightTafSize];
};
extern PreflightFileRec PreflightFile;

// 1 while a load plan read from the preflight file is in place (the load sheet then keeps it).
extern int LoadPlanInPlace;

}  // namespace vt
