// The stand-in SimConnect.dll beside simhost.exe: every client call the modules bind by name
// (Platform/Win32/Win32SimConnect.cpp), exported undecorated with the stdcall convention
// (SimHost/win32/SimConnect.def), forwarded to the SimConnect server of the program that loaded it
// (simhost.exe exports VtSimHostSimConnect, Platform/Host/SimHostLinks.h). Records pass in their
// packed layouts; the initial position of a created object arrives by value. The dispatch hands
// each message to the client's stdcall procedure. Loaded by a program without the server, every
// call fails as when no simulator runs.
#include <windows.h>

#include "Platform/Api/SimConnect.h"
#include "Platform/Host/SimHostLinks.h"

namespace {

using vplat::ScInitPosition;
using vplat::ScRecv;

// The top bit is set, so the value is negative as an HRESULT and FAILED() is true for it. The cast
// is needed because the unsigned literal lies above the signed 32-bit range.
constexpr HRESULT kFail = static_cast<HRESULT>(0x80004005u);

// Finds the server's function table on the first call and returns the cached pointer from then on.
// Failure is cached too: if the first lookup finds no acceptable table, every later call returns
// null without looking again.
const VtSimConnectServer* Server() {
  static const VtSimConnectServer* server = nullptr;
  static int looked = 0;
  if (!looked) {
    // Set before the lookup runs, so a call that came back in here from lookup() on the same
    // thread would get null instead of starting a second lookup.
    looked = 1;
    using Lookup = const VtSimConnectServer* (*)();
    // GetModuleHandleA(nullptr) is the module of the running program, not this DLL, so the symbol
    // has to be among the executable's own exports.
    auto lookup = reinterpret_cast<Lookup>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA(nullptr), kVtSimConnectServerSymbol)));
    const VtSimConnectServer* s = lookup ? lookup() : nullptr;
    // The version must match exactly, but the size may be larger: a table with entries appended is
    // accepted, while a shorter one is refused because reading its last entries would run past its
    // end.
    if (s && s->Version == kVtSimConnectServerVersion && s->Size >= sizeof(VtSimConnectServer)) server = s;
  }
  return server;
}

using ClientProc = void(__stdcall*)(ScRecv* data, DWORD size, void* context);

// The client's procedure and context for one dispatch.
struct Dispatch {
  // Called with the stdcall convention, where the callee removes the arguments on 32-bit x86; a
  // client procedure of another convention would leave the stack unbalanced.
  ClientProc proc;
  // Handed back to the client as it was given; nothing here reads it.
  void* context;
};

// The callback the server gets in place of the client's own. The context it receives is the
// Dispatch built in SimConnect_CallDispatch, from which it takes the real procedure and the
// client's context, so the change of calling convention happens in this one place.
void ToClient(ScRecv* data, uint32_t size, void* context) {
  const Dispatch* d = static_cast<const Dispatch*>(context);
  d->proc(data, size, d->context);
}

}  // namespace

// Opens a forwarding function: declares s in the enclosing scope and returns kFail from that
// function when there is no server or its entry for this call is null, so a table may leave
// entries empty. It expands to several statements, with s used after them, so it belongs at the
// top level of a function body and not under an unbraced if.
#define VT_SERVER(call)                              \
  const VtSimConnectServer* s = Server();            \
  if (s == nullptr || s->call == nullptr) return kFail

extern "C" {

HRESULT __stdcall SimConnect_Open(HANDLE* handle, const char* name, HWND window, DWORD userEvent, HANDLE eventHandle,
                                  DWORD configIndex) {
  // Cleared before the server check, which may return early, so a failed open leaves a null handle
  // and not whatever the caller's variable held.
  if (handle) *handle = nullptr;
  VT_SERVER(Open);
  return s->Open(handle, name, window, userEvent, eventHandle, configIndex);
}

// Only the server's session is closed; the cached table stays, so a later SimConnect_Open goes to
// the same server without a new lookup.
HRESULT __stdcall SimConnect_Close(HANDLE handle) {
  VT_SERVER(Close);
  return s->Close(handle);
}

// As in the other exports, the parameter list is part of the binary contract: callers bind by name
// alone, so a changed type or order still links but passes wrong arguments.
HRESULT __stdcall SimConnect_AddToDataDefinition(HANDLE handle, DWORD defineId, const char* datumName,
                                                 const char* unitsName, DWORD datumType, float epsilon,
                                                 DWORD datumId) {
  VT_SERVER(AddToDataDefinition);
  return s->AddToDataDefinition(handle, defineId, datumName, unitsName, datumType, epsilon, datumId);
}

HRESULT __stdcall SimConnect_ClearDataDefinition(HANDLE handle, DWORD defineId) {
  VT_SERVER(ClearDataDefinition);
  return s->ClearDataDefinition(handle, defineId);
}

HRESULT __stdcall SimConnect_RequestDataOnSimObject(HANDLE handle, DWORD requestId, DWORD defineId, DWORD objectId,
                                                    DWORD period, DWORD flags, DWORD origin, DWORD interval,
                                                    DWORD limit) {
  VT_SERVER(RequestDataOnSimObject);
  return s->RequestDataOnSimObject(handle, requestId, defineId, objectId, period, flags, origin, interval, limit);
}

HRESULT __stdcall SimConnect_RequestDataOnSimObjectType(HANDLE handle, DWORD requestId, DWORD defineId,
                                                        DWORD radiusMetres, DWORD objectType) {
  VT_SERVER(RequestDataOnSimObjectType);
  return s->RequestDataOnSimObjectType(handle, requestId, defineId, radiusMetres, objectType);
}

// The define ID comes before the object ID here, while SimConnect_SetClientData takes its data ID
// first. All are DWORDs, so the compiler does not notice a swap.
HRESULT __stdcall SimConnect_SetDataOnSimObject(HANDLE handle, DWORD defineId, DWORD objectId, DWORD flags,
                                                DWORD arrayCount, DWORD unitSize, void* data) {
  VT_SERVER(SetDataOnSimObject);
  return s->SetDataOnSimObject(handle, defineId, objectId, flags, arrayCount, unitSize, data);
}

HRESULT __stdcall SimConnect_RequestSystemState(HANDLE handle, DWORD requestId, const char* state) {
  VT_SERVER(RequestSystemState);
  return s->RequestSystemState(handle, requestId, state);
}

HRESULT __stdcall SimConnect_SubscribeToSystemEvent(HANDLE handle, DWORD eventId, const char* eventName) {
  VT_SERVER(SubscribeToSystemEvent);
  return s->SubscribeToSystemEvent(handle, eventId, eventName);
}

HRESULT __stdcall SimConnect_MapClientEventToSimEvent(HANDLE handle, DWORD eventId, const char* eventName) {
  VT_SERVER(MapClientEventToSimEvent);
  return s->MapClientEventToSimEvent(handle, eventId, eventName);
}

HRESULT __stdcall SimConnect_TransmitClientEvent(HANDLE handle, DWORD objectId, DWORD eventId, DWORD data,
                                                 DWORD groupId, DWORD flags) {
  VT_SERVER(TransmitClientEvent);
  return s->TransmitClientEvent(handle, objectId, eventId, data, groupId, flags);
}

// The position arrives as this call's own copy and goes on as a pointer to it. That pointer is
// good only until the return, so whatever is needed later has to be copied before then.
HRESULT __stdcall SimConnect_AICreateSimulatedObject(HANDLE handle, const char* title, ScInitPosition position,
                                                     DWORD requestId) {
  VT_SERVER(AICreateSimulatedObject);
  return s->AICreateSimulatedObject(handle, title, &position, requestId);
}

// Passes the position on by address as SimConnect_AICreateSimulatedObject does, with the tail
// number as an extra argument before it.
HRESULT __stdcall SimConnect_AICreateNonATCAircraft(HANDLE handle, const char* title, const char* tailNumber,
                                                    ScInitPosition position, DWORD requestId) {
  VT_SERVER(AICreateNonATCAircraft);
  return s->AICreateNonATCAircraft(handle, title, tailNumber, &position, requestId);
}

HRESULT __stdcall SimConnect_AIRemoveObject(HANDLE handle, DWORD objectId, DWORD requestId) {
  VT_SERVER(AIRemoveObject);
  return s->AIRemoveObject(handle, objectId, requestId);
}

HRESULT __stdcall SimConnect_AIReleaseControl(HANDLE handle, DWORD objectId, DWORD requestId) {
  VT_SERVER(AIReleaseControl);
  return s->AIReleaseControl(handle, objectId, requestId);
}

HRESULT __stdcall SimConnect_WeatherRequestObservationAtStation(HANDLE handle, DWORD requestId, const char* icao) {
  VT_SERVER(WeatherRequestObservationAtStation);
  return s->WeatherRequestObservationAtStation(handle, requestId, icao);
}

HRESULT __stdcall SimConnect_WeatherRequestObservationAtNearestStation(HANDLE handle, DWORD requestId, float latitude,
                                                                       float longitude) {
  VT_SERVER(WeatherRequestObservationAtNearestStation);
  return s->WeatherRequestObservationAtNearestStation(handle, requestId, latitude, longitude);
}

HRESULT __stdcall SimConnect_FlightPlanLoad(HANDLE handle, const char* fileName) {
  VT_SERVER(FlightPlanLoad);
  return s->FlightPlanLoad(handle, fileName);
}

HRESULT __stdcall SimConnect_FlightSave(HANDLE handle, const char* fileName, const char* title,
                                        const char* description, DWORD flags) {
  VT_SERVER(FlightSave);
  return s->FlightSave(handle, fileName, title, description, flags);
}

HRESULT __stdcall SimConnect_Text(HANDLE handle, DWORD textType, float seconds, DWORD eventId, DWORD dataSize,
                                  void* data) {
  VT_SERVER(Text);
  return s->Text(handle, textType, seconds, eventId, dataSize, data);
}

// Sets the output to 0 first, so it is defined even when there is no server. With a null packetId
// the server is still asked and its result returned.
HRESULT __stdcall SimConnect_GetLastSentPacketID(HANDLE handle, DWORD* packetId) {
  if (packetId) *packetId = 0;
  VT_SERVER(GetLastSentPacketID);
  // DWORD and uint32_t are distinct types on Windows though both have 32 bits, so the caller's
  // pointer cannot be passed directly; the ID goes through this local, which stays 0 if the server
  // writes nothing.
  uint32_t id = 0;
  HRESULT r = s->GetLastSentPacketID(handle, &id);
  if (packetId) *packetId = id;
  return r;
}

// Passes ToClient and a small record to the server instead of the client's procedure and context.
// The server check comes first, so without a server even a null procedure gets kFail.
HRESULT __stdcall SimConnect_CallDispatch(HANDLE handle, ClientProc proc, void* context) {
  VT_SERVER(CallDispatch);
  // Refused here because ToClient calls the procedure without a check. The code differs from
  // kFail, so the caller can tell this case from an absent server.
  if (!proc) return static_cast<HRESULT>(0x80070057u);
  // Lives on this stack frame, so the server may call ToClient with it only until CallDispatch
  // returns; keeping the pointer for a later message would leave it dangling.
  Dispatch d{proc, context};
  return s->CallDispatch(handle, ToClient, &d);
}

HRESULT __stdcall SimConnect_MenuAddItem(HANDLE handle, const char* text, DWORD menuEventId, DWORD data) {
  VT_SERVER(MenuAddItem);
  return s->MenuAddItem(handle, text, menuEventId, data);
}

// The parent's event ID comes before the text, whereas SimConnect_MenuAddItem takes the text
// first.
HRESULT __stdcall SimConnect_MenuAddSubItem(HANDLE handle, DWORD menuEventId, const char* text, DWORD subMenuEventId,
                                            DWORD data) {
  VT_SERVER(MenuAddSubItem);
  return s->MenuAddSubItem(handle, menuEventId, text, subMenuEventId, data);
}

// Integer, float and text are all passed on together; which of them matters for the named state is
// not decided here.
HRESULT __stdcall SimConnect_SetSystemState(HANDLE handle, const char* state, DWORD integer, float value,
                                            const char* text) {
  VT_SERVER(SetSystemState);
  return s->SetSystemState(handle, state, integer, value, text);
}

HRESULT __stdcall SimConnect_MapClientDataNameToID(HANDLE handle, const char* name, DWORD clientDataId) {
  VT_SERVER(MapClientDataNameToID);
  return s->MapClientDataNameToID(handle, name, clientDataId);
}

// Fields are described by offset and size, not by a variable name and unit as in
// SimConnect_AddToDataDefinition.
HRESULT __stdcall SimConnect_AddToClientDataDefinition(HANDLE handle, DWORD defineId, DWORD offset, DWORD size,
                                                       float epsilon, DWORD datumId) {
  VT_SERVER(AddToClientDataDefinition);
  return s->AddToClientDataDefinition(handle, defineId, offset, size, epsilon, datumId);
}

// The order is data ID, request ID, define ID, unlike SimConnect_RequestDataOnSimObject, which
// starts with the request ID and has the object ID third.
HRESULT __stdcall SimConnect_RequestClientData(HANDLE handle, DWORD clientDataId, DWORD requestId, DWORD defineId,
                                               DWORD period, DWORD flags, DWORD origin, DWORD interval, DWORD limit) {
  VT_SERVER(RequestClientData);
  return s->RequestClientData(handle, clientDataId, requestId, defineId, period, flags, origin, interval, limit);
}

HRESULT __stdcall SimConnect_CreateClientData(HANDLE handle, DWORD clientDataId, DWORD size, DWORD flags) {
  VT_SERVER(CreateClientData);
  return s->CreateClientData(handle, clientDataId, size, flags);
}

// The reserved value is forwarded as given, neither checked nor forced to zero.
HRESULT __stdcall SimConnect_SetClientData(HANDLE handle, DWORD clientDataId, DWORD defineId, DWORD flags,
                                           DWORD reserved, DWORD unitSize, void* data) {
  VT_SERVER(SetClientData);
  return s->SetClientData(handle, clientDataId, defineId, flags, reserved, unitSize, data);
}

}  // extern "C"
