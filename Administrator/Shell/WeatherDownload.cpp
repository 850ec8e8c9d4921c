// The administrator's weather download (see WeatherDownload.h).
#include "Administrator/Shell/WeatherDownload.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "Administrator/Shell/AdminDialogs.h"
#include "Administrator/Shell/AirportRebuild.h"
#include "Administrator/Shell/DialogUtilities.h"
#include "Administrator/Shell/ModuleLifecycle.h"
#include "Administrator/Shell/NetExchange.h"
#include "Foundation/ConfigFiles.h"
#include "Foundation/DateTime.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Platform/Api/Dialogs.h"
#include "Platform/Api/Clock.h"
#include "Platform/Api/Files.h"
#include "Weather/MetarReport.h"
#include "Weather/WeatherFiles.h"
#include "Weather/WindsAloft.h"
#include "WorldData/Airports.h"

namespace vt {

// Finds one METAR, TAF or winds-aloft row for a station by trying sources in a fixed order and
// stopping at the first usable one. For reports these are the configured local data, wx.txt, the
// second service and last the first service, and fetched service reports are kept as station files
// in the Metars folder. Helpers hand reports on through two shared buffers, TafText and MetarText,
// and service pages through the single Answer buffer, so one lookup has to finish before the next
// starts. The consent, acceptance and lookup results in this record carry over between calls and
// decide whether the local source and the Internet are tried.
WeatherDownloadRec WeatherDownload;

namespace {

// Serves twice: as the step count of the status dialog and as the poll limit handed to each
// receive.
constexpr int kPolls = 16;
// Stands in for wx.txt when a first download brings nothing; OnlyMarker recognises it later, so
// such a file does not count as weather data.
constexpr const char* kWxMarker = "NONE AVAILABLE\n";

// The page of the last exchange (the largest cap plus its end).
char Answer[kJepAnswerCap + 1];

// Looks at the first letter only, in either case; null and anything else count as METAR.
// GetWeatherData admits just the two exact words before this is asked.
int IsTaf(const char* kind) { return kind && (kind[0] == 't' || kind[0] == 'T'); }
// The same global buffers are what the weather parsers' callers look into afterwards, so a parse
// for one kind has to be followed by a read of that kind's buffer.
char* KindBuffer(const char* kind) { return IsTaf(kind) ? TafText : MetarText; }
const char* FoundText(const char* kind) { return IsTaf(kind) ? "TAF found" : "Metar found"; }

// Station idents name files and requests: 1 to 5 letters and digits only.
int PlainIdent(const char* station) {
  // Null gives length 0 and is refused with the empty ident. Refusing blanks, slashes, dots and
  // percent signs keeps the ident from changing a folder, a request line or a template.
  const size_t n = station ? std::strlen(station) : 0;
  if (n == 0 || n > 5) return 0;
  for (size_t i = 0; i < n; ++i)
    if (!std::isalnum(static_cast<unsigned char>(station[i]))) return 0;
  return 1;
}

void Upper(char* text) {
  for (; *text; ++text) *text = static_cast<char>(std::toupper(static_cast<unsigned char>(*text)));
}

void MetarsFolder(char* out, int size) {
  DataFolder(out, size);
  AppendBounded(out, "Metars\\", size);
}

void WxFilePath(char* out, int size) {
  MetarsFolder(out, size);
  AppendBounded(out, "wx.txt", size);
}

// A request path from a setting's template: each "%s" takes the next value, every other
// character (a lone '%' too) is copied as it stands. 1, or 0 when it did not fit.
int FillTemplate(char* out, int size, const char* pattern, const char* first, const char* second) {
  // The pattern comes from a setting, so it is expanded by hand instead of being used as a printf
  // format. With "x/%s/%s.txt", "taf" and "KJFK" the result is "x/taf/KJFK.txt". A null value
  // inserts nothing, and a third "%s" is copied literally.
  const char* values[2] = {first, second};
  int used = 0, n = 0;
  for (const char* p = pattern; *p; ++p) {
    if (p[0] == '%' && p[1] == 's' && used < 2) {
      for (const char* v = values[used++]; v && *v; ++v) {
        // One byte is held back for the end mark. On this return out has no end mark yet, so
        // callers must not use it after a 0.
        if (n >= size - 1) return 0;
        out[n++] = *v;
      }
      ++p;
      continue;
    }
    if (n >= size - 1) return 0;
    out[n++] = *p;
  }
  out[n] = 0;
  return 1;
}

// The GET request of the weather services, as one block.
int BuildGet(char* out, int size, const char* path, const char* host, int reload) {
  // The path goes in without a leading slash, because the format supplies it. The optional
  // no-cache lines sit just before the empty line that ends the header, so they must each bring
  // their own line end.
  const int n = std::snprintf(out, static_cast<size_t>(size),
                              "GET /%s HTTP/1.1\r\nHost: %s\r\n"
                              "User-Agent: Mozilla/5.0 (Windows; U; Windows NT 5,1; en-US; rv:1.9.0.16)\r\n"
                              "Accept: text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8\r\n"
                              "Accept-Language: en-us,en;q=0.5\r\n"
                              "Accept-Encoding: identity\r\n"
                              "Accept-Charset: ISO-8859-1,utf-8;q=0.7,*;q=0.7\r\n"
                              "Keep-Alive: 300\r\n"
                              "Connection: close\r\n%s\r\n",
                              path, host, reload ? "Cache-Control: no-cache\r\nPragma: no-cache\r\n" : "");
  // snprintf returns the length it wanted, so n >= size means the request was cut; 0 keeps a
  // partial request from being sent.
  return n > 0 && n < size ? n : 0;
}

// ---- the status dialog ----------------------------------------------------------------------------
void OpenStatus(const char* text) {
  // An open dialog stays as it is, with its old text and progress.
  if (StatusDialog.Window) return;
  // Steps and Text are set before the dialog is created, so they are in place when its procedure
  // first runs.
  StatusDialog.Steps = kPolls;
  std::snprintf(StatusDialog.Text, sizeof StatusDialog.Text, "%s", text);
  RegisterAdminDialogs();
  vplat::DialogCreate(AdminShell.Instance, kDialogStatus, AdminShell.CurrentWindow, StatusDlgProc, 0);
}
void StepStatus() {
  // Does nothing without a window, which lets exchanges that opened no dialog, such as the winds
  // request, use the same callback.
  if (StatusDialog.Window) vplat::ProgressStep(StatusDialog.Window, 1216);
}
// The status dialog with a text of the form's kind (upper-cased) and station.
void OpenKindStatus(const char* format, const char* kind, const char* station) {
  // Works on a copy: the caller's kind has to stay lower-case, as it also goes into file names and
  // request paths.
  char upperKind[8], text[128];
  std::snprintf(upperKind, sizeof upperKind, "%s", kind);
  Upper(upperKind);
  std::snprintf(text, sizeof text, format, upperKind, station);
  OpenStatus(text);
}
void CloseStatus() {
  if (!StatusDialog.Window) return;
  vplat::WindowDestroy(StatusDialog.Window);
  // The cleared handle is what lets the next OpenStatus create a dialog again and makes a second
  // close harmless.
  StatusDialog.Window = nullptr;
}

void RecordLookupTime() {
  GetUtcDateTime(&WeatherDownload.Year, &WeatherDownload.DayOfYear, &WeatherDownload.Hour, &WeatherDownload.Minute,
                 &WeatherDownload.Bias);
}

// The report found: its copy into out, the lookup time. The length.
int Found(const char* text, char* out, int size) {
  // The lookup time is recorded on success only. The returned length is measured in out, so it is
  // that of the copy and not of the source.
  RecordLookupTime();
  scpy_s(out, size, text, 0);
  return static_cast<int>(std::strlen(out));
}

// 1 when the stale limit allows data of this stamp.
int FreshEnough(int date, int time) {
  // A MetarStale of 0 switches the limit off. With 3, data aged 3 hours still passes and 4 does
  // not.
  return ProfileSettings.MetarStale == 0 || WeatherAgeHours(date, time) <= ProfileSettings.MetarStale;
}

int FileFresh(const char* path) {
  int date = 0, time = 0;
  // A file whose time cannot be read counts as stale, which leads to a new download.
  if (!GetFileDateTime(path, &date, &time)) return 0;
  return FreshEnough(date, time);
}

// ---- the local data source ------------------------------------------------------------------------
// 1 the report is in the kind's buffer and accepted; 0 go on.
int LocalSource(int code, const char* kind, const char* station) {
  // A bare "C:\" counts as not configured, like an empty path; format 2 can also be configured
  // through its second path alone.
  const int configured = (ProfileSettings.MetarData[0] && std::strcmp(ProfileSettings.MetarData, "C:\\") != 0) ||
                         (ProfileSettings.MetarFormat == 2 && ProfileSettings.MetarPath2[0]);
  // A refused stale file or a missing data file is remembered as -1, so later lookups skip the
  // local source without repeating the question.
  if (!configured || WeatherDownload.Acceptance == -1 || WeatherDownload.LastLookup == -1) return 0;
  const int result = RefreshWeather(code + 1000, station);
  if (result == -1) {
    WeatherDownload.LastLookup = -1;
    if (OptionSettings.USE_INTERNET_WEATHER == 1) {
      char text[1024];
      std::snprintf(text, sizeof text,
                    "Your %s weather data file was not found here:\n%s\n\nSelect 'Yes' or 'No' to use (or not use) "
                    "live Internet weather data for this session.\n\nYou should correct the information in the "
                    "'Profiles and Settings' tab\nand 'Weather and Hazard Options' screen, then restart the "
                    "Administrator.",
                    ProfileSettings.MetarType, ProfileSettings.MetarData);
      // The answer goes to Consent, which GetWeatherData tests before any Internet source. It is
      // asked only when Internet weather is enabled; otherwise the earlier value stays.
      WeatherDownload.Consent = vplat::MessageBoxShow(AdminShell.CurrentWindow, text, "Weather Data",
                                                      vplat::kMbYesNo | vplat::kMbIconQuestion);
      LogFormat("%s weather data file was not found. Option %d was chosen.", ProfileSettings.MetarType,
                WeatherDownload.Consent);
    }
    return 0;
  }
  if (result < 1) return 0;
  // The age question is passed over once the user has accepted, when there is no stale limit, and
  // for paths containing "\ISO_".
  if (WeatherDownload.Acceptance != 1 && ProfileSettings.MetarStale != 0 &&
      !std::strstr(ProfileSettings.MetarData, "\\ISO_") &&
      WeatherAgeHours(WeatherFileStamp.date, WeatherFileStamp.time) > ProfileSettings.MetarStale) {
    char text[256];
    std::snprintf(text, sizeof text, "Your %s data is %d hours old.  Do you want to use it?", ProfileSettings.MetarType,
                  WeatherAgeHours(WeatherFileStamp.date, WeatherFileStamp.time));
    const int answer = vplat::MessageBoxShow(AdminShell.CurrentWindow, text, "Weather Data",
                                             vplat::kMbYesNo | vplat::kMbIconQuestion);
    // Anything but Yes becomes -1, which also turns the local source off for the following lookups
    // through the test at the top.
    WeatherDownload.Acceptance = answer == vplat::kIdYes ? 1 : -1;
    if (WeatherDownload.Acceptance != 1) return 0;
  }
  // A refresh can succeed without a report of this kind; five characters or fewer is no more than
  // an ident, so the search goes on.
  return std::strlen(KindBuffer(kind)) > 5 ? 1 : 0;
}

// ---- wx.txt -------------------------------------------------------------------------------------
struct WxSink {
  vplat::File* File;
  long Written;
  long NextStep;
  int Binary;  // a NUL byte arrived: not a text file
};

int WriteWx(const char* data, int length, void* context) {
  WxSink* s = static_cast<WxSink*>(context);
  // A NUL only sets the flag and the writing continues; DownloadWxFile throws the result away at
  // the end.
  if (std::memchr(data, 0, static_cast<size_t>(length))) s->Binary = 1;
  // A short write returns -1 to the receiver as a failure.
  if (vplat::FileWrite(s->File, data, static_cast<size_t>(length)) != static_cast<size_t>(length)) return -1;
  s->Written += length;
  // A loop, because one piece may cross several block borders: if 2.5 blocks arrive at once, the
  // bar moves for each border passed.
  while (s->Written >= s->NextStep) {
    StepStatus();
    s->NextStep += kWxBlock;
  }
  return 0;
}

// Splits the weather file's address "[http://]host[:port]/path".
void SplitAddress(const char* url, char* host, int hostSize, char* path, int pathSize) {
  const char* p = url;
  if (std::strncmp(p, "http://", 7) == 0) p += 7;
  const char* slash = std::strchr(p, '/');
  // The port stays part of the host: "host:81/a/b.txt" gives "host:81" and "a/b.txt". The slash
  // itself is dropped because BuildGet adds one, and an address without a slash gives an empty
  // path.
  const int n = slash ? static_cast<int>(slash - p) : static_cast<int>(std::strlen(p));
  std::snprintf(host, static_cast<size_t>(hostSize), "%.*s", n, p);
  std::snprintf(path, static_cast<size_t>(pathSize), "%s", slash ? slash + 1 : "");
}

// Downloads wx.txt (beside, then renamed over). 1 a new file stands, 0 nothing usable came
// (logged "No data could be downloaded"; the old file is untouched).
int DownloadWxFile(const char* statusText) {  // statusText null: the caller opened the dialog
  char wx[kPathSize], temp[kPathSize + 8];
  WxFilePath(wx, sizeof wx);
  // The data goes to a ".part" file in the same folder, so readers of wx.txt meet either the old
  // file or the complete new one.
  std::snprintf(temp, sizeof temp, "%s.part", wx);
  char host[kOptionTextSize], path[kOptionTextSize];
  SplitAddress(OptionSettings.WXFILE_URL, host, sizeof host, path, sizeof path);
  static char request[1024];
  // The dialog is left open on return, whoever opened it; the caller has to call CloseStatus.
  if (statusText) OpenStatus(statusText);
  int ok = 0;
  // The order matters: the request is built only once a connection stands, and a request that did
  // not fit (0) is not sent. The final 1 asks caches for a new copy.
  if (NetConnect(host, 0) == 1 && BuildGet(request, sizeof request, path, host, 1) &&
      NetSend(request, static_cast<int>(std::strlen(request))) > 0) {
    char folder[kPathSize];
    MetarsFolder(folder, sizeof folder);
    vplat::FolderCreateAll(folder);
    WxSink sink{vplat::FileOpen(temp, "wb"), 0, kWxBlock, 0};
    if (sink.File) {
      const int got = NetReceiveAnswer(nullptr, static_cast<int>(kWxFileCap), kPolls, WriteWx, &sink, nullptr);
      const int closed = vplat::FileClose(sink.File) == 0;
      // The close must succeed too, since buffered data may fail to reach the disk only then.
      // After that the rename decides the result.
      if (got > 0 && closed && !sink.Binary) ok = vplat::FileRenameOver(temp, wx) == 0;
      else if (got > 0 && sink.Binary) LogMessage("The weather file is not a text file");
      // Also covers a failed rename, so no ".part" file is left behind by a failed download.
      if (!ok) vplat::FileDelete(temp);
    }
  }
  // Reached whether or not the connection was made, so no branch above leaves the exchange open.
  NetClose();
  if (!ok) LogMessage("No data could be downloaded");
  return ok;
}

// 1 when wx.txt holds only the marker.
int OnlyMarker(const char* wx) {
  const long size = vplat::FileSize(wx);
  // The size test spares reading a real weather file and keeps the content within the 40 bytes
  // below. A missing file gives 0 as well.
  if (size < 0 || size > 32) return 0;
  std::string_view marker(kWxMarker);
  char bytes[40] = "";
  vplat::File* f = vplat::FileOpen(wx, "rb");
  if (!f) return 0;
  const size_t n = vplat::FileRead(f, bytes, sizeof bytes - 1);
  vplat::FileClose(f);
  std::string_view got(bytes, n);
  // The line end may be LF, CR LF or absent, depending on how the marker was written.
  return got == marker || got == "NONE AVAILABLE\r\n" || got == "NONE AVAILABLE";
}

// Step 3. 1 found (out filled, the length in *length); 0 go on.
int FromWxFile(const char* kind, const char* station, char* out, int size, int* length) {
  char wx[kPathSize];
  WxFilePath(wx, sizeof wx);
  const int existed = vplat::FileExists(wx);
  // The marker test comes before the age test: a marker written a minute ago is fresh by date, yet
  // must still lead to a new download attempt.
  const int usable = existed && !OnlyMarker(wx) && FileFresh(wx);
  if (usable) {
    if (ParseWeatherFile(6998, station, wx) == 1 && std::strlen(KindBuffer(kind)) > 5) {
      *length = Found(KindBuffer(kind), out, size);
      return 1;
    }
    // A fresh file without the station is not downloaded again.
    return 0;  // the file lacks the station: the services are asked
  }
  OpenKindStatus("Downloading Valtorine %s for %s", kind, station);
  // Null, because the dialog with the kind and station is already open.
  const int downloaded = DownloadWxFile(nullptr);
  int found = 0;
  if (downloaded && ParseWeatherFile(6997, station, wx) == 1 && std::strlen(KindBuffer(kind)) > 5) {
    LogMessage(FoundText(kind));
    *length = Found(KindBuffer(kind), out, size);
    found = 1;
  } else if (downloaded) {
    LogMessage("No weather data was found");
  } else if (!existed) {
    // Nothing came and there was no file: the marker says so to the gauges' readers.
    Rewrite marker(wx);
    // Reached only when the download failed and there was no wx.txt before; an old file, even a
    // stale one, is kept as it is.
    if (marker.file) {
      vplat::FileWriteText(marker.file, kWxMarker);
      marker.Commit();
    }
  }
  CloseStatus();
  return found;
}

// ---- station files ------------------------------------------------------------------------------
void StationFilePath(char* out, int size, const char* prefix, const char* kind, const char* station) {
  char name[64];
  // The prefix keeps the reports of the two services apart: "NOAA_metar_KJFK.txt" and
  // "JEP_metar_KJFK.txt" can exist side by side.
  std::snprintf(name, sizeof name, "%s_%s_%s.txt", prefix, kind, station);
  MetarsFolder(out, size);
  AppendBounded(out, name, size);
}

// A station file still within the stale limit that holds the station: 1 and the report in the
// kind's buffer (0 when it is too short to use); -1 no such file.
int ReadStationFile(const char* path, const char* kind, const char* station) {
  // A stale file counts as absent, so the service is asked and TakeReport then replaces the file.
  if (!vplat::FileExists(path) || !FileFresh(path)) return -1;
  vplat::File* f = vplat::FileOpen(path, "r");
  if (!f) return -1;
  char line[kWeatherTextSize] = "";
  // Only the first line is read, so a stored report has to stand on one line to come back whole.
  const int n = vplat::FileReadLine(f, line, sizeof line);
  vplat::FileClose(f);
  if (n < 0) return -1;
  size_t len = std::strlen(line);
  while (len > 0 && (line[len - 1] == '\n' || line[len - 1] == '\r')) line[--len] = 0;
  // The line must begin with the station; an empty or foreign file counts as absent and not as a
  // short report.
  if (std::strncmp(line, station, std::strlen(station)) != 0) return -1;
  scpy_s(KindBuffer(kind), kMetarTextSize, line, 0);
  // 0 and -1 differ for the caller: 0 ends this service's turn without a request, -1 has it asked.
  return len > 5 ? 1 : 0;
}

void WriteStationFile(const char* path, const char* report) {
  char folder[kPathSize];
  MetarsFolder(folder, sizeof folder);
  vplat::FolderCreateAll(folder);
  Rewrite file(path);
  if (!file.file) return;
  file.Line(report);
  // A failed write is only logged; the report just fetched is still returned to the caller.
  if (file.Commit() != 1) LogFormat("ERROR: %s could not be written", path);
}

// The text from `from` up to, and without, the character before the next '<' (the whole rest
// when there is none), into out.
void CutBeforeTag(const char* from, char* out, int size, int dropOne) {
  const char* lt = std::strchr(from, '<');
  long n = lt ? lt - from : static_cast<long>(std::strlen(from));
  // Takes off the character in front of the tag, normally the line end: "KJFK 1\n</PRE>" gives
  // "KJFK 1". Without a tag there is nothing to drop.
  if (lt && dropOne && n > 0) --n;
  // Overlong text is cut to the buffer, end mark included.
  if (n >= size) n = size - 1;
  std::memcpy(out, from, static_cast<size_t>(n));
  out[n] = 0;
}

// Control characters become blanks, runs of blanks one blank, and the ends are trimmed.
void Normalise(char* text) {
  // Works in place: w cannot overtake r, as at most one character is written for each one read. "
  // A\r\n B " becomes "A B".
  char* w = text;
  for (const char* r = text; *r; ++r) {
    // The unsigned cast keeps bytes above 127 from comparing as negative and being blanked.
    const char c = static_cast<unsigned char>(*r) < ' ' ? ' ' : *r;
    if (c == ' ' && (w == text || w[-1] == ' ')) continue;
    *w++ = c;
  }
  while (w > text && w[-1] == ' ') --w;
  *w = 0;
}

// Step 6 for both services: the report from the station on; stored, written, returned.
int TakeReport(const char* kind, const char* station, const char* extracted, const char* stationFile, char* out,
               int size) {
  // Drops whatever stands before the ident, so the stored line begins with the station as
  // ReadStationFile demands.
  const char* at = std::strstr(extracted, station);
  if (!at) return 0;
  char report[kWeatherTextSize];
  CutBeforeTag(at, report, sizeof report, 0);
  if (std::strlen(report) <= 5) return 0;
  scpy_s(KindBuffer(kind), kMetarTextSize, report, 0);
  LogMessage(FoundText(kind));
  WriteStationFile(stationFile, report);
  // One byte less than size leaves room for the newline added below, which the returned length
  // includes. A report from a kept station file comes back without that newline.
  const int n = Found(report, out, size - 1);
  if (n + 1 < size) {
    out[n] = '\n';
    out[n + 1] = 0;
  }
  return n + 1;
}

// One exchange with a service: connect, send, receive. The body length, or below 0 (logged).
int Exchange(const char* host, const char* path, int capacity) {
  // -100 stands for "no connection", apart from the other results, because the callers give up on
  // it at once.
  if (NetConnect(host, 0) != 1) return -100;
  static char request[2048];
  int got = kNetNothing;
  if (BuildGet(request, sizeof request, path, host, 0) && NetSend(request, static_cast<int>(std::strlen(request))) > 0)
    got = NetReceiveAnswer(Answer, capacity, kPolls, nullptr, nullptr, StepStatus);
  NetClose();
  // The searches that follow use upper-case text ("<PRE>", "CDATA[", the ident), so without this
  // step a page with lower-case tags would not match.
  if (got > 0) Upper(Answer);
  return got;
}

// A service's station file: its path into file; the report's length when it is kept and usable,
// 0 when it is kept but too short, -1 when there is none (the service is asked).
int KeptReport(const char* prefix, const char* kind, const char* station, char* file, char* out, int size) {
  StationFilePath(file, kPathSize, prefix, kind, station);
  const int kept = ReadStationFile(file, kind, station);
  if (kept < 0) return -1;
  return kept ? Found(KindBuffer(kind), out, size) : 0;
}

// Step 5: the second service. >0 found, 0 not found, -1 it could not be reached.
int SecondService(const char* kind, const char* station, char* out, int size) {
  char file[kPathSize];
  const int kept = KeptReport("NOAA", kind, station, file, out, size);
  // A kept file that is too short gives 0 here, which sends GetWeatherData on to the first
  // service.
  if (kept >= 0) return kept;
  char path[kOptionTextSize * 2];
  if (!FillTemplate(path, sizeof path, OptionSettings.WXGET2, kind, station)) return 0;
  OpenKindStatus("Downloading NOAA %s for %s", kind, station);
  const int got = Exchange(OptionSettings.WXSITE2, path, kNoaaAnswerCap);
  if (got == -100) {
    CloseStatus();
    return -1;
  }
  char extracted[kWeatherTextSize] = "";
  if (got > 0) {
    if (IsTaf(kind)) {
      // A TAF is taken from the first "<PRE>" on; 5 is the length of that tag. TakeReport then
      // looks for the station inside it.
      if (const char* pre = std::strstr(Answer, "<PRE>")) CutBeforeTag(pre + 5, extracted, sizeof extracted, 1);
    } else {
      char key[16];
      // The blank after the ident rejects places where it is only the start of a longer word.
      std::snprintf(key, sizeof key, "%s ", station);
      if (const char* at = std::strstr(Answer, key)) CutBeforeTag(at, extracted, sizeof extracted, 0);
    }
  }
  const int n = extracted[0] ? TakeReport(kind, station, extracted, file, out, size) : 0;
  if (n <= 0) LogMessage(got > 0 ? "No data was found" : "No data could be downloaded");
  CloseStatus();
  return n;
}

// Step 7: the first service. >0 found, 0 not found.
int FirstService(const char* kind, const char* station, char* out, int size) {
  char file[kPathSize];
  const int kept = KeptReport("JEP", kind, station, file, out, size);
  if (kept >= 0) return kept;
  char path[kOptionTextSize * 2];
  // One value is enough here: the station fills the first "%s", and a second one would take the
  // null and vanish.
  if (!FillTemplate(path, sizeof path, IsTaf(kind) ? kFirstServiceTafPath : OptionSettings.WXGET1, station, nullptr))
    return 0;
  OpenKindStatus("Downloading %s for %s", kind, station);
  int got = kNetNothing;
  // Up to three tries with a pause between them. An answer without the station counts as a failed
  // try, while a refused connection ends the lookup straight away.
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (attempt > 0) vplat::SleepMilliseconds(WeatherDownload.RetryMs);
    got = Exchange(OptionSettings.WXSITE1, path, kJepAnswerCap);
    if (got == -100) {
      CloseStatus();
      return 0;
    }
    if (got > 0 && std::strstr(Answer, station)) break;
  }
  char extracted[kWeatherTextSize] = "";
  // Tested again because the loop also ends after a third answer that lacks the station.
  if (got > 0 && std::strstr(Answer, station)) {
    if (IsTaf(kind)) {
      if (const char* cdata = std::strstr(Answer, "CDATA[")) {
        const char* start = cdata + 6;
        const char* end = std::strstr(start, "]]");
        // The character before "]]" is dropped as well: for "CDATA[KJFK 1\n]]" the text is "KJFK
        // 1". An empty section gives -1, which the next line raises to 0.
        long n = end ? end - start - 1 : static_cast<long>(std::strlen(start));
        if (n < 0) n = 0;
        if (n >= static_cast<long>(sizeof extracted)) n = sizeof extracted - 1;
        std::memcpy(extracted, start, static_cast<size_t>(n));
        extracted[n] = 0;
      }
    } else {
      char key[32];
      // Two page forms are tried. 11 is the length of "<PRE>METAR " and 5 that of "<PRE>", so in
      // both cases the text starts at the ident.
      std::snprintf(key, sizeof key, "<PRE>METAR %s", station);
      const char* at = std::strstr(Answer, key);
      if (at) at += 11;
      if (!at) {
        std::snprintf(key, sizeof key, "<PRE>%s", station);
        at = std::strstr(Answer, key);
        if (at) at += 5;
      }
      if (at) CutBeforeTag(at, extracted, sizeof extracted, 1);
    }
    // Joins a report of several lines into one, which matters because the station file is read
    // back by its first line only.
    Normalise(extracted);
  }
  const int n = extracted[0] ? TakeReport(kind, station, extracted, file, out, size) : 0;
  if (n <= 0) LogMessage(got > 0 ? "No data was found" : "No data could be downloaded");
  CloseStatus();
  return n;
}

}  // namespace

int WeatherAgeHours(int date, int time) {
  int year = 0, day = 0, hour = 0, minute = 0, bias = 0;
  GetUtcDateTime(&year, &day, &hour, &minute, &bias);
  // The date is packed as YYYYMMDD: 20240301 gives 2024, 3 and 1.
  const int fy = date / 10000, fm = date / 100 % 100, fd = date % 100;
  static const int kBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  // Day of the year, to match what GetUtcDateTime returns. For 20240301 it is 59 + 1 = 60, and the
  // leap-year step below makes it 61.
  int fileDay = (fm >= 1 && fm <= 12 ? kBefore[fm - 1] : 0) + fd;
  if (fm > 2 && fy % 4 == 0 && (fy % 100 != 0 || fy % 400 == 0)) ++fileDay;
  // Only whole clock hours count, as time / 10000 drops minutes and seconds: data of 11:59 is one
  // hour old at 12:00.
  const int hours = ((year - fy) * 365 + (day - fileDay)) * 24 + (hour - time / 10000);
  // A stamp in the future counts as age 0, hence as fresh.
  return hours < 0 ? 0 : hours;
}

int GetWeatherData(int code, const char* kind, const char* station, char* out, int size) {
  if (!out || size <= 0) return -1;
  out[0] = 0;
  if (!kind || !station) return 0;
  // The kind and the ident name files and requests: only the two kinds and a plain ident.
  if (std::strcmp(kind, "metar") != 0 && std::strcmp(kind, "taf") != 0) return 0;
  if (!PlainIdent(station)) {
    LogFormat("Weather: the station ident \"%.8s\" is not usable", station);
    return 0;
  }
  char ident[8];
  // The upper-case copy is used from here on, so "kjfk" and "KJFK" share one station file and
  // match the upper-cased answers. PlainIdent has limited it to five characters, which fit.
  scpy_s(ident, sizeof ident, station, 0);
  Upper(ident);
  station = ident;
  if (LocalSource(code, kind, station)) return Found(KindBuffer(kind), out, size);
  if (WeatherDownload.Consent != vplat::kIdYes || OptionSettings.USE_INTERNET_WEATHER != 1) {
    // Here out holds a printable line although the result is -1; callers that show the text can do
    // so.
    std::snprintf(out, static_cast<size_t>(size), "%s NO WX AVAILABLE\n", station);
    LogFormat("%s NO WX AVAILABLE (UIW:%d, UIWX:%d)", station, WeatherDownload.Consent,
              OptionSettings.USE_INTERNET_WEATHER);
    return -1;
  }
  int length = 0;
  if (FromWxFile(kind, station, out, size, &length)) return length;
  out[0] = 0;
  // Idents under four characters are looked up in the local data and wx.txt but not sent to the
  // services.
  if (std::strlen(station) < 4) return 0;
  const int second = SecondService(kind, station, out, size);
  // A -1 (second service not reached) ends the lookup too; the first service is asked only after a
  // 0.
  if (second != 0) return second;
  return FirstService(kind, station, out, size);
}

// ---- winds aloft ------------------------------------------------------------------------------------

int ParseWindsAloftText(const char* station, const char* text, int length, char* out, int size) {
  const int base = WeatherDownload.BaseHour;
  // Picks the forecast block by the base hour: 0 to 6 gives 06Z, 7 to 12 gives 12Z, 13 to 18 gives
  // 18Z and later hours 00Z. A base hour of 14 therefore reads the "18Z  " row.
  const char* block = "06Z  ";
  if (base > 6) block = "12Z  ";
  if (base > 12) block = "18Z  ";
  if (base > 18) block = "00Z  ";
  if (!text || length <= 0) return 0;
  // Only inside the received text.
  const char* end = text + length;
  const char* at = nullptr;
  for (const char* p = text; p + 5 <= end; ++p)
    if (std::memcmp(p, block, 5) == 0) {
      at = p;
      break;
    }
  if (!at) return 0;
  int dir[9], speed[9], temp[9];
  for (int g = 0; g < 9; ++g) {
    // Nine groups of seven characters, each followed by one separator, start right after the
    // five-character block name.
    const char* p = at + 5 + 8 * g;
    // "DDSS" then the sign ('+' or 'M') and two digits of temperature.
    if (p + 7 > end) return 0;  // a short answer gives no line
    // Position 4 is left out because it holds the sign. One malformed group rejects the whole row
    // before anything is added to out.
    for (int i : {0, 1, 2, 3, 5, 6})
      if (!std::isdigit(static_cast<unsigned char>(p[i]))) return 0;
    // "2715M05" gives direction 270, speed 15 and temperature -5, and is printed again as
    // "2715-05". The first level is printed without its temperature.
    dir[g] = ((p[0] - '0') * 10 + (p[1] - '0')) * 10;
    speed[g] = (p[2] - '0') * 10 + (p[3] - '0');
    temp[g] = (p[5] - '0') * 10 + (p[6] - '0');
    if (p[4] == 'M') temp[g] = -temp[g];
  }
  char line[256];
  int n = std::snprintf(line, sizeof line, "%4s %02d%02d", station, dir[0] / 10, speed[0]);
  for (int g = 1; g < 9 && n > 0 && n < static_cast<int>(sizeof line); ++g)
    n += std::snprintf(line + n, sizeof line - static_cast<size_t>(n), " %02d%02d%+03d", dir[g] / 10, speed[g], temp[g]);
  // Appends, so out must already hold a string: the caller's header line or an empty text.
  AppendBounded(out, line, size);
  return 1;
}

int AdminPWA(const char* text) {
  if (!text) return 0;
  // Every station line's airport must be known before the table is read.
  const char* p = text;
  int header = 0;
  while (*p) {
    const char* eol = std::strchr(p, '\n');
    const int n = eol ? static_cast<int>(eol - p) : static_cast<int>(std::strlen(p));
    // Rows count as stations only after a header, and both must be longer than 63 characters. A
    // row as built above, with a four-letter ident, has 9 + 8 * 8 = 73.
    if (n > 63 && std::strncmp(p, "FT ", 3) == 0) header = 1;
    else if (n > 63 && header) {
      char ident[8];
      std::snprintf(ident, sizeof ident, "%.4s", p);
      for (char* c = ident; *c; ++c)
        if (*c == ' ') *c = 0;
      // Goes by rising cost: the airports in memory, then a load by ident, then the offer to
      // rebuild. The message appears only if the rebuild did not return a negative value and the
      // airport is still unknown.
      if (FindAirport(ident) < 0) {
        char load[kIcaoSize];
        scpy_s(load, kIcaoSize, ident, 0);
        if (LoadAirportsByIcaoList(load) == 0) {
          LogMessage("APDB-PWA()");
          const int rebuilt = OfferAirportRebuild();
          if (rebuilt >= 0 && FindAirport(ident) < 0) {
            char box[128];
            std::snprintf(box, sizeof box, "The Departure ICAO ( %s ) was not found in the Airline's database. Pwa0",
                          ident);
            vplat::MessageBoxShow(AdminShell.CurrentWindow, box, "Parse Winds", vplat::kMbOk);
          }
        }
      }
    }
    // The last line may lack its newline; p then lands on the end mark and the loop stops.
    p = eol ? eol + 1 : p + n;
  }
  return PWA(1, text);
}

// Returns a station index, or -1 without data. The out buffer must hold kWindsTextSize bytes, as
// no size is passed.
int DownloadWindsAloft(const char* station, char* out, double latitude, double longitude) {
  if (!out) return -1;
  out[0] = 0;
  char ident[8] = "";
  if (station && station[0]) {
    scpy_s(ident, sizeof ident, station, 0);
  } else {
    const int d = NearestStation(latitude, longitude, ident, sizeof ident);
    // A nearest station farther off than 50 is refused, as its winds would not stand for this
    // position.
    if (d < 0 || d > 50) return -1;
  }
  if (!PlainIdent(ident)) return -1;
  Upper(ident);
  const int localSet = ProfileSettings.MetarData[0] && std::strcmp(ProfileSettings.MetarData, "C:\\") != 0;
  char line[kFtLineSize] = "";
  if (!localSet) {
    // wx.txt's winds, when it has them; GetWindsAloft reads it and fills the table.
    char wx[kPathSize];
    WxFilePath(wx, sizeof wx);
    if (OptionSettings.USE_INTERNET_WEATHER != 1) return -1;
    if (!(vplat::FileExists(wx) && !OnlyMarker(wx) && FileFresh(wx))) {
      DownloadWxFile("Downloading Weather Data");
      // DownloadWxFile leaves its dialog open. Its result is not needed, because the lookup below
      // shows whether the winds are there.
      CloseStatus();
    }
    const int index = GetWindsAloft(ident, latitude, longitude, line, sizeof line);
    if (index >= 0) {
      std::snprintf(out, kWindsTextSize, "%s\n%s\n", FtTable.header, line);
      return index;
    }
    char path[kOptionTextSize * 2];
    if (!FillTemplate(path, sizeof path, OptionSettings.WINDGET1, ident, nullptr)) return -1;
    const int got = Exchange(OptionSettings.WINDSITE1, path, kJepAnswerCap);
    if (got == -100) return -1;
    if (got > 0 && std::strstr(Answer, ident)) {
      // "BASED ON DDHHMMZ": the hour follows the day.
      if (const char* based = std::strstr(Answer, "BASED ON ")) {
        // "BASED ON " has 9 characters and the day takes two more, so the hour is at 11 and 12:
        // "BASED ON 051200Z" gives 12. The bound keeps the read inside the answer; without a valid
        // hour the former BaseHour stays in use.
        if (based + 13 <= Answer + got && std::isdigit(static_cast<unsigned char>(based[11])) &&
            std::isdigit(static_cast<unsigned char>(based[12])))
          WeatherDownload.BaseHour = (based[11] - '0') * 10 + (based[12] - '0');
      }
      static const int kLevels[9] = {3000, 6000, 9000, 12000, 18000, 24000, 30000, 34000, 39000};
      int found = 1;
      // Runs on only while each level is found. If 6000 is there but 9000 is not, found stays 2
      // while i becomes 3, and the loop ends. A count of 9 thus means that the eight levels from
      // 6000 up all appear.
      for (int i = 1; i < 9 && found == i; ++i) {
        char level[8];
        std::snprintf(level, sizeof level, "%d", kLevels[i]);
        if (std::strstr(Answer, level)) ++found;
      }
      // The header goes into out first, because the station row is appended behind it and AdminPWA
      // checks rows only after a header.
      if (found == 9)
        std::snprintf(out, kWindsTextSize, "FT   %04d   %05d   %05d   %05d   %05d   %05d   %05d   %05d   %05d\n",
                      kLevels[0], kLevels[1], kLevels[2], kLevels[3], kLevels[4], kLevels[5], kLevels[6], kLevels[7],
                      kLevels[8]);
      if (ParseWindsAloftText(ident, Answer, got, out, kWindsTextSize)) AppendBounded(out, "\n", kWindsTextSize);
    }
  } else {
    if (GetWindsAloft(ident, latitude, longitude, line, sizeof line) >= 0)
      std::snprintf(out, kWindsTextSize, "%s\n%s\n", FtTable.header, line);
  }
  if (!out[0]) return -1;
  // Must come before the search below, since it passes the text to PWA for the table.
  AdminPWA(out);
  return FindPwaStation(ident);
}

void ResetWeatherDownloadState() {
  // Puts the consent, the acceptance of stale data and the base hour back to their defaults, so
  // the answers of an earlier session no longer steer lookups.
  WeatherDownload = WeatherDownloadRec{};
  ResetNetExchangeState();
}

}  // namespace vt
