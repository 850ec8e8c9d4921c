// The contract file look-up, the line reader with "/COPY", and the three readers of a contract.
#include "Missions/ContractReader.h"

#include <cstdio>
#include <cstring>

#include "Foundation/DiagnosticLog.h"
#include "Foundation/Identity.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Missions/Carriers.h"
#include "Missions/MissionLog.h"
#include "Missions/MissionTables.h"
#include "Missions/StatementReading.h"
#include "Missions/Statements.h"
#include "WorldData/Airports.h"

namespace vt {


namespace {

// Where the contract reader stands, shared by ProcessContractFile, GetLastContractStage and
// GetContractText, so one contract file is read at a time. A non-null Copy means the next lines
// come from the copied file; MainLine then stands still until that file ends.
struct ReaderStateRec {
  vplat::File* Copy = nullptr;
  char CopyPath[kPathSize] = "";
  int CopyLine = 0;
  char MainPath[kPathSize] = "";
  int MainLine = 0;
};
ReaderStateRec Reader;

// The set names a folder of its own: not "*", not empty, a plain name.
bool SetHasFolder(const char* set) { return set && set[0] && std::strcmp(set, "*") != 0 && IsPlainFileName(set); }

// Contracts\<set>\<set>.asl.
int SetFilePath(char* out, int size, const char* set) {
  // For the set "KSEA" this gives "KSEA\KSEA.asl", which ContractsPath completes to a path in the
  // Contracts folder.
  char name[64];
  std::snprintf(name, sizeof name, "%s\\%s.asl", set, set);
  return ContractsPath(out, size, name);
}

// Opens the contract file of ContractSet for one reader; the main file's name and line count
// start afresh.
vplat::File* OpenForReading() {
  // ReadContractLine prefers an open copy, so one left over from an earlier read would supply the
  // first lines of this one.
  CloseContractCopy();
  char path[kPathSize];
  // The answer is not needed, because path is filled in every case. The call may change
  // ContractSet to a carrier's code, and the default path comes back untested, so the open below
  // can still fail; the readers turn that into -1.
  OpenContractsFile(path, sizeof path, ContractSet);
  vplat::File* f = vplat::FileOpen(path, "r");
  std::snprintf(Reader.MainPath, sizeof Reader.MainPath, "%s", path);
  Reader.MainLine = 0;
  SetStatementSource(path, 0);
  return f;
}

// Each way out of a reader after a successful open goes through here, since a break or an error
// return can happen while a copied file is still open.
void CloseReader(vplat::File* f) {
  CloseContractCopy();
  if (f) vplat::FileClose(f);
}

// The current line is empty or a comment.
bool SkippedLine() {
  // A refused, over-long line and a replaced "/COPY" line arrive here as a zeroed buffer and are
  // therefore skipped like empty lines.
  char c = LineBuffer[0];
  return c == 0 || c == ';' || c == '\n' || c == '\r';
}

// Reads the line's keyword upper-cased into keyword; whether '=' follows it.
bool ReadKeyword(char* keyword, int size) {
  // The cursor is left at the '=', where ReadKeywordNumber and GetContractText go on reading.
  // Nothing may move it in between.
  Cursor = 0;
  GetToken(1);
  std::snprintf(keyword, static_cast<size_t>(size), "%s", Token);
  return AtEquals();
}

// The number after the keyword's '='.
int ReadKeywordNumber() {
  NextToken(0);
  return ReadInt(Token);
}

}  // namespace

// Used for set names and "/COPY" names before they become part of a path. Any ".." is refused,
// even inside a name, as in "a..b.asl".
bool IsPlainFileName(const char* name) {
  if (!name || name[0] == 0) return false;
  if (std::strpbrk(name, "\\/:") != nullptr) return false;
  return std::strstr(name, "..") == nullptr;
}

void ContractSetFolder(char* out, int size) {
  ContractsPath(out, size, SetHasFolder(ContractSet) ? ContractSet : "");
  size_t n = std::strlen(out);
  if (n > 0 && out[n - 1] == '\\') out[n - 1] = 0;
}

int OpenContractsFile(char* path, int size, const char* set) {
  if (SetHasFolder(set)) {
    // The caller may pass ContractSet itself, which is written further down, so the look-up works
    // on its own copy, cut to kIcaoSize - 1 characters.
    char own[kIcaoSize];
    std::snprintf(own, sizeof own, "%s", set);
    SetFilePath(path, size, own);
    if (FileOpens(path)) return 1;
    if (IsGaugeLibrary()) {
      // The carrier check can replace CurrentAirport. The saved record is put back unless the
      // carrier's file is used; in that case the carrier stays the current airport.
      CurrentAirportRec saved = CurrentAirport;
      OnCarrier = CarrierCheck();
      if (OnCarrier && CarrierFound >= 0 && std::strcmp(CurrentAirport.Icao, CarrierList[CarrierFound].Code) == 0) {
        SetFilePath(path, size, CurrentAirport.Icao);
        if (FileOpens(path)) {
          // From here on the carrier is the set, so ContractSetFolder, and with it "/COPY", looks
          // in the carrier's folder.
          std::snprintf(ContractSet, sizeof ContractSet, "%s", CurrentAirport.Icao);
          return 2;
        }
      }
      CurrentAirport = saved;
    }
  }
  ContractsPath(path, size, "Default.asl");
  return 0;
}

int ReadBoundedLine(vplat::File* file, int limit) {
  Cursor = 0;
  LineLength = 0;
  // Keeps room for the line end and a closing zero: at the largest limit the text ends at index
  // kLineBufferSize - 3, '\n' takes the next place and the zero the last.
  if (limit > kLineBufferSize - 2) limit = kLineBufferSize - 2;
  int stored = 0;
  int characters = 0;
  int c = -1;
  while ((c = vplat::FileGetChar(file)) >= 0) {
    if (c == '\n') break;
    ++characters;
    // Characters past the limit are counted but not stored, so the rest of a long line is consumed
    // and the next call starts on a fresh line.
    if (stored < limit) LineBuffer[stored++] = static_cast<char>(c);
  }
  // Only an end of file with nothing before it gives -1. A last line without '\n' is returned
  // normally, and an empty line gives 1 for its '\n'.
  if (c < 0 && characters == 0) {
    std::memset(LineBuffer, 0, sizeof LineBuffer);
    return -1;
  }
  if (characters > limit) {
    std::memset(LineBuffer, 0, sizeof LineBuffer);
    return -2;
  }
  if (c == '\n') LineBuffer[stored++] = '\n';
  std::memset(LineBuffer + stored, 0, static_cast<size_t>(kLineBufferSize - stored));
  LineLength = stored;
  return stored;
}

// Lines of a copied file are returned without a look for "/COPY", so copies do not nest. When the
// copy ends, the same call goes on with the main file, and the caller notices no gap.
int ReadContractLine(vplat::File* file) {
  if (Reader.Copy) {
    int n = ReadBoundedLine(Reader.Copy, kContractLineChars);
    if (n != -1) {
      // Refused lines are counted too, which keeps the line numbers in messages equal to those in
      // the file.
      SetStatementSource(Reader.CopyPath, ++Reader.CopyLine);
      if (n == -2)
        StatementError(0, "MISSION: line %d of %s is longer than %d characters and was not read\n", Reader.CopyLine,
                       Reader.CopyPath, kContractLineChars);
      return 0;
    }
    CloseContractCopy();
  }
  int n = ReadBoundedLine(file, kContractLineChars);
  if (n == -1) return 1;
  SetStatementSource(Reader.MainPath, ++Reader.MainLine);
  if (n == -2) {
    StatementError(0, "MISSION: line %d of %s is longer than %d characters and was not read\n", Reader.MainLine,
                   Reader.MainPath, kContractLineChars);
    return 0;
  }
  if (LineBuffer[0] == ';') return 0;
  GetToken(1);
  if (TokenIs("/COPY")) {
    NextToken(1);
    char folder[kPathSize];
    ContractSetFolder(folder, sizeof folder);
    char path[kPathSize];
    std::snprintf(path, sizeof path, "%s/%s", folder, Token);
    // A name with a path in it is never opened; it is reported like a file that was not found.
    vplat::File* copy = IsPlainFileName(Token) ? vplat::FileOpen(path, "r") : nullptr;
    if (copy) {
      Reader.Copy = copy;
      std::snprintf(Reader.CopyPath, sizeof Reader.CopyPath, "%s", path);
      Reader.CopyLine = 0;
      // The "/COPY" line itself is handed out as an empty line; the first copied line comes with
      // the next call.
      std::memset(LineBuffer, 0, sizeof LineBuffer);
      LineLength = 0;
    } else {
      StatementError(0, "MISSION /COPY file not found: '%s' -- skipped", IsPlainFileName(Token) ? path : Token);
    }
  }
  Cursor = 0;
  return 0;
}

void CloseContractCopy() {
  if (Reader.Copy) vplat::FileClose(Reader.Copy);
  Reader.Copy = nullptr;
}

// The comparison is case-sensitive, so the token must already be upper-cased, as ReadKeyword does.
int IsContractKeyword(const char* token) {
  if (!token) return 0;
  if (std::strcmp(token, "MISSION") == 0) return 1;
  if (std::strcmp(token, "CONTRACT") == 0) return 2;
  return 0;
}

// Works in two phases. Until the asked stage is found, only headers, TARGET and STAGE lines count;
// after it, statements are carried out up to the next STAGE or header. ContractOk starts at 1 and
// is judged only at the end, so an unmet requirement does not stop the loading.
int ProcessContractFile(int contract, int stage) {
  ContractOk = 1;
  VlraiRequired = 0;
  vplat::File* f = OpenForReading();
  if (!f) return -1;
  MissionTimeLimit = MissionTimeLimitRec{};

  static char header[kLineBufferSize];
  static char headerFile[kPathSize];
  int headerLine = 0;
  int headerLength = 0;
  bool headerKept = false;
  int current = -1;
  bool inStage = false;
  char keyword[32];
  while (ReadContractLine(f) == 0) {
    if (SkippedLine()) continue;
    bool equals = ReadKeyword(keyword, sizeof keyword);
    if (!inStage) {
      if (IsContractKeyword(keyword) && equals) {
        // For contract 12 in a file with 11, 12 and 13, the lines below header 11 are passed over
        // because current is 11.
        current = ReadKeywordNumber();
        if (current == contract) {
          MissionTargetCount = 0;
          // The line buffer is overwritten by the next read, so the header is kept with its file
          // and line number for parsing after the loop.
          std::memcpy(header, LineBuffer, sizeof header);
          std::snprintf(headerFile, sizeof headerFile, "%s", StatementFile());
          headerLine = StatementLine();
          headerLength = LineLength;
          headerKept = true;
        }
        continue;
      }
      if (current != contract || !equals) continue;
      if (std::strcmp(keyword, "STAGE") == 0) {
        if (ReadKeywordNumber() != stage) continue;
        // DEST may name a target, so the TARGET lines it refers to must stand before the STAGE
        // line.
        if (ProcessStageStmt(contract, stage) < 1) {
          char text[96];
          std::snprintf(text, sizeof text, "Contract ID %d - Stage %d has a syntax error.\n", contract, stage);
          WriteMissionLog(text);
          CloseReader(f);
          return -2;
        }
        inStage = true;
        // Cleared only after the stage line parsed well, and before the first statement of the
        // stage can add to the lists.
        ClearStageLists();
      } else if (std::strcmp(keyword, "TARGET") == 0) {
        if (ProcessTargetStmt(contract) < 1) {
          // The failed parse has moved Token on, so the line is read again from its start to get
          // the target's name for the log.
          Cursor = 0;
          GetToken(1);
          NextToken(1);
          char text[600];
          std::snprintf(text, sizeof text, "Contract ID %d - Target %s has a syntax error.\n", contract, Token);
          WriteMissionLog(text);
          CloseReader(f);
          return -3;
        }
      }
      continue;
    }
    if (!equals) continue;
    // A TARGET line inside the stage has no branch below and is ignored.
    if (std::strcmp(keyword, "STAGE") == 0 || IsContractKeyword(keyword)) break;
    // The results of these statements are not looked at: an error in one does not end the loading.
    if (std::strcmp(keyword, "MESSAGE") == 0) ProcessMessageStmt(contract, stage);
    else if (std::strcmp(keyword, "SIMOBJECT") == 0) ProcessSimObjectStmt(StatementFile(), contract, stage);
    else if (std::strcmp(keyword, "POINT") == 0) ProcessPointStmt(contract, stage);
    else if (std::strcmp(keyword, "ROUTE") == 0) ProcessRouteStmt(contract, stage);
    else if (std::strcmp(keyword, "OBJECT") == 0) ProcessObjectStmt(contract, stage);
    else if (std::strcmp(keyword, "EFFECT") == 0) ProcessEffectStmt(contract, stage);
    else if (std::strcmp(keyword, "REQUIREMENT") == 0) ProcessRequirementStmt(contract, stage);
    else if (std::strcmp(keyword, "CAMPAIGN") == 0) ProcessCampaignStmt(contract, stage);
    else if (std::strcmp(keyword, "BRIEFING") == 0) ProcessBriefingStmt(contract, stage);
    else if (std::strcmp(keyword, "TIMED") == 0) ProcessTimedStmt(contract, stage);
    // ITEM and any other keyword are ignored.
  }
  CombatContract = 0;
  for (int i = 0; i < MissionTargetCount; i++)
    if (MissionTarget[i].Action[0] == 'A') CombatContract = 1;
  // The header is parsed last, so its values are those of the asked contract in any file order.
  if (headerKept) {
    // Parsing the header writes the OFFERED value into ContractSet. During the loop that could
    // change the folder in which "/COPY" looks. The restored source makes errors name the header's
    // own line.
    std::memcpy(LineBuffer, header, sizeof header);
    LineLength = headerLength;
    Cursor = 0;
    SetStatementSource(headerFile, headerLine);
    ProcessContractStmt(contract);
  }
  CloseReader(f);
  if (ContractOk == 1) return 1;
  char text[128];
  std::snprintf(text, sizeof text, "Contract ID %d-%d - was not offered because it did not meet stated requirements\n",
                contract, stage);
  WriteMissionLog(text);
  return 0;
}

// Takes the largest number, not the last line: stages 1, 3, 2 give 3. Other contracts in the file
// do not count.
int GetLastContractStage(int contract) {
  vplat::File* f = OpenForReading();
  if (!f) return -1;
  int current = -1;
  int highest = -1;
  bool seen = false;
  char keyword[32];
  while (ReadContractLine(f) == 0) {
    if (SkippedLine()) continue;
    if (!ReadKeyword(keyword, sizeof keyword)) continue;
    if (IsContractKeyword(keyword)) {
      if (seen) break;
      current = ReadKeywordNumber();
    } else if (current == contract && std::strcmp(keyword, "STAGE") == 0) {
      int number = ReadKeywordNumber();
      if (number > highest) highest = number;
      seen = true;
    }
  }
  CloseReader(f);
  return highest;
}

// The text is emptied first, so a failed open or a contract without text leaves none from an
// earlier call.
int GetContractText(int contract, int stage) {
  ContractText[0] = 0;
  vplat::File* f = OpenForReading();
  if (!f) return -1;
  int current = -1;
  char keyword[32];
  char ownText[32];
  // For stage 2 both "TEXT" and "TEXT2" match; the later line in the file wins.
  std::snprintf(ownText, sizeof ownText, "TEXT%d", stage);
  while (ReadContractLine(f) == 0) {
    if (SkippedLine()) continue;
    if (!ReadKeyword(keyword, sizeof keyword)) continue;
    if (IsContractKeyword(keyword)) {
      current = ReadKeywordNumber();
      continue;
    }
    if (current != contract) continue;
    // Texts count only between the header and the contract's first TARGET or STAGE line.
    if (std::strcmp(keyword, "TARGET") == 0 || std::strcmp(keyword, "STAGE") == 0) break;
    if (std::strcmp(keyword, "TEXT") == 0 || std::strcmp(keyword, ownText) == 0) {
      ++Cursor;  // the '='
      GetRestOfLine(0);
      std::snprintf(ContractText, sizeof ContractText, "%.256s\n", Token);
    }
  }
  CloseReader(f);
  return 1;
}

void ResetContractReaderState() {
  // The close must come first, because the assignment below would drop the handle of an open copy.
  CloseContractCopy();
  Reader = ReaderStateRec{};
  OnCarrier = 0;
}

}  // namespace vt
