// The flight-state file's elements and its one item list (see FlightStateFile.h).
#include "FlightState/FlightStateFile.h"
#include "FlightState/FlightStateSettings.h"

#include <cstddef>
#include <cstdio>
#include <initializer_list>
#include <cstring>
#include <initializer_list>

#include "Cabin/CrewSpeech.h"
#include "Cabin/LoadMaps.h"
#include "Cabin/LoadSheet.h"
#include "Cabin/Loader.h"
#include "Cabin/Manifest.h"
#include "Cabin/Music.h"
#include "Cabin/PayloadDraw.h"
#include "Cabin/StationReaders.h"
#include "Device/BlockTimePages.h"
#include "Device/CommunicationsPages.h"
#include "Device/EmergencyPages.h"
#include "Device/FlightPlanPage.h"
#include "Device/InFlightPages.h"
#include "Device/MessageQueue.h"
#include "Device/PageModel.h"
#include "Device/RecordPages.h"
#include "Device/ScreenTable.h"
#include "Device/SetUpPages.h"
#include "Device/WeatherPages.h"
#include "WorldData/AircraftWriters.h"
#include "Foundation/DateTime.h"
#include "Foundation/LogRecord.h"
#include "Foundation/Logbook.h"
#include "Foundation/LogbookOps.h"
#include "Foundation/Profile.h"
#include "Missions/MissionRun.h"
#include "Missions/MissionState.h"
#include "Missions/MissionTables.h"
#include "Monitor/ApproachClearance.h"
#include "Monitor/CabinCrew.h"
#include "Monitor/ComfortCounters.h"
#include "Monitor/CrewCallouts.h"
#include "Monitor/EngineIntake.h"
#include "Monitor/AiTraffic.h"
#include "Monitor/AirPhases.h"
#include "Monitor/Callouts.h"
#include "Monitor/DestinationEstimate.h"
#include "Monitor/CheckRide.h"
#include "Monitor/Deicing.h"
#include "Monitor/Failures.h"
#include "Monitor/InFlightEffects.h"
#include "Monitor/UnattendedPause.h"
#include "SimLink/PendingGauge.h"
#include "Monitor/Exits.h"
#include "Monitor/FlightEvents.h"
#include "Monitor/FlightLimits.h"
#include "Record/FlightScore.h"
#include "Monitor/LoadingDriver.h"
#include "Monitor/MonitorState.h"
#include "Monitor/PendingFlightRecord.h"
#include "Monitor/PendingHeaderValues.h"
#include "Monitor/PendingMonitor.h"
#include "Monitor/Pushback.h"
#include "Monitor/Readiness.h"
#include "Monitor/SimActions.h"
#include "Monitor/SlowCycle.h"
#include "Monitor/Touchdown.h"
#include "Monitor/WeatherHolds.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/GaugeModule.h"
#include "SimLink/InterfaceDetection.h"
#include "SimLink/InterfaceReaders.h"
#include "SimLink/PendingSimConnect.h"
#include "SimLink/SimAiObjects.h"
#include "SimLink/SimState.h"
#include "Weather/FlightPlanCompute.h"
#include "Weather/FlightPlanLoad.h"
#include "Weather/FlightPlanFile.h"
#include "Weather/FuelEstimate.h"
#include "Weather/MetarReport.h"
#include "Weather/IcingAdvisories.h"
#include "Weather/RunwayCondition.h"
#include "Weather/WeatherHazards.h"
#include "Weather/WeatherSources.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AircraftIdentification.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Airports.h"
#include "Selection/FlightSelection.h"
#include "Selection/OpenFlights.h"
#include "WorldData/PendingAircraft.h"
#include "WorldData/Runways.h"
#include "WorldData/Schedule.h"

namespace vt {

char FlightTrailText[2][256] = {};

namespace {

// Little-endian moves of n bytes, the same on both targets.
void PutLe(uint8_t* out, uint64_t v, int n) {
  for (int i = 0; i < n; ++i) out[i] = static_cast<uint8_t>(v >> (8 * i));
}
uint64_t GetLe(const uint8_t* in, int n) {
  uint64_t v = 0;
  for (int i = 0; i < n; ++i) v |= static_cast<uint64_t>(in[i]) << (8 * i);
  return v;
}

void WriteBytes(StateIo& io, const void* data, size_t n) {
  if (io.Failed) return;
  if (vplat::FileWrite(io.File, data, n) != n) io.Failed = 1;
}
// Reads n bytes; past the end the missing bytes are 0 and PastEnd is set.
void ReadBytes(StateIo& io, void* data, size_t n) {
  std::memset(data, 0, n);
  if (io.PastEnd) return;
  if (vplat::FileRead(io.File, data, n) != n) {
    std::memset(data, 0, n);
    io.PastEnd = 1;
  }
}

// One number of n bytes: written from v, or read into the returned value.
uint64_t Number(StateIo& io, uint64_t v, int n) {
  uint8_t b[8];
  io.Items++;
  if (io.Mode == StateMode::Measure) return v;
  if (io.Mode == StateMode::Write) {
    PutLe(b, v, n);
    WriteBytes(io, b, static_cast<size_t>(n));
    return v;
  }
  ReadBytes(io, b, static_cast<size_t>(n));
  return GetLe(b, n);
}

}  // namespace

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
void StateChar(StateIo& io, char& value) {
  auto v = static_cast<char>(static_cast<uint8_t>(Number(io, static_cast<uint8_t>(value), 1)));
  if (io.Mode == StateMode::Apply) value = v;
}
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

void StateString(StateIo& io, char* text, int size) {
  io.Items++;
  if (io.Mode == StateMode::Measure) return;
  uint8_t b[2];
  if (io.Mode == StateMode::Write) {
    size_t n = size > 0 ? strnlen(text, static_cast<size_t>(size - 1)) : 0;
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
  if (io.Mode == StateMode::Apply && size > 0) text[io.PastEnd ? 0 : kept] = 0;
}

int StateCount(StateIo& io, int32_t& count, int max) {
  int32_t v = count < 0 ? 0 : (count > max ? max : count);
  if (io.Mode == StateMode::Measure) {
    io.Items++;
    return max > 0 ? 1 : 0;  // one entry of each table
  }
  v = static_cast<int32_t>(static_cast<uint32_t>(Number(io, static_cast<uint32_t>(v), 4)));
  if (io.Mode == StateMode::Write) return v;
  if (v < 0 || v > max) {
    io.Refused = 1;
    return 0;
  }
  if (io.Mode == StateMode::Apply) count = v;
  return v;
}

void StateBytes(StateIo& io, void* data, size_t size) {
  io.Items++;
  switch (io.Mode) {
    case StateMode::Measure:
      io.Layout += static_cast<int64_t>(size);
      return;
    case StateMode::Write:
      WriteBytes(io, data, size);
      return;
    case StateMode::Apply:
      ReadBytes(io, data, size);
      return;
    case StateMode::Check:
      break;
  }
  uint8_t chunk[512];
  for (size_t left = size; left > 0;) {
    size_t step = left < sizeof chunk ? left : sizeof chunk;
    ReadBytes(io, chunk, step);
    left -= step;
  }
}

namespace {

void StateRecord(StateIo& io, logrec& record) {
  uint8_t bytes[kLogrecSize];
  io.Items++;
  if (io.Mode == StateMode::Measure) {
    io.Layout += kLogrecSize;
    return;
  }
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
  StateText(io, SessionStamp);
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

// The message waiting to be shown and the dispatch reply still to come, with what the reply will
// change of the flight. The reply's timer is kept as the whole seconds still to wait (a reply due at
// the save waits 0) and runs again from there after a restore.
void WalkMessageAndReply(StateIo& io) {
  StateRaw(io, PendingMessage);
  StateCut(io, PendingMessage.Sender);
  StateCut(io, PendingMessage.Line1);
  StateCut(io, PendingMessage.Line2);
  PendingReplyRec reply = PendingReply;
  if (io.Mode == StateMode::Write) {
    const int32_t due = reply.Delay * kUpdatesPerSecond - reply.Counter;
    reply.Delay = reply.Pending && due > 0 ? (due + kUpdatesPerSecond - 1) / kUpdatesPerSecond : 0;
    reply.Counter = 0;
  }
  StateRaw(io, reply);
  if (io.Mode == StateMode::Apply) {
    PendingReply = reply;
    StateCut(io, PendingReply.Line1);
    StateCut(io, PendingReply.Line2);
    StateCut(io, PendingReply.Line3);
  }
  StateRaw(io, ReplyEffects);
  StateCut(io, ReplyEffects.PendingCode);
}

// The list cursors, sub-pages and return pages of the record, weather, set-up and in-flight pages
// (a cursor outside its list when the page draws again takes the first entry).
void WalkPageCursors(StateIo& io) {
  StateRaw(io, RecordPages);
  StateRaw(io, WeatherPages);
  StateCut(io, WeatherPages.Station);
  StateCut(io, WeatherPages.InsteadOf);
  StateCut(io, WeatherPages.Instead);
  StateRaw(io, SetUpPages);
  StateCut(io, SetUpPages.EntryStatus);
  StateRaw(io, InFlightPages);
}

// The device: its pages, keys, scratchpad and messages.
void WalkDevice(StateIo& io) {
  for (int32_t& v : PageKeyCodes.FunctionEnabled) StateI32(io, v);
  for (int32_t& v : PageKeyCodes.Lsk) StateI32(io, v);
  for (int32_t& v : PageKeyCodes.PageKeys) StateI32(io, v);
  StateI32(io, PageKeyCodes.PageJump);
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
  // The flight's reports, cabin orders and requests, its emergency and diversion.
  StateRaw(io, CommsState);
  StateInt(io, EarlyApproachMark);
  StateRaw(io, EmergencyState);
  // The block-time, delay and cancellation requests in hand, and the flight plan page's status.
  StateRaw(io, BlockRevision);
  StateCut(io, BlockRevision.Reason);
  StateText(io, PlanStatusText);
  StateInt(io, WaypointReturnPage);
  WalkMessageAndReply(io);
  WalkPageCursors(io);
}

// The in-memory logbook (LogCount is -1 before a load) and the current leg's record values.
void WalkLogbook(StateIo& io) {
  int32_t loaded = LogCount;
  int32_t stored = loaded < 0 ? -1 : (loaded > kLogbookSize ? kLogbookSize : loaded);
  if (io.Mode == StateMode::Measure) stored = 1;
  // Read as a value of its own: the check walks the stored count, not the live one.
  stored = static_cast<int32_t>(static_cast<uint32_t>(Number(io, static_cast<uint32_t>(stored), 4)));
  if (io.Mode != StateMode::Write && (stored < -1 || stored > kLogbookSize)) {
    io.Refused = 1;
    return;
  }
  for (int i = 0; i < stored; ++i) StateRecord(io, Logbook[i]);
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

// The simulator kind, the aircraft interface and the monitor's flight-wide records (stage times,
// transition state, flags): a restored flight keeps its interface without a new detection.
void WalkSimulatorAndMonitor(StateIo& io) {
  StateRaw(io, SimulatorKind);
  StateRaw(io, AircraftInterface);
  StateCut(io, AircraftInterface.Label);
  StateRaw(io, GroundService);
  StateCut(io, GroundService.Name);
  StateCut(io, GroundService.ShortName);
  StateRaw(io, MonitorPeriods);  // with the detection-done flag
  StateInt(io, SignsInitialised);
  StateInt(io, FreighterFlag);
  StateInt(io, EnginesWatched);
  StateInt(io, SpeedLimitIas);
  StateInt(io, UnitPowered);
  StateDouble(io, LastAirportLoadLat);
  StateDouble(io, LastAirportLoadLon);
  StateText(io, FlightOutText);
  StateText(io, FlightOffText);
  StateText(io, FlightOnText);
  StateText(io, FlightInText);
  StateRaw(io, FlightOutPoint);
  StateInt(io, MinutesSinceOut);
  StateInt(io, FrozenMinutes);
  StateRaw(io, StageTimes);
  StateRaw(io, StageTransition);
  StateCut(io, StageTransition.inLocation);
  StateCut(io, StageTransition.parkingText);
  for (int& v : MonitorFlags) StateInt(io, v);
  for (int& v : FoCalloutFlags) StateInt(io, v);
  for (int& v : FaCalloutFlags) StateInt(io, v);
  for (int& v : CalloutSaid) StateInt(io, v);
  StateRaw(io, CrewRepeat);
  StateCut(io, CrewRepeat.lastFo);
  StateCut(io, CrewRepeat.lastFa);
  StateCut(io, CrewRepeat.lastRepeated);
  StateRaw(io, MonitorRequests);
  StateInt(io, DevicePhase);
  StateText(io, SavedDestination);
  // The pushback: the page's settings with the stop flag, the tug's start point, distances and
  // target heading, and the add-on's notices marks.
  StateRaw(io, PushSettings);
  PushbackWorkRec& p = PushbackWork;
  for (double* v : {&p.startLatitude, &p.startLongitude, &p.pushedMetres, &p.targetMetres, &p.ticks}) StateDouble(io, *v);
  for (int32_t* v : {&p.targetHeading, &p.headingDifference, &p.steps, &p.stopAttempts, &p.unchangedLogs,
                     &p.lastLoggedDifference, &p.addon, &p.cabinSecureKept})
    StateI32(io, *v);
  StateInt(io, PushbackActive);
  StateRaw(io, GroundServiceNotice);
}

// The device's return pages (the rest of its page state is in WalkDevice).
void WalkPageReturns(StateIo& io) { StateRaw(io, ReturnPages); }

// The simulator aircraft as identified, and the airline.
void WalkNamesAndAirline(StateIo& io) {
  StateRaw(io, SimAircraft);
  StateCut(io, SimAircraft.Registration);
  StateCut(io, SimAircraft.AtcType);
  StateCut(io, SimAircraft.Model);
  StateCut(io, SimAircraft.Title);
  StateCut(io, SimAircraft.Sof);
  StateCut(io, SimAircraft.Undercarriage);
  StateRaw(io, AirlineConfig);
  AirlineConfigRec& a = AirlineConfig;
  StateCut(io, a.NAME);
  StateCut(io, a.SHORTNAME);
  StateCut(io, a.DISPLAYNAME);
  StateCut(io, a.ATCNAME);
  StateCut(io, a.CODE);
  StateCut(io, a.HOMEBASE);
  StateCut(io, a.LANGUAGE);
  StateCut(io, a.CURRENCY);
  StateCut(io, a.PREFERREDFO);
  StateCut(io, a.PREFERREDFA);
  StateCut(io, a.PayLevelName);
  StateCut(io, a.NodeName);
}

// The airport the aircraft is at and the airports near it.
void WalkAirports(StateIo& io) {
  StateRaw(io, CurrentAirport);
  StateCut(io, CurrentAirport.Icao);
  int n = StateCount(io, NearbyAirports.Count, kMaxNearbyAirports);
  for (int i = 0; i < n; ++i) {
    NearbyAirportRec& e = NearbyAirports.Entry[i];
    StateText(io, e.Icao);
    StateText(io, e.Name);
    StateI32(io, e.Distance);
  }
}

// The current flight, the trip's legs and the flight-selection values of the leg.
void WalkFlight(StateIo& io) {
  StateRaw(io, CurrentFlight);
  CurrentFlightRec& f = CurrentFlight;
  StateCut(io, f.Dep);
  StateCut(io, f.Dest);
  StateCut(io, f.Alt);
  StateCut(io, f.Legs);
  StateCut(io, f.SpecType);
  StateCut(io, f.Codeshare);
  for (LegRecord& leg : LegTable.Slot) {
    StateRaw(io, leg);
    StateCut(io, leg.Dep);
    StateCut(io, leg.Dest);
    StateCut(io, leg.Alt);
    StateCut(io, leg.Legs);
  }
  StateRaw(io, LegPlan);
  StateRaw(io, LegChangeInputs);
  StateCut(io, LegChangeInputs.FerryDest);
  StateCut(io, LegChangeInputs.FerryAlt);
  StateCut(io, LegChangeInputs.SpecialDest);
  StateCut(io, LegChangeInputs.ForcedAlt);
  StateRaw(io, CheckrideState);
}

// The aircraft's configuration (stations, tanks and call-outs included).
void WalkAircraft(StateIo& io) {
  StateRaw(io, AircraftConfig);
  AircraftConfigRec& a = AircraftConfig;
  StateCut(io, a.TYPE);
  StateCut(io, a.NAME);
  StateCut(io, a.REG);
  StateCut(io, a.ENGINETYPE);
  StateCut(io, a.UNDERCARRIAGE);
  StateCut(io, a.FilePath);
  StateCut(io, a.FileName);
}

// The parking spots and runways of the airport loaded, the gate and the fuel and de-icing spots.
void WalkSpotsAndRunways(StateIo& io) {
  StateText(io, ParkingSpotTable.Icao);
  int32_t spots = ParkingSpotTable.Last + 1;
  int n = StateCount(io, spots, kMaxParkingSpots);
  for (int i = 0; i < n; ++i) {
    StateRaw(io, ParkingSpotTable.Entry[i]);
    StateCut(io, ParkingSpotTable.Entry[i].Airlines);
  }
  if (io.Mode == StateMode::Apply) ParkingSpotTable.Last = spots - 1;
  StateRaw(io, GateIndex);
  StateText(io, RunwayTable.Icao);
  int32_t runways = RunwayTable.Last + 1;
  n = StateCount(io, runways, kMaxRunways);
  for (int i = 0; i < n; ++i) {
    RunwayRec& r = RunwayTable.Entry[i];
    StateRaw(io, r);
    StateCut(io, r.IlsFlags);
    StateCut(io, r.Closed);
  }
  if (io.Mode == StateMode::Apply) RunwayTable.Last = runways - 1;
  StateRaw(io, IdentifiedRunway);
  StateRaw(io, FuelSpotTable);
  StateRaw(io, DeicingFacilityTable);
  for (DeicingFacilityRec& d : DeicingFacilityTable.Entry) {
    StateCut(io, d.Runways);
    StateCut(io, d.Name);
    StateCut(io, d.Description);
  }
}

// What the monitor's watchers, limits, faults and touchdown keep of the flight.
// The flight watch: the failure plan, the unattended pause (its armed flag beside the minute), the
// air phases' flags, the call-outs and the check ride. The records' whole-number parts go as their
// bytes, their fractions as doubles.
template <class T>
void StateLeadingBytes(StateIo& io, T& record, size_t bytes) {
  static_assert(std::is_trivially_copyable_v<T>, "a raw record holds no pointers");
  StateBytes(io, &record, bytes);
}

void WalkFlightWatch(StateIo& io) {
  FailurePlanRec& f = FailurePlan;
  StateLeadingBytes(io, f, offsetof(FailurePlanRec, OilLeakAmount));
  StateDouble(io, f.OilLeakAmount);
  StateDouble(io, f.ControlPosition);
  if (io.Mode == StateMode::Apply && (f.RecordedCount < 0 || f.RecordedCount > kMaxRecordedFaults)) f.RecordedCount = 0;
  StateText(io, DivertAirportIcao);
  StateInt(io, FailureActive);
  UnattendedStateRec& u = UnattendedState;
  StateLeadingBytes(io, u, offsetof(UnattendedStateRec, IbbFuelRatio));
  StateDouble(io, u.IbbFuelRatio);
  StateRaw(io, AirPhaseWatch);
  StateCut(io, AirPhaseWatch.TransitionLevel);
  StateInt(io, ATC250);
  WaypointWatchRec& w = WaypointWatch;
  for (int32_t* v : {&w.Index, &w.Distance, &w.Bearing, &w.LastCheckDistance, &w.MissedChecks, &w.Reminders,
                     &w.Countdown, &w.RouteDone})
    StateI32(io, *v);
  StateText(io, w.Name);
  StateDouble(io, w.Latitude);
  StateDouble(io, w.Longitude);
  for (int32_t* v : {&DelayEvidenceState.GroundDelay, &DelayEvidenceState.HoldFlown, &DelayEvidenceState.HoldCount,
                     &EffectsState.TurbulenceLevel, &EffectsState.Highest, &EffectsState.ControlIceLevel})
    StateI32(io, *v);
  StateRaw(io, CalloutState);
  for (int* v : {&FCA, &GCA, &ActiveFrozenCount, &CollisionState}) StateInt(io, *v);
  StateRaw(io, CheckRideState);
  StateCut(io, CheckRideState.Result);
}

void WalkMonitorRecords(StateIo& io) {
  StateRaw(io, FlightLimits);
  StateRaw(io, FaultList);
  StateRaw(io, ReactionWatch);
  StateRaw(io, SlowPass);
  StateRaw(io, Touchdown);
  StateRaw(io, FlightMarks);
  StateRaw(io, FlightSummary);
  StateRaw(io, FlightEventInputs);
  StateRaw(io, FlightEventResult);
  StateRaw(io, FlightQuality);
  StateInt(io, PaxGoodwill);
  StateRaw(io, ArrivalTimes);
  // The flight watch's, ground services' and cabin's values the monitor keeps. The skid slot is
  // written as 0 and what a file holds there is not used (nothing detects a skid); the gear-check
  // slot likewise (the gear check is worked out from the aircraft each time it is asked).
  int skidSlot = 0;
  int gearCheckSlot = 0;
  for (int* v : {&EmergencyDeclared, &EmergencySevere, &MedicalEmergency, &CabinEmergency, &DeiceState,
                 &PushbackState, &FailureType, &FaultNumber, &BirdStrikeActive, &BrakesFailed, &BrakeTemperature,
                 &CollisionCounter, &FirstOfficerAboard, &AttendantNumber, &FuelLoadingArmed, &CabinSignMarks,
                 &OxygenMasksOut, &PressurisationFailureActive, &skidSlot, &MsdState, &EnginePrecipCount,
                 &ModelledCabinAltitude, &ModelledCabinRate, &gearCheckSlot})
    StateInt(io, *v);
  StateRaw(io, CabinServiceValues);
  StateCut(io, CabinServiceValues.Link);
  // the crew's call-outs, the cabin service, the approach clearance, the reports and the comfort
  StateRaw(io, CabinServiceState);
  StateCut(io, CabinServiceState.Reason);
  StateRaw(io, CrewCalloutState);
  StateRaw(io, CabinCrewState);
  StateInt(io, ApproachCleared);
  StateRaw(io, ApproachState);
  StateCut(io, ApproachState.AskedStation);
  StateCut(io, ApproachState.RunwayStation);
  StateRaw(io, ReportWatch);
  StateRaw(io, ComfortState);
  StateRaw(io, EngineIntake);
  StateRaw(io, EnginePrecipLimits);
}

// The load map, the simulator's stations and tanks, the loader and the loading runs.
void WalkLoading(StateIo& io) {
  StateRaw(io, LoadMap);
  StateCut(io, LoadMap.TYPE);
  StateCut(io, LoadMap.NAME);
  StateCut(io, LoadMap.REG);
  StateCut(io, LoadMap.Path);
  StateCut(io, LoadMap.ShortName);
  for (LoadStation& st : LoadMap.Station) {
    StateCut(io, st.Name);
    StateCut(io, st.Description);
  }
  StateRaw(io, WorkingMap);
  StateCut(io, WorkingMap.Type);
  StateCut(io, WorkingMap.Reg);
  for (LoadStation& st : WorkingMap.Station) {
    StateCut(io, st.Name);
    StateCut(io, st.Description);
  }
  StateRaw(io, SimStationTable);
  for (SimStationRecord& st : SimStationTable.Station) StateCut(io, st.Name);
  StateRaw(io, FuelTankTable);
  StateInt(io, LoadedFuelWeight);
  StateRaw(io, PayloadStationTable);
  StateRaw(io, LoadingState);
  StateRaw(io, LoadRun);
  StateRaw(io, SavedLoad);
  StateRaw(io, UnloadRun);
  for (int32_t& v : ExitState) StateI32(io, v);
  StateRaw(io, ExitCommand);
  StateRaw(io, CabinSignSwitches);
}

// The keyboard capture and the music.
void WalkKeyboardAndMusic(StateIo& io) {
  StateRaw(io, MusicSettings);
  StateRaw(io, MusicState);
  StateCut(io, MusicState.Path);
  int n = StateCount(io, MusicList.Count, kMaxMusicEntries);
  for (int i = 0; i < n; ++i) {
    MusicEntry& e = MusicList.Entry[i];
    StateText(io, e.File);
    StateI32(io, e.Phase);
    StateI32(io, e.Plays);
    StateI32(io, e.VolumeAdjust);
  }
  StateI32(io, MusicList.Loaded);
}

// The screen the device shows: count x {row, column, alignment, font, colour, text}.
void WalkScreen(StateIo& io) {
  int n = StateCount(io, ScreenTable.Count, kScreenEntries);
  for (int i = 0; i < n; ++i) {
    ScreenText& e = ScreenTable.Entries[i];
    StateI32(io, e.Row);
    StateI32(io, e.Column);
    StateI32(io, e.Alignment);
    StateI32(io, e.Font);
    StateI32(io, e.Colour);
    StateText(io, e.Text);
  }
  StateI32(io, ScreenTable.Page);
  if (io.Mode == StateMode::Apply) ScreenTable.Capacity = kScreenEntries;
}

// The readiness checks of the ground.
void WalkReadiness(StateIo& io) {
  StateRaw(io, ConditionList);
  StateCut(io, ConditionList.Text);
  StateInt(io, ReadinessBypass);
  for (int& v : FaultOverride) StateInt(io, v);
  StateInt(io, LoadReconciled);
}

// The payload, the manifest of each leg and the load sheet's sums.
void WalkPayload(StateIo& io) {
  StateRaw(io, PayloadResult);
  StateRaw(io, ManifestState);
  StateRaw(io, LoadSheetCapacity);
  StateRaw(io, ManifestSums);
  StateInt(io, OverLoadWeight);
  StateInt(io, LoadSheetMapTotal);
  for (ManifestLeg& leg : ManifestTable.Leg) {
    int n = StateCount(io, leg.LineCount, kManifestLines);
    for (int i = 0; i < n; ++i) {
      ManifestLine& l = leg.Line[i];
      StateI32(io, l.Count);
      StateText(io, l.Category);
      StateText(io, l.Description);
      StateI32(io, l.Weight);
      StateI32(io, l.Special);
      StateI32(io, l.Kind);
      StateI32(io, l.ItemType);
    }
  }
}

// The weather of departure and destination and the flight plan with its waypoints.
void WalkWeatherAndPlan(StateIo& io) {
  StateText(io, DepartureMetarText);
  StateText(io, DestinationMetarText);
  StateText(io, AlternateMetarText);
  StateRaw(io, DestinationWeather);
  StateCut(io, DestinationWeather.station);
  StateRaw(io, LocalWeather);
  StateCut(io, LocalWeather.station);
  StateInt(io, DepartureHoldLevel);
  StateInt(io, ArrivalHoldLevel);
  // The runway condition and the level last reported to the crew.
  RunwayConditionRec& rc = RunwayCondition;
  StateI32(io, rc.level);
  StateI32(io, rc.timer);
  StateI32(io, rc.contamination);
  StateI32(io, rc.temperature);
  StateChar(io, rc.precipitation);
  StateChar(io, rc.intensity);
  StateI32(io, rc.reported);
  // The ambient icing state and the icing advisory of the departure.
  StateRaw(io, AmbientCondition);
  StateCut(io, AmbientCondition.stateName);
  StateCut(io, AmbientCondition.station);
  StateRaw(io, IcingAdvisory);
  // The de-icing in hand: its record (the trucks' places as doubles), the previous state, the
  // holdover and the page the de-icing page returns to; the vehicles made, the icing and weather
  // holds and the impact mark.
  DeicingRec& d = Deicing;
  StateLeadingBytes(io, d, offsetof(DeicingRec, truckLat));
  for (double& v : d.truckLat) StateDouble(io, v);
  for (double& v : d.truckLon) StateDouble(io, v);
  StateInt(io, DeiceStatePrevious);
  StateInt(io, DeicingHoldoverTime);
  StateInt(io, DeiceReturnPage);
  StateRaw(io, DeiceConfig);
  StateRaw(io, DeicingVehicleTable);
  if (io.Mode == StateMode::Apply && (DeicingVehicleTable.Count < 0 || DeicingVehicleTable.Count > kMaxDeicingVehicles))
    DeicingVehicleTable.Count = 0;
  for (int32_t& v : GroundHold) StateI32(io, v);
  StateRaw(io, ImpactMark);
  FlightPlanRec& p = FlightPlan;
  StateText(io, p.Path);
  StateText(io, p.Name);
  StateI32(io, p.Loaded);
  StateI32(io, p.Type);
  StateText(io, p.Title);
  StateText(io, p.Description);
  StateI32(io, p.RouteType);
  StateI32(io, p.CruisingAltitude);
  StateI32(io, p.CruisingAltitude2);
  StateText(io, p.DepartureId);
  StateText(io, p.DestinationId);
  StateText(io, p.DepartureName);
  StateText(io, p.DestinationName);
  StateDouble(io, p.DepartureLatitude);
  StateDouble(io, p.DepartureLongitude);
  StateDouble(io, p.DestinationLatitude);
  StateDouble(io, p.DestinationLongitude);
  StateText(io, p.DepartureParking);
  StateText(io, p.DepartureRunway);
  StateText(io, p.ArrivalRunway);
  StateI32(io, p.PreviousWaypoint);
  StateDouble(io, p.PreviousLatitude);
  StateDouble(io, p.PreviousLongitude);
  StateText(io, p.PendingPath);
  int32_t waypoints = p.WaypointCount < 0 ? 0 : p.WaypointCount;
  int n = StateCount(io, waypoints, kPlanWaypoints);
  for (int i = 0; i < n; ++i) {
    PlanWaypoint& w = p.Waypoint[i];
    StateText(io, w.Region);
    StateText(io, w.Name);
    StateText(io, w.Airway);
    StateText(io, w.Ident);
    StateText(io, w.Type);
    StateText(io, w.Frequency);
    StateDouble(io, w.Latitude);
    StateDouble(io, w.Longitude);
    StateI32(io, w.Altitude);
  }
  if (io.Mode == StateMode::Apply) p.WaypointCount = waypoints;
  StateInt(io, FlightPlanRead);
  StateInt(io, SimPlanLoaded);
  StateRaw(io, PlannedFlight);
  StateRaw(io, RoutePlan);
  // The way to the destination: direct or along the plan, and a destination change not yet taken.
  StateInt(io, DirectRouting);
  StateText(io, DestinationChange.Destination);
  StateText(io, DestinationChange.Alternate);
  StateI32(io, DestinationChange.Set);
}

// The decoded report of the current station and the METAR cache (the entries in use).
void WalkMetars(StateIo& io) {
  StateRaw(io, MetarReport);
  StateCut(io, MetarReport.station);
  StateCut(io, MetarReport.layerType);
  StateRaw(io, WindsAloftTable);
  StateI32(io, MetarCache.cursor);
  int32_t used = 0;
  for (int i = 0; i < kMetarCacheSize; ++i)
    if (MetarCache.entry[i].target != 0) used = i + 1;
  int n = StateCount(io, used, kMetarCacheSize);
  for (int i = 0; i < n; ++i) {
    MetarCacheEntry& e = MetarCache.entry[i];
    StateText(io, e.station);
    StateText(io, e.metar);
    StateText(io, e.taf);
    StateI32(io, e.target);
    StateI32(io, e.storedTime);
    StateI32(io, e.fileStamp);
    StateI32(io, e.flag);
    StateRaw(io, e.winds);
  }
  if (io.Mode == StateMode::Apply)
    for (int i = n; i < kMetarCacheSize; ++i) MetarCache.entry[i] = MetarCacheEntry{};
}

// The crew's speech queue.
void WalkSpeech(StateIo& io) {
  int n = StateCount(io, SpeechQueue.Count, kSpeechQueueSize);
  for (int i = 0; i < n; ++i) {
    SpeechEntry& e = SpeechQueue.Entry[i];
    StateI32(io, e.Played);
    StateI32(io, e.Role);
    StateText(io, e.Code);
    StateText(io, e.Text2);
    StateI32(io, e.Type);
    StateI32(io, e.Va);
  }
  StateI32(io, SpeechQueue.Current);
  StateI32(io, SpeechQueue.CurrentVa);
  StateRaw(io, CrewSpeechState);
  StateCut(io, CrewSpeechState.LastFoCode);
  StateCut(io, CrewSpeechState.LastFaCode);
}

// The score sheet: count x {text, points, waivers, kind}, then its three parts.
void WalkScoreSheet(StateIo& io) {
  int n = StateCount(io, ScoreSheet.Count, kScoreLines);
  for (int i = 0; i < n; ++i) {
    ScoreLine& l = ScoreSheet.Line[i];
    StateText(io, l.Text);
    StateI32(io, l.Points);
    int64_t waivers = static_cast<int64_t>((static_cast<uint64_t>(l.WaiverHigh) << 32) | l.WaiverLow);
    StateI64(io, waivers);
    if (io.Mode == StateMode::Apply) {
      l.WaiverLow = static_cast<uint32_t>(static_cast<uint64_t>(waivers));
      l.WaiverHigh = static_cast<uint32_t>(static_cast<uint64_t>(waivers) >> 32);
    }
    StateI32(io, l.Kind);
  }
  StateI32(io, ScoreSheet.RevisionPoints);
  StateI32(io, ScoreSheet.DamagePoints);
  StateI32(io, ScoreSheet.PenaltyPoints);
  StateI32(io, ScoreSheet.Justified);
}

// The contract being flown: its header and the stage values, the targets, the time limit.
void WalkMissions(StateIo& io) {
  StateRaw(io, ContractHeader);
  StateCut(io, ContractHeader.Name);
  StateCut(io, ContractHeader.Model);
  StateRaw(io, ContractStage);
  StateCut(io, ContractStage.Start);
  StateCut(io, ContractStage.Dest);
  StateCut(io, ContractStage.End);
  int32_t targets = MissionTargetCount;
  int n = StateCount(io, targets, kMaxTargets);
  for (int i = 0; i < n; ++i) {
    StateRaw(io, MissionTarget[i]);
    StateCut(io, MissionTarget[i].Name);
    StateCut(io, MissionTarget[i].Action);
  }
  if (io.Mode == StateMode::Apply) MissionTargetCount = targets;
  StateInt(io, ContractOk);
  StateRaw(io, MissionTimeLimit);
  StateInt(io, MissionElapsedSeconds);
  // The request id counter of the objects a mission drops (the objects themselves are the
  // simulator's and go with a restart).
  int32_t nextRequest = static_cast<int32_t>(DropList.NextRequestId);
  StateI32(io, nextRequest);
  if (io.Mode == StateMode::Apply) DropList.NextRequestId = static_cast<uint32_t>(nextRequest);
  // The running mission: its stage values, prompts, clock, score, exclusions and the request id
  // counters of its objects and effects; the contract set its later stages are read from.
  StateRaw(io, MissionRun);
  StateCut(io, MissionRun.Prompt);
  StateCut(io, MissionRun.DropStatus);
  for (auto& slot : MissionRun.Prompts) StateCut(io, slot);
  StateInt(io, MissionRunning);
  StateRaw(io, MissionRunCounters);
  StateRaw(io, ContractSet);
  StateCut(io, ContractSet);
  int letter = MissionClass;
  StateInt(io, letter);
  if (io.Mode == StateMode::Apply) MissionClass = static_cast<char>(letter);
  StateInt(io, CombatContract);
}

// Values added late: the magnetic variation last read on the ground, kept as a float.
void WalkLaterValues(StateIo& io) { StateDoubleAsFloat(io, GroundMagvar); }

// The aircraft interface values the stateful readers carry from one update to the next: the
// first-run flag, the belt bookkeeping (26), the periodic values (36), the momentary latches and the
// fields they flip (44), the variant (54) and the chime (46).
void WalkInterfaceReaders(StateIo& io) {
  StateInt(io, ReaderFirstRunDone);
  InterfaceReaderStateRec& r = InterfaceReaderState;
  for (int32_t* v : {&r.Q400Updates, &r.Q400PreviousAltitude, &r.Md11GalleyLatch, &r.Md11IgnitionLatch,
                     &r.SaabVariant, &r.ChimeRunning, &r.ChimeCount})
    StateI32(io, *v);
  AircraftSignalsRec& s = AircraftSignals;
  for (int32_t* v : {&s.BELTS, &s.BeltsLastRaw, &s.BeltsLastState, &s.VSPEED, &s.BRAKETEMP, &s.GALLEY, &s.IGNITION})
    StateI32(io, *v);
}

// Copies a name part through SafeNamePart; false when it is empty or refused.
bool NamePart(const char* text, char* out, int size, const char* what) {
  if (!text || !text[0]) return false;
  return SafeNamePart(text, out, size, what) >= 0 && out[0] != 0;
}

bool NameParts(char* airline, int airlineSize, char* model, int modelSize) {
  char cut[kStateModelChars + 1];
  const char* source = SimAircraft.Model[0] ? SimAircraft.Model : SimAircraft.AtcType;
  std::snprintf(cut, sizeof cut, "%s", source);
  return NamePart(ProfileSettings.CurrentAirline, airline, airlineSize, "airline") &&
         NamePart(cut, model, modelSize, "aircraft model");
}

}  // namespace

void WalkFlightState(StateIo& io) {
  // One block after the other; an addition goes into its block's place and raises kStateBuild.
  WalkFlightWide(io);
  WalkSimulatorAndMonitor(io);
  WalkProfileLoadingAndAirlines(io);
  WalkDevice(io);
  WalkPageReturns(io);
  WalkNamesAndAirline(io);
  WalkProfileAndOptionSwitches(io);
  WalkAirports(io);
  WalkFlight(io);
  WalkProfilePilots(io);
  WalkAircraft(io);
  WalkProfileTimingPairs(io);
  WalkSpotsAndRunways(io);
  WalkMonitorRecords(io);
  WalkFlightWatch(io);
  WalkLoading(io);
  WalkKeyboardAndMusic(io);
  WalkScreen(io);
  WalkReadiness(io);
  WalkLogbook(io);
  WalkPayload(io);
  WalkWeatherAndPlan(io);
  WalkMetars(io);
  WalkSpeech(io);
  WalkScoreSheet(io);
  WalkFlightOptionValues(io);
  WalkInterfaceReaders(io);
  WalkMissions(io);
  WalkPlanAndWeatherOptions(io);
  WalkLaterValues(io);
  StateText(io, FlightTrailText[0]);
  StateText(io, FlightTrailText[1]);
}

int32_t FlightStateLayout() {
  StateIo io;
  io.Mode = StateMode::Measure;
  WalkFlightState(io);
  // The sizes of the fixed records and the number of items of one entry of each table.
  return static_cast<int32_t>(io.Layout * 31 + io.Items);
}

int FlightStatePath(char* out, int size) {
  char data[kPathSize], airline[64], model[64];
  out[0] = 0;
  if (!DataFolder(data, sizeof data) || !NameParts(airline, sizeof airline, model, sizeof model)) return 0;
  int n = std::snprintf(out, static_cast<size_t>(size), "%sSaves\\%s_%s.sav", data, airline, model);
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
  EnsureSessionStamp();
  int n = std::snprintf(out, static_cast<size_t>(size), "%sSaves\\%s_%s_%d_%s-backup.sav", data, airline, model,
                        static_cast<int>(CurrentRecord.Rec.Logno), SessionStamp);
  if (n < 0 || n >= size) {
    out[0] = 0;
    return 0;
  }
  return 1;
}

}  // namespace vt
