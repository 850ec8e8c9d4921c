// The career evaluation: milestones, promotions, hours, areas of concern, punctuality and awards
// over the current pilot's closed flights, and the letter grades.
#include "Administrator/Operations/Career.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "Foundation/DateTime.h"
#include "Foundation/Logbook.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Record/FlightScore.h"
#include "Record/PilotTotals.h"
#include "WorldData/Airline.h"

namespace vt {

// Turns the current pilot's closed flights into a list of point entries and a running balance,
// both left in MilestoneTable for the pages to read. UpdateCareerMilestones empties the table and
// walks the logbook once, writing first-flight, promotion and hour entries as it goes while
// CountRecord gathers tallies. When the walk ends, the tallies and the final PilotTotals feed the
// concerns, punctuality and awards. Points reach the balance through AddEntry. The percentages
// divide by the number of closed flights, so those three steps run only when there is at least
// one.
MilestoneTableRec MilestoneTable;

namespace {

// The current pilot's number is narrowed to 16 bits before the comparison, so two profile ids that
// differ only above bit 15 match the same records.
bool PilotsClosed(const logrec& r) {
  return r.Status == 1 && r.PilotNo == static_cast<uint16_t>(ProfileSettings.CurrentPilot);
}

// The attribute makes the compiler check the arguments from the third on against the format in the
// second, since the entry texts mix %s and %d freely.
void AddEntry(int points, const char* format, ...) __attribute__((format(printf, 2, 3)));
void AddEntry(int points, const char* format, ...) {
  MilestoneTableRec& t = MilestoneTable;
  // The balance moves before the capacity test, so once kMaxMilestones entries are stored a
  // further one loses its text but its points still count.
  t.Balance += points;
  if (t.Count >= kMaxMilestones) return;
  MilestoneEntry& e = t.Entry[t.Count++];
  va_list args;
  va_start(args, format);
  // A text longer than the entry's buffer is cut to 255 characters and still ends in a null.
  std::vsnprintf(e.Text, sizeof e.Text, format, args);
  va_end(args);
  e.Points = points;
}

const char* RecordDate(const logrec& r) {
  // OutYear can be negative as a flag (CountRecord tests its sign), so its absolute value is the
  // year. The result is the shared DateText buffer, overwritten by the next date formatted; the
  // callers here hand it straight to AddEntry, which copies the characters.
  FormatDateTime(std::abs(r.OutYear), r.OutDay, r.OutHour, r.LogOutMin);
  return DateText;
}

// The walk behind CountRecentMarks and CountRecentComments; `word` is a callable that picks which
// word of the record is tested.
template <typename Word>
int CountRecent(Word word, uint32_t bits, int n, uint32_t exceptLow, uint32_t exceptHigh) {
  int seen = 0, count = 0;
  // The test is seen <= n, so n + 1 closed flights are examined: n = 10 looks at the newest 11.
  // Records of other pilots or with another status are passed over without using up the window.
  for (int i = LogCount - 1; i >= 0 && seen <= n; --i) {
    const logrec& r = Logbook[i];
    if (!PilotsClosed(r)) continue;
    ++seen;
    const uint32_t low = static_cast<uint32_t>(r.PenaltyWaivers);
    const uint32_t high = static_cast<uint32_t>(r.PenaltyWaivers >> 32);
    // A record counts once however many of the bits it has, and a single matching waiver bit takes
    // it out.
    if ((word(r) & bits) != 0 && (low & exceptLow) == 0 && (high & exceptHigh) == 0) ++count;
  }
  return count;
}

// One kind of area of concern: the word and bits that mark it, the appeal masks that waive it, its
// minimum count, its mild band, its severe level and the texts.
struct ConcernKind {
  int commentWord;  // 0 the violation word, 1 the comment word
  // Any one of these bits marks the record; a row with two bits, such as the seat belt sign, still
  // counts a flight once.
  uint32_t bits;
  uint32_t waiveLow, waiveHigh;
  int quarterRule;  // a quarter of the waived marks is taken off the count
  int needs;        // c must exceed this
  // Whole percentages of the closed flights. In each row severeFrom is mildHigh + 1, so a
  // percentage from mildLow upward falls in exactly one band; keep that when changing a row, or
  // some percentages would match neither.
  int mildLow, mildHigh, severeFrom;
  const char* mildText;
  int mildPoints;
  // Used as the format string itself, so a literal percent sign must be doubled here, while
  // mildText is printed through %s and needs no doubling. Both texts spell out their points, which
  // must be kept equal to mildPoints and severePoints.
  const char* severeText;  // may hold one %d (the percentage)
  int severePoints;
};

// The row order matters: AreasOfConcern treats row 0 as the position reports and finds the two
// warning rows by index, and Counts holds one slot per row.
constexpr ConcernKind kConcerns[] = {
    {0, 0x1, 0x20000000, 0, 1, 4, 5, 8, 9,
     "You need to work on correctly reporting your position according to company rules. (-20)", -20,
     "You are failing to report your current position too often. (-40)", -40},
    {0, 0x2, 0x40000000, 0, 1, 2, 10, 14, 15, "You need to work on setting your aircraft lights properly. (-20)", -20,
     "You appear to have a serious problem setting your lights according to company policy. (-40)", -40},
    {0, 0x80, 0, 0x8, 1, 1, 6, 9, 10,
     "Speed control is important.  Keep your speed under 250 knots when flying below 10,000 feet. (-20)", -20,
     "You have a serious problem controlling the speed of your aircraft according to company policy. (-40)", -40},
    {0, 0x4, 0x80000000u, 0, 0, 2, 6, 9, 10,
     "Work on remembering to set your altimeter to standard over transition altitude. (-10)", -10,
     "You must remember to set your altimeter to standard pressure above transition altitude. (-20)", -20},
    {0, 0x40, 0, 0x8, 0, 1, 4, 5, 6,
     "You have risked damage to your aircraft more than once by exceeding the flap safe speed. (-20)", -20,
     "Exceeding safe flap speed is a serious hazard, and you have a problem with doing just that. (-50)", -50},
    {0, 0x10, 0, 0x2, 0, 1, 3, 4, 5, "You have risked damage to your aircraft by exceeding the gear-down safe speed. (-20)",
     -20, "Safety of flight demands that you not exceed safe gear-down speed and you have done it repeatedly. (-50)",
     -50},
    {0, 0x1000, 0, 0x40, 0, 2, 4, 7, 8, "You have a tendency to allow your aircraft to taxi off-runway. (-20)", -20,
     "You must be more careful about not leaving the runway when taxiing. (-40)", -40},
    {1, 0x3, 0x180, 0, 0, 2, 5, 8, 9,
     "Passengers have filed several complaints about your management of the seat belt sign. (-20)", -20,
     "Numerous complaints (%d%%) have been received about your failure to manage the seat belt signs properly. (-40)",
     -40},
    {1, 0x8, 0x4000, 0, 0, 2, 5, 9, 10,
     "Complaints have been received about the timing of the cabin service on your flights. (-20)", -20,
     "Many complaints (%d%%) have been received about the poor timing of the cabin service. (-40)", -40},
    {1, 0x10, 0x800, 0, 0, 2, 4, 7, 8,
     "We have received complaints about ear pain due to your not limiting your high rate of climb/descent. (-20)", -20,
     "When flying unpressurized airplanes you MUST limit your rate of climb or descent to under 700 FPM. (-40)", -40},
    {1, 0x100, 0x8000, 0, 0, 2, 5, 9, 10,
     "Cabin crew members on your flights report that you have repeatedly failed to warn them of takeoff. (-20)", -20,
     "There have been an alarming number of complaints from cabin crew (%d%%) about not being alerted on takeoff. (-40)",
     -40},
    {1, 0x200, 0x10000, 0, 0, 2, 5, 9, 10,
     "Cabin crew members on your flights report that you have repeatedly failed to warn them before landing. (-20)",
     -20,
     "There have been an alarming number of complaints from cabin crew (%d%%) about not being alerted before landing. "
     "(-40)",
     -40},
    {1, 0x800, 0x20000, 0, 1, 2, 4, 7, 8,
     "Reports indicate some passengers and crew are alarmed about how fast you are taxiing your aircraft. (-20)", -20,
     "Numerous (%d%%) complaints from passengers and/or crew about you taxiing far too fast.  (-50)", -50},
};
// These are row indexes into kConcerns, counted from 0; inserting or removing a row above them
// means changing both numbers.
constexpr int kTakeoffWarning = 10;  // the takeoff and landing warnings share one count
constexpr int kLandingWarning = 11;

// Picked by the number of closed flights modulo 8, so the modulus in AreasOfConcern must follow
// the size of this list.
constexpr const char* kInsults[8] = {
    "Do understand that your recent application to become an ATC controller will likely now not be taken favorably.",
    "Studies show that janitorial service workers have far less stress in their lives than do airline crew members.",
    "Considering a career change??  Librarians generally don't break things quite as often as you seem to.",
    "Please let us know if we could facilitate your transfer to another airline.  Our phones are open 24 / 7.",
    "Do you imagine it might help if you were to cut back on the pre-flight double martinis??",
    "If you feel your recent performance dip is stress related, we do have free company-wide yoga sessions.",
    "It's been noted that social media sites have photographs of you tagged #ScaryPilot - can you explain??",
    "Several members of our HR Department feel you might need counseling and / or better eyeglasses.",
};

// Each step earns a tenth of its hours, from 5 points at 50 to 1000 points at 10000. Ascending
// order keeps the entries in order when one flight crosses two steps.
constexpr int kHourSteps[] = {50, 100, 250, 500, 750, 1000, 1500, 2000, 3000, 5000, 7500, 10000};

// Complaint bits of the comment word that leave a passenger unsatisfied.
constexpr uint32_t kComplaintBits = 0x1 | 0x2 | 0x4 | 0x8 | 0x10 | 0x20 | 0x800;

// Tallies of one evaluation, filled by CountRecord flight by flight and read after the walk. For
// each row of kConcerns a marked flight lands either in marks or in waived, not in both.
struct Counts {
  int marks[std::size(kConcerns)] = {};
  int waived[std::size(kConcerns)] = {};
  int msd = 0;
  int late = 0, onTimeCounted = 0;
  int scheduledOnTime = 0;
  int ferry = 0;
  int nice = 0, smooth = 0;
  int faultLandings = 0, cabinLandings = 0;
  int accidents = 0;
  int paxFlights = 0, satisfiedFlights = 0, satisfiedPax = 0;
  int busySeries = 0;
  int excellent = 0, awesomeness = 0;
};

// The day number of a record's OUT date (for runs of consecutive days).
long DayNumber(const logrec& r) { return std::abs(r.OutYear) * 366L + r.OutDay; }

void CountRecord(const logrec& r, int score, Counts& c) {
  const uint32_t low = static_cast<uint32_t>(r.PenaltyWaivers);
  const uint32_t high = static_cast<uint32_t>(r.PenaltyWaivers >> 32);
  for (size_t k = 0; k < std::size(kConcerns); ++k) {
    const ConcernKind& kind = kConcerns[k];
    const uint32_t word = kind.commentWord ? r.Comment : r.Violations;
    if ((word & kind.bits) == 0) continue;
    if ((low & kind.waiveLow) || (high & kind.waiveHigh)) ++c.waived[k];
    else ++c.marks[k];
  }
  if (OptionSettings.ENABLE_MSD && (r.Violations & 0x100)) ++c.msd;
  // Lateness is judged for code '-' flights outside an emergency, and not when the lowest waiver
  // bit is set.
  if (r.Code[0] == '-' && !r.EmergencyFlag && !(low & 1)) {
    int late = 0;
    const int d = OnTimeTolerance(r.ETE, r.Minutes, &late, nullptr);
    ++c.onTimeCounted;
    // A negative d is compared with the tolerance OnTimeTolerance stored in `late`: with a
    // tolerance of 10, d = -15 counts and d = -10 does not.
    if (d < 0 && -d > late) ++c.late;
  }
  if (AirlineConfig.SCORELOCAL && r.Arrival >= 0 && !r.EmergencyFlag) {
    // Arrival is a clock time written as hhmm: 1435 becomes 14 * 60 + 35 = 875 minutes. A negative
    // Arrival is excluded above.
    const int scheduled = r.Arrival / 100 * 60 + r.Arrival % 100;
    // A record with a negative OutYear takes its arrival time from InHour and Min, the others from
    // the separate local fields.
    int actual = r.OutYear < 0 ? r.InHour * 60 + r.Min : r.LocalInHour * 60 + r.LocalInMin;
    // Carries an arrival past midnight into the next day. Scheduled 2358 is minute 1438 and an
    // actual 0002 is minute 2; 2 is below 718, so it becomes 1442, four minutes off and on time.
    if (actual < scheduled - 720) actual += 1440;
    if (std::abs(scheduled - actual) <= 5) ++c.scheduledOnTime;
  }
  if (r.Type == 3 || (r.Special & 8)) ++c.ferry;
  if (r.Comment & 0x40) ++c.nice;
  if (r.Comment & 0x400) ++c.smooth;
  // A landing counts for the emergency awards when the code does not begin with 'X' and comment
  // bit 0x1000 is set. The same landings are later set against the accidents.
  const bool safe = r.Code[0] != 'X' && (r.Comment & 0x1000);
  if (safe && r.Fault > 0) ++c.faultLandings;
  if (safe && r.Medical != 0) ++c.cabinLandings;
  // One flight adds at most one accident, even when several of these signs are present.
  if (r.Code[0] == 'X' || (r.Violations & 0x200) || (r.Violations & 0x8000)) ++c.accidents;
  if (r.PAX > 0 && r.Code[0] != 'X') {
    ++c.paxFlights;
    if ((r.Comment & kComplaintBits) == 0) {
      ++c.satisfiedFlights;
      c.satisfiedPax += r.PAX;
    }
  }
  // Only the part above 100 is added up: scores of 104 and 112 give two excellent flights and 16
  // points.
  if (score > 100) {
    ++c.excellent;
    c.awesomeness += score - 100;
  }
}

// Runs of seven consecutive days each with a flight, counted once per full run of seven.
int BusyBeaverSeries() {
  // Relies on the logbook being in date order, because each flight's day is compared only with the
  // day before it in the walk.
  int series = 0, run = 0;
  // A starting value that no real day number follows, so the first flight begins a run at 1.
  long lastDay = -10;
  for (int i = 0; i < LogCount; ++i) {
    const logrec& r = Logbook[i];
    if (!PilotsClosed(r)) continue;
    const long day = DayNumber(r);
    // Further flights on the same day neither extend nor break the run.
    if (day == lastDay) continue;
    run = (day == lastDay + 1) ? run + 1 : 1;
    lastDay = day;
    if (run == 7) {
      ++series;
      // Starting again from 0 makes the series disjoint: 13 consecutive days give one, 14 give
      // two.
      run = 0;
    }
  }
  return series;
}

// Adds the negative entries. `flights` must be above zero, since the percentages divide by it;
// UpdateCareerMilestones calls this only then.
void AreasOfConcern(const Counts& c, int flights) {
  MilestoneTableRec& t = MilestoneTable;
  // Heavier entries raise the allowance faster: -40 adds 2, -50 adds 3, and -100 or -150 adds 5.
  auto grow = [&](int points) { t.InsultAllowance += points <= -100 ? 5 : points <= -50 ? 3 : 2; };
  const bool insults = OptionSettings.ALLOW_INSULTS == 1;
  const int warnings = c.marks[kTakeoffWarning] + c.marks[kLandingWarning];
  for (size_t k = 0; k < std::size(kConcerns); ++k) {
    const ConcernKind& kind = kConcerns[k];
    if (k == 0 && !AirlineConfig.POLICYPOS) continue;
    // Both warning rows are measured by the same sum, so two missed takeoff warnings and one
    // missed landing warning give each row a count of 3, above its minimum of 2. The recent check
    // below still looks at the row's own bit.
    int count = (k == kTakeoffWarning || k == kLandingWarning) ? warnings : c.marks[k];
    // Integer division, so fewer than four waived marks take nothing off; 9 marks with 8 waived
    // leave 7.
    if (kind.quarterRule) count = std::max(count - c.waived[k] / 4, 0);
    if (count <= kind.needs) continue;
    // Rounded down: 5 marks in 60 flights are 8 percent, the top of the mild band for position
    // reports.
    const int p = count * 100 / flights;
    const uint32_t word = kind.bits;
    auto recent = [&](int n) {
      return kind.commentWord ? CountRecentComments(word, n, kind.waiveLow, kind.waiveHigh)
                              : CountRecentMarks(word, n, kind.waiveLow, kind.waiveHigh);
    };
    if (p >= kind.severeFrom) {
      // A severe percentage with no mark in the last 16 closed flights adds nothing at all; it
      // does not drop to the mild text. This lets old habits stop costing points before the
      // percentage has recovered.
      if (recent(15) > 0) {
        // Rows without a %d ignore the extra argument, so one call serves every row.
        AddEntry(kind.severePoints, kind.severeText, p);
        if (insults) grow(kind.severePoints);
      }
    } else if (p >= kind.mildLow && p <= kind.mildHigh && recent(10) > 0) {
      AddEntry(kind.mildPoints, "%s", kind.mildText);
    }
  }
  // Judged by the plain number of flights, not by percentage: one costs nothing, two cost 100 and
  // more cost 150.
  if (c.msd == 2)
    AddEntry(-100, "%s",
             "You have more than one violation of local regulations of Minimum Safe Distances in-flight.  You must stop "
             "this. (-100)");
  if (c.msd > 2) {
    AddEntry(-150, "%s",
             "You have repeatedly violated regulations about Minimum Safe Distances in-flight and risk dismissal if you "
             "continue! (-150)");
    if (insults) grow(-150);
  }
  // Accidents, less the safe landings that show the pilot can handle an emergency.
  const int a = std::max(c.accidents - (c.faultLandings + c.cabinLandings), 0);
  // The cost grows with the remaining count: 3 accidents less 1 safe landing leave 2 and cost 100.
  // From 5 on each costs 100, so 5 cost 500.
  if (a >= 1 && a <= 4)
    AddEntry(-50 * a, "Your handling of your aircraft raises serious questions about your ability to fly safely. (%d)",
             -50 * a);
  if (a >= 5) {
    AddEntry(-100 * a, "You are at risk of dismissal due to your accidents / near-accidents. (%d)", -100 * a);
    if (insults) grow(-100);
  }
  // Diversions among the last 20 flights (code "AO" not counted), once more than 10 are logged.
  if (flights > 10) {
    // This window is exactly 20 closed flights, and three diversions within it are the first to
    // cost points, 30 in all.
    int seen = 0, diversions = 0;
    for (int i = LogCount - 1; i >= 0 && seen < 20; --i) {
      const logrec& r = Logbook[i];
      if (!PilotsClosed(r)) continue;
      ++seen;
      if (r.Code[0] == 'A' && r.Code[1] != 'O') ++diversions;
    }
    if (diversions > 2)
      AddEntry(-10 * diversions,
               "You seem to have a pattern of diverting from your scheduled flight plan. This costs the airline each "
               "time! (%d)",
               -10 * diversions);
  }
  // One -100 entry gives an allowance of 5 and is not enough; three severe entries of -40 give 6
  // and are. The choice depends on the flight count, so the same text returns until another flight
  // is closed.
  if (insults && t.InsultAllowance > 5) AddEntry(-1, "%s", kInsults[flights % 8]);
}

void Punctuality(const Counts& c, int flights) {
  // Rounded down, so one late flight in 200 gives 0 percent yet still misses the perfect award,
  // which tests the count itself.
  const int l = c.late * 100 / flights;
  if (c.late == 0) {
    AddEntry(150, "%s", "Special Award: Punctuality - On time every time!  Congratulations! (+150)");
  } else if (l <= 10) {
    // The bonus grows with the flights flown: 40 flights with 2 late give 40 - 5 + 100 = 135, and
    // with 3 late 40 - 7 + 75 = 108.
    const int points = flights - l + (l > 5 ? 75 : 100);
    AddEntry(points, "Special Award: Punctuality - %d percent Ontime! (+%d)", 100 - l, points);
  } else if (l >= 30 && l <= 39) {
    // Late shares from 11 to 29 percent match no branch and leave the balance as it is.
    AddEntry(-20, "Your On-time percentage is somewhat low at %d percent. (-20)", 100 - l);
  } else if (l >= 40 && l <= 49) {
    AddEntry(-40, "Your On-time percentage is low at %d percent and needs to be improved. (-40)", 100 - l);
  } else if (l >= 50 && l <= 59) {
    AddEntry(-60, "Your On-time percentage is very low at %d percent and must be improved. (-60)", 100 - l);
  } else if (l >= 60) {
    AddEntry(-100, "Your On-time percentage is unacceptably low at %d percent and places you at risk. (-100)", 100 - l);
  }
}

void Awards(const Counts& c, int flights, int hours) {
  if (c.excellent > 0)
    AddEntry(c.awesomeness, "Special Award: Awesomeness - Score Higher than 100 on %d Flights: (+%d)", c.excellent,
             c.awesomeness);
  if (c.faultLandings == 1)
    AddEntry(100, "%s", "Special Award: Steady Nerves - Safe landing with a serious mechanical fault. (+100)");
  if (c.faultLandings > 1)
    AddEntry(200, "%s", "Special Award: Authentic Hero - More than one safe landing with a serious mechanical fault! (+200)");
  const int series = BusyBeaverSeries();
  if (series == 1)
    AddEntry(25, "Special Award: Busy Beaver - At least one flight flown per day across a seven-day period: (+%d)", 25);
  if (series > 1)
    AddEntry(25 * series,
             "Special Award: Busy Beaver - At least one flight flown per day across a seven-day period %d times: (+%d)",
             series, 25 * series);
  if (c.cabinLandings == 1)
    AddEntry(100, "%s", "Special Award: Lifesaver - Safe landing with a cabin emergency. (+100)");
  if (c.cabinLandings > 1)
    AddEntry(200, "%s", "Special Award: Calm Under Pressure - More than one safe landing with a cabin emergency! (+200)");
  if (c.scheduledOnTime > 0)
    AddEntry(c.scheduledOnTime, "Special Award: Clock Watcher - On time with scheduled arrival on %d flights. (+%d)",
             c.scheduledOnTime, c.scheduledOnTime);
  // Landing percentages wait for more than 50 hours, so a few good first flights do not earn them.
  // The smooth award is tested apart from the nice ones and can come on top.
  if (hours > 50) {
    const int nice = c.nice * 100 / flights;
    if (nice >= 30 && nice <= 39) AddEntry(50, "%s", "Special Award: Smooth Lander - Over 30 percent nice landings! (+50)");
    if (nice >= 40) AddEntry(70, "%s", "Special Award: Smooth as Silk - Over 40 percent nice landings! (+70)");
    if (c.smooth * 100 / flights >= 50)
      AddEntry(100, "%s", "Special Award: Landing Master - Over 50 percent smooth landings! (+100)");
  }
  if (hours > 60 && c.paxFlights > 0) {
    // Measured against flights with passengers, not all flights. With 30 of 50 satisfied and 4500
    // satisfied passengers the award is 60 + 4 + 30 = 94; below 41 percent there is none.
    const int s = c.satisfiedFlights * 100 / c.paxFlights;
    const int extra = c.satisfiedPax / 1000;
    if (s >= 41 && s <= 59)
      AddEntry(s + extra + 10, "Special Award: Passenger Satisfaction at %d%% percent. (+%d)", s, s + extra + 10);
    else if (s >= 60 && s <= 88)
      AddEntry(s + extra + 30, "Special Award: Passenger Satisfaction at %d%% percent! (+%d)", s, s + extra + 30);
    else if (s > 88)
      AddEntry(std::min(s, 100) + extra + 50, "Special Award: Passenger Satisfaction at over 88%% percent! (+%d)",
               std::min(s, 100) + extra + 50);
  }
  // One point per ferry flight from 5 to 19, two from 20 on: 19 flights earn 19 points and 20 earn
  // 40.
  if (c.ferry >= 5 && c.ferry < 20)
    AddEntry(c.ferry, "Special Award: Ferry Flier - Helping your airline keep moving! (+%d)", c.ferry);
  if (c.ferry >= 20)
    AddEntry(2 * c.ferry, "Special Award: Ferry Master - Helping your airline keep moving! (+%d)", 2 * c.ferry);
}

}  // namespace

void ScoreToGrade(int score, char* grade, int size) {
  struct Band {
    int from;
    const char* text;
  };
  constexpr Band kBands[] = {{96, "A+"}, {93, "A"}, {90, "A-"}, {87, "B+"}, {84, "B"}, {81, "B-"}, {78, "C+"},
                             {75, "C"},  {72, "C-"}, {69, "D+"}, {65, "D"}, {60, "D-"}};
  const char* text = "F";
  // The first band reached wins, so the table must stay in descending order. 95 gives "A", scores
  // above 100 give "A+", and anything below 60, negatives included, stays "F".
  for (const Band& b : kBands) {
    if (score >= b.from) {
      text = b.text;
      break;
    }
  }
  if (grade && size > 0) std::snprintf(grade, static_cast<size_t>(size), "%s", text);
}

int CountRecentMarks(uint32_t bits, int n, uint32_t exceptLow, uint32_t exceptHigh) {
  return CountRecent([](const logrec& r) { return static_cast<uint32_t>(r.Violations); }, bits, n, exceptLow,
                     exceptHigh);
}

int CountRecentComments(uint32_t bits, int n, uint32_t exceptLow, uint32_t exceptHigh) {
  return CountRecent([](const logrec& r) { return static_cast<uint32_t>(r.Comment); }, bits, n, exceptLow, exceptHigh);
}

// Adds up the positive LegCarry values of the pilot's records whatever their Status, unlike the
// evaluation, which takes closed flights.
int AppealPointsSpent() {
  int spent = 0;
  for (int i = 0; i < LogCount; ++i)
    if (Logbook[i].PilotNo == static_cast<uint16_t>(ProfileSettings.CurrentPilot) && Logbook[i].LegCarry > 0)
      spent += Logbook[i].LegCarry;
  return spent;
}

// Can be negative, as nothing is clamped. A balance of 250 with a minimum of 100 and 30 points
// spent leaves 120.
int AppealPointsAvailable(int balance) {
  return balance - OptionSettings.QP_MINIMUM_TO_APPEAL - AppealPointsSpent();
}

int UpdateCareerMilestones() {
  // Without this reset a second call would add the same entries and points again.
  MilestoneTable = MilestoneTableRec{};
  Counts c;
  int flights = 0, highestLevel = 0, hours = 0;
  char grade[8];
  PilotTotalsWalk walk;
  BeginPilotTotals(walk);
  for (int i = 0; i < LogCount; ++i) {
    const logrec& r = Logbook[i];
    if (!PilotsClosed(r)) continue;
    if (flights == 0)
      AddEntry(10, "%s Flight %d - First Flight with %s. (+10)", RecordDate(r), r.Logno, AirlineConfig.NAME);
    ++flights;
    // Read before StepPilotTotals advances PilotTotals. Taken afterwards it would equal the new
    // total and no hour step would ever be seen as crossed.
    const int hoursBefore = PilotTotals.Hours;
    const int score = StepPilotTotals(walk, i);
    const int level = PilotTotals.Level;
    // Comparing with the highest level so far means a pilot who drops and climbs back is not
    // rewarded twice, and a jump of two levels gives one entry. The upper bound also limits the
    // index into PayLevelName.
    if (level > highestLevel && level <= 9) {
      highestLevel = level;
      ScoreToGrade(PilotTotals.LevelAverage, grade, sizeof grade);
      AddEntry(50, "%s Flight %d - Promotion to level %d, %s with a score of %d (%s). (+50)", RecordDate(r), r.Logno,
               level + 1, AirlineConfig.PayLevelName[level], PilotTotals.LevelAverage, grade);
    }
    hours = PilotTotals.Hours;
    // A single flight can cross several steps: going from 48 to 101 hours would add both the 50
    // and the 100 entry.
    for (int step : kHourSteps)
      if (hoursBefore < step && hours >= step)
        AddEntry(step / 10, "%s Flight %d - Flown %d hours. (+%d)", RecordDate(r), r.Logno, step, step / 10);
    CountRecord(r, score, c);
  }
  MilestoneTable.ClosedFlights = flights;
  if (flights > 0) {
    AreasOfConcern(c, flights);
    // PilotTotals now holds the state after the last flight, so a pilot at level 0 is neither
    // rewarded nor charged for punctuality.
    if (PilotTotals.Level > 0) Punctuality(c, flights);
    Awards(c, flights, hours);
  }
  return MilestoneTable.Balance;
}

void ResetCareerState() { MilestoneTable = MilestoneTableRec{}; }

}  // namespace vt
