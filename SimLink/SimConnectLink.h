// The gauge library's one SimConnect connection: the handle and link flags, the request log that
// names the call a SimConnect exception refers to, the dispatch procedure that handles every
// message the simulator sends back, the pump with its re-pump rule, the system-event
// subscriptions, and the small service ShowSimText.
//
// Nothing here runs on its own: the monitor pumps once per FDR update (PumpSimConnect), and every
// answer is handled inside that pump, on the simulator thread.
#pragma once
#include <cstdint>

#include "Platform/Api/SimConnect.h"
#include "SimLink/SimDefinitions.h"
#include "SimLink/SimState.h"

namespace vt {

// ---- the connection ---------------------------------------------------------------------------
extern vplat::ScHandle SimConnectHandle;  // nullptr when no connection
extern int SimConnectLinkOpen;            // 1 while SimConnect is open (set by CheckSimInterface)
extern int FsuipcLinked;                  // 1 while FSUIPC is open
extern int SimLinkAvailable;              // 1 while either link is up
// 1 while the FSUIPC link is open (FsuipcLinked).
int FsuipcLinkOpen();

// Closes the connection (module deinitialisation) and clears the SimConnect flags.
void CloseSimConnect();

// ---- the request log --------------------------------------------------------------------------
constexpr int kRequestLogSize = 32768;
struct SimConnectRequestEntry {
  char Name[64];
  uint32_t PacketId;  // the connection's last sent packet when the entry was made
  int32_t Data;       // the caller's value (an object id, a request id ...)
};
extern SimConnectRequestEntry SimConnectRequestLog[kRequestLogSize];
extern int SimConnectRequestCount;  // entries written since the last wrap
extern int SimConnectRequestWrapped;  // 1 once the ring has wrapped

// Writes name (at most 63 characters), the last sent packet id and data into the next entry;
// returns the new count (0 again after 32768 entries).
int LogSimConnectCall(int data, const char* name);
// The index of the newest entry whose packet id equals packetId (the ring is searched from the
// newest entry back, across a wrap); -1 when none.
int FindSimConnectRequest(uint32_t packetId);

// ---- the pump ---------------------------------------------------------------------------------
// The dispatch procedure handed to SimConnect_CallDispatch (context is always none).
void SimConnectDispatch(vplat::ScRecv* message, uint32_t size, void* context);
// Set by the dispatch on the FSX family after the messages that begin a many-message answer.
extern int RepumpRequested;
// One pump of the connection: SimConnect_CallDispatch once, then again as long as the dispatch
// asked for a re-pump, each call after the previous one returned (never nested). Does nothing
// without a handle or open link, or when called from inside the dispatch. Returns the number of
// SimConnect_CallDispatch calls made.
int PumpSimConnect();

// ---- events -----------------------------------------------------------------------------------
// "FlightLoaded" 0, "FlightSaved" 1, "SimStart" 2, "FlightPlanActivated" 8.
void SubscribeFlightEvents();
// "ObjectAdded" 3 .. "Crashed" 7, and definition 55506 (the AI waypoint list).
void SubscribeObjectEvents();

// ---- what the dispatch keeps ------------------------------------------------------------------
// The simulator's weather observation (request 3), shared with the weather layer.
constexpr int kSimMetarSize = 2048;
struct SimWeatherReplyRec {
  char MetarText[kSimMetarSize];
  int32_t ReplyAvailable;
  int32_t RequestFailed;
  int32_t NoObservation;
  int32_t ExceptionCode;
};
extern SimWeatherReplyRec SimWeatherReply;

// Flight-plan activation: the library asked for the load (LoadSimFlightPlan) / a load happened.
extern int PlanLoadExpected;
extern int PlanLoadDone;
// The aircraft file the simulator reported (system state "AircraftLoaded").
constexpr int kAirFilePathSize = 256;
extern char AirFilePath[kAirFilePathSize];

// ---- small services ---------------------------------------------------------------------------
// LoadSimFlightPlan, which hands the flight's plan file to the simulator, is the weather's
// (Weather/SimFlightPlan.h).
// Shows "[Valtorine] " + text in the simulator window. 1 when shown, 0 when not.
int ShowSimText(const char* text);
// The display time of the last line ShowSimText showed, in whole seconds: set when a line is
// shown, counted down once a second by the monitor's slow pass.
struct VoiceTextTimesRec {
  int32_t Shown = 0;
  int32_t Remaining = 0;
};
extern VoiceTextTimesRec VoiceTextTimes;

// Resets the connection, the request log and everything the dispatch keeps, for tests.
void ResetSimConnectLinkState();

}  // namespace vt
