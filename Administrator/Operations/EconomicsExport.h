// The airline's profit and loss table "<code>_Flights.csv" in the data folder: one row per closed
// flight of the logbook with its revenue, crew, fuel and operating costs, profit and a running bottom
// line, and the pilot's career figures as of that flight. Each flight's figures come from the
// extended log while they are valid, else they are computed and stored back into it.
#pragma once
#include <cstdint>

namespace vt {

constexpr int kEconomicsAllStored = 4096;  // EP's first index that reuses every valid stored record

// One flight's computed figures.
struct FlightEconomicsRec {
  int32_t Distance = 0;     // NM
  int32_t Cargo = 0;        // pounds for revenue (not cut to the stored 16 bits)
  double Revenue = 0;
  double CrewCost = 0;
  double FuelCost = 0;
  double OperatingValue = 0;  // the export's operating-cost column
  double Profit = 0;
  int32_t FuelBurn = 0;     // pounds used for the fuel cost
  int32_t Rep = 0;          // goodwill tally after the flight
  int32_t RepChange = 0;    // against the previous row (the first row: its Rep)
};

struct EconomicsExportRec {
  int32_t ExportBusy = 0;       // set for the length of one export
  int32_t RowsWritten = 0;      // rows of the last export
  double BottomLine = 0;
  int32_t HavePreviousRow = 0;  // per export: a row before this one was computed or taken
  int32_t PreviousRep = 0;
  int32_t AircraftUsable = 0;   // the last aircraft configuration load succeeded
  // The dispatch settings of the aircraft configuration last applied.
  int32_t Copilot = 0, Attendants = 0, ExtraCockpitCrew = 0, FuelType = 67, VolumeClass = 0, PaxSeats = 0;
};
extern EconomicsExportRec EconomicsExport;

// Writes the airline's table; records below first may be taken from the extended log, records from
// it on are always computed.
void EP(int first);
// Computes Logbook[index] into *out (may be null), fills the extended record at that index and
// returns the record's Type.
int ComputeFlightEconomics(int index, FlightEconomicsRec* out);

// A flight's figures that the virtual-airline report sends, from the extended log (computed first
// when its record there is not valid): the passengers' opinion (the flight's goodwill change) and its
// word, the goodwill tally, revenue, crew pay, the other costs and the profit.
struct VaExtendedValuesRec {
  int32_t Opinion = 0;
  char OpinionText[64] = "";
  int32_t Reputation = 0;
  double Revenue = 0, CrewPay = 0, Costs = 0, Profit = 0;
};
VaExtendedValuesRec VaExtendedValues(int index);

void ResetEconomicsExportState();

}  // namespace vt
