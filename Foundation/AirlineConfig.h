// The current airline's record with its companion tables, read by LoadAirline (the airline file
// Valtorine\Airlines\<code>.cfg) and its companion readers: the route and competition fares, the
// economics figures and the charter node list. The scalar fields carry the names of the keys that
// fill them; the start values are the ones in force before any airline file is read.
#pragma once
#include <cstdint>

namespace vt {

constexpr int kAirlineNameSize = 64;     // NAME, SHORTNAME, DISPLAYNAME, ATCNAME
constexpr int kAirlineShortSize = 8;     // CODE, HOMEBASE, LANGUAGE, CURRENCY
constexpr int kVoiceSetNameSize = 16;    // PREFERREDFO, PREFERREDFA
constexpr int kPayLevels = 10;
constexpr int kPayLevelNameSize = 25;
constexpr int kFareValues = 8;
constexpr int kFareTableSize = 512;      // entries of the route table and of the competition table
constexpr int kFareAirportSize = 8;
constexpr int kServiceClasses = 4;       // Y, J, F, W
constexpr int kAirportSizeClasses = 6;   // load-factor adjustments by airport size class 0..5
constexpr int kNodeTableSize = 4096;
constexpr int kNodeNameSize = 8;
// The airline codes of one parking spot (the airport's parking table holds the lists; the
// airline's parking file fills them). Slot 0 may hold the mark "JETWAY".
constexpr int kSpotAirlineCodes = 96;
constexpr int kSpotAirlineCodeSize = 8;

// One TICKET line of the route or competition fares. "*" as an airport matches any airport.
struct TicketEntry {
  char Origin[kFareAirportSize];
  char Destination[kFareAirportSize];
  int32_t LowerNm;
  int32_t UpperNm;
  double Fare[kFareValues];  // fare value 8 defaults to the mean of fare values 1 and 2
};

struct AirlineConfigRec {
  // Text fields (the width includes the terminator).
  char NAME[kAirlineNameSize] = "";
  char CODE[kAirlineShortSize] = "";
  char SHORTNAME[kAirlineNameSize] = "";
  char DISPLAYNAME[kAirlineNameSize] = "";
  char ATCNAME[kAirlineNameSize] = "";
  char HOMEBASE[kAirlineShortSize] = "";
  char LANGUAGE[kAirlineShortSize] = "EN";
  char CURRENCY[kAirlineShortSize] = "";
  char PREFERREDFO[kVoiceSetNameSize] = "";
  char PREFERREDFA[kVoiceSetNameSize] = "";

  // Integer fields.
  int32_t SETCODE = 0;
  int32_t ROLE = 1;
  int32_t LOADAVG = 0;
  int32_t SPECIALIZATION = 0;
  int32_t ASSIGNGATES = 0;
  int32_t SCORELOCAL = 0;
  int32_t MILITARY = 0;        // at most 2
  int32_t NUMERIC = 0;
  int32_t NEEDILS = 0;
  int32_t NEEDCT = 0;          // 0 no flights, 1 turbojet flights only, 2 all flights
  int32_t MUSICBOARD = 1;
  int32_t MUSICTAXI = 0;
  int32_t REQUIREDAC = 0;
  int32_t STRICTMODE = 1;      // 0 logged at the end, 1 dropped when overdue, 2 cancelled when overdue
  int32_t MAINTENANCE = 0;     // letters A..D as 0..3
  int32_t CHECKRIDE = 0;
  int32_t DROPHOURS = 12;      // 1..168
  int32_t LOADWHAT = 3;
  int32_t ITEMFLOOR = 999;
  int32_t MAXFLIGHTNO = 9999;
  int32_t FODOESBELT = 0;
  int32_t CREWDOEXITS = 1;
  int32_t SPECIALPCT = 10;
  int32_t PAXPCT = 25;
  int32_t DEFTIMELIMIT = 120;
  int32_t TRANSITION = 18000;
  int32_t HOMEBIAS = 50;
  int32_t MAXFLIGHTS = 32;
  int32_t LANDVISIBILITY = 2100;
  int32_t LANDCEILING = 400;
  int32_t LANDMAXWIND = 30;
  int32_t AUTOSERVICE = 10;
  int32_t POLICY_BLOCK_TIME = 1;  // at most 1 (second name POLICYETE)
  int32_t ETEDENYMIN = 20;
  int32_t POLICYPOS = 1;          // position-report interval in minutes, 0 = off (10..70 otherwise)
  int32_t POLICYFUEL = 1;
  int32_t POLICYCARGO = 1;
  int32_t POLICYLIGHTS_LL = 0;    // second name POLICYLIGHTS
  int32_t POLICYLIGHTS_LL_OFF_ABOVE = 1;
  int32_t POLICYLIGHTS_LL_ALTITUDE = 10000;  // 6000..21000
  int32_t POLICYGRASS = 1;
  int32_t CHARTERPCT = 100;
  int32_t RAMPOPTIONAL = 0;
  int32_t CHARTERMAX = 10;
  int32_t ARRIVALMIN = 15;        // 15..239
  int32_t ARRIVALMAX = 75;        // ARRIVALMIN..240
  int32_t GATEREADY = 30;         // 10..60
  int32_t HOURS_BETWEEN_MEALS = 8;  // 3..12

  // Set by POLICYPOS: the monitor's position-report mode (0 off, 2 on) and report window.
  int32_t PositionReportMode = 1;
  int32_t PositionWindowHigh = 40;
  int32_t PositionWindowLow = 25;

  // Pay levels 1..10 (index 0..9): the pay rate and the level name (at most 24 characters).
  int32_t PayRate[kPayLevels] = {20, 40, 50, 60, 75, 100, 120, 140, 160, 200};
  char PayLevelName[kPayLevels][kPayLevelNameSize] = {
      "Qualifier", "Probationary", "Novice", "Pilot I", "Pilot II",
      "Captain I", "Captain II", "Senior Captain", "Eagle", "Ace"};

  // Fare tables (_Routes.cfg and _Competition.cfg).
  TicketEntry RouteFares[kFareTableSize] = {};
  int32_t RouteCount = 0;
  int32_t RoutesLoaded = 0;  // 1 when the route table holds at least one entry
  TicketEntry CompetitionFares[kFareTableSize] = {};
  int32_t CompetitionCount = 0;

  // Economics (_Economics.cfg): fuel prices per pound, service costs of classes Y, J, F, W,
  // passenger and cargo figures, load-factor adjustments by airport size class, airline usage.
  double JetAPrice = 0;
  double AvgasPrice = 0;
  double ServiceCost[kServiceClasses] = {0, 0, 0, 0};
  double PaxFigures[4] = {0, 0, 0, 0};
  double CargoFigures[4] = {0, 0, 0, 0};
  int32_t LoadFactorAdjust[kAirportSizeClasses] = {-5, 0, 5, 10, 15, 20};
  double CPAPU = 100;  // airline usage percentage, 10..100

  // Charter node list (_nodes.txt).
  char NodeName[kNodeTableSize][kNodeNameSize] = {};
  int32_t NodeWeight[kNodeTableSize] = {};
  int32_t NodeCount = 0;
};

extern AirlineConfigRec AirlineConfig;

}  // namespace vt
