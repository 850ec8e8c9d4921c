// Host target: the SimConnect client calls, forwarded to the stand-in simulator's server of the
// process, found by name at run time. Without a server every call fails with kScNotOpen, exactly
// as when SimConnect is not installed.
#include <dlfcn.h>

#include "Platform/Api/SimConnect.h"
#include "Platform/Host/SimHostLinks.h"

namespace vplat {
namespace {

const VtSimConnectServer* Server() {
  static const VtSimConnectServer* server = nullptr;
  static int looked = 0;
  if (!looked) {
    looked = 1;
    using Lookup = const VtSimConnectServer* (*)();
    auto lookup = reinterpret_cast<Lookup>(dlsym(RTLD_DEFAULT, kVtSimConnectServerSymbol));
    const VtSimConnectServer* s = lookup ? lookup() : nullptr;
    if (s && s->Version == kVtSimConnectServerVersion && s->Size >= sizeof(VtSimConnectServer)) server = s;
  }
  return server;
}

}  // namespace

#define VT_SERVER_OR_FAIL(call) \
  const VtSimConnectServer* s = Server(); \
  if (s == nullptr || s->call == nullptr) return kScNotOpen

int32_t SimConnect_Open(ScHandle* handle, const char* name, void* window, uint32_t userEvent, void* eventHandle,
                        uint32_t configIndex) {
  if (handle) *handle = nullptr;
  VT_SERVER_OR_FAIL(Open);
  return s->Open(handle, name, window, userEvent, eventHandle, configIndex);
}
int32_t SimConnect_Close(ScHandle handle) {
  VT_SERVER_OR_FAIL(Close);
  return s->Close(handle);
}
int32_t SimConnect_AddToDataDefinition(ScHandle handle, uint32_t defineId, const char* datumName,
                                       const char* unitsName, uint32_t datumType, float epsilon, uint32_t datumId) {
  VT_SERVER_OR_FAIL(AddToDataDefinition);
  return s->AddToDataDefinition(handle, defineId, datumName, unitsName, datumType, epsilon, datumId);
}
int32_t SimConnect_ClearDataDefinition(ScHandle handle, uint32_t defineId) {
  VT_SERVER_OR_FAIL(ClearDataDefinition);
  return s->ClearDataDefinition(handle, defineId);
}
int32_t SimConnect_RequestDataOnSimObject(ScHandle handle, uint32_t requestId, uint32_t defineId, uint32_t objectId,
                                          uint32_t period, uint32_t flags, uint32_t origin, uint32_t interval,
                                          uint32_t limit) {
  VT_SERVER_OR_FAIL(RequestDataOnSimObject);
  return s->RequestDataOnSimObject(handle, requestId, defineId, objectId, period, flags, origin, interval, limit);
}
int32_t SimConnect_RequestDataOnSimObjectType(ScHandle handle, uint32_t requestId, uint32_t defineId,
                                              uint32_t radiusMetres, uint32_t objectType) {
  VT_SERVER_OR_FAIL(RequestDataOnSimObjectType);
  return s->RequestDataOnSimObjectType(handle, requestId, defineId, radiusMetres, objectType);
}
int32_t SimConnect_SetDataOnSimObject(ScHandle handle, uint32_t defineId, uint32_t objectId, uint32_t flags,
                                      uint32_t arrayCount, uint32_t unitSize, const void* data) {
  VT_SERVER_OR_FAIL(SetDataOnSimObject);
  return s->SetDataOnSimObject(handle, defineId, objectId, flags, arrayCount, unitSize, data);
}
int32_t SimConnect_RequestSystemState(ScHandle handle, uint32_t requestId, const char* state) {
  VT_SERVER_OR_FAIL(RequestSystemState);
  return s->RequestSystemState(handle, requestId, state);
}
int32_t SimConnect_SubscribeToSystemEvent(ScHandle handle, uint32_t eventId, const char* eventName) {
  VT_SERVER_OR_FAIL(SubscribeToSystemEvent);
  return s->SubscribeToSystemEvent(handle, eventId, eventName);
}
int32_t SimConnect_MapClientEventToSimEvent(ScHandle handle, uint32_t eventId, const char* eventName) {
  VT_SERVER_OR_FAIL(MapClientEventToSimEvent);
  return s->MapClientEventToSimEvent(handle, eventId, eventName);
}
int32_t SimConnect_TransmitClientEvent(ScHandle handle, uint32_t objectId, uint32_t eventId, uint32_t data,
                                       uint32_t groupId, uint32_t flags) {
  VT_SERVER_OR_FAIL(TransmitClientEvent);
  return s->TransmitClientEvent(handle, objectId, eventId, data, groupId, flags);
}
int32_t SimConnect_AICreateSimulatedObject(ScHandle handle, const char* title, const ScInitPosition& position,
                                           uint32_t requestId) {
  VT_SERVER_OR_FAIL(AICreateSimulatedObject);
  return s->AICreateSimulatedObject(handle, title, &position, requestId);
}
int32_t SimConnect_AICreateNonATCAircraft(ScHandle handle, const char* title, const char* tailNumber,
                                          const ScInitPosition& position, uint32_t requestId) {
  VT_SERVER_OR_FAIL(AICreateNonATCAircraft);
  return s->AICreateNonATCAircraft(handle, title, tailNumber, &position, requestId);
}
int32_t SimConnect_AIRemoveObject(ScHandle handle, uint32_t objectId, uint32_t requestId) {
  VT_SERVER_OR_FAIL(AIRemoveObject);
  return s->AIRemoveObject(handle, objectId, requestId);
}
int32_t SimConnect_AIReleaseControl(ScHandle handle, uint32_t objectId, uint32_t requestId) {
  VT_SERVER_OR_FAIL(AIReleaseControl);
  return s->AIReleaseControl(handle, objectId, requestId);
}
int32_t SimConnect_WeatherRequestObservationAtStation(ScHandle handle, uint32_t requestId, const char* icao) {
  VT_SERVER_OR_FAIL(WeatherRequestObservationAtStation);
  return s->WeatherRequestObservationAtStation(handle, requestId, icao);
}
int32_t SimConnect_WeatherRequestObservationAtNearestStation(ScHandle handle, uint32_t requestId, float latitude,
                                                             float longitude) {
  VT_SERVER_OR_FAIL(WeatherRequestObservationAtNearestStation);
  return s->WeatherRequestObservationAtNearestStation(handle, requestId, latitude, longitude);
}
int32_t SimConnect_FlightPlanLoad(ScHandle handle, const char* fileName) {
  VT_SERVER_OR_FAIL(FlightPlanLoad);
  return s->FlightPlanLoad(handle, fileName);
}
int32_t SimConnect_FlightSave(ScHandle handle, const char* fileName, const char* title, const char* description,
                              uint32_t flags) {
  VT_SERVER_OR_FAIL(FlightSave);
  return s->FlightSave(handle, fileName, title, description, flags);
}
int32_t SimConnect_Text(ScHandle handle, uint32_t textType, float seconds, uint32_t eventId, uint32_t dataSize,
                        const void* data) {
  VT_SERVER_OR_FAIL(Text);
  return s->Text(handle, textType, seconds, eventId, dataSize, data);
}
int32_t SimConnect_GetLastSentPacketID(ScHandle handle, uint32_t* packetId) {
  if (packetId) *packetId = 0;
  VT_SERVER_OR_FAIL(GetLastSentPacketID);
  return s->GetLastSentPacketID(handle, packetId);
}
int32_t SimConnect_CallDispatch(ScHandle handle, ScDispatchProc proc, void* context) {
  VT_SERVER_OR_FAIL(CallDispatch);
  return s->CallDispatch(handle, proc, context);
}

int32_t SimConnect_MenuAddItem(ScHandle handle, const char* text, uint32_t menuEventId, uint32_t data) {
  VT_SERVER_OR_FAIL(MenuAddItem);
  return s->MenuAddItem(handle, text, menuEventId, data);
}
int32_t SimConnect_MenuAddSubItem(ScHandle handle, uint32_t menuEventId, const char* text, uint32_t subMenuEventId,
                                  uint32_t data) {
  VT_SERVER_OR_FAIL(MenuAddSubItem);
  return s->MenuAddSubItem(handle, menuEventId, text, subMenuEventId, data);
}
int32_t SimConnect_SetSystemState(ScHandle handle, const char* state, uint32_t integer, float value,
                                  const char* text) {
  VT_SERVER_OR_FAIL(SetSystemState);
  return s->SetSystemState(handle, state, integer, value, text);
}
int32_t SimConnect_MapClientDataNameToID(ScHandle handle, const char* name, uint32_t clientDataId) {
  VT_SERVER_OR_FAIL(MapClientDataNameToID);
  return s->MapClientDataNameToID(handle, name, clientDataId);
}
int32_t SimConnect_AddToClientDataDefinition(ScHandle handle, uint32_t defineId, uint32_t offset, uint32_t size,
                                             float epsilon, uint32_t datumId) {
  VT_SERVER_OR_FAIL(AddToClientDataDefinition);
  return s->AddToClientDataDefinition(handle, defineId, offset, size, epsilon, datumId);
}
int32_t SimConnect_RequestClientData(ScHandle handle, uint32_t clientDataId, uint32_t requestId, uint32_t defineId,
                                     uint32_t period, uint32_t flags, uint32_t origin, uint32_t interval,
                                     uint32_t limit) {
  VT_SERVER_OR_FAIL(RequestClientData);
  return s->RequestClientData(handle, clientDataId, requestId, defineId, period, flags, origin, interval, limit);
}
int32_t SimConnect_CreateClientData(ScHandle handle, uint32_t clientDataId, uint32_t size, uint32_t flags) {
  VT_SERVER_OR_FAIL(CreateClientData);
  return s->CreateClientData(handle, clientDataId, size, flags);
}
int32_t SimConnect_SetClientData(ScHandle handle, uint32_t clientDataId, uint32_t defineId, uint32_t flags,
                                 uint32_t reserved, uint32_t unitSize, const void* data) {
  VT_SERVER_OR_FAIL(SetClientData);
  return s->SetClientData(handle, clientDataId, defineId, flags, reserved, unitSize, data);
}

#undef VT_SERVER_OR_FAIL

}  // namespace vplat
