// The flight-state file's elements and its one item list (see FlightStateFile.h).
#include "Documents/FlightStateFile.h"

#include <cstdio>
#include <cstring>

#include "Device/MessageQueue.h"
#include "Device/PageModel.h"
#include "Foundation/AircraftWriters.h"
#include "Foundation/DateTime.h"
#include "Foundation/LogRecord.h"
#include "Foundation/Logbook.h"
#include "Foundation/LogbookOps.h"
#include "Foundation/Profile.h"
#include "Monitor/MonitorState.h"
#include "SimLink/PendingSimConnect.h"
#include "WorldData/AircraftIdentification.h"
#include "WorldData/PendingAircraft.h"

namespace vt {

// Moves the flight's state to and from a binary file through a single ordered walk, in which
// io.Mode decides whether each value is written, only read, or read and stored. The file holds no
// names or tags, so the order and width of the elements are the format itself. The element
// functions rest on WriteBytes and ReadBytes, which record trouble in the shared StateIo, so the
// walk goes on without return codes and its caller looks at the flags afterwards. The path
// functions name the file by airline and aircraft model.
char FlightTrailText[2][256] = {};

namespace {

// Little-endian moves of n bytes, the same on both targets.
void PutLe(uint8_t* out, uint64_t v, int n) {
  // The lowest byte goes first: 0x1234 in two bytes becomes 34 12.
  for (int i = 0; i < n; ++i) out[i] = static_cast<uint8_t>(v >> (8 * i));
}
uint64_t GetLe(const uint8_t* in, int n) {
  uint64_t v = 0;
  // Widened before the shift, since a byte promoted to int could not be shifted by up to 56 bits.
  for (int i = 0; i < n; ++i) v |= static_cast<uint64_t>(in[i]) << (8 * i);
  return v;
}

void WriteBytes(StateIo& io, const void* data, size_t n) {
  // A failure is kept for the rest of the walk, so no later element is written after a gap.
  if (io.Failed) return;
  if (vplat::FileWrite(io.File, data, n) != n) io.Failed = 1;
}
// Reads n bytes; past the end the missing bytes are 0 and PastEnd is set.
void ReadBytes(StateIo& io, void* data, size_t n) {
  std::memset(data, 0, n);
  if (io.PastEnd) return;
  if (vplat::FileRead(io.File, data, n) != n) {
    // A short read may have left some bytes in place; clearing them again gives 0 rather than a
    // number made of half its bytes.
    std::memset(data, 0, n);
    io.PastEnd = 1;
  }
}

// One number of n bytes: written from v, or read into the returned value.
uint64_t Number(StateIo& io, uint64_t v, int n) {
  // Eight bytes is the widest element, so n must not exceed 8.
  uint8_t b[8];
  io.Items++;
  if (io.Mode == StateMode::Write) {
    PutLe(b, v, n);
    WriteBytes(io, b, static_cast<size_t>(n));
    return v;
  }
  ReadBytes(io, b, static_cast<size_t>(n));
  return GetLe(b, n);
}

}  // namespace

// The unsigned casts keep a negative value to its own four bytes: -1 travels as FF FF FF FF and
// comes back as -1. The live value changes only in Apply mode; the other reading mode consumes the
// same bytes and leaves it alone, and the other number elements follow this pattern.
void StateI32(StateIo& io, int32_t& value) {
  auto v = static_cast<int32_t>(static_cast<uint32_t>(Number(io, static_cast<uint32_t>(value), 4)));
  if (io.Mode == StateMode::Apply) value = v;
}
void StateI16(StateIo& io, int16_t& value) {
  auto v = static_cast<int16_t>(static_cast<uint16_t>(Number(io, static_cast<uint16_t>(value), 2)));
  if (io.Mode == StateMode::Apply) value = v;
}
void StateU16(StateIo& io, uint16_t& value) {
  auto v = static_cast<uint16_t>(Number(io, value, 2));
  if (io.Mode == StateMode::Apply) value = v;
}
void StateByte(StateIo& io, uint8_t& value) {
  auto v = static_cast<uint8_t>(Number(io, value, 1));
  if (io.Mode == StateMode::Apply) value = v;
}
// Goes through uint8_t because char is signed on some targets and unsigned on others.
void StateChar(StateIo& io, char& value) {
  auto v = static_cast<char>(static_cast<uint8_t>(Number(io, static_cast<uint8_t>(value), 1)));
  if (io.Mode == StateMode::Apply) value = v;
}
// The bit pattern is moved, not the number, so the value returns exactly as it was.
void StateFloat(StateIo& io, float& value) {
  uint32_t bits;
  std::memcpy(&bits, &value, 4);
  bits = static_cast<uint32_t>(Number(io, bits, 4));
  if (io.Mode == StateMode::Apply) std::memcpy(&value, &bits, 4);
}
void StateDouble(StateIo& io, double& value) {
  uint64_t bits;
  std::memcpy(&bits, &value, 8);
  bits = Number(io, bits, 8);
  if (io.Mode == StateMode::Apply) std::memcpy(&value, &bits, 8);
}
// Takes four bytes in the file, at float precision. The live double loses its extra digits only
// when the file is applied, not when it is written.
void StateDoubleAsFloat(StateIo& io, double& value) {
  float f = static_cast<float>(value);
  StateFloat(io, f);
  if (io.Mode == StateMode::Apply) value = static_cast<double>(f);
}
void StateI64(StateIo& io, int64_t& value) {
  auto v = static_cast<int64_t>(Number(io, static_cast<uint64_t>(value), 8));
  if (io.Mode == StateMode::Apply) value = v;
}
void StateInt(StateIo& io, int& value) {
  int32_t v = static_cast<int32_t>(value);
  StateI32(io, v);
  if (io.Mode == StateMode::Apply) value = static_cast<int>(v);
}

// Stored as a two-byte length and the characters, without the terminator. The length is that of
// the text, not of the buffer, so a buffer's size can change without changing the format.
void StateString(StateIo& io, char* text, int size) {
  io.Items++;
  uint8_t b[2];
  if (io.Mode == StateMode::Write) {
    size_t n = size > 0 ? strnlen(text, static_cast<size_t>(size - 1)) : 0;
    // Keeps the length positive as a signed 16-bit number; the reading side refuses negative ones.
    if (n > 32767) n = 32767;
    PutLe(b, n, 2);
    WriteBytes(io, b, 2);
    WriteBytes(io, text, n);
    return;
  }
  ReadBytes(io, b, 2);
  auto n = static_cast<int16_t>(static_cast<uint16_t>(GetLe(b, 2)));
  if (n < 0) {
    io.Refused = 1;
    io.PastEnd = 1;  // nothing after a bad length can be trusted
    if (io.Mode == StateMode::Apply && size > 0) text[0] = 0;
    return;
  }
  char chunk[256];
  int kept = 0;
  // The whole stored text is read even when it does not fit, so that the next element starts at
  // its proper place. A text of 300 for a buffer of 100 is read as 256 and 44 bytes: 99 are kept
  // and 201 dropped.
  for (int left = n; left > 0;) {
    int step = left < static_cast<int>(sizeof chunk) ? left : static_cast<int>(sizeof chunk);
    ReadBytes(io, chunk, static_cast<size_t>(step));
    if (io.Mode == StateMode::Apply) {
      int room = size - 1 - kept;
      int take = step < room ? step : room;
      if (take > 0) {
        std::memcpy(text + kept, chunk, static_cast<size_t>(take));
        kept += take;
      }
    }
    left -= step;
  }
  // A text cut off by the end of the file becomes empty instead of staying partial.
  if (io.Mode == StateMode::Apply && size > 0) text[io.PastEnd ? 0 : kept] = 0;
}

// Returns how many entries the caller is to walk. In writing, the count is first brought into
// 0..max, so the file passes the check made on reading. When read, a count outside the range is
// refused and gives 0, so the caller's loop cannot run past its array.
int StateCount(StateIo& io, int32_t& count, int max) {
  int32_t v = count < 0 ? 0 : (count > max ? max : count);
  v = static_cast<int32_t>(static_cast<uint32_t>(Number(io, static_cast<uint32_t>(v), 4)));
  if (io.Mode == StateMode::Write) return v;
  if (v < 0 || v > max) {
    io.Refused = 1;
    return 0;
  }
  if (io.Mode == StateMode::Apply) count = v;
  return v;
}

namespace {

// The record goes through EncodeLogrec into a fixed kLogrecSize bytes, so the struct's layout in
// memory does not reach the file.
void StateRecord(StateIo& io, logrec& record) {
  uint8_t bytes[kLogrecSize];
  io.Items++;
  if (io.Mode == StateMode::Write) {
    EncodeLogrec(record, bytes);
    WriteBytes(io, bytes, sizeof bytes);
    return;
  }
  ReadBytes(io, bytes, sizeof bytes);
  if (io.Mode == StateMode::Apply) DecodeLogrec(bytes, &record);
}

// Simulator and flight-wide state, the monitor's stages and position.
void WalkFlightWide(StateIo& io) {
  StateString(io, SessionStamp, sizeof SessionStamp);
  StateInt(io, FlightStage);
  StateInt(io, MonitorStage);
  StateInt(io, MonitorTaxiing);
  StateInt(io, ALP);
  StateInt(io, LandingArmed);
  StateInt(io, AirPhase);
  StateInt(io, OnGround);
  StateInt(io, AutosaveCountdown);
  StateDouble(io, MonitorPosition.Latitude);
  StateDouble(io, MonitorPosition.Longitude);
  StateI32(io, MonitorPosition.Altitude);
  StateI32(io, MonitorPosition.IndicatedAltitude);
  StateI32(io, MonitorPosition.OnGround);
  StateI32(io, FlightSensors.onGround);
  StateI32(io, FlightSensors.altitude);
  StateI32(io, FlightSensors.indicatedAltitude);
  StateDouble(io, FlightSensors.latitude);
  StateDouble(io, FlightSensors.longitude);
  StateDouble(io, FlightSensors.peakGroundSpeed);
  StateI32(io, SlewWatch.slewBlock);
  StateInt(io, TextLogFlag);
}

// The device: its pages, keys, scratchpad and messages.
void WalkDevice(StateIo& io) {
  // The lengths of these three arrays are part of the format: no count is stored, so a changed
  // length shifts all that follows.
  for (int32_t& v : PageKeyCodes.FunctionEnabled) StateI32(io, v);
  for (int32_t& v : PageKeyCodes.Lsk) StateI32(io, v);
  for (int32_t& v : PageKeyCodes.PageKeys) StateI32(io, v);
  StateI32(io, PageKeyCodes.PageJump);
  // The loops use the returned count, not the live one, which in a read without Apply still
  // describes the current queue.
  int n = StateCount(io, ScratchpadMessages.Count, kScratchpadMessages);
  for (int i = 0; i < n; ++i) StateString(io, ScratchpadMessages.Text[i], kScratchpadSize);
  StateString(io, Scratchpad.Text, kScratchpadSize);
  StateI32(io, Scratchpad.Length);
  StateInt(io, CurrentPage);
  StateInt(io, SubPage);
  StateInt(io, ExecPending);
  StateInt(io, OfflineMode);
  StateInt(io, MissionFlight);
  n = StateCount(io, MessageQueue.Count, kMessageCapacity);
  for (int i = 0; i < n; ++i) {
    AcarsMessage& m = MessageQueue.Entries[i];
    StateString(io, m.When, kMessageWhenSize);
    StateString(io, m.Sender, kMessageSenderSize);
    StateString(io, m.Line1, kMessageLineSize);
    StateString(io, m.Line2, kMessageLineSize);
    StateI32(io, m.Unread);
  }
  StateI32(io, MessageQueue.Cursor);
}

// The in-memory logbook (LogCount is -1 before a load) and the current leg's record values.
void WalkLogbook(StateIo& io) {
  int32_t loaded = LogCount;
  int32_t stored = loaded < 0 ? -1 : (loaded > kLogbookSize ? kLogbookSize : loaded);
  // Read as a value of its own: the check walks the stored count, not the live one.
  stored = static_cast<int32_t>(static_cast<uint32_t>(Number(io, static_cast<uint32_t>(stored), 4)));
  // Checked here rather than by StateCount, because -1 is a valid value that StateCount would
  // refuse.
  if (io.Mode != StateMode::Write && (stored < -1 || stored > kLogbookSize)) {
    io.Refused = 1;
    return;
  }
  // With -1 the loop does not run, and no records follow in the file.
  for (int i = 0; i < stored; ++i) StateRecord(io, Logbook[i]);
  // Set after the records, so the count does not announce entries that are not yet filled.
  if (io.Mode == StateMode::Apply) LogCount = stored;
  StateInt(io, LogLoaded);
  StateRecord(io, CurrentRecord.Rec);
  StateI32(io, CurrentRecord.ZuluTimes);
  StateI32(io, CurrentRecord.BlockRevisions);
  for (int32_t& v : CurrentRecord.RevisionAllowance) StateI32(io, v);
  StateI32(io, CurrentRecord.MedicalState);
  StateI32(io, CurrentRecord.ComplainerValue);
  StateI32(io, CurrentRecord.IcingAssessment);
  StateI32(io, CurrentRecord.UnderContract);
  StateRecord(io, SavedFlightRecord);
}

// Copies a name part through SafeNamePart; false when it is empty or refused.
bool NamePart(const char* text, char* out, int size, const char* what) {
  if (!text || !text[0]) return false;
  // Both a negative result and a name left empty count as refused.
  return SafeNamePart(text, out, size, what) >= 0 && out[0] != 0;
}

bool NameParts(char* airline, int airlineSize, char* model, int modelSize) {
  char cut[kStateModelChars + 1];
  // The model comes first and the ATC type stands in when it is empty. The text is cut to
  // kStateModelChars before it is made fit for a file name.
  const char* source = SimAircraft.Model[0] ? SimAircraft.Model : SimAircraft.AtcType;
  std::snprintf(cut, sizeof cut, "%s", source);
  return NamePart(ProfileSettings.CurrentAirline, airline, airlineSize, "airline") &&
         NamePart(cut, model, modelSize, "aircraft model");
}

}  // namespace

// An element added here takes part in writing, checking and applying at once, so the three cannot
// drift apart.
void WalkFlightState(StateIo& io) {
  WalkFlightWide(io);
  WalkDevice(io);
  WalkLogbook(io);
  // The blocks of the pages' screen, the airports and runways, the aircraft and load map, the
  // payload, the weather, the plan, the score sheet and the missions follow here as they are added
  // (each addition raises kStateBuild).
  StateString(io, FlightTrailText[0], sizeof FlightTrailText[0]);
  StateString(io, FlightTrailText[1], sizeof FlightTrailText[1]);
}

int FlightStatePath(char* out, int size) {
  char data[kPathSize], airline[64], model[64];
  out[0] = 0;
  if (!DataFolder(data, sizeof data) || !NameParts(airline, sizeof airline, model, sizeof model)) return 0;
  // One name for each airline and model, so a later flight with the same pair gets the same path.
  int n = std::snprintf(out, static_cast<size_t>(size), "%sSaves\\%s_%s.sav", data, airline, model);
  // A path that does not fit is emptied, so a shortened name is never used.
  if (n < 0 || n >= size) {
    out[0] = 0;
    return 0;
  }
  return 1;
}

int FlightStateBackupPath(char* out, int size) {
  char data[kPathSize], airline[64], model[64];
  out[0] = 0;
  if (!DataFolder(data, sizeof data) || !NameParts(airline, sizeof airline, model, sizeof model)) return 0;
  // Called before the name is built, because the stamp is part of it.
  EnsureSessionStamp();
  // The logbook number and session stamp keep backups of different flights and sessions apart,
  // where the main file has a single name.
  int n = std::snprintf(out, static_cast<size_t>(size), "%sSaves\\%s_%s_%d_%s-backup.sav", data, airline, model,
                        static_cast<int>(CurrentRecord.Rec.Logno), SessionStamp);
  if (n < 0 || n >= size) {
    out[0] = 0;
    return 0;
  }
  return 1;
}

}  // namespace vt
