// The library's SimConnect contract: data definition, request, client-event and system-event ids,
// and DefineSimData, which declares every data definition and client-event mapping right after
// the connection opens.
#pragma once
#include <cstdint>

namespace vt {

// Data definitions.
constexpr uint32_t kDefState = 0;            // aircraft state block (SimStateRecord)
constexpr uint32_t kDefStationWeights = 2;   // position + "PAYLOAD STATION WEIGHT:n"
constexpr uint32_t kDefStationNames = 3;     // position + "PAYLOAD STATION NAME:n"
constexpr uint32_t kDefAiObject = 4;         // AI object record
constexpr uint32_t kDefFirstTank = 5;        // 5 .. 15: one fuel tank each
constexpr uint32_t kDefFirstStation = 16;    // 16 .. 315: one payload station each
constexpr int kStationWriteDefinitions = 300;
constexpr uint32_t kDefEngineFire = 338;
constexpr uint32_t kDefOilLeak = 356;
constexpr uint32_t kDefAtcFlightNumber = 357;
constexpr uint32_t kDefAtcAirline = 358;
constexpr uint32_t kDefBattery = 403;
constexpr uint32_t kDefCombustion = 404;
constexpr uint32_t kDefWaypoints = 55506;
constexpr uint32_t kDefZapPosition = 55508;  // the zap's own position definition

// Requests.
constexpr uint32_t kReqState = 0;
constexpr uint32_t kReqStationWeights = 1;
constexpr uint32_t kReqStationNames = 2;
constexpr uint32_t kReqWeather = 3;
constexpr uint32_t kReqAircraftLoaded = 1;  // the system-state request
constexpr uint32_t kReqReleaseControl = 7;
constexpr uint32_t kReqAiObjects = 387;
constexpr uint32_t kReqObjectOfInterest = 388;
constexpr uint32_t kReqRemoveObject = 55502;
constexpr uint32_t kReqChosenObject = 55507;
constexpr uint32_t kReqFirstEffect = 9000;    // 9000 .. 9999 mission effects
constexpr uint32_t kReqFirstDrop = 10000;     // 10000 .. 10999 dropped loads
constexpr uint32_t kReqFirstDeicer = 11000;   // 11000 .. 11999 de-icing vehicles

// Client events the library transmits.
constexpr uint32_t kEvFreezeLatLon = 389;
constexpr uint32_t kEvFreezeAltitude = 390;
constexpr uint32_t kEvFreezeAttitude = 391;
constexpr uint32_t kEvToggleBeacon = 392;
constexpr uint32_t kEvStrobesOff = 393;
constexpr uint32_t kEvToggleNav = 394;

// System events.
constexpr uint32_t kSysFlightLoaded = 0;
constexpr uint32_t kSysFlightSaved = 1;
constexpr uint32_t kSysSimStart = 2;
constexpr uint32_t kSysObjectAdded = 3;
constexpr uint32_t kSysObjectRemoved = 4;
constexpr uint32_t kSysPaused = 5;
constexpr uint32_t kSysUnpaused = 6;
constexpr uint32_t kSysCrashed = 7;
constexpr uint32_t kSysPlanActivated = 8;

// The text-line event of ShowSimText.
constexpr uint32_t kEvText = 8;

// Declares definitions 0, 4, 403, 404, 16 .. 315 and 5 .. 15 and the client-event mappings, in
// their fixed order, on SimConnectHandle. The call results are not tested: a failed definition
// shows up later as an exception that the request log names.
void DefineSimData();

}  // namespace vt
