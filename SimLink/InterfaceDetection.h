// Which aircraft add-on is flying: the interface number and label (by the aircraft's .AIR file, by
// probing the add-ons' panel variables, or by the aircraft file's override), the XML interface of
// an aircraft that publishes the product's own ORVO variables, and the GSX ground-service add-on.
// RunAircraftInterface runs the chosen interface's reader once per FDR update.
#pragma once
#include <cstdint>

namespace vt {

constexpr int kInterfaceLabelSize = 64;  // 63 characters

struct AircraftInterfaceRec {
  int32_t Number = 0;                    // 0 none; 2..70 an internal interface
  char Label[kInterfaceLabelSize] = "";  // "PMDG/737NGX", "XML", "" when none
  int32_t Xml = 0;                       // 1 while the XML interface is in use
};
extern AircraftInterfaceRec AircraftInterface;

struct GroundServiceRec {
  int32_t State = 0;      // 0 none, 1 "FSDT/GSX", 2 "FSDT/GSX L2"
  char Name[16] = "";
  char ShortName[8] = "";  // "GSX" or ""
};
extern GroundServiceRec GroundService;

// Knots IAS above which the monitor counts a breach of the 250-knot limit (260 or 265).
extern int SpeedLimitIas;
// 1 when the detected add-on aircraft is the freighter version.
extern int FreighterFlag;

// Detects the aircraft add-on interface and the ground-service add-on (see the .cpp for the order).
void DetectSimulation();
void DetectGroundService();
// Runs the ground-service reader and the current interface's reader.
void RunAircraftInterface();

// Takes the 260 bytes of FSUIPC offset 0x3C00 (not necessarily terminated) as the .AIR path.
void StoreFsuipcAirFile(const char* bytes);

// The .AIR path rules alone: the interface number the rules give for a path (0 none), for tests
// and the administrator; the label goes to label (size bytes) when not null.
int InterfaceFromAirPath(const char* path, char* label, int size);

// Detection state back to its start, for tests.
void ResetInterfaceDetectionState();

}  // namespace vt
