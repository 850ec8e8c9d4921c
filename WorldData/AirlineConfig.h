// The current airline's record is declared on the ground floor (Foundation/AirlineConfig.h) so the
// link reads it in place; LoadAirline and its companion readers (WorldData/Airline.h) fill it.
#pragma once
#include "Foundation/AirlineConfig.h"
