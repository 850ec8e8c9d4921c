// The point, route, object and simulator object statements, the SimObject files and the route
// action grammar.
#include <cstdio>
#include <cstring>

#include "Foundation/DiagnosticLog.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Missions/ContractReader.h"
#include "Missions/MissionLog.h"
#include "Missions/MissionTables.h"
#include "Missions/StatementReading.h"
#include "Missions/Statements.h"

namespace vt {

// Reads mission statements from the shared token stream into fixed-size tables and splits stored
// route actions into the Action variables below. The readers depend on each other's order: a route
// entry or an object's point must already be in the point table, and an object's route in the
// route table. Points, objects and simulator objects are built in a local record and copied to
// their table after the last check, while a route fills its uncounted slot directly. Simulator
// object definitions come either from a contract or from a file, through the same reader. Route
// actions are stored as text and are split when ParseRouteAction is called.
char ActionCommand[32] = "";
char ActionName[32] = "";
double ActionNum1 = 0.0;
double ActionNum2 = 0.0;
double ActionNum3 = 0.0;
double ActionNum4 = 0.0;

namespace {

// Cuts text that does not fit and still ends it with a zero. Where a cut would change the meaning,
// the caller has to test the length before copying.
void CopyName(char* out, int size, const char* text) { std::snprintf(out, static_cast<size_t>(size), "%s", text); }

}  // namespace

// Returns 1 once the point is stored. A refusal on any parameter leaves the table and its count as
// they were, because the record stays local until the end.
int ProcessPointStmt(int contract, int stage) {
  TraceStatement("Point", contract, stage, 1, 0);
  if (MissionPointCount >= kMaxPoints)
    return StatementError(-1, "Contract ID %d-%d - Too many Point statements\n", contract, stage);
  // On success Token still holds the name, which is copied two lines further on before the next
  // key replaces it.
  if (int refused = ReadStatementName("Point", contract, stage, FindMissionPoint, -2)) return refused;
  MissionPointRec point{};
  CopyName(point.Name, sizeof point.Name, Token);
  // Set before the optional keys are read, so a statement that ends after LONG or HEADING keeps a
  // speed of 20.
  point.Speed = 20.0;
  if (!NextKeyIs("LAT"))
    return StatementError(-2, "Contract ID %d-%d - Syntax error: 'Lat' is not the 2nd parameter in Point statement\n",
                          contract, stage);
  NextToken(1);
  point.Latitude = ReadReal(Token);
  if (!NextKeyIs("LONG"))
    return StatementError(-2, "Contract ID %d-%d - Syntax error: 'Long' is not the 3rd parameter in Point statement\n",
                          contract, stage);
  NextToken(1);
  point.Longitude = ReadReal(Token);
  // ALTITUDE, HEADING and SPEED may be left off from the first empty key on.
  struct Optional {
    const char* key;
    const char* text;
    double* value;
  } const optional[] = {
      {"ALTITUDE", "Contract ID %d-%d - Syntax error: 'Altitude' is not the 4th parameter in Point statement\n",
       &point.Altitude},
      {"HEADING", "Contract ID %d-%d - Syntax error: 'Heading' is not the 5th parameter in Point statement\n",
       &point.Heading},
      {"SPEED", "Contract ID %d-%d - Syntax error: 'Speed' is not the 6th parameter in Point statement\n",
       &point.Speed},
  };
  // The optional keys are tied to their position. A statement that goes from LONG straight to
  // SPEED is refused with the 'Altitude' message, so a later value can be given only together with
  // those before it.
  for (const Optional& o : optional) {
    if (NextToken(1) == 0) break;
    if (!TokenIs(o.key)) return StatementError(-2, o.text, contract, stage);
    NextToken(1);
    *o.value = ReadReal(Token);
  }
  MissionPoint[MissionPointCount++] = point;
  return 1;
}

// Returns 1 once the route is counted. Points named in the route must have been read earlier,
// since each entry is looked up as it arrives.
int ProcessRouteStmt(int contract, int stage) {
  TraceStatement("Route", contract, stage, 1, 1);
  // Has to come before the reference to the next slot is taken, because with a full table that
  // slot would lie past the end.
  if (MissionRouteCount >= kMaxRoutes)
    return StatementError(-1, "Contract ID %d-%d - Too many Route statements\n", contract, stage);
  if (int refused = ReadStatementName("Route", contract, stage, FindMissionRoute, -2)) return refused;
  // The entries go straight into the next free slot; it is counted only when the route is whole.
  MissionRouteRec& route = MissionRoute[MissionRouteCount];
  CopyName(route.Name, sizeof route.Name, Token);
  // The slot may hold entries of a route that was refused halfway; starting from zero makes the
  // new entries overwrite them.
  route.Count = 0;
  if (!NextKeyIs("POINTS"))
    return StatementError(-4, "Contract ID %d-%d - Syntax error: 'Points' is not the 2nd parameter in Route statement\n",
                          contract, stage);
  // Ends at the first empty token. POINTS with nothing after it therefore gives a counted route
  // with no entries.
  while (NextToken(1) > 0) {
    // Tested with the next token already in hand, so exactly kMaxRouteEntries entries are accepted
    // and the one after them is refused.
    if (route.Count >= kMaxRouteEntries)
      return StatementError(-5, "Contract ID %d-%d - Route '%s' Point '%s': Too Many Points (max is %d)\n", contract,
                            stage, route.Name, Token, kMaxRouteEntries);
    char* entry = route.Entry[route.Count];
    // A leading '[' marks an action instead of a point name. Its command and fields are not
    // checked here; an unknown command shows up when ParseRouteAction reads the entry.
    if (Token[0] == '[') {
      // Refused rather than cut, because a cut would lose the closing ']' that ParseRouteAction
      // requires.
      if (std::strlen(Token) >= kRouteEntrySize)
        return StatementError(-7, "Contract ID %d-%d - Route '%s' Action '%s' is longer than 63 characters\n", contract,
                              stage, route.Name, Token);
      CopyName(entry, kRouteEntrySize, Token);
      // Statement text separates action fields with ';', whereas ActionField splits on ','.
      // "[WAIT;30]" is stored as "[WAIT,30]".
      for (char* p = entry; *p; ++p)
        if (*p == ';') *p = ',';
    } else {
      if (FindMissionPoint(Token) < 0)
        return StatementError(-6, "Contract ID %d-%d - Route '%s' entry '%s' not a named point \n", contract, stage,
                              route.Name, Token);
      CopyName(entry, kRouteEntrySize, Token);
    }
    route.Count++;
  }
  MissionRouteCount++;
  return 1;
}

// After the common NAME, TITLE and TYPE the grammar splits: DROP takes TIMES, MANUAL, ZONE and an
// optional DELAY, the other types take POINT, ODDS, ROLE and an optional ROUTE.
int ProcessObjectStmt(int contract, int stage) {
  TraceStatement("Object", contract, stage, 1, 0);
  if (MissionObjectCount >= kMaxMissionObjects)
    return StatementError(-1, "Contract ID %d-%d - Too many Object statements\n", contract, stage);
  if (int refused = ReadStatementName("Object", contract, stage, FindMissionObjectByName, -2)) return refused;
  MissionObjectRec& object = MissionObject[MissionObjectCount];
  MissionObjectRec read = object;  // the slot's run-time fields stay unless DELAY clears them
  CopyName(read.Name, sizeof read.Name, Token);
  if (!NextKeyIs("TITLE"))
    return StatementError(-2, "Contract ID %d-%d - Syntax error: 'Title' is not the 2nd parameter in Object statement\n",
                          contract, stage);
  NextToken(0);
  CopyName(read.Title, sizeof read.Title, Token);
  if (!NextKeyIs("TYPE"))
    return StatementError(-2, "Contract ID %d-%d - Syntax error: 'Type' is not the 3rd parameter in Object statement\n",
                          contract, stage);
  NextToken(1);
  static const char* const kTypes[] = {"GROUND", "AIR", "SEA", "MISC", "CONTROL", "DROP"};
  bool known = false;
  // Comparing leaves Token unchanged, so the copy into Type and the DROP test below still see the
  // type word.
  for (const char* type : kTypes) known = known || TokenIs(type);
  if (!known)
    return StatementError(-3, "Contract ID %d-%d - Syntax error: 'Type' is not valid in Object statement\n", contract,
                          stage);
  CopyName(read.Type, sizeof read.Type, Token);
  if (TokenIs("DROP")) {
    if (!NextKeyIs("TIMES"))
      return StatementError(-4,
                            "Contract ID %d-%d - Syntax error: 'Times' is not the 4th parameter in Object DROP statement\n",
                            contract, stage);
    NextToken(1);
    read.Times = ReadInt(Token);
    // The drop divides by TIMES.
    if (read.Times < 1)
      return StatementError(-4, "Contract ID %d-%d - Syntax error: 'Times' must be 1 or more in Object DROP statement\n",
                            contract, stage);
    if (!NextKeyIs("MANUAL"))
      return StatementError(-5,
                            "Contract ID %d-%d - Syntax error: 'Manual' is not the 5th parameter in Object DROP statement\n",
                            contract, stage);
    NextToken(1);
    read.Manual = ReadInt(Token);
    if (!NextKeyIs("ZONE"))
      return StatementError(-6,
                            "Contract ID %d-%d - Syntax error: 'Zone' is not the 6th parameter in Object DROP statement\n",
                            contract, stage);
    NextToken(1);
    // Held back in a local until the rest of the statement is accepted, since DropZone is a global
    // and a refused statement must not change it.
    int zone = ReadInt(Token);
    // The delay used when the statement ends after ZONE; a DELAY key replaces it.
    read.Delay = 18;
    if (NextToken(1) > 0) {
      if (!TokenIs("DELAY"))
        return StatementError(-6,
                              "Contract ID %d-%d - Syntax error: 'Delay' is not the 7th parameter in Object DROP statement\n",
                              contract, stage);
      NextToken(1);
      read.Delay = ReadInt(Token);
      read.RequestId = 0;
      read.ObjectId = 0;
      read.Started = 0;
      read.WaitCounter = 0;
      read.Step = 0;
      read.Role = 0;
      read.Destroyed = 0;
      read.HoldLogged = 0;
      std::memset(read.Sent, 0, sizeof read.Sent);
    }
    // With a single drop the manual setting is overridden: TIMES 1 with MANUAL 1 is stored as
    // Manual 0.
    if (read.Times == 1) read.Manual = 0;
    // The record began as a copy of the slot, so old point and route names have to be emptied for
    // a drop, which has neither.
    read.PointName[0] = 0;
    read.RouteName[0] = 0;
    // One value for the whole mission: a later DROP object replaces the zone of an earlier one.
    DropZone = zone;
  } else {
    if (!NextKeyIs("POINT"))
      return StatementError(-6, "Contract ID %d-%d - Syntax error: 'Point' is not the 4th parameter in Object statement\n",
                            contract, stage);
    NextToken(1);
    int point = FindMissionPoint(Token);
    if (point < 0)
      return StatementError(-6, "Contract ID %d-%d - Syntax error: Point '%s' is not defined\n", contract, stage, Token);
    CopyName(read.PointName, sizeof read.PointName, Token);
    // The object gets its own copy of the position, so moving it later does not move the named
    // point or other objects placed there.
    read.Latitude = MissionPoint[point].Latitude;
    read.Longitude = MissionPoint[point].Longitude;
    read.Altitude = MissionPoint[point].Altitude;
    read.Heading = MissionPoint[point].Heading;
    if (!NextKeyIs("ODDS"))
      return StatementError(-7, "Contract ID %d-%d - Syntax error: 'Odds' is not the 5th parameter in Object statement\n",
                            contract, stage);
    NextToken(1);
    read.Odds = ReadInt(Token);
    // Both ends are allowed: 0 and 100 pass, -1 and 101 are refused.
    if (read.Odds < 0 || read.Odds > 100)
      return StatementError(-8, "Contract ID %d-%d - Syntax error: 'Odds' lower than zero or greater than 100\n",
                            contract, stage);
    if (!NextKeyIs("ROLE"))
      return StatementError(-9, "Contract ID %d-%d - Syntax error: 'Role' is not the 6th parameter in Object statement\n",
                            contract, stage);
    NextToken(1);
    read.Role = ReadInt(Token);
    // Emptied before the optional ROUTE key, otherwise an object without a route would keep the
    // name left in the slot.
    read.RouteName[0] = 0;
    if (NextToken(1) > 0) {
      if (!TokenIs("ROUTE"))
        return StatementError(-10,
                              "Contract ID %d-%d - Syntax error: 'Route' is not the 7th parameter in Object statement\n",
                              contract, stage);
      NextToken(1);
      if (FindMissionRoute(Token) < 0)
        return StatementError(-11, "Contract ID %d-%d - Syntax error: Route '%s' is not defined\n", contract, stage,
                              Token);
      CopyName(read.RouteName, sizeof read.RouteName, Token);
    }
  }
  // The one write to the table, made after the last possible refusal and before the object is
  // counted.
  object = read;
  MissionObjectCount++;
  return 1;
}

namespace {

// Whether SimRoot + "SimObjects\\" + relative opens.
bool UnderSimObjectsOpens(const char* relative) {
  char path[kPathSize];
  // snprintf returns the length it needed. A path that does not fit is refused, since the cut text
  // would name a different file.
  if (std::snprintf(path, sizeof path, "%sSimObjects\\%s", SimRoot, relative) >= static_cast<int>(sizeof path))
    return false;
  return FileOpens(path);
}

// Whether a title is installed for the definition's type; *title then holds the title to use.
bool TitleInstalled(const char* given, const char* type, char* title, int size) {
  const char* dollar = std::strchr(given, '$');
  if (dollar) {
    // A folder path under SimObjects, then '$' and the title: the path must stay inside SimObjects.
    char folder[kPathSize];
    // Takes the part before '$': "Cars\\Red$Red Van" gives the folder "Cars\\Red" and, below, the
    // title "Red Van". The object type plays no part in this form.
    std::snprintf(folder, sizeof folder, "%.*s", static_cast<int>(dollar - given), given);
    // An empty folder, a leading slash, a drive colon or ".." could make the joined path point
    // outside SimObjects, so these are refused before the path is opened.
    if (folder[0] == 0 || folder[0] == '\\' || folder[0] == '/' || std::strchr(folder, ':') ||
        std::strstr(folder, "..") || !UnderSimObjectsOpens(folder))
      return false;
    std::snprintf(title, static_cast<size_t>(size), "%s", dollar + 1);
    return true;
  }
  // Without '$' the text becomes one folder name in the patterns below, so it must not carry a
  // path of its own.
  if (!IsPlainFileName(given)) return false;
  // The pattern for MISC, and for a type that matches none of the tests below.
  const char* where = "Misc\\%s\\sim.cfg";
  if (std::strcmp(type, "AIR") == 0) where = "Airplanes\\%s\\aircraft.cfg";
  else if (std::strcmp(type, "SEA") == 0) where = "Boats\\%s\\sim.cfg";
  else if (std::strcmp(type, "GROUND") == 0) where = "GroundVehicles\\%s\\sim.cfg";
  char relative[kPathSize];
  if (std::snprintf(relative, sizeof relative, where, given) >= static_cast<int>(sizeof relative) ||
      !UnderSimObjectsOpens(relative))
    return false;
  std::snprintf(title, static_cast<size_t>(size), "%s", given);
  return true;
}

}  // namespace

// Serves two callers: contract statements pass a contract above 0, and LoadSimObjects passes 0
// with the file name and line number. That number selects the error wording and whether the
// statement is traced.
int ProcessSimObjectStmt(const char* source, int contract, int line) {
  const bool contractForm = contract > 0;
  if (contractForm) TraceStatement("SimObject", contract, line, 1, 0);
  // The two forms of the error lines: "Contract ID c-s - [Syntax error: ]text" or "Error in f line n - text".
  auto fail = [&](int code, bool syntax, const char* text, const char* value) {
    // The message is filled in first and then handed on as a "%s" value, so a percent sign inside
    // a name or title is not taken as a format.
    char body[700];
    std::snprintf(body, sizeof body, text, value ? value : "");
    if (contractForm)
      return StatementError(code, "Contract ID %d-%d - %s%s", contract, line, syntax ? "Syntax error: " : "", body);
    return StatementError(code, "Error in %s line %d - %s", source ? source : "", line, body);
  };
  // Restarts at the beginning of the statement, because LoadSimObjects has already taken the
  // keyword to recognise it.
  Cursor = 0;
  NextToken(1);  // SIMOBJECT
  NextToken(0);
  if (std::strlen(Token) > kSimObjectNameSize - 1)
    return fail(-2, false, "SimObject name '%s' longer than max allowed\n", Token);
  SimObjectDefRec def{};
  CopyName(def.Name, sizeof def.Name, Token);
  int index = FindSimObjectDef(def.Name);
  // A full table refuses new names only. A definition whose name is already known replaces the old
  // one in its place and needs no free slot.
  if (index < 0 && SimObjectDefCount >= kMaxSimObjectDefs) return fail(-1, false, "Too many SimObject statements\n", "");
  if (!NextKeyIs("TYPE")) return fail(-3, true, "'Type' is not the 2nd parameter in SimObject statement\n", "");
  NextToken(1);
  if (!(TokenIs("AIR") || TokenIs("SEA") || TokenIs("GROUND") || TokenIs("MISC")))
    return fail(-4, true, "'Type' is not valid in SimObject statement\n", "");
  CopyName(def.Type, sizeof def.Type, Token);
  if (!NextKeyIs("CLASS")) return fail(-5, true, "'Class' is not the 3rd parameter in SimObject statement\n", "");
  NextToken(1);
  static const char* const kClasses[] = {"EMS", "TRUCK", "BUS", "CAR", "MISC", "MIL", "SHIP", "PLANE", "HELI", "STATIC"};
  bool known = false;
  for (const char* c : kClasses) known = known || TokenIs(c);
  if (!known) return fail(-6, true, "'Class' is not valid in SimObject statement\n", "");
  CopyName(def.Class, sizeof def.Class, Token);
  if (!NextKeyIs("SIMOBJECTTITLE"))
    return fail(-8, true, "'SimObjectTitle' is not the 4th parameter in SimObject statement\n", "");
  bool found = false;
  // Titles are tried in the order given and the first installed one is kept. Later titles are
  // still read, so one that is too long refuses the whole statement. With none installed the
  // definition is stored with the Title it was initialised with.
  while (NextToken(0) > 0) {
    if (std::strlen(Token) > kSimObjectTitleSize - 1)
      return fail(-9, false, "SimObject Title '%s' longer than max allowed\n", Token);
    if (!found) found = TitleInstalled(Token, def.Type, def.Title, sizeof def.Title);
  }
  if (index < 0) index = SimObjectDefCount++;
  SimObjectDef[index] = def;
  return 1;
}

// Returns -1 when the name is unusable or the file does not open, otherwise 1. A refused statement
// does not stop the loading or change the result.
int LoadSimObjects(const char* file) {
  if (!file || !IsPlainFileName(file)) return -1;
  char path[kPathSize];
  ConfigFilePath(path, sizeof path, file);
  vplat::File* f = vplat::FileOpen(path, "r");
  if (!f) return -1;
  int lineNumber = 0;
  int next = 0;
  // A negative result ends the file, and 0 is a line with nothing to process.
  while ((next = NextDataLine(f, file, &lineNumber)) >= 0) {
    if (next == 0) continue;
    // Set before the line is parsed, so that the source is known when the statement is refused.
    SetStatementSource(file, lineNumber);
    GetToken(1);
    if (TokenIs("SIMOBJECT") && AtEquals()) ProcessSimObjectStmt(file, 0, lineNumber);
  }
  vplat::FileClose(f);
  return 1;
}

namespace {

// Tells which fields follow the command. In the groups with a name followed by numbers, the
// numbers begin at ActionNum2 and ActionNum1 stays 0.
enum class ActionGroup { None, Number, Name, TwoNumbers, NameNumber, NameTwoNumbers, NameThreeNumbers };

struct ActionSpec {
  const char* command;
  ActionGroup group;
};
// Commands are compared after the entry's command has been upper-cased, so they must be written in
// capitals here.
constexpr ActionSpec kActions[] = {
    {"HUU", ActionGroup::None},         {"HUL", ActionGroup::None},       {"HUD", ActionGroup::None},
    {"HUEO", ActionGroup::None},        {"HUEC", ActionGroup::None},      {"IFHIT", ActionGroup::None},
    {"KILL", ActionGroup::None},        {"HUC", ActionGroup::Number},     {"HUF", ActionGroup::Number},
    {"HUR", ActionGroup::Number},       {"PTADJ", ActionGroup::Number},   {"JUMP", ActionGroup::Number},
    {"WAIT", ActionGroup::Number},      {"OBJUP", ActionGroup::Name},     {"OBJDN", ActionGroup::Name},
    {"HUOD", ActionGroup::Name},        {"HUOA", ActionGroup::Name},      {"XFR", ActionGroup::Name},
    {"MSG", ActionGroup::Name},         {"EFFDN", ActionGroup::Name},     {"TOD", ActionGroup::TwoNumbers},
    {"*******", ActionGroup::TwoNumbers}, {"HUOC", ActionGroup::NameNumber}, {"SET", ActionGroup::NameNumber},
    {"ROLE", ActionGroup::NameNumber},  {"EFFUP", ActionGroup::NameNumber}, {"HUOF", ActionGroup::NameNumber},
    {"-NONE-", ActionGroup::NameTwoNumbers}, {"BOMB", ActionGroup::NameThreeNumbers},
};

// Copies the next field of an action (up to ',' or ']') from *p, upper-cased when asked; *p moves
// past the ','. The field's length (it may be longer than the copy).
int ActionField(const char** p, char* out, int size, bool upper) {
  // Counts the whole field, even the characters that no longer fit, which lets the caller detect a
  // name that was cut.
  int length = 0;
  while (**p && **p != ',' && **p != ']') {
    char c = **p;
    if (upper && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (length < size - 1) out[length] = c;
    ++length;
    ++*p;
  }
  out[length < size - 1 ? length : size - 1] = 0;
  // A ']' is not skipped. Once it is reached, further calls return empty fields instead of running
  // past the end of the entry.
  if (**p == ',') ++*p;
  return length;
}

double NumberField(const char** p) {
  char field[64];
  ActionField(p, field, sizeof field, false);
  return ReadReal(field);
}

}  // namespace

// Returns 1 with the Action variables filled, -1 for text that is not a closed action, -2 for an
// empty command, -3 for an unknown one and -4 for a name that is too long. The variables are
// cleared first, so nothing from the previous action remains.
int ParseRouteAction(const char* entry) {
  ActionCommand[0] = 0;
  ActionName[0] = 0;
  ActionNum1 = ActionNum2 = ActionNum3 = ActionNum4 = 0.0;
  if (!entry) return -1;
  size_t length = std::strlen(entry);
  // A route also holds plain point names. An entry such as "ALPHA" lacks the ']' and ends here
  // with -1.
  if (length == 0 || entry[length - 1] != ']') return -1;
  const char* p = entry;
  if (*p == '[') ++p;
  ActionField(&p, ActionCommand, sizeof ActionCommand, true);
  if (ActionCommand[0] == 0) return -2;
  const ActionSpec* spec = nullptr;
  for (const ActionSpec& a : kActions)
    if (std::strcmp(a.command, ActionCommand) == 0) spec = &a;
  if (!spec) return -3;
  bool named = spec->group == ActionGroup::Name || spec->group == ActionGroup::NameNumber ||
               spec->group == ActionGroup::NameTwoNumbers || spec->group == ActionGroup::NameThreeNumbers;
  if (named) {
    char name[kRouteEntrySize];
    int nameLength = ActionField(&p, name, sizeof name, true);
    // ActionName holds 31 characters and the closing zero. A longer name is logged and refused,
    // since a cut one could match another object.
    if (nameLength > 31) {
      char text[128];
      std::snprintf(text, sizeof text, "Mission Parameter is too long: '%s'", name);
      WriteMissionLog(text);
      return -4;
    }
    CopyName(ActionName, sizeof ActionName, name);
  }
  // Examples: "[TOD,6,30]" gives ActionNum1 6 and ActionNum2 30; "[BOMB,X,1,2,3]" gives the name X
  // and 1, 2, 3 in ActionNum2 to ActionNum4. Fields beyond those of the group are ignored.
  switch (spec->group) {
    case ActionGroup::Number:
      ActionNum1 = NumberField(&p);
      break;
    case ActionGroup::TwoNumbers:
      ActionNum1 = NumberField(&p);
      ActionNum2 = NumberField(&p);
      break;
    case ActionGroup::NameNumber:
      ActionNum2 = NumberField(&p);
      break;
    case ActionGroup::NameTwoNumbers:
      ActionNum2 = NumberField(&p);
      ActionNum3 = NumberField(&p);
      break;
    case ActionGroup::NameThreeNumbers:
      ActionNum2 = NumberField(&p);
      ActionNum3 = NumberField(&p);
      ActionNum4 = NumberField(&p);
      break;
    default:
      break;
  }
  return 1;
}

}  // namespace vt
