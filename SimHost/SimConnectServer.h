// The stand-in simulator's SimConnect server: the client calls of Platform/Api/SimConnect.h served
// from the simulated world (SimHost/World.h), as the real client sees them.
//
// - Data definitions are packed in the order and units defined, from the world's variables (the
//   user aircraft, object id 1) or an AI object's own values.
// - Requests are answered on the next SimConnect_CallDispatch; a request by type within a radius
//   answers one message per object (entry n of N). Every SimConnect_CallDispatch hands over one
//   message, as the real client does.
// - System events: flight loaded/saved, plan activated, paused/unpaused (from the world's pause),
//   crashed (from the world's crash flag), sim start, objects added/removed.
// - Client events mapped to simulator events act on the world (the user aircraft) or on an AI
//   object (freeze, lights).
// - Created objects get their ids on a later pump; a title marked refused fails the creation.
// - Weather observations come from the stations' METARs given to the server.
// - Unknown ids (definitions, client events, objects) are answered with an exception carrying the
//   packet id of the refused call.
#pragma once
#include <cstdint>

#include "Platform/Api/SimConnect.h"

namespace simhost {

constexpr uint32_t kUserObjectId = 1;  // the user aircraft in answers

// ---- the server as a whole --------------------------------------------------------------------
// Forgets every client, object, station, refusal and record; SimConnect available again.
void ResetSimConnectServer();
// 0: every open fails, as on a simulator without SimConnect (FS9).
void SetSimConnectAvailable(int available);
int SimConnectAvailable();
// 1: SimConnect_FlightSave refuses every save (kScFail), as a simulator that cannot write its file.
void SetFlightSaveFails(int fails);
// The folder under the user's documents where a save named without a folder goes ("<name>.FLT";
// "Flight Simulator X Files" by default, as the simulator kind names it).
void SetSimSavesFolder(const char* name);
int SimConnectClientCount();  // open connections

// ---- what the world raises --------------------------------------------------------------------
// Raises a system event by its subscription name ("FlightLoaded", "FlightSaved",
// "FlightPlanActivated" carry fileName; "SimStart", "Paused", "Unpaused", "Crashed" do not) to
// every client that subscribed to it; delivered on the next pumps.
void RaiseSystemEvent(const char* name, const char* fileName);

// ---- AI objects -------------------------------------------------------------------------------
struct AiObjectSpec {
  char Title[256] = "";
  char Category[32] = "Airplane";
  char AtcId[32] = "";
  char AtcType[32] = "";
  char AtcModel[32] = "";
  char AtcAirline[64] = "";
  char AtcFlightNumber[8] = "";
  char TrafficState[32] = "";
  char FromAirport[8] = "";
  char ToAirport[8] = "";
  char Runway[8] = "";
  double Latitude = 0.0;   // degrees
  double Longitude = 0.0;  // degrees
  double Altitude = 0.0;   // feet
  double Heading = 0.0;    // degrees true
  double GroundSpeed = 0.0;  // knots
  double OnGround = 1.0;
  double Battery = 1.0;
  double NavLight = 0.0;
  double BeaconLight = 0.0;
  double EngineType = 0.0;
  double Combustion = 0.0;
  double DesignSpeedVc = 250.0;  // knots
  double Radius = 20.0;          // visual model radius, metres
  // "SURFACE TYPE" of the ground the object stands on, as the simulator's enum has it (4 asphalt,
  // 6 long grass, 10 urban, 11 forest, 12 dirt, 21 sand ...).
  double SurfaceType = 4.0;
  uint32_t Kind = vplat::kScObjectAircraft;  // aircraft, helicopter, boat or ground
  // 1: the object moves along its heading at its ground speed on every update unless frozen (0: it
  // stays where it is put, whatever speed it reports).
  int32_t Moves = 0;
};
// Puts an object into the world; its id (raises ObjectAdded). 0 when the table is full.
uint32_t AddAiObject(const AiObjectSpec& spec);
// Takes an object out of the world (raises ObjectRemoved). 1 removed, 0 not there.
int RemoveAiObject(uint32_t objectId);
int AiObjectCount();
// Moves every moving AI object that is not frozen along its heading at its ground speed for `seconds`
// (AdvanceUpdate calls it with the update's simulated time).
void StepAiObjects(double seconds);
struct AiObjectState {
  uint32_t Id;
  AiObjectSpec Spec;
  int32_t Frozen[3];        // latitude/longitude, altitude, attitude
  int32_t Strobe;
  int32_t Released;         // AI control released
  uint32_t CreatedBy;       // creation request id (0 for objects the world put there)
  int32_t Simulated;        // created as a simulated object
  int32_t WaypointCount;
  vplat::ScWaypoint Waypoints[64];
  int32_t WaypointAt;       // the point it goes for (SimHost/MissionWorld.cpp)
};
const AiObjectState* FindAiObject(uint32_t objectId);  // nullptr when not there
AiObjectState* AiObjectAt(int index);                  // 0 .. AiObjectCount()-1
// Every object a client created, in order, kept after its removal: its title, where it was put,
// the creation's request id, the object id, and the updates (UpdateCount) of its creation and
// removal (-1 while it is still in the world). ResetSimConnectServer forgets them.
constexpr int kMaxCreatedRecords = 256;
struct CreatedObjectRecord {
  char Title[256];
  double Latitude;
  double Longitude;
  double Heading;
  uint32_t RequestId;
  uint32_t ObjectId;
  int32_t Simulated;
  int64_t CreatedUpdate;
  int64_t RemovedUpdate = -1;
};
int CreatedObjectCount();
const CreatedObjectRecord* CreatedObjectAt(int index);  // nullptr outside 0 .. count-1
// The created objects of this title (any title with nullptr) still in the world.
int CreatedObjectsPresent(const char* title);
// Creations with this title fail with an exception (as for a title that is not installed).
void RefuseObjectTitle(const char* title);
// The surface type that created objects stand on: objects of this title (title "" every other
// title; 4 until set). 1, or 0 when the table of titles is full.
int SetObjectTitleSurface(const char* title, double surfaceType);
// The surface type of an object in the world. 1, or 0 when it is not there.
int SetAiObjectSurface(uint32_t objectId, double surfaceType);
// Data writes to the user aircraft leave this variable ("ATC FLIGHT NUMBER") as it is, as a
// simulator does that does not take it from a client.
void RefuseDataWrites(const char* variable);

// ---- weather and files ------------------------------------------------------------------------
// The METAR that a weather observation of the station answers. 1, or 0 when the table is full.
int SetStationMetar(const char* icao, double latitude, double longitude, const char* metar);
// The station's METAR as the observations answer it, for the other interfaces of the stand-in
// (FSUIPC's weather areas): the station by ident, or the nearest station to latitude/longitude
// when icao is empty or blank. Its ident and METAR copied out; 1, or 0 when no station answers.
int FindStationMetar(const char* icao, double latitude, double longitude, char* ident, int identSize, char* metar,
                     int metarSize);
// The aircraft file of the "AircraftLoaded" system state ("" = the title's folder under SimObjects).
void SetAircraftLoadedPath(const char* path);

// ---- scripted messages ------------------------------------------------------------------------
// Queues a message (a whole record, its header's Size filled in here) for a client (0 = the first
// client opened); it is handed over in its turn.
int QueueRawMessage(int client, const void* message, uint32_t size);
// Queues an exception for a client.
int QueueException(int client, uint32_t exception, uint32_t sendId, uint32_t index);

// ---- what the clients did ---------------------------------------------------------------------
struct ServerField {
  char Name[96];
  char Unit[48];  // "" for none
  uint32_t Type;
  uint32_t Offset;  // in the packed block
  uint32_t Size;
};
// The fields of a client's definition in the order added; -1 when the client is not open.
int DefinitionFieldCount(int client, uint32_t defineId);
const ServerField* DefinitionField(int client, uint32_t defineId, int index);
uint32_t DefinitionSize(int client, uint32_t defineId);
// Client-event mappings in the order made.
int MappedEventCount(int client);
uint32_t MappedEventId(int client, int index);
const char* MappedEventName(int client, int index);
// System-event subscriptions in the order made.
int SubscriptionCount(int client);
uint32_t SubscriptionId(int client, int index);
const char* SubscriptionName(int client, int index);
// Messages waiting for the client.
int QueuedMessageCount(int client);

// Every client call, in order: the call's name without "SimConnect_", three numbers and a text.
struct ServerCall {
  char Call[48];
  uint32_t A;
  uint32_t B;
  uint32_t C;
  char Text[256];
  uint32_t DataSize;  // SetDataOnSimObject and Text: the bytes sent (the first 512 kept)
  uint8_t Data[512];
};
int ServerCallCount();
const ServerCall* ServerCallAt(int index);
int CountServerCalls(const char* call);  // calls of that name
int CountServerCalls(const char* call, uint32_t a);  // ... with that first number
void ClearServerCalls();

// ---- the add-on menu and client-data areas ---------------------------------------------------------
// A client's menu entries in the order added (the parent is kScUnused for a top entry). 1 read.
int MenuItemCount(int client);
int MenuItemAt(int client, int index, uint32_t* eventId, uint32_t* parent, char* text, int textSize);
// The user selects the entry of that text: its client gets the event on a later pump. 1, 0 no such entry.
int SelectMenuItem(const char* text);
// A created client-data area's bytes (shared by every client), nullptr when not created.
const uint8_t* ClientDataBytes(const char* name, uint32_t* size);

// The dispatch: SimConnect_CallDispatch calls so far, the deepest nesting seen (1 = never nested).
int DispatchCallCount();
int MaxDispatchDepth();

}  // namespace simhost
