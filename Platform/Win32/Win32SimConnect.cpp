// Win32 target: the SimConnect client calls, bound to the simulator's SimConnect.dll by name at
// run time (LoadLibrary / GetProcAddress), so the modules load on every simulator. Where the
// library or a call is missing every call fails with kScNotOpen, as on FS9.
//
// The client library's calls use the stdcall convention and take the records of SimConnect.h by
// the same packed layouts; the initial position of a created object is passed by value.
#include <windows.h>

#include "Platform/Api/SimConnect.h"

namespace vplat {
namespace {

using RecvProc = void(__stdcall*)(ScRecv* data, DWORD size, void* context);

using OpenFn = HRESULT(__stdcall*)(HANDLE*, const char*, HWND, DWORD, HANDLE, DWORD);
using CloseFn = HRESULT(__stdcall*)(HANDLE);
using AddFn = HRESULT(__stdcall*)(HANDLE, DWORD, const char*, const char*, DWORD, float, DWORD);
using ClearFn = HRESULT(__stdcall*)(HANDLE, DWORD);
using RequestFn = HRESULT(__stdcall*)(HANDLE, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD);
using RequestTypeFn = HRESULT(__stdcall*)(HANDLE, DWORD, DWORD, DWORD, DWORD);
using SetDataFn = HRESULT(__stdcall*)(HANDLE, DWORD, DWORD, DWORD, DWORD, DWORD, void*);
using StateFn = HRESULT(__stdcall*)(HANDLE, DWORD, const char*);
using SubscribeFn = HRESULT(__stdcall*)(HANDLE, DWORD, const char*);
using MapFn = HRESULT(__stdcall*)(HANDLE, DWORD, const char*);
using TransmitFn = HRESULT(__stdcall*)(HANDLE, DWORD, DWORD, DWORD, DWORD, DWORD);
using CreateSimFn = HRESULT(__stdcall*)(HANDLE, const char*, ScInitPosition, DWORD);
using CreateNonAtcFn = HRESULT(__stdcall*)(HANDLE, const char*, const char*, ScInitPosition, DWORD);
using RemoveFn = HRESULT(__stdcall*)(HANDLE, DWORD, DWORD);
using ReleaseFn = HRESULT(__stdcall*)(HANDLE, DWORD, DWORD);
using WeatherStationFn = HRESULT(__stdcall*)(HANDLE, DWORD, const char*);
using WeatherNearestFn = HRESULT(__stdcall*)(HANDLE, DWORD, float, float);
using PlanLoadFn = HRESULT(__stdcall*)(HANDLE, const char*);
using FlightSaveFn = HRESULT(__stdcall*)(HANDLE, const char*, const char*, const char*, DWORD);
using TextFn = HRESULT(__stdcall*)(HANDLE, DWORD, float, DWORD, DWORD, void*);
using PacketFn = HRESULT(__stdcall*)(HANDLE, DWORD*);
using DispatchFn = HRESULT(__stdcall*)(HANDLE, RecvProc, void*);
using MenuItemFn = HRESULT(__stdcall*)(HANDLE, const char*, DWORD, DWORD);
using MenuSubItemFn = HRESULT(__stdcall*)(HANDLE, DWORD, const char*, DWORD, DWORD);
using SetStateFn = HRESULT(__stdcall*)(HANDLE, const char*, DWORD, float, const char*);
using MapDataFn = HRESULT(__stdcall*)(HANDLE, const char*, DWORD);
using AddDataFn = HRESULT(__stdcall*)(HANDLE, DWORD, DWORD, DWORD, float, DWORD);
using RequestDataFn = HRESULT(__stdcall*)(HANDLE, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD);
using CreateDataFn = HRESULT(__stdcall*)(HANDLE, DWORD, DWORD, DWORD);
using SetClientDataFn = HRESULT(__stdcall*)(HANDLE, DWORD, DWORD, DWORD, DWORD, DWORD, void*);

// One pointer for each library call, filled once by Library and then only read. A null member
// means that the loaded library does not export that call, so a wrapper must test its own member
// before using it. The compiler cannot check these types against the library: in a 32-bit stdcall
// call the callee removes the arguments, so a wrong parameter list would upset the stack.
struct Bound {
  OpenFn Open;
  CloseFn Close;
  AddFn Add;
  ClearFn Clear;
  RequestFn Request;
  RequestTypeFn RequestType;
  SetDataFn SetData;
  StateFn State;
  SubscribeFn Subscribe;
  MapFn Map;
  TransmitFn Transmit;
  CreateSimFn CreateSim;
  CreateNonAtcFn CreateNonAtc;
  RemoveFn Remove;
  ReleaseFn Release;
  WeatherStationFn WeatherStation;
  WeatherNearestFn WeatherNearest;
  PlanLoadFn PlanLoad;
  FlightSaveFn FlightSave;
  TextFn Text;
  PacketFn Packet;
  DispatchFn Dispatch;
  MenuItemFn MenuItem;
  MenuSubItemFn MenuSubItem;
  SetStateFn SetState;
  MapDataFn MapData;
  AddDataFn AddData;
  RequestDataFn RequestData;
  CreateDataFn CreateData;
  SetClientDataFn SetClientData;
};

// Writes null when the name is not exported, which leaves the other calls usable. T is deduced
// from the member passed, so the cast follows the type declared in Bound.
template <typename T>
void BindOne(HMODULE module, const char* name, T* out) {
  FARPROC p = GetProcAddress(module, name);
  *out = reinterpret_cast<T>(reinterpret_cast<void*>(p));
}

// Looks for the library once and returns the same table from then on, or null when it cannot be
// used. Both outcomes are remembered: after a failed search, later calls return null without
// trying to load again.
const Bound* Library() {
  static Bound bound{};
  static int looked = 0;
  static int present = 0;
  if (!looked) {
    looked = 1;
    // A copy already in the process is preferred, so the wrappers use the same library as the code
    // that loaded it. Otherwise it is loaded here and stays loaded, because the table's pointers
    // lead into it.
    HMODULE module = GetModuleHandleA("SimConnect.dll");
    if (module == nullptr) module = LoadLibraryA("SimConnect.dll");
    if (module != nullptr) {
      BindOne(module, "SimConnect_Open", &bound.Open);
      BindOne(module, "SimConnect_Close", &bound.Close);
      BindOne(module, "SimConnect_AddToDataDefinition", &bound.Add);
      BindOne(module, "SimConnect_ClearDataDefinition", &bound.Clear);
      BindOne(module, "SimConnect_RequestDataOnSimObject", &bound.Request);
      BindOne(module, "SimConnect_RequestDataOnSimObjectType", &bound.RequestType);
      BindOne(module, "SimConnect_SetDataOnSimObject", &bound.SetData);
      BindOne(module, "SimConnect_RequestSystemState", &bound.State);
      BindOne(module, "SimConnect_SubscribeToSystemEvent", &bound.Subscribe);
      BindOne(module, "SimConnect_MapClientEventToSimEvent", &bound.Map);
      BindOne(module, "SimConnect_TransmitClientEvent", &bound.Transmit);
      BindOne(module, "SimConnect_AICreateSimulatedObject", &bound.CreateSim);
      BindOne(module, "SimConnect_AICreateNonATCAircraft", &bound.CreateNonAtc);
      BindOne(module, "SimConnect_AIRemoveObject", &bound.Remove);
      BindOne(module, "SimConnect_AIReleaseControl", &bound.Release);
      BindOne(module, "SimConnect_WeatherRequestObservationAtStation", &bound.WeatherStation);
      BindOne(module, "SimConnect_WeatherRequestObservationAtNearestStation", &bound.WeatherNearest);
      BindOne(module, "SimConnect_FlightPlanLoad", &bound.PlanLoad);
      BindOne(module, "SimConnect_FlightSave", &bound.FlightSave);
      BindOne(module, "SimConnect_Text", &bound.Text);
      BindOne(module, "SimConnect_GetLastSentPacketID", &bound.Packet);
      BindOne(module, "SimConnect_CallDispatch", &bound.Dispatch);
      BindOne(module, "SimConnect_MenuAddItem", &bound.MenuItem);
      BindOne(module, "SimConnect_MenuAddSubItem", &bound.MenuSubItem);
      BindOne(module, "SimConnect_SetSystemState", &bound.SetState);
      BindOne(module, "SimConnect_MapClientDataNameToID", &bound.MapData);
      BindOne(module, "SimConnect_AddToClientDataDefinition", &bound.AddData);
      BindOne(module, "SimConnect_RequestClientData", &bound.RequestData);
      BindOne(module, "SimConnect_CreateClientData", &bound.CreateData);
      BindOne(module, "SimConnect_SetClientData", &bound.SetClientData);
      // Without open, dispatch and close the library is of no use.
      present = bound.Open != nullptr && bound.Dispatch != nullptr && bound.Close != nullptr;
    }
  }
  return present ? &bound : nullptr;
}

// The caller's procedure for the dispatch in progress (dispatch runs on one thread, never nested
// by the system; a nested call would only replace and restore it).
ScDispatchProc g_proc = nullptr;
// Belongs to g_proc: SimConnect_CallDispatch sets and restores the two together, so that a
// procedure is not called with another caller's context.
void* g_context = nullptr;

// The library is given this procedure instead of the caller's, because it needs a stdcall function
// with a DWORD size. It passes each message on to g_proc with g_context; its own context argument
// is the null that SimConnect_CallDispatch handed in.
void __stdcall Forward(ScRecv* data, DWORD size, void* context) {
  (void)context;
  // With a null procedure the messages are still taken from the library, but dropped here.
  if (g_proc) g_proc(data, static_cast<uint32_t>(size), g_context);
}

// Keeps the 32 bits and so the sign: E_FAIL, 0x80004005, becomes -2147467259. Callers can test for
// failure with a value below zero.
int32_t R(HRESULT h) { return static_cast<int32_t>(h); }

}  // namespace

// Declares b for the wrapper's own use and may return from it, so it belongs once in a function,
// as a statement of its own and not as the body of an if. Anything that must happen even without
// the library, such as clearing an output, has to come before it.
#define VT_BOUND_OR_FAIL(fn) \
  const Bound* b = Library(); \
  if (b == nullptr || b->fn == nullptr) return kScNotOpen

int32_t SimConnect_Open(ScHandle* handle, const char* name, void* window, uint32_t userEvent, void* eventHandle,
                        uint32_t configIndex) {
  // Cleared before the library is looked for, so the caller holds null on each path that fails.
  if (handle) *handle = nullptr;
  VT_BOUND_OR_FAIL(Open);
  HANDLE h = nullptr;
  HRESULT r = b->Open(&h, name, static_cast<HWND>(window), userEvent, static_cast<HANDLE>(eventHandle), configIndex);
  // A handle the library may have written during a failed open is not passed on.
  if (handle) *handle = SUCCEEDED(r) ? h : nullptr;
  return R(r);
}
// Closes the connection only. The caller's copy of the handle is not cleared and must not be used
// afterwards, while the library and its table stay ready for another open.
int32_t SimConnect_Close(ScHandle handle) {
  VT_BOUND_OR_FAIL(Close);
  return R(b->Close(handle));
}
// Each call appends one datum to the definition, so the order of the calls is the order of the
// values in the data block. A success code means the request was sent; an error found by the
// simulator arrives later as an exception message through SimConnect_CallDispatch.
int32_t SimConnect_AddToDataDefinition(ScHandle handle, uint32_t defineId, const char* datumName,
                                       const char* unitsName, uint32_t datumType, float epsilon, uint32_t datumId) {
  VT_BOUND_OR_FAIL(Add);
  return R(b->Add(handle, defineId, datumName, unitsName, datumType, epsilon, datumId));
}
// Empties the whole definition, so its data must be added again from the first before the id is
// used with a new layout.
int32_t SimConnect_ClearDataDefinition(ScHandle handle, uint32_t defineId) {
  VT_BOUND_OR_FAIL(Clear);
  return R(b->Clear(handle, defineId));
}
// The data does not come back from this call: it arrives in SimConnect_CallDispatch, marked with
// requestId, which is how the caller tells its requests apart.
int32_t SimConnect_RequestDataOnSimObject(ScHandle handle, uint32_t requestId, uint32_t defineId, uint32_t objectId,
                                          uint32_t period, uint32_t flags, uint32_t origin, uint32_t interval,
                                          uint32_t limit) {
  VT_BOUND_OR_FAIL(Request);
  return R(b->Request(handle, requestId, defineId, objectId, period, flags, origin, interval, limit));
}
// One request can bring several replies, one for each object found, all with the same requestId.
int32_t SimConnect_RequestDataOnSimObjectType(ScHandle handle, uint32_t requestId, uint32_t defineId,
                                              uint32_t radiusMetres, uint32_t objectType) {
  VT_BOUND_OR_FAIL(RequestType);
  return R(b->RequestType(handle, requestId, defineId, radiusMetres, objectType));
}
// The data must be laid out as the definition was built, with unitSize bytes for each element.
int32_t SimConnect_SetDataOnSimObject(ScHandle handle, uint32_t defineId, uint32_t objectId, uint32_t flags,
                                      uint32_t arrayCount, uint32_t unitSize, const void* data) {
  VT_BOUND_OR_FAIL(SetData);
  // The bound signature takes a plain void pointer, so const is cast away here; the same is done
  // for the other calls that send data.
  return R(b->SetData(handle, defineId, objectId, flags, arrayCount, unitSize, const_cast<void*>(data)));
}
// The answer comes as a message with requestId, so the dispatch must run before the state is
// known.
int32_t SimConnect_RequestSystemState(ScHandle handle, uint32_t requestId, const char* state) {
  VT_BOUND_OR_FAIL(State);
  return R(b->State(handle, requestId, state));
}
// The caller chooses eventId, and later notices of the event carry that number instead of its
// name.
int32_t SimConnect_SubscribeToSystemEvent(ScHandle handle, uint32_t eventId, const char* eventName) {
  VT_BOUND_OR_FAIL(Subscribe);
  return R(b->Subscribe(handle, eventId, eventName));
}
// Ties the caller's own number to a simulator event; the mapping must exist before
// SimConnect_TransmitClientEvent can send that event by number.
int32_t SimConnect_MapClientEventToSimEvent(ScHandle handle, uint32_t eventId, const char* eventName) {
  VT_BOUND_OR_FAIL(Map);
  return R(b->Map(handle, eventId, eventName));
}
// The object comes before the event here, and both are plain 32-bit numbers, so swapping them
// would compile without a warning.
int32_t SimConnect_TransmitClientEvent(ScHandle handle, uint32_t objectId, uint32_t eventId, uint32_t data,
                                       uint32_t groupId, uint32_t flags) {
  VT_BOUND_OR_FAIL(Transmit);
  return R(b->Transmit(handle, objectId, eventId, data, groupId, flags));
}
int32_t SimConnect_AICreateSimulatedObject(ScHandle handle, const char* title, const ScInitPosition& position,
                                           uint32_t requestId) {
  VT_BOUND_OR_FAIL(CreateSim);
  // The reference is copied into a by-value argument. The size of ScInitPosition therefore decides
  // where the library finds requestId, and the record's packing must not change.
  return R(b->CreateSim(handle, title, position, requestId));
}
// Like SimConnect_AICreateSimulatedObject, but with a tail number before the position. In both,
// the new object's id arrives in a later message marked with requestId.
int32_t SimConnect_AICreateNonATCAircraft(ScHandle handle, const char* title, const char* tailNumber,
                                          const ScInitPosition& position, uint32_t requestId) {
  VT_BOUND_OR_FAIL(CreateNonAtc);
  return R(b->CreateNonAtc(handle, title, tailNumber, position, requestId));
}
// objectId is the id the simulator assigned, not the requestId used to create the object.
int32_t SimConnect_AIRemoveObject(ScHandle handle, uint32_t objectId, uint32_t requestId) {
  VT_BOUND_OR_FAIL(Remove);
  return R(b->Remove(handle, objectId, requestId));
}
// Takes the same two numbers in the same order as the removal, but the object stays in the
// simulation.
int32_t SimConnect_AIReleaseControl(ScHandle handle, uint32_t objectId, uint32_t requestId) {
  VT_BOUND_OR_FAIL(Release);
  return R(b->Release(handle, objectId, requestId));
}
int32_t SimConnect_WeatherRequestObservationAtStation(ScHandle handle, uint32_t requestId, const char* icao) {
  VT_BOUND_OR_FAIL(WeatherStation);
  return R(b->WeatherStation(handle, requestId, icao));
}
// The position is passed in single precision, as the bound signature requires; a double from the
// caller is rounded before it gets here.
int32_t SimConnect_WeatherRequestObservationAtNearestStation(ScHandle handle, uint32_t requestId, float latitude,
                                                             float longitude) {
  VT_BOUND_OR_FAIL(WeatherNearest);
  return R(b->WeatherNearest(handle, requestId, latitude, longitude));
}
int32_t SimConnect_FlightPlanLoad(ScHandle handle, const char* fileName) {
  VT_BOUND_OR_FAIL(PlanLoad);
  return R(b->PlanLoad(handle, fileName));
}
int32_t SimConnect_FlightSave(ScHandle handle, const char* fileName, const char* title, const char* description,
                              uint32_t flags) {
  VT_BOUND_OR_FAIL(FlightSave);
  return R(b->FlightSave(handle, fileName, title, description, flags));
}
// dataSize is the length of data in bytes, and for a text it includes the terminator: "Hello"
// needs 6.
int32_t SimConnect_Text(ScHandle handle, uint32_t textType, float seconds, uint32_t eventId, uint32_t dataSize,
                        const void* data) {
  VT_BOUND_OR_FAIL(Text);
  return R(b->Text(handle, textType, seconds, eventId, dataSize, const_cast<void*>(data)));
}
// Gives the number of the last packet sent, which an exception message quotes to name the call
// that failed. It must be read straight after the call of interest, since the next one sent
// replaces it.
int32_t SimConnect_GetLastSentPacketID(ScHandle handle, uint32_t* packetId) {
  if (packetId) *packetId = 0;
  VT_BOUND_OR_FAIL(Packet);
  // The library writes a DWORD, a different type from uint32_t even at the same size, so a local
  // takes it. Starting at 0, it also gives the caller a defined number if the library writes
  // nothing.
  DWORD id = 0;
  HRESULT r = b->Packet(handle, &id);
  if (packetId) *packetId = id;
  return R(r);
}
// Hands waiting messages to proc before it returns, on the calling thread. Replies to the request
// calls reach the caller only through here, so it has to be called regularly.
int32_t SimConnect_CallDispatch(ScHandle handle, ScDispatchProc proc, void* context) {
  VT_BOUND_OR_FAIL(Dispatch);
  // The previous pair is kept for a dispatch started from inside a procedure. If A with context 1
  // is running and dispatches to B with context 2, the inner call saves A and 1, and puts them
  // back before A goes on.
  ScDispatchProc savedProc = g_proc;
  void* savedContext = g_context;
  g_proc = proc;
  g_context = context;
  // Forward takes the caller's context from g_context, so the library is given null.
  HRESULT r = b->Dispatch(handle, Forward, nullptr);
  g_proc = savedProc;
  g_context = savedContext;
  return R(r);
}

int32_t SimConnect_MenuAddItem(ScHandle handle, const char* text, uint32_t menuEventId, uint32_t data) {
  VT_BOUND_OR_FAIL(MenuItem);
  return R(b->MenuItem(handle, text, menuEventId, data));
}
// menuEventId names the parent item, which must have been added first, and subMenuEventId the new
// one. Unlike in SimConnect_MenuAddItem, the number comes before the text.
int32_t SimConnect_MenuAddSubItem(ScHandle handle, uint32_t menuEventId, const char* text, uint32_t subMenuEventId,
                                  uint32_t data) {
  VT_BOUND_OR_FAIL(MenuSubItem);
  return R(b->MenuSubItem(handle, menuEventId, text, subMenuEventId, data));
}
// The three values travel together, and the state named decides which of them the simulator reads.
int32_t SimConnect_SetSystemState(ScHandle handle, const char* state, uint32_t integer, float value,
                                  const char* text) {
  VT_BOUND_OR_FAIL(SetState);
  return R(b->SetState(handle, state, integer, value, text));
}
// Programs share an area by its name, while clientDataId is this client's own number for it. The
// later client data calls take the number, so the mapping comes first.
int32_t SimConnect_MapClientDataNameToID(ScHandle handle, const char* name, uint32_t clientDataId) {
  VT_BOUND_OR_FAIL(MapData);
  return R(b->MapData(handle, name, clientDataId));
}
// Describes raw bytes at an offset, not a named variable with units. Two 4-byte fields side by
// side take offsets 0 and 4, both with size 4.
int32_t SimConnect_AddToClientDataDefinition(ScHandle handle, uint32_t defineId, uint32_t offset, uint32_t size,
                                             float epsilon, uint32_t datumId) {
  VT_BOUND_OR_FAIL(AddData);
  return R(b->AddData(handle, defineId, offset, size, epsilon, datumId));
}
// clientDataId comes before requestId here, whereas SimConnect_RequestDataOnSimObject starts with
// requestId; the types would not reveal a mix-up.
int32_t SimConnect_RequestClientData(ScHandle handle, uint32_t clientDataId, uint32_t requestId, uint32_t defineId,
                                     uint32_t period, uint32_t flags, uint32_t origin, uint32_t interval,
                                     uint32_t limit) {
  VT_BOUND_OR_FAIL(RequestData);
  return R(b->RequestData(handle, clientDataId, requestId, defineId, period, flags, origin, interval, limit));
}
// size is the whole area in bytes, so the offsets and sizes of the definitions used on it must fit
// within it.
int32_t SimConnect_CreateClientData(ScHandle handle, uint32_t clientDataId, uint32_t size, uint32_t flags) {
  VT_BOUND_OR_FAIL(CreateData);
  return R(b->CreateData(handle, clientDataId, size, flags));
}
// Writes the part of the area that defineId describes, and unitSize must agree with that
// definition. reserved is passed through unchanged.
int32_t SimConnect_SetClientData(ScHandle handle, uint32_t clientDataId, uint32_t defineId, uint32_t flags,
                                 uint32_t reserved, uint32_t unitSize, const void* data) {
  VT_BOUND_OR_FAIL(SetClientData);
  return R(b->SetClientData(handle, clientDataId, defineId, flags, reserved, unitSize, const_cast<void*>(data)));
}

#undef VT_BOUND_OR_FAIL

}  // namespace vplat
