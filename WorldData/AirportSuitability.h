// Whether an aircraft may fly from one airport to another, as a text of issue lines (runway
// surface and length, closed airports, numeric idents, the airline's tower, ILS and military
// rules, private airfields, customs); the customs check of a pair; the alternate lists of an airport
// and the best airport to divert to (the alternate of a leg: Weather/Alternates.h).
#pragma once
#include <cstdint>

namespace vt {

constexpr int kIssueTextSize = 1024;
constexpr int kMaxCustomsExceptions = 606;
constexpr int kCustomsExceptionSize = 131;  // "departure country=destination country"
constexpr int kMaxCustomsPreclearances = 256;
constexpr int kCustomsPreclearanceSize = 73;  // "ident=country"
constexpr int kMaxAlternates = 64;
constexpr int kMaxAlternateCandidates = 3192;
constexpr int kAlternateMinimumNm = 40;

// Customs word bits (column Customs of airports.cfg) and result bits of CC.
constexpr int kCustomsPassengers = 0x1;
constexpr int kCustomsCargo = 0x2;
constexpr int kCustomsLiveCargo = 0x4;
constexpr int kCustomsService = 0x8;
constexpr int kCustomsDeparture = 0x10;     // result: the departure is concerned
constexpr int kCustomsDestination = 0x20;   // result: the destination is concerned
constexpr int kCustomsUnscheduled = 0x400;
constexpr int kCustomsScheduled = 0x800;
constexpr int kCustomsDiversionFree = 0x1000;
constexpr int kCustomsCargoExcuseA = 0x2000;
constexpr int kCustomsCargoExcuseB = 0x4000;
constexpr int kCustomsLimited = 0x8000;

// The two customs lists (filled by the administrator's career summary; empty in the gauges).
struct CustomsListsRec {
  int32_t ExceptionCount = 0;
  char Exception[kMaxCustomsExceptions][kCustomsExceptionSize];
  int32_t PreclearanceCount = 0;
  char Preclearance[kMaxCustomsPreclearances][kCustomsPreclearanceSize];
};
extern CustomsListsRec CustomsLists;

// The alternates read by the last LoadAlternates (table indexes).
struct AlternateListRec {
  int32_t Count = 0;
  int32_t Index[kMaxAlternates];
};
extern AlternateListRec AlternateList;

// Fills issueText (emptied first) with the issues of the pair; index -1 means none. customs
// (optional) receives a negative CustomsNotes result (else 0).
void IAA(int departure, int destination, int diversion, char* issueText, int textSize, int* customs, int scheduled);
void SuitabilityText(int airport, int landing, char* issueText, int textSize, int scheduled);
int AirportStatus(int airport);
bool PrivateAirfieldOk(int departure, int destination);
bool AirportTowerOk(int airport);
bool IlsRequirementMet(int airport);
bool AirportMilitaryOk(int airport);
bool NumericAirportOk(int airport);
int CC(int departure, int destination, int paxAndCrew, int cargo, int liveCargo, int diversion, int scheduled);
int CustomsNotes(int departure, int destination, int forSuitability, char* text, int textSize, int diversion,
                 int scheduled);
int LoadAlternates(const char* icao, int airlineFile);
int PickDivertAirport(int heading, int maxDifference, int minNm, int maxNm);

// The aircraft counts as a rotorcraft (the configuration's flag, or a helicopter engine type).
bool IsRotorcraft();
// The runway length the aircraft needs for take-off (landing 0) or landing (landing 1), feet.
int RequiredRunwayLength(int landing);

// Empties the customs and alternate lists, for tests.
void ResetAirportSuitabilityState();

}  // namespace vt
