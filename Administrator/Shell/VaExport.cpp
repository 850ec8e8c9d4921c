// The virtual-airline export (see VaExport.h).
//
// The site's answers are outside input: only a complete answer within its 2048 bytes is read,
// values sent in the form are URL-encoded (the form's own '+' separators and its pre-encoded
// bonus and penalty lines stay as they are), and neither the password nor a body is ever logged
// or listed.
#include "Administrator/Shell/VaExport.h"

#include <cctype>
#include <cstdarg>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Administrator/Operations/Career.h"
#include "Administrator/Shell/AirportRebuild.h"
#include "Administrator/Shell/DialogUtilities.h"
#include "Administrator/Shell/ModuleLifecycle.h"
#include "Administrator/Shell/NetExchange.h"
#include "Administrator/Operations/EconomicsExport.h"
#include "Administrator/Operations/FlightLogPage.h"
#include "Cabin/ItemTypes.h"
#include "Foundation/ConfigFiles.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Geodesy.h"
#include "Foundation/LogRecord.h"
#include "Foundation/Logbook.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Record/FlightScore.h"
#include "Platform/Api/Base64.h"
#include "Platform/Api/DataProtection.h"
#include "Platform/Api/Files.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Airports.h"

namespace vt {

// Sends the current pilot's ready flights to the virtual airline's site as form posts and marks
// each log record by the site's reply. The export dialog reads VADefault.cfg into VaConfig and
// enables its button only when that is complete. VaExportNow must log in first, because the answer
// fills VaUnits, the units in which BuildVaReport writes its figures. After that it posts one
// report for each flight, over a new connection each time. The mark is Reserved41: 0 not exported,
// 1 exported or marked by hand, 2 already known to the site; a non-zero mark keeps a flight out of
// later exports.
VaConfigRec VaConfig;
VaUnitsRec VaUnits;
VaExportStateRec VaExportState;

namespace {

constexpr int kExportNow = 1;
constexpr int kMarkAll = 1088;
constexpr int kUnmarkAll = 1087;
constexpr int kConfigure = 1089;
constexpr int kExchangeList = 1000;
constexpr int kSummary = 1259;
constexpr int kAnswerSize = 2048;
constexpr int kAnswerTries = 32;
constexpr int kBodySize = 8192;
// The extra 1024 bytes are for the request line and headers, which take under 600 characters even
// with a site and an export path of 127 characters each.
constexpr int kRequestSize = kBodySize + 1024;

// ---- VADefault.cfg ----------------------------------------------------------------------------------
void TrimValue(char* value) {
  size_t n = std::strlen(value);
  while (n > 0 && (value[n - 1] == '\r' || value[n - 1] == '\n' || value[n - 1] == ' ')) value[--n] = 0;
  if (n > 0 && value[n - 1] == ';') value[--n] = 0;
}

// Accepts two forms. A value without the prefix is taken as clear text, and ClearPasswordRead
// records that until WriteVaConfigFile has stored the protected form. A value with the prefix is
// decoded and unprotected; if either step fails, the password stays empty and Configured() then
// keeps the export disabled.
void ReadPassword(const char* value) {
  VaConfig.Password[0] = 0;
  if (std::strncmp(value, kProtectedPrefix, std::strlen(kProtectedPrefix)) != 0) {
    scpy_s(VaConfig.Password, sizeof VaConfig.Password, value, 0);
    VaConfig.ClearPasswordRead = value[0] != 0;
    return;
  }
  static uint8_t sealed[512], plain[128];
  const int n = vplat::Base64Decode(value + std::strlen(kProtectedPrefix), sealed, sizeof sealed);
  int length = 0;
  // The length must be below the field's size, not equal to it, since the protected bytes carry no
  // closing zero and one is added here.
  if (n > 0 && vplat::UnprotectForUser(sealed, n, plain, sizeof plain, &length) &&
      length < static_cast<int>(sizeof VaConfig.Password)) {
    std::memcpy(VaConfig.Password, plain, static_cast<size_t>(length));
    VaConfig.Password[length] = 0;
  }
  // The buffer is static and would otherwise hold the password for as long as the program runs.
  std::memset(plain, 0, sizeof plain);
}

void Base64(const uint8_t* data, int length, char* out, int size) {
  static const char kTable[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  int n = 0;
  // Takes three bytes at a time and writes four characters, with '=' for missing bytes: the two
  // bytes of "Ma" give "TWE=". The size test keeps room for the closing zero, so a short buffer
  // ends the text after a whole group.
  for (int i = 0; i < length && n + 4 < size; i += 3) {
    const uint32_t v = (static_cast<uint32_t>(data[i]) << 16) | (i + 1 < length ? data[i + 1] << 8 : 0) |
                       (i + 2 < length ? data[i + 2] : 0);
    out[n++] = kTable[(v >> 18) & 63];
    out[n++] = kTable[(v >> 12) & 63];
    out[n++] = i + 1 < length ? kTable[(v >> 6) & 63] : '=';
    out[n++] = i + 2 < length ? kTable[v & 63] : '=';
  }
  out[n] = 0;
}

// ---- the exchange list and the summary ---------------------------------------------------------------
void List(vplat::WindowHandle dialog, const char* text) { vplat::ListAdd(dialog, kExchangeList, text); }

void ListAndLog(vplat::WindowHandle dialog, const char* text) {
  List(dialog, text);
  LogMessage(text);
}

// All five values must be present; the port and the style do not count.
int Configured() {
  return VaConfig.Name[0] && VaConfig.Site[0] && VaConfig.Export[0] && VaConfig.User[0] && VaConfig.Password[0];
}

// Sets the message and the state of the export button, which VaExportDlgProc tests before it
// starts an export. The button depends on the configuration alone, so it is enabled even with no
// flight ready.
void Summary(vplat::WindowHandle dialog, int fileRead) {
  char text[256];
  const int ok = fileRead == 1 && Configured();
  if (!ok) {
    std::snprintf(text, sizeof text, "(You must configure your Virtual Airline first)");
  } else {
    const int count = CountVaReady();
    if (count > 0)
      std::snprintf(text, sizeof text, "You have %d flight%s ready for export to %s", count, count == 1 ? "" : "s",
                    VaConfig.Name);
    else
      std::snprintf(text, sizeof text, "You have no flights ready for export to %s", VaConfig.Name);
  }
  vplat::ItemSetText(dialog, kSummary, text);
  vplat::ItemEnable(dialog, kExportNow, ok);
}

// ---- requests -----------------------------------------------------------------------------------------
int Secure() { return VaConfig.Port != 80; }

// The POST request with its body. The request's length, 0 when it did not fit.
int BuildPost(char* out, int size, const char* body) {
  const int n = std::snprintf(out, static_cast<size_t>(size),
                              "POST %s://%s/%s HTTP/1.1\r\nAccept: */*\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                              "User-Agent: Valtorine %d.%d.%s\r\nHost: %s\r\nContent-Length: %zu\r\nCache-Control: no-cache\r\n\r\n%s",
                              Secure() ? "https" : "http", VaConfig.Site, VaConfig.Export, 1, 8, "3", VaConfig.Site,
                              std::strlen(body), body);
  // snprintf returns the length it would have needed, so a result of size or more means the text
  // was cut. Returning 0 then keeps a partial request from being sent.
  return n > 0 && n < size ? n : 0;
}

// Connects, sends and reads the answer into answer. The answer's length, or a NetReceiveAnswer
// result; -100 the connection failed, -101 the send failed.
int Post(const char* body, char* answer) {
  static char request[kRequestSize];
  // Emptied first, so that after a failure the caller does not find the previous flight's answer.
  answer[0] = 0;
  if (NetConnect(VaConfig.Site, Secure()) != 1) return -100;
  const int n = BuildPost(request, sizeof request, body);
  int got = -101;
  // A request that did not fit, or was sent only in part, leaves got at -101. The answer is read
  // only after the full length has gone out.
  if (n > 0 && NetSend(request, n) == n) got = NetReceiveAnswer(answer, kAnswerSize, kAnswerTries, nullptr, nullptr, nullptr);
  // The request contains the password and the buffer is static, so it is cleared whether or not
  // the send worked.
  std::memset(request, 0, sizeof request);
  NetClose();
  return got;
}

int Encode(char* out, int size, const char* text) { return UrlEncodeAppend(out, size, text); }

// Appends a formatted piece (the form's own text) to the body.
void Add(char* out, int size, const char* format, ...) __attribute__((format(printf, 3, 4)));
void Add(char* out, int size, const char* format, ...) {
  // Appends at the closing zero, so the caller must start the body with out[0] = 0. A piece that
  // does not fit is cut without notice; the body then has size - 1 characters and further calls
  // add nothing.
  const size_t n = std::strlen(out);
  if (n >= static_cast<size_t>(size)) return;
  va_list args;
  va_start(args, format);
  std::vsnprintf(out + n, static_cast<size_t>(size) - n, format, args);
  va_end(args);
}

// "name=" + the encoded value + "&".
void Field(char* out, int size, const char* name, const char* value) {
  Add(out, size, "%s=", name);
  Encode(out, size, value);
  Add(out, size, "&");
}

// "name=" + value1 + "+" + value2 + "&", both encoded.
void Pair(char* out, int size, const char* name, const char* first, const char* second) {
  Add(out, size, "%s=", name);
  Encode(out, size, first);
  Add(out, size, "+");
  Encode(out, size, second);
  Add(out, size, "&");
}

// Takes pounds; unit 0 means kilograms and any other value pounds. The '+' is a form-encoded
// space, so 5000 pounds under unit 0 go out as "2268+kg".
void Weight(char* out, int size, const char* name, double pounds) {
  if (VaUnits.Weight == 0) Add(out, size, "%s=%d+kg&", name, static_cast<int>(std::lround(pounds / 2.204622621848776)));
  else Add(out, size, "%s=%d+lb&", name, static_cast<int>(std::lround(pounds)));
}

// Takes knots, and unit 0 means kilometres an hour: 100 knots become 185.
void Speed(char* out, int size, const char* name, double knots) {
  if (VaUnits.Speed == 0) Add(out, size, "%s=%d+kh&", name, static_cast<int>(std::lround(knots * 1.852)));
  else Add(out, size, "%s=%d+kt&", name, static_cast<int>(std::lround(knots)));
}

// Takes feet, and unit 0 means metres: 1000 feet become 305.
void Altitude(char* out, int size, const char* name, double feet) {
  if (VaUnits.Alt == 0) Add(out, size, "%s=%d+m&", name, static_cast<int>(std::lround(feet / 3.280839895013123)));
  else Add(out, size, "%s=%d+ft&", name, static_cast<int>(std::lround(feet)));
}

// Writes hours, minutes and a fixed 0 for seconds, without leading zeros: 135 gives "2:15:0".
// Negative input is raised to 0, which matters for the airborne time, a difference of two stored
// values.
void Hours(char* out, int size, const char* name, int minutes) {
  if (minutes < 0) minutes = 0;
  Add(out, size, "%s=%d:%d:%d&", name, minutes / 60, minutes % 60, 0);
}

const char* ResultWord(const char* grade) {
  struct Word {
    const char* Grade;
    const char* Text;
  } static const kWords[] = {{"A+", "Perfect"}, {"A", "Perfect"}, {"A-", "Perfect"}, {"B+", "Good"},
                             {"B", "Good"},     {"B-", "Good"},   {"C+", "Average"}, {"C", "Average"},
                             {"C-", "Average"}, {"D+", "Poor"},   {"D", "Very Poor"}, {"D-", "Bad"},
                             {"F", "Horrible"}, {"XX", "Crash"}};
  for (const Word& w : kWords)
    if (std::strcmp(w.Grade, grade) == 0) return w.Text;
  return "";
}

const char* PilotName(int number) {
  // Only the low 16 bits of the Id are compared, so an Id of 0x10003 belongs to pilot 3. A number
  // without a profile entry gives an empty name.
  for (int i = 0; i < ProfileSettings.PilotCount && i < kMaxPilots; ++i)
    if ((ProfileSettings.Pilots[i].Id & 0xFFFF) == number) return ProfileSettings.Pilots[i].Name;
  return "";
}

// Month and day of a day of the year.
void MonthDay(int year, int dayOfYear, int* month, int* day) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // A day below 1 counts as January 1. Whole months are then taken off until the rest fits: day 60
  // leaves 29 after January, which is February 29 in 2024 but March 1 in 2023.
  int d = dayOfYear < 1 ? 1 : dayOfYear;
  int m = 0;
  for (; m < 11; ++m) {
    int inMonth = kDays[m] + (m == 1 && year % 4 == 0 && (year % 100 != 0 || year % 400 == 0));
    if (d <= inMonth) break;
    d -= inMonth;
  }
  *month = m + 1;
  *day = d;
}

// The airport's index, loading it (and offering the rebuild) when it is missing; -1 unknown (told).
int ExportAirport(const char* icao, int which) {
  int index = FindAirport(icao);
  if (index >= 0) return index;
  char load[kIcaoSize];
  scpy_s(load, kIcaoSize, icao, 0);
  int rebuilt = 0;
  if (LoadAirportByIcao(load) == 0) {
    LogFormat("APDB-DlgE(%d)", which);
    rebuilt = OfferAirportRebuild() >= 0;
    // Copied again from icao, so that the second try does not depend on what the first call left
    // in the buffer.
    scpy_s(load, kIcaoSize, icao, 0);
    if (rebuilt) LoadAirportByIcao(load);
  }
  // Success is judged by finding the airport in the table, not by what the loading calls returned.
  index = FindAirport(icao);
  if (index >= 0) return index;
  char text[160];
  // The message ends in "Exp0" when the rebuild was accepted and the airport is still missing, and
  // in "Exp-1" when there was no rebuild.
  std::snprintf(text, sizeof text, "The %s ICAO ( %s ) was not found in the Airline's database. Exp%s",
                which == 0 ? "Departure" : "Destination", icao, rebuilt ? "0" : "-1");
  vplat::MessageBoxShow(AdminShell.CurrentWindow, text, which == 0 ? "Export" : "Flights", vplat::kMbOk);
  return -1;
}

// The reply of an answer: the text after "#Answer#" up to its first ';' (-1 when there is none).
int ReplyOf(const char* answer, char* reply, int size) {
  const char* at = std::strstr(answer, "#Answer#");
  if (!at) return -1;
  // Steps over the 8 characters of the mark: "#Answer#Ok - Saved;" gives "Ok - Saved" and returns
  // 10. A reply that is too long is cut to the buffer.
  at += 8;
  const char* end = std::strchr(at, ';');
  int n = end ? static_cast<int>(end - at) : static_cast<int>(std::strlen(at));
  if (n >= size) n = size - 1;
  std::memcpy(reply, at, static_cast<size_t>(n));
  reply[n] = 0;
  return n;
}

// Reads the number right behind the first place the key stands. LogIn passes 1 as the fallback, so
// a site that names no units gets pounds, knots, feet and nautical miles.
int UnitAfter(const char* answer, const char* key, int fallback) {
  const char* at = std::strstr(answer, key);
  return at ? std::atoi(at + std::strlen(key)) : fallback;
}

// Lists the welcome text, only when "#welcome#" and a later "#endwelcome" both stand.
void ListWelcome(vplat::WindowHandle dialog, const char* answer) {
  const char* start = std::strstr(answer, "#welcome#");
  if (!start) return;
  start += 9;
  const char* end = std::strstr(start, "#endwelcome");
  if (!end) return;
  // Leaves out the two characters in front of the end mark. If the text is shorter than that, end
  // falls before start and the loop does not run.
  end -= 2;
  char line[256];
  while (start < end) {
    const char* eol = static_cast<const char*>(std::memchr(start, '\n', static_cast<size_t>(end - start)));
    const char* stop = eol ? eol : end;
    int n = static_cast<int>(stop - start);
    if (n > 0 && start[n - 1] == '\r') --n;
    // Lines longer than 255 characters are cut for the list, and blank lines are not listed.
    if (n >= static_cast<int>(sizeof line)) n = sizeof line - 1;
    if (n > 0) {
      std::memcpy(line, start, static_cast<size_t>(n));
      line[n] = 0;
      List(dialog, line);
    }
    start = eol ? eol + 1 : end;
  }
}

// Log-in. 1 connected (units read), 0 stopped (told).
int LogIn(vplat::WindowHandle dialog) {
  // Room for the worst case: 63 characters each of user and password, tripled by URL encoding,
  // make 378, and the form's own text adds 42, which is 420 of 512.
  static char body[512], answer[kAnswerSize];
  body[0] = 0;
  Add(body, sizeof body, "FsPAskConnexion=yes&UserName=");
  Encode(body, sizeof body, VaConfig.User);
  Add(body, sizeof body, "&Password=");
  Encode(body, sizeof body, VaConfig.Password);
  Add(body, sizeof body, "&\r\n");
  const int got = Post(body, answer);
  // Cleared as soon as the post returns, before any of the paths that leave this method.
  std::memset(body, 0, sizeof body);
  if (got == -100) {
    char text[256];
    std::snprintf(text, sizeof text, "Unable to connect to host %s://%s", Secure() ? "https" : "http", VaConfig.Site);
    LogMessage(text);
    List(dialog, text);
    vplat::MessageBoxShow(dialog, text, Secure() ? "VA Export HTTPS Connect" : "VA Export Connect", vplat::kMbOk);
    return 0;
  }
  // The special results are tested before the general negative case below, so that each gets its
  // own message.
  if (got == kNetNothing || got == -101) {
    ListAndLog(dialog, "Connection Timed Out...Disconnected");
    return 0;
  }
  if (got < 0 || !std::strstr(answer, "#Answer#")) {
    ListAndLog(dialog, "Invalid or Unknown Answer from Host... Check Your Administrator Log... Disconnected");
    return 0;
  }
  if (!std::strstr(answer, "connected")) {
    ListAndLog(dialog, "Invalid Username or Password...Disconnected");
    return 0;
  }
  // Set anew at each log-in, with 1 for a missing key, so units from an earlier site do not carry
  // over into these reports.
  VaUnits.Weight = UnitAfter(answer, "Weight=", 1);
  VaUnits.Dist = UnitAfter(answer, "Dist=", 1);
  VaUnits.Liqu = UnitAfter(answer, "Liqu=", 1);
  VaUnits.Speed = UnitAfter(answer, "Speed=", 1);
  VaUnits.Alt = UnitAfter(answer, "Alt=", 1);
  ListWelcome(dialog, answer);
  ListAndLog(dialog, "Starting Export...");
  return 1;
}

// Saves the log first, then refreshes the flight list and the count of ready flights from the
// changed marks. Passing 1 does not force the button on, as Summary still checks Configured().
void RefreshAfterMarks(vplat::WindowHandle dialog) {
  WriteLogBin(0);
  FillFlightLogList();
  Summary(dialog, 1);
}

}  // namespace

void VaExportNow(vplat::WindowHandle dialog) {
  // Sockets are started once; the flag lets later exports skip this, and a failed start is tried
  // again next time.
  if (!VaExportState.SocketsStarted) {
    if (InternetStart() != 0) {
      vplat::MessageBoxShow(dialog, "Windows TCP/IP Socket Init Failed", "VA Export Connect", vplat::kMbOk);
      return;
    }
    VaExportState.SocketsStarted = 1;
  }
  char text[256];
  std::snprintf(text, sizeof text, "Connecting to %s...", VaConfig.Site);
  List(dialog, text);
  if (!LogIn(dialog)) return;
  static char body[kBodySize], answer[kAnswerSize];
  int exported = 0, marked = 0;
  for (int i = 0; i < LogCount; ++i) {
    if (!VaReady(i)) continue;
    // A negative result means an airport is unknown and the user has already been told, so the run
    // stops here.
    if (BuildVaReport(i, body, sizeof body) < 0) break;
    const int got = Post(body, answer);
    // Each report holds the password, so the static body is cleared before the answer is looked
    // at.
    std::memset(body, 0, sizeof body);
    const int flight = Logbook[i].Logno;
    // Connection trouble ends the loop but does not return: flights marked before it are still
    // saved below.
    if (got == -100) {
      ListAndLog(dialog, "Unable to send...disconnected");
      break;
    }
    if (got == -101 || got == kNetNothing || got == kNetCut || got == kNetTooSlow) {
      ListAndLog(dialog, "Send timed out...disconnected");
      break;
    }
    char reply[256];
    if (got < 0 || ReplyOf(answer, reply, sizeof reply) < 0) {
      ListAndLog(dialog, "No answer was received from the VA ('#Answer#' not found)");
      // This flight keeps mark 0 and is offered again at the next export, while the run goes on
      // with the next one.
      continue;
    }
    if (std::strstr(reply, "Ok - Saved")) {
      Logbook[i].Reserved41 = 1;
      ++exported;
      ++marked;
      std::snprintf(text, sizeof text, "Flight %d Exported Successfully.", flight);
    } else if (std::strstr(reply, "already exist")) {
      // The site has this flight, so it is marked as done but not counted as exported. With one
      // flight saved, one already there and one refused, exported is 1 and marked is 2.
      Logbook[i].Reserved41 = 2;
      ++marked;
      std::snprintf(text, sizeof text, "Flight %d Already Exists in Database.", flight);
    } else {
      // The reply is limited to 160 characters so that the whole line fits in text.
      std::snprintf(text, sizeof text, "Flight %d was NOT exported; the reply was: %.160s", flight, reply);
    }
    List(dialog, text);
  }
  std::snprintf(text, sizeof text, "A total of %d were exported.", exported);
  List(dialog, text);
  // The log is written once for the whole run, and not at all when no mark changed.
  if (marked) RefreshAfterMarks(dialog);
}

namespace {

// Sets the mark on all of the current pilot's records, whatever their status or earlier mark. With
// 0, flights already exported become ready again if their Status is 1.
void MarkAll(vplat::WindowHandle dialog, uint8_t mark) {
  for (int i = 0; i < LogCount; ++i)
    if (Logbook[i].PilotNo == ProfileSettings.CurrentPilot) Logbook[i].Reserved41 = mark;
  RefreshAfterMarks(dialog);
}

}  // namespace

int ReadVaDefaultCfg() {
  char path[kPathSize];
  ConfigFilePath(path, sizeof path, kVaConfigFile);
  vplat::File* f = vplat::FileOpen(path, "r");
  if (!f) return -1;
  // Done only after the file has opened: without a file the earlier values stay and the caller
  // gets -1. With one, keys it does not name fall back to their defaults.
  VaConfig = VaConfigRec{};
  char line[512];
  while (vplat::FileReadLine(f, line, sizeof line) >= 0) {
    if (line[0] == ';') continue;
    char* eq = std::strchr(line, '=');
    if (!eq) continue;
    *eq = 0;
    char* value = eq + 1;
    TrimValue(value);
    // Only the key is upper-cased; the value keeps its case.
    for (char* k = line; *k; ++k) *k = static_cast<char>(std::toupper(static_cast<unsigned char>(*k)));
    struct Key {
      const char* Name;
      const char* Alias;
      char* Field;
      int Size;
    } const keys[] = {{"NAME", "MENU_NAME", VaConfig.Name, sizeof VaConfig.Name},
                      {"SITE", "BASE_URL", VaConfig.Site, sizeof VaConfig.Site},
                      {"EXPORT", "PATH_EXPORT", VaConfig.Export, sizeof VaConfig.Export},
                      {"USER", "USERNAME", VaConfig.User, sizeof VaConfig.User}};
    int done = 0;
    // A key may go by either of two names, "SITE" or "BASE_URL" for example. If both are in the
    // file, the later line wins.
    for (const Key& k : keys) {
      if (std::strcmp(line, k.Name) != 0 && std::strcmp(line, k.Alias) != 0) continue;
      scpy_s(k.Field, k.Size, value, 0);
      done = 1;
    }
    if (done) continue;
    if (std::strcmp(line, "PASSWORD") == 0) ReadPassword(value);
    else if (std::strcmp(line, "STYLE") == 0) VaConfig.Style = std::atoi(value);
    else if (std::strcmp(line, "PORT") == 0) VaConfig.Port = std::atoi(value);
  }
  vplat::FileClose(f);
  // The last line read may have been the password's.
  std::memset(line, 0, sizeof line);
  return 1;
}

int WriteVaConfigFile() {
  char path[kPathSize];
  ConfigFilePath(path, sizeof path, kVaConfigFile);
  static uint8_t sealed[256];
  static char text[400];
  int length = 0;
  text[0] = 0;
  if (VaConfig.Password[0]) {
    // Comes before the file is touched, so that a failure leaves the stored configuration as it
    // was. Only the characters are protected, without the closing zero, which ReadPassword adds
    // back.
    if (!vplat::ProtectForUser(reinterpret_cast<const uint8_t*>(VaConfig.Password),
                               static_cast<int>(std::strlen(VaConfig.Password)), sealed, sizeof sealed, &length)) {
      LogMessage("ERROR: the virtual airline's password could not be protected; VADefault.cfg was not written");
      return 0;
    }
    std::snprintf(text, sizeof text, "%s", kProtectedPrefix);
    // The full 256 protected bytes make 344 characters, which leaves room in text for a prefix of
    // up to 55.
    Base64(sealed, length, text + std::strlen(text), static_cast<int>(sizeof text - std::strlen(text)));
  }
  Rewrite file(path);
  if (!file.file) return 0;
  file.Printf("NAME=%s\n", VaConfig.Name);
  file.Printf("EXPORT=%s\n", VaConfig.Export);
  file.Printf("PASSWORD=%s\n", text);
  file.Printf("PORT=%d\n", VaConfig.Port);
  file.Printf("SITE=%s\n", VaConfig.Site);
  file.Printf("STYLE=%d\n", VaConfig.Style);
  file.Printf("USER=%s\n", VaConfig.User);
  if (file.Commit() != 1) return 0;
  // Cleared only after the commit, when the file no longer holds a password in clear text.
  VaConfig.ClearPasswordRead = 0;
  return 1;
}

intptr_t VT_WINDOW_CALL WriteVaDefaultCfg(vplat::WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t) {
  struct Edit {
    int Id;
    char* Field;
    int Size;
  } const edits[] = {{1018, VaConfig.Name, 128}, {1019, VaConfig.Site, 128}, {1010, VaConfig.Export, 128},
                     {1011, VaConfig.User, 64},  {1012, VaConfig.Password, 64}};
  switch (message) {
    case vplat::kWmInitDialog:
      ReportWriteFailure();
      // Keeps VaExportDlgProc from opening this dialog a second time; both ways out, OK and
      // Cancel, clear it.
      VaExportState.ConfigureBusy = 1;
      for (const Edit& e : edits) vplat::ItemSetText(dialog, e.Id, e.Field);
      // The checked box stands for Style 0, which sends the result as a word such as "Good";
      // unchecked is Style 1, which sends grade and score.
      vplat::ItemCheck(dialog, 1067, VaConfig.Style == 0);
      return 1;
    case vplat::kWmCommand: {
      const uint32_t id = vplat::CommandId(wParam);
      if (id != vplat::kIdOk && id != vplat::kIdCancel) return 0;
      if (id == vplat::kIdOk) {
        // The fields are read only on OK, so Cancel leaves VaConfig alone. The port has no field
        // on this page and is written back as it was read.
        for (const Edit& e : edits) vplat::ItemGetText(dialog, e.Id, e.Field, e.Size);
        VaConfig.Style = vplat::ItemChecked(dialog, 1067) ? 0 : 1;
        WriteVaConfigFile();
      }
      VaExportState.ConfigureBusy = 0;
      vplat::DialogEnd(dialog, static_cast<intptr_t>(id));
      return 1;
    }
    default:
      return 0;
  }
}

intptr_t VT_WINDOW_CALL VaExportDlgProc(vplat::WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t) {
  switch (message) {
    case vplat::kWmInitDialog:
      ReportWriteFailure();
      vplat::ListClear(dialog, kExchangeList);
      Summary(dialog, ReadVaDefaultCfg());
      return 1;
    case vplat::kWmCommand:
      switch (vplat::CommandId(wParam)) {
        case kExportNow:
          // This id is 1, the same as the Windows OK command, which the Enter key can send as
          // well. The button's state is therefore tested before an export starts.
          if (vplat::ItemEnabled(dialog, kExportNow)) VaExportNow(dialog);
          return 1;
        case kMarkAll:
          MarkAll(dialog, 1);
          return 1;
        case kUnmarkAll:
          MarkAll(dialog, 0);
          return 1;
        case kConfigure:
          if (!VaExportState.ConfigureBusy) {
            vplat::DialogRun(AdminShell.Instance, kDialogVaConfigure, dialog, WriteVaDefaultCfg, 0);
            // Read again from the file, so the summary reflects what was really stored and not
            // what was typed.
            Summary(dialog, ReadVaDefaultCfg());
          }
          return 1;
        case vplat::kIdCancel:
          vplat::DialogEnd(dialog, vplat::kIdCancel);
          return 1;
        default:
          return 0;
      }
    default:
      return 0;
  }
}

// Ready means a Status of 1, no export mark, and the current pilot's own flight. An index outside
// the log gives 0.
int VaReady(int index) {
  if (index < 0 || index >= LogCount) return 0;
  const logrec& r = Logbook[index];
  return r.Status == 1 && r.Reserved41 == 0 && r.PilotNo == ProfileSettings.CurrentPilot;
}

int CountVaReady() {
  int count = 0;
  for (int i = 0; i < LogCount; ++i) count += VaReady(i);
  return count;
}

int BuildVaReport(int index, char* out, int size) {
  if (index < 0 || index >= LogCount || !out || size <= 0) return -1;
  const logrec& r = Logbook[index];
  // Both airports are settled before anything is written to out, since their table entries supply
  // the names and the distance below.
  const int from = ExportAirport(r.SRC, 0);
  if (from < 0) return -1;
  const int to = ExportAirport(r.DST, 1);
  if (to < 0) return -1;
  out[0] = 0;
  Add(out, size, "FsPAskToRegister=yes&UserName=");
  Encode(out, size, VaConfig.User);
  Add(out, size, "&Password=");
  Encode(out, size, VaConfig.Password);
  Add(out, size, "&");
  Field(out, size, "CompanyName", AirlineConfig.NAME);
  Field(out, size, "PilotName", PilotName(r.PilotNo));
  char flightId[64];
  std::snprintf(flightId, sizeof flightId, "%s%d", ProfileSettings.CurrentAirline, r.Logno);
  Field(out, size, "FlightId", flightId);
  Add(out, size, "OnlineNetworkNbr=0&");
  // A negative year counts by its size: -2024 is sent as 2024.
  const int year = r.OutYear < 0 ? -r.OutYear : r.OutYear;
  int month = 1, day = 1;
  MonthDay(year, r.OutDay, &month, &day);
  Add(out, size, "FlightDate=%d-%d-%d&", year, month, day);
  Pair(out, size, "AircraftName", r.ACType, r.ACID);
  // Joined with the engine count below: two engines of type 1 give "MEJ", one of type 5 gives
  // "SET". Without an engine count the field is "---".
  const char* kind = r.EngineType == 1 ? "J" : r.EngineType == 5 ? "T" : "P";
  if (r.EngineCount <= 0) Add(out, size, "AircraftType=---&");
  else Add(out, size, "AircraftType=%s%s&", r.EngineCount == 1 ? "SE" : "ME", kind);
  Add(out, size, "NbrPassengers=%d&", r.PAX);
  // Payload includes the passengers, so their weight is taken off to leave the cargo.
  Weight(out, size, "CargoWeight", static_cast<double>(r.Payload) - static_cast<double>(r.PAX) * WeightOfHumans);
  Add(out, size, "Mtow=%d+lb&", 0);
  // The density is in tenths, with 67 in place of a missing one: an InFuel of 1000 gives 1000 x 67
  // / 10 = 6700 pounds.
  const double endFuel = r.InFuel * (r.FuelDensity > 0 ? r.FuelDensity : 67) / 10.0;
  const double burn = std::fabs(static_cast<double>(r.FuelBurn));
  // The record holds the values at arrival, so those at departure are found by adding the burn:
  // 100000 at the end with 8000 burnt was 108000 at the start. The fabs above makes the sign of
  // the stored burn unimportant.
  Weight(out, size, "StartAircraftWeight", r.InWeight + burn);
  Weight(out, size, "EndAircraftWeight", r.InWeight);
  Weight(out, size, "StartFuelQuantity", endFuel + burn);
  Weight(out, size, "EndFuelQuantity", endFuel);
  Pair(out, size, "DepartureIcaoName", r.SRC, AirportTable.Name[from]);
  Pair(out, size, "ArrivalIcaoName", r.DST, AirportTable.Name[to]);
  Add(out, size, "DepartureLocalHour=%d:%d&", r.LocalOutHour, r.LocalOutMin);
  Add(out, size, "ArrivalLocalHour=%d:%d&", r.LocalInHour, r.LocalInMin);
  Add(out, size, "DepartureGmtHour=%d:%d:%d&", r.OutHour, r.LogOutMin, 0);
  Add(out, size, "ArrivalGmtHour=%d:%d:%d&", r.InHour, r.Min, 0);
  Hours(out, size, "TotalBlockTime", r.Minutes);
  Hours(out, size, "TotalBlockTimeNight", 0);
  // With 135 minutes in all and a LoadTime of 20, this sends 115 minutes as "1:55:0".
  Hours(out, size, "TotalAirbornTime", r.Minutes - r.LoadTime);
  Hours(out, size, "TotalTimeOnGround", r.LoadTime);
  double course = 0;
  // The great-circle distance between the two airports, not the distance flown.
  const double nm = GreatCircle(&course, AirportTable.Lat[from], AirportTable.Lon[from], AirportTable.Lat[to],
                                AirportTable.Lon[to]);
  if (VaUnits.Dist == 0) Add(out, size, "TotalDistance=%d+km&", static_cast<int>(std::lround(nm * 1.852)));
  else Add(out, size, "TotalDistance=%d+nm&", static_cast<int>(std::lround(nm)));
  // The record keeps no highest altitude, touch-down speed or pitch: sent as 0.
  Altitude(out, size, "MaxAltitude", 0);
  Speed(out, size, "CruiseSpeed", r.AvgTAS);
  Add(out, size, "CruiseMachSpeed=%f&CruiseTimeStartSec=%d&CruiseTimeStopSec=%d&CruiseFuelStart=%d&CruiseFuelStop=%d&",
      0.0, 0, 0, 0, 0);
  Speed(out, size, "LandingSpeed", 0);
  Add(out, size, "LandingPitch=%3.2f&", 0 / 100.0);
  Add(out, size, "TouchDownVertSpeedFt=%d&", r.LandSpeed);
  Add(out, size, "CaptainSentMayday=%d&", r.EmergencyFlag);
  Add(out, size, "CrashFlag=%d&", std::strcmp(r.Code, "XX") == 0 ? 1 : 0);
  // Must run before the bonus and penalty loops, which read ScoreSheet.
  const int score = ScoreFlight(index);
  char grade[8] = "";
  ScoreToGrade(score, grade, sizeof grade);
  // A crash overrides the grade reached by points, so ResultWord gives "Crash".
  if (std::strcmp(r.Code, "XX") == 0) scpy_s(grade, sizeof grade, "XX", 0);
  char result[64];
  if (VaConfig.Style == 1) std::snprintf(result, sizeof result, "%s %d", grade, score);
  else std::snprintf(result, sizeof result, "%s", ResultWord(grade));
  Add(out, size, "FlightResult=+");
  Encode(out, size, result);
  Add(out, size, "&");
  const VaExtendedValuesRec extra = VaExtendedValues(index);
  Add(out, size, "PassengersOpinion=%d&", extra.Opinion);
  Field(out, size, "PassengersOpinionText", extra.OpinionText);
  if (r.Fault > 0) Add(out, size, "FailureText=%d&", r.Fault);
  else Add(out, size, "FailureText=&");
  Add(out, size, "CasualitiesText=&");
  int bonus = 0, penalty = 0;
  Add(out, size, "PilotBonusText=");
  for (int i = 0; i < ScoreSheet.Count; ++i) {
    const ScoreLine& l = ScoreSheet.Line[i];
    if (l.Kind == kScoreHeading || l.Points == kInfoPoints || l.Points <= 0 || i == ScoreSheet.Count - 1) continue;
    // Already URL-encoded: 25 points decode to " (+25)<br>" and a line feed. The plus sign has to
    // be %2b, as a bare '+' would arrive as a space.
    Add(out, size, "+%%28%%2b%d%%29%%3cbr%%3e%%0a", l.Points);
    bonus += l.Points;
  }
  Add(out, size, "&BonusPoints=%d&PilotPenalityText=", bonus);
  for (int i = 0; i < ScoreSheet.Count; ++i) {
    const ScoreLine& l = ScoreSheet.Line[i];
    if (l.Kind == kScoreHeading || l.Points == kInfoPoints || l.Points >= 0 || i == ScoreSheet.Count - 1) continue;
    // The number brings its own minus sign, so 10 points lost read "(-10)", and the total sent as
    // PenalityPoints is negative or 0.
    Add(out, size, "+%%28%d%%29%%3cbr%%3e%%0a", l.Points);
    penalty += l.Points;
  }
  Add(out, size, "&PenalityPoints=%d&", penalty);
  Add(out, size, "BitsPenaltyDisable=%d&", 0);
  Add(out, size, "FlightType=%s&", r.Type == 1 ? "Cargo" : r.Type == 2 ? "PAX" : "Ferry");
  Add(out, size, "CurrentReputation=%d&", extra.Reputation);
  Add(out, size, "Revenue=%f&CrewPay=%f&OperationalCosts=%f&Profit=%f&", extra.Revenue, extra.CrewPay, extra.Costs,
      extra.Profit);
  return static_cast<int>(std::strlen(out));
}

// Also clears SocketsStarted, so the next export starts the sockets again.
void ResetVaExportState() {
  VaConfig = VaConfigRec{};
  VaUnits = VaUnitsRec{};
  VaExportState = VaExportStateRec{};
}

}  // namespace vt
