// The simulator's object world through SimConnect: the AI object table request, the object of
// interest, creating, driving, flying, freezing, lighting, moving and removing objects, the drop
// list of dropped loads, the data writer SetSimData, and the ATC read-back checks.
#pragma once
#include <cstdint>

namespace vt {

// De-icing vehicles by number (creation request 11000 + number), kept by the de-icing procedure
// (Monitor/Deicing.cpp); the dispatch stores the ids assigned and marks the sprayers.
constexpr int kMaxDeicingVehicles = 32;
struct DeicingVehicleTableRec {
  uint32_t ObjectId[kMaxDeicingVehicles] = {};
  int32_t Sprayer[kMaxDeicingVehicles] = {};
  int32_t Count = 0;
  int32_t SprayingPhase = 0;
};
static_assert(sizeof(DeicingVehicleTableRec) == 264, "saved with the flight state");
extern DeicingVehicleTableRec DeicingVehicleTable;

// ---- object requests --------------------------------------------------------------------------
// Clears the AI table's complete flag and count and asks for every object within radius metres:
// all kinds when allKinds is non-zero, else aircraft only (request 387).
void RequestObjectsByType(int radiusMetres, int allKinds);
// Asks once for the data of one object (request 388).
void RequestObjectData(uint32_t objectId);
// The row of AiObjectTable holding the object id, or -1.
int FindNearbyObject(uint32_t objectId);

// ---- creation and removal ---------------------------------------------------------------------
// simulated non-zero: a simulated object on the ground (altitude and airspeed ignored); else a
// non-ATC aircraft "VLROBJ" at the altitude (on the ground exactly when it is 0).
void CreateSimObject(const char* title, double latitude, double longitude, double altitude, double heading,
                     int simulated, int airspeed, uint32_t requestId);
// A dropped load: a simulated object in the air with the next drop request id (10000, 10001 ...).
void DropSimObject(const char* title, double latitude, double longitude, double altitude, double heading,
                   double airspeed);
void RemoveSimObject(uint32_t objectId);
// Removes the object with the given request id: 0 when the call was refused (logged), else 1
// (request 55502 also takes the last de-icing vehicle off its table).
int ReportObjectRemovalFailed(uint32_t objectId, uint32_t requestId);
// The title of a SimObject definition of the mission layer when name is one, else name itself.
void ResolveObjectTitle(const char* name, char* title, int size);

// The drop list: dropped loads and the object ids the simulator gave them.
constexpr int kMaxDrops = 64;
struct DropEntry {
  uint32_t RequestId;
  uint32_t ObjectId;
  int32_t Values[5];  // the mission run's per-drop values, 0 at creation
};
struct DropListRec {
  DropEntry Entries[kMaxDrops];
  int32_t Count;
  uint32_t NextRequestId;  // starts at 10000
};
extern DropListRec DropList;
// The drop-list entry created with the request id, or -1.
int FindSpawnedObject(uint32_t requestId);

// ---- object control ---------------------------------------------------------------------------
// The waypoints of the object's route, filled by the mission run before DriveSimObject or
// FlySimObject.
constexpr int kMaxSimWaypoints = 64;
struct SimWaypointBufferRec {
  int32_t Count;
  struct {
    double Latitude;
    double Longitude;
    double Altitude;  // feet
    double Speed;     // knots
  } Points[kMaxSimWaypoints];
};
extern SimWaypointBufferRec SimWaypointBuffer;

void DriveSimObject(uint32_t objectId, int onGround);
void FlySimObject(uint32_t objectId, int wrap);
void FreezeSimObject(uint32_t objectId);
void UnfreezeSimObject(uint32_t objectId);
void SetSimObjectLights(uint32_t objectId);
void ReleaseSimObjectControl(uint32_t objectId);
// Moves an AI aircraft out of the way (off to a fixed far-away position). 1 when the position was
// written, 0 when the write was refused.
int MoveSimObject(uint32_t objectId);

// ---- the data writer --------------------------------------------------------------------------
// Writes into the user aircraft: 10 ATC flight number and airline, 11 payload stations, 20 one
// fuel tank, 32 asks for the aircraft file, 50 oil leak, 100 .. 110 and 200 .. 204 instrument
// failures, 800 engine fire. Nothing happens without a connection.
void SetSimData(int action, int number, int value);

// ---- read-back checks -------------------------------------------------------------------------
// 1 when the simulator holds the airline's ATC name / the flight number, else 0.
int SetAtcAirline();
int SetAtcFlightNumber(int number);

// Resets the drop list and waypoint buffer for tests.
void ResetSimAiObjectsState();

}  // namespace vt
