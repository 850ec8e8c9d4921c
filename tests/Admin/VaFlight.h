// A closed KSFO-KLAX flight of the tests' pilot as the virtual-airline export reads it (the host's
// dialog tests and the TLS tests under wine use the same record).
#pragma once
#include <cstdio>

#include "Foundation/LogRecord.h"

namespace admintest {

inline vt::logrec VaFlight(int logno, int pilot = 7, int status = 1, int mark = 0) {
  vt::logrec r{};
  r.Logno = logno;
  r.PilotNo = static_cast<uint16_t>(pilot);
  r.Status = static_cast<int8_t>(status);
  r.Reserved41 = static_cast<uint8_t>(mark);
  std::snprintf(r.ACType, sizeof r.ACType, "B738");
  std::snprintf(r.ACID, sizeof r.ACID, "N123RG");
  r.EngineCount = 2;
  r.EngineType = 1;
  std::snprintf(r.SRC, sizeof r.SRC, "KSFO");
  std::snprintf(r.DST, sizeof r.DST, "KLAX");
  std::snprintf(r.Code, sizeof r.Code, "--");
  r.Payload = 20000;
  r.PAX = 100;
  r.OutYear = 2024;
  r.OutDay = 155;
  r.LocalOutHour = 8;
  r.LocalOutMin = 5;
  r.LocalInHour = 9;
  r.LocalInMin = 40;
  r.OutHour = 15;
  r.LogOutMin = 5;
  r.InHour = 16;
  r.Min = 40;
  r.Minutes = 95;
  r.LoadTime = 20;
  r.AvgTAS = 450;
  r.LandSpeed = -180;
  r.Type = 2;
  r.InWeight = 140000;
  r.InFuel = 1000;
  r.FuelDensity = 67;
  r.FuelBurn = 9000;
  return r;
}

}  // namespace admintest
