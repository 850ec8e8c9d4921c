// Host target: how the platform layer of any module in the process reaches the stand-in
// simulator's SimConnect and FSUIPC servers. A program that hosts the servers (simhost, or a test
// linking simhost_lib) exports the two C functions below; the platform layer looks them up by name
// at run time (dlsym), so a gauge library loaded by simhost and a test program both find them, and
// a process without them sees no simulator.
#pragma once
#include <cstdint>

#include "Platform/Api/SimConnect.h"

extern "C" {

constexpr uint32_t kVtSimConnectServerVersion = 1;

// One entry per client call of Platform/Api/SimConnect.h, with the same arguments and results.
struct VtSimConnectServer {
  uint32_t Version;
  uint32_t Size;  // sizeof(VtSimConnectServer)
  int32_t (*Open)(vplat::ScHandle* handle, const char* name, void* window, uint32_t userEvent, void* eventHandle,
                  uint32_t configIndex);
  int32_t (*Close)(vplat::ScHandle handle);
  int32_t (*AddToDataDefinition)(vplat::ScHandle handle, uint32_t defineId, const char* datumName,
                                 const char* unitsName, uint32_t datumType, float epsilon, uint32_t datumId);
  int32_t (*ClearDataDefinition)(vplat::ScHandle handle, uint32_t defineId);
  int32_t (*RequestDataOnSimObject)(vplat::ScHandle handle, uint32_t requestId, uint32_t defineId, uint32_t objectId,
                                    uint32_t period, uint32_t flags, uint32_t origin, uint32_t interval,
                                    uint32_t limit);
  int32_t (*RequestDataOnSimObjectType)(vplat::ScHandle handle, uint32_t requestId, uint32_t defineId,
                                        uint32_t radiusMetres, uint32_t objectType);
  int32_t (*SetDataOnSimObject)(vplat::ScHandle handle, uint32_t defineId, uint32_t objectId, uint32_t flags,
                                uint32_t arrayCount, uint32_t unitSize, const void* data);
  int32_t (*RequestSystemState)(vplat::ScHandle handle, uint32_t requestId, const char* state);
  int32_t (*SubscribeToSystemEvent)(vplat::ScHandle handle, uint32_t eventId, const char* eventName);
  int32_t (*MapClientEventToSimEvent)(vplat::ScHandle handle, uint32_t eventId, const char* eventName);
  int32_t (*TransmitClientEvent)(vplat::ScHandle handle, uint32_t objectId, uint32_t eventId, uint32_t data,
                                 uint32_t groupId, uint32_t flags);
  int32_t (*AICreateSimulatedObject)(vplat::ScHandle handle, const char* title, const vplat::ScInitPosition* position,
                                     uint32_t requestId);
  int32_t (*AICreateNonATCAircraft)(vplat::ScHandle handle, const char* title, const char* tailNumber,
                                    const vplat::ScInitPosition* position, uint32_t requestId);
  int32_t (*AIRemoveObject)(vplat::ScHandle handle, uint32_t objectId, uint32_t requestId);
  int32_t (*AIReleaseControl)(vplat::ScHandle handle, uint32_t objectId, uint32_t requestId);
  int32_t (*WeatherRequestObservationAtStation)(vplat::ScHandle handle, uint32_t requestId, const char* icao);
  int32_t (*WeatherRequestObservationAtNearestStation)(vplat::ScHandle handle, uint32_t requestId, float latitude,
                                                       float longitude);
  int32_t (*FlightPlanLoad)(vplat::ScHandle handle, const char* fileName);
  int32_t (*FlightSave)(vplat::ScHandle handle, const char* fileName, const char* title, const char* description,
                        uint32_t flags);
  int32_t (*Text)(vplat::ScHandle handle, uint32_t textType, float seconds, uint32_t eventId, uint32_t dataSize,
                  const void* data);
  int32_t (*GetLastSentPacketID)(vplat::ScHandle handle, uint32_t* packetId);
  int32_t (*CallDispatch)(vplat::ScHandle handle, vplat::ScDispatchProc proc, void* context);
  int32_t (*MenuAddItem)(vplat::ScHandle handle, const char* text, uint32_t menuEventId, uint32_t data);
  int32_t (*MenuAddSubItem)(vplat::ScHandle handle, uint32_t menuEventId, const char* text, uint32_t subMenuEventId,
                            uint32_t data);
  int32_t (*SetSystemState)(vplat::ScHandle handle, const char* state, uint32_t integer, float value,
                            const char* text);
  int32_t (*MapClientDataNameToID)(vplat::ScHandle handle, const char* name, uint32_t clientDataId);
  int32_t (*AddToClientDataDefinition)(vplat::ScHandle handle, uint32_t defineId, uint32_t offset, uint32_t size,
                                       float epsilon, uint32_t datumId);
  int32_t (*RequestClientData)(vplat::ScHandle handle, uint32_t clientDataId, uint32_t requestId, uint32_t defineId,
                               uint32_t period, uint32_t flags, uint32_t origin, uint32_t interval, uint32_t limit);
  int32_t (*CreateClientData)(vplat::ScHandle handle, uint32_t clientDataId, uint32_t size, uint32_t flags);
  int32_t (*SetClientData)(vplat::ScHandle handle, uint32_t clientDataId, uint32_t defineId, uint32_t flags,
                           uint32_t reserved, uint32_t unitSize, const void* data);
};

struct VtFsuipcServer {
  uint32_t Version;
  uint32_t Size;
  int32_t (*Open)(uint32_t simulator, uint32_t* result);
  void (*Close)();
  int32_t (*Read)(uint32_t offset, uint32_t size, void* destination, uint32_t* result);
  int32_t (*Write)(uint32_t offset, uint32_t size, const void* source, uint32_t* result);
  int32_t (*Process)(uint32_t* result);
};

constexpr uint32_t kVtMciServerVersion = 1;

// The multimedia command strings (Platform/Api/Mci.h).
struct VtMciServer {
  uint32_t Version;
  uint32_t Size;
  uint32_t (*SendString)(const char* command, char* reply, int32_t replySize);
};

constexpr uint32_t kVtSoundServerVersion = 1;

// The six entry points of the stand-in sound library (SimHost/standin/StandInSound.cpp forwards
// its exports here, so that the plays of every module of the process land in one record).
struct VtSoundServer {
  uint32_t Version;
  uint32_t Size;
  int32_t (*PlaySound)(const char* library, const char* path, const char* name, int32_t type);
  int32_t (*StopSound)(const char* library, const char* name);
  int32_t (*SoundStatus)(const char* library, const char* name, int32_t* status);
  int32_t (*SetVolume)(const char* library, const char* name, int32_t volume);
  int32_t (*UnloadSound)(const char* library, const char* name);
  int32_t (*TerminateSounds)(const char* library);
};

// Exported by the program that hosts the stand-in simulator (SimHost/SimConnectServer.cpp,
// SimHost/FsuipcServer.cpp, SimHost/SoundServer.cpp); each returns its table, which lives as long
// as the process.
const VtSimConnectServer* VtSimHostSimConnect(void);
const VtFsuipcServer* VtSimHostFsuipc(void);
const VtMciServer* VtSimHostMci(void);
const VtSoundServer* VtSimHostSound(void);
}

// The names looked up.
constexpr const char* kVtSimConnectServerSymbol = "VtSimHostSimConnect";
constexpr const char* kVtFsuipcServerSymbol = "VtSimHostFsuipc";
constexpr const char* kVtMciServerSymbol = "VtSimHostMci";
constexpr const char* kVtSoundServerSymbol = "VtSimHostSound";
