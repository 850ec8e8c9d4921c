// The options file (Config\Options.cfg) as the module-wide record every subsystem reads.
// Start values are the compiled-in defaults of the option catalogue (Foundation/OptionCatalogue.cpp);
// LoadOptions fills the record once a run, WriteOptions writes it back as a commented file.
// Each option field is named by its key ("HARD_OIL-TREATED" as HARD_OIL_TREATED).
#pragma once
#include <cstdint>

namespace vt {

constexpr int kOptionTextSize = 256;
constexpr int kMaxDispatchUrls = 6;
constexpr int kDispatchUrlSize = 128;

struct OptionSettingsRec {
  // ---- the options, in the order WriteOptions writes them ----
  int32_t DONT_DISPLAY_OPTIONS = 0;
  int32_t DONT_DISPLAY_AIRCRAFT = 0;
  int32_t DONT_DISPLAY_AIRLINE = 0;
  int32_t ACARS_AUTO_START = 0;
  int32_t ACARS_AUTO_START_DELAY = 30;
  int32_t ALLOW_BOARDING_WHILE_REFUELING = 0;
  int32_t ALLOW_BYPASS_OF_READYTO = 0;
  int32_t ALLOW_INSULTS = 0;
  int32_t ALLOW_UNPROFESSIONAL_AUDIOS = 1;
  int32_t AUTO_AIRLINE_LOG = 0;
  int32_t AUTOLOAD_PLN_FROM_SIM = 0;
  int32_t AUTOSCAN_AIRCRAFT_ON_START = 1;
  int32_t BACKGROUND_AIR = 2;
  int32_t COLLISIONS_NEED_INSPECTION = 0;
  int32_t CPI_MINS[6] = {6,13,21,30,40,51};
  int32_t CPI_ODDS[6] = {2,4,8,12,18,24};
  int32_t CREW_TRANSFER_STATE = 0;
  int32_t CREW_OPERATES_DOORS = 1;
  int32_t DEFAULT_CAN_BE_OPEN = 0;
  int32_t DISABLE_250 = 0;
  int32_t DISABLE_ORVOSOUND = 0;
  int32_t DISABLE_ASSIGNMENTS = 0;
  int32_t DISABLE_ATP_FEATURES = 0;
  int32_t DISABLE_CG = 1;
  int32_t DISABLE_CONTRACTS = 0;
  int32_t DISABLE_CRASH = 0;
  int32_t DISABLE_DEFAULT = 0;
  int32_t DISABLE_EXCESS = 0;
  int32_t DISABLE_FLAP = 0;
  int32_t DISABLE_FA_AMBIENT = 0;
  int32_t DISABLE_FA_INFLIGHT = 0;
  int32_t DISABLE_FA_POSTFLIGHT = 0;
  int32_t DISABLE_FA_PREFLIGHT = 0;
  int32_t DISABLE_FO_CLEANUP = 0;
  int32_t DISABLE_FO_ROLLOUT = 0;
  int32_t DISABLE_FO_TAKEOFF = 0;
  int32_t DISABLE_FUEL_CHEAT = 0;
  int32_t DISABLE_GEAR = 0;
  int32_t DISABLE_GFORCE = 0;
  int32_t DISABLE_IFFD = 0;
  int32_t DISABLE_LOAD_CHEAT = 0;
  int32_t DISABLE_LOG_AC_VARIANTS = 0;
  int32_t DISABLE_LOG_AUDIO = 0;
  int32_t DISABLE_LOG_FUELCALC = 0;
  int32_t DISABLE_LOG_GROUND_SERVICES = 0;
  int32_t DISABLE_LOG_LOADING = 0;
  int32_t DISABLE_LOG_PAX_SERVICE = 0;
  int32_t DISABLE_LOG_PUSHBACK = 0;
  int32_t DISABLE_LOG_SAVEFILE = 0;
  int32_t DISABLE_LOG_SEARCH = 0;
  int32_t DISABLE_LOG_STAGE = 0;
  int32_t DISABLE_LOG_WX = 0;
  int32_t DISABLE_NOSERV = 0;
  int32_t DISABLE_NOTIFICATIONS = 0;
  int32_t DISABLE_PAX_SERVICE_COUNT = 0;
  int32_t DISABLE_PROMPT = 0;
  int32_t DISABLE_PROTECT = 0;
  int32_t DISABLE_SHUTDOWN = 0;
  int32_t DISABLE_SPEED = 0;
  int32_t DISABLE_STALL = 0;
  int32_t DISABLE_STD = 0;
  int32_t DISABLE_SURFACE = 0;
  int32_t DISABLE_SURFACE_CHECKS = 0;
  int32_t DISABLE_TOTAL_SYSTEM_FAILURES = 0;
  int32_t DISPATCH_IN_DAYTIME_COLORS = 1;
  int32_t DISPATCH_REQUIRES_MIN_FUEL = 0;
  int32_t DISPLAY_DEPARTURE_PARKING_NAME = 1;
  int32_t DISPLAY_FUEL_LOADING_AS_GALLONS = 0;
  int32_t DONT_REGISTER_LVARS = 0;
  int32_t ENABLE_ORVO_BRAKES = 0;
  int32_t ENABLE_ARRIVAL_BONUS = 3;
  int32_t ENABLE_DEICERS_ON_STAND = 0;
  int32_t ENABLE_DESIGNATED_DEICING = 1;
  int32_t ENABLE_LS_MAPPING_EDITS = 0;
  int32_t ENABLE_MBWHSC = 0;
  int32_t ENABLE_MSD = 0;
  int32_t ENABLE_COMBI = 1;
  int32_t ENABLE_DEFAULT_IGNITION = 0;
  int32_t ENABLE_DISCOVERY_LOGGING = 2;
  int32_t ENABLE_ENGINE_FAILURE_IN_CAT = 0;
  int32_t ENABLE_NEW_AIRPORT_IDS = 0;
  int32_t ENABLE_OFFLINE_FAULT = 1;
  int32_t ENABLE_PERSONAL_OXYGEN = 0;
  int32_t ENABLE_PRECIP_FROM_CLOUDS = 0;
  int32_t ENABLE_SLEW_DETECTION = 1;
  int32_t ENABLE_TDZ_NICE_LANDING = 0;
  int32_t ENABLE_TIME_LOGGING = 0;
  int32_t ENFORCE_DEST_RUNWAY_LENGTH = 0;
  int32_t ENFORCE_INSPECTIONS = 0;
  int32_t EXPLICIT_DCT_IN_ATS = 0;
  int32_t FAILURES_ALLOWED_CLIMBOUT = 1;
  int32_t FAILURES_ALLOWED_DESCENT = 1;
  int32_t FAILURES_ALLOWED_ENROUTE = 1;
  int32_t FAILURES_ALLOWED_TAXIIN = 1;
  int32_t FAILURES_ALLOWED_TAXIOUT = 1;
  int32_t FLIGHTGAP = 20;
  int32_t FSUIPC_AI = 0;
  int32_t FSUIPC_WX = 0;
  int32_t GROUND_ICE_DURING_TAXI = 0;
  int32_t HARD_OIL_TREATED = 0;
  int32_t HOLDING_FUEL_IN_MINUTES = 15;
  int32_t HOLDING_FUEL_IN_MINUTES_HELI = 0;
  int32_t HONOR_OTHER_GROUND_SERVICES = 0;
  int32_t IBB_ALTITUDE_VARIANCE = 500;
  int32_t IBB_GROUNDSPEED_VARIANCE = 25;
  int32_t IBB_MINIMUM_FUEL = 150;
  int32_t IGNORE_ICE = 3;
  int32_t ILS_CROSSWIND = 10;
  int32_t ILS_TAILWIND = 4;
  int8_t KEY_BELTS = 28;
  int8_t KEY_VCDU = 30;
  int8_t KEY_SMOKING = 29;
  int32_t KNEEBOARD = 1;
  int32_t LANDING_MAX_BANK = 1500;
  int32_t LANDING_MAX_PITCH = 1500;
  int32_t LANDING_RATE_NICE = 0;
  int32_t LASERS_ARE_HOT = 0;
  int32_t MANUAL_LOAD_USES_ORVO_FUEL = 0;
  int32_t MAX_PAY_PER_LEVEL = 1000;
  int32_t MSD_THRESHOLD = 50000;
  int32_t MULTI_ENGINE_BIRD_FAILURE = 0;
  int32_t NODETAILLOAD = 0;
  int32_t NOHAZARDS = 0;
  int32_t ODDS_TO_DECLINE_250 = 0;
  int32_t PAYLOAD_VARIANCE = 10;
  int32_t PEEK_ENGINE_PRECIP_INTAKE = 0;
  int32_t PERCENTNODE = 70;
  int32_t PERCENTZAP = 70;
  int32_t POSITIVE_CROSSWIND = 0;
  int32_t POSITIVE_HEADWIND = 0;
  int32_t PROTECTION_ANGLE = 25;
  int32_t PROTECTION_HEIGHT = 10;
  int32_t PROTECTION_ZONE = 100;
  int32_t PUSHBACK_ANGLE_DIFF = 2;
  int32_t PUSHBACK_PREVENTS_OUT = 1;
  int32_t QP_MINIMUM_TO_APPEAL = 0;
  int32_t QP_PER_PENALTY_POINT = 10;
  int32_t RANGE_FACTOR_SANS_ALTERNATE = 10;
  int32_t REMOTE_VOICES = 0;
  int32_t REQUIRE_GLIDESLOPE_FOR_ILS = 0;
  int32_t RESERVE_FUEL_IN_MINUTES_HELI = 30;
  int32_t RESERVE_FUEL_IN_MINUTES = 45;
  int32_t RESPECT_CLOSED_AIRFIELDS = 0;
  int32_t RESPECT_CUSTOMS = 0;
  int32_t RESPECT_PRIVATE_AIRFIELDS = 0;
  int32_t RUNWAY_DETECT = 2;
  double RUNWAY_FACTOR_FOR_SCHEDULE = 0.95;  // a fraction
  int32_t SERVICE_BASE_LIMIT = 30;
  int32_t SERVICE_MAX_BANK_ANGLE = 25;
  int32_t SERVICE_MAX_TURBULENCE = 2;
  int32_t SEVERE_MLW_MULTIPLIER = 1000;
  int32_t SHOWENVIRONMENT = 1;
  int32_t SHOW_ICEMAN_TIMES = 0;
  int32_t SIM_AUTOSAVE_CLEANUP = 0;
  int32_t SIM_AUTOSAVE_FILES = 0;
  int32_t SIM_AUTOSAVE_ON_GROUND = -1;
  int32_t SIM_AUTOSAVE_SECONDS = 180;
  int32_t SIM_AUTOSAVE_WHEN_IN = 0;
  int32_t SINGLE_ENGINE_PRECIP_FAIL = 0;
  int32_t SNOWTAR_INFLUENCES_BRAKING = 0;
  int32_t SPECIAL_PAX = 1;
  int32_t STRICT_DEICE_PROCS = 0;
  int32_t TAKEOFF_FAILURE_ENHANCEMENT = 0;
  int32_t TIME_CONSTRAIN_SCHEDULES = 0;
  int32_t TOC_POLICY = 0;
  char TRUCK_NAME[64] = "VEH_ORVO_deicer";
  int32_t TURBULENCE = 0;
  int32_t USE_INTERNET_WEATHER = 1;
  int32_t USE_LIGHTS_TO_FREEZE_AI = 0;
  int32_t USE_MAG_HEADING = 0;
  int32_t USE_NETWORK_DOCUMENTS_PATH = 0;
  int32_t USE_TAT_FOR_HAZARDS_ALOFT = 0;
  int32_t USE_ZULU_TIME = 0;
  int32_t VELOCITY_TO_GO_OUT = 1;
  int32_t VOICETEXT_BRIEF = 0;
  int32_t VOICETEXT_WHEN_MUTED = 0;
  int32_t VOICETEXT_SECONDS = 0;
  int32_t WALOFT_CAUTION_LEVELS[2] = {100,20000};
  int32_t WAYPOINT_DISTANCE = 3;
  int32_t WAYPOINT_MINS_COUNT = 3;
  int32_t WEATHERRANGE = 40;
  int32_t WINDGAP_MAX = 3;
  int32_t WINDGAP = 30;
  int32_t WRITE_SCENERY_DATA_TO_RELEASE = 1;
  int32_t Z_DOY_ADJ = 1;
  int32_t Z_HOUR_ADJ = 0;
  int32_t P3D4 = 0;
  int32_t P3D5 = 0;

  // ---- keys that the reader accepts and the writer never writes ----
  int32_t DONT_DISPLAY_CONFIG = 0;     // 1 = the profile's values are not logged while it is read
  int8_t KEY_KEYBOARD = 31;            // a key code of its own (KEY_VCOM is a second key of KEY_VCDU)
  int32_t ENABLE_MISSION_DETAILS = 0;  // 1 = the contract statement readers log each statement
  // Hosts and request paths of the administrator's weather download (also profile keys).
  char WXSITE1[kOptionTextSize] = "www.flightplanning-wx.example";
  // The product's own weather file: host (optionally ":port") and path.
  char WXFILE_URL[kOptionTextSize] = "www.valtorine-wx.example/metars/wx.txt";
  char WXGET1[kOptionTextSize] = "jeppesen/jsp/weather/getFreeTxtWx.jsp?airports=%s&reports=METAR";
  char WINDSITE1[kOptionTextSize] = "www.flightplanning-wx.example";
  char WINDGET1[kOptionTextSize] = "jeppesen/weatherServlet?query=325&wxStation=%s&wxType=fd&notamFilterName=";
  char WXSITE2[kOptionTextSize] = "www.aviationweather.example";
  char WXGET2[kOptionTextSize] =
      "adds/metars/?std_trans=standard&chk_%ss=on&hoursStr=most+recent+only&station_ids=%s&submitmet=Submit";
  char WINDSITE2[kOptionTextSize] = "www.aviationweather.example";
  char WINDGET2[kOptionTextSize] = "products/nws/winds/?area=all&fint=06&lvl=lo";

  // ---- the tail blocks of the file ----
  char PATH_NAVDATA[kOptionTextSize] = "";       // also NAVDATA_PATH; Documents\Valtorine\Navdata when unset
  char PATH_DISPATCH_TXT[kOptionTextSize] = "";  // folder of LatestDispatchRelease.txt ("" Data\Manifests)
  char PATH_DISPATCH_HTM[kOptionTextSize] = "";  // folder of LatestDispatchRelease.htm
  char DispatchUrls[kMaxDispatchUrls][kDispatchUrlSize] = {};  // DISPATCH_URL lines
  int32_t DispatchUrlCount = -1;                 // -1 when none

  // ---- derived from keys while reading ----
  int32_t RunwayDetectUpdates = 18;     // RUNWAY_DETECT in panel updates (999999999 disabled)
  int32_t RunwayCheckCountdown = 0;
  int32_t NiceLandingMinRate = 0;       // fpm, from LANDING_RATE_NICE
  int32_t NiceLandingMaxRate = 200;
  int32_t MsdHalfThreshold = 25000;     // MSD_THRESHOLD / 2
  float GoOutSpeed = 1.0f;              // VELOCITY_TO_GO_OUT, knots
  int32_t DeiceRequired = 0;            // STRICT_DEICE_PROCS
  int32_t DeiceSuggestIceLevel = 9999;
  int32_t GlideslopeRequirement = 0;    // 2 when REQUIRE_GLIDESLOPE_FOR_ILS
  int8_t FlightZuluTimes = 0;           // USE_ZULU_TIME
  int32_t AutosaveGroundMode = -1;      // SIM_AUTOSAVE_ON_GROUND as read; the device changes it
  int32_t MsfsRemoteVoices = 0;         // the user's REMOTE_VOICES kept aside in MSFS mode
  char CrosswindSigns[2][2] = {"+", "-"};  // [0] crosswind from the right, [1] from the left
  char WindSigns[2][2] = {"+", "-"};       // [0] headwind, [1] tailwind
  int8_t AtpActive = 1;
  int32_t AircraftQuiet = 0;            // DONT_DISPLAY_AIRCRAFT
  int32_t AirlineQuiet = 0;             // DONT_DISPLAY_AIRLINE

  // ---- bookkeeping ----
  int32_t OptionItemCount = 0;          // recognised lines read this run
  int32_t OptionsLoadCount = 0;         // completed loads
  int32_t OptionsBackupMade = 0;        // options.bak written this run
  int32_t OptionsRewriteAllowed = 0;    // raised by the callers that mean to rewrite Options.cfg
};

extern OptionSettingsRec OptionSettings;

// Reads SimRoot + "Valtorine\Config\Options.cfg" into OptionSettings once a run.
// 1 read; -1 the file does not open (a fresh file is written from the defaults); -2 already loaded.
int LoadOptions();
// name "": rewrites options.cfg (options.bak first, once a run; only while OptionsRewriteAllowed);
// any other name writes the same content to Config\<name>. 1 written; -1 otherwise.
int WriteOptions(const char* name);
// The values forced in MSFS mode.
void ApplyMsfsOptions();

}  // namespace vt
