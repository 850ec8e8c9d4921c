// The profile's and the options' blocks of the flight-state item list (see FlightStateSettings.h).
#include "FlightState/FlightStateSettings.h"

#include <cstdint>
#include <initializer_list>

#include "Foundation/Options.h"
#include "Foundation/Profile.h"

namespace vt {

namespace {

// Takes pointers because an initializer_list can't hold references, and a read has to store into
// the fields themselves. The list order is the file order, one item and four bytes for each entry.
// The int32_t* element type makes the compiler reject a field of another width, which would
// otherwise shift everything after it.
void StateInts(StateIo& io, std::initializer_list<int32_t*> values) {
  for (int32_t* v : values) StateI32(io, *v);
}
// Walks a whole array with no count in front of it, its length N being deduced from the field.
// Resizing such an array therefore changes the item list, and kStateBuild has to go up with it.
template <size_t N>
void StateIntArray(StateIo& io, int32_t (&values)[N]) {
  for (int32_t& v : values) StateI32(io, v);
}
// Carries a signed byte through the unsigned StateByte by way of a local copy. The bits are kept:
// -1 is written as 255, and 255 read back becomes -1.
void StateSignedByte(StateIo& io, int8_t& value) {
  auto b = static_cast<uint8_t>(value);
  StateByte(io, b);
  // Stored only in Apply, so that a Check pass leaves the live field alone.
  if (io.Mode == StateMode::Apply) value = static_cast<int8_t>(b);
}
// A table of names of one profile list: its count, then each name.
template <size_t N, size_t M>
void StateNameList(StateIo& io, int32_t& count, char (&names)[M][N]) {
  // The bound is the array's own row count M, so an accepted count can't run past the table. The
  // loop uses the returned n and not `count`: in Check the live count stays as it was, and with 2
  // names live and 5 in the file the walk must still step over 5.
  const int n = StateCount(io, count, static_cast<int>(M));
  // Names beyond n are not touched, so after an Apply of a shorter list the old texts remain in
  // the upper rows and the count alone tells which rows are valid.
  for (int i = 0; i < n; ++i) StateText(io, names[i]);
}

}  // namespace

// The same statements serve all four modes, since the helpers look at io.Mode. Six ints come
// first, then the PreloadPct array without a count, then the counted airline names; three airlines
// make four items, the count and three strings.
void WalkProfileLoadingAndAirlines(StateIo& io) {
  ProfileSettingsRec& p = ProfileSettings;
  StateInts(io, {&p.NoLoad, &p.NoLoadFuel, &p.SimLoad, &p.SecsPerTon, &p.MinSecsPerItem, &p.PaxPrompt});
  StateIntArray(io, p.PreloadPct);
  StateNameList(io, p.AirlineCount, p.Airlines);
}

// Goes through two globals in turn, ProfileSettings first and then OptionSettings. Nothing in the
// file marks the change from one to the other, so it depends on position alone.
void WalkProfileAndOptionSwitches(StateIo& io) {
  ProfileSettingsRec& p = ProfileSettings;
  StateNameList(io, p.DispatcherCount, p.Dispatchers);
  StateText(io, p.CurrentAirline);
  StateI32(io, p.CurrentPilot);
  StateIntArray(io, p.Msid);
  StateInts(io, {&p.Weight, &p.Distance, &p.Visibility, &p.Speed, &p.Liquid, &p.Altitude, &p.RequireGate,
                 &p.NoMissions, &p.NoFo, &p.NoFa, &p.NoWarning, &p.EnableGpws, &p.MaxHeadwind, &p.Background});
  OptionSettingsRec& o = OptionSettings;
  // These three take one byte each in the file, so they can't be moved into the int lists around
  // them.
  StateSignedByte(io, o.KEY_BELTS);
  StateSignedByte(io, o.KEY_VCDU);
  StateSignedByte(io, o.KEY_SMOKING);
  // 44 ints, 176 bytes. The order is not quite alphabetical (DISABLE_FLAP stands before
  // DISABLE_FA_AMBIENT), and sorting it would alter the format: item count and size would stay the
  // same while old values landed in the wrong switches.
  StateInts(io, {&o.DISABLE_250,
                 &o.DISABLE_ASSIGNMENTS,
                 &o.DISABLE_ATP_FEATURES,
                 &o.DISABLE_CG,
                 &o.DISABLE_CONTRACTS,
                 &o.DISABLE_CRASH,
                 &o.DISABLE_DEFAULT,
                 &o.DISABLE_EXCESS,
                 &o.DISABLE_FLAP,
                 &o.DISABLE_FA_AMBIENT,
                 &o.DISABLE_FA_INFLIGHT,
                 &o.DISABLE_FA_POSTFLIGHT,
                 &o.DISABLE_FA_PREFLIGHT,
                 &o.DISABLE_FO_CLEANUP,
                 &o.DISABLE_FO_ROLLOUT,
                 &o.DISABLE_FO_TAKEOFF,
                 &o.DISABLE_FUEL_CHEAT,
                 &o.DISABLE_GEAR,
                 &o.DISABLE_GFORCE,
                 &o.DISABLE_IFFD,
                 &o.DISABLE_LOAD_CHEAT,
                 &o.DISABLE_LOG_AC_VARIANTS,
                 &o.DISABLE_LOG_AUDIO,
                 &o.DISABLE_LOG_FUELCALC,
                 &o.DISABLE_LOG_GROUND_SERVICES,
                 &o.DISABLE_LOG_LOADING,
                 &o.DISABLE_LOG_PAX_SERVICE,
                 &o.DISABLE_LOG_PUSHBACK,
                 &o.DISABLE_LOG_SAVEFILE,
                 &o.DISABLE_LOG_SEARCH,
                 &o.DISABLE_LOG_STAGE,
                 &o.DISABLE_LOG_WX,
                 &o.DISABLE_NOSERV,
                 &o.DISABLE_NOTIFICATIONS,
                 &o.DISABLE_PAX_SERVICE_COUNT,
                 &o.DISABLE_PROMPT,
                 &o.DISABLE_PROTECT,
                 &o.DISABLE_SHUTDOWN,
                 &o.DISABLE_SPEED,
                 &o.DISABLE_STALL,
                 &o.DISABLE_STD,
                 &o.DISABLE_SURFACE,
                 &o.DISABLE_SURFACE_CHECKS,
                 &o.DISABLE_TOTAL_SYSTEM_FAILURES});
  // Here too the order is fixed as it stands, with CREW_TRANSFER_STATE ahead of
  // CREW_OPERATES_DOORS. An entry added or removed moves every later item by four bytes.
  StateInts(io, {&o.ACARS_AUTO_START,
                 &o.ALLOW_BOARDING_WHILE_REFUELING,
                 &o.ALLOW_BYPASS_OF_READYTO,
                 &o.ALLOW_INSULTS,
                 &o.ALLOW_UNPROFESSIONAL_AUDIOS,
                 &o.AUTOLOAD_PLN_FROM_SIM,
                 &o.COLLISIONS_NEED_INSPECTION,
                 &o.CREW_TRANSFER_STATE,
                 &o.CREW_OPERATES_DOORS,
                 &o.DISPATCH_IN_DAYTIME_COLORS,
                 &o.DISPATCH_REQUIRES_MIN_FUEL,
                 &o.DISPLAY_DEPARTURE_PARKING_NAME,
                 &o.DISPLAY_FUEL_LOADING_AS_GALLONS,
                 &o.DONT_REGISTER_LVARS,
                 &o.ENABLE_ORVO_BRAKES,
                 &o.ENABLE_DEICERS_ON_STAND,
                 &o.ENABLE_DESIGNATED_DEICING,
                 &o.ENABLE_MBWHSC,
                 &o.ENABLE_MSD,
                 &o.ENABLE_COMBI,
                 &o.ENABLE_DEFAULT_IGNITION,
                 &o.ENABLE_ENGINE_FAILURE_IN_CAT,
                 &o.ENABLE_MISSION_DETAILS,
                 &o.ENABLE_OFFLINE_FAULT,
                 &o.ENABLE_PERSONAL_OXYGEN,
                 &o.ENABLE_PRECIP_FROM_CLOUDS,
                 &o.ENABLE_SLEW_DETECTION,
                 &o.ENABLE_TDZ_NICE_LANDING,
                 &o.ENABLE_TIME_LOGGING,
                 &o.ENFORCE_DEST_RUNWAY_LENGTH,
                 &o.ENFORCE_INSPECTIONS,
                 &o.EXPLICIT_DCT_IN_ATS,
                 &o.FAILURES_ALLOWED_CLIMBOUT,
                 &o.FAILURES_ALLOWED_DESCENT,
                 &o.FAILURES_ALLOWED_ENROUTE,
                 &o.FAILURES_ALLOWED_TAXIIN,
                 &o.FAILURES_ALLOWED_TAXIOUT,
                 &o.FSUIPC_AI,
                 &o.FSUIPC_WX,
                 &o.GROUND_ICE_DURING_TAXI,
                 &o.HARD_OIL_TREATED,
                 &o.HONOR_OTHER_GROUND_SERVICES,
                 &o.KNEEBOARD,
                 &o.LASERS_ARE_HOT,
                 &o.MANUAL_LOAD_USES_ORVO_FUEL,
                 &o.MULTI_ENGINE_BIRD_FAILURE,
                 &o.NODETAILLOAD,
                 &o.NOHAZARDS,
                 &o.PEEK_ENGINE_PRECIP_INTAKE,
                 &o.POSITIVE_CROSSWIND,
                 &o.POSITIVE_HEADWIND,
                 &o.PUSHBACK_PREVENTS_OUT,
                 &o.REMOTE_VOICES,
                 &o.REQUIRE_GLIDESLOPE_FOR_ILS,
                 &o.RESPECT_CLOSED_AIRFIELDS,
                 &o.RESPECT_CUSTOMS,
                 &o.RESPECT_PRIVATE_AIRFIELDS,
                 &o.SHOWENVIRONMENT,
                 &o.SHOW_ICEMAN_TIMES,
                 &o.SINGLE_ENGINE_PRECIP_FAIL,
                 &o.SNOWTAR_INFLUENCES_BRAKING,
                 &o.SPECIAL_PAX,
                 &o.STRICT_DEICE_PROCS,
                 &o.TAKEOFF_FAILURE_ENHANCEMENT,
                 &o.TIME_CONSTRAIN_SCHEDULES,
                 &o.USE_LIGHTS_TO_FREEZE_AI,
                 &o.USE_MAG_HEADING,
                 &o.USE_TAT_FOR_HAZARDS_ALOFT,
                 &o.USE_ZULU_TIME,
                 &o.VOICETEXT_BRIEF,
                 &o.VOICETEXT_WHEN_MUTED,
                 &o.WRITE_SCENERY_DATA_TO_RELEASE});
}

// Writes the count, then six items for each pilot: five ints and the name. Two pilots make 1 + 2 *
// 6 = 13 items.
void WalkProfilePilots(StateIo& io) {
  ProfileSettingsRec& p = ProfileSettings;
  // The limit is a constant and is not deduced from the array, so Pilots must have at least
  // kMaxPilots entries.
  const int n = StateCount(io, p.PilotCount, kMaxPilots);
  for (int i = 0; i < n; ++i) {
    // A reference, so that Apply fills the table entry itself and not a copy.
    ProfilePilot& pilot = p.Pilots[i];
    StateInts(io, {&pilot.Id, &pilot.Date, &pilot.C, &pilot.T, &pilot.P});
    StateText(io, pilot.Name);
  }
}

void WalkProfileTimingPairs(StateIo& io) {
  // Each row is walked without a stored count. `auto&` keeps the row an array; by value it would
  // decay to a pointer and StateIntArray could not deduce its length.
  for (auto& pair : ProfileSettings.PaxTiming) StateIntArray(io, pair);
}

// Mixes widths: ints, arrays, a text, signed bytes, a float and doubles. Each helper has to match
// its field's type, because a reader finds an item only by the sizes of those before it.
void WalkFlightOptionValues(StateIo& io) {
  OptionSettingsRec& o = OptionSettings;
  StateInts(io, {&o.ACARS_AUTO_START_DELAY,
                 &o.BACKGROUND_AIR,
                 &o.ENABLE_ARRIVAL_BONUS,
                 &o.ENABLE_DISCOVERY_LOGGING,
                 &o.IBB_ALTITUDE_VARIANCE,
                 &o.IBB_GROUNDSPEED_VARIANCE,
                 &o.IBB_MINIMUM_FUEL,
                 &o.IGNORE_ICE,
                 &o.LANDING_MAX_BANK,
                 &o.LANDING_MAX_PITCH,
                 &o.LANDING_RATE_NICE,
                 &o.MAX_PAY_PER_LEVEL,
                 &o.MSD_THRESHOLD,
                 &o.ODDS_TO_DECLINE_250,
                 &o.PAYLOAD_VARIANCE,
                 &o.PROTECTION_ANGLE,
                 &o.PROTECTION_HEIGHT,
                 &o.PROTECTION_ZONE,
                 &o.PUSHBACK_ANGLE_DIFF,
                 &o.QP_MINIMUM_TO_APPEAL,
                 &o.QP_PER_PENALTY_POINT,
                 &o.RUNWAY_DETECT,
                 &o.SERVICE_BASE_LIMIT,
                 &o.SERVICE_MAX_BANK_ANGLE,
                 &o.SERVICE_MAX_TURBULENCE,
                 &o.SEVERE_MLW_MULTIPLIER,
                 &o.SIM_AUTOSAVE_CLEANUP,
                 &o.SIM_AUTOSAVE_FILES,
                 &o.SIM_AUTOSAVE_ON_GROUND,
                 &o.SIM_AUTOSAVE_SECONDS,
                 &o.SIM_AUTOSAVE_WHEN_IN,
                 &o.TURBULENCE,
                 &o.VELOCITY_TO_GO_OUT,
                 &o.VOICETEXT_SECONDS,
                 &o.Z_DOY_ADJ,
                 &o.Z_HOUR_ADJ});
  // Both arrays go in whole, all of CPI_MINS and then all of CPI_ODDS, not as interleaved pairs.
  StateIntArray(io, o.CPI_MINS);
  StateIntArray(io, o.CPI_ODDS);
  StateText(io, o.TRUCK_NAME);
  StateSignedByte(io, o.KEY_KEYBOARD);
  // The values derived while the options were read (and the ground autosave mode the device changes).
  StateInts(io, {&o.RunwayDetectUpdates, &o.RunwayCheckCountdown, &o.NiceLandingMinRate, &o.NiceLandingMaxRate,
                 &o.MsdHalfThreshold, &o.DeiceRequired, &o.DeiceSuggestIceLevel, &o.GlideslopeRequirement,
                 &o.AutosaveGroundMode, &o.MsfsRemoteVoices, &o.AircraftQuiet, &o.AirlineQuiet});
  StateFloat(io, o.GoOutSpeed);
  StateSignedByte(io, o.FlightZuluTimes);
  StateSignedByte(io, o.AtpActive);
  // Each sign is a length-prefixed string, so its size in the file varies with the text, while the
  // number of signs is fixed by the array and not stored.
  for (auto& sign : o.CrosswindSigns) StateText(io, sign);
  for (auto& sign : o.WindSigns) StateText(io, sign);
  // The profile's hazard advisories, de-icing timer, chances of the day's events and brake model.
  ProfileSettingsRec& p = ProfileSettings;
  StateInts(io, {&p.HazardBrakes, &p.HazardCb, &p.HazardDeice, &p.HazardIce, &p.HazardRwy, &p.DeiceTime,
                 &p.FailurePct, &p.CabinPct, &p.BlownTirePct, &p.CargoShiftPct, &p.BirdStrikePct, &p.ShowFault,
                 &p.DebugMode, &p.SimconnectCollisionDetect, &p.SimconnectCollisionConsequence, &p.ConfigLogLevel,
                 &p.BrakeBleedAir});
  // Eight doubles at full width, 64 bytes. The BrakeBleedMaterial elements are named one by one,
  // so a fourth element would not be saved until it was added here.
  for (double* v : {&p.BrakeAddScrub, &p.BrakeAddThreshold, &p.BrakeBleedBase, &p.BrakeBleedMaterial[0],
                    &p.BrakeBleedMaterial[1], &p.BrakeBleedMaterial[2], &p.BrakeBleedFan, &p.BrakeBleedBrake})
    StateDouble(io, *v);
}

// Sixteen option ints, the caution levels, one double and two profile ints. The double between the
// int groups is why they are separate StateInts calls.
void WalkPlanAndWeatherOptions(StateIo& io) {
  OptionSettingsRec& o = OptionSettings;
  StateInts(io, {&o.FLIGHTGAP, &o.HOLDING_FUEL_IN_MINUTES, &o.HOLDING_FUEL_IN_MINUTES_HELI,
                 &o.RESERVE_FUEL_IN_MINUTES, &o.RESERVE_FUEL_IN_MINUTES_HELI, &o.ILS_CROSSWIND, &o.ILS_TAILWIND,
                 &o.PERCENTNODE, &o.PERCENTZAP, &o.RANGE_FACTOR_SANS_ALTERNATE, &o.TOC_POLICY,
                 &o.WAYPOINT_DISTANCE, &o.WAYPOINT_MINS_COUNT, &o.WEATHERRANGE, &o.WINDGAP_MAX, &o.WINDGAP});
  StateIntArray(io, o.WALOFT_CAUTION_LEVELS);
  StateDouble(io, o.RUNWAY_FACTOR_FOR_SCHEDULE);
  StateInts(io, {&ProfileSettings.MetarShow, &ProfileSettings.MetarStale});
}

}  // namespace vt
