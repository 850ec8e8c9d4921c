// The contract header, stage and target statements.
#include <cstdio>
#include <cstring>

#include "Foundation/Tokenizer.h"
#include "Missions/MissionTables.h"
#include "Missions/StatementReading.h"
#include "Missions/Statements.h"

namespace vt {

namespace {

// Reads the next key and its value upper-cased; false when the key is not `key`.
bool ReadKeyValue(const char* key) {
  // Leaves the value in Token, where the next read overwrites it, so callers check or store it at
  // once. As each call tests just the next key, the keys of a statement must come in the fixed
  // order of the calls.
  if (!NextKeyIs(key)) return false;
  NextToken(1);
  return true;
}

// A stage place "$ICAO" (exactly five characters) names an airport.
bool IsAirportPlace(const char* place) { return place[0] == '$' && std::strlen(place) == 5; }

}  // namespace

// Writes straight into ContractHeader and ContractSet, so fields read before an error keep their
// new values. The stage and target statements differ: they fill a local record first. Each failed
// check has its own error number. The contract argument serves the trace only; the messages show
// the number found in the line.
int ProcessContractStmt(int contract) {
  TraceStatement("Contract", contract, -1, 1, 0);
  Cursor = 0;
  NextToken(1);  // MISSION or CONTRACT
  NextToken(1);
  int number = ReadInt(Token);
  // 1 and 65534 are the outermost numbers accepted; 0 and 65535 are errors.
  if (number < 1 || number > 65534)
    return StatementError(-99, "Contract ID %d - Syntax error: Invalid Contract Number\n", number);
  ContractHeader.Number = number;
  if (!ReadKeyValue("OFFERED"))
    return StatementError(-1, "Contract ID %d - Syntax error: 'Offered' is not the 2nd parameter in Contract statement\n",
                          number);
  // "*" is accepted without a look-up; any other value has to be an airport that AirportKnown
  // finds.
  if (!TokenIs("*") && AirportKnown(Token) < 0)
    return StatementError(-2, "Contract ID %d - Syntax error: '%s' is not a valid ICAO in Contract statement\n", number,
                          Token);
  // Later look-ups use this set: OpenForReading passes ContractSet on, and "*" leads to
  // Default.asl.
  std::snprintf(ContractSet, sizeof ContractSet, "%s", Token);
  if (!ReadKeyValue("PRIORITY"))
    return StatementError(-3, "Contract ID %d - Syntax error: 'Priority' is not the 3nd parameter in Contract statement\n",
                          number);
  ContractHeader.Priority = ReadInt(Token);
  if (!ReadKeyValue("TIMES"))
    return StatementError(-4, "Contract ID %d - Syntax error: 'Times' is not the 4nd parameter in Contract statement\n",
                          number);
  ContractHeader.Times = ReadInt(Token);
  if (!ReadKeyValue("VOLMIN"))
    return StatementError(-5, "Contract ID %d - Syntax error: 'VolMin' is not the 5nd parameter in Contract statement\n",
                          number);
  int volMin = ReadInt(Token);
  // Tested before it is stored, so a refused value leaves the header's VolMin as it was. VolMax is
  // handled the same way.
  if (volMin < 0 || volMin > 4)
    return StatementError(-6, "Contract ID %d - Syntax error: 'VolMin' must be between 0 and 4\n", number);
  ContractHeader.VolMin = volMin;
  if (!ReadKeyValue("VOLMAX"))
    return StatementError(-7, "Contract ID %d - Syntax error: 'VolMax' is not the 6th parameter in Contract statement\n",
                          number);
  int volMax = ReadInt(Token);
  if (volMax < 0 || volMax > 4)
    return StatementError(-8, "Contract ID %d - Syntax error: 'VolMax' must be between 0 and 4\n", number);
  ContractHeader.VolMax = volMax;
  if (!ReadKeyValue("NAME"))
    return StatementError(-9, "Contract ID %d - Syntax error: 'Name' is not the 7th parameter in Contract statement\n",
                          number);
  // The shortest name has 8 characters: "MEDEVAC" with 7 is refused, "MEDEVAC1" passes.
  if (std::strlen(Token) < 8)
    return StatementError(-10, "Contract ID %d - Syntax error: 'Name' must be at least 8 characters in Contract statement\n",
                          number);
  std::snprintf(ContractHeader.Name, sizeof ContractHeader.Name, "%s", Token);
  // SCORE and MODEL are optional. They are reset before the line may end, otherwise a header
  // without them would show the values of the contract read before.
  ContractHeader.Score = 0;
  ContractHeader.Model[0] = 0;
  // No further token is a valid end here and again after SCORE. MODEL can only follow SCORE: a
  // line that goes from NAME to MODEL fails with -11.
  if (NextToken(1) == 0) return 1;
  if (!TokenIs("SCORE"))
    return StatementError(-11, "Contract ID %d - Syntax error: 'Score' is not the 8th parameter in Contract statement\n",
                          number);
  NextToken(1);
  int score = ReadInt(Token);
  // 0 and 15 pass, 16 is an error.
  if (score < 0 || score > 15) {
    ContractHeader.Score = 0;
    return StatementError(-12, "Contract ID %d - Syntax error: 'Score' must be a value between 0 and 15\n", number);
  }
  ContractHeader.Score = score;
  if (NextToken(1) == 0) return 1;
  if (!TokenIs("MODEL"))
    return StatementError(-13, "Contract ID %d - Syntax error: 'Model' is not the 9th parameter in Contract statement\n",
                          number);
  NextToken(1);
  std::snprintf(ContractHeader.Model, sizeof ContractHeader.Model, "%s", Token);
  return 1;
}

// The contract and stage arguments serve the trace and the messages; the stored number comes from
// the line, which ProcessContractFile has already matched to the asked stage.
int ProcessStageStmt(int contract, int stage) {
  TraceStatement("Stage", contract, stage, 1, 0);
  Cursor = 0;
  NextToken(1);  // STAGE
  NextToken(1);
  // Everything is collected here and copied to ContractStage at the end, so a line with an error
  // leaves the previous stage record whole.
  ContractStageRec read{};
  read.Stage = ReadInt(Token);
  // START
  if (!ReadKeyValue("START"))
    return StatementError(-1, "Contract ID %d-%d - Syntax error: 'Start' is not the 2nd parameter in Stage statement\n",
                          contract, stage);
  // "$KSEA" has five characters and is checked as the airport KSEA, with Token + 1 stepping over
  // the '$'. Other places, such as "*" or the shorter "$KSE", are stored unchecked. END follows
  // the same rule.
  if (IsAirportPlace(Token) && AirportKnown(Token + 1) < 0)
    return StatementError(-2, "Contract ID %d-%d - Syntax error: '%s' is not a valid ICAO in Stage statement\n",
                          contract, stage, Token + 1);
  // The '$' is stored with the code, so a reader of Start, Dest or End can still tell an airport
  // place from another one.
  std::snprintf(read.Start, sizeof read.Start, "%s", Token);
  // DEST
  if (!ReadKeyValue("DEST"))
    return StatementError(-3, "Contract ID %d-%d - Syntax error: 'Dest' is not the 3rd parameter in Stage statement\n",
                          contract, stage);
  // DEST is stricter than START and END: it must be a known airport or a target. A value such as
  // "$KSE" is not an airport place and is therefore looked up as a target name.
  if (IsAirportPlace(Token)) {
    if (AirportKnown(Token + 1) < 0)
      return StatementError(-4, "Contract ID %d-%d - Syntax error: '%s' is not a valid ICAO in Stage statement\n",
                            contract, stage, Token + 1);
  } else if (FindMissionTarget(Token) < 0) {
    return StatementError(-4, "Contract ID %d-%d - Syntax error: '%s' is not a defined target for DEST\n", contract,
                          stage, Token);
  }
  std::snprintf(read.Dest, sizeof read.Dest, "%s", Token);
  // END
  if (!ReadKeyValue("END"))
    return StatementError(-5, "Contract ID %d-%d - Syntax error: 'End' is not the 4th parameter in Stage statement\n",
                          contract, stage);
  if (IsAirportPlace(Token) && AirportKnown(Token + 1) < 0)
    return StatementError(-6, "Contract ID %d-%d - Syntax error: '%s' is not a valid ICAO in Stage statement\n",
                          contract, stage, Token + 1);
  std::snprintf(read.End, sizeof read.End, "%s", Token);
  if (!ReadKeyValue("TYPE"))
    return StatementError(-7, "Contract ID %d-%d - Syntax error: 'Type' is not the 5th parameter in Stage statement\n",
                          contract, stage);
  read.Type = ReadInt(Token);
  // Type has no zero value: 0 and 4 are both refused.
  if (read.Type < 1 || read.Type > 3)
    return StatementError(-8, "Contract ID %d-%d - Syntax error: 'Type' must be 1, 2 or 3\n", contract, stage);
  if (!ReadKeyValue("PAX"))
    return StatementError(-9, "Contract ID %d-%d - Syntax error: 'Pax' is not the 6th parameter in Stage statement\n",
                          contract, stage);
  // Pax, Cargo and Time are taken as read, without a range check.
  read.Pax = ReadInt(Token);
  if (!ReadKeyValue("CARGO"))
    return StatementError(-10, "Contract ID %d-%d - Syntax error: 'Cargo' is not the 7th parameter in Stage statement\n",
                          contract, stage);
  read.Cargo = ReadInt(Token);
  if (!ReadKeyValue("TIME"))
    return StatementError(-11, "Contract ID %d-%d - Syntax error: 'Time' is not the 8th parameter in Stage statement\n",
                          contract, stage);
  read.Time = ReadInt(Token);
  if (!ReadKeyValue("SPECIAL"))
    return StatementError(-12, "Contract ID %d-%d - Syntax error: 'Special' is not the 9th parameter in Stage statement\n",
                          contract, stage);
  read.Special = ReadInt(Token);
  // 0 and 7 are still valid, 8 is an error.
  if (read.Special < 0 || read.Special > 7)
    return StatementError(-13, "Contract ID %d-%d - Syntax error: 'Special' must be between 0 and 7\n", contract, stage);
  // The only write to ContractStage, reached after each key has been found and each check passed.
  ContractStage = read;
  return 1;
}

// Adds one target to the table. ProcessContractFile sets the count to 0 at the asked contract's
// header and stops loading when this returns less than 1, so the table holds that contract's
// targets in file order.
int ProcessTargetStmt(int contract) {
  TraceStatement("Target", contract, -1, 1, 0);
  Cursor = 0;
  NextToken(1);  // TARGET
  NextToken(1);
  // Filled locally, so a line with an error adds no half-read entry to the table.
  MissionTargetRec target{};
  // The name is upper-cased, as is the DEST value, so the two match whatever their case in the
  // file.
  std::snprintf(target.Name, sizeof target.Name, "%s", Token);
  if (!ReadKeyValue("LAT"))
    return StatementError(-1, "Contract ID %d - Syntax error: 'Lat' is not the 2nd parameter in Target statement\n",
                          contract);
  // Position, radius key and height limits are stored as read; only ACTION is checked for its
  // value.
  target.Latitude = ReadReal(Token);
  if (!ReadKeyValue("LONG"))
    return StatementError(-2, "Contract ID %d - Syntax error: 'Long' is not the 3rd parameter in Target statement\n",
                          contract);
  target.Longitude = ReadReal(Token);
  if (!ReadKeyValue("METERS"))
    return StatementError(-3, "Contract ID %d - Syntax error: 'Meters' is not the 4th parameter in Target statement\n",
                          contract);
  target.Meters = ReadInt(Token);
  if (!ReadKeyValue("MINAGL"))
    return StatementError(-4, "Contract ID %d - Syntax error: 'MinAGL' is not the 5th parameter in Target statement\n",
                          contract);
  target.MinAgl = ReadInt(Token);
  if (!ReadKeyValue("MAXAGL"))
    return StatementError(-5, "Contract ID %d - Syntax error: 'MaxAGL' is not the 6th parameter in Target statement\n",
                          contract);
  target.MaxAgl = ReadInt(Token);
  if (!ReadKeyValue("ACTION"))
    return StatementError(-6, "Contract ID %d - Syntax error: 'Action' is not the 7th parameter in Target statement\n",
                          contract);
  // The empty test is needed because strchr also finds the closing zero of "ULDAR", so an empty
  // value would pass. Only the first letter is checked: "ATTACK" counts as A, which
  // ProcessContractFile later takes as the sign of a combat contract.
  if (Token[0] == 0 || std::strchr("ULDAR", Token[0]) == nullptr)
    return StatementError(-7, "Contract ID %d - Syntax error: 'Action' Must be U, L, A, D, or R in Target statement\n",
                          contract);
  std::snprintf(target.Action, sizeof target.Action, "%s", Token);
  // Each target overwrites this, so after loading it holds the action letter of the last valid
  // TARGET line.
  MissionClass = Token[0];
  // With kMaxTargets entries stored, further targets are dropped without a message and the line
  // still counts as good, so loading goes on. MissionClass has already taken the dropped target's
  // letter.
  if (MissionTargetCount >= kMaxTargets) return 1;
  MissionTarget[MissionTargetCount++] = target;
  return 1;
}

}  // namespace vt
