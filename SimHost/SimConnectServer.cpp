// The stand-in SimConnect server (see SimConnectServer.h) and the table the host client finds.
#include "SimHost/SimConnectServer.h"

#include <strings.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>
#include <vector>

#include "Platform/Api/Files.h"
#include "Platform/Host/SimHostLinks.h"
#include "SimHost/OwnTime.h"
#include "SimHost/World.h"

namespace simhost {
namespace {

// Connection slots: the address of a slot is the handle a client holds, so the slots sit in a
// fixed array that never moves.
constexpr int kMaxClients = 8;
// Definitions and fields live in vectors that grow on demand; this and the next constant only cap
// them, and a client that reaches a cap gets an exception message.
constexpr int kMaxDefinitions = 512;
constexpr int kMaxFields = 400;
// Sizes the MappedId and MappedName arrays inside each Client, so raising it makes each of the
// client slots larger.
constexpr int kMaxMapped = 256;
constexpr int kMaxSubscriptions = 32;
constexpr int kMaxObjects = 2048;
constexpr int kMaxStations = 256;
constexpr int kMaxRefused = 32;
// Length of the call log. When it is full, Record throws away the older half, 4096 entries.
constexpr int kMaxCalls = 8192;
// Object ids count up from here and are not reused until ResetSimConnectServer. Because they start
// above 0, CreateObject and AddAiObject can return 0 for "no room".
constexpr uint32_t kFirstAiId = 100;

// A client's data definition: fields packed one after another without padding. Count equals
// Fields.size(); the two are changed together. A cleared definition keeps its slot with Used 0,
// and FindDefinition hands that slot to the next new id.
struct Definition {
  uint32_t Id;
  int Used;
  int Count;
  std::vector<ServerField> Fields;
};

// A data request that Generate answers. RequestId together with ByType is its key, so the same id
// may stand once as a by-type request and once as a request on one object.
struct Request {
  int Used;
  int ByType;          // 1 by type within a radius, 0 on one object
  uint32_t RequestId;
  uint32_t DefineId;
  uint32_t ObjectId;   // on one object
  uint32_t Radius;     // by type
  uint32_t ObjectType; // by type
  uint32_t Period;
  uint32_t Packet;     // the call's packet id
  uint32_t LastUpdate; // update count of the last periodic answer
  int Fresh;           // not yet answered
};

// Calls whose result arrives later as a message or an event. The call queues a PendingWork, and
// DoWork carries it out in the order asked at the next outermost dispatch.
enum class Work { Create, Weather, WeatherNearest, SystemState, PlanLoad, Save };
// One queued call. Text is the title for Create, the station code for Weather, the state name for
// SystemState and the file name for PlanLoad and Save. Tail is the tail number for Create and the
// flight title for Save. Packet is kept so that a late failure can still name the call that caused
// it, even after further calls.
struct PendingWork {
  Work Kind;
  uint32_t RequestId;
  uint32_t Packet;
  char Text[vplat::kScMaxPath];
  char Tail[256];
  char Description[256];  // a flight save's description
  vplat::ScInitPosition Position;
  int Simulated;
  float Latitude;
  float Longitude;
};

// The add-on menu and client data of a client.
struct MenuEntry {
  uint32_t EventId;
  uint32_t Parent;  // kScUnused for a top entry
  uint32_t Data;
  char Text[128];
};
// Ties a client's own id to an area. The index stays valid because areas are only appended until
// ResetSimConnectServer, which clears the clients and the areas together.
struct DataMap {
  uint32_t Id;
  int Area;  // index into ServerState::Areas
};
// Offset is the place within the area. In the block a client sends or receives, the fields follow
// each other without gaps, so a field's place there is the sum of the sizes before it.
struct DataField {
  uint32_t Offset;
  uint32_t Size;
};
struct DataDefinition {
  uint32_t Id;
  std::vector<DataField> Fields;
};
// A standing client-data request. SetClientData goes through these after a write and answers those
// with the on-set period for the area written.
struct DataRequest {
  int Area;
  uint32_t RequestId;
  uint32_t DefineId;
  uint32_t Period;
};

// One connection slot. Closing clears Open but leaves the rest of the slot in place; Open resets
// it before it serves another client.
struct Client {
  int Open;
  char Name[64];
  uint32_t Packet;  // last packet id sent
  std::vector<Definition> Definitions;
  int MappedCount;
  uint32_t MappedId[kMaxMapped];
  char MappedName[kMaxMapped][64];
  int SubCount;
  uint32_t SubId[kMaxSubscriptions];
  char SubName[kMaxSubscriptions][48];
  std::vector<Request> Requests;
  std::vector<PendingWork> Work;
  // Complete messages, header first, oldest at the front. CallDispatch delivers at most one of
  // them per call.
  std::deque<std::vector<uint8_t>> Queue;
  int Started;  // SimStart raised
  // Set from the world's pause state when the connection opens, so a client that connects while
  // paused hears nothing until the state changes.
  int WasPaused;
  // Starts at 0 for a new connection, so a world that has already crashed is reported on the first
  // dispatch.
  int WasCrashed;
  std::vector<MenuEntry> Menu;
  std::vector<DataMap> DataMaps;
  std::vector<DataDefinition> DataDefinitions;
  std::vector<DataRequest> DataRequests;
};

// A client-data area, shared by every client under its name.
struct DataArea {
  // Areas are matched by this name with case taken into account.
  char Name[64];
  // 0 while the area has merely been named by a mapping. CreateClientData sets it and gives Bytes
  // its size; until then writes are refused and one-time requests get no answer.
  int Created;
  std::vector<uint8_t> Bytes;
};

struct Station {
  char Icao[8];
  double Latitude;
  double Longitude;
  char Metar[2048];
};

// The whole state of the server, shared by the client calls and the control functions. The plain
// arrays go with a count each, and entries at or past that count are stale, so code that takes a
// new entry must fill or reset it first.
struct ServerState {
  int Available = 1;
  Client Clients[kMaxClients] = {};
  // Present objects, without gaps, in the order they were added. RemoveAiObject moves the later
  // ones down, so a pointer into this array may mean another object after a removal.
  AiObjectState Objects[kMaxObjects];
  int ObjectCount = 0;
  uint32_t NextObjectId = kFirstAiId;
  // A log of the objects clients created. Unlike Objects it keeps an entry after its object is
  // gone, with the removal time filled in.
  CreatedObjectRecord Created[kMaxCreatedRecords];
  int CreatedCount = 0;
  Station Stations[kMaxStations];
  int StationCount = 0;
  char Refused[kMaxRefused][256] = {};
  int RefusedCount = 0;
  char SurfaceTitles[kMaxRefused][256] = {};  // titles whose created objects stand on their own surface
  // Parallel to SurfaceTitles: the same index gives the surface for that title.
  double SurfaceTypes[kMaxRefused] = {};
  int SurfaceTitleCount = 0;
  double DefaultSurface = 4.0;  // what every other created object stands on
  char Unwritable[kMaxRefused][96] = {};  // user-aircraft variables that data writes leave alone
  int UnwritableCount = 0;
  char AircraftPath[vplat::kScMaxPath] = "";
  int FlightSaveFails = 0;
  char SavesFolder[128] = "Flight Simulator X Files";  // below the user's documents folder
  ServerCall Calls[kMaxCalls];
  int CallCount = 0;
  int DispatchCalls = 0;
  // How many CallDispatch calls are running inside each other, counted over all clients together.
  // Generate runs only when it is 1.
  int Depth = 0;
  int MaxDepth = 0;
  std::vector<DataArea> Areas;
};
// Made on first use and kept for the life of the process; ResetSimConnectServer restores its
// contents rather than replacing it.
ServerState* g = nullptr;

// The way to the state for the rest of this code. The first call allocates it, so no order of
// static initialisation matters.
ServerState& S() {
  if (g == nullptr) g = new ServerState();
  return *g;
}

// Bounded copy that always terminates the result and treats null as an empty text. A longer text
// is cut: ten characters into an 8-byte buffer leave seven and the terminator. The size must be
// that of the whole buffer.
void Copy(char* out, size_t size, const char* text) { std::snprintf(out, size, "%s", text ? text : ""); }

// Turns a handle into its slot by comparing addresses, without reading through the handle. A null,
// unknown or closed handle gives null, which the client calls turn into a failure code.
Client* ClientOf(vplat::ScHandle handle) {
  if (handle == nullptr) return nullptr;
  for (Client& c : S().Clients)
    if (&c == handle && c.Open) return &c;
  return nullptr;
}
// Finds the index-th open connection for the control functions. Closed slots are not counted: with
// slot 0 closed and slots 1 and 2 open, index 0 is slot 1. An index can therefore mean another
// client after one closes.
Client* ClientAt(int index) {
  int n = 0;
  for (Client& c : S().Clients)
    if (c.Open && n++ == index) return &c;
  return nullptr;
}

// Adds a call to the log and returns the entry so the caller can attach data to it. Use the
// pointer before the next Record, which may move entries. What A, B and C hold differs from call
// to call.
ServerCall* Record(const char* call, uint32_t a, uint32_t b, uint32_t c, const char* text) {
  ServerState& s = S();
  // At 8192 entries, those from 4096 to 8191 move to 0 to 4095 and the new one becomes entry 4096.
  // After that the count is no longer the number of calls made.
  if (s.CallCount >= kMaxCalls) {  // keep the newest half
    std::memmove(s.Calls, s.Calls + kMaxCalls / 2, sizeof(ServerCall) * (kMaxCalls / 2));
    s.CallCount = kMaxCalls / 2;
  }
  ServerCall& r = s.Calls[s.CallCount++];
  // The slot may still hold an older call, including its Data bytes, which most callers don't
  // overwrite.
  std::memset(&r, 0, sizeof r);
  Copy(r.Call, sizeof r.Call, call);
  r.A = a;
  r.B = b;
  r.C = c;
  Copy(r.Text, sizeof r.Text, text);
  return &r;
}

// Numbers a client's calls, beginning at 1 for each connection. Exceptions carry this number and
// GetLastSentPacketID returns it, so a call that can fail later must take its number once and keep
// it.
uint32_t NextPacket(Client* c) { return ++c->Packet; }

// Bytes one value of a type takes in a packed block. 0 means the type is not supported, and
// AddToDataDefinition refuses the field on that result.
uint32_t TypeSize(uint32_t type) {
  switch (type) {
    case vplat::kScTypeInt32:
    case vplat::kScTypeFloat32:
      return 4;
    case vplat::kScTypeInt64:
    case vplat::kScTypeFloat64:
    case vplat::kScTypeString8:
      return 8;
    case vplat::kScTypeString32:
      return 32;
    case vplat::kScTypeString64:
      return 64;
    case vplat::kScTypeString128:
      return 128;
    case vplat::kScTypeString256:
      return 256;
    case vplat::kScTypeString260:
      return 260;
    case vplat::kScTypeInitPosition:
      return sizeof(vplat::ScInitPosition);
    case vplat::kScTypeWaypoint:
      return sizeof(vplat::ScWaypoint);
    case vplat::kScTypeLatLonAlt:
    case vplat::kScTypeXyz:
      // Three 8-byte doubles.
      return 24;
    default:
      return 0;
  }
}
// Relies on the string type constants forming one unbroken numeric range from String8 to
// String260.
bool IsString(uint32_t type) { return type >= vplat::kScTypeString8 && type <= vplat::kScTypeString260; }

// Finds a client's definition or, with create set, makes an empty one. It returns null when the id
// is unknown and create is not set, or when 512 definitions are in use. Making one can move the
// vector, so a pointer from an earlier call must not be used after that.
Definition* FindDefinition(Client* c, uint32_t id, bool create) {
  Definition* free = nullptr;
  for (Definition& d : c->Definitions) {
    if (d.Used && d.Id == id) return &d;
    // Only remembered here: a later slot may still hold the wanted id, and taking the free one at
    // once would give two definitions with the same id.
    if (!d.Used && free == nullptr) free = &d;
  }
  if (!create) return nullptr;
  if (free == nullptr) {
    if (static_cast<int>(c->Definitions.size()) >= kMaxDefinitions) return nullptr;
    c->Definitions.emplace_back();
    free = &c->Definitions.back();
  }
  free->Used = 1;
  free->Id = id;
  free->Count = 0;
  // A reused slot must start without fields, otherwise Count and Fields would disagree.
  free->Fields.clear();
  return free;
}
// Size of the packed block, read from the end of the last field. A float64 followed by an int32
// ends at 8 + 4 = 12. A missing or empty definition has size 0.
uint32_t SizeOf(const Definition* d) {
  if (d == nullptr || d->Count == 0) return 0;
  const ServerField& last = d->Fields[d->Count - 1];
  return last.Offset + last.Size;
}

// Copies a message into the client's queue and fills in the size and version, so callers set just
// the id and their own fields. The message must be at least a ScRecv header long, because the
// header is written in place.
void Enqueue(Client* c, const void* message, uint32_t size) {
  std::vector<uint8_t> bytes(static_cast<const uint8_t*>(message), static_cast<const uint8_t*>(message) + size);
  auto* header = reinterpret_cast<vplat::ScRecv*>(bytes.data());
  header->Size = size;
  header->Version = 4;
  c->Queue.push_back(std::move(bytes));
}

// Reports an error the way SimConnect does: the call itself mostly returns success, and this
// message follows. sendId is the packet number of the failed call and index points to the argument
// at fault.
void SendException(Client* c, uint32_t exception, uint32_t sendId, uint32_t index) {
  vplat::ScRecvException m{};
  m.Header.Id = vplat::kScRecvException;
  m.Exception = exception;
  m.SendId = sendId;
  m.Index = index;
  Enqueue(c, &m, sizeof m);
}

// Looks up an event name without regard to case and gives the client's own id for it. If a name
// was subscribed more than once, the first subscription is the one used. Without a match *eventId
// is left alone.
int SubscriptionOf(Client* c, const char* name, uint32_t* eventId) {
  for (int i = 0; i < c->SubCount; i++)
    if (strcasecmp(c->SubName[i], name) == 0) {
      *eventId = c->SubId[i];
      return 1;
    }
  return 0;
}

// Queues an event if the client subscribed to its name; otherwise nothing happens, so callers need
// not check first. The name also decides the message layout, since the receiver reads a file name
// or an object type according to the message id.
void SendEventTo(Client* c, const char* name, const char* fileName, uint32_t objectId, uint32_t objectType) {
  uint32_t eventId = 0;
  if (!SubscriptionOf(c, name, &eventId)) return;
  if (strcasecmp(name, "FlightLoaded") == 0 || strcasecmp(name, "FlightSaved") == 0 ||
      strcasecmp(name, "FlightPlanActivated") == 0 || strcasecmp(name, "AircraftLoaded") == 0) {
    vplat::ScRecvEventFilename m{};
    m.Event.Header.Id = vplat::kScRecvEventFilename;
    m.Event.GroupId = vplat::kScUnused;
    m.Event.EventId = eventId;
    Copy(m.FileName, sizeof m.FileName, fileName);
    Enqueue(c, &m, sizeof m);
  } else if (strcasecmp(name, "ObjectAdded") == 0 || strcasecmp(name, "ObjectRemoved") == 0) {
    vplat::ScRecvEventObjectAddRemove m{};
    m.Event.Header.Id = vplat::kScRecvEventObjectAddRemove;
    m.Event.GroupId = vplat::kScUnused;
    m.Event.EventId = eventId;
    // The object's id travels in the plain event's data field; the type has a field of its own.
    m.Event.Data = objectId;
    m.ObjectType = objectType;
    Enqueue(c, &m, sizeof m);
  } else {
    vplat::ScRecvEvent m{};
    m.Header.Id = vplat::kScRecvEvent;
    m.GroupId = vplat::kScUnused;
    m.EventId = eventId;
    Enqueue(c, &m, sizeof m);
  }
}

// Sends to each open client, the one whose call caused the event included, if it subscribed.
void Broadcast(const char* name, const char* fileName, uint32_t objectId, uint32_t objectType) {
  for (Client& c : S().Clients)
    if (c.Open) SendEventTo(&c, name, fileName, objectId, objectType);
}

// Returns null for an unknown id, and also for the user aircraft unless an object bears that id.
// The pointer holds until an object is removed, since removal shifts the array.
AiObjectState* ObjectById(uint32_t id) {
  for (int i = 0; i < S().ObjectCount; i++)
    if (S().Objects[i].Id == id) return &S().Objects[i];
  return nullptr;
}

// ---- values of one field ----------------------------------------------------------------------
// The field name without its index, normalised (for the AI objects' own values).
void BareName(const char* name, char* out, int size) {
  Copy(out, static_cast<size_t>(size), name);
  NormaliseName(out);
}

// Looks up a numeric variable of an AI object and returns 1 with the value and the unit it is
// stored in; converting is left to the caller. An unknown name returns 0 and leaves both outputs
// alone. Height above ground is 0 on the ground and otherwise the altitude itself, so the terrain
// counts as lying at sea level.
int ObjectNumber(const AiObjectState& o, const char* name, double* value, const char** unit) {
  char n[96];
  BareName(name, n, sizeof n);
  struct {
    const char* Name;
    double Value;
    const char* Unit;
  } table[] = {
      {"PLANE ALTITUDE", o.Spec.Altitude, "feet"},
      {"PLANE LATITUDE", o.Spec.Latitude, "degrees"},
      {"PLANE LONGITUDE", o.Spec.Longitude, "degrees"},
      {"PLANE HEADING DEGREES TRUE", o.Spec.Heading, "degrees"},
      {"GROUND VELOCITY", o.Spec.GroundSpeed, "knots"},
      {"SIM ON GROUND", o.Spec.OnGround, "bool"},
      {"SURFACE TYPE", o.Spec.SurfaceType, "enum"},
      {"PLANE ALT ABOVE GROUND", o.Spec.OnGround != 0.0 ? 0.0 : o.Spec.Altitude, "feet"},
      {"ELECTRICAL MASTER BATTERY", o.Spec.Battery, "bool"},
      {"LIGHT NAV ON", o.Spec.NavLight, "bool"},
      {"LIGHT BEACON ON", o.Spec.BeaconLight, "bool"},
      {"LIGHT STROBE ON", static_cast<double>(o.Strobe), "bool"},
      {"ENGINE TYPE", o.Spec.EngineType, "enum"},
      {"GENERAL ENG COMBUSTION:1", o.Spec.Combustion, "bool"},
      {"DESIGN SPEED VC", o.Spec.DesignSpeedVc, "knots"},
      {"VISUAL MODEL RADIUS", o.Spec.Radius, "meters"},
  };
  for (auto& t : table)
    if (std::strcmp(t.Name, n) == 0) {
      *value = t.Value;
      *unit = t.Unit;
      return 1;
    }
  return 0;
}

// The text counterpart of ObjectNumber. An unknown name gives an empty text, which Pack turns into
// a field of zero bytes.
const char* ObjectString(const AiObjectState& o, const char* name) {
  char n[96];
  BareName(name, n, sizeof n);
  if (std::strcmp(n, "TITLE") == 0) return o.Spec.Title;
  if (std::strcmp(n, "CATEGORY") == 0) return o.Spec.Category;
  if (std::strcmp(n, "ATC ID") == 0) return o.Spec.AtcId;
  if (std::strcmp(n, "ATC TYPE") == 0) return o.Spec.AtcType;
  if (std::strcmp(n, "ATC MODEL") == 0) return o.Spec.AtcModel;
  if (std::strcmp(n, "ATC AIRLINE") == 0) return o.Spec.AtcAirline;
  if (std::strcmp(n, "ATC FLIGHT NUMBER") == 0) return o.Spec.AtcFlightNumber;
  if (std::strcmp(n, "AI TRAFFIC STATE") == 0) return o.Spec.TrafficState;
  if (std::strcmp(n, "AI TRAFFIC FROMAIRPORT") == 0) return o.Spec.FromAirport;
  if (std::strcmp(n, "AI TRAFFIC TOAIRPORT") == 0) return o.Spec.ToAirport;
  if (std::strcmp(n, "AI TRAFFIC ASSIGNED RUNWAY") == 0) return o.Spec.Runway;
  return "";
}

// Reads a variable of the user aircraft, trying the 'A' variables first and then the 'E' ones. A
// missing or empty unit is read as "number", and a name found in neither gives 0.
double UserNumber(const char* name, const char* unit) {
  const char* u = (unit && *unit) ? unit : "number";
  double v = 0.0;
  if (GetVar('A', name, u, &v) == 1) return v;
  if (GetVar('E', name, u, &v) == 1) return v;
  return 0.0;
}

// Writes a number into a packed block. Fields can start at any byte, so memcpy is used instead of
// a typed pointer. Integers drop the fraction: 2.9 becomes 2 and -2.9 becomes -2. Other types
// leave the bytes as they were.
void PutNumber(uint8_t* at, uint32_t type, double v) {
  switch (type) {
    case vplat::kScTypeFloat64:
      std::memcpy(at, &v, 8);
      break;
    case vplat::kScTypeFloat32: {
      float f = static_cast<float>(v);
      std::memcpy(at, &f, 4);
      break;
    }
    case vplat::kScTypeInt32: {
      int32_t i = static_cast<int32_t>(v);
      std::memcpy(at, &i, 4);
      break;
    }
    case vplat::kScTypeInt64: {
      int64_t i = static_cast<int64_t>(v);
      std::memcpy(at, &i, 8);
      break;
    }
    default:
      break;
  }
}

// Packs a definition for an object (kUserObjectId = the user aircraft from the world).
std::vector<uint8_t> Pack(const Definition* d, uint32_t objectId) {
  // Zero-filled, so short texts are padded and fields of a type not handled below read as zeros.
  std::vector<uint8_t> block(SizeOf(d), 0);
  // From here a null o means the user aircraft. An id that no longer exists would therefore be
  // answered with the user's values, so callers must check the object first, as Generate does.
  const AiObjectState* o = objectId == kUserObjectId ? nullptr : ObjectById(objectId);
  for (int i = 0; i < d->Count; i++) {
    const ServerField& f = d->Fields[i];
    uint8_t* at = block.data() + f.Offset;
    if (IsString(f.Type)) {
      char text[260] = "";
      if (o)
        Copy(text, sizeof text, ObjectString(*o, f.Name));
      else if (!GetString('A', f.Name, text, sizeof text))
        text[0] = '\0';
      size_t n = std::strlen(text);
      // A text as long as the field fills it completely with no terminator: eight characters take
      // all of a String8 field.
      if (n > f.Size) n = f.Size;
      std::memcpy(at, text, n);
    } else if (f.Type == vplat::kScTypeFloat64 || f.Type == vplat::kScTypeFloat32 || f.Type == vplat::kScTypeInt32 ||
               f.Type == vplat::kScTypeInt64) {
      double v = 0.0;
      if (o) {
        const char* stored = "number";
        // Converts only if the field names a unit other than the stored one; an altitude kept in
        // feet and asked for in feet goes out untouched. If the two units can't be converted, the
        // stored number is sent. An unknown variable leaves v at 0.
        if (ObjectNumber(*o, f.Name, &v, &stored) && f.Unit[0] != '\0' && strcasecmp(stored, f.Unit) != 0) {
          double converted;
          if (ConvertUnits(v, stored, f.Unit, &converted)) v = converted;
        }
      } else {
        v = UserNumber(f.Name, f.Unit);
      }
      PutNumber(at, f.Type, v);
    }
  }
  return block;
}

// Builds one data message: the fixed header directly followed by the packed values. entry counts
// from 1 and outOf is the number of messages in the same answer.
void SendObjectData(Client* c, uint32_t recvId, const Request& r, const Definition* d, uint32_t objectId,
                    uint32_t entry, uint32_t outOf) {
  std::vector<uint8_t> block = Pack(d, objectId);
  std::vector<uint8_t> m(vplat::kScObjectDataHeaderSize + block.size(), 0);
  vplat::ScRecvObjectData head{};
  head.Header.Id = recvId;
  head.RequestId = r.RequestId;
  head.ObjectId = objectId;
  head.DefineId = r.DefineId;
  head.EntryNumber = entry;
  head.OutOf = outOf;
  head.DefineCount = static_cast<uint32_t>(d->Count);
  // Copies the header part only, not sizeof head, because the values must begin exactly at
  // kScObjectDataHeaderSize.
  std::memcpy(m.data(), &head, vplat::kScObjectDataHeaderSize);
  if (!block.empty()) std::memcpy(m.data() + vplat::kScObjectDataHeaderSize, block.data(), block.size());
  Enqueue(c, m.data(), static_cast<uint32_t>(m.size()));
}

// Distance in metres between two points (haversine, mean earth radius).
double Metres(double lat1, double lon1, double lat2, double lon2) {
  constexpr double kRad = 3.14159265358979323846 / 180.0;
  double dlat = (lat2 - lat1) * kRad, dlon = (lon2 - lon1) * kRad;
  // The haversine term. For one degree along a meridian it is sin(0.5°) squared, about 0.0000762,
  // and the result is about 111,195 m.
  double a = std::sin(dlat / 2) * std::sin(dlat / 2) +
             std::cos(lat1 * kRad) * std::cos(lat2 * kRad) * std::sin(dlon / 2) * std::sin(dlon / 2);
  // For points on opposite sides of the earth, rounding can lift the term just above 1, where asin
  // would return NaN.
  return 2.0 * 6371008.8 * std::asin(std::sqrt(a < 1.0 ? a : 1.0));
}

bool KindMatches(uint32_t asked, uint32_t kind) {
  if (asked == vplat::kScObjectAll) return true;
  return asked == kind;
}

// Answers a by-type request with one message per matching object. The ids are collected first
// because each message has to carry the total: the user aircraft and two others go out as 1 of 3,
// 2 of 3 and 3 of 3. If nothing matches, no message is sent.
void AnswerByType(Client* c, const Request& r, const Definition* d) {
  std::vector<uint32_t> ids;
  // A radius of 0 means the user aircraft alone, whatever type was asked for.
  if (r.Radius == 0 || r.ObjectType == vplat::kScObjectUser) {
    ids.push_back(kUserObjectId);
  } else {
    double lat = Var('A', "PLANE LATITUDE", "degrees"), lon = Var('A', "PLANE LONGITUDE", "degrees");
    // The user aircraft is the centre of the search, so it needs no distance test. It counts as an
    // aircraft and leaves out the other kinds.
    if (KindMatches(r.ObjectType, vplat::kScObjectAircraft)) ids.push_back(kUserObjectId);
    for (int i = 0; i < S().ObjectCount; i++) {
      const AiObjectState& o = S().Objects[i];
      if (!KindMatches(r.ObjectType, o.Spec.Kind)) continue;
      if (Metres(lat, lon, o.Spec.Latitude, o.Spec.Longitude) > r.Radius) continue;
      ids.push_back(o.Id);
    }
  }
  uint32_t n = static_cast<uint32_t>(ids.size());
  for (uint32_t i = 0; i < n; i++) SendObjectData(c, vplat::kScRecvSimObjectDataByType, r, d, ids[i], i + 1, n);
}

// Tells whether an earlier answer to this request id is still unread. Generate holds back a
// periodic answer then, so a client that reads slowly has one waiting message per request instead
// of a growing queue.
bool AnswerWaiting(Client* c, uint32_t requestId) {
  for (const auto& m : c->Queue) {
    auto* h = reinterpret_cast<const vplat::ScRecv*>(m.data());
    // The id has to be checked before the cast: other messages have no RequestId at that place.
    if ((h->Id == vplat::kScRecvSimObjectData || h->Id == vplat::kScRecvSimObjectDataByType) &&
        reinterpret_cast<const vplat::ScRecvObjectData*>(m.data())->RequestId == requestId)
      return true;
  }
  return false;
}

void Title(const PendingWork& w, char* out, size_t size) { Copy(out, size, w.Text); }

bool TitleRefused(const char* title) {
  for (int i = 0; i < S().RefusedCount; i++)
    if (strcasecmp(S().Refused[i], title) == 0) return true;
  return false;
}

// Surface a newly created object stands on: the one set for its title, compared without case, or
// the default.
double SurfaceOfTitle(const char* title) {
  const ServerState& s = S();
  for (int i = 0; i < s.SurfaceTitleCount; i++)
    if (strcasecmp(s.SurfaceTitles[i], title) == 0) return s.SurfaceTypes[i];
  return s.DefaultSurface;
}

// Adds an object from a queued creation and returns its id, or 0 when the object array is full.
// DoWork sends the messages; this only changes the state.
uint32_t CreateObject(const PendingWork& w) {
  ServerState& s = S();
  if (s.ObjectCount >= kMaxObjects) return 0;
  AiObjectState& o = s.Objects[s.ObjectCount++];
  // The slot may hold an object removed earlier, so its waypoints, freezes and flags must be
  // wiped.
  o = AiObjectState{};
  Title(w, o.Spec.Title, sizeof o.Spec.Title);
  Copy(o.Spec.AtcId, sizeof o.Spec.AtcId, w.Tail);
  o.Spec.Latitude = w.Position.Latitude;
  o.Spec.Longitude = w.Position.Longitude;
  o.Spec.Altitude = w.Position.Altitude;
  o.Spec.Heading = w.Position.Heading;
  o.Spec.GroundSpeed = w.Position.Airspeed;
  o.Spec.OnGround = w.Position.OnGround ? 1.0 : 0.0;
  // The call used decides the kind: AICreateSimulatedObject makes a ground object,
  // AICreateNonATCAircraft an aircraft. By-type requests filter on this.
  o.Spec.Kind = w.Simulated ? vplat::kScObjectGround : vplat::kScObjectAircraft;
  Copy(o.Spec.Category, sizeof o.Spec.Category, w.Simulated ? "GroundVehicle" : "Airplane");
  o.Spec.SurfaceType = SurfaceOfTitle(o.Spec.Title);
  o.CreatedBy = w.RequestId;
  o.Simulated = w.Simulated;
  o.Id = s.NextObjectId++;
  // When the record log is full, the object is still created and just goes unrecorded.
  if (s.CreatedCount < kMaxCreatedRecords) {
    CreatedObjectRecord& r = s.Created[s.CreatedCount++];
    r = CreatedObjectRecord{};
    Copy(r.Title, sizeof r.Title, o.Spec.Title);
    r.Latitude = o.Spec.Latitude;
    r.Longitude = o.Spec.Longitude;
    r.Heading = o.Spec.Heading;
    r.RequestId = w.RequestId;
    r.ObjectId = o.Id;
    r.Simulated = w.Simulated;
    r.CreatedUpdate = static_cast<int64_t>(UpdateCount());
  }
  return o.Id;
}

// A name without a folder is saved in the simulator's own folder under the user's documents, as
// the simulator does.
void WriteSaveFile(const PendingWork& w) {
  char path[vplat::kScMaxPath + 8], folder[vplat::kScMaxPath] = "";
  const char* dot = std::strrchr(w.Text, '.');
  const char* slash = std::strrchr(w.Text, '\\');
  // A dot counts as an extension only after the last backslash. In "C:\My.Saves\Trip" the dot
  // belongs to the folder, so ".FLT" is still added.
  bool hasExtension = dot != nullptr && (slash == nullptr || dot > slash);
  // A name with a backslash or a drive colon is used as given. Failing to find or make the
  // documents folder ends the save without a file.
  if (slash == nullptr && std::strchr(w.Text, ':') == nullptr) {
    char documents[vplat::kScMaxPath];
    if (vplat::GetDocumentsFolder(documents, sizeof documents) < 0 ||
        !vplat::PathJoin(folder, sizeof folder, documents, S().SavesFolder) || vplat::FolderCreateAll(folder) != 0)
      return;
  }
  // "Trip" becomes "Trip.FLT" in the saves folder, while "C:\Data\Trip.flt" has an empty folder
  // part and keeps its own extension.
  std::snprintf(path, sizeof path, "%s%s%s%s", folder, folder[0] ? "\\" : "", w.Text, hasExtension ? "" : ".FLT");
  vplat::File* f = vplat::FileOpen(path, "w");
  if (f == nullptr) return;
  vplat::FilePrintf(f, "[Main]\nTitle=%s\nDescription=%s\n", w.Tail, w.Description);
  vplat::FileClose(f);
}

// Carries out one queued call and queues its answers. Exceptions use w.Packet and not the client's
// current packet number, because other calls may have been made since.
void DoWork(Client* c, const PendingWork& w) {
  switch (w.Kind) {
    case Work::Create: {
      if (TitleRefused(w.Text)) {
        SendException(c, vplat::kScExceptionCreateObjectFailed, w.Packet, 1);
        break;
      }
      uint32_t id = CreateObject(w);
      // Only a full object array gets here; the client sees the same exception as for a refused
      // title.
      if (id == 0) {
        SendException(c, vplat::kScExceptionCreateObjectFailed, w.Packet, 1);
        break;
      }
      vplat::ScRecvAssignedObjectId m{};
      m.Header.Id = vplat::kScRecvAssignedObjectId;
      m.RequestId = w.RequestId;
      m.ObjectId = id;
      // The answer with the new id is queued before the ObjectAdded event, so the client that
      // asked knows the id when the event arrives.
      Enqueue(c, &m, sizeof m);
      Broadcast("ObjectAdded", "", id, w.Simulated ? vplat::kScObjectGround : vplat::kScObjectAircraft);
      break;
    }
    case Work::Weather:
    case Work::WeatherNearest: {
      const Station* found = nullptr;
      // Larger than any distance on earth, so the first station is always taken as the best so
      // far.
      double best = 1e300;
      for (int i = 0; i < S().StationCount; i++) {
        const Station& st = S().Stations[i];
        if (w.Kind == Work::Weather) {
          if (strcasecmp(st.Icao, w.Text) == 0) {
            found = &st;
            // Leaves the station loop, not the switch; the answer is built below.
            break;
          }
        } else {
          double d = Metres(w.Latitude, w.Longitude, st.Latitude, st.Longitude);
          if (d < best) {
            best = d;
            found = &st;
          }
        }
      }
      if (found == nullptr) {
        SendException(c, vplat::kScExceptionWeatherUnableToGetObservation, w.Packet, 2);
        break;
      }
      size_t n = std::strlen(found->Metar);
      // One byte more than the text; the zero fill provides the terminator.
      std::vector<uint8_t> m(vplat::kScWeatherHeaderSize + n + 1, 0);
      vplat::ScRecv head{};
      head.Id = vplat::kScRecvWeatherObservation;
      std::memcpy(m.data(), &head, sizeof head);
      // The request id sits directly behind the common header, and the text starts at
      // kScWeatherHeaderSize.
      std::memcpy(m.data() + sizeof head, &w.RequestId, 4);
      std::memcpy(m.data() + vplat::kScWeatherHeaderSize, found->Metar, n);
      Enqueue(c, m.data(), static_cast<uint32_t>(m.size()));
      break;
    }
    case Work::SystemState: {
      vplat::ScRecvSystemState m{};
      m.Header.Id = vplat::kScRecvSystemState;
      m.RequestId = w.RequestId;
      if (strcasecmp(w.Text, "AircraftLoaded") == 0) {
        // A path set with SetAircraftLoadedPath wins. Otherwise a path is built from the
        // aircraft's title: the title "Cub" gives SimObjects\Airplanes\Cub\aircraft.cfg.
        if (S().AircraftPath[0] != '\0') {
          Copy(m.String, sizeof m.String, S().AircraftPath);
        } else {
          char title[256] = "";
          GetString('A', "TITLE", title, sizeof title);
          std::snprintf(m.String, sizeof m.String, "SimObjects\\Airplanes\\%s\\aircraft.cfg", title);
        }
      } else if (strcasecmp(w.Text, "Sim") == 0) {
        m.Integer = 1;
      }
      // State names not handled above are answered too, with zeros and an empty text, so the
      // client isn't left waiting.
      Enqueue(c, &m, sizeof m);
      break;
    }
    case Work::PlanLoad:
      // The simulator takes the plan and reports it active; its GPS flies it.
      SetVar('A', "GPS IS ACTIVE FLIGHT PLAN", "bool", 1);
      Broadcast("FlightPlanActivated", w.Text, 0, 0);
      break;
    case Work::Save:
      WriteSaveFile(w);
      // The event carries the name as the client passed it, not the full path built for the file.
      Broadcast("FlightSaved", w.Text, 0, 0);
      break;
  }
}

// Everything asked before this dispatch began is answered now (once per outermost dispatch).
void Generate(Client* c) {
  // The world's own events.
  if (!c->Started) {
    // Once per connection: Open resets the slot, so a client that reconnects gets SimStart again.
    c->Started = 1;
    SendEventTo(c, "SimStart", "", 0, 0);
  }
  int paused = Paused();
  if (paused != c->WasPaused) {
    c->WasPaused = paused;
    SendEventTo(c, paused ? "Paused" : "Unpaused", "", 0, 0);
  }
  // Any non-zero flag counts as crashed. Only the change from 0 is reported, and once the flag
  // returns to 0 the next crash is reported again.
  int crashed = Var('A', "CRASH FLAG", "enum") != 0.0 ? 1 : 0;
  if (crashed && !c->WasCrashed) SendEventTo(c, "Crashed", "", 0, 0);
  c->WasCrashed = crashed;

  std::vector<PendingWork> work;
  // Empties the client's list before the answers are made. Calls the client makes later from its
  // receiver land in the fresh list and wait for the next outermost dispatch.
  work.swap(c->Work);
  for (const PendingWork& w : work) DoWork(c, w);

  // Requests are checked again at each round, since the definition or the object may have gone
  // after the request was accepted. Such a request ends with an exception that names the original
  // call.
  for (Request& r : c->Requests) {
    if (!r.Used) continue;
    const Definition* d = FindDefinition(c, r.DefineId, false);
    if (d == nullptr) {  // cleared since
      SendException(c, vplat::kScExceptionUnrecognizedId, r.Packet, 2);
      r.Used = 0;
      continue;
    }
    if (r.ByType) {
      AnswerByType(c, r, d);
      // A by-type request is answered once and then dropped.
      r.Used = 0;
      continue;
    }
    if (r.ObjectId != kUserObjectId && ObjectById(r.ObjectId) == nullptr) {
      SendException(c, vplat::kScExceptionUnrecognizedId, r.Packet, 4);
      r.Used = 0;
      continue;
    }
    // A new request is due at once, whatever its period. After that a per-second request is due
    // when kUpdatesPerSecond updates have passed since its last answer, and a per-frame request as
    // soon as the update count has changed.
    bool due = r.Fresh;
    if (!due && r.Period == vplat::kScPeriodSecond) due = UpdateCount() - r.LastUpdate >= kUpdatesPerSecond;
    if (!due && (r.Period == vplat::kScPeriodVisualFrame || r.Period == vplat::kScPeriodSimFrame))
      due = UpdateCount() != r.LastUpdate;
    // If the previous answer is still unread, LastUpdate stays as it is, so the request remains
    // due and is answered with current values once the client has caught up.
    if (due && !AnswerWaiting(c, r.RequestId)) {
      SendObjectData(c, vplat::kScRecvSimObjectData, r, d, r.ObjectId, 1, 1);
      r.Fresh = 0;
      r.LastUpdate = UpdateCount();
    }
    // A one-time request ends only after its answer has been queued; while one is held back, Fresh
    // keeps it alive.
    if (r.Period == vplat::kScPeriodOnce && !r.Fresh) r.Used = 0;
  }
  // Drop the finished requests.
  std::vector<Request> live;
  for (const Request& r : c->Requests)
    if (r.Used) live.push_back(r);
  c->Requests.swap(live);
}

// ---- the client calls -------------------------------------------------------------------------
int32_t Open(vplat::ScHandle* handle, const char* name, void*, uint32_t, void*, uint32_t) {
  // Clears the caller's handle first, so it is null on both failure paths.
  if (handle) *handle = nullptr;
  ServerState& s = S();
  // The switch set by SetSimConnectAvailable. It stops new connections only.
  if (!s.Available) return vplat::kScNotOpen;
  for (Client& c : s.Clients) {
    if (c.Open) continue;
    // Client() zeroes the plain members and empties the lists, so nothing of the slot's previous
    // user is left: definitions, mappings, subscriptions and the packet count start over.
    c = Client();
    c.Open = 1;
    Copy(c.Name, sizeof c.Name, name);
    c.WasPaused = Paused();
    *handle = &c;
    Record("Open", 0, 0, 0, name);
    // The simulator greets every connection first: its name and versions.
    struct {
      vplat::ScRecv Header;
      char ApplicationName[256];
      uint32_t Versions[8];
    } open{};
    open.Header.Id = vplat::kScRecvOpen;
    Copy(open.ApplicationName, sizeof open.ApplicationName, "Valtorine Stand-in Simulator");
    open.Versions[0] = 10;
    // The queue is empty at this point, so this is the first message the client reads.
    Enqueue(&c, &open, sizeof open);
    return vplat::kScOk;
  }
  // All kMaxClients slots are open.
  return vplat::kScFail;
}

// Ends a connection. Unread messages and unanswered requests are dropped, and since ClientOf
// accepts open slots only, further calls with the handle fail.
int32_t Close(vplat::ScHandle handle) {
  Client* c = ClientOf(handle);
  if (c == nullptr) return vplat::kScFail;
  c->Open = 0;
  c->Queue.clear();
  c->Requests.clear();
  c->Work.clear();
  Record("Close", 0, 0, 0, c->Name);
  return vplat::kScOk;
}

// Appends a field to a definition, making the definition with its first field. The order of these
// calls is the order of the values in the packed block. A refused field is reported by an
// exception while the call itself succeeds.
int32_t AddToDataDefinition(vplat::ScHandle handle, uint32_t defineId, const char* datumName, const char* unitsName,
                            uint32_t datumType, float, uint32_t) {
  Client* c = ClientOf(handle);
  if (c == nullptr) return vplat::kScFail;
  uint32_t packet = NextPacket(c);
  Record("AddToDataDefinition", defineId, datumType, 0, datumName);
  Definition* d = FindDefinition(c, defineId, true);
  uint32_t size = TypeSize(datumType);
  if (d == nullptr || d->Count >= kMaxFields || size == 0 || datumName == nullptr || datumName[0] == '\0') {
    // Running out of definitions or fields gives the general error; an unsupported type or a
    // missing name gives a data error.
    SendException(c, d == nullptr || d->Count >= kMaxFields ? vplat::kScExceptionError : vplat::kScExceptionDataError,
                  packet, 2);
    return vplat::kScOk;
  }
  d->Fields.emplace_back();
  ServerField& f = d->Fields.back();
  std::memset(&f, 0, sizeof f);
  Copy(f.Name, sizeof f.Name, datumName);
  Copy(f.Unit, sizeof f.Unit, unitsName);
  f.Type = datumType;
  // Count has not been raised yet, so Count - 1 is the field before the new one. A float64, a
  // String32 and an int32 land at offsets 0, 8 and 40.
  f.Offset = d->Count > 0 ? d->Fields[d->Count - 1].Offset + d->Fields[d->Count - 1].Size : 0;
  f.Size = size;
  d->Count++;
  return vplat::kScOk;
}

// Empties a definition and frees its slot. Requests that still use it are not touched here;
// Generate ends them with an exception unless the id has been defined again by then.
int32_t ClearDataDefinition(vplat::ScHandle handle, uint32_t defineId) {
  Client* c = ClientOf(handle);
  if (c == nullptr) return vplat::kScFail;
  uint32_t packet = NextPacket(c);
  Record("ClearDataDefinition", defineId, 0, 0, "");
  (void)packet;
  Definition* d = FindDefinition(c, defineId, false);
  if (d == nullptr) return vplat::kScOk;  // clearing a definition not made yet leaves nothing
  d->Used = 0;
  d->Count = 0;
  d->Fields.clear();
  return vplat::kScOk;
}

// Stores a request under its id and kind. Replacing an earlier one in place keeps its position,
// and thus the order in which Generate answers.
void AddRequest(Client* c, const Request& r) {
  for (Request& old : c->Requests)
    if (old.Used && old.RequestId == r.RequestId && old.ByType == r.ByType) {
      old = r;  // a request id asked again replaces the earlier request
      return;
    }
  c->Requests.push_back(r);
}

// Registers a request on one object. An unknown definition is refused right away, but the object
// is first looked up in Generate, so an unknown object id is reported at the next outermost
// dispatch.
int32_t RequestDataOnSimObject(vplat::ScHandle handle, uint32_t requestId, uint32_t defineId, uint32_t objectId,
                               uint32_t period, uint32_t, uint32_t, uint32_t, uint32_t) {
  Client* c = ClientOf(handle);
  if (c == nullptr) return vplat::kScFail;
  uint32_t packet = NextPacket(c);
  Record("RequestDataOnSimObject", requestId, defineId, objectId, "");
  if (FindDefinition(c, defineId, false) == nullptr) {
    SendException(c, vplat::kScExceptionUnrecognizedId, packet, 2);
    return vplat::kScOk;
  }
  Request r{};
  r.Used = period != vplat::kScPeriodNever;
  r.RequestId = requestId;
  r.DefineId = defineId;
  // From here on the user aircraft has a single id, which is what Pack and Generate compare with.
  r.ObjectId = objectId == vplat::kScUserObject ? kUserObjectId : objectId;
  r.Period = period;
  r.Packet = packet;
  r.Fresh = 1;
  r.LastUpdate = UpdateCount();
  if (!r.Used) {  // NEVER stops the request
    // Marks the request as finished; Generate removes it from the list. By-type requests with the
    // same id go on.
    for (Request& old : c->Requests)
      if (old.RequestId == requestId && !old.ByType) old.Used = 0;
    return vplat::kScOk;
  }
  AddRequest(c, r);
  return vplat::kScOk;
}

// Registers a request for the objects around the user aircraft. The distances are measured when it
// is answered, not here.
int32_t RequestDataOnSimObjectType(vplat::ScHandle handle, uint32_t requestId, uint32_t defineId,
                                   uint32_t radiusMetres, uint32_t objectType) {
  Client* c = ClientOf(handle);
  if (c == nullptr) return vplat::kScFail;
  uint32_t packet = NextPacket(c);
  Record("RequestDataOnSimObjectType", requestId, defineId, radiusMetres, "");
  if (FindDefinition(c, defineId, false) == nullptr) {
    SendException(c, vplat::kScExceptionUnrecognizedId, packet, 2);
    return vplat::kScOk;
  }
  // The radius may be at most 200 km; 200000 itself is still accepted.
  if (radiusMetres > 200000) {
    SendException(c, vplat::kScExceptionDataError, packet, 3);
    return vplat::kScOk;
  }
  Request r{};
  r.Used = 1;
  r.ByType = 1;
  r.RequestId = requestId;
  r.DefineId = defineId;
  r.Radius = radiusMetres;
  r.ObjectType = objectType;
  r.Packet = packet;
  r.Fresh = 1;
  AddRequest(c, r);
  return vplat::kScOk;
}

// Compares in the normalised form of the name, so a definition's own way of writing a variable
// doesn't matter.
bool Unwritable(const char* name) {
  char bare[96];
  BareName(name, bare, sizeof bare);
  for (int i = 0; i < S().UnwritableCount; i++)
    if (strcasecmp(S().Unwritable[i], bare) == 0) return true;
  return false;
}

// Writes a block of values to the user aircraft or to an AI object, at once and not at the next
// dispatch. The call is logged before any check, so refused writes appear in the log as well.
int32_t SetDataOnSimObject(vplat::ScHandle handle, uint32_t defineId, uint32_t objectId, uint32_t, uint32_t arrayCount,
                           uint32_t unitSize, const void* data) {
  Client* c = ClientOf(handle);
  if (c == nullptr) return vplat::kScFail;
  uint32_t packet = NextPacket(c);
  // An array count of 0 means a single element.
  uint32_t bytes = unitSize * (arrayCount == 0 ? 1 : arrayCount);
  ServerCall* call = Record("SetDataOnSimObject", defineId, objectId, bytes, "");
  call->DataSize = bytes;
  // Keeps as much of the data as the log entry holds; DataSize still gives the full length.
  if (data) std::memcpy(call->Data, data, bytes < sizeof call->Data ? bytes : sizeof call->Data);
  Definition* d = FindDefinition(c, defineId, false);
  if (d == nullptr) {
    SendException(c, vplat::kScExceptionUnrecognizedId, packet, 1);
    return vplat::kScOk;
  }
  uint32_t target = objectId == vplat::kScUserObject ? kUserObjectId : objectId;
  // After the check that follows, a null o means the user aircraft.
  AiObjectState* o = target == kUserObjectId ? nullptr : ObjectById(target);
  if (target != kUserObjectId && o == nullptr) {
    SendException(c, vplat::kScExceptionUnrecognizedId, packet, 2);
    return vplat::kScOk;
  }
  // A waypoint list goes to the object's route.
  if (d->Count == 1 && d->Fields[0].Type == vplat::kScTypeWaypoint) {
    // Only an AI object has a route, and the element size must match the structure, because the
    // list is copied as raw bytes.
    if (o == nullptr || unitSize != sizeof(vplat::ScWaypoint)) {
      SendException(c, vplat::kScExceptionDataError, packet, 5);
      return vplat::kScOk;
    }
    // A route holds 64 waypoints; further ones are dropped.
    uint32_t n = arrayCount > 64 ? 64 : arrayCount;
    std::memcpy(o->Waypoints, data, n * sizeof(vplat::ScWaypoint));
    o->WaypointCount = static_cast<int32_t>(n);
    // A new list starts again from its first waypoint.
    o->WaypointAt = 0;
    return vplat::kScOk;
  }
  // The block must be exactly as long as the packed definition. With a definition of 12 bytes, two
  // array elements make 24 and are refused.
  if (bytes != SizeOf(d) || data == nullptr) {
    SendException(c, vplat::kScExceptionSizeMismatch, packet, 5);
    return vplat::kScOk;
  }
  const uint8_t* at = static_cast<const uint8_t*>(data);
  for (int i = 0; i < d->Count; i++) {
    const ServerField& f = d->Fields[i];
    // A protected variable is passed over without a message, and the other fields of the block are
    // still written. AI objects have no such protection.
    if (o == nullptr && Unwritable(f.Name)) continue;
    if (IsString(f.Type)) {
      // One byte more than the largest string type, so a field filled to its 260 bytes still ends
      // in a terminator.
      char text[261] = "";
      std::memcpy(text, at + f.Offset, f.Size < 260 ? f.Size : 260);
      if (o == nullptr) SetString('A', f.Name, text);
    } else if (f.Type == vplat::kScTypeFloat64) {
      double v;
      std::memcpy(&v, at + f.Offset, 8);
      if (o == nullptr) {
        SetVar('A', f.Name, f.Unit[0] ? f.Unit : "number", v);
      } else {
        // For an AI object these three position values are the ones that take effect.
        char n[96];
        BareName(f.Name, n, sizeof n);
        double deg = v;
        if (std::strcmp(n, "PLANE LATITUDE") == 0) o->Spec.Latitude = deg;
        if (std::strcmp(n, "PLANE LONGITUDE") == 0) o->Spec.Longitude = deg;
        if (std::strcmp(n, "PLANE ALTITUDE") == 0) o->Spec.Altitude = v;
      }
    }
  }
  return vplat::kScOk;
}

// Queues a piece of work that carries a text (a state, a station, a file name) and records the call.
int32_t QueueTextWork(vplat::ScHandle handle, Work kind, uint32_t requestId, const char* text, const char* call) {
  // Shared by the calls that only differ in kind and text. The text is copied, so the caller's
  // buffer may go away before the dispatch that answers it.
  Client* c = ClientOf(handle);
  if (c == nullptr) return vplat::kScFail;
  PendingWork w{};
  w.Kind = kind;
  w.RequestId = requestId;
  w.Packet = NextPacket(c);
  Copy(w.Text, sizeof w.Text, text);
  c->Work.push_back(w);
  Record(call, requestId, 0, 0, text);
  return vplat::kScOk;
}

int32_t RequestSystemState(vplat::ScHandle handle, uint32_t requestId, const char* state) {
  return QueueTextWork(handle, Work::SystemState, requestId, state, "RequestSystemState");
}

// Adds a subscription; the events it asks for arrive through SendEventTo. More than 32
// subscriptions, or a null name, give an exception.
int32_t SubscribeToSystemEvent(vplat::ScHandle handle, uint32_t eventId, const char* eventName) {
  Client* c = ClientOf(handle);
  if (c == nullptr) return vplat::kScFail;
  uint32_t packet = NextPacket(c);
  Record("SubscribeToSystemEvent", eventId, 0, 0, eventName);
  if (c->SubCount >= kMaxSubscriptions || eventName == nullptr) {
    SendException(c, vplat::kScExceptionError, packet, 1);
    return vplat::kScOk;
  }
  c->SubId[c->SubCount] = eventId;
  Copy(c->SubName[c->SubCount], sizeof c->SubName[0], eventName);
  c->SubCount++;
  return vplat::kScOk;
}

// Gives a simulator event a client id that TransmitClientEvent can use. An id already mapped keeps
// its first event, which also keeps the lookup there unambiguous.
int32_t MapClientEventToSimEvent(vplat::ScHandle handle, uint32_t eventId, const char* eventName) {
  Client* c = ClientOf(handle);
  if (c == nullptr) return vplat::kScFail;
  uint32_t packet = NextPacket(c);
  Record("MapClientEventToSimEvent", eventId, 0, 0, eventName);
  for (int i = 0; i < c->MappedCount; i++)
    if (c->MappedId[i] == eventId) {
      SendException(c, 9 /* event id duplicate */, packet, 1);
      return vplat::kScOk;
    }
  if (c->MappedCount >= kMaxMapped) {
    SendException(c, 10 /* too many maps */, packet, 1);
    return vplat::kScOk;
  }
  c->MappedId[c->MappedCount] = eventId;
  Copy(c->MappedName[c->MappedCount], sizeof c->MappedName[0], eventName);
  c->MappedCount++;
  return vplat::kScOk;
}

// Carries out the events an AI object understands; others do nothing. Frozen[0] is the position,
// [1] the altitude and [2] the attitude, and StepAiObjects leaves an object with a frozen position
// where it is.
void ApplyToObject(AiObjectState* o, const char* event, uint32_t data) {
  if (strcasecmp(event, "FREEZE_LATITUDE_LONGITUDE_SET") == 0) o->Frozen[0] = data ? 1 : 0;
  if (strcasecmp(event, "FREEZE_ALTITUDE_SET") == 0) o->Frozen[1] = data ? 1 : 0;
  if (strcasecmp(event, "FREEZE_ATTITUDE_SET") == 0) o->Frozen[2] = data ? 1 : 0;
  if (strcasecmp(event, "TOGGLE_NAV_LIGHTS") == 0) o->Spec.NavLight = o->Spec.NavLight != 0.0 ? 0.0 : 1.0;
  if (strcasecmp(event, "TOGGLE_BEACON_LIGHTS") == 0) o->Spec.BeaconLight = o->Spec.BeaconLight != 0.0 ? 0.0 : 1.0;
  if (strcasecmp(event, "STROBES_OFF") == 0) o->Strobe = 0;
}

// Sends a mapped event to an object, with effect at once. Events for the user aircraft go to the
// world by name, and those for AI objects to ApplyToObject.
int32_t TransmitClientEvent(vplat::ScHandle handle, uint32_t objectId, uint32_t eventId, uint32_t data, uint32_t,
                            uint32_t) {
  Client* c = ClientOf(handle);
  if (c == nullptr) return vplat::kScFail;
  uint32_t packet = NextPacket(c);
  const char* name = nullptr;
  for (int i = 0; i < c->MappedCount; i++)
    if (c->MappedId[i] == eventId) name = c->MappedName[i];
  // Logged before the checks; an unmapped event shows up with an empty text.
  Record("TransmitClientEvent", objectId, eventId, data, name ? name : "");
  if (name == nullptr) {
    SendException(c, vplat::kScExceptionUnrecognizedId, packet, 2);
    return vplat::kScOk;
  }
  // Both ids of the user aircraft are accepted.
  if (objectId == vplat::kScUserObject || objectId == kUserObjectId) {
    SendEventByName(name, data);
    return vplat::kScOk;
  }
  AiObjectState* o = ObjectById(objectId);
  if (o == nullptr) {
    SendException(c, vplat::kScExceptionUnrecognizedId, packet, 1);
    return vplat::kScOk;
  }
  ApplyToObject(o, name, data);
  return vplat::kScOk;
}

// Queues a creation for either kind of object. The object doesn't exist until DoWork runs, and the
// client learns its id from the message sent then. A missing position fails at once, without using
// a packet number.
int32_t QueueCreation(vplat::ScHandle handle, const char* call, const char* title, const char* tail,
                      const vplat::ScInitPosition* position, uint32_t requestId, int simulated) {
  Client* c = ClientOf(handle);
  if (c == nullptr || position == nullptr) return vplat::kScFail;
  PendingWork w{};
  w.Kind = Work::Create;
  w.RequestId = requestId;
  w.Packet = NextPacket(c);
  Copy(w.Text, sizeof w.Text, title);
  Copy(w.Tail, sizeof w.Tail, tail);
  // Copied by value, as the caller's structure need not outlive the call.
  w.Position = *position;
  w.Simulated = simulated;
  c->Work.push_back(w);
  Record(call, requestId, position->OnGround, position->Airspeed, title);
  return vplat::kScOk;
}

int32_t AICreateSimulatedObject(vplat::ScHandle handle, const char* title, const vplat::ScInitPosition* position,
                                uint32_t requestId) {
  return QueueCreation(handle, "AICreateSimulatedObject", title, "", position, requestId, 1);
}

int32_t AICreateNonATCAircraft(vplat::ScHandle handle, const char* title, const char* tailNumber,
                               const vplat::ScInitPosition* position, uint32_t requestId) {
  return QueueCreation(handle, "AICreateNonATCAircraft", title, tailNumber, position, requestId, 0);
}

// Removes an object immediately, whereas creation waits for a dispatch. The ObjectRemoved event is
// queued for the subscribers.
int32_t AIRemoveObject(vplat::ScHandle handle, uint32_t objectId, uint32_t requestId) {
  Client* c = ClientOf(handle);
  if (c == nullptr) return vplat::kScFail;
  uint32_t packet = NextPacket(c);
  Record("AIRemoveObject", objectId, requestId, 0, "");
  if (!RemoveAiObject(objectId)) SendException(c, vplat::kScExceptionUnrecognizedId, packet, 1);
  return vplat::kScOk;
}

int32_t AIReleaseControl(vplat::ScHandle handle, uint32_t objectId, uint32_t requestId) {
  Client* c = ClientOf(handle);
  if (c == nullptr) return vplat::kScFail;
  uint32_t packet = NextPacket(c);
  Record("AIReleaseControl", objectId, requestId, 0, "");
  AiObjectState* o = ObjectById(objectId);
  if (o == nullptr)
    SendException(c, vplat::kScExceptionUnrecognizedId, packet, 1);
  else
    o->Released = 1;
  return vplat::kScOk;
}

int32_t WeatherAtStation(vplat::ScHandle handle, uint32_t requestId, const char* icao) {
  return QueueTextWork(handle, Work::Weather, requestId, icao, "WeatherRequestObservationAtStation");
}

// The request at a position rather than a station code; DoWork picks the closest of the stations
// set with SetStationMetar.
int32_t WeatherAtNearest(vplat::ScHandle handle, uint32_t requestId, float latitude, float longitude) {
  Client* c = ClientOf(handle);
  if (c == nullptr) return vplat::kScFail;
  PendingWork w{};
  w.Kind = Work::WeatherNearest;
  w.RequestId = requestId;
  w.Packet = NextPacket(c);
  w.Latitude = latitude;
  w.Longitude = longitude;
  c->Work.push_back(w);
  Record("WeatherRequestObservationAtNearestStation", requestId, 0, 0, "");
  return vplat::kScOk;
}

int32_t FlightPlanLoad(vplat::ScHandle handle, const char* fileName) {
  return QueueTextWork(handle, Work::PlanLoad, 0, fileName, "FlightPlanLoad");
}

int32_t FlightSave(vplat::ScHandle handle, const char* fileName, const char* title, const char* description,
                   uint32_t flags) {
  Client* c = ClientOf(handle);
  if (c == nullptr) return vplat::kScFail;
  // The forced failure still takes a packet number and a log entry, so the numbering stays the
  // same as for a save that works.
  if (S().FlightSaveFails) {
    NextPacket(c);
    Record("FlightSave", flags, 1, 0, fileName);  // B 1: refused
    return vplat::kScFail;
  }
  PendingWork w{};
  w.Kind = Work::Save;
  w.Packet = NextPacket(c);
  Copy(w.Text, sizeof w.Text, fileName);
  Copy(w.Tail, sizeof w.Tail, title);
  Copy(w.Description, sizeof w.Description, description);
  c->Work.push_back(w);
  Record("FlightSave", flags, 0, 0, fileName);
  return vplat::kScOk;
}

int32_t Text(vplat::ScHandle handle, uint32_t textType, float seconds, uint32_t eventId, uint32_t dataSize,
             const void* data) {
  Client* c = ClientOf(handle);
  if (c == nullptr) return vplat::kScFail;
  NextPacket(c);
  char line[256] = "";
  if (data && dataSize > 0) {
    // The data has a length but need not be terminated, so at most 255 bytes are taken and the end
    // is set by hand.
    size_t n = dataSize < sizeof line - 1 ? dataSize : sizeof line - 1;
    std::memcpy(line, data, n);
    line[n] = '\0';
  }
  // The duration is logged in whole milliseconds: 2.5 seconds are stored as 2500.
  ServerCall* call = Record("Text", textType, eventId, static_cast<uint32_t>(seconds * 1000.0f), line);
  call->DataSize = dataSize;
  if (data) std::memcpy(call->Data, data, dataSize < sizeof call->Data ? dataSize : sizeof call->Data);
  return vplat::kScOk;
}

// Lets a client match later exceptions to a call: read right after the call, this is the SendId
// its exception will carry. A bad handle gives 0 and a failure.
int32_t GetLastSentPacketID(vplat::ScHandle handle, uint32_t* packetId) {
  Client* c = ClientOf(handle);
  if (packetId) *packetId = c ? c->Packet : 0;
  return c ? vplat::kScOk : vplat::kScFail;
}

// Delivers at most one message, so a client calls it repeatedly to empty its queue. An empty queue
// is a success without a call to proc, and with a null proc the messages stay queued.
int32_t CallDispatch(vplat::ScHandle handle, vplat::ScDispatchProc proc, void* context) {
  Client* c = ClientOf(handle);
  if (c == nullptr) return vplat::kScFail;
  ServerState& s = S();
  s.DispatchCalls++;
  s.Depth++;
  if (s.Depth > s.MaxDepth) s.MaxDepth = s.Depth;
  // A receiver may dispatch again from inside proc. Such a nested call only takes messages already
  // queued, so nothing new is produced while one is being handled.
  if (s.Depth == 1) Generate(c);
  if (!c->Queue.empty() && proc != nullptr) {
    // Taken out of the queue before proc runs. The receiver may dispatch again or close the
    // connection, both of which change the queue, and the bytes must stay valid until it returns.
    std::vector<uint8_t> m = std::move(c->Queue.front());
    c->Queue.pop_front();
    ModuleCallScope own;  // the module's dispatch receiver is its own time
    proc(reinterpret_cast<vplat::ScRecv*>(m.data()), static_cast<uint32_t>(m.size()), context);
  }
  s.Depth--;
  return vplat::kScOk;
}

// ---- add-on menu, system state, client data ---------------------------------------------------------

int32_t MenuAddItem(vplat::ScHandle handle, const char* text, uint32_t menuEventId, uint32_t data) {
  Client* c = ClientOf(handle);
  if (c == nullptr) return vplat::kScFail;
  NextPacket(c);
  Record("MenuAddItem", menuEventId, data, 0, text);
  // kScUnused as the parent marks a top entry, the only kind MenuAddSubItem accepts as a parent.
  MenuEntry e{menuEventId, vplat::kScUnused, data, ""};
  Copy(e.Text, sizeof e.Text, text);
  c->Menu.push_back(e);
  return vplat::kScOk;
}

int32_t MenuAddSubItem(vplat::ScHandle handle, uint32_t menuEventId, const char* text, uint32_t subMenuEventId,
                       uint32_t data) {
  Client* c = ClientOf(handle);
  if (c == nullptr) return vplat::kScFail;
  uint32_t packet = NextPacket(c);
  Record("MenuAddSubItem", subMenuEventId, menuEventId, data, text);
  bool parent = false;
  // The parent must be a top entry of the same client, so the menu is two levels deep at most and
  // a top entry has to be added before its sub-items.
  for (const MenuEntry& e : c->Menu) parent = parent || (e.EventId == menuEventId && e.Parent == vplat::kScUnused);
  if (!parent) {
    SendException(c, vplat::kScExceptionUnrecognizedId, packet, 1);
    return vplat::kScOk;
  }
  MenuEntry e{subMenuEventId, menuEventId, data, ""};
  Copy(e.Text, sizeof e.Text, text);
  c->Menu.push_back(e);
  return vplat::kScOk;
}

// Only logs the call; no state changes. C is 1 when a text was given and 0 otherwise.
int32_t SetSystemState(vplat::ScHandle handle, const char* state, uint32_t integer, float value, const char* text) {
  Client* c = ClientOf(handle);
  if (c == nullptr) return vplat::kScFail;
  NextPacket(c);
  Record("SetSystemState", integer, static_cast<uint32_t>(value), text && *text ? 1 : 0, state);
  return vplat::kScOk;
}

// Returns the index of the area with this name and adds an empty, not yet created one if there is
// none. That way clients can map a name in any order relative to the client that creates the area.
// An index is used because the vector may move when it grows.
int AreaNamed(const char* name) {
  auto& areas = S().Areas;
  for (size_t i = 0; i < areas.size(); ++i)
    if (std::strcmp(areas[i].Name, name) == 0) return static_cast<int>(i);
  DataArea a{};
  Copy(a.Name, sizeof a.Name, name);
  areas.push_back(a);
  return static_cast<int>(areas.size()) - 1;
}

// Gives the area behind a client's own id, or -1 when the id was never mapped.
int AreaOf(Client* c, uint32_t clientDataId) {
  for (const DataMap& m : c->DataMaps)
    if (m.Id == clientDataId) return m.Area;
  return -1;
}

// Like FindDefinition, but for client data, and without slots to reuse. Adding a definition can
// move the vector, so don't keep the pointer across another call with create set.
DataDefinition* DataDefinitionOf(Client* c, uint32_t defineId, bool create) {
  for (DataDefinition& d : c->DataDefinitions)
    if (d.Id == defineId) return &d;
  if (!create) return nullptr;
  c->DataDefinitions.push_back(DataDefinition{defineId, {}});
  return &c->DataDefinitions.back();
}

// The area's bytes as the client's definition reads them, as a client-data message.
void SendClientData(Client* c, const DataRequest& r) {
  const DataArea& a = S().Areas[static_cast<size_t>(r.Area)];
  const DataDefinition* d = DataDefinitionOf(c, r.DefineId, false);
  std::vector<uint8_t> block;
  uint32_t fields = 0;
  if (d) {
    for (const DataField& f : d->Fields) {
      // Bytes beyond the end of the area read as 0: a 4-byte field at offset 2 of a 4-byte area
      // gives two bytes of the area and two zeros.
      for (uint32_t i = 0; i < f.Size; ++i)
        block.push_back(f.Offset + i < a.Bytes.size() ? a.Bytes[f.Offset + i] : 0);
      ++fields;
    }
  }
  std::vector<uint8_t> m(vplat::kScObjectDataHeaderSize + block.size(), 0);
  auto* h = reinterpret_cast<vplat::ScRecvObjectData*>(m.data());
  h->Header.Id = vplat::kScRecvClientData;
  h->RequestId = r.RequestId;
  h->ObjectId = 0;
  h->DefineId = r.DefineId;
  h->EntryNumber = 1;
  h->OutOf = 1;
  h->DefineCount = fields;
  if (!block.empty()) std::memcpy(m.data() + vplat::kScObjectDataHeaderSize, block.data(), block.size());
  Enqueue(c, m.data(), static_cast<uint32_t>(m.size()));
}

// Binds an id of this client to a shared area. An id in use keeps its first area; several ids may
// lead to the same one.
int32_t MapClientDataNameToID(vplat::ScHandle handle, const char* name, uint32_t clientDataId) {
  Client* c = ClientOf(handle);
  if (c == nullptr || name == nullptr) return vplat::kScFail;
  uint32_t packet = NextPacket(c);
  Record("MapClientDataNameToID", clientDataId, 0, 0, name);
  if (AreaOf(c, clientDataId) >= 0) {
    SendException(c, vplat::kScExceptionError, packet, 2);  // the id names another area already
    return vplat::kScOk;
  }
  c->DataMaps.push_back(DataMap{clientDataId, AreaNamed(name)});
  return vplat::kScOk;
}

int32_t AddToClientDataDefinition(vplat::ScHandle handle, uint32_t defineId, uint32_t offset, uint32_t size, float,
                                  uint32_t) {
  Client* c = ClientOf(handle);
  if (c == nullptr) return vplat::kScFail;
  NextPacket(c);
  Record("AddToClientDataDefinition", defineId, offset, size, "");
  // Not checked against the area here, which may not exist yet. SetClientData checks the range on
  // writing, and SendClientData fills up with zeros on reading.
  DataDefinitionOf(c, defineId, true)->Fields.push_back(DataField{offset, size});
  return vplat::kScOk;
}

int32_t RequestClientData(vplat::ScHandle handle, uint32_t clientDataId, uint32_t requestId, uint32_t defineId,
                          uint32_t period, uint32_t, uint32_t, uint32_t, uint32_t) {
  Client* c = ClientOf(handle);
  if (c == nullptr) return vplat::kScFail;
  uint32_t packet = NextPacket(c);
  Record("RequestClientData", clientDataId, requestId, defineId, "");
  int area = AreaOf(c, clientDataId);
  if (area < 0) {
    SendException(c, vplat::kScExceptionUnrecognizedId, packet, 1);
    return vplat::kScOk;
  }
  DataRequest r{area, requestId, defineId, period};
  if (period == vplat::kScClientDataPeriodOnce) {
    // A one-time request is answered straight into the queue, without waiting for Generate. If no
    // client has created the area yet, nothing is sent.
    if (S().Areas[static_cast<size_t>(area)].Created) SendClientData(c, r);
    return vplat::kScOk;
  }
  c->DataRequests.push_back(r);
  return vplat::kScOk;
}

int32_t CreateClientData(vplat::ScHandle handle, uint32_t clientDataId, uint32_t size, uint32_t flags) {
  Client* c = ClientOf(handle);
  if (c == nullptr) return vplat::kScFail;
  uint32_t packet = NextPacket(c);
  Record("CreateClientData", clientDataId, size, flags, "");
  int area = AreaOf(c, clientDataId);
  // The id must be mapped first, an area can be created only once for all clients, and its size is
  // 1 to 8192 bytes.
  if (area < 0 || size == 0 || size > 8192 || S().Areas[static_cast<size_t>(area)].Created) {
    SendException(c, vplat::kScExceptionError, packet, 1);
    return vplat::kScOk;
  }
  DataArea& a = S().Areas[static_cast<size_t>(area)];
  a.Created = 1;
  // The area keeps this size until the server is reset, and reads as zeros until the first write.
  a.Bytes.assign(size, 0);
  return vplat::kScOk;
}

// Writes a block into an area and tells the clients waiting for changes. Unlike most calls, a
// refusal here gives both an exception message and a failure code.
int32_t SetClientData(vplat::ScHandle handle, uint32_t clientDataId, uint32_t defineId, uint32_t, uint32_t,
                      uint32_t unitSize, const void* data) {
  Client* c = ClientOf(handle);
  if (c == nullptr || data == nullptr) return vplat::kScFail;
  uint32_t packet = NextPacket(c);
  ServerCall* call = Record("SetClientData", clientDataId, defineId, unitSize, "");
  call->DataSize = unitSize;
  std::memcpy(call->Data, data, unitSize < sizeof call->Data ? unitSize : sizeof call->Data);
  int area = AreaOf(c, clientDataId);
  if (area < 0 || !S().Areas[static_cast<size_t>(area)].Created) {
    SendException(c, vplat::kScExceptionUnrecognizedId, packet, 1);
    return vplat::kScFail;
  }
  DataArea& a = S().Areas[static_cast<size_t>(area)];
  const DataDefinition* d = DataDefinitionOf(c, defineId, false);
  // Without a definition under this id the whole block goes to the start of the area.
  std::vector<DataField> fields = d ? d->Fields : std::vector<DataField>{DataField{0, unitSize}};
  const auto* bytes = static_cast<const uint8_t*>(data);
  uint32_t read = 0;
  for (const DataField& f : fields) {
    // Each field must fit both the area and the rest of the block. With fields of 4 bytes at
    // offsets 0 and 8, the block is 8 bytes long, its second half goes to bytes 8 to 11, and the
    // area needs at least 12. Fields before a refused one have already been written.
    if (f.Offset + f.Size > a.Bytes.size() || read + f.Size > unitSize) {
      SendException(c, vplat::kScExceptionSizeMismatch, packet, 5);
      return vplat::kScFail;
    }
    std::memcpy(a.Bytes.data() + f.Offset, bytes + read, f.Size);
    read += f.Size;
  }
  // The writer is told too if it has such a request. Each write queues a message of its own, even
  // if earlier ones are unread.
  for (Client& other : S().Clients) {
    if (!other.Open) continue;
    for (const DataRequest& r : other.DataRequests)
      if (r.Area == area && r.Period == vplat::kScClientDataPeriodOnSet) SendClientData(&other, r);
  }
  return vplat::kScOk;
}

// Filled by position: the entries must stand in the order of the members of VtSimConnectServer, so
// a new call has to be added at the same place in both.
const VtSimConnectServer kTable = {
    kVtSimConnectServerVersion,
    sizeof(VtSimConnectServer),
    SIMHOST_TIMED(Open),
    SIMHOST_TIMED(Close),
    SIMHOST_TIMED(AddToDataDefinition),
    SIMHOST_TIMED(ClearDataDefinition),
    SIMHOST_TIMED(RequestDataOnSimObject),
    SIMHOST_TIMED(RequestDataOnSimObjectType),
    SIMHOST_TIMED(SetDataOnSimObject),
    SIMHOST_TIMED(RequestSystemState),
    SIMHOST_TIMED(SubscribeToSystemEvent),
    SIMHOST_TIMED(MapClientEventToSimEvent),
    SIMHOST_TIMED(TransmitClientEvent),
    SIMHOST_TIMED(AICreateSimulatedObject),
    SIMHOST_TIMED(AICreateNonATCAircraft),
    SIMHOST_TIMED(AIRemoveObject),
    SIMHOST_TIMED(AIReleaseControl),
    SIMHOST_TIMED(WeatherAtStation),
    SIMHOST_TIMED(WeatherAtNearest),
    SIMHOST_TIMED(FlightPlanLoad),
    SIMHOST_TIMED(FlightSave),
    SIMHOST_TIMED(Text),
    SIMHOST_TIMED(GetLastSentPacketID),
    SIMHOST_TIMED(CallDispatch),
    SIMHOST_TIMED(MenuAddItem),
    SIMHOST_TIMED(MenuAddSubItem),
    SIMHOST_TIMED(SetSystemState),
    SIMHOST_TIMED(MapClientDataNameToID),
    SIMHOST_TIMED(AddToClientDataDefinition),
    SIMHOST_TIMED(RequestClientData),
    SIMHOST_TIMED(CreateClientData),
    SIMHOST_TIMED(SetClientData),
};

}  // namespace

// ---- control ----------------------------------------------------------------------------------
void ResetSimConnectServer() {
  // Brings the server back to its starting state. All connections are dropped, so older handles
  // stop working. Call it outside a dispatch: Depth is set to 0 here, and a CallDispatch still
  // running would lower it to -1 on return, after which the next outermost dispatch would not
  // generate anything.
  ServerState& s = S();
  for (Client& c : s.Clients) c = Client();
  s.Available = 1;
  // Setting the count is enough, because a slot is wiped when it is taken again.
  s.ObjectCount = 0;
  s.NextObjectId = kFirstAiId;
  s.CreatedCount = 0;
  s.StationCount = 0;
  s.RefusedCount = 0;
  s.SurfaceTitleCount = 0;
  s.DefaultSurface = 4.0;
  s.UnwritableCount = 0;
  s.AircraftPath[0] = '\0';
  s.FlightSaveFails = 0;
  std::snprintf(s.SavesFolder, sizeof s.SavesFolder, "Flight Simulator X Files");
  s.CallCount = 0;
  s.DispatchCalls = 0;
  s.Depth = 0;
  s.MaxDepth = 0;
  s.Areas.clear();
}

// Affects later Open calls; clients already connected stay connected.
void SetSimConnectAvailable(int available) { S().Available = available ? 1 : 0; }
void SetFlightSaveFails(int fails) { S().FlightSaveFails = fails ? 1 : 0; }
// Used for saves whose name has no folder, as a folder below the user's documents.
void SetSimSavesFolder(const char* name) { std::snprintf(S().SavesFolder, sizeof S().SavesFolder, "%s", name); }
int SimConnectAvailable() { return S().Available; }

int SimConnectClientCount() {
  int n = 0;
  for (const Client& c : S().Clients) n += c.Open ? 1 : 0;
  return n;
}

// Sends an event from outside, to the clients that subscribed to it. A null file name is passed on
// as an empty one.
void RaiseSystemEvent(const char* name, const char* fileName) { Broadcast(name, fileName ? fileName : "", 0, 0); }

// Puts an object into the world directly and announces it at once. It gets no entry among the
// created records, which hold the objects clients asked for. Returns 0 when the array is full.
uint32_t AddAiObject(const AiObjectSpec& spec) {
  ServerState& s = S();
  if (s.ObjectCount >= kMaxObjects) return 0;
  AiObjectState& o = s.Objects[s.ObjectCount++];
  o = AiObjectState{};
  o.Spec = spec;
  o.Id = s.NextObjectId++;
  Broadcast("ObjectAdded", "", o.Id, spec.Kind);
  return o.Id;
}

int CreatedObjectCount() { return S().CreatedCount; }
// Records stay in the order of creation and include objects already removed.
const CreatedObjectRecord* CreatedObjectAt(int index) {
  const ServerState& s = S();
  return index >= 0 && index < s.CreatedCount ? &s.Created[index] : nullptr;
}
// Counts created objects that still exist, for one title without regard to case or, with null, for
// all titles. A negative RemovedUpdate marks an object as still there.
int CreatedObjectsPresent(const char* title) {
  int n = 0;
  const ServerState& s = S();
  for (int r = 0; r < s.CreatedCount; r++)
    n += s.Created[r].RemovedUpdate < 0 && (!title || strcasecmp(s.Created[r].Title, title) == 0);
  return n;
}

// Removes an object, whether a client or AddAiObject made it, and returns 0 if the id is unknown.
// Later objects move down one place, which keeps their order but changes their index, so a loop
// that removes by index should run backwards.
int RemoveAiObject(uint32_t objectId) {
  ServerState& s = S();
  for (int i = 0; i < s.ObjectCount; i++) {
    if (s.Objects[i].Id != objectId) continue;
    // Read before the shift, which overwrites this slot; the event below still needs it.
    uint32_t kind = s.Objects[i].Spec.Kind;
    for (int j = i; j + 1 < s.ObjectCount; j++) s.Objects[j] = s.Objects[j + 1];
    s.ObjectCount--;
    for (int r = 0; r < s.CreatedCount; r++)
      if (s.Created[r].ObjectId == objectId && s.Created[r].RemovedUpdate < 0) s.Created[r].RemovedUpdate = static_cast<int64_t>(UpdateCount());
    Broadcast("ObjectRemoved", "", objectId, kind);
    return 1;
  }
  return 0;
}

int AiObjectCount() { return S().ObjectCount; }

// Moves the objects along their heading for a span of time at constant speed. Objects that don't
// move, are frozen in position or have no forward speed are passed over.
void StepAiObjects(double seconds) {
  ServerState& s = S();
  constexpr double kPi = 3.14159265358979323846;
  for (int i = 0; i < s.ObjectCount; i++) {
    AiObjectState& o = s.Objects[i];
    if (!o.Spec.Moves || o.Frozen[0] || o.Spec.GroundSpeed <= 0) continue;
    // Knots times hours, in nautical miles: 120 knots for 30 seconds is 1.
    const double nm = o.Spec.GroundSpeed * seconds / 3600.0;
    const double course = o.Spec.Heading * kPi / 180.0;
    // The latitude before the step, so the longitude below doesn't depend on the latitude having
    // just changed.
    const double lat = o.Spec.Latitude * kPi / 180.0;
    // One degree of latitude is 60 nautical miles, so 1 mile due north adds 1/60 of a degree.
    o.Spec.Latitude += nm / 60.0 * std::cos(course);
    const double c = std::cos(lat);
    // A degree of longitude shrinks with the cosine of the latitude. At 60 degrees it is half as
    // long, so 1 mile east adds 1/60 / 0.5, about 0.033 degrees. Next to a pole the cosine nears 0
    // and the step is left out instead of dividing by it.
    if (c > 1e-9) o.Spec.Longitude += nm / 60.0 * std::sin(course) / c;
  }
}
const AiObjectState* FindAiObject(uint32_t objectId) { return ObjectById(objectId); }
// Returns a pointer the caller may change the object through; it holds until an object is removed.
AiObjectState* AiObjectAt(int index) {
  return index >= 0 && index < S().ObjectCount ? &S().Objects[index] : nullptr;
}

// Protects a variable of the user aircraft from SetDataOnSimObject. The name is stored as given
// but compared with normalised names, so pass it in that form. Once the list is full, further
// names are ignored.
void RefuseDataWrites(const char* variable) {
  ServerState& s = S();
  if (s.UnwritableCount < kMaxRefused) Copy(s.Unwritable[s.UnwritableCount++], sizeof s.Unwritable[0], variable);
}

// Makes later creations with this title fail with an exception. Objects already present stay, and
// names beyond the 32nd are ignored.
void RefuseObjectTitle(const char* title) {
  ServerState& s = S();
  if (s.RefusedCount < kMaxRefused) Copy(s.Refused[s.RefusedCount++], sizeof s.Refused[0], title);
}

// Sets the surface for objects created later with this title, or the default when the title is
// null or empty. Existing objects keep theirs; SetAiObjectSurface changes those. Returns 0 only
// when a new title finds the list full.
int SetObjectTitleSurface(const char* title, double surfaceType) {
  ServerState& s = S();
  if (title == nullptr || title[0] == 0) {
    s.DefaultSurface = surfaceType;
    return 1;
  }
  for (int i = 0; i < s.SurfaceTitleCount; i++)
    if (strcasecmp(s.SurfaceTitles[i], title) == 0) {
      s.SurfaceTypes[i] = surfaceType;
      return 1;
    }
  if (s.SurfaceTitleCount >= kMaxRefused) return 0;
  Copy(s.SurfaceTitles[s.SurfaceTitleCount], sizeof s.SurfaceTitles[0], title);
  s.SurfaceTypes[s.SurfaceTitleCount++] = surfaceType;
  return 1;
}

int SetAiObjectSurface(uint32_t objectId, double surfaceType) {
  AiObjectState* o = ObjectById(objectId);
  if (o == nullptr) return 0;
  o->Spec.SurfaceType = surfaceType;
  return 1;
}

// Adds a station or updates the one with the same code, so a code occurs once and the searches
// have a single match. Returns 0 when a new station finds no room.
int SetStationMetar(const char* icao, double latitude, double longitude, const char* metar) {
  ServerState& s = S();
  for (int i = 0; i < s.StationCount; i++)
    if (strcasecmp(s.Stations[i].Icao, icao) == 0) {
      Copy(s.Stations[i].Metar, sizeof s.Stations[i].Metar, metar);
      s.Stations[i].Latitude = latitude;
      s.Stations[i].Longitude = longitude;
      return 1;
    }
  if (s.StationCount >= kMaxStations) return 0;
  Station& st = s.Stations[s.StationCount++];
  Copy(st.Icao, sizeof st.Icao, icao);
  st.Latitude = latitude;
  st.Longitude = longitude;
  Copy(st.Metar, sizeof st.Metar, metar);
  return 1;
}

// Looks up a report by station code, or the nearest station to the position if the code is blank.
// Unlike the client calls it answers at once. Returns 0 without touching the outputs when nothing
// is found.
int FindStationMetar(const char* icao, double latitude, double longitude, char* ident, int identSize, char* metar,
                     int metarSize) {
  char wanted[8];
  Copy(wanted, sizeof wanted, icao);
  // Codes may come padded with spaces: "EDDF  " is searched as "EDDF", and a code of spaces alone
  // ends up empty, which selects the nearest station.
  for (int n = static_cast<int>(std::strlen(wanted)); n > 0 && wanted[n - 1] == ' '; --n) wanted[n - 1] = '\0';
  const bool nearest = wanted[0] == '\0';
  const Station* found = nullptr;
  double best = 1e300;
  for (int i = 0; i < S().StationCount; i++) {
    const Station& st = S().Stations[i];
    if (!nearest) {
      if (strcasecmp(st.Icao, wanted) == 0) {
        found = &st;
        break;
      }
    } else {
      double d = Metres(latitude, longitude, st.Latitude, st.Longitude);
      if (d < best) {
        best = d;
        found = &st;
      }
    }
  }
  if (found == nullptr) return 0;
  // Either output may be null or have no room, in which case it is skipped.
  if (ident && identSize > 0) Copy(ident, static_cast<size_t>(identSize), found->Icao);
  if (metar && metarSize > 0) Copy(metar, static_cast<size_t>(metarSize), found->Metar);
  return 1;
}

// An empty path brings back the one DoWork builds from the aircraft's title.
void SetAircraftLoadedPath(const char* path) { Copy(S().AircraftPath, sizeof S().AircraftPath, path); }

// Queues a message with any content for one client. It must be at least header-sized; Enqueue
// replaces its size and version, while the id and the rest go through unchanged.
int QueueRawMessage(int client, const void* message, uint32_t size) {
  Client* c = ClientAt(client);
  if (c == nullptr || message == nullptr || size < sizeof(vplat::ScRecv)) return 0;
  Enqueue(c, message, size);
  return 1;
}

// Queues an exception no call has caused. sendId is taken as given, so a test can aim it at a
// packet number from GetLastSentPacketID.
int QueueException(int client, uint32_t exception, uint32_t sendId, uint32_t index) {
  Client* c = ClientAt(client);
  if (c == nullptr) return 0;
  SendException(c, exception, sendId, index);
  return 1;
}

// -1 means there is no such client and 0 that the definition is missing or empty.
int DefinitionFieldCount(int client, uint32_t defineId) {
  Client* c = ClientAt(client);
  if (c == nullptr) return -1;
  const Definition* d = FindDefinition(c, defineId, false);
  return d ? d->Count : 0;
}
// The pointer refers to the live definition and must not be kept once the client adds fields or
// definitions.
const ServerField* DefinitionField(int client, uint32_t defineId, int index) {
  Client* c = ClientAt(client);
  if (c == nullptr) return nullptr;
  const Definition* d = FindDefinition(c, defineId, false);
  return d && index >= 0 && index < d->Count ? &d->Fields[index] : nullptr;
}
uint32_t DefinitionSize(int client, uint32_t defineId) {
  Client* c = ClientAt(client);
  return c ? SizeOf(FindDefinition(c, defineId, false)) : 0;
}

int MappedEventCount(int client) {
  Client* c = ClientAt(client);
  return c ? c->MappedCount : -1;
}
// Returns 0 outside the range, which could also be a real id; check the index against
// MappedEventCount to tell them apart.
uint32_t MappedEventId(int client, int index) {
  Client* c = ClientAt(client);
  return c && index >= 0 && index < c->MappedCount ? c->MappedId[index] : 0;
}
const char* MappedEventName(int client, int index) {
  Client* c = ClientAt(client);
  return c && index >= 0 && index < c->MappedCount ? c->MappedName[index] : "";
}
int SubscriptionCount(int client) {
  Client* c = ClientAt(client);
  return c ? c->SubCount : -1;
}
uint32_t SubscriptionId(int client, int index) {
  Client* c = ClientAt(client);
  return c && index >= 0 && index < c->SubCount ? c->SubId[index] : 0;
}
const char* SubscriptionName(int client, int index) {
  Client* c = ClientAt(client);
  return c && index >= 0 && index < c->SubCount ? c->SubName[index] : "";
}
// Gives 0 both for an empty queue and for a missing client, unlike the counts above, which use -1.
int QueuedMessageCount(int client) {
  Client* c = ClientAt(client);
  return c ? static_cast<int>(c->Queue.size()) : 0;
}

int ServerCallCount() { return S().CallCount; }
// Index 0 is the oldest call still in the log. The entry may move or be replaced when further
// calls are recorded.
const ServerCall* ServerCallAt(int index) {
  return index >= 0 && index < S().CallCount ? &S().Calls[index] : nullptr;
}
// Counts the calls of this exact name that are still in the log, so calls dropped when it
// overflowed, or before ClearServerCalls, are missing.
int CountServerCalls(const char* call) {
  int n = 0;
  for (int i = 0; i < S().CallCount; i++) n += std::strcmp(S().Calls[i].Call, call) == 0 ? 1 : 0;
  return n;
}
// As above, with the first argument also matching. Its meaning depends on the call: the object id
// for AIRemoveObject, the request id for RequestSystemState.
int CountServerCalls(const char* call, uint32_t a) {
  int n = 0;
  for (int i = 0; i < S().CallCount; i++)
    n += (std::strcmp(S().Calls[i].Call, call) == 0 && S().Calls[i].A == a) ? 1 : 0;
  return n;
}
void ClearServerCalls() { S().CallCount = 0; }

int MenuItemCount(int client) {
  Client* c = ClientAt(client);
  return c ? static_cast<int>(c->Menu.size()) : -1;
}
// Entries come in the order they were added, top and sub-items mixed; *parent is kScUnused for a
// top entry. Outputs that are null are skipped.
int MenuItemAt(int client, int index, uint32_t* eventId, uint32_t* parent, char* text, int textSize) {
  Client* c = ClientAt(client);
  if (c == nullptr || index < 0 || index >= static_cast<int>(c->Menu.size())) return 0;
  const MenuEntry& e = c->Menu[static_cast<size_t>(index)];
  if (eventId) *eventId = e.EventId;
  if (parent) *parent = e.Parent;
  if (text && textSize > 0) Copy(text, static_cast<size_t>(textSize), e.Text);
  return 1;
}
// Acts as the user choosing a menu entry: the client that added it gets the entry's event id and
// data, with no subscription needed. The text must match exactly, and if several entries share it,
// the first one found is used. Returns 0 if there is none.
int SelectMenuItem(const char* text) {
  for (Client& c : S().Clients) {
    if (!c.Open) continue;
    for (const MenuEntry& e : c.Menu) {
      if (std::strcmp(e.Text, text) != 0) continue;
      vplat::ScRecvEvent m{};
      m.Header.Id = vplat::kScRecvEvent;
      m.GroupId = vplat::kScUnused;
      m.EventId = e.EventId;
      m.Data = e.Data;
      Enqueue(&c, &m, sizeof m);
      return 1;
    }
  }
  return 0;
}
// Gives a view of an area's live bytes, so later writes by SetClientData show through the same
// pointer until a reset. An area that was mapped but not created counts as missing: null and size
// 0.
const uint8_t* ClientDataBytes(const char* name, uint32_t* size) {
  if (size) *size = 0;
  for (const DataArea& a : S().Areas) {
    if (std::strcmp(a.Name, name) != 0 || !a.Created) continue;
    if (size) *size = static_cast<uint32_t>(a.Bytes.size());
    return a.Bytes.data();
  }
  return nullptr;
}

int DispatchCallCount() { return S().DispatchCalls; }
// Highest nesting seen since the reset. A value above 1 shows that a receiver dispatched again
// while handling a message.
int MaxDispatchDepth() { return S().MaxDepth; }

}  // namespace simhost

// C linkage keeps the name unmangled, so the host client can find the function by that plain name.
// The table is constant and lives as long as the module.
extern "C" const VtSimConnectServer* VtSimHostSimConnect(void) { return &simhost::kTable; }
