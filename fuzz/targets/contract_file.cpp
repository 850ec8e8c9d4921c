// Contract files: the input is the contract file of the set KSEA (first byte even) or the file its
// stage copies in with "/COPY" (first byte odd). Every reader runs on it (each stage of the first
// contract it names and of contract 12, the last stage, the texts), then every stored route action
// is parsed; the same bytes are read as SimObjects_USER.cfg and as carriers.cfg.
#include <cstring>
#include <string>

#include "Foundation/Tokenizer.h"
#include "Missions/Carriers.h"
#include "Missions/ContractReader.h"
#include "Missions/MissionTables.h"
#include "Missions/Statements.h"
#include "WorldData/Airports.h"
#include "fuzz/FuzzTarget.h"

namespace {

// The number after the first "MISSION=" or "CONTRACT=" of the bytes, 0 when none.
int FirstContractNumber(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  size_t at = std::string::npos;
  for (const char* key : {"MISSION=", "CONTRACT="}) {
    size_t p = text.find(key);
    if (p != std::string::npos && (at == std::string::npos || p < at)) at = p + std::strlen(key);
  }
  if (at == std::string::npos) return 0;
  int n = 0;
  for (size_t i = at; i < text.size() && i < at + 6 && text[i] >= '0' && text[i] <= '9'; i++) n = n * 10 + (text[i] - '0');
  return n;
}

void ReadContract(int contract) {
  vt::scpy(vt::ContractSet, sizeof vt::ContractSet, "KSEA");
  int last = vt::GetLastContractStage(contract);
  vt::scpy(vt::ContractSet, sizeof vt::ContractSet, "KSEA");
  vt::GetContractText(contract, 1);
  if (last > 4) last = 4;
  for (int stage = 1; stage <= (last < 1 ? 1 : last); stage++) {
    vt::scpy(vt::ContractSet, sizeof vt::ContractSet, "KSEA");
    vt::ProcessContractFile(contract, stage);
    for (int r = 0; r < vt::MissionRouteCount; r++)
      for (int e = 0; e < vt::MissionRoute[r].Count && e < vt::kMaxRouteEntries; e++)
        if (vt::MissionRoute[r].Entry[e][0] == '[') vt::ParseRouteAction(vt::MissionRoute[r].Entry[e]);
  }
}

}  // namespace

VT_FUZZ_TARGET(contract_file) {
  vtfuzz::Prepare();
  vtfuzz::ResetConfig();
  vt::ResetAirportState();
  vt::ResetMissionState();
  if (size == 0) return 0;
  static bool airports = false;
  if (!airports) {
    airports = vtfuzz::PutText("C:\\Sim\\Valtorine\\Config\\airports.cfg",
                               std::string(vt::kAirportsHeader) +
                                   "\nKSEA,47.449,-122.309,433,11900,1,1,2,Seattle Tacoma,0,11900,0,0,0,,18000,18000,1,0,,0,"
                                   "United States,SCENERY\\WORLD,APX21190.BGL,-8,16L 34R\n");
  }
  const char* mainFile = "C:\\Sim\\Valtorine\\Contracts\\KSEA\\KSEA.asl";
  const char* copy = "C:\\Sim\\Valtorine\\Contracts\\KSEA\\EXTRA.INC";
  const uint8_t* body = data + 1;
  size_t bodySize = size - 1;
  if ((data[0] & 1) == 0) {
    if (!vtfuzz::PutFile(mainFile, body, bodySize)) return 0;
    vtfuzz::PutText(copy, "POINT=C1,LAT=1,LONG=2\n/COPY=KSEA.ASL\n");
    ReadContract(FirstContractNumber(body, bodySize));
  } else {
    if (!vtfuzz::PutFile(copy, body, bodySize)) return 0;
    vtfuzz::PutText(mainFile,
                    "MISSION=12,OFFERED=KSEA,PRIORITY=100,TIMES=3,VOLMIN=0,VOLMAX=4,NAME=COPIED STAGES\n"
                    "STAGE=1,START=$KSEA,DEST=$KSEA,END=$KSEA,TYPE=2,PAX=0,CARGO=0,TIME=0,SPECIAL=0\n"
                    "/COPY=EXTRA.INC\n"
                    "STAGE=2,START=$KSEA,DEST=$KSEA,END=$KSEA,TYPE=2,PAX=0,CARGO=0,TIME=0,SPECIAL=0\n"
                    "/COPY=EXTRA.INC\n");
  }
  ReadContract(12);
  vtfuzz::PutFile("C:\\Sim\\Valtorine\\Config\\SimObjects_USER.cfg", body, bodySize);
  vt::LoadSimObjects("SimObjects_USER.cfg");
  vtfuzz::PutFile("C:\\Sim\\Valtorine\\Contracts\\carriers.cfg", body, bodySize);
  vt::LoadCarriers();
  return 0;
}
