// Explicit little-endian serialisation of the flight record. One table lists every field with its
// file offset; it checks the struct layout at compile time and drives both directions.
#include "Foundation/LogRecord.h"

#include <cstring>
#include <type_traits>

namespace vt {
namespace {

// Every field of the record with its file offset: the byte arrays and texts, then the numbers.
// Reserved bytes are fields too, so a record read and written back keeps every byte it had.
#define VT_LOGREC_ARRAYS(X) \
  X(Reserved0, 0) X(InAirport, 9) X(RecVersion, 18) X(ACType, 48) X(ACID, 64) X(SRC, 84) \
  X(DST, 89) X(ALT, 94) X(Reserved118, 118) X(Code, 156) X(Remarks, 244)

#define VT_LOGREC_NUMBERS(X) \
  X(BlueHits, 3) X(ObjectivePoints, 4) X(GoArounds, 5) X(Complainer, 6) X(AnnounceCountA, 7) \
  X(AnnounceCountB, 8) X(ContractNo, 14) X(ContractStage, 16) X(IcingLevel, 17) X(Stored, 21) \
  X(PenaltyWaivers, 22) X(LegCarry, 30) X(Logno, 32) X(Seq, 36) X(ContractSub, 38) X(Status, 40) \
  X(Reserved41, 41) X(EngineType, 42) X(PilotNo, 44) X(RedHits, 46) X(HitsOnUs, 47) X(Type, 80) \
  X(EngineCount, 82) X(Reserved99, 99) X(Payload, 100) X(PAX, 104) X(InStatA, 106) \
  X(Special, 108) X(EmergencyFlag, 109) X(InStatB, 110) X(LoadTime, 112) X(InStatC, 114) \
  X(ETE, 116) X(OutYear, 120) X(LocalOutYear, 122) X(OutDay, 124) X(LocalOutDay, 126) \
  X(OutHour, 128) X(LocalOutHour, 130) X(LogOutMin, 132) X(LocalOutMin, 134) X(InYear, 136) \
  X(LocalInYear, 138) X(InDay, 140) X(LocalInDay, 142) X(InHour, 144) X(LocalInHour, 146) \
  X(Min, 148) X(LocalInMin, 150) X(Minutes, 152) X(SnapFlag, 159) X(DeviceFlag160, 160) \
  X(Reserved161, 161) X(InStatD, 162) X(SnapVis, 164) X(SnapWind, 168) X(AvgTAS, 172) \
  X(AvgGS, 176) X(ETERev, 180) X(SnapCeil, 184) X(SnapDist, 188) X(AltMins, 192) \
  X(MaxHead, 196) X(Fault, 200) X(LogDamage, 204) X(MaxG, 208) X(EmergencyKind, 210) \
  X(MinG, 212) X(Medical, 214) X(LandSpeed, 216) X(FlightNo2, 218) X(Violations, 220) \
  X(Arrival, 222) X(Comment, 224) X(Service, 226) X(MaxTurb, 228) X(FuelDensity, 230) \
  X(Check, 232) X(InStatE, 234) X(ParkingNo, 236) X(ParkingName, 237) X(FaultAlt, 238) \
  X(FuelBurn, 240) X(Reserved269, 269) X(InWeight, 270) X(InFuel, 274)

#define VT_LOGREC_FIELDS(X) VT_LOGREC_ARRAYS(X) VT_LOGREC_NUMBERS(X)

// Each field at its offset, and the fields back to back: the next field starts where one ends.
#define VT_CHECK_OFFSET(name, offset) \
  static_assert(offsetof(logrec, name) == (offset), "logrec." #name " is not at its file offset");
VT_LOGREC_FIELDS(VT_CHECK_OFFSET)
#undef VT_CHECK_OFFSET

constexpr int FieldBytes() {
  int total = 0;
#define VT_ADD_SIZE(name, offset) total += static_cast<int>(sizeof(logrec::name));
  VT_LOGREC_FIELDS(VT_ADD_SIZE)
#undef VT_ADD_SIZE
  return total;
}
static_assert(FieldBytes() == kLogrecSize, "the field table must cover all 276 bytes once");

// Integers (and the float, by its bit pattern) go byte by byte, lowest first.
template <typename T>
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

template <typename T>
T Get(const uint8_t* in) {
  if constexpr (std::is_floating_point_v<T>) {
    uint32_t bits = Get<uint32_t>(in);
    T value;
    std::memcpy(&value, &bits, 4);
    return value;
  } else {
    using U = std::make_unsigned_t<T>;
    U v = 0;
    for (size_t i = 0; i < sizeof(T); ++i) v = static_cast<U>(v | (static_cast<U>(in[i]) << (8 * i)));
    return static_cast<T>(v);
  }
}

void EndText(char* text, size_t width) { text[width - 1] = 0; }

}  // namespace

void EncodeLogrec(const logrec& record, uint8_t* bytes) {
#define VT_PUT_ARRAY(name, offset) std::memcpy(bytes + (offset), record.name, sizeof(logrec::name));
#define VT_PUT_NUMBER(name, offset) Put(bytes + (offset), record.name);
  VT_LOGREC_ARRAYS(VT_PUT_ARRAY)
  VT_LOGREC_NUMBERS(VT_PUT_NUMBER)
#undef VT_PUT_ARRAY
#undef VT_PUT_NUMBER
}

void DecodeLogrec(const uint8_t* bytes, logrec* record) {
#define VT_GET_ARRAY(name, offset) std::memcpy(record->name, bytes + (offset), sizeof(logrec::name));
#define VT_GET_NUMBER(name, offset) record->name = Get<decltype(logrec::name)>(bytes + (offset));
  VT_LOGREC_ARRAYS(VT_GET_ARRAY)
  VT_LOGREC_NUMBERS(VT_GET_NUMBER)
#undef VT_GET_ARRAY
#undef VT_GET_NUMBER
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
