// The loading and unloading driver (LoadingDriver.h).
#include "Monitor/LoadingDriver.h"

#include <cstdio>

#include "Cabin/CrewSpeech.h"
#include "Cabin/ItemTypes.h"
#include "Cabin/LoadMaps.h"
#include "Cabin/LoadSheet.h"
#include "Cabin/Loader.h"
#include "Cabin/PendingCabin.h"
#include "Cabin/SoundOutput.h"
#include "Cabin/StationReaders.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Units.h"
#include "Monitor/Exits.h"
#include "Monitor/MonitorState.h"
#include "Monitor/PendingMonitor.h"
#include "Monitor/Readiness.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/PendingGauge.h"
#include "WorldData/LoadingState.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/PendingAircraft.h"
#include "WorldData/Schedule.h"
#include "Foundation/LoadRunMarks.h"
#include "Foundation/PageState.h"
#include "Foundation/CallTable.h"
#include "Monitor/DeviceCalls.h"

namespace vt {

// Takes the current leg's manifest aboard unit by unit and, after arrival, counts the passengers
// off, one step per call of LoadingDriver. A load step prepares the run if needed, then either
// finishes it, takes the next unit (TakeUnit) or counts down (RunCountdown) until the pending unit
// goes to Loader. Loading moves only at monitor stage 2 and unloading from stage 6, so the two
// never step in the same update. LoadRun and UnloadRun carry the state between updates, while
// LoadRunMarks holds the active, suspended and failed marks of the load.
LoadRunRec LoadRun;
SavedLoadRec SavedLoad;
UnloadRunRec UnloadRun;

namespace {

constexpr int kPageLoadSuspended = 34;
constexpr int kFirstCountdown = 128;
constexpr int kGateSoundPassengers = 40;
constexpr int kBoardingUnderway = 5;
constexpr int kGsxDeboardingUnderway = 5;

bool LogLines() { return OptionSettings.DISABLE_LOG_LOADING < 3; }
bool SimLoads() { return AircraftConfig.SIMLOAD == 1; }
// With SIMLOAD 1 even a profile that asks for instant loading still goes through the manifest's
// units.
bool InstantWithoutSimLoad() { return InstantLoading() && !SimLoads(); }
int Attendants() { return AircraftConfig.ATTENDANTS > 0 ? AircraftConfig.ATTENDANTS : 0; }

// A leg number outside the table falls back to leg 0, so the reference is valid for any value of
// CurrentFlight.Leg.
const ManifestLeg& Leg() {
  int leg = CurrentFlight.Leg;
  if (leg < 0 || leg >= kManifestLegs) leg = 0;
  return ManifestTable.Leg[leg];
}
// Clamped to 0..kManifestLines because the result bounds the indexes into Line and
// LoadRun.Remaining.
int LineCount() {
  const int n = Leg().LineCount;
  return n < 0 ? 0 : (n > kManifestLines ? kManifestLines : n);
}

void StopGateSound() {
  SS("ss_pax");
  LoadRun.GateSound = 0;
  SoundState.PaxSoundOn = 0;
}

// Sets Boarded to the full passenger count whatever the steps reached. Sequence stays complete,
// which makes LoadStep prepare afresh if the run is activated again.
void FinishLoad() {
  LoadRunMarks.Active = 0;
  LoadRun.Sequence = kLoadSequenceComplete;
  StopGateSound();
  LoadRun.Boarded = LoadRun.PassengerCount;
  LoadingState.BoardedPassengers = LoadRun.Boarded;
  LoadRun.BoardingComplete = 1;
}

// Rebuilds LoadRun from the manifest, puts the preload aboard and sets the first countdown. It can
// also complete the whole load, so the caller must look at Sequence afterwards.
void Prepare() {
  LoadRun = LoadRunRec{};
  LoadRun.Prepared = 1;
  ResetBoardingPlays();  // the boarding sounds' play counters start again with each loading
  LoadRun.Sequence = kLoadSequencePreparing;
  GsxStartupMark = 0;
  ReadPayloadStations();
  ReadFuelTanks(0);
  ParseStationTags();
  LoadingState.RequestedFuel = CurrentFlight.Fuel;
  LoadingState.RequestedCargo = CurrentFlight.Payload;
  LoadingState.FuelLoaded = 0;
  LoadingState.CargoLoaded = 0;
  const ManifestLeg& leg = Leg();
  const int lines = LineCount();
  if (LogLines())
    LogFormat("Load prepare.  TotalFuel=%d, TotalCargo=%d, ManItems=%d.", CurrentFlight.Fuel, CurrentFlight.Payload,
              lines);
  for (int i = 0; i < lines; ++i) {
    const ManifestLine& l = leg.Line[i];
    if (LogLines())
      LogFormat("Manifest line=%d Sequence=%d, Qty=%d Pounds=%d Item=%s.", i, i, l.Count, l.Weight, l.Description);
    // A negative count is taken as 0, so it can't reduce the totals that decide when the run is
    // finished.
    LoadRun.Remaining[i] = l.Count > 0 ? l.Count : 0;
    LoadRun.ItemTotal += LoadRun.Remaining[i];
    if (l.Kind == kLinePassengers)
      LoadRun.PassengerCount += LoadRun.Remaining[i];
    else
      LoadRun.CargoWeight += l.Weight;
  }
  if (LogLines())
    LogFormat("Manifest items total=%d PAX=%d Cargo/Fixed=%d.", LoadRun.ItemTotal, LoadRun.PassengerCount,
              LoadRun.CargoWeight);
  if (!InstantLoading()) {
    int cls = AircraftConfig.VOLUMECLASS;
    if (cls < 0) cls = 0;
    if (cls > 4) cls = 4;
    // The preload is a percentage of the cargo weight, chosen by the aircraft's volume class:
    // 20000 pounds at 30 percent puts 6000 aboard at once. With LoadMapBolting set, all of the
    // cargo weight is preloaded.
    LoadRun.Preload = LoadMapBolting ? LoadRun.CargoWeight : LoadRun.CargoWeight * ProfileSettings.PreloadPct[cls] / 100;
  }
  LoadMapBolting = 0;  // the restored flight's first loading run has taken its preload
  // A saved load replaces the preload worked out above, and clearing the flag makes it count for
  // one run only.
  if (SavedLoad.Saved) {
    LoadRun.Preload = SavedLoad.LoadedWeight;
    SavedLoad.Saved = 0;
  }
  // The passenger count is only ever lowered here, to the number of people the station total can
  // stand for: 17000 pounds at 170 each allows 100. The test for a positive weight also prevents a
  // division by zero.
  if (SimLoads() && WeightOfHumans > 0) {
    GetPayloadStationCount();
    const int aboard = PayloadStationTable.Total / WeightOfHumans;
    if (aboard < LoadRun.PassengerCount) LoadRun.PassengerCount = aboard;
  }
  LoadRun.LoadedItems = 0;
  LoadRun.LoadedWeight = LoadRun.Preload;
  LoadRun.Countdown = kFirstCountdown;
  LoadRun.Cursor = 0;
  BLS(CurrentFlight.Leg);
  // When the preload covers the whole payload, fuel and payload go to Loader in one call and no
  // unit is taken one by one.
  if (LoadRun.Preload >= CurrentFlight.Payload && !InstantLoading()) {
    Loader(2, CurrentFlight.Fuel, CurrentFlight.Payload, 3, -1);
    FinishLoad();
  } else if (LoadRun.Preload > 0) {
    Loader(2, 0, LoadRun.Preload, 8, kLineOther);  // the part put aboard at once
  }
  if (LogLines())
    LogFormat("Loader Init Complete. Seq=%d Pre=%d Pay=%d.", LoadRun.Sequence, LoadRun.Preload, CurrentFlight.Payload);
}

// The add-on boards the passengers itself while its boarding runs and its count is not reached.
bool GroundServiceBoards() {
  // While this holds, TakeUnit takes nothing and RunCountdown leaves the countdown where it is, so
  // cargo units wait as well.
  return OptionSettings.HONOR_OTHER_GROUND_SERVICES != 0 && AircraftSignals.GsxBoarding == kBoardingUnderway &&
         LoadRun.Boarded < GsxPassengers.Total;
}

void DrawPassengerCountdown() {
  // The last passenger gets no pause, so TakeUnit hands that unit over in the same update.
  if (LoadRun.Boarded >= LoadRun.PassengerCount) {
    LoadRun.Countdown = 0;
  } else if (OptionSettings.HONOR_OTHER_GROUND_SERVICES != 0 && AircraftSignals.GsxBoarding == kBoardingUnderway) {
    LoadRun.Countdown = 0;
  } else if (LoadRun.PairFirst) {
    // The two waits of a pair share one random number, so their sum is fixed. With an interval of
    // 40 and a draw of 12 the waits are 52 and 18, always 70 together.
    LoadRun.PairRandom = RandomBelow(30);
    LoadRun.Countdown = PassengerInterval(LoadRun.PassengerCount) + LoadRun.PairRandom;
    LoadRun.PairFirst = 0;
    LoadRun.FirstPair = 1;
  } else {
    LoadRun.Countdown = 30 - LoadRun.PairRandom;
    LoadRun.PairFirst = 1;
  }
}

// The countdown has run out: check the aircraft, then take the next unit of the cursor's line.
void TakeUnit() {
  // A positive result suspends the run before any unit is touched, so nothing is lost.
  // LoadingDriver then skips the load until Suspended is cleared.
  if (ReadyToLoadCheck() > 0) {
    LoadRunMarks.Suspended = 1;
    StopGateSound();
    SetPage(kPageLoadSuspended);
    CallSlot(DeviceCalls.DrawVcduPage);
    return;
  }
  // Passengers wait until the number of units taken equals the number of other items: with 180
  // items and 150 passengers, boarding opens after 30.
  if (!LoadRun.PaxTurn && LoadRun.LoadedItems >= LoadRun.ItemTotal - LoadRun.PassengerCount) {
    LoadRun.PaxTurn = 1;
    if (LoadRun.PassengerCount >= kGateSoundPassengers && OptionSettings.BACKGROUND_AIR != 0 && !LoadRun.GateSound) {
      PAS("gate1.wav", "ss_pax", 1);
      LoadRun.GateSound = 1;
      SoundState.PaxSoundOn = 1;  // StopSounds stops it too
    }
  }
  if (GroundServiceBoards()) return;
  const int lines = LineCount();
  if (lines == 0) return;
  if (LoadRun.Cursor >= lines) LoadRun.Cursor = 0;
  const int i = LoadRun.Cursor;
  const ManifestLine& l = Leg().Line[i];
  const bool passengers = l.Kind == kLinePassengers;
  // A used-up line, or a passenger line before its turn, is passed over at the cost of one update.
  // Taking a unit resets IdleCount, so only an unbroken row of kLoadIdleLimit skips ends the run
  // as failed, without the boarding marks that FinishLoad sets.
  if (LoadRun.Remaining[i] <= 0 || (passengers && !LoadRun.PaxTurn)) {
    if (++LoadRunMarks.IdleCount >= kLoadIdleLimit) {
      LoadRunMarks.Failed = 1;
      LoadRunMarks.Active = 0;
      LoadRun.Sequence = kLoadSequenceComplete;
      StopGateSound();
    }
    LoadRun.Cursor = (i + 1) % lines;
    return;
  }
  LoadRunMarks.IdleCount = 0;
  // Division in whole pounds: a line of 1000 pounds and 3 units gives 333 for each.
  const int weight = l.Count > 0 ? l.Weight / l.Count : 0;
  LoadRun.Remaining[i]--;
  LoadRun.LoadedItems++;
  if (passengers) {
    if (LoadRun.Boarded < LoadRun.PassengerCount) LoadRun.Boarded++;
    LoadingState.BoardedPassengers = LoadRun.Boarded;
  }
  // The cursor moves on after every unit, so the lines take turns instead of being emptied one
  // after another.
  LoadRun.Cursor = (i + 1) % lines;
  int handed = weight;
  if (!passengers) {
    // The preload went aboard at once: the cargo units hand over only what lies beyond it.
    const int before = LoadRun.TakenCargo;
    LoadRun.TakenCargo += weight;
    // Only the part above both the preload and the cargo already taken is handed over. With a
    // preload of 1000 and units of 400, the first two units hand over nothing, the third 200 and
    // the fourth 400. Fully covered units leave the countdown at 0, so the next one follows on the
    // next update.
    handed = LoadRun.TakenCargo - (before > LoadRun.Preload ? before : LoadRun.Preload);
    if (handed > weight) handed = weight;
    if (handed <= 0) {
      LoadRun.Countdown = 0;
      return;
    }
  }
  LoadRun.LoadedWeight += handed;
  LoadRun.PendingWeight = handed;
  LoadRun.PendingKind = l.Kind;
  LoadRun.HavePending = 1;
  if (passengers)
    DrawPassengerCountdown();
  else
    LoadRun.Countdown = CargoCountdown(weight);  // paced by the unit's own weight
  LoadRun.Drawn = LoadRun.Countdown;
  LoadRun.HalfMark = 1;
  if (LoadRun.Countdown <= 0) {  // nothing to wait for: the unit goes aboard at once
    Loader(2, 0, LoadRun.PendingWeight, 8, LoadRun.PendingKind);
    LoadRun.HavePending = 0;
  }
}

// Called once per countdown update. The first passenger pair triggers a draw at once; otherwise
// one comes when Ambient reaches 151. After an announcement it restarts at -100, which means 251
// calls until the next draw.
void AmbientAnnouncement() {
  if (LoadRun.PassengerCount <= 0 || Attendants() < 1) return;
  ++LoadRun.Ambient;
  if (LoadRun.Ambient < 151 && !LoadRun.FirstPair) return;
  LoadRun.FirstPair = 0;
  if (RandomBelow(10) >= 5 || LoadRun.Ambient == 501) {
    if (AircraftConfig.DISABLE_FA_PREFLIGHT == 0 && OptionSettings.DISABLE_FA_AMBIENT == 0) PlayFA("AMBSRT", "", 0, 0);
    LoadRun.Ambient = -100;
  } else {
    LoadRun.Ambient = -RandomBelow(40);
  }
}

// Hands the pending unit to Loader when the countdown reaches 0, then reads the stations again so
// that their values include it.
void RunCountdown() {
  if (GroundServiceBoards()) return;
  --LoadRun.Countdown;
  if (LoadRun.Countdown <= 0 && LoadRun.HavePending) {
    Loader(2, 0, LoadRun.PendingWeight, 8, LoadRun.PendingKind);
    LoadRun.HavePending = 0;
    ReadPayloadStations();
    if (FlightType == 1 && RandomBelow(11) >= 6) PlayCargoLoading();
  }
  AmbientAnnouncement();
  // HalfMark lets each unit pass here once, when half its drawn wait is over, and every third pass
  // plays the sound. With a wait of 60 that is at 30.
  if (LoadRun.HalfMark && LoadRun.Countdown <= LoadRun.Drawn / 2 && LoadRun.Boarded >= 1) {
    LoadRun.HalfMark = 0;
    if (++LoadRun.HalfRepeat % 3 == 0) PlayPaxLoading(0);
  }
}

void LoadStep() {
  if (!LoadRun.Prepared || LoadRun.Sequence == kLoadSequenceComplete) {
    Prepare();
    if (LoadRun.Sequence == kLoadSequenceComplete) return;
  }
  // HavePending must be clear too: the last unit is counted in LoadedItems when it is taken,
  // before Loader has received its weight.
  if ((LoadRun.LoadedItems >= LoadRun.ItemTotal && LoadRun.Boarded >= LoadRun.PassengerCount && !LoadRun.HavePending) ||
      InstantWithoutSimLoad()) {
    Loader(3, 0, 1, 5, -2);
    FinishLoad();
    return;
  }
  if (LoadRun.Countdown <= 0)
    TakeUnit();
  else
    RunCountdown();
}

// ---- unloading ----------------------------------------------------------------------------------
int UnloadPassengers() {
  // Never negative; if as many stay aboard as are on the flight, the unload run ends on its first
  // step.
  const int n = CurrentFlight.Passengers - UnloadRun.StayAboard;
  return n < 0 ? 0 : n;
}

void StartUnload() {
  UnloadRun.Started = 1;
  UnloadRun.Countdown = 0;
  UnloadRun.Disembarked = 0;
  UnloadRun.PairFirst = 1;
  const bool passengerFlight = FlightType == 2 || OptionSettings.ENABLE_COMBI != 0;
  const bool exitFailed = ExitCommand.Target != -1 && ExitState[kSlotTicks] >= MaxSecondsForExitProcessing() * 18;
  if (!InstantWithoutSimLoad() && !exitFailed && !UnloadRun.DisembarkedMark && CurrentFlight.Passengers > 0 &&
      Attendants() > 0 && passengerFlight) {
    // Disembarking governs only the sounds and announcements in UnloadStep; passengers are counted
    // off without it. Ambient starts at 500 so that the first passenger already meets the
    // threshold there.
    UnloadRun.Disembarking = 1;
    UnloadRun.Ambient = 500;
  }
}

bool GroundServiceDeboards() {
  return OptionSettings.HONOR_OTHER_GROUND_SERVICES != 0 && AircraftSignals.GsxDeboarding == kGsxDeboardingUnderway;
}

void UnloadStep() {
  if (!UnloadRun.Started) StartUnload();
  if (UnloadRun.Disembarked >= UnloadPassengers() || InstantWithoutSimLoad()) {
    UnloadRun.Active = 0;
    UnloadRun.DisembarkedMark = 1;
    StopGateSound();
    LoadingState.BoardedPassengers = CurrentFlight.Passengers - UnloadRun.Disembarked;
    return;
  }
  if (GroundServiceDeboards() && UnloadRun.Countdown > 0) UnloadRun.Countdown = 0;
  if (UnloadRun.Countdown > 0) {
    --UnloadRun.Countdown;
    ++UnloadRun.Ambient;
    return;
  }
  // The countdown stays at 0 while the exit is shut, so the exit is looked at again on every
  // update. Without valid exit maps there is no waiting.
  if (ExitMapsValid() && ExitState[kSlotPaxOpen] == 0) return;  // waiting for the passenger exit
  UnloadRun.Disembarked++;
  LoadingState.BoardedPassengers = CurrentFlight.Passengers - UnloadRun.Disembarked;
  int next;
  if (GroundServiceDeboards()) {
    next = 0;
  } else if (UnloadRun.PairFirst) {
    // As in boarding, a pair shares one draw: 10 plus the draw, then 70 minus it, 80 in all. The
    // first passenger adds 150 and a second open exit halves the result, so a draw of 25 gives
    // 185, or 92 when halved.
    UnloadRun.PairRandom = RandomBelow(40);
    next = 10 + UnloadRun.PairRandom;
    UnloadRun.PairFirst = 0;
  } else {
    next = 70 - UnloadRun.PairRandom;
    UnloadRun.PairFirst = 1;
  }
  if (UnloadRun.Disembarked == 1) next += 150;
  if (ExitState[kSlotPaxOpen] >= 2) next /= 2;
  UnloadRun.Countdown = next;
  if (UnloadRun.Disembarking && UnloadRun.Ambient >= 3) {
    if (EmergencyDeclared) {
      PlayPaxLoading(2);
    } else if (RandomBelow(10) >= 7 || UnloadRun.Ambient == 401) {
      if (AircraftConfig.DISABLE_FA_POSTFLIGHT == 0 && OptionSettings.DISABLE_FA_AMBIENT == 0) PlayFA("AMBEND", "", 0, 0);
      // Ambient grows only on waiting updates, so at least five of them must pass before another
      // sound or announcement.
      UnloadRun.Ambient = -2;
    } else if (RandomBelow(10) >= 5) {
      PlayPaxLoading(1);
    }
  }
}

// Every update at the full loading log, else once when the run ends.
void ProgressLine(bool ended) {
  if (OptionSettings.DISABLE_LOG_LOADING >= 1 && !ended) return;
  LogFormat("Loading Progress, Sequence=%d LI=%d LC=%d ALF=%d ALS=%d", LoadRun.Sequence, LoadRun.LoadedItems,
            LoadRun.ItemTotal, LoadRunMarks.Failed, LoadRunMarks.Suspended);
}

}  // namespace

// Each threshold passed adds 25 updates: a unit of 1200 pounds passes two and waits 75 plus the
// random part, while one of exactly 500 passes none.
int CargoCountdown(int unitPounds) {
  int n = 25 + RandomBelow(25);
  if (unitPounds >= 501) n += 25;
  if (unitPounds >= 1001) n += 25;
  if (unitPounds >= 1501) n += 25;
  return n;
}

// The last row whose limit lies below the count wins, so the limits must rise from row to row. A
// count equal to a limit stays in the row before, and row 0 serves when no limit is passed.
int PassengerInterval(int passengers) {
  int chosen = 0;
  for (int i = 1; i < 5; ++i)
    if (passengers > ProfileSettings.PaxTiming[i][0]) chosen = i;
  return ProfileSettings.PaxTiming[chosen][1];
}

int InstantLoading() { return ProfileSettings.NoLoad != 0 ? 1 : 0; }

void LoadingDriver() {
  if (LoadRunMarks.Active && !LoadRunMarks.Suspended && MonitorStage == 2) {
    LoadStep();
    ProgressLine(LoadRun.Sequence == kLoadSequenceComplete);
  }
  // Started and DisembarkedMark stay set after an unload run, which keeps it from starting again
  // at the stand. Only a stage below 6 clears them for the next arrival.
  if (MonitorStage < 6) {
    UnloadRun.Started = 0;
    UnloadRun.DisembarkedMark = 0;
    UnloadRun.Active = 0;
  } else if (!UnloadRun.Active && !UnloadRun.Started && !UnloadRun.DisembarkedMark) {
    UnloadRun.Active = 1;  // at the stand: the unload run starts itself
  }
  if (UnloadRun.Active) UnloadStep();
}

// A suspended run still counts as in progress, since Suspended is not tested.
int LoadingInProgress() {
  return LoadRunMarks.Active && LoadRun.Sequence != kLoadSequenceComplete ? 1 : 0;
}

// Leaves the counts in LoadRun as they are until the next Prepare, and does not touch SavedLoad.
void EndLoadRun() {
  LoadRunMarks.Active = 0;
  LoadRun.Prepared = 0;
  StopGateSound();
}

void FillAircraftLoadingCalls() { AircraftLoading.LoadingInProgress = LoadingInProgress; }

void ResetLoadingDriverState() {
  FillAircraftLoadingCalls();
  LoadRun = LoadRunRec{};
  SavedLoad = SavedLoadRec{};
  UnloadRun = UnloadRunRec{};
}

}  // namespace vt
