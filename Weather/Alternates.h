// The alternate of a leg. The listed alternates of the destination (the airline's list, then the
// common one) come first: one that fits the rules, customs and weather is drawn at random. Else the
// nearest airport from 40 NM to the reserve fuel's range around the destination that passes, in
// three passes: raised rules with the weather, the airline's rules with the weather, the airline's
// rules alone. An airport's weather answer is kept in AirportTable.Work for the passes.
#pragma once

namespace vt {

// The table index of the alternate, or kNoAirport. Empties CurrentFlight.Alt.
int PickAlternate(int departure, int destination);

}  // namespace vt
