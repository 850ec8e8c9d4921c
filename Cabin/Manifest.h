// The manifests of a flight: ManifestTable with 6 legs of at most 64 lines (passengers, VIPs,
// groups, baggage, fixed weights and cargo items), the builder that turns a leg's drawn payload
// into lines (BMa, with the short shipment manifest MakeSM as its fallback), the manifest files of
// the Manifests folder (Data\Manifests\<airline>_manifest_<flight>[_<sequence>]_<destination>.txt)
// and the cabin service text of the device.
#pragma once
#include <cstdint>

namespace vt {

constexpr int kManifestLegs = 6;
constexpr int kManifestLines = 64;
constexpr int kManifestCategorySize = 32;     // 31 characters
constexpr int kManifestDescriptionSize = 128; // 127 characters

// Line kinds.
constexpr int kLineOther = 0;
constexpr int kLinePassengers = 1;  // PAX, VIP or GROUP
constexpr int kLineFixed = 2;       // Fixed Weight

struct ManifestLine {
  int32_t Count;
  char Category[kManifestCategorySize];
  char Description[kManifestDescriptionSize];
  int32_t Weight;   // pounds, the whole line
  int32_t Special;  // 1 priority, 2 fragile, 4 live, 8 needs passengers
  int32_t Kind;     // kLineOther, kLinePassengers, kLineFixed
  int32_t ItemType; // index into ItemTypeTable, -1 when read from a file
};

struct ManifestLeg {
  int32_t LineCount;
  ManifestLine Line[kManifestLines];
};

struct ManifestTableRec {
  ManifestLeg Leg[kManifestLegs] = {};
};
extern ManifestTableRec ManifestTable;

// The builder's values for the leg being built and the totals of ManifestTotals.
struct ManifestStateRec {
  int32_t Mtp = 0;           // the manifest's total weight
  int32_t BaggageAdded = 0;  // the baggage line was made
  int32_t Built = 0;         // a manifest was built
  int32_t Excess = 0;        // weight the manifest added above the drawn payload
  int32_t CargoWeight = 0;   // ManifestTotals
  int32_t BaggageWeight = 0;
  int32_t Passengers = 0;
};
extern ManifestStateRec ManifestState;

// ---- building ---------------------------------------------------------------------------------
// Builds a leg's manifest (a leg outside 0..5 builds leg 0). The manifest's special flags, or
// MakeSM's result when it falls back to the short manifest.
int BMa(int leg);
int BuildManifestLeg0();
// Adds one unit of item type t: 1 added, 2 a group named the passengers, 0 nothing added.
int AddManifestItem(int itemType, int leg);
// The short shipment manifest. 1.
int MakeSM(int leg);
// Spreads a missing weight over the cargo lines; what could not be placed.
int SpreadCargoWeight(int weight, int payload, int step, int leg);
// Takes a surplus off the lines of one kind (Baggage excepted). 1.
int ReduceManifest(int unused1, int unused2, int weight, int kind, int leg);
// Counts passengers, baggage and cargo of the leg and adds the plural suffixes.
void ManifestTotals(int leg);
// OR of the lines' special flags, plus 4 when a VIP or GROUP line is aboard.
int ManifestFlags(int leg);
// 1 when a line of the first leg has the category GROUP.
int ManifestHasGroup();

// ---- files ------------------------------------------------------------------------------------
// The manifest file of the current flight for a destination (full path). 1, or 0 when cut.
int ManifestFilePath(char* out, int size, const char* destination);
// Writes a leg's lines with count and weight above 0. 1 written; -1 the file cannot be created.
int WriteManifest(const char* destination, int leg);
// Reads a leg back (at most 64 lines). 1 read; -1 the file cannot be opened (the leg unchanged).
int LoadManifest(const char* destination, int leg);

// ---- leg table look-up --------------------------------------------------------------------------
// The first entry 0 .. last of the flight's leg table whose two key numbers equal key1 and key2;
// -1 when none.
int FindLegRecord(int key1, int key2);

// ---- cabin service text ---------------------------------------------------------------------------
constexpr int kCabinServiceTextSize = 64;
// Fills text (kCabinServiceTextSize bytes) with the device's cabin service line for mode 1
// (under way) or 2 (suspended); other modes leave it.
void CabinServiceText(char* text, int mode);

// Empties the manifests and the builder's values, for tests.
void ResetManifestState();

}  // namespace vt
