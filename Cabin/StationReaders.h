// The readers of the simulator's payload stations and fuel tanks. The tables they fill (the
// station and tank tables, SimLink/StationTables.h) are what the link receives; the payload code
// reads them and the Loader writes them.
#pragma once
#include <cstdint>

#include "SimLink/StationTables.h"

namespace vt {

// The aircraft's fuel density in tenths of a pound per gallon: 60 for avgas, 67 for any other fuel.
int FuelDensityTenths();

// Empties SimStationTable and reads the simulator's station count (cut to 320), weights and names.
// On FS9 the stations are asked of the simulator through its FSUIPC path. Returns the count.
int ReadPayloadStations();
// Reads capacity, quantity and level of the eleven tanks; report 1 logs the tank report. The number
// of tanks with a capacity.
int ReadFuelTanks(int report);

// Empties the three tables (the tank priorities back to 1), for tests.
void ResetStationReadersState();

}  // namespace vt
