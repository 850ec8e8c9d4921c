// Explicit little-endian serialisation of the flight record. One table lists every field with its
// file offset; it is checked at compile time (the fields cover the 276 bytes back to back) and
// drives both directions.
#include "Foundation/LogRecord.h"

#include <cstring>
#include <type_traits>

namespace vt {
namespace {

// Every field of the record with its file offset, in file order. Reserved bytes are fields too, so
// a record read and written back keeps every byte it had.
#define VT_LOGREC_FIELDS(X) \
  X(Reserved0, 0) X(BlueHits, 3) X(ObjectivePoints, 4) X(GoArounds, 5) X(Complainer, 6) \
  X(AnnounceCountA, 7) X(AnnounceCountB, 8) X(InAirport, 9) X(ContractNo, 14) X(ContractStage, 16) \
  X(IcingLevel, 17) X(RecVersion, 18) X(Stored, 21) X(PenaltyWaivers, 22) X(LegCarry, 30) \
  X(Logno, 32) X(Seq, 36) X(ContractSub, 38) X(Status, 40) X(Reserved41, 41) X(EngineType, 42) \
  X(PilotNo, 44) X(RedHits, 46) X(HitsOnUs, 47) X(ACType, 48) X(ACID, 64) X(Type, 80) \
  X(EngineCount, 82) X(SRC, 84) X(DST, 89) X(ALT, 94) X(Reserved99, 99) X(Payload, 100) \
  X(PAX, 104) X(InStatA, 106) X(Special, 108) X(EmergencyFlag, 109) X(InStatB, 110) \
  X(LoadTime, 112) X(InStatC, 114) X(ETE, 116) X(Reserved118, 118) X(OutYear, 120) \
  X(LocalOutYear, 122) X(OutDay, 124) X(LocalOutDay, 126) X(OutHour, 128) X(LocalOutHour, 130) \
  X(LogOutMin, 132) X(LocalOutMin, 134) X(InYear, 136) X(LocalInYear, 138) X(InDay, 140) \
  X(LocalInDay, 142) X(InHour, 144) X(LocalInHour, 146) X(Min, 148) X(LocalInMin, 150) \
  X(Minutes, 152) X(Code, 156) X(SnapFlag, 159) X(DeviceFlag160, 160) X(Reserved161, 161) \
  X(InStatD, 162) X(SnapVis, 164) X(SnapWind, 168) X(AvgTAS, 172) X(AvgGS, 176) X(ETERev, 180) \
  X(SnapCeil, 184) X(SnapDist, 188) X(AltMins, 192) X(MaxHead, 196) X(Fault, 200) \
  X(LogDamage, 204) X(MaxG, 208) X(EmergencyKind, 210) X(MinG, 212) X(Medical, 214) \
  X(LandSpeed, 216) X(FlightNo2, 218) X(Violations, 220) X(Arrival, 222) X(Comment, 224) \
  X(Service, 226) X(MaxTurb, 228) X(FuelDensity, 230) X(Check, 232) X(InStatE, 234) \
  X(ParkingNo, 236) X(ParkingName, 237) X(FaultAlt, 238) X(FuelBurn, 240) X(Remarks, 244) \
  X(Reserved269, 269) X(InWeight, 270) X(InFuel, 274)

struct FieldSpan {
  int offset;
  int width;
};

// The table as offsets and widths (the width of each field is the size of its member).
constexpr FieldSpan kFields[] = {
#define VT_SPAN(name, offset) {offset, static_cast<int>(sizeof(logrec::name))},
    VT_LOGREC_FIELDS(VT_SPAN)
#undef VT_SPAN
};

// The fields lie back to back from offset 0 to 276: each starts where the one before it ends.
constexpr bool FieldsCoverTheRecord() {
  int next = 0;
  for (const FieldSpan& f : kFields) {
    if (f.offset != next) return false;
    next = f.offset + f.width;
  }
  return next == kLogrecSize;
}
static_assert(FieldsCoverTheRecord(), "the logrec field table must cover bytes 0..275 once, in order");

// Numbers (and the float, by its bit pattern) go byte by byte, lowest first; byte arrays and texts
// go as they stand.
template <typename T>
  requires std::is_arithmetic_v<T>
void Put(uint8_t* out, T value) {
  if constexpr (std::is_floating_point_v<T>) {
    static_assert(sizeof(T) == 4);
    uint32_t bits;
    std::memcpy(&bits, &value, 4);
    Put(out, bits);
  } else {
    using U = std::make_unsigned_t<T>;
    U v = static_cast<U>(value);
    for (size_t i = 0; i < sizeof(T); ++i) out[i] = static_cast<uint8_t>(v >> (8 * i));
  }
}

template <typename T, size_t N>
void Put(uint8_t* out, const T (&field)[N]) {
  std::memcpy(out, field, sizeof field);
}

template <typename T>
  requires std::is_arithmetic_v<T>
void Get(const uint8_t* in, T& value) {
  if constexpr (std::is_floating_point_v<T>) {
    uint32_t bits;
    Get(in, bits);
    std::memcpy(&value, &bits, 4);
  } else {
    using U = std::make_unsigned_t<T>;
    U v = 0;
    for (size_t i = 0; i < sizeof(T); ++i) v = static_cast<U>(v | (static_cast<U>(in[i]) << (8 * i)));
    value = static_cast<T>(v);
  }
}

template <typename T, size_t N>
void Get(const uint8_t* in, T (&field)[N]) {
  std::memcpy(field, in, sizeof field);
}

void EndText(char* text, size_t width) { text[width - 1] = 0; }

}  // namespace

void EncodeLogrec(const logrec& record, uint8_t* bytes) {
#define VT_PUT(name, offset) Put(bytes + (offset), record.name);
  VT_LOGREC_FIELDS(VT_PUT)
#undef VT_PUT
}

void DecodeLogrec(const uint8_t* bytes, logrec* record) {
  std::memset(record, 0, sizeof(logrec));  // padding between the fields too
#define VT_GET(name, offset) Get(bytes + (offset), record->name);
  VT_LOGREC_FIELDS(VT_GET)
#undef VT_GET
  EndText(record->InAirport, sizeof(record->InAirport));
  EndText(record->ACType, sizeof(record->ACType));
  EndText(record->ACID, sizeof(record->ACID));
  EndText(record->SRC, sizeof(record->SRC));
  EndText(record->DST, sizeof(record->DST));
  EndText(record->ALT, sizeof(record->ALT));
  EndText(record->Code, sizeof(record->Code));
  for (auto& remark : record->Remarks) EndText(remark, sizeof(remark));
}

}  // namespace vt
