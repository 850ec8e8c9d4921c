// The VCOM's record and weather pages: history summary (18), flight record (19), score audit (40),
// weather request (37), weather (38), cloud layers (43) and winds aloft (44), over the same values
// and key codes as the VCDU's pages of the same ids (Device/RecordPages, Device/WeatherPages).
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Device/MessageQueue.h"
#include "Device/PageModel.h"
#include "Device/RecordPages.h"
#include "Device/ScreenTable.h"
#include "Device/WeatherPages.h"
#include "Papers/ReleaseFiles.h"
#include "Foundation/DateTime.h"
#include "Foundation/Logbook.h"
#include "Foundation/Tokenizer.h"
#include "Record/FlightScore.h"
#include "Record/PilotTotals.h"
#include "SimLink/SimState.h"
#include "Vcom/VcomFrame.h"
#include "Vcom/VcomPages.h"
#include "Weather/MetarReport.h"
#include "Weather/WeatherSources.h"
#include "WorldData/Schedule.h"

namespace vt {

namespace {

constexpr int kBlue = kColourBlue;
constexpr int kWhite = kColourWhite;
constexpr int kRawReportRows = 7;
constexpr int kRawReportColumns = 38;

// ---- 18 -----------------------------------------------------------------------------------------
void DrawHistory() {
  WriteVcomPageHeader("History Summary", kPageHistorySummary);
  // Fills the whole record in one call; all the lines below only format it.
  HistoryFiguresRec h;
  ComputeHistoryFigures(&h);
  VcomTextF(2, 1, kColourGreen, "Total Flights : %d", h.Flights);
  // Times are kept in minutes: 125 prints as 2:05.
  VcomTextF(3, 1, kColourGreen, "Total Time    : %d:%02d", h.Minutes / 60, h.Minutes % 60);
  VcomTextF(4, 1, kColourGreen, "Current Level : $%d/hr %s", h.Pay, h.LevelName);
  VcomTextF(5, 1, kColourGreen, "Current Score : %d (%d %s)", h.AverageScore, h.Flights,
            h.Flights == 1 ? "flight" : "flights");
  // The cents are fixed text, since the amount is a whole number.
  VcomTextF(6, 1, kColourGreen, "Cash Earned   : $%d.00", h.Cash);
  // At the highest level there is no next one, so rows 7 and 8 stay empty and row 9 says so
  // instead.
  if (!h.Top) {
    VcomTextF(7, 1, kColourGreen, "Time to Next  : %d:%02d", h.NextMinutes / 60, h.NextMinutes % 60);
    VcomTextF(8, 1, kColourGreen, "Score To Next : %d", h.NextScore);
    VcomTextF(9, 1, kColourGreen, "Next Level    : $%d/hr %s", h.NextPay, h.NextName);
  } else {
    VcomLine(9, 1, "Next Level    : You're on Top!");
  }
  VcomText(11, 3, "F1=Review Details       F9=Return", kBlue);
  VcomKeys(VcomF(1) | VcomF(9) | kVcomRst);
  PageLive = 0;
}

// ---- 19 -----------------------------------------------------------------------------------------
void DrawRecord() {
  ComputePilotStats();
  const int count = RecordCount();
  // An empty logbook has no record to point at, so the page ends here before the cursor is used as
  // an index.
  if (count == 0) {
    WriteVcomPageHeader("Flight Record", kPageFlightRecord);
    VcomLine(6, kVcomCentre, "You have not made any flights.");
    VcomText(11, kVcomCentre, "F9=Return", kBlue);
    VcomKeys(VcomF(9) | kVcomRst);
    PageLive = 0;
    return;
  }
  // The checked cursor is stored back, so the keys that step through the records go on from the
  // one really shown. It counts from 0, while the title shows it from 1.
  const int i = RecordPages.Cursor = FirstIfOutside(RecordPages.Cursor, count);
  const logrec& r = Logbook[i];
  char title[32];
  std::snprintf(title, sizeof title, "Flight Record %d", i + 1);
  WriteVcomPageHeader(title, kPageFlightRecord);
  // The precisions cut long names to 15 and 5 characters so that the line keeps its length.
  VcomTextF(2, 1, kColourGreen, "Flight %d %.15s %.5s to %.5s", r.Logno, r.ACType, r.SRC, r.DST);
  // A negative year of departure marks a record shown by its zulu fields. The same flag is used
  // for the arrival below, so both times of a record are always on the same basis.
  const bool zulu = r.OutYear < 0;
  char stamp[40];
  if (zulu)
    RecordTimeText(stamp, sizeof stamp, 1, r.OutYear, r.OutDay, r.OutHour, r.LogOutMin);
  else
    RecordTimeText(stamp, sizeof stamp, 0, r.LocalOutYear, r.LocalOutDay, r.LocalOutHour, r.LocalOutMin);
  VcomTextF(3, 1, kColourGreen, "Started  : %s", stamp);
  int keys = VcomF(3) | VcomF(4) | VcomF(9) | kVcomRst;
  // A record with status 0 has only its start shown; arrival, condition and score are left out,
  // and F5 is not enabled.
  if (r.Status == 0) {
    VcomText(5, 7, "FLIGHT INCOMPLETE", kWhite);
  } else {
    if (zulu)
      RecordTimeText(stamp, sizeof stamp, 1, r.InYear, r.InDay, r.InHour, r.Min);
    else
      RecordTimeText(stamp, sizeof stamp, 0, r.LocalInYear, r.LocalInDay, r.LocalInHour, r.LocalInMin);
    VcomTextF(4, 1, kColourGreen, "Ended    : %s", stamp);
    char text[64];
    RecordFlagsText(r, text, sizeof text);
    // The row is left empty when the record has no flags, rather than showing a label without a
    // value.
    if (text[0]) VcomTextF(5, 1, kColourGreen, "Flags    : %s", text);
    RecordArrivalText(r, text, sizeof text);
    VcomLine(6, 1, text);
    // CargoDamageRating wants this buffer, but the page prints only the rating it returns.
    char letters[8];
    VcomTextF(7, 1, kColourGreen, "Condition: %d/10",
              CargoDamageRating(r.Special, r.PAX, r.MinG, r.MaxG, r.LandSpeed, r.AltMins, r.Code, letters));
    const int score = ScoreFlight(i);
    VcomTextF(8, 1, kColourGreen, "Score    : %d %s ", score, RecordStatusText(r.Code));
    if (RecordReasonRefused(r)) VcomText(9, 13, "(Reason Not Accepted)", kColourYellow);
    keys |= VcomF(5);
  }
  // F1 and F2 are enabled together with their prompts, so the cursor cannot be stepped past either
  // end of the logbook from here.
  if (i + 1 < count) {
    VcomText(10, 2, "F1=Next", kBlue);
    keys |= VcomF(1);
  }
  if (i > 0) {
    VcomText(11, 2, "F2=Previous", kBlue);
    keys |= VcomF(2);
  }
  VcomText(10, 15, "F3=First     F5=Justify", kBlue);
  VcomText(11, 15, "F4=Last      F9=Return", kBlue);
  VcomKeys(keys);
  PageLive = 0;
}

// ---- 40 -----------------------------------------------------------------------------------------
void DrawAudit() {
  WriteVcomPageHeader("Score Audit", kPageScoreAudit);
  const int count = RecordCount();
  // Called for its effect, not its result: it fills ScoreSheet with the lines of the record under
  // the cursor. It must run before the count is read, or the page would list whichever flight was
  // scored last.
  if (count > 0) ScoreFlight(FirstIfOutside(RecordPages.Cursor, count));
  // With no records the sheet is not scored, so its count is ignored and no lines are shown.
  const int lines = count > 0 ? ScoreSheet.Count : 0;
  // The first line shown, kept within the sheet and stored back. A shorter sheet than the one seen
  // before would otherwise leave the page starting past its end.
  const int first = RecordPages.SheetCursor = FirstIfOutside(RecordPages.SheetCursor, lines);
  for (int k = 0; k < kAuditLinesShown && first + k < lines; ++k) {
    const ScoreLine& l = ScoreSheet.Line[first + k];
    // Selected counts over the whole sheet, not over the screen rows, so the highlight moves with
    // its line when the page scrolls.
    const bool selected = first + k == RecordPages.Selected;
    VcomText(2 + k, 1, l.Text, selected ? kWhite : kColourGreen);
    // kInfoPoints marks a line that carries text only, so it gets neither sign nor number.
    if (l.Points != kInfoPoints) {
      // Sign and amount are drawn apart to keep the columns in line: -5 becomes "-" at column 32
      // and " 5" at column 34.
      VcomText(2 + k, 32, l.Points > 0 ? "+" : "-", kColourGreen);
      VcomTextF(2 + k, 34, kColourGreen, "%2d", std::abs(l.Points));
    }
  }
  int keys = VcomF(2) | VcomF(5) | VcomF(9) | kVcomRst;
  // F1 is offered only while there are lines below the last one shown.
  if (first + kAuditLinesShown < lines) {
    VcomText(10, 2, "F1=Next", kBlue);
    keys |= VcomF(1);
  }
  if (first > 0) VcomText(11, 2, "F2=Previous", kBlue);
  if (lines > 8) {
    VcomText(10, 15, "F3=First", kBlue);
    VcomText(11, 15, "F4=Last", kBlue);
    keys |= VcomF(3) | VcomF(4);
  }
  // The range is tested first, so the sheet is not read with an index outside its lines. Either
  // waiver limit being set is enough to offer F6.
  if (RecordPages.Selected >= 0 && RecordPages.Selected < lines &&
      (ScoreSheet.Line[RecordPages.Selected].WaiverLow || ScoreSheet.Line[RecordPages.Selected].WaiverHigh)) {
    VcomText(10, 29, "F6=Waive", kBlue);
    keys |= VcomF(6);
  }
  VcomText(11, 29, "F9=Return", kBlue);
  VcomKeys(keys);
  PageLive = 0;
}

// ---- 37 -----------------------------------------------------------------------------------------
void DrawRequest() {
  WriteVcomPageHeader("Wx Request", kPageWxRequest);
  // Offline the destination and departure rows turn grey, and their keys are left out of the mask
  // below. F4 and F5 stay available in both modes.
  const int colour = OfflineMode ? kColourGrey : kColourGreen;
  VcomTextF(4, 8, colour, "F1=Destination %s", CurrentFlight.Dest);
  // An alternate shorter than three characters counts as none; the same test decides the row and
  // the F2 key.
  const bool alternate = !OfflineMode && std::strlen(CurrentFlight.Alt) >= 3;
  if (alternate) VcomTextF(5, 8, colour, "F2=Alternate %s", CurrentFlight.Alt);
  VcomTextF(6, 8, colour, "F3=Departure %s", CurrentFlight.Dep);
  VcomLine(7, 8, "F4=Weather Ahead");
  VcomLine(8, 8, "F5=Select Station");
  VcomText(11, kVcomCentre, OfflineMode ? "Press F4 or F5" : "Press F1-F5 or F9=Return", kBlue);
  if (NoWeatherReports()) VcomText(10, kVcomCentre, "No Reports Available", kWhite);
  int keys = VcomF(4) | VcomF(5) | VcomF(9);
  if (!OfflineMode) keys |= VcomF(1) | VcomF(3);
  if (alternate) keys |= VcomF(2);
  VcomKeys(keys);
  PageLive = 0;
}

// ---- 38 -----------------------------------------------------------------------------------------
void DrawReport() {
  WriteVcomPageHeader("Weather", kPageWeatherReport);
  char station[kStationSize];
  // Also fills station, which most of the messages below print, so it comes before every branch.
  const int state = WeatherReportState(station, sizeof station);
  // The starting mask for all states. The branches add to it, except the unavailable one, which
  // replaces it because its prompt offers nothing but F9.
  int keys = VcomF(4) | VcomF(9);
  if (state == kWxUnavailable) {
    VcomTextF(5, kVcomCentre, kColourGreen, "No METAR for %s available because", station);
    VcomLine(7, kVcomCentre, "Weather is not available in FS9,");
    VcomLine(8, kVcomCentre, "unless you have the FSUIPC program.");
    VcomText(11, kVcomCentre, "F9=Return", kBlue);
    keys = VcomF(9);
  } else if (state == kWxPending) {
    VcomLine(6, kVcomCentre, "Requesting Wx data...");
    VcomText(11, kVcomCentre, "F4=Source  F9=Return", kBlue);
  } else if (state == kWxReceived) {
    char source[64];
    WeatherSourceName(source, sizeof source);
    // The time is padded to four digits, so 53 prints as 0053Z.
    VcomTextF(2, 1, kColourGreen, "%s %04dZ data from %s:", station, MetarReport.time, source);
    keys |= VcomF(1) | VcomF(2) | VcomF(3) | VcomF(5);
    if (!WeatherPages.RawFormat) {
      const MetarReportRec& m = MetarReport;
      char words[64];
      // A negative direction stands for a variable wind; others get three digits, so 50 prints as
      // 050.
      if (m.windDirection < 0)
        std::snprintf(words, sizeof words, "VRB");
      else
        std::snprintf(words, sizeof words, "%03d", m.windDirection);
      VcomTextF(4, 1, kColourGreen, "Wind: %s at %dKT", words, m.windSpeed);
      VcomTextF(5, 1, kColourGreen, "Temp: %dC Dewp: %d Pres: %d", m.temperature, m.dewPoint,
                m.metricPressure ? m.pressureHpa : m.altimeter);
      // Visibility in miles is kept in hundredths: 250 prints as 2.50 SM. Metric reports use their
      // own field in whole metres.
      if (m.metricVisibility)
        VcomTextF(6, 1, kColourGreen, "Visibility: %dM", m.visibilityMetres);
      else
        VcomTextF(6, 1, kColourGreen, "Visibility: %d.%02d SM", m.visibility / 100, m.visibility % 100);
      // The same buffer serves clouds, precipitation and pireps in turn, so each text has to be
      // drawn before the next call fills it.
      CloudLayerText(words, sizeof words, 0);
      VcomTextF(7, 1, kColourGreen, "Ceiling: %s", m.layerCount > 0 && words[0] ? words : "None");
      PrecipText(words, sizeof words, 0);
      VcomTextF(8, 1, kColourGreen, "Precipitation: %s", words[0] ? words : "None");
      // Cleared because the search below stops as soon as the buffer holds text. A precipitation
      // text left in it would end the search at once and be shown as the pirep.
      words[0] = 0;
      // Takes the text of the first layer that has one; with none, the buffer stays empty and the
      // row reads "No Reports".
      for (int k = 0; k < m.layerCount && k < kLayerSlots && !words[0]; ++k) PirepText(words, sizeof words, k);
      VcomTextF(9, 1, kColourGreen, "Pireps: %s", words[0] ? words : "No Reports");
      VcomText(11, 1, "F1=Clouds F2=Wnds F3=Form F4=Src F9=Rtn", kBlue);
      VcomText(10, 27, WeatherPages.ShowTaf ? "F5=METAR" : "F5=TAF", kBlue);
    } else {
      const char* text = WeatherPages.ShowTaf ? TafText : MetarText;
      // A text of fewer than five characters is treated as no report at all.
      if (std::strlen(text) < 5) {
        VcomTextF(4, 1, kColourGreen, WeatherPages.ShowTaf ? "(TAF for %s was not found)" : "(METAR for %s was not found)",
                  station);
      } else {
        // 38 columns from column 1, rows 4 to 10: a longer report (a TAF) is cut there, above the
        // prompt of row 11.
        const int n = WrapText(text, kRawReportColumns, 0);
        for (int k = 0; k < n && k < kRawReportRows; ++k) {
          char line[kScreenTextSize];
          // Works on a copy, so cutting the line at its newline leaves the shared wrapped lines as
          // they were.
          scpy_s(line, sizeof line, WrappedLines.Line[k], 0);
          // Without a newline strcspn returns the length, and the write only replaces the
          // terminator with itself.
          line[std::strcspn(line, "\n")] = 0;
          VcomLine(4 + k, 1, line);
        }
      }
      VcomText(11, 1, "F1=Clouds F2=Winds F3=Format F9=Return", kBlue);
    }
  } else if (state == kWxFailed) {
    VcomTextF(3, kVcomCentre, kColourGreen, "Report for %s not available", station);
    // Two codes have an explanation of their own, a missing observation and an unknown station;
    // any other is shown by its number.
    const int error = WeatherRequestState.errorCode;
    if (error == kWxErrorNoObservation) {
      VcomTextF(5, kVcomCentre, kColourGreen, "(Station %s not set in FS)", station);
      VcomLine(7, kVcomCentre, "The specific weather station has");
      VcomLine(8, kVcomCentre, "not had its data set in the sim.");
    } else if (error != kWxErrorUnknownStation) {
      VcomTextF(5, kVcomCentre, kColourGreen, "(Exception %d)", error);
      VcomLine(6, kVcomCentre, "The unexpected error code above was");
      VcomLine(7, kVcomCentre, "returned from the Weather interface.");
    } else {
      VcomTextF(5, kVcomCentre, kColourGreen, "No METAR for %s available because", station);
      VcomLine(6, kVcomCentre, "it is not in the Valtorine database.");
    }
    // An empty answer means there is no other station to suggest; F6 is then neither shown nor
    // enabled.
    const char* near = StationToAskInstead(station);
    if (near[0]) {
      VcomTextF(11, kVcomCentre, kBlue, "F4=Source  F6=Wx @%s  F9=Return", near);
      keys |= VcomF(6);
    } else {
      VcomText(11, kVcomCentre, "F4=Source  F9=Return", kBlue);
    }
  } else {
    // Reached in any state not named above; the starting mask of F4 and F9 fits this prompt as it
    // is.
    VcomLine(2, 1, "No WX Data is Available at this time");
    VcomText(11, kVcomCentre, "F4=Source  F9=Return", kBlue);
  }
  VcomKeys(keys);
  PageLive = 1;
}

// ---- 43 -----------------------------------------------------------------------------------------
void DrawClouds() {
  WriteVcomPageHeader("Cloud Layers", kPageCloudLayers);
  // The reported count may exceed the slots kept, so it is limited before the layer arrays are
  // read.
  const int count = MetarReport.layerCount < kLayerSlots ? MetarReport.layerCount : kLayerSlots;
  char words[64];
  // At most nine layers fit on rows 2 to 10, above the prompt of row 11.
  for (int k = 0; k < count && k < 9; ++k) {
    CloudLayerText(words, sizeof words, k);
    // An unknown base is written as three slashes padded to five places, the width of the number
    // in the other case, so the descriptions stay in one column.
    if (MetarReport.layerBase[k] == kUnknownLayerBase)
      VcomTextF(2 + k, 1, kColourGreen, "  /// %-31s", words);
    else
      VcomTextF(2 + k, 1, kColourGreen, "%5d %-31s", MetarReport.layerBase[k], words);
  }
  VcomText(11, kVcomCentre, "F9=Return", kBlue);
  VcomKeys(VcomF(9));
  PageLive = 0;
}

// ---- 44 -----------------------------------------------------------------------------------------
void DrawWinds() {
  WriteVcomPageHeader("Winds Aloft", kPageWindsAloft);
  const int levels = WindsAloftTable.count < kWindsAloftLevels ? WindsAloftTable.count : kWindsAloftLevels;
  // Without levels the page ends here, before the cursor is used as an index into the table.
  if (levels <= 0) {
    VcomLine(6, kVcomCentre, "Winds Aloft Data not Available");
    VcomText(11, kVcomCentre, "F9=Return", kBlue);
    VcomKeys(VcomF(9));
    PageLive = 0;
    return;
  }
  // Stored back after the check, so the stepping and accepting keys work from the level that is
  // marked.
  const int cursor = WeatherPages.WindCursor = FirstIfOutside(WeatherPages.WindCursor, levels);
  // The levels are shown in blocks of seven and the division picks the block: a cursor of 9 gives
  // 9 / 7 * 7 = 7, so levels 7 to 13 fill rows 2 to 8.
  const int first = cursor / 7 * 7;
  for (int k = 0; k < 7 && first + k < levels; ++k) {
    const int i = first + k;
    VcomTextF(2 + k, 5, i == cursor ? kWhite : kColourGreen, "%s%5d %03d/%02d", i == cursor ? ">" : " ",
              WindsAloftTable.level[i], WindsAloftTable.direction[i], WindsAloftTable.speed[i]);
  }
  // Adding a half rounds to the nearest degree, and the remainder turns 360 back into 0: 359.6
  // becomes 360 and prints as 0.
  const int heading = static_cast<int>(SimStateRecord.HeadingGyro + 0.5) % 360;
  // The adjustment is worked out for the marked level alone, so it changes as F1 and F2 move the
  // cursor.
  const int along = AlongTrackWind(heading, WindsAloftTable.direction[cursor], WindsAloftTable.speed[cursor]);
  // The sign is printed separately so that a gain, and also 0, carries a plus: -12 prints as "-"
  // and 12.
  VcomTextF(9, kVcomCentre, kColourGreen, "Heading: %d Speed Adjust: %s%d", heading, along >= 0 ? "+" : "-",
            along >= 0 ? along : -along);
  VcomText(11, kVcomCentre, "F1=Next  F2=Prev  F3=Accept  F9=Return", kBlue);
  VcomKeys(VcomF(1) | VcomF(2) | VcomF(3) | VcomF(9));
  PageLive = 0;
}

}  // namespace

// The one entry point of these seven pages. The draw functions also correct the shared cursors of
// RecordPages and WeatherPages as they go, so drawing a page is not purely a read of that state.
// Other page numbers return 0 with nothing drawn.
int DrawVcomRecordPage(int page) {
  switch (page) {
    case kPageHistorySummary: DrawHistory(); break;
    case kPageFlightRecord: DrawRecord(); break;
    case kPageScoreAudit: DrawAudit(); break;
    case kPageWxRequest: DrawRequest(); break;
    case kPageWeatherReport: DrawReport(); break;
    case kPageCloudLayers: DrawClouds(); break;
    case kPageWindsAloft: DrawWinds(); break;
    default: return 0;
  }
  return 1;
}

}  // namespace vt
