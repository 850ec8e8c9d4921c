// A logged flight as the device's pages and the administrator's dispatch see it (LoggedFlight.h).
#include "Record/LoggedFlight.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Cabin/CabinService.h"
#include "Foundation/Logbook.h"
#include "Foundation/LogbookOps.h"
#include "Foundation/Options.h"
#include "WorldData/Schedule.h"

namespace vt {

namespace {

// The text is cut to fit and always ends with a zero, so a longer id can't run past its field.
void CopyText(char* out, int size, const char* text) { std::snprintf(out, static_cast<size_t>(size), "%s", text); }

}  // namespace

// The ids are read back from the copied record values, the numbers straight from s, so
// CopyLegFields has to run before the ids are taken.
void CopyRecordIntoCurrentFlight(const logrec& s) {
  logrec& v = CurrentRecord.Rec;
  CopyLegFields(v, s);
  // A negative OUT year marks zulu times.
  CurrentRecord.ZuluTimes = s.OutYear < 0 ? 1 : 0;
  // ZuluTimes now carries the sign, so the year itself is kept positive: -2024 is held as 2024
  // with ZuluTimes 1.
  v.OutYear = static_cast<int16_t>(std::abs(static_cast<int>(s.OutYear)));
  // A code that fills its whole field would have no end mark, so the last byte is forced to zero.
  v.Code[sizeof v.Code - 1] = 0;

  CurrentFlightRec& f = CurrentFlight;
  f.FlightNo = s.Logno;
  f.Seq = s.Seq;
  CopyText(f.Dep, sizeof f.Dep, v.SRC);
  CopyText(f.Dest, sizeof f.Dest, v.DST);
  CopyText(f.Alt, sizeof f.Alt, v.ALT);
  // A further leg is the first four bytes of a remarks row. The zeroed eight-byte buffer supplies
  // the end mark that those four bytes may lack.
  for (int i = 0; i < 5 && i < kFlightLegs; ++i) {
    char leg[8] = "";
    std::memcpy(leg, s.Remarks[i], 4);
    CopyText(f.Legs[i], sizeof f.Legs[i], leg);
  }
  f.Payload = s.Payload;
  f.Passengers = s.PAX;
  f.SpecialLoad = s.Special;
  f.LoadMinutes = s.LoadTime;
  f.Service = s.Service;
  f.Gate = s.ParkingNo;
  f.GateIndex = s.ParkingName;
}

int CFL(int index) {
  // The index is held against the array size as well as the record count, so a count beyond the
  // table can't lead to a read outside it.
  if (index < 0 || index >= LogCount || index >= kLogbookSize) return 0;
  CopyRecordIntoCurrentFlight(Logbook[index]);
  return 1;
}

// Pieces are appended one after another, with used as the write position. SpecialLoad 3 with 120
// passengers gives "Priority Fragile 120 PAX".
void DescribeFlight(char* out, int size) {
  if (!out || size <= 0) return;
  out[0] = 0;
  static const char* const kWords[] = {"Priority", "Fragile", "Live", "Ferry"};
  int used = 0;
  for (int bit = 0; bit < 4; ++bit) {
    if (CurrentFlight.SpecialLoad & (1 << bit))
      used += std::snprintf(out + used, used < size ? size - used : 0, "%s%s", used ? " " : "", kWords[bit]);
    // snprintf returns the length the full text would have had, so used can pass size after a cut.
    // Leaving here keeps the next write position inside the buffer.
    if (used >= size) return;
  }
  if (CurrentFlight.Passengers > 0)
    used += std::snprintf(out + used, size - used, "%s%d PAX", used ? " " : "", CurrentFlight.Passengers);
  if (used >= size || CurrentFlight.Service <= 0) return;
  // The cabin-service mark: the kind of service, then its state, with the passengers served while
  // the service runs (unless the count is switched off).
  const CabinServiceStateRec& svc = CabinServiceState;
  // Level 2 decides first and gives "Meal" whatever the flight's Service is; otherwise Service 2
  // is "Drink" and other positive values are "Snack".
  const char* kind = svc.Level == 2 ? "Meal" : CurrentFlight.Service == 2 ? "Drink" : "Snack";
  // Without the test on Aboard, a started service with nobody aboard would count 0 of 0 as
  // complete.
  const char* state = !svc.Started ? "Planned" : svc.Aboard > 0 && svc.Served >= svc.Aboard ? "Complete" : "Underway";
  if (!svc.Started || OptionSettings.DISABLE_PAX_SERVICE_COUNT) {
    std::snprintf(out + used, size - used, " SVC(%s) %s", kind, state);
  } else {
    std::snprintf(out + used, size - used, " SVC(%s) %d/%d %s", kind, svc.Served, svc.Aboard, state);
  }
}

}  // namespace vt
