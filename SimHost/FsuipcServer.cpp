// The stand-in FSUIPC server (see FsuipcServer.h) and the table the host client finds.
#include "SimHost/FsuipcServer.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>

#include "Platform/Api/Fsuipc.h"
#include "Platform/Host/SimHostLinks.h"
#include "SimHost/OwnTime.h"
#include "SimHost/SimConnectServer.h"
#include "SimHost/WeatherServer.h"
#include "SimHost/World.h"

namespace simhost {
namespace {

constexpr int kMaxQueued = 64;
constexpr int kMaxSaves = 16;
constexpr uint32_t kMaxTransfer = 4096;  // bytes of one read or write
constexpr uint32_t kMemorySize = 0x10000;  // offsets below this keep what was written
constexpr int kMaxWriteRecords = 256;
constexpr uint32_t kCrashOffset = 0x0840;
constexpr uint32_t kVersionOffset = 0x3304;    // 4 bytes: FSUIPC's version
constexpr uint32_t kSimulatorOffset = 0x3308;  // 2 bytes: the simulator's code (FSUIPC_Open's codes)
constexpr uint32_t kStandInVersion = 0x49990000u;

// The weather areas (see FsuipcServer.h).
constexpr uint32_t kWeatherAreaSize = 1024;
constexpr uint32_t kUserWeather = 0xC000;
constexpr uint32_t kGlobalWeather = 0xC400;
constexpr uint32_t kStationWeather = 0xCC00;
constexpr uint32_t kRequestWord = 4;  // within the station area
constexpr uint32_t kIdent = 8;
constexpr uint32_t kLatitude = 16;
constexpr uint32_t kLongitude = 24;
constexpr uint32_t kRequestSize = 32;  // the request fields at 0xCC00..0xCC1F
constexpr uint32_t kText = 16;

struct Queued {
  int Write;
  uint32_t Offset;
  uint32_t Size;
  void* Destination;   // reads
  uint8_t Data[kMaxTransfer];  // writes
};

struct FsuipcState {
  int Available = 1;
  uint32_t Simulator = vplat::kFsuipcSimAny;  // any: opens for every simulator code
  int Open = 0;
  int Opens = 0;
  int Processes = 0;
  char AirFile[320] = "";  // may be longer than the 256 bytes of the offset, which then carry no end
  Queued Queue[kMaxQueued];
  int QueueCount = 0;
  uint8_t SaveName[252] = {};
  char Saves[kMaxSaves][253] = {};
  int SaveCount = 0;
  uint8_t WeatherRequest[kRequestSize] = {};   // as the client last wrote it
  uint8_t StationArea[kWeatherAreaSize] = {};  // the last answer
  uint8_t Memory[kMemorySize] = {};             // what was written, read back where nothing else answers
  FsuipcWriteRecord Writes[kMaxWriteRecords] = {};
  int WriteCount = 0;
};
FsuipcState g;

// One weather area: the ident in bytes 8..11, the report from byte 16 (cut to the area).
void FillWeatherArea(uint8_t* area, const char* ident, const char* metar) {
  size_t n = std::strlen(ident);
  std::memcpy(area + kIdent, ident, n < 4 ? n : 4);
  n = std::strlen(metar);
  if (n > kWeatherAreaSize - kText - 1) n = kWeatherAreaSize - kText - 1;
  std::memcpy(area + kText, metar, n);
  area[kText + n] = 0;
}

void AnswerStationRequest() {
  const uint8_t* r = g.WeatherRequest;
  uint8_t* area = g.StationArea;
  std::memset(area, 0, kWeatherAreaSize);
  std::memcpy(area + kRequestWord, r + kRequestWord, 4);
  if (r[kIdent] == 0) return;  // nothing asked for yet
  char ident[5] = {};
  std::memcpy(ident, r + kIdent, 4);
  double latitude = 0, longitude = 0;
  std::memcpy(&latitude, r + kLatitude, 8);
  std::memcpy(&longitude, r + kLongitude, 8);
  char found[8];
  static char metar[2048];
  if (FindStationMetar(ident, latitude, longitude, found, sizeof found, metar, sizeof metar))
    FillWeatherArea(area, found, metar);
}

// The weather area at base as it reads now.
void ReadWeatherArea(uint32_t base, uint8_t* area) {
  std::memset(area, 0, kWeatherAreaSize);
  static char metar[2048];
  char ident[8];
  if (base == kUserWeather) {
    if (AmbientWeatherMetar("****", metar, sizeof metar) > 0) FillWeatherArea(area, "****", metar);
  } else if (base == kGlobalWeather) {
    if (FindStationMetar("GLOB", 0, 0, ident, sizeof ident, metar, sizeof metar)) FillWeatherArea(area, ident, metar);
  } else if (base == kStationWeather) {
    std::memcpy(area, g.StationArea, kWeatherAreaSize);
  }
}

// ---- the AI table ---------------------------------------------------------------------------------
// 0xE000, 4096 bytes: slots, used and changes as 16-bit values, entries of 40 bytes from byte 128
// (room for 99): id (4), latitude, longitude, altitude in feet (4-byte floats), heading as a 16-bit
// angle (x 360 / 65536), ground speed in knots (16-bit), vertical speed (16-bit), ATC id (15 bytes
// with its zero), state (1), spare (2). 0xD040, 1920 bytes: 96 records of 20 bytes, one per entry:
// id (4), on ground (1), kind (1), spare (2), radius in metres (4-byte float), model (8).
// Both serve the world's AI objects in their order; the header counts every object, also those the
// table has no room for.
constexpr uint32_t kAiTable = 0xE000;
constexpr uint32_t kAiTableSize = 4096;
constexpr uint32_t kAiEntries = 128;
constexpr uint32_t kAiEntrySize = 40;
constexpr uint32_t kAiRecords = 0xD040;
constexpr uint32_t kAiRecordsSize = 1920;
constexpr uint32_t kAiRecordSize = 20;
// 0x2900, 12 bytes: {id, 66048, stop flag} freezes or releases an object (the flag that freezes is 0
// on FS9 and 1 on the other simulators); {id, 65535, 0} takes it out of the world (the zap).
constexpr uint32_t kAiControl = 0x2900;
constexpr int32_t kAiFreeze = 66048;
constexpr int32_t kAiZap = 65535;

void Put16(uint8_t* p, uint16_t v) { std::memcpy(p, &v, 2); }
void Put32(uint8_t* p, uint32_t v) { std::memcpy(p, &v, 4); }
void PutFloat(uint8_t* p, float v) { std::memcpy(p, &v, 4); }

void BuildAiTable(uint8_t* table, uint8_t* records) {
  std::memset(table, 0, kAiTableSize);
  std::memset(records, 0, kAiRecordsSize);
  const int count = AiObjectCount();
  Put16(table, static_cast<uint16_t>(count));
  Put16(table + 2, static_cast<uint16_t>(count));
  for (int i = 0; i < count; ++i) {
    const AiObjectState* o = AiObjectAt(i);
    if (kAiEntries + (i + 1) * kAiEntrySize <= kAiTableSize) {
      uint8_t* e = table + kAiEntries + i * kAiEntrySize;
      Put32(e, o->Id);
      PutFloat(e + 4, static_cast<float>(o->Spec.Latitude));
      PutFloat(e + 8, static_cast<float>(o->Spec.Longitude));
      PutFloat(e + 12, static_cast<float>(o->Spec.Altitude));
      Put16(e + 16, static_cast<uint16_t>(std::lround(o->Spec.Heading * 65536.0 / 360.0) & 0xFFFF));
      Put16(e + 18, static_cast<uint16_t>(static_cast<int16_t>(o->Spec.GroundSpeed)));
      std::snprintf(reinterpret_cast<char*>(e + 22), 15, "%s", o->Spec.AtcId);
    }
    if ((i + 1) * kAiRecordSize <= kAiRecordsSize) {
      uint8_t* r = records + i * kAiRecordSize;
      Put32(r, o->Id);
      r[4] = o->Spec.OnGround != 0 ? 1 : 0;
      r[5] = static_cast<uint8_t>(o->Spec.Kind);
      PutFloat(r + 8, static_cast<float>(o->Spec.Radius));
      std::snprintf(reinterpret_cast<char*>(r + 12), 8, "%s", o->Spec.AtcModel);
    }
  }
}

void AiControl(const uint8_t* data) {
  int32_t words[3];
  std::memcpy(words, data, sizeof words);
  const uint32_t id = static_cast<uint32_t>(words[0]);
  if (words[1] == kAiZap) {
    RemoveAiObject(id);
    return;
  }
  if (words[1] != kAiFreeze) return;
  for (int i = 0; i < AiObjectCount(); ++i) {
    AiObjectState* o = AiObjectAt(i);
    if (o->Id != id) continue;
    const int stop = g.Simulator == vplat::kFsuipcSimFs9 ? words[2] == 0 : words[2] == 1;
    o->Frozen[0] = o->Frozen[1] = o->Frozen[2] = stop;
  }
}

bool InWeatherArea(uint32_t offset) {
  return (offset >= kUserWeather && offset < kGlobalWeather + kWeatherAreaSize) ||
         (offset >= kStationWeather && offset < kStationWeather + kWeatherAreaSize);
}

// Fills one offset's bytes from the world.
void ReadOffset(uint32_t offset, uint32_t size, uint8_t* out) {
  std::memset(out, 0, size);
  if (InWeatherArea(offset)) {
    static uint8_t area[kWeatherAreaSize];
    const uint32_t base = offset - offset % kWeatherAreaSize;
    ReadWeatherArea(base, area);
    const uint32_t room = base + kWeatherAreaSize - offset;
    std::memcpy(out, area + (offset - base), size < room ? size : room);
  } else if ((offset >= kAiTable && offset < kAiTable + kAiTableSize) ||
             (offset >= kAiRecords && offset < kAiRecords + kAiRecordsSize)) {
    static uint8_t table[kAiTableSize];
    static uint8_t records[kAiRecordsSize];
    BuildAiTable(table, records);
    const bool inTable = offset >= kAiTable;
    const uint32_t base = inTable ? kAiTable : kAiRecords;
    const uint32_t room = (inTable ? kAiTableSize : kAiRecordsSize) - (offset - base);
    std::memcpy(out, (inTable ? table : records) + (offset - base), size < room ? size : room);
  } else if (offset == vplat::kFsuipcClock) {
    vplat::CivilTime t;
    LocalCivil(&t);
    uint8_t clock[3] = {static_cast<uint8_t>(t.hour), static_cast<uint8_t>(t.minute), static_cast<uint8_t>(t.second)};
    std::memcpy(out, clock, size < 3 ? size : 3);
  } else if (offset == kVersionOffset) {
    const uint32_t version = kStandInVersion;
    std::memcpy(out, &version, size < 4 ? size : 4);
  } else if (offset == kSimulatorOffset) {
    // The simulator played; one that plays any answers as FSX.
    const uint16_t code = static_cast<uint16_t>(g.Simulator != vplat::kFsuipcSimAny ? g.Simulator : vplat::kFsuipcSimFsx);
    std::memcpy(out, &code, size < 2 ? size : 2);
  } else if (offset == kCrashOffset) {
    const uint16_t crash = static_cast<uint16_t>(Var('A', "CRASH FLAG", "enum", 0));
    std::memcpy(out, &crash, size < 2 ? size : 2);
  } else if (offset == vplat::kFsuipcAirFile) {
    char path[sizeof g.AirFile];
    std::snprintf(path, sizeof path, "%s", g.AirFile);
    if (path[0] == '\0') {
      char title[200] = "";
      GetString('A', "TITLE", title, sizeof title);
      std::snprintf(path, sizeof path, "SimObjects\\Airplanes\\%s\\aircraft.air", title);
    }
    size_t n = std::strlen(path) + 1;
    std::memcpy(out, path, n < size ? n : size);
  } else if (offset < kMemorySize) {
    const uint32_t room = kMemorySize - offset;
    std::memcpy(out, g.Memory + offset, size < room ? size : room);
  }
}

void KeepWrite(uint32_t offset, uint32_t size, const uint8_t* data) {
  if (g.WriteCount < kMaxWriteRecords) {
    FsuipcWriteRecord& w = g.Writes[g.WriteCount++];
    w.Offset = offset;
    w.Size = size;
    std::memcpy(w.Data, data, size < sizeof w.Data ? size : sizeof w.Data);
  }
  if (offset < kMemorySize) {
    const uint32_t room = kMemorySize - offset;
    std::memcpy(g.Memory + offset, data, size < room ? size : room);
  }
}

void WriteOffset(uint32_t offset, uint32_t size, const uint8_t* data) {
  KeepWrite(offset, size, data);
  if (offset >= kStationWeather && offset < kStationWeather + kRequestSize) {
    const uint32_t at = offset - kStationWeather;
    const uint32_t room = kRequestSize - at;
    std::memcpy(g.WeatherRequest + at, data, size < room ? size : room);
    if (at <= kRequestWord && at + size > kRequestWord) AnswerStationRequest();
  } else if (offset == kAiControl && size >= 12) {
    AiControl(data);
  } else if (offset == vplat::kFsuipcSaveName) {
    std::memset(g.SaveName, 0, sizeof g.SaveName);
    std::memcpy(g.SaveName, data, size < sizeof g.SaveName ? size : sizeof g.SaveName);
  } else if (offset == vplat::kFsuipcSaveRequest && size >= 1 && data[0] == 1) {
    if (g.SaveCount < kMaxSaves) {
      std::memcpy(g.Saves[g.SaveCount], g.SaveName, sizeof g.SaveName);
      g.Saves[g.SaveCount][252] = '\0';
      g.SaveCount++;
    }
  }
}

int32_t Open(uint32_t simulator, uint32_t* result) {
  if (g.Open) {
    if (result) *result = vplat::kFsuipcErrOpen;
    return 0;
  }
  if (!g.Available) {
    if (result) *result = vplat::kFsuipcErrNoSim;
    return 0;
  }
  if (g.Simulator != vplat::kFsuipcSimAny && simulator != vplat::kFsuipcSimAny && simulator != g.Simulator) {
    if (result) *result = vplat::kFsuipcErrWrongSim;
    return 0;
  }
  g.Open = 1;
  g.Opens++;
  g.QueueCount = 0;
  if (result) *result = vplat::kFsuipcOk;
  return 1;
}

void Close() {
  g.Open = 0;
  g.QueueCount = 0;
}

int32_t Enqueue(int write, uint32_t offset, uint32_t size, void* destination, const void* source, uint32_t* result) {
  if (!g.Open) {
    if (result) *result = vplat::kFsuipcErrNotOpen;
    return 0;
  }
  if (g.QueueCount >= kMaxQueued || size > sizeof(Queued::Data)) {
    if (result) *result = vplat::kFsuipcErrSize;
    return 0;
  }
  Queued& q = g.Queue[g.QueueCount++];
  q.Write = write;
  q.Offset = offset;
  q.Size = size;
  q.Destination = destination;
  if (write && source) std::memcpy(q.Data, source, size);
  if (result) *result = vplat::kFsuipcOk;
  return 1;
}

int32_t Read(uint32_t offset, uint32_t size, void* destination, uint32_t* result) {
  return Enqueue(0, offset, size, destination, nullptr, result);
}

int32_t Write(uint32_t offset, uint32_t size, const void* source, uint32_t* result) {
  return Enqueue(1, offset, size, nullptr, source, result);
}

int32_t Process(uint32_t* result) {
  if (!g.Open) {
    if (result) *result = vplat::kFsuipcErrNotOpen;
    return 0;
  }
  if (g.QueueCount == 0) {
    if (result) *result = vplat::kFsuipcErrNoData;
    return 0;
  }
  for (int i = 0; i < g.QueueCount; i++) {
    Queued& q = g.Queue[i];
    if (q.Write)
      WriteOffset(q.Offset, q.Size, q.Data);
    else if (q.Destination)
      ReadOffset(q.Offset, q.Size, static_cast<uint8_t*>(q.Destination));
  }
  g.QueueCount = 0;
  g.Processes++;
  if (result) *result = vplat::kFsuipcOk;
  return 1;
}

const VtFsuipcServer kTable = {1,
                                sizeof(VtFsuipcServer),
                                SIMHOST_TIMED(Open),
                                SIMHOST_TIMED(Close),
                                SIMHOST_TIMED(Read),
                                SIMHOST_TIMED(Write),
                                SIMHOST_TIMED(Process)};

uint32_t Word(const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

}  // namespace

int32_t AnswerFsuipcRequests(uint8_t* area, uint32_t size) {
  if (!g.Available || !area || size < 4) return 0;
  // First every record is checked to lie within the area, so that a bad one changes nothing.
  uint32_t at = 0;
  while (true) {
    if (at + 4 > size) return 0;
    const uint32_t id = Word(area + at);
    if (id == kFsuipcEndRecord) break;
    const uint32_t header = id == kFsuipcReadRecord ? kFsuipcReadHeaderSize : kFsuipcWriteHeaderSize;
    if ((id != kFsuipcReadRecord && id != kFsuipcWriteRecord) || at + header > size) return 0;
    const uint32_t bytes = Word(area + at + 8);
    if (bytes > kMaxTransfer || bytes > size - at - header) return 0;
    at += header + bytes;
  }
  for (at = 0; Word(area + at) != kFsuipcEndRecord;) {
    const uint32_t id = Word(area + at);
    const uint32_t offset = Word(area + at + 4);
    const uint32_t bytes = Word(area + at + 8);
    if (id == kFsuipcReadRecord) {
      ReadOffset(offset, bytes, area + at + kFsuipcReadHeaderSize);
      at += kFsuipcReadHeaderSize + bytes;
    } else {
      WriteOffset(offset, bytes, area + at + kFsuipcWriteHeaderSize);
      at += kFsuipcWriteHeaderSize + bytes;
    }
  }
  g.Processes++;
  return 1;
}

void ResetFsuipcServer() {
  // Built in place: the state is too large for a temporary on the stack.
  g.~FsuipcState();
  new (&g) FsuipcState();
}
void SetFsuipcAvailable(int available) { g.Available = available ? 1 : 0; }
void SetFsuipcSimulator(uint32_t code) { g.Simulator = code; }
void SetFsuipcAirFile(const char* path) { std::snprintf(g.AirFile, sizeof g.AirFile, "%s", path ? path : ""); }
int FsuipcIsOpen() { return g.Open; }
int FsuipcOpenCount() { return g.Opens; }
int FsuipcProcessCount() { return g.Processes; }
int FsuipcSaveCount() { return g.SaveCount; }
const char* FsuipcSaveName(int index) { return index >= 0 && index < g.SaveCount ? g.Saves[index] : ""; }
int FsuipcWriteCount() { return g.WriteCount; }
const FsuipcWriteRecord* FsuipcWriteAt(int index) { return index >= 0 && index < g.WriteCount ? &g.Writes[index] : nullptr; }
const FsuipcWriteRecord* FsuipcLastWriteTo(uint32_t offset) {
  for (int i = g.WriteCount - 1; i >= 0; --i)
    if (g.Writes[i].Offset == offset) return &g.Writes[i];
  return nullptr;
}
int FsuipcWritesTo(uint32_t offset) {
  int n = 0;
  for (int i = 0; i < g.WriteCount; ++i) n += g.Writes[i].Offset == offset;
  return n;
}
void ClearFsuipcWrites() { g.WriteCount = 0; }

}  // namespace simhost

extern "C" const VtFsuipcServer* VtSimHostFsuipc(void) { return &simhost::kTable; }
