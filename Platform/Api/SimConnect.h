// The simulator's client interface (SimConnect) as the system calls it: open and close, data
// definitions and requests, system and client events, data writes, AI objects, weather
// observations, flight-plan load and flight save, text lines, the last sent packet id, and the
// dispatch of received messages.
//
// Every call returns a result code: 0 (kScOk) accepted, a negative code refused; kScNotOpen when
// there is no simulator to talk to. Ids (definitions, requests, events, objects) are the caller's
// unsigned 32-bit numbers. Received messages are handed to the caller's dispatch procedure during
// SimConnect_CallDispatch only, on the caller's thread.
//
// The records below are the wire layouts of the simulator's client protocol: little-endian,
// packed, every count and id an unsigned 32-bit value, so that the same bytes mean the same on the
// 32-bit Windows target (where the real client library is bound by name at run time) and on the
// host (where the stand-in simulator serves them).
//   host:  Platform/Host/HostSimConnect.cpp finds the stand-in server of the process by name;
//          without it every open fails as when SimConnect is not installed.
//   win32: Platform/Win32/Win32SimConnect.cpp loads SimConnect.dll; without it opens fail.
#pragma once
#include <cstdint>

namespace vplat {

using ScHandle = void*;  // one client connection; nullptr = none

// ---- result codes --------------------------------------------------------------------------
constexpr int32_t kScOk = 0;
constexpr int32_t kScFail = static_cast<int32_t>(0x80004005u);     // refused
constexpr int32_t kScNotOpen = static_cast<int32_t>(0x80004005u);  // no simulator: same code as a refusal
constexpr int32_t kScBadArgument = static_cast<int32_t>(0x80070057u);

// ---- fixed numbers of the protocol -----------------------------------------------------------
constexpr uint32_t kScUserObject = 0;         // the user aircraft as an object id
constexpr uint32_t kScUnused = 0xFFFFFFFFu;   // "no datum id"
constexpr int kScMaxPath = 260;

// Data types of a definition field.
enum ScDataType : uint32_t {
  kScTypeInvalid = 0,
  kScTypeInt32 = 1,
  kScTypeInt64 = 2,
  kScTypeFloat32 = 3,
  kScTypeFloat64 = 4,
  kScTypeString8 = 5,
  kScTypeString32 = 6,
  kScTypeString64 = 7,
  kScTypeString128 = 8,
  kScTypeString256 = 9,
  kScTypeString260 = 10,
  kScTypeStringV = 11,
  kScTypeInitPosition = 12,
  kScTypeMarkerState = 13,
  kScTypeWaypoint = 14,
  kScTypeLatLonAlt = 15,
  kScTypeXyz = 16,
};

// How often a request on one object is answered.
enum ScPeriod : uint32_t {
  kScPeriodNever = 0,
  kScPeriodOnce = 1,
  kScPeriodVisualFrame = 2,
  kScPeriodSimFrame = 3,
  kScPeriodSecond = 4,
};

// How often a client-data request is answered.
enum ScClientDataPeriod : uint32_t {
  kScClientDataPeriodNever = 0,
  kScClientDataPeriodOnce = 1,
  kScClientDataPeriodVisualFrame = 2,
  kScClientDataPeriodOnSet = 3,  // whenever a client writes the area
  kScClientDataPeriodSecond = 4,
};

// Object kinds of a request by type within a radius.
enum ScObjectType : uint32_t {
  kScObjectUser = 0,
  kScObjectAll = 1,
  kScObjectAircraft = 2,
  kScObjectHelicopter = 3,
  kScObjectBoat = 4,
  kScObjectGround = 5,
};

// Text line kinds: scrolling lines 0..9 by colour, printed lines from 0x100.
constexpr uint32_t kScTextScrollYellow = 5;
constexpr uint32_t kScTextPrintYellow = 0x105;  // 261

// Client-event transmission: group as a priority, and the priority used for AI objects.
constexpr uint32_t kScEventFlagGroupIsPriority = 0x10;
constexpr uint32_t kScPriorityHighestMaskable = 10000000;

// Waypoint flags.
constexpr uint32_t kScWaypointSpeedRequested = 0x4;
constexpr uint32_t kScWaypointOnGround = 0x100000;
constexpr uint32_t kScWaypointWrapToFirst = 0x400000;

// Exception codes.
constexpr uint32_t kScExceptionNone = 0;
constexpr uint32_t kScExceptionError = 1;
constexpr uint32_t kScExceptionSizeMismatch = 2;
constexpr uint32_t kScExceptionUnrecognizedId = 3;
constexpr uint32_t kScExceptionNameUnrecognized = 7;
constexpr uint32_t kScExceptionWeatherUnableToGetObservation = 15;
constexpr uint32_t kScExceptionDataError = 20;
constexpr uint32_t kScExceptionCreateObjectFailed = 22;
constexpr uint32_t kScExceptionLoadFlightPlanFailed = 23;

// Message ids of received messages.
enum ScRecvId : uint32_t {
  kScRecvNull = 0,
  kScRecvException = 1,
  kScRecvOpen = 2,
  kScRecvQuit = 3,
  kScRecvEvent = 4,
  kScRecvEventObjectAddRemove = 5,
  kScRecvEventFilename = 6,
  kScRecvEventFrame = 7,
  kScRecvSimObjectData = 8,
  kScRecvSimObjectDataByType = 9,
  kScRecvWeatherObservation = 10,
  kScRecvCloudState = 11,
  kScRecvAssignedObjectId = 12,
  kScRecvReservedKey = 13,
  kScRecvCustomAction = 14,
  kScRecvSystemState = 15,
  kScRecvClientData = 16,
};

#pragma pack(push, 1)
// Initial position of a created object (56 bytes).
struct ScInitPosition {
  double Latitude;   // degrees
  double Longitude;  // degrees
  double Altitude;   // feet
  double Pitch;      // degrees
  double Bank;       // degrees
  double Heading;    // degrees true
  uint32_t OnGround; // 1 on the ground
  uint32_t Airspeed; // knots
};
static_assert(sizeof(ScInitPosition) == 56);

// One waypoint of a waypoint list (44 bytes).
struct ScWaypoint {
  double Latitude;
  double Longitude;
  double Altitude;  // feet
  uint32_t Flags;   // kScWaypoint...
  double SpeedKnots;
  double ThrottlePercent;
};
static_assert(sizeof(ScWaypoint) == 44);

// Every received message begins with this header: its size in bytes, the protocol version, the id.
struct ScRecv {
  uint32_t Size;
  uint32_t Version;
  uint32_t Id;  // ScRecvId
};
static_assert(sizeof(ScRecv) == 12);

struct ScRecvException {
  ScRecv Header;
  uint32_t Exception;  // exception code
  uint32_t SendId;     // packet id of the refused call (SimConnect_GetLastSentPacketID)
  uint32_t Index;      // parameter index, kScUnused when none
};
static_assert(sizeof(ScRecvException) == 24);

struct ScRecvEvent {
  ScRecv Header;
  uint32_t GroupId;
  uint32_t EventId;  // the client's event id given when subscribing or mapping
  uint32_t Data;
};
static_assert(sizeof(ScRecvEvent) == 24);

struct ScRecvEventFilename {
  ScRecvEvent Event;
  char FileName[kScMaxPath];
  uint32_t Flags;
};
static_assert(sizeof(ScRecvEventFilename) == 288);

struct ScRecvEventObjectAddRemove {
  ScRecvEvent Event;   // Data holds the object id
  uint32_t ObjectType; // ScObjectType
};
static_assert(sizeof(ScRecvEventObjectAddRemove) == 28);

// Object data, for a request on one object and for a request by type (entry EntryNumber of OutOf).
struct ScRecvObjectData {
  ScRecv Header;
  uint32_t RequestId;
  uint32_t ObjectId;
  uint32_t DefineId;
  uint32_t Flags;
  uint32_t EntryNumber;  // 1-based entry of a by-type answer
  uint32_t OutOf;        // entries in the whole answer
  uint32_t DefineCount;  // fields in the block
  uint32_t Data;         // first 4 bytes of the block; the block runs to Header.Size
};
static_assert(sizeof(ScRecvObjectData) == 44);
constexpr uint32_t kScObjectDataHeaderSize = 40;  // bytes before the block

struct ScRecvWeatherObservation {
  ScRecv Header;
  uint32_t RequestId;
  char Metar[1];  // zero-terminated, runs to Header.Size
};
constexpr uint32_t kScWeatherHeaderSize = 16;

struct ScRecvAssignedObjectId {
  ScRecv Header;
  uint32_t RequestId;
  uint32_t ObjectId;
};
static_assert(sizeof(ScRecvAssignedObjectId) == 20);

struct ScRecvSystemState {
  ScRecv Header;
  uint32_t RequestId;
  uint32_t Integer;
  float Float;
  char String[kScMaxPath];
};
static_assert(sizeof(ScRecvSystemState) == 284);
#pragma pack(pop)

// The caller's dispatch procedure: one received message, its size in bytes, the caller's context.
using ScDispatchProc = void (*)(ScRecv* data, uint32_t size, void* context);

// ---- calls ---------------------------------------------------------------------------------
// Opens a connection under the client name; window, user event, event handle and configuration
// index as the simulator takes them (the system passes none and 0).
int32_t SimConnect_Open(ScHandle* handle, const char* name, void* window, uint32_t userEvent,
                        void* eventHandle, uint32_t configIndex);
int32_t SimConnect_Close(ScHandle handle);

int32_t SimConnect_AddToDataDefinition(ScHandle handle, uint32_t defineId, const char* datumName,
                                       const char* unitsName, uint32_t datumType, float epsilon,
                                       uint32_t datumId);
int32_t SimConnect_ClearDataDefinition(ScHandle handle, uint32_t defineId);

int32_t SimConnect_RequestDataOnSimObject(ScHandle handle, uint32_t requestId, uint32_t defineId,
                                          uint32_t objectId, uint32_t period, uint32_t flags,
                                          uint32_t origin, uint32_t interval, uint32_t limit);
int32_t SimConnect_RequestDataOnSimObjectType(ScHandle handle, uint32_t requestId, uint32_t defineId,
                                              uint32_t radiusMetres, uint32_t objectType);
int32_t SimConnect_SetDataOnSimObject(ScHandle handle, uint32_t defineId, uint32_t objectId,
                                      uint32_t flags, uint32_t arrayCount, uint32_t unitSize,
                                      const void* data);

int32_t SimConnect_RequestSystemState(ScHandle handle, uint32_t requestId, const char* state);
int32_t SimConnect_SubscribeToSystemEvent(ScHandle handle, uint32_t eventId, const char* eventName);
int32_t SimConnect_MapClientEventToSimEvent(ScHandle handle, uint32_t eventId, const char* eventName);
int32_t SimConnect_TransmitClientEvent(ScHandle handle, uint32_t objectId, uint32_t eventId,
                                       uint32_t data, uint32_t groupId, uint32_t flags);

int32_t SimConnect_AICreateSimulatedObject(ScHandle handle, const char* title,
                                           const ScInitPosition& position, uint32_t requestId);
int32_t SimConnect_AICreateNonATCAircraft(ScHandle handle, const char* title, const char* tailNumber,
                                          const ScInitPosition& position, uint32_t requestId);
int32_t SimConnect_AIRemoveObject(ScHandle handle, uint32_t objectId, uint32_t requestId);
int32_t SimConnect_AIReleaseControl(ScHandle handle, uint32_t objectId, uint32_t requestId);

int32_t SimConnect_WeatherRequestObservationAtStation(ScHandle handle, uint32_t requestId,
                                                      const char* icao);
int32_t SimConnect_WeatherRequestObservationAtNearestStation(ScHandle handle, uint32_t requestId,
                                                             float latitude, float longitude);

int32_t SimConnect_FlightPlanLoad(ScHandle handle, const char* fileName);
int32_t SimConnect_FlightSave(ScHandle handle, const char* fileName, const char* title,
                              const char* description, uint32_t flags);
// A text line in the simulator window for seconds, of textType (kScText...); data is the text.
int32_t SimConnect_Text(ScHandle handle, uint32_t textType, float seconds, uint32_t eventId,
                        uint32_t dataSize, const void* data);

// The packet id of the last call sent on the connection (what an exception's SendId names).
int32_t SimConnect_GetLastSentPacketID(ScHandle handle, uint32_t* packetId);

// ---- add-on menu, system state, client data -------------------------------------------------------
// A menu entry of the simulator's add-on menu; selecting it sends an event message with the
// entry's event id and data.
int32_t SimConnect_MenuAddItem(ScHandle handle, const char* text, uint32_t menuEventId, uint32_t data);
int32_t SimConnect_MenuAddSubItem(ScHandle handle, uint32_t menuEventId, const char* text, uint32_t subMenuEventId,
                                  uint32_t data);
// Sets a system state ("DialogMode") to an integer, a float and a text.
int32_t SimConnect_SetSystemState(ScHandle handle, const char* state, uint32_t integer, float value,
                                  const char* text);
// Client-data areas: named areas shared by every client of the simulator.
int32_t SimConnect_MapClientDataNameToID(ScHandle handle, const char* name, uint32_t clientDataId);
// A field of a client-data definition: offset and size in bytes within the area.
int32_t SimConnect_AddToClientDataDefinition(ScHandle handle, uint32_t defineId, uint32_t offset, uint32_t size,
                                             float epsilon, uint32_t datumId);
// Asks for the area's data (kScClientDataPeriod...), answered by client-data messages
// (ScRecvObjectData with Id kScRecvClientData).
int32_t SimConnect_RequestClientData(ScHandle handle, uint32_t clientDataId, uint32_t requestId, uint32_t defineId,
                                     uint32_t period, uint32_t flags, uint32_t origin, uint32_t interval,
                                     uint32_t limit);
int32_t SimConnect_CreateClientData(ScHandle handle, uint32_t clientDataId, uint32_t size, uint32_t flags);
int32_t SimConnect_SetClientData(ScHandle handle, uint32_t clientDataId, uint32_t defineId, uint32_t flags,
                                 uint32_t reserved, uint32_t unitSize, const void* data);

// Hands the next message that has arrived, if any, to proc (one message per call); kScOk whether or
// not one waited. Messages caused by what proc does wait for a later SimConnect_CallDispatch.
int32_t SimConnect_CallDispatch(ScHandle handle, ScDispatchProc proc, void* context);

}  // namespace vplat
