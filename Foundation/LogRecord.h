// The flight record of one leg: `logrec`, 276 bytes on disk. A commitment, an open flight and a
// closed flight are all such a record, told apart by Status.
//
// In memory the fields are naturally aligned (so they can be passed by reference like any value);
// on disk each field sits at its offset, little-endian, with no gaps: EncodeLogrec and DecodeLogrec
// move every field explicitly, and LogRecord.cpp checks the offset table at compile time. Files are
// never read or written by copying the struct.
#pragma once
#include <cstddef>
#include <cstdint>

namespace vt {

constexpr int kLogrecSize = 276;

// The comments give each field's offset in the 276-byte file record.
struct logrec {
  uint8_t Reserved0[3];     //   0 zero
  uint8_t BlueHits;         //   3 friendly (blue-on-blue) hits of the mission flown on this leg
  uint8_t ObjectivePoints;  //   4 mission objective points
  uint8_t GoArounds;        //   5 verified go-arounds
  uint8_t Complainer;       //   6 passenger complainer value plus 10
  uint8_t AnnounceCountA;   //   7 first announcement counter of the device's page 58
  uint8_t AnnounceCountB;   //   8 second announcement counter of the device's page 58
  char InAirport[5];        //   9 ICAO of the airport where IN was recorded
  uint16_t ContractNo;      //  14 contract number of a contract leg, else 0
  uint8_t ContractStage;    //  16 contract stage, else 0
  uint8_t IcingLevel;       //  17 initial ground-icing assessment of the departure plus 1
  uint8_t RecVersion[3];    //  18 always 1, 8, 3
  uint8_t Stored;           //  21 1 once the record has been written to the binary file
  uint64_t PenaltyWaivers;  //  22 penalty kinds the score does not charge (1 late, 2 revisions, 4 damage, 0x400 early)
  int16_t LegCarry;         //  30 value carried over from a continued or restored flight
  int32_t Logno;            //  32 flight number; a stored record has 1 to 999999
  uint16_t Seq;             //  36 sequence number of the leg within the flight number
  uint16_t ContractSub;     //  38 contract sub-number, else 0
  int8_t Status;            //  40 0 open, 1 closed
  uint8_t Reserved41;       //  41 zero (set to 0 whenever the record is rebuilt)
  int16_t EngineType;       //  42 the simulator's engine type of the aircraft
  uint16_t PilotNo;         //  44 number of the pilot who flew the leg
  uint8_t RedHits;          //  46 hostile targets hit in the mission
  uint8_t HitsOnUs;         //  47 hostile fire hits on the aircraft
  char ACType[16];          //  48 aircraft type
  char ACID[16];            //  64 aircraft registration
  uint16_t Type;            //  80 flight type: 1 cargo, 2 passenger, others from flight selection
  int16_t EngineCount;      //  82 number of engines
  char SRC[5];              //  84 ICAO of departure
  char DST[5];              //  89 ICAO of destination
  char ALT[5];              //  94 ICAO of the alternate
  uint8_t Reserved99;       //  99
  int32_t Payload;          // 100 payload in pounds
  uint16_t PAX;             // 104 passengers
  uint16_t InStatA;         // 106 statistic of the flight monitor copied at IN
  int8_t Special;           // 108 flight flags (bit 1 priority)
  int8_t EmergencyFlag;     // 109 1 when an emergency or another irregular message was declared
  int16_t InStatB;          // 110 statistic of the flight monitor copied at IN
  int16_t LoadTime;         // 112 loading minutes
  int16_t InStatC;          // 114 statistic of the flight monitor copied at IN
  int16_t ETE;              // 116 planned en-route minutes
  uint8_t Reserved118[2];   // 118
  int16_t OutYear;          // 120 OUT year; negative when the OUT and IN times are zulu
  int16_t LocalOutYear;     // 122 OUT year of the second copy
  int16_t OutDay;           // 124 OUT day of the year
  int16_t LocalOutDay;      // 126 OUT day of the second copy
  int16_t OutHour;          // 128 OUT hour
  int16_t LocalOutHour;     // 130 OUT hour on the simulator's local clock
  int16_t LogOutMin;        // 132 OUT minute
  int16_t LocalOutMin;      // 134 OUT minute on the local clock
  int16_t InYear;           // 136 IN year
  int16_t LocalInYear;      // 138 IN year of the second copy
  int16_t InDay;            // 140 IN day of the year
  int16_t LocalInDay;       // 142 IN day of the second copy
  int16_t InHour;           // 144 IN hour
  int16_t LocalInHour;      // 146 IN hour on the local clock
  int16_t Min;              // 148 IN minute
  int16_t LocalInMin;       // 150 IN minute on the local clock
  int32_t Minutes;          // 152 block minutes from OUT to IN
  char Code[3];             // 156 two-letter result code ("--" none, "CR" cancelled, "XX" crashed)
  int8_t SnapFlag;          // 159 weather snapshot flag
  uint8_t DeviceFlag160;    // 160 flag (0 or 1) set by the device's command processor
  uint8_t Reserved161;      // 161
  uint16_t InStatD;         // 162 statistic of the flight monitor copied at IN
  int32_t SnapVis;          // 164 weather snapshot: visibility
  int32_t SnapWind;         // 168 weather snapshot: wind
  int32_t AvgTAS;           // 172 average true airspeed
  int32_t AvgGS;            // 176 average ground speed
  int32_t ETERev;           // 180 block-time revisions charged to the flight
  int32_t SnapCeil;         // 184 weather snapshot: ceiling
  int32_t SnapDist;         // 188
  int32_t AltMins;          // 192
  int32_t MaxHead;          // 196
  int32_t Fault;            // 200 mechanical fault code (0 none)
  int32_t LogDamage;        // 204 damage of the flight
  uint16_t MaxG;            // 208 highest G load times 10000
  int16_t EmergencyKind;    // 210 emergency kind declared on the flight
  uint16_t MinG;            // 212 lowest G load times 10000
  uint16_t Medical;         // 214 medical-emergency state (1 landed with a medical emergency)
  int16_t LandSpeed;        // 216 landing rate
  int16_t FlightNo2;        // 218 second copy of the flight number (ferry and special legs)
  uint16_t Violations;      // 220 violation bits
  int16_t Arrival;          // 222 arrival value; -1 in records written before the field existed
  uint16_t Comment;         // 224 comment bits (passenger complaints)
  int16_t Service;          // 226 cabin service value
  uint16_t MaxTurb;         // 228 highest turbulence met
  int16_t FuelDensity;      // 230 fuel weight per gallon times 10 (67 for jet fuel)
  uint16_t Check;           // 232 check bits
  uint16_t InStatE;         // 234 statistic of the flight monitor copied at IN
  uint8_t ParkingNo;        // 236 number of the parking spot at IN
  uint8_t ParkingName;      // 237 name code of the parking spot at IN
  uint16_t FaultAlt;        // 238 altitude of the fault
  int32_t FuelBurn;         // 240 fuel burnt (stored as an absolute value)
  char Remarks[5][5];       // 244 five texts of up to four characters
  uint8_t Reserved269;      // 269
  float InWeight;           // 270 total weight in pounds at IN
  uint16_t InFuel;          // 274 fuel quantity in gallons at IN
};

static_assert(sizeof(float) == 4, "InWeight is a 32-bit float");

// The record's version bytes, written into every record the system builds.
constexpr uint8_t kRecVersion[3] = {1, 8, 3};

// Writes the record's 276 bytes, every field little-endian at its offset.
void EncodeLogrec(const logrec& record, uint8_t* bytes);
// Reads a record from its 276 bytes. The texts are cut to their width so that each ends with a
// zero inside its field, whatever the file holds.
void DecodeLogrec(const uint8_t* bytes, logrec* record);

}  // namespace vt
