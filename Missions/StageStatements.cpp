// The effect, message, requirement, campaign, briefing and timed statements.
#include <cstdio>
#include <cstring>

#include "Foundation/Identity.h"
#include "Foundation/Logbook.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Foundation/Units.h"
#include "Missions/ContractReader.h"
#include "Missions/MissionLog.h"
#include "Missions/MissionTables.h"
#include "Missions/StatementReading.h"
#include "Missions/Statements.h"
#include "Platform/Api/Files.h"
#include "SimLink/VariableAccess.h"
#include "WorldData/AirportSuitability.h"
#include "WorldData/Airports.h"

namespace vt {

namespace {

// A requirement that is not met: the contract is refused with the reason; text (when given) goes
// to the mission log.
void Refuse(const char* reason, const char* text) {
  // ContractOk is what carries the refusal: Requirement still returns 1 after calling this,
  // because an unmet condition is not a syntax error. Nothing here sets the flag back to 1, so one
  // unmet requirement is enough, and when several fail the last reason replaces the earlier ones.
  ContractOk = 0;
  std::snprintf(RefusalReason, sizeof RefusalReason, "%s", reason);
  if (text) WriteMissionLog(text);
}

// The airport's scenery source file name, upper-cased, or nullptr for an unknown ICAO (the
// invalid-ICAO line is then written for the option).
const char* SourceOf(const char* icao, const char* option, int contract, int stage, char* out, int size) {
  // Callers pass Token itself as icao. That works because AirportKnown puts the shared token back
  // after its look-up, so the text is still there for the message below.
  int index = AirportKnown(icao);
  if (index < 0) {
    char text[160];
    std::snprintf(text, sizeof text, "MISSION: [%d-%d] Invalid ICAO in Requirement=%s: '%.8s'", contract, stage, option,
                  icao);
    WriteMissionLog(text);
    return nullptr;
  }
  std::snprintf(out, static_cast<size_t>(size), "%s", AirportTable.Bgl[index]);
  // Upper-casing is needed by both users of the name: IsStockSource looks for a capital prefix,
  // and the SOURCE option compares with a token that NextToken has upper-cased.
  UpperCase(out);
  return out;
}

bool IsStockSource(const char* source) { return std::strncmp(source, "APX", 3) == 0; }

// The logged flights from the airport (and of the mission, when above 0): their count and hits.
void CountLogged(const char* icao, int mission, int* flights, int* hits) {
  *flights = 0;
  *hits = 0;
  // The second bound keeps the loop inside the array if LogCount ever exceeds the table size.
  for (int i = 0; i < LogCount && i < kLogbookSize; i++) {
    const logrec& r = Logbook[i];
    // Entries without a positive log number are skipped. The comparison stops at the size of the
    // SRC field, so it does not read past a field that is filled to its last character.
    if (r.Logno <= 0 || std::strncmp(r.SRC, icao, sizeof r.SRC) != 0) continue;
    if (mission > 0 && r.ContractNo != mission) continue;
    ++*flights;
    *hits += r.RedHits;
  }
}

// Evaluates one option, whose name is already in Token, and reads its arguments from the cursor
// onwards. An unmet condition goes through Refuse or clears ContractOk and still returns 1; only
// an unknown option returns -1, and that path leaves ContractOk alone. Every NextToken call
// overwrites Token, so anything needed later has to be copied first.
int Requirement(int contract, int stage) {
  char text[700];
  if (TokenIs("HELICOPTER")) {
    if (!IsRotorcraft()) {
      std::snprintf(text, sizeof text, "Contract ID %d-%d - Not Offered, requires helicopter\n", contract, stage);
      Refuse("Requires Helicopter", text);
    }
  } else if (TokenIs("!HELICOPTER")) {
    if (IsRotorcraft()) {
      std::snprintf(text, sizeof text, "Contract ID %d-%d - Not Offered, requires NOT a helicopter\n", contract, stage);
      Refuse("Requires Fixed Wing", text);
    }
  } else if (TokenIs("VLRAI")) {
    // Nothing is tested at this point; the option only raises a flag, and the contract is not
    // refused here.
    VlraiRequired = 1;
  } else if (TokenIs("TACPACK")) {
    // The administrator reads no simulator variables: there the requirement always passes.
    if (IsGaugeLibrary()) {
      // Starts at zero so that the requirement counts as unmet unless the variable is read as 1 or
      // more.
      double present = 0.0;
      GetLvar("(L:VRSTP TACPACK PRESENT,number)", &present, nullptr, nullptr);
      if (present < 1.0) Refuse("Requires Tacpack", nullptr);
    }
  } else if (TokenIs("FILE")) {
    NextToken(1);
    if (!FileOpens(Token)) {
      std::snprintf(text, sizeof text, "Contract ID %d-%d - Not Offered, file not found: '%s'\n", contract, stage, Token);
      Refuse("File Missing", text);
    }
  } else if (TokenIs("DOCUMENT") || TokenIs("PACK")) {
    // Which of the two options it is must be remembered now, because the next call replaces Token
    // with the file name.
    bool pack = TokenIs("PACK");
    NextToken(1);
    char documents[kPathSize] = "";
    vplat::GetDocumentsFolder(documents, sizeof documents);
    char path[kPathSize * 2];
    // A pack is looked up in the FSX@War pack folder under the documents folder, a plain document
    // directly under the documents folder.
    std::snprintf(path, sizeof path, pack ? "%s\\FSXatWar\\Packs\\%s" : "%s\\%s", documents, Token);
    if (!FileOpens(path)) {
      if (pack) {
        std::snprintf(text, sizeof text,
                      "Contract ID %d-%d - Not Offered, FSX@War pack not found in 'My Documents': '%s'\n", contract,
                      stage, Token);
        Refuse("FSX@War Pack Missing", text);
      } else {
        std::snprintf(text, sizeof text, "Contract ID %d-%d - Not Offered, file not found in 'My Documents': '%s'\n",
                      contract, stage, Token);
        Refuse("Document Missing", text);
      }
    }
  } else if (TokenIs("SOURCE")) {
    NextToken(1);
    char icao[kIcaoSize];
    // The ICAO is copied out before the next argument overwrites Token. In SOURCE=KSEA,MYFIELD.BGL
    // the copy holds KSEA while Token moves on to the file name.
    std::snprintf(icao, sizeof icao, "%s", Token);
    NextToken(1);
    char wanted[kTokenSize];
    std::snprintf(wanted, sizeof wanted, "%s", Token);
    char source[kSceneryTextSize];
    if (!SourceOf(icao, "SOURCE", contract, stage, source, sizeof source)) {
      // SourceOf has already logged the invalid ICAO, so only the flag is cleared; RefusalReason
      // keeps whatever it held before.
      ContractOk = 0;
    } else if (std::strcmp(source, wanted) != 0) {
      std::snprintf(text, sizeof text, "Contract ID %d-%d - Not Offered, requires '%s' from bgl '%.200s' is from '%s'\n",
                    contract, stage, icao, wanted, source);
      Refuse("Incorrect Airport BGL", text);
    }
  } else if (TokenIs("STOCK") || TokenIs("NOTSTOCK")) {
    // STOCK and NOTSTOCK share one loop but differ in their rule. STOCK refuses for each listed
    // airport that is custom, while NOTSTOCK is met as soon as one listed airport is custom. With
    // one stock and one custom airport in the list, STOCK is refused and NOTSTOCK passes.
    bool stock = TokenIs("STOCK");
    const char* option = stock ? "STOCK" : "NOTSTOCK";
    const char* reason = stock ? "Requires Stock Airport" : "Requires Custom Airport";
    bool anyCustom = false;
    // The list has no fixed length; a token of length 0 marks its end.
    while (NextToken(1) > 0) {
      char icao[kIcaoSize];
      std::snprintf(icao, sizeof icao, "%.7s", Token);
      char source[kSceneryTextSize];
      if (!SourceOf(Token, option, contract, stage, source, sizeof source)) {
        // An unknown airport refuses the contract under both options, even when another airport in
        // a NOTSTOCK list is custom. The text is null because SourceOf has already written the log
        // line, and the loop goes on so that later bad entries are logged too.
        Refuse(reason, nullptr);
        continue;
      }
      if (IsStockSource(source)) continue;
      anyCustom = true;
      if (stock) {
        std::snprintf(text, sizeof text, "Contract ID %d-%d - Not Offered because '%s' not a stock airport (is from '%s')\n",
                      contract, stage, icao, source);
        Refuse(reason, text);
      }
    }
    // This can only be decided after the whole list has been read. An empty NOTSTOCK list ends
    // here as well, since no custom airport was seen.
    if (!stock && !anyCustom) {
      std::snprintf(text, sizeof text, "Contract ID %d-%d - Not Offered because all NOTSTOCK airports were stock\n",
                    contract, stage);
      Refuse(reason, text);
    }
  } else if (TokenIs("MISSION") || TokenIs("TOTALHITS") || TokenIs("MISSIONHITS")) {
    char option[16];
    // The option name is saved because the arguments that follow overwrite Token, and the branches
    // below still have to tell the three options apart.
    std::snprintf(option, sizeof option, "%s", Token);
    NextToken(1);
    char icao[kIcaoSize];
    std::snprintf(icao, sizeof icao, "%.7s", Token);
    NextToken(1);
    // The meaning of this number depends on the option: a mission number for MISSION and
    // MISSIONHITS, but the required hit count for TOTALHITS.
    int first = ReadInt(Token);
    int flights = 0;
    int hits = 0;
    if (std::strcmp(option, "MISSION") == 0) {
      // CountLogged treats mission 0 as "any mission", so a missing or unreadable number must not
      // reach it. Skipping the call leaves flights at 0, and the requirement is then refused.
      if (first > 0) CountLogged(icao, first, &flights, &hits);
      if (flights == 0) {
        std::snprintf(text, sizeof text, "Contract ID %d-%d - Not Offered because mission %d has not been logged for %s \n",
                      contract, stage, first, CurrentPilotName);
        Refuse("Requires Pre-requisite Mission", text);
      }
    } else if (std::strcmp(option, "TOTALHITS") == 0) {
      // Passing 0 as the mission adds up the hits of all logged flights from the airport. With
      // flights of 3 and 4 hits the total is 7, so a requirement of 7 is met and one of 8 is
      // refused.
      CountLogged(icao, 0, &flights, &hits);
      if (hits < first) {
        std::snprintf(text, sizeof text, "Contract ID %d-%d - Not Offered because mission requires %d hits but counted only %d\n",
                      contract, stage, first, hits);
        Refuse("Requires Pre-requisite Success", text);
      }
    } else {
      // MISSIONHITS has one more argument, the hit count, after the mission number.
      NextToken(1);
      int count = ReadInt(Token);
      if (first > 0) CountLogged(icao, first, &flights, &hits);
      if (hits < count) {
        std::snprintf(text, sizeof text,
                      "Contract ID %d-%d - Not Offered because mission requires %d hits on mission %d but counted only %d\n",
                      contract, stage, count, first, hits);
        Refuse("Requires Pre-requisite Success", text);
      }
    }
  } else {
    return StatementError(-1, "Contract ID %d-%d - Syntax error: Invalid option on Requirement statement\n", contract,
                          stage);
  }
  return 1;
}

}  // namespace

// Reads the parameters strictly in the order TITLE, POINT, ACTIVE, DURATION; each failed check
// returns its own negative code. The record is built in a local and added to the table only at the
// end, so a rejected statement leaves the table as it was.
int ProcessEffectStmt(int contract, int stage) {
  TraceStatement("Effect", contract, stage, 1, 0);
  // Returns -1 for a name that is too long and -2 for a duplicate, which is why the codes below go
  // on from -3. On success Token still holds the name.
  if (int refused = ReadStatementName("Effect", contract, stage, FindMissionEffectByName, -1)) return refused;
  if (MissionEffectCount >= kMaxEffects)
    return StatementError(-11, "Contract ID %d-%d - Too many Effect statements\n", contract, stage);
  MissionEffectRec effect{};
  std::snprintf(effect.Name, sizeof effect.Name, "%s", Token);
  if (!NextKeyIs("TITLE"))
    return StatementError(-3, "Contract ID %d-%d - Syntax error: 'Title' is not the 2nd parameter in Effect statement\n",
                          contract, stage);
  // The title is read without upper-casing, so its letter case is kept, unlike the keys around it.
  NextToken(0);
  std::snprintf(effect.Title, sizeof effect.Title, "%s", Token);
  if (!NextKeyIs("POINT"))
    return StatementError(-6, "Contract ID %d-%d - Syntax error: 'Point' is not the 3rd parameter in Effect statement\n",
                          contract, stage);
  NextToken(1);
  // The point has to be defined before the effect that uses it, as it is looked up while this line
  // is being read.
  int point = FindMissionPoint(Token);
  if (point < 0)
    return StatementError(-7, "Contract ID %d-%d - Syntax error: Point '%s' is not defined\n", contract, stage, Token);
  if (!NextKeyIs("ACTIVE"))
    return StatementError(-8, "Contract ID %d-%d - Syntax error: 'Active' is not the 4th parameter in Effect statement\n",
                          contract, stage);
  NextToken(1);
  if (!(TokenIs("0") || TokenIs("1")))
    return StatementError(-9, "Contract ID %d-%d - Syntax error: 'Active' is not 0 or 1\n", contract, stage);
  // The statement says whether the effect is active but the record stores the opposite: ACTIVE=1
  // gives Inactive 0.
  effect.Inactive = TokenIs("0") ? 1 : 0;
  if (!NextKeyIs("DURATION"))
    return StatementError(-10, "Contract ID %d-%d - Syntax error: 'Duration' is not the 5th parameter in Effect statement\n",
                          contract, stage);
  NextToken(1);
  effect.Duration = ReadInt(Token);
  // The position is copied, not linked: a later change to the point would not move the effect.
  effect.Latitude = MissionPoint[point].Latitude;
  effect.Longitude = MissionPoint[point].Longitude;
  effect.Altitude = MissionPoint[point].Altitude;
  // Room for this entry was checked near the top, and nothing in between adds to the table.
  MissionEffect[MissionEffectCount++] = effect;
  return 1;
}

// Stores a named line of text. The text is taken straight from LineBuffer and not through
// NextToken, so commas, colons and letter case survive.
int ProcessMessageStmt(int contract, int stage) {
  TraceStatement("Message", contract, stage, 1, 0);
  if (int refused = ReadStatementName("Message", contract, stage, FindMissionMessage, -1)) return refused;
  if (MissionMessageCount >= kMaxMessages)
    return StatementError(-5, "Contract ID %d-%d - Too many Message statements\n", contract, stage);
  MissionMessageRec message{};
  std::snprintf(message.Name, sizeof message.Name, "%s", Token);
  if (!NextKeyIs("TEXT"))
    return StatementError(-3, "Contract ID %d-%d - Syntax error: 'Text' is not the 2nd parameter in Message statement\n",
                          contract, stage);
  // After the TEXT key the cursor may still be on the equals sign, which must not become part of
  // the message.
  if (AtEquals()) ++Cursor;
  // The text runs to the line end, as written.
  int start = Cursor;
  // The scan stops at a terminator, a CR or LF, or the end of the buffer, so the line ending is
  // not stored with the text.
  int end = start;
  while (end < kLineBufferSize && LineBuffer[end] != 0 && LineBuffer[end] != '\n' && LineBuffer[end] != '\r') ++end;
  // A text of exactly 63 characters is accepted and one of 64 is refused whole, not cut.
  if (end - start > 63)
    return StatementError(-4, "Contract ID %d-%d - Syntax error: Message text longer than 63 characters\n", contract,
                          stage);
  // The precision limits the copy to the measured part, since LineBuffer has no terminator at that
  // place when the line ends in CR or LF.
  std::snprintf(message.Text, sizeof message.Text, "%.*s", end - start, LineBuffer + start);
  Cursor = end;
  MissionMessage[MissionMessageCount++] = message;
  return 1;
}

// Skips the keyword and leaves the option name in Token, where Requirement expects it. A result of
// 1 means the statement was understood; whether the contract may still be offered is in
// ContractOk.
int ProcessRequirementStmt(int contract, int stage) {
  TraceStatement("Requirement", contract, stage, 1, 0);
  Cursor = 0;
  NextToken(1);  // REQUIREMENT
  NextToken(1);
  return Requirement(contract, stage);
}

int ProcessCampaignStmt(int contract, int stage) {
  TraceStatement("Campaign", contract, stage, 1, 0);
  Cursor = 0;
  NextToken(1);  // CAMPAIGN
  NextToken(1);
  // The length limits refuse names of 2 characters or fewer and of 256 or more, so an empty token
  // is caught here.
  size_t length = std::strlen(Token);
  // The name must be a plain file name, so the campaign file stays in its folder.
  if (length <= 2 || length >= 256 || !IsPlainFileName(Token))
    return StatementError(-1, "Contract ID %d-%d - Syntax error: Campaign Filename Missing or Invalid\n", contract, stage);
  std::snprintf(CampaignFile, sizeof CampaignFile, "%s", Token);
  return 1;
}

// A briefing that cannot be used both clears ContractOk and returns -1, so the contract is refused
// as well as reported. BriefingFile is written only after every check has passed and keeps its old
// value otherwise.
int ProcessBriefingStmt(int contract, int stage) {
  TraceStatement("Briefing", contract, stage, 1, 0);
  Cursor = 0;
  NextToken(1);  // BRIEFING
  NextToken(1);
  char path[kPathSize * 2];
  // Checked before the folder is put in front, so that the name cannot lead out of the contract
  // set's folder.
  if (!IsPlainFileName(Token)) {
    ContractOk = 0;
    return StatementError(-1, "Contract ID %d-%d - Briefing file not found: '%s'\n", contract, stage, Token);
  }
  char folder[kPathSize];
  ContractSetFolder(folder, sizeof folder);
  std::snprintf(path, sizeof path, "%s\\%s", folder, Token);
  // A path that does not fit BriefingFile is refused instead of being cut, because a shortened
  // path would name a different file from the one tested.
  if (std::strlen(path) >= sizeof BriefingFile || !FileOpens(path)) {
    ContractOk = 0;
    return StatementError(-1, "Contract ID %d-%d - Briefing file not found: '%s'\n", contract, stage, path);
  }
  std::snprintf(BriefingFile, sizeof BriefingFile, "%s", path);
  return 1;
}

// Sets the single time limit of the mission, so a second TIMED statement replaces the first.
// TIMED=MAXMINUTES,45 stores Kind 2 and Minutes 45.
int ProcessTimedStmt(int contract, int stage) {
  TraceStatement("Timed", contract, stage, 0, 1);
  Cursor = 0;
  NextToken(1);  // TIMED
  NextToken(1);
  int kind = TokenIs("MINMINUTES") ? 1 : TokenIs("MAXMINUTES") ? 2 : 0;
  if (kind == 0)
    return StatementError(-1, "Contract ID %d-%d - Syntax error: Invalid option on Timed statement\n", contract, stage);
  NextToken(1);
  // Reached only with a valid option, so a bad statement leaves the earlier limit in place. Text
  // that is not a number gives 0 minutes.
  MissionTimeLimit.Minutes = ReadInt(Token);
  MissionTimeLimit.Kind = kind;
  // The elapsed time starts again from zero together with the new limit.
  MissionElapsedSeconds = 0;
  return 1;
}

}  // namespace vt
