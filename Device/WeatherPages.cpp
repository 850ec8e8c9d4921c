// The weather pages (WeatherPages.h).
#include "Device/WeatherPages.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "Device/MessageQueue.h"
#include "Device/PageModel.h"
#include "Device/PageRenderer.h"
#include "Device/ScreenTable.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "SimLink/SimConnectLink.h"
#include "SimLink/SimState.h"
#include "Weather/MetarReport.h"
#include "Weather/WeatherFiles.h"
#include "Weather/WeatherHazards.h"
#include "Weather/WeatherSources.h"
#include "WorldData/Airports.h"
#include "WorldData/Schedule.h"

namespace vt {

// Draws the five weather pages and carries out their key codes, through two entry points that
// choose by page number. Each draw writes its text, binds the line-select keys to small codes and
// sets PageLive; the matching code handler changes the shared WeatherPages record and draws again.
// ShowStationWeather starts a request by storing the station and return page there, and page 38
// then works out at each draw whether that request is pending, answered or failed. The report,
// cloud and winds pages read the shared report and winds tables directly and keep no copy.
WeatherPagesRec WeatherPages;

// Assigning a fresh record restores the declared defaults, which are not all zero: ReportReturn
// and AcceptedLevel go back to -1, meaning none.
void ResetWeatherPagesState() { WeatherPages = WeatherPagesRec{}; }

namespace {

constexpr int kPagePreflightMenu = 10;
constexpr int kPageOfflineMenu = 58;
constexpr int kCodeReturn = 9;
constexpr int kCodeReset = 10;
// Rows 9 and 10 of page 44 carry the heading line and the accepted level, so a larger number here
// would overwrite them.
constexpr int kWindRows = 7;           // page 44's levels a screen (rows 2..8)
constexpr int kWarningRows = 9;        // page 71's lines a screen (rows 2..10)
constexpr int kWrapColumns = 24;       // the VCDU's cells: wrapped texts fill them

// Request codes of the weather request page.
constexpr int kRequestDestination = 371;
constexpr int kRequestAlternate = 372;
constexpr int kRequestDeparture = 373;
constexpr int kRequestTyped = 375;
constexpr int kRequestNearest = 376;
constexpr int kRequestAgain = 377;

void Line(int row, const char* text, int colour = kColourGreen) {
  AddScreenText(row, kAlignLeft, kFontSmall, text, colour);
}
void Centre(int row, const char* text, int colour = kColourGreen) {
  AddScreenText(row, kAlignCentre, kFontSmall, text, colour);
}

// The page must be set before the draw, which takes no page argument of its own.
void Redraw(int page) {
  SetPage(page);
  DrawVcduPage();
}

// A null pointer or a text under three characters counts as no station, so callers can pass flight
// fields that may be empty.
bool Filled(const char* icao) { return icao && std::strlen(icao) >= 3; }

// ---- page 37 ------------------------------------------------------------------------------------
bool AlternateOffered() { return !OfflineMode && Filled(CurrentFlight.Alt); }

void DrawWxRequest() {
  WritePageHeader(1, 1, "Wx Request", kPageWxRequest);
  char text[kScreenTextSize];
  // Offline, the destination and departure stay visible in grey while their keys are bound to 0
  // below.
  const int stationColour = OfflineMode ? kColourGrey : kColourGreen;
  std::snprintf(text, sizeof text, "<DEST %s", CurrentFlight.Dest);
  AddLskText(1, kFontByRow, text, stationColour);
  std::snprintf(text, sizeof text, "<DEPT %s", CurrentFlight.Dep);
  AddLskText(3, kFontByRow, text, stationColour);
  if (AlternateOffered()) {
    std::snprintf(text, sizeof text, "<ALTN %s", CurrentFlight.Alt);
    AddLskLabel(2, text);
  }
  AddLskLabel(7, "AHEAD>");
  AddLskLabel(8, "STATION>");
  Centre(9, "Type a station for", kColourWhite);
  Centre(10, "STATION>", kColourWhite);
  AddLskLabel(6, "<RETURN");
  const int station = OfflineMode ? 0 : 1;
  // The first six arguments are the left keys from top to bottom, the next six the right keys, in
  // the numbering AddLskLabel uses: label 7 "AHEAD>" goes with the seventh argument, code 4. A
  // label moved to another key needs its code moved too.
  BindLineSelectKeys(station, AlternateOffered() ? 2 : 0, station ? 3 : 0, 0, 0, kCodeReturn, 4, 5, 0, 0, 0, 0);
  BindPageKeys(0, 0, 0, 1);
  // The entries follow the code numbers: the first is code 1 (destination), the ninth code 9
  // (return). The first three follow the same conditions as the line keys above.
  const int flags[kFunctionFlags] = {station, AlternateOffered() ? 1 : 0, station, 1, 1, -1, -1, -1, 1, -1, -1};
  EnableFunctionKeys(flags);
  PageLive = 0;
}

// The ICAO typed into the scratchpad (3 or 4 letters and digits), "" when none.
void TypedStation(char* out, int size) {
  // Emptied first, so each early return below leaves "" for the caller to test.
  out[0] = 0;
  const int n = Scratchpad.Length;
  if (n < 3 || n > 4) return;
  for (int i = 0; i < n; ++i) {
    const char c = Scratchpad.Text[i];
    // One character outside A-Z and 0-9 refuses the whole entry: "EGLL" is taken, while "egll" and
    // "EG/L" give "".
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return;
  }
  scpy_s(out, size, Scratchpad.Text, 0);
}

// The offline and alternate conditions are tested again here, so a code that arrives while its
// line key is unbound does nothing.
void WxRequestCode(int code) {
  switch (code) {
    case 1:
      if (!OfflineMode) ShowStationWeather(kRequestDestination, CurrentFlight.Dest, kPageWxRequest);
      break;
    case 2:
      if (AlternateOffered()) ShowStationWeather(kRequestAlternate, CurrentFlight.Alt, kPageWxRequest);
      break;
    case 3:
      if (!OfflineMode) ShowStationWeather(kRequestDeparture, CurrentFlight.Dep, kPageWxRequest);
      break;
    case 4:
      // Starts at the first screen, since the position left from an earlier look belongs to that
      // list.
      WeatherPages.SubPage = 0;
      IcingPirepDanger();
      Redraw(kPageSignificantWeather);
      break;
    case 5: {
      char icao[kStationSize];
      TypedStation(icao, sizeof icao);
      if (!icao[0]) {
        // The page stays where it is and is drawn again after the message is pushed; the
        // scratchpad text itself is not cleared on this path.
        PushScratchpadMessage("ENTER STATION ICAO");
        DrawVcduPage();
        break;
      }
      // Text and length are cleared together because TypedStation goes by the length. The ident is
      // already copied into icao, so the request does not depend on the scratchpad any more.
      Scratchpad.Text[0] = 0;
      Scratchpad.Length = 0;
      ShowStationWeather(kRequestTyped, icao, kPageWxRequest);
      break;
    }
    case kCodeReturn:
    case kCodeReset: {
      // The return page is used once: it is read, then set back to none, so the next RETURN
      // without a new one goes to the menu for the current mode.
      int back = ReturnPages.Wx;
      ReturnPages.Wx = kNoReturnPage;
      if (back == kNoReturnPage) back = OfflineMode ? kPageOfflineMenu : kPagePreflightMenu;
      Redraw(back);
      break;
    }
    default:
      break;
  }
}

// ---- page 38 ------------------------------------------------------------------------------------
// The station page 38 speaks of: the one asked for here, else the last one answered.
const char* ShownStation() {
  // The result points into live storage, not at a copy. A caller that is about to change the
  // station must copy the text first, as code 4 of page 38 does.
  if (WeatherPages.Station[0]) return WeatherPages.Station;
  return MetarStation;
}

// Any MetarSource other than 1 counts as the simulator's own weather; 1 selects the data files.
bool SimulatorWeather() { return ProfileSettings.MetarSource != 1; }

// The simulator's weather cannot be had: no SimConnect and no FSUIPC (FS9 without FSUIPC).
bool WeatherUnavailable() { return SimulatorWeather() && !SimConnectLinkOpen && !FsuipcLinked; }

bool ReportReceived(const char* station) {
  // A report counts only when there is no error, it belongs to this station and its text is more
  // than the ident. "KJFK" alone has four characters and fails the length test; the last
  // comparison also rejects longer idents standing alone.
  return WeatherRequestState.errorCode == kWxErrorNone && std::strcmp(MetarStation, station) == 0 &&
         std::strlen(MetarText) > 4 && std::strcmp(MetarText, station) != 0;
}

}  // namespace

void WeatherSourceName(char* out, int size) {
  // With the data files as source the name follows ShowTaf, so it changes with the METAR/TAF key.
  if (!SimulatorWeather()) {
    std::snprintf(out, size, "%s %s", ProfileSettings.MetarType, WeatherPages.ShowTaf ? "TAF" : "METAR");
    return;
  }
  // Either generation field being 10 is enough to treat the simulator as a SimConnect one;
  // otherwise the source can only be named FSUIPC.
  const bool simConnect = SimulatorKind.Generation == 10 || SimulatorKind.DetectedGeneration == 10;
  const bool p3d = SimulatorKind.P3dVersion != 0;
  if (!simConnect)
    std::snprintf(out, size, "FSUIPC");
  else if (FsuipcLinked && OptionSettings.FSUIPC_WX)
    std::snprintf(out, size, "%s", p3d ? "P3D/FSUIPC" : "FSX/FSUIPC");
  else
    std::snprintf(out, size, "%s", p3d ? "Prepar3d" : "FSX");
}

// The order of the tests decides the answer. Pending comes before received, so a station asked for
// again reads as pending even if MetarText still holds a report for it. Received comes before
// failed, so a set failed flag does not hide a matching report that came without an error. With no
// station at all the result is kWxNoData.
int WeatherReportState(char* station, int size) {
  const char* shown = ShownStation();
  // Copied before any test, so the caller has the station's name whatever the state; a null
  // station skips the copy.
  if (station && size > 0) scpy_s(station, size, shown, 0);
  char pending[kStationSize] = "";
  if (WeatherUnavailable()) return kWxUnavailable;
  if (WeatherRequestPending(pending, sizeof pending) && std::strcmp(pending, shown) == 0) return kWxPending;
  if (shown[0] && ReportReceived(shown)) return kWxReceived;
  // An error or the failed flag alone is enough, but only with a station to name in the message.
  if (shown[0] && (WeatherRequestState.errorCode != kWxErrorNone || WeatherRequestState.failed)) return kWxFailed;
  return kWxNoData;
}

const char* StationToAskInstead(const char* failed) {
  if (!failed) failed = "";
  // Without a known airport there is no position to search from, so nothing is offered.
  if (CurrentAirport.Index < 0 || !Filled(CurrentAirport.Icao)) return "";
  // Looked up once per failed station: the page is drawn again every second while it shows.
  if (std::strcmp(WeatherPages.InsteadOf, failed) != 0) {
    // The failed station is remembered before the search, so a search that finds nothing is not
    // repeated at each redraw either.
    scpy_s(WeatherPages.InsteadOf, sizeof WeatherPages.InsteadOf, failed, 0);
    char ident[kStationSize] = "";
    const int i = CurrentAirport.Index;
    // The index is checked first, because the table is read with it in the same condition. An
    // index past the table, no station found or a too short ident all lead to the airport's own
    // ident.
    if (i >= AirportTable.Count || NearestStation(AirportTable.Lat[i], AirportTable.Lon[i], ident, sizeof ident) < 0 ||
        !Filled(ident))
      scpy_s(ident, sizeof ident, CurrentAirport.Icao, 0);
    scpy_s(WeatherPages.Instead, sizeof WeatherPages.Instead, ident, 0);
  }
  // The station that has just failed is never offered again. The returned text is the stored one
  // and changes with the next lookup, so callers that go on to a new request copy it.
  return std::strcmp(WeatherPages.Instead, failed) == 0 ? "" : WeatherPages.Instead;
}

namespace {

// Fills rows 3 to 9 with one value each. It reads MetarReport without checking it, so it is to be
// called only in the received state.
void DecodedReport() {
  const MetarReportRec& m = MetarReport;
  char text[kScreenTextSize];
  char words[64];
  // A negative direction marks a variable wind; others get three digits, so 40 shows as 040.
  if (m.windDirection < 0)
    std::snprintf(words, sizeof words, "VRB");
  else
    std::snprintf(words, sizeof words, "%03d", m.windDirection);
  if (m.gust > 0)
    std::snprintf(text, sizeof text, "Wind: %s at %dG%dKT", words, m.windSpeed, m.gust);
  else
    std::snprintf(text, sizeof text, "Wind: %s at %dKT", words, m.windSpeed);
  Line(3, text);
  std::snprintf(text, sizeof text, "Temp: %dC Dewp: %d", m.temperature, m.dewPoint);
  Line(4, text);
  // The altimeter is held in hundredths of an inch: 3005 gives 30 and 5, and the %02d keeps the
  // zero, "30.05".
  if (m.metricPressure)
    std::snprintf(text, sizeof text, "Pres: %d hPa", m.pressureHpa);
  else
    std::snprintf(text, sizeof text, "Pres: %d.%02d in", m.altimeter / 100, m.altimeter % 100);
  Line(5, text);
  // Statute miles are in hundredths as well, so 250 shows as "2.50 SM"; metres are printed whole.
  if (m.metricVisibility)
    std::snprintf(text, sizeof text, "Visibility: %dM", m.visibilityMetres);
  else
    std::snprintf(text, sizeof text, "Visibility: %d.%02d SM", m.visibility / 100, m.visibility % 100);
  Line(6, text);
  CloudLayerText(words, sizeof words, 0);
  std::snprintf(text, sizeof text, "Ceiling: %s", m.layerCount > 0 && words[0] ? words : "None");
  Line(7, text);
  PrecipText(words, sizeof words, 0);
  std::snprintf(text, sizeof text, "Precip: %s", words[0] ? words : "None");
  Line(8, text);
  // Cleared because words still holds the precipitation text, which would stop the loop below
  // before its first step. The loop ends at the first layer that yields a text.
  words[0] = 0;
  for (int k = 0; k < m.layerCount && k < kLayerSlots && !words[0]; ++k) PirepText(words, sizeof words, k);
  std::snprintf(text, sizeof text, "Pireps: %s", words[0] ? words : "No Reports");
  Line(9, text);
}

// The report's own text, wrapped to the screen from row 3 (six rows).
void RawReport(const char* station) {
  const char* source = WeatherPages.ShowTaf ? TafText : MetarText;
  char text[kScreenTextSize];
  // Reached for the TAF in particular: the received state is judged from MetarText alone, so the
  // TAF can be empty while the page shows a report.
  if (std::strlen(source) < 5) {
    std::snprintf(text, sizeof text, "(%s for %s was", WeatherPages.ShowTaf ? "TAF" : "METAR", station);
    Centre(5, text);
    Centre(6, "not found)");
    return;
  }
  char lines[6][kMessageWrapColumns + 1];
  // Asks for at most six lines, the size of the array, which fill rows 3 to 8 and leave the rows
  // below free.
  const int n = WrapWords(source, kWrapColumns, lines, 6);
  for (int k = 0; k < n; ++k) Line(3 + k, lines[k]);
}


// Chooses the reason by source and error. An unknown station ends in the last branch for both
// sources, and so does every error of the data files other than a missing observation. Only other
// simulator errors show their number.
void FailedReport(const char* station) {
  char text[kScreenTextSize];
  const int error = WeatherRequestState.errorCode;
  std::snprintf(text, sizeof text, "Report for %s", station);
  Centre(3, text);
  Centre(4, "not available");
  if (SimulatorWeather() && error == kWxErrorNoObservation) {
    std::snprintf(text, sizeof text, "(Station %s not set)", station);
    Centre(5, text, kColourWhite);
    Centre(6, "The simulator has not");
    Centre(7, "set this station's data.");
  } else if (SimulatorWeather() && error != kWxErrorUnknownStation) {
    std::snprintf(text, sizeof text, "(Exception %d)", error);
    Centre(5, text, kColourWhite);
    Centre(6, "The weather interface");
    Centre(7, "returned this error.");
  } else if (!SimulatorWeather() && error == kWxErrorNoObservation) {
    std::snprintf(text, sizeof text, "No METAR for %s in", station);
    Centre(5, text);
    std::snprintf(text, sizeof text, "the %s data.", ProfileSettings.MetarType);
    Centre(6, text);
  } else {
    std::snprintf(text, sizeof text, "No METAR for %s:", station);
    Centre(5, text);
    Centre(6, "it is not in the");
    Centre(7, "Valtorine database.");
  }
}

void DrawWeatherReport() {
  WritePageHeader(1, 1, "Weather", kPageWeatherReport);
  char station[kStationSize];
  const int state = WeatherReportState(station, sizeof station);
  char text[kScreenTextSize];
  // These hold the codes for the left fifth key and the right fifth and sixth keys, and nearest
  // the code for asking another station. Each state sets what it offers, and one call below binds
  // them all; 0 leaves a key without a code.
  int r5 = 0, r6 = 0, l5 = 0, nearest = 0;
  if (state == kWxUnavailable) {
    std::snprintf(text, sizeof text, "No METAR for %s:", station);
    Centre(4, text);
    Centre(6, "Weather is not available");
    Centre(7, "in FS9 unless you have");
    Centre(8, "the FSUIPC program.");
  } else if (state == kWxPending) {
    Centre(4, station, kColourWhite);
    Centre(6, "Requesting Wx data...");
    // ASK AGAIN is offered while the request is still pending, not only after a failure.
    l5 = 4;
  } else if (state == kWxReceived) {
    char source[64];
    WeatherSourceName(source, sizeof source);
    // The time is a number, so %04d restores leading zeros: 55 shows as "0055Z".
    std::snprintf(text, sizeof text, "%s %04dZ %s", station, MetarReport.time, source);
    Line(2, text, kColourWhite);
    if (WeatherPages.RawFormat)
      RawReport(station);
    else
      DecodedReport();
    AddLskLabel(5, WeatherPages.RawFormat ? "<DECODED" : "<RAW");
    AddLskLabel(11, "WINDS>");
    AddLskLabel(12, "CLOUDS>");
    // The METAR/TAF key appears only in the raw format, because the decoded values come from the
    // METAR alone.
    if (WeatherPages.RawFormat) AddLskLabel(10, WeatherPages.ShowTaf ? "METAR>" : "TAF>");
    l5 = 3;
    r5 = 2;
    r6 = 1;
  } else if (state == kWxFailed) {
    FailedReport(station);
    const char* near = StationToAskInstead(station);
    if (near[0]) {
      std::snprintf(text, sizeof text, "WX @%s>", near);
      AddLskLabel(11, text);
      nearest = 6;
    }
    l5 = 4;
  } else {
    Centre(5, "No WX Data is Available");
    Centre(6, "at this time");
  }
  if (l5 == 4) AddLskLabel(5, "<ASK AGAIN");
  AddLskLabel(6, "<RETURN");
  // r6 is set only in the received state, so here and below it also tells that a report is on the
  // screen.
  const int r4 = WeatherPages.RawFormat && r6 ? 5 : 0;
  // The right fifth key has two uses that cannot meet: WINDS when a report was received, another
  // station when the request failed.
  BindLineSelectKeys(0, 0, 0, 0, l5, kCodeReturn, 0, 0, 0, r4, nearest ? nearest : r5, r6);
  BindPageKeys(0, 0, 0, 1);
  const int received = r6 ? 1 : 0;
  // Codes 1, 2, 3 and 5 need a received report, code 4 stays enabled in each state and code 6
  // needs a station to offer. Code 5 is enabled in the decoded format too, although its line key
  // is bound only in the raw one.
  const int flags[kFunctionFlags] = {received, received, received, 1, received, nearest ? 1 : 0, -1, -1, 1, -1, -1};
  EnableFunctionKeys(flags);
  PageLive = 1;  // the answer arrives on a later update
}

void WeatherReportCode(int code) {
  const char* station = ShownStation();
  switch (code) {
    case 1:
      Redraw(kPageCloudLayers);
      break;
    case 2:
      // Starts at the first level each time the winds page is opened from here.
      WeatherPages.WindCursor = 0;
      Redraw(kPageWindsAloft);
      break;
    case 3:
      WeatherPages.RawFormat = !WeatherPages.RawFormat;
      DrawVcduPage();
      break;
    case 4: {
      char again[kStationSize];
      // Copied because station may point at WeatherPages.Station, which ShowStationWeather writes.
      // ReportReturn is passed on unchanged, so asking again does not alter where RETURN leads.
      scpy_s(again, sizeof again, station, 0);
      if (again[0]) ShowStationWeather(kRequestAgain, again, WeatherPages.ReportReturn);
      break;
    }
    case 5:
      WeatherPages.ShowTaf = !WeatherPages.ShowTaf;
      DrawVcduPage();
      break;
    case 6: {
      char near[kStationSize];
      scpy_s(near, sizeof near, StationToAskInstead(station), 0);
      if (near[0]) ShowStationWeather(kRequestNearest, near, WeatherPages.ReportReturn);
      break;
    }
    case kCodeReturn:
    case kCodeReset: {
      // Three steps decide the way back: the page that opened the report, then the general weather
      // return page, then the menu. Opened from page 37, RETURN leads to 37 and leaves
      // ReturnPages.Wx untouched, so that page's own RETURN can still use it.
      int back = WeatherPages.ReportReturn;
      WeatherPages.ReportReturn = -1;
      if (back < 0) {
        back = ReturnPages.Wx;
        ReturnPages.Wx = kNoReturnPage;
      }
      if (back == kNoReturnPage) back = OfflineMode ? kPageOfflineMenu : kPagePreflightMenu;
      Redraw(back);
      break;
    }
    default:
      break;
  }
}

// ---- page 43 ------------------------------------------------------------------------------------
void DrawCloudLayers() {
  WritePageHeader(1, 1, "Cloud Layers", kPageCloudLayers);
  char text[kScreenTextSize];
  char words[64];
  std::snprintf(text, sizeof text, "%s", ShownStation());
  Centre(2, text, kColourWhite);
  int row = 3;
  // Limited to the slots of the layer arrays, whatever count the report carries.
  const int count = MetarReport.layerCount < kLayerSlots ? MetarReport.layerCount : kLayerSlots;
  // Layers take rows 3 to 10, so at most eight are shown.
  for (int k = 0; k < count && row <= 10; ++k) {
    CloudLayerText(words, sizeof words, k);
    // An unknown base is shown with slashes after the layer's text.
    if (MetarReport.layerBase[k] == kUnknownLayerBase)
      std::snprintf(text, sizeof text, "%s, base ///", words);
    else
      std::snprintf(text, sizeof text, "%s", words);
    Line(row++, text);
  }
  if (count == 0) Centre(5, "No cloud layers reported");
  AddLskLabel(6, "<RETURN");
  BindLineSelectKeys(0, 0, 0, 0, 0, kCodeReturn, 0, 0, 0, 0, 0, 0);
  BindPageKeys(0, 0, 0, 1);
  PageLive = 0;
}

// ---- page 44 ------------------------------------------------------------------------------------
int WindLevels() { return WindsAloftTable.count < kWindsAloftLevels ? WindsAloftTable.count : kWindsAloftLevels; }
// The remainder is taken after rounding: 359.6 rounds to 360 and shows as 0.
int Heading() { return static_cast<int>(std::lround(SimStateRecord.HeadingGyro)) % 360; }

void DrawWindsAloft() {
  WritePageHeader(1, 1, "Winds Aloft", kPageWindsAloft);
  const int levels = WindLevels();
  char text[kScreenTextSize];
  // This return must stay ahead of the cursor code, which reads the table at the cursor and needs
  // at least one level.
  if (levels <= 0) {
    Centre(6, "Winds Aloft Data");
    Centre(7, "not Available");
    AddLskLabel(6, "<RETURN");
    BindLineSelectKeys(0, 0, 0, 0, 0, kCodeReturn, 0, 0, 0, 0, 0, 0);
    BindPageKeys(0, 0, 0, 1);
    const int flags[kFunctionFlags] = {0, 0, 0, -1, -1, -1, -1, -1, 1, -1, -1};
    EnableFunctionKeys(flags);
    PageLive = 0;
    return;
  }
  // The table may have fewer levels than when the cursor was last set. The corrected cursor is
  // stored back, so the drawing and a later key start from the same level.
  const int cursor = WeatherPages.WindCursor = FirstIfOutside(WeatherPages.WindCursor, levels);
  // Integer division finds the screen holding the cursor: cursor 9 gives 9 / 7 * 7 = 7, so levels
  // 7 to 13 are shown with the third row marked.
  const int first = cursor / kWindRows * kWindRows;
  for (int k = 0; k < kWindRows && first + k < levels; ++k) {
    const int i = first + k;
    std::snprintf(text, sizeof text, "%s%5d %03d/%02d", i == cursor ? ">" : " ", WindsAloftTable.level[i],
                  WindsAloftTable.direction[i], WindsAloftTable.speed[i]);
    AddScreenText(2 + k, kAlignCentre, kFontSmall, text, i == cursor ? kColourWhite : kColourGreen);
  }
  const int along = AlongTrackWind(Heading(), WindsAloftTable.direction[cursor], WindsAloftTable.speed[cursor]);
  // The sign is printed apart from the number so that zero and tailwinds carry a plus: -12 gives
  // "-12" and 0 gives "+0".
  std::snprintf(text, sizeof text, "Heading: %d Adjust: %s%d", Heading(), along >= 0 ? "+" : "-", along >= 0 ? along : -along);
  Centre(9, text);
  // The test is for -1, so an accepted level of 0 ft is still shown.
  if (WeatherPages.AcceptedLevel >= 0) {
    std::snprintf(text, sizeof text, "Accepted: %d ft", WeatherPages.AcceptedLevel);
    Centre(10, text, kColourWhite);
  }
  AddLskLabel(6, "<RETURN");
  AddLskLabel(12, "ACCEPT>");
  BindLineSelectKeys(0, 0, 0, 0, 0, kCodeReturn, 0, 0, 0, 0, 0, 3);
  // Next and previous stay bound at both ends of the table; WindsAloftCode holds the cursor there.
  BindPageKeys(1, 2, 0, 1);
  PageLive = 0;
}

void WindsAloftCode(int code) {
  const int levels = WindLevels();
  int& cursor = WeatherPages.WindCursor;
  // Corrected before any code uses it, since the table can have changed after the page was drawn.
  // The reference writes straight into WeatherPages.
  cursor = FirstIfOutside(cursor, levels);
  switch (code) {
    case 1:
      if (cursor + 1 < levels) cursor = Increment(cursor);
      break;
    case 2:
      if (cursor > 0) cursor = Decrement(cursor);
      break;
    case 3:
      // With no levels there is nothing to accept, and reading the table at the cursor would give
      // a stale entry.
      if (levels <= 0) return;
      WeatherPages.AcceptedLevel = WindsAloftTable.level[cursor];
      // The component is worked out with the heading at the moment of ACCEPT and stays fixed; the
      // Adjust figure on the page is worked out anew at each draw.
      WeatherPages.AcceptedWind = AlongTrackWind(Heading(), WindsAloftTable.direction[cursor], WindsAloftTable.speed[cursor]);
      LogFormat("Winds aloft accepted: %d ft %d/%d, %+d kt along %d", WeatherPages.AcceptedLevel,
                WindsAloftTable.direction[cursor], WindsAloftTable.speed[cursor], WeatherPages.AcceptedWind, Heading());
      break;
    case kCodeReturn:
    case kCodeReset:
      // Only the page number changes here; the draw after the switch shows it.
      SetPage(kPageWeatherReport);
      break;
    default:
      return;
  }
  DrawVcduPage();
}

// ---- page 71 ------------------------------------------------------------------------------------
// The warning lines wrapped to the screen, in order; the count of wrapped rows.
constexpr int kMaxWarningRows = 128;
// The caller must supply room for kMaxWarningRows rows, the only limit kept here. Warnings that do
// not fit are left out, and the last one may be cut between its lines.
int WrappedWarnings(char (*rows)[kMessageWrapColumns + 1]) {
  int n = 0;
  const int count = WarningList.count < kWarningSlots ? WarningList.count : kWarningSlots;
  for (int i = 0; i < count && n < kMaxWarningRows; ++i) {
    // One warning gives at most eight rows.
    char lines[8][kMessageWrapColumns + 1];
    const int got = WrapWords(WarningList.text[i], kWrapColumns, lines, 8);
    for (int k = 0; k < got && n < kMaxWarningRows; ++k) std::memcpy(rows[n++], lines[k], sizeof lines[k]);
  }
  return n;
}

void DrawSignificantWeather() {
  // Static to keep the whole table off the stack. It is filled again at each draw that has
  // warnings, and n tells how many rows are current.
  static char rows[kMaxWarningRows][kMessageWrapColumns + 1];
  const int n = WarningList.count > 0 ? WrappedWarnings(rows) : 0;
  // Rounds up: 9 rows give (9 + 8) / 9 = 1 screen and 10 rows give 2. An empty list still counts
  // as one screen, so the header reads 1 of 1.
  const int screens = n > 0 ? (n + kWarningRows - 1) / kWarningRows : 1;
  const int sub = WeatherPages.SubPage = FirstIfOutside(WeatherPages.SubPage, screens);
  WritePageHeader(sub + 1, screens, "Significant Weather", kPageSignificantWeather);
  for (int k = 0; k < kWarningRows && sub * kWarningRows + k < n; ++k) Line(2 + k, rows[sub * kWarningRows + k]);
  if (n == 0) {
    Centre(5, "No significant weather");
    Centre(6, "reported for the flight");
  }
  AddLskLabel(6, "<RETURN");
  BindLineSelectKeys(0, 0, 0, 0, 0, kCodeReturn, 0, 0, 0, 0, 0, 0);
  // Next is bound only when a screen follows and previous only when one precedes.
  BindPageKeys(sub + 1 < screens ? 1 : 0, sub > 0 ? 2 : 0, 0, 1);
  PageLive = 0;
}

void SignificantWeatherCode(int code) {
  switch (code) {
    case 1:
      WeatherPages.SubPage = Increment(WeatherPages.SubPage);  // past the last: the draw takes the first
      break;
    case 2:
      if (WeatherPages.SubPage > 0) WeatherPages.SubPage = Decrement(WeatherPages.SubPage);
      break;
    case kCodeReturn:
    case kCodeReset:
      // Reached from the request page, or from the offline menu.
      SetPage(OfflineMode ? kPageOfflineMenu : kPageWxRequest);
      break;
    default:
      return;
  }
  DrawVcduPage();
}

}  // namespace

// The direction is where the wind comes from, hence the minus sign: heading 90 with wind from 90
// at 20 gives -20, from 270 gives +20, and a wind square to the track gives 0. The difference need
// not be reduced to 0..359, because the cosine repeats: heading 350 with wind from 10 at 30 uses
// -340 degrees, the same as 20, and gives -28.
int AlongTrackWind(int heading, int direction, int speed) {
  const double pi = 3.14159265358979323846;
  const double angle = (direction - heading) * pi / 180.0;
  return static_cast<int>(std::lround(-speed * std::cos(angle)));
}

void ShowStationWeather(int requestCode, const char* station, int returnPage) {
  // A missing or too short ident ends here with station, return page and screen unchanged.
  if (!Filled(station)) return;
  // Stored before the request and the draw, because page 38 takes its station from this field and
  // compares the pending request with it.
  scpy_s(WeatherPages.Station, sizeof WeatherPages.Station, station, 0);
  WeatherPages.ReportReturn = returnPage;
  // Asked before the redraw, so the first draw of page 38 can already find the request pending.
  RequestAcm(requestCode, WeatherPages.Station);
  Redraw(kPageWeatherReport);
}

// 0 means the page belongs to someone else and nothing was drawn.
int DrawWeatherPage(int page) {
  switch (page) {
    case kPageWxRequest:
      DrawWxRequest();
      return 1;
    case kPageWeatherReport:
      DrawWeatherReport();
      return 1;
    case kPageCloudLayers:
      DrawCloudLayers();
      return 1;
    case kPageWindsAloft:
      DrawWindsAloft();
      return 1;
    case kPageSignificantWeather:
      DrawSignificantWeather();
      return 1;
    default:
      return 0;
  }
}

// Returns 1 for its own pages even when the code means nothing there, so an ignored code still
// counts as handled.
int WeatherPageCode(int page, int code) {
  switch (page) {
    case kPageWxRequest:
      WxRequestCode(code);
      return 1;
    case kPageWeatherReport:
      WeatherReportCode(code);
      return 1;
    case kPageCloudLayers:
      if (code == kCodeReturn || code == kCodeReset) Redraw(kPageWeatherReport);
      return 1;
    case kPageWindsAloft:
      WindsAloftCode(code);
      return 1;
    case kPageSignificantWeather:
      SignificantWeatherCode(code);
      return 1;
    default:
      return 0;
  }
}

}  // namespace vt
