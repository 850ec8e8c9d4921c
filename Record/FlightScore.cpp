/*
 * Scores one logbook record and writes the steps as lines of ScoreSheet. ScoreFlight picks a base
 * score, lets missions, check rides and crashes leave early, then works through timing, damage,
 * arrival, passenger comments, emergencies, cancellation reasons and violations. From timing on,
 * the stages hand their lines to Item, which honours the record's waivers and moves a running sum
 * that is taken from the base at the end. The emergency stage must run before the violations,
 * because its outcome can switch them off. Scoring also edits the logbook record and adds to
 * PaxGoodwill, which ResetFlightScoreState clears.
 */
#include "Record/FlightScore.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Foundation/LogbookOps.h"
#include "Foundation/Options.h"
#include "Foundation/StageTransition.h"
#include "Foundation/Tokenizer.h"
#include "Record/FailureTable.h"
#include "Record/PilotTotals.h"
#include "SimLink/PendingGauge.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Airports.h"

namespace vt {

// Holds the lines of the latest ScoreFlight call only, since each call starts by emptying it.
ScoreSheetRec ScoreSheet;
// Runs on from one ScoreFlight call to the next: Item adds to it and a crash takes off 50, but
// scoring a flight does not set it back to zero.
int PaxGoodwill = 0;
FlightQualityRec FlightQuality;

// Cargo is read from columns 0 (ordinary) and 1 (fragile or live) of every row, passengers from
// columns 2 and 3 (complainer) of the first row only. In the cargo columns each row is looser than
// the one before, so a value that breaks a later row has broken the earlier ones too.
const GLimitRow GLimitTable[3] = {
    {{24000, 21000, 19000, 17000}, {799, 1200, 1200, 2000}, {700, 600, 600, 500}},
    {{29000, 25000, 22000, 20000}, {550, 700, 700, 1700}, {800, 700, 700, 600}},
    {{32000, 29000, 26000, 23000}, {300, 550, 750, 900}, {900, 800, 800, 700}},
};

// Returns a bit set that ScoreFlight turns into comment lines: 1 hard landing, 2 rough flying, 4
// difficult breathing, 8 late arrival. A nonzero complainer selects the stricter limits.
int PaxComplaintFlags(int minG, int maxG, int landingFpm, int altMins, int maxTurb, int maxBank,
                      int planned, int actual, int complainer) {
  const int col = complainer ? 3 : 2;
  const GLimitRow& row = GLimitTable[0];
  int flags = 0;
  // Turbulence of 2 or more excuses the G extremes, but not the steep bank tested next, which sets
  // the same bit.
  if (maxTurb < 2 && (minG < row.MinG[col] || maxG > row.MaxG[col])) flags |= 2;
  if (maxBank > 45) flags |= 2;
  if (std::abs(landingFpm) > row.LandingFpm[col]) flags |= 1;
  if (altMins > 30) flags |= 4;
  // An early arrival is clamped to zero, so it cannot set the bit. Lateness counts from 40
  // minutes, or from 25 for a complainer.
  if (std::max(actual - planned, 0) > (complainer ? 24 : 39)) flags |= 8;
  return flags;
}

// Starts at 10 for undamaged and works down to 0. The letters name the causes and need room for
// six characters, five causes and the terminator; both text pointers may be null.
int CargoDamageRating(int special, int, int minG, int maxG, int landingFpm, int altMins,
                      const char* code, char* letters) {
  // Cleared before the early return below, so the caller gets an empty string and not stale
  // memory.
  if (letters) letters[0] = '\0';
  // Bit 8 is the ferry flag in ScoreFlight: such a flight is rated undamaged whatever the other
  // arguments say.
  if (special & 8) return 10;
  const int col = (special & 6) ? 1 : 0;
  int rating = 10;
  bool big = false, small = false, landing = false, hypoxia = false, crash = false;
  // Each limit passed in each row costs one point, so a worse value is charged more than once. In
  // column 0 a landing at 850 passes the limits 700 and 800 but not 900, which takes the rating
  // from 10 to 8.
  for (const GLimitRow& row : GLimitTable) {
    if (minG < row.MinG[col]) { --rating; small = true; }
    if (maxG > row.MaxG[col]) { --rating; big = true; }
    if (std::abs(landingFpm) > row.LandingFpm[col]) { --rating; landing = true; }
  }
  if ((special & 4) && altMins > 30) {
    rating -= std::max((altMins - 30) / 10, 50);
    hypoxia = true;
  }
  // ScoreFlight turns each lost point into ten score points, so this floor holds the damage
  // penalty to 100.
  if (rating < 0) rating = 0;
  // Comes after the other tests so that a crash overrides whatever rating they left.
  if (code && std::strcmp(code, "XX") == 0) {
    rating = 0;
    crash = true;
  }
  if (letters) {
    char* p = letters;
    if (big) *p++ = 'G';
    if (small) *p++ = 'g';
    if (landing) *p++ = 'L';
    if (hypoxia) *p++ = 'H';
    if (crash) *p++ = 'C';
    *p = '\0';
  }
  return rating;
}

// Adds up what a fault and a cabin emergency are worth. Zero means that neither applied, and
// ScoreFlight tests for exactly 0 and 1 later, so these small values carry meaning beyond their
// points.
int FailureScoreBonus(int fault, int faultAlt, int writerVersion, int cabinEmergency, int failureActive) {
  int bonus = 0;
  // A number inside a family is folded to the family's round number and earns 20 at once; the
  // round number itself does not match. The table search then uses the folded number: 401 becomes
  // 400 and gets 20 plus the 20 of Fuel Leak, while 301 becomes 300, finds no row and stays at 20.
  for (int family = 300; family <= 900; family += 100) {
    if (fault > family && fault < family + 99) {
      fault = family;
      bonus += 20;
      break;
    }
  }
  for (const FailureRow& row : FailureTable)
    if (row.StoredCode / 10 == fault && row.Bonus > 0) bonus += row.Bonus;
  // An active failure that has earned nothing so far still gets a flat 20; one already paid for is
  // not paid twice.
  if (bonus == 0 && failureActive) bonus = 20;
  if (faultAlt > 0 && writerVersion < 17) bonus += 1;
  if (cabinEmergency == 1) bonus += 25;
  if (cabinEmergency == 2) bonus += 35;
  return bonus;
}

// Answers 1 when the airport has more runways than hard runways. An empty or unknown code gives 0,
// the same answer as an airport with hard runways only.
int AirportHasSoftRunways(const char* icao) {
  if (!icao || !icao[0]) return 0;
  const int i = SearchAirportTable(icao);
  if (i < 0) return 0;
  return AirportTable.Rwy[i] > AirportTable.HardRwy[i] ? 1 : 0;
}

namespace {

// The sheet being built and its running sums.
struct Scoring {
  const logrec* rec;
  // Bits 0 to 31 are matched by an item's low mask and bits 32 to 63 by its high mask.
  uint64_t waivers;
  int r = 0;  // running penalty sum (a bonus subtracts)
  // Kept apart from r so that it can be reported as PenaltyPoints; it joins r only at the end of
  // the violations stage.
  int s = 0;  // cancellation, delay, diversion and violation penalties
};

// A line that finds the sheet full is dropped without a sign, yet Item still counts its points, so
// the final score stays right even when the lines shown do not add up to it.
void PutLine(const char* text, int points, int kind, uint32_t low, uint32_t high) {
  // The last slot is kept for the final line.
  if (ScoreSheet.Count >= kScoreLines - 1) return;
  ScoreLine& line = ScoreSheet.Line[ScoreSheet.Count++];
  std::snprintf(line.Text, sizeof line.Text, "%s", text);
  line.Points = points;
  line.Kind = kind;
  line.WaiverLow = low;
  line.WaiverHigh = high;
}

// An item with both masks zero can never be waived, which is how the bonuses are passed.
bool Waived(const Scoring& sc, uint32_t low, uint32_t high) {
  const uint64_t bits = static_cast<uint64_t>(low) | (static_cast<uint64_t>(high) << 32);
  return (sc.waivers & bits) != 0;
}

// An item: skipped when waived; a penalty (points < 0) adds to the sum `sum`, a bonus subtracts.
bool Item(Scoring& sc, int* sum, const char* text, int points, uint32_t low = 0, uint32_t high = 0,
          int goodwill = 0, int kind = kScoreItem) {
  // A waived item leaves no trace: no line, no points and no goodwill. The result lets a caller
  // record the points elsewhere only when they were really charged.
  if (Waived(sc, low, high)) return false;
  PutLine(text, points, kind, low, high);
  *sum -= points;
  PaxGoodwill += goodwill;
  return true;
}

// Compares two characters, so anything after them in the code is ignored.
bool CodeIs(const logrec& rec, const char* code) { return std::strncmp(rec.Code, code, 2) == 0; }

// 1430 gives 14 * 60 + 30 = 870.
int MinutesOfHhmm(int hhmm) { return hhmm / 100 * 60 + hhmm % 100; }

// The record of the flight just flown: the last record, of the current leg.
bool FlightJustFlown(int index) {
  // Live state such as FailureActive and the bounce count belongs to this one flight, so
  // ScoreFlight uses this test to keep it away from older records. A zero Logno in the current
  // record means there is no match.
  const logrec& rec = Logbook[index];
  const logrec& cur = CurrentRecord.Rec;
  return index == LogCount - 1 && cur.Logno != 0 && rec.Logno == cur.Logno && rec.Seq == cur.Seq &&
         std::strcmp(rec.DST, cur.DST) == 0;
}

void FinalLine(int points) {
  // PutLine stops one slot short of the end, so there is room here even on a full sheet.
  const int slot = std::min(ScoreSheet.Count, kScoreLines - 1);
  ScoreLine& line = ScoreSheet.Line[slot];
  std::snprintf(line.Text, sizeof line.Text, "%s", "Final Computed Score");
  line.Points = points;
  line.Kind = kScoreHeading;
  line.WaiverLow = line.WaiverHigh = 0;
  ScoreSheet.Count = slot + 1;
}

// The base score of a logged flight by the pilot's hours before it (ferry, circuit, check and cargo).
int BaseByHours(int index, int base) {
  long minutes = 0;
  for (int i = 0; i < index; ++i) minutes += Logbook[i].Minutes;
  const long hours = minutes / 60;
  if (hours >= PilotLevelTable[kPilotLevels - 1].Hours) return PilotLevelTable[kPilotLevels - 1].AverageScore;
  for (const PilotLevelRow& row : PilotLevelTable) {
    if (row.Hours >= hours) return row.AverageScore > base ? row.AverageScore : base;
  }
  return base;
}

// The base lifted to the pilot's running average for a flight of a kind the five before it not all share.
template <typename Pred>
int BaseByAverage(int index, int base, Pred sameKind) {
  // The first six records (index 0 to 5) keep their base. After that, one flight of another kind
  // among the five before is enough to give the average; if all five are of this kind, the base
  // stays.
  const int average = PilotTotals.LevelAverage;
  if (base >= average || index <= 5) return base;
  for (int i = index - 5; i < index; ++i)
    if (!sameKind(Logbook[i])) return average;
  return base;
}

}  // namespace

// A negative index stands for the record at its absolute value. Beyond the returned score, the
// call fills ScoreSheet, adds to PaxGoodwill and may rewrite Medical, Fault, Code and Comment in
// the logbook record, so it is not a read-only query.
int ScoreFlight(int index) {
  ScoreSheet = ScoreSheetRec{};
  const bool info = index < 0;
  if (index < 0) index = -index;
  // An index past the logbook yields a sheet with the base line alone and a score of 0.
  if (index >= LogCount || LogCount <= 0) {
    PutLine("Base Score", kBaseScore, kScoreHeading, 0, 0);
    return 0;
  }
  logrec& rec = Logbook[index];
  Scoring sc{&rec, rec.PenaltyWaivers};
  const bool justFlown = FlightJustFlown(index);

  // Legacy conversions.
  int cabin = rec.Medical;
  const int inYear = std::abs(rec.InYear);
  if (cabin != 0 && (inYear < 2016 || (inYear == 2016 && rec.InDay < 75))) {
    if (rec.Medical == 2) rec.Medical = 1;
    if (rec.Medical == 3) rec.Medical = 2;
    cabin = rec.Medical;
  }
  int niceMin = OptionSettings.NiceLandingMinRate, niceMax = OptionSettings.NiceLandingMaxRate;
  if (rec.Complainer < 10) {
    niceMin = 0;
    niceMax = 200;
  }
  const int complainer = rec.Complainer >= 10 ? rec.Complainer - 10 : 0;
  // Packs the three version digits into one number, so 1.8.2 becomes 182 and can be compared
  // below.
  const int writer = rec.RecVersion[0] * 100 + rec.RecVersion[1] * 10 + rec.RecVersion[2];
  const bool priority = rec.Special & 1, ferry = rec.Special & 8;

  int base = kBaseScore;
  // Must be the first line put: its points are overwritten through Line[0] once the final base is
  // known.
  PutLine("Base Score", base, kScoreHeading, 0, 0);

  // FailureActive describes the present flight, so an older record is scored with 0 in its place.
  int bonus = FailureScoreBonus(rec.Fault, rec.FaultAlt, writer, cabin, justFlown ? FailureActive : 0);
  if (bonus == 1) rec.Fault = 100;
  // Exactly these two comment bits and no other bonus mark a reported emergency. The bonus of 1
  // selects the milder wording further down, and the code CE makes the record skip the timing
  // stage, which wants a code starting with a dash.
  if (bonus == 0 && rec.Comment == 0x3000) {
    bonus = 1;
    std::memcpy(rec.Code, "CE", 3);
  }
  if (ferry || std::strcmp(rec.SRC, rec.DST) == 0 || rec.Check != 0 || rec.Type == 1)
    base = BaseByHours(index, base);
  // Each step takes the base left by the one before, and the average can only raise it.
  if (rec.Type == 3) base = BaseByAverage(index, base, [](const logrec& r) { return r.Type == 3; });
  if (rec.Code[0] == 'A') base = BaseByAverage(index, base, [](const logrec& r) { return r.Code[0] == 'A'; });
  ScoreSheet.Line[0].Points = base;

  char text[64];
  // Missions and check rides.
  if (std::strcmp(rec.SRC, rec.DST) == 0 || rec.Check != 0) {
    // Missions end here with their own total: waivers, the running sums and the final score line
    // play no part.
    if (rec.Check & 0x80) {
      if (rec.ContractNo != 0) {
        int hits = rec.RedHits;
        if (rec.BlueHits) hits = std::max(hits - rec.BlueHits, 0);
        if (hits > 0) {
          std::snprintf(text, sizeof text, "Targets Hit (%d)", hits);
          PutLine(text, hits, kScoreItem, 0, 0);
        }
        if (rec.BlueHits) {
          std::snprintf(text, sizeof text, "Blue-on-Blue (%d)", rec.BlueHits);
          PutLine(text, -5 * rec.BlueHits, kScoreItem, 0, 0);
        }
        if (rec.ObjectivePoints) PutLine("Objectives Met", rec.ObjectivePoints, kScoreItem, 0, 0);
        // With 12 red and 2 blue hits, hits is 10. A base of 80 and 20 objective points then give
        // 20 + 80 + 10 - 10 = 100, so each blue hit costs six points in all, one of them through
        // the reduced hits.
        const int result = rec.ObjectivePoints + base + hits - 5 * rec.BlueHits;
        std::snprintf(text, sizeof text, "Mission (%d) Met", rec.ContractNo);
        PutLine(text, result, kScoreHeading, 0, 0);
        return result;
      }
      PutLine("Skills Development", base, kScoreHeading, 0, 0);
      return base;
    }
    // Records whose code starts with A or C are not settled here but go on through the ordinary
    // stages.
    if (rec.Code[0] != 'A' && rec.Code[0] != 'C') {
      PutLine("Checkride", base, kScoreHeading, 0, 0);
      return base;
    }
  }
  // Crash.
  if (rec.Code[0] == 'X') {
    PutLine("Aircraft crashed", -base, kScoreItem, 0, 0);
    PaxGoodwill -= 50;
    return 0;
  }
  // Timing.
  if (rec.Code[0] == '-' && !rec.EmergencyFlag) {
    int late = 0, early = 0;
    // A negative result means late and a positive one early; the two tolerances come back through
    // the pointers.
    const int d = OnTimeTolerance(rec.ETE, rec.Minutes, &late, &early);
    const int ad = std::abs(d);
    if (!Waived(sc, 1, 0)) {
      if (d < 0 && ad > late) {
        // The penalty grows by 5 for each full tolerance beyond the first, with a minimum of 5. At
        // a tolerance of 10, 35 minutes late gives (35 - 10) / 10 = 2 and so 10 points.
        const int penalty = late < 1 ? 5 : 5 * std::max(1, (ad - late) / late);
        std::snprintf(text, sizeof text, "Late by %d minute%s", ad, ad > 1 ? "s" : "");
        Item(sc, &sc.r, text, -penalty, 1, 0, ad < 10 ? -2 : ad < 20 ? -4 : -6);
        if (priority && sc.r != 0) {
          // At this point r holds the lateness penalty alone, so charging it again doubles it: 10
          // becomes 20.
          Item(sc, &sc.r, "Points doubled (priority)", -sc.r, 0, 0, -5);
        }
      } else if (d >= 0 && !priority && !Waived(sc, 0x400, 0) && d > early) {
        const int penalty = early < 1 ? 5 : 5 * std::max(1, (ad - early) / early);
        std::snprintf(text, sizeof text, "Early by %d minute%s", ad, ad > 1 ? "s" : "");
        Item(sc, &sc.r, text, -penalty, 0x400, 0);
      }
    }
    // Taken before the bonuses below move r away from zero. A waived or tolerated deviation leaves
    // r at zero and so counts as on time.
    const bool onTime = sc.r == 0;
    if (priority && onTime) Item(sc, &sc.r, "Priority ON-TIME", 10);
    if (onTime && rec.ETERev < 1) Item(sc, &sc.r, "Ontime with no Block revs", 5, 0, 0, 1);
    if (!onTime && rec.ETERev > 0) Item(sc, &sc.r, "Not ontime with Block rev(s)", -5, 2, 0);
    if (bonus != 0 && rec.Fault > 0) {
      std::snprintf(text, sizeof text, "Completed w/mech fault %d", rec.Fault);
      // Half the bonus is paid for finishing on the planned code; the full amount belongs to the
      // emergency landing stage.
      Item(sc, &sc.r, text, bonus / 2, 0, 0, 1);
    }
    if (cabin == 1) Item(sc, &sc.r, "Landed w/medical emergency", 10, 0, 0, 1);
    // Revisions are free up to twice the policy figure, then cost 2 points each. With a policy of
    // 1, five revisions leave 3 extra and cost 6.
    const int extra = std::max(rec.ETERev - 2 * AirlineConfig.POLICY_BLOCK_TIME, 0);
    if (extra > 0) {
      std::snprintf(text, sizeof text, "%d extra Block revs", extra);
      if (Item(sc, &sc.r, text, -2 * extra, 2, 0)) ScoreSheet.RevisionPoints = -2 * extra;
    }
  }
  // Damage.
  if (!Waived(sc, 4, 0)) {
    char letters[8];
    const int rating = CargoDamageRating(rec.Special, rec.PAX, rec.MinG, rec.MaxG, rec.LandSpeed,
                                         rec.AltMins, rec.Code, letters);
    // A rating of 7 becomes 30 penalty points. An untouched 10 gives zero, which opens the way to
    // the bonus for fragile or live cargo.
    const int points = (10 - rating) * 10;
    if (points != 0) {
      std::snprintf(text, sizeof text, "Damage: %s", letters);
      Item(sc, &sc.r, text, -points, 4, 0, -rating);
      ScoreSheet.DamagePoints = -points;
    } else if (rec.Special & 6) {
      Item(sc, &sc.r, "Fragile/Live Undamaged", 5);
    }
  }
  // Position reports.
  if (AirlineConfig.POLICYPOS && rec.Code[0] != 'X' && rec.Code[0] != 'C' && !(rec.Violations & 1))
    Item(sc, &sc.r, "Correct POS Reporting", 2);
  // Scheduled arrival.
  if (AirlineConfig.SCORELOCAL && !rec.EmergencyFlag && rec.Arrival >= 0 && !Waived(sc, 0x200, 0)) {
    const int scheduled = MinutesOfHhmm(rec.Arrival);
    // A negative OutYear selects the InHour and Min pair; otherwise the local arrival fields are
    // compared with the schedule.
    int actual = rec.OutYear < 0 ? rec.InHour * 60 + rec.Min : rec.LocalInHour * 60 + rec.LocalInMin;
    // Handles a landing after midnight: scheduled 2350 is 1430 and landing at 0010 is 10, which
    // lies more than 720 below, so it becomes 1450 and counts as 20 minutes late.
    if (actual < scheduled - 720) actual += 1440;
    const int diff = scheduled - actual;
    // Each level opens one more band: 1 rewards only arrivals within 2 minutes, 2 adds 3 to 5
    // minutes and 3 adds 6 to 10. Early and late count alike here.
    const int bonusLevel = OptionSettings.ENABLE_ARRIVAL_BONUS;
    const int ad = std::abs(diff);
    if (diff < -15) {
      const int x = std::min(ad - 15, 120);
      // The first 15 minutes are free. Being 20 minutes late costs 0 + 2 = 2, 35 minutes costs 2 +
      // 2 = 4, and from 45 minutes on the charge stays at 5.
      Item(sc, &sc.r, "Sched. Arrival Late", std::max(-(x / 10 + 2), -5), 0x200, 0, -1);
    } else if (bonusLevel >= 3 && ad >= 6 && ad <= 10) {
      Item(sc, &sc.r, "Sched. Arrival <= 10 mins", 2);
    } else if (bonusLevel >= 2 && ad >= 3 && ad <= 5) {
      Item(sc, &sc.r, "Sched. Arrival <= 5 mins", 5);
    } else if (bonusLevel >= 1 && ad <= 2) {
      Item(sc, &sc.r, "Sched. Arrival <= 2 mins!", 10);
    }
  }
  // Passenger comments.
  if (!CodeIs(rec, "XX") && !rec.EmergencyFlag && rec.PAX > 0) {
    // Bank is passed as 0, so from here the rough flying bit depends on the G values and
    // turbulence alone.
    const int flags = PaxComplaintFlags(rec.MinG, rec.MaxG, rec.LandSpeed, rec.AltMins, rec.MaxTurb, 0,
                                        rec.ETE, rec.Minutes, complainer);
    // During a cabin emergency the complaints are silenced, while praise can still be given.
    const bool calm = cabin == 0;
    const int type = rec.Type;
    const int c = rec.Comment;
    struct Comment {
      bool on;
      const char* text;
      int points;
      int typed;     // the points on a flight of type typeOf
      int typeOf;
      uint32_t low, high;
      int goodwill;
    };
    const bool niceLegacy = rec.Complainer < 10 && std::abs(rec.LandSpeed) >= niceMin &&
                            std::abs(rec.LandSpeed) <= niceMax && rec.Code[0] != 'C' && rec.Code[0] != 'X' &&
                            !rec.EmergencyFlag && bonus == 0 && !(c & 0x2000);
    // The bounce count is live state, so it may withhold praise only from the flight just flown.
    const bool smoothTouch = !justFlown || StageTransition.bounceUpdates < 36;
    // The rows are independent and several can apply at once. The goodwill figure moves even when
    // the points are those of the special flight type, which replace the normal points and are not
    // added to them.
    const Comment comments[] = {
        {(flags & 1) && calm, "PAXCOM: Hard Landing", -5, -10, 2, 0x8, 0, -2},
        {(flags & 2) && calm, "PAXCOM: Rough Flying", -5, -10, 2, 0x10, 0, -3},
        {(flags & 4) && calm, "PAXCOM: Difficult Breathing", -10, -15, 2, 0x20, 0, -3},
        {(flags & 8) && calm, "PAXCOM: Late Arrival", -3, -6, 2, 0x40, 0, -1},
        {(c & 0x1) && calm, "PAXCOM: Belt Sign Missed", -2, -3, 2, 0x80, 0, -1},
        {(c & 0x2) && calm, "PAXCOM: Belt Sign left on", -2, -3, 2, 0x100, 0, -1},
        {(c & 0x10) && calm, "PAXCOM: Ear Pressure/pain", -3, -4, 3, 0x800, 0, -3},
        {(c & 0x20) && calm, "PAXCOM: Cabin Temperature", -5, -6, 5, 0x1000, 0, -2},
        {(c & 0x4) && calm, "Unbelted PAX injury", -10, -15, 2, 0x2000, 0, -5},
        {(c & 0x8) && calm, "PAXCOM: Poor Service", -5, -5, 2, 0x4000, 0, -1},
        {!OptionSettings.DISABLE_NOTIFICATIONS && (c & 0x100), "FA: No Takeoff Alert", -3, -3, 2, 0x8000, 0, 0},
        {!OptionSettings.DISABLE_NOTIFICATIONS && (c & 0x200) && calm, "FA: No Landing Alert", -3, -3, 2,
         0x10000, 0, 0},
        {(c & 0x400) != 0, "PAXCOM: Smooth Flight!", 2, 5, 2, 0, 0, 1},
        {(c & 0x800) && calm, "PAXCOM: Taxi too fast", -5, -5, 2, 0x20000, 0, -1},
        {(c & 0x40) || niceLegacy, "PAXCOM: Very nice landing", 2, 5, 2, 0, 0, 2},
        {(c & 0x80) && smoothTouch, "PAXCOM: Professional Job", 3, 5, 2, 0, 0, 2},
        {OptionSettings.ENABLE_MSD && (c & 0x8000) && calm, "PAXCOM: Flew too low!", -5, -5, 2, 0, 0x1000, -1},
    };
    for (const Comment& item : comments)
      if (item.on)
        Item(sc, &sc.r, item.text, type == item.typeOf ? item.typed : item.points, item.low, item.high,
             item.goodwill);
  }
  // Emergencies.
  if (rec.InAirport[0] && std::strncmp(rec.InAirport, rec.DST, sizeof rec.InAirport) != 0) {
    // A line worth no points, there to show the landing airport; the precision caps the text at
    // five characters.
    std::snprintf(text, sizeof text, "Landed at %.5s", rec.InAirport);
    Item(sc, &sc.r, text, 0);
  }
  if (!Waived(sc, 0x40000, 0) && bonus != 0 && !(rec.Comment & 0x2000) && rec.Violations != 0 &&
      (rec.FaultAlt > 1999 || cabin != 0))
    Item(sc, &sc.r, "Failed to Declare Emergency", -25, 0x40000, 0);
  if (!Waived(sc, 0x40000, 0) && (rec.EmergencyKind != 0 || (rec.Comment & 0x2000)) && bonus != 0) {
    Item(sc, &sc.r, bonus == 1 ? "Emergency Reported" : "Emergency Declared", 0, 0x40000, 0);
    // Records from before 1.7.0 get the landed bit set here, in the logbook itself. It has to
    // happen before the next test of 0x1000, which decides whether the emergency landing counts as
    // successful.
    if ((rec.Comment & 0x3000) != 0x3000 && writer < 170 && rec.Code[0] != 'X' && rec.Code[1] != 'X')
      rec.Comment |= 0x1000;
  }
  if (!Waived(sc, 0x80000, 0) && cabin != 0 && !(rec.Comment & 0x2000) && rec.EmergencyKind == 0)
    Item(sc, &sc.r, "No response to cabin emergency", -15, 0x80000, 0, -10);
  bool successful = false;
  if ((rec.Comment & 0x1000) && (bonus != 0 || cabin != 0)) {
    // Skips the whole violations block below, including the step that carries s into r. Penalties
    // for the cancellation reasons then show on the sheet and in PenaltyPoints but do not lower
    // the final score.
    successful = true;
    if (bonus == 1) Item(sc, &sc.r, "Landed w/o Incident", 0);
    else Item(sc, &sc.r, "Successful Emergency Landing", bonus < 2 ? 0 : bonus, 0, 0, 5);
  }
  // Cancellations, delays and diversions.
  ScoreSheet.Justified = 0;
  {
    const AirlineConfigRec& a = AirlineConfig;
    const int more = priority ? 10 : 0;
    struct Reason {
      const char* code;
      const char* text;
      int penalty;  // 1 penalty, 0 justified, -1 neither
      int points;
      uint32_t low;
      int goodwill;
      int kind;
    };
    // Needs a weather snapshot first; then one measure at or beyond the airline's limit is enough.
    const bool wxJustified = rec.SnapFlag > 0 &&
                             (rec.SnapVis <= a.LANDVISIBILITY || rec.SnapWind >= a.LANDMAXWIND ||
                              rec.SnapCeil <= a.LANDCEILING || (rec.IcingLevel >= 1 && rec.IcingLevel <= 10) ||
                              rec.SnapFlag > 2);
    const int divert = rec.DeviceFlag160;
    // Without a snapshot the diversion counts as unjustified, as it does with visibility above
    // 2099 and wind below 30. A divert value other than 0 or 1 gives -1, so the flight is neither
    // charged nor marked as justified.
    const int awPenalty = divert == 1   ? 0
                          : divert == 0 ? (((rec.SnapVis > 2099 && rec.SnapWind < 30) || rec.SnapFlag == 0) ? 1 : 0)
                                        : -1;
    // The penalty column is worked out for all rows before the code is looked at, so each
    // expression must hold up for a record of any kind. Priority flights pay 10 more on the first
    // four rows.
    const Reason reasons[] = {
        {"CW", "Unjustified Wx Cancel", wxJustified ? 0 : 1, -25 - more, 0x100000, -5, kScoreItem},
        {"CP", "Cancellation/Pilot Error", 1, -20 - more, 0x200000, -1, kScorePilotError},
        {"CR", "Reassignment/Pilot Error", 1, -25 - more, 0x400000, -1, kScoreItem},
        {"DW", "Unjustified Wx Delay", rec.AvgTAS - rec.AvgGS < rec.MaxHead ? 1 : 0, -20 - more, 0x800000, -1,
         kScoreItem},
        {"DM", "Mechanical Delay", bonus == 0 ? 1 : 0, -20, 0x8000000, 0, kScoreItem},
        {"DP", "Delay/Pilot error", 1, -15, 0x1000000, -1, kScoreItem},
        {"AW", "Unjustified WX diversion", awPenalty, -20, 0x2000000, -1, kScoreItem},
        {"AM", "Diversion for Mech", bonus == 0 ? 1 : 0, -20, 0x4000000, 0, kScoreItem},
        {"AC", "Unjustified emergency divert", cabin == 0 ? 1 : 0, -20, 0x10000000, 0, kScoreItem},
    };
    // The codes are all different, so at most one row applies to a record.
    for (const Reason& reason : reasons) {
      if (!CodeIs(rec, reason.code)) continue;
      if (reason.penalty == 1) Item(sc, &sc.s, reason.text, reason.points, reason.low, 0, reason.goodwill, reason.kind);
      else if (reason.penalty == 0) ScoreSheet.Justified = 1;
    }
  }
  // Violations.
  if (!successful) {
    const OptionSettingsRec& o = OptionSettings;
    const AirlineConfigRec& a = AirlineConfig;
    const int v = rec.Violations;
    // The runway look-ups are a search of the airport table each: only a taxiway violation under
    // the grass policy asks them (a walk of the whole logbook scores every record).
    const bool grassOk = a.POLICYGRASS && (v & 0x1000) && !AirportHasSoftRunways(rec.SRC) &&
                         !AirportHasSoftRunways(rec.DST);
    // Only records written after 1.8.2 are judged on bit 0x800. Together with 0x1000 it means an
    // overrun and alone a missed touchdown zone, so the two rows exclude each other and can share
    // a waiver bit.
    const bool newer = writer > 182;
    struct Violation {
      bool on;
      const char* text;
      int points;
      uint32_t low, high;
      int goodwill;
    };
    const Violation violations[] = {
        {a.POLICYPOS && (v & 0x1), "Failure to report position", -3, 0x20000000, 0, 0},
        {a.POLICYLIGHTS_LL && (v & 0x2), "Lights Not Set Properly", -5, 0x40000000, 0, 0},
        {(v & 0x4) && !o.DISABLE_STD, "Altimeter not STD over TA", -5, 0x80000000u, 0, 0},
        {(v & 0x8) != 0, "Gear damaged", -20, 0, 0x1, 0},
        {(v & 0x10) && !o.DISABLE_GEAR, "Gear speed exceeded", -5, 0, 0x2, 0},
        {(v & 0x20) != 0, "Flaps damaged by overspeed", -20, 0, 0x4, 0},
        {(v & 0x40) && !o.DISABLE_FLAP, "Flaps speed exceeded", -5, 0, 0x8, 0},
        {(v & 0x80) && !o.DISABLE_250, "Exceeded 250K under 10K ft", -5, 0, 0x8, 0},
        {o.ENABLE_MSD && (v & 0x100), "Violated MSD in flight", -20, 0, 0, 0},
        {(v & 0x200) != 0, "Belly Landing", -20, 0, 0x800, -5},
        {a.POLICYFUEL && (v & 0x400) && !o.DISABLE_EXCESS && !ferry, "Excess Fuel on Landing", -5, 0, 0x10, 0},
        {(v & 0x800) && (v & 0x1000) && newer, "Runway Overrun", -20, 0, 0x400, -5},
        {(v & 0x800) && !(v & 0x1000) && newer, "Missed TDZ", -10, 0, 0x400, -1},
        {a.POLICYGRASS && grassOk && (v & 0x1000), "Did not stay on taxiway", -5, 0, 0x40, -1},
        {(v & 0x2000) && !o.DISABLE_SPEED, "A/C Max Speed Exceeded", -10, 0, 0x80, 0},
        {(v & 0x4000) && !o.DISABLE_PROMPT, "Failed to promptly unload", -10, 0, 0x100, -1},
        {(v & 0x8000) && !o.DISABLE_STALL, "Stalled aircraft enroute", -10, 0, 0x200, -5},
    };
    for (const Violation& item : violations)
      if (item.on) Item(sc, &sc.s, item.text, item.points, item.low, item.high, item.goodwill);
    // Done after the loop so that s already holds both the reason penalties and the violations.
    sc.r += sc.s;
  }
  ScoreSheet.PenaltyPoints = -sc.s;
  // Keeps the score from going below zero: with a base of 80, a sum of 95 is cut to 80. A negative
  // sum, where bonuses outweigh penalties, is left alone, so -15 gives 95.
  if (sc.r > base) sc.r = base;
  FinalLine(base - sc.r);
  (void)info;  // the economics table that the information lines read is not loaded by this build
  return base - sc.r;
}

// Call this before a fresh count of goodwill, for instance ahead of a walk through several
// records; otherwise the total includes flights scored earlier.
void ResetFlightScoreState() {
  ScoreSheet = ScoreSheetRec{};
  PaxGoodwill = 0;
  FlightQuality = FlightQualityRec{};
}

}  // namespace vt
