// Contract offers: the offer before an assignment, the booking in the profile, and the match of a
// selected flight with the booked contract's stage.
#include "Administrator/Operations/ContractOffers.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Administrator/Shell/DialogUtilities.h"
#include "Administrator/Shell/ModuleLifecycle.h"
#include "Administrator/Shell/PageFields.h"
#include "Cabin/ItemTypes.h"
#include "Cabin/Manifest.h"
#include "Cabin/PayloadDraw.h"
#include "Record/LoggedFlight.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Logbook.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Foundation/Units.h"
#include "Missions/ContractReader.h"
#include "Missions/MissionTables.h"
#include "Missions/StatementReading.h"
#include "Missions/Statements.h"
#include "Platform/Api/Files.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/Schedule.h"

namespace vt {

// Shared between OfferContract, which fills in the offer, and ContractOfferDlgProc, which shows it
// and leaves the pilot's answer in AcceptedId. MatchContractStage uses AcceptedId too, when a
// flight is confirmed or refused for the stage.
ContractOffersRec ContractOffers;

namespace {

constexpr int kOfferLine = 1832;
constexpr int kOfferTitle = 1833;
constexpr int kOfferText = 1834;
constexpr int kDontOffer = 1835;
constexpr int kDecline = 1836;
constexpr const char* kCaption = "Contracts";

// The set whose contracts file FindContract looks in first: the departure of the last offer.
char OfferSet[8] = "";

// Blank lines and lines starting with a semicolon hold no contract.
bool SkippedLine() {
  const char c = LineBuffer[0];
  return c == 0 || c == ';' || c == '\n' || c == '\r';
}

// The contract number of a line that opens a contract, else 0.
int ContractLineNumber() {
  // Tokens are read from the shared LineBuffer at Cursor, so the cursor goes back to the start for
  // each new line.
  Cursor = 0;
  GetToken(1);
  if (!IsContractKeyword(Token) || !AtEquals()) return 0;
  NextToken(0);
  return ReadInt(Token);
}

// The caller closes the file; null means it could not be opened.
vplat::File* OpenSetFile(const char* set) {
  char path[kPathSize + 64];
  OpenContractsFile(path, sizeof path, set);
  return vplat::FileOpen(path, "r");
}

// Sums the passengers and payload of the logbook's flights of the contract's stage that are
// closed or open (status above 0).
void CarriedSoFar(int contract, int stage, int* pax, int* payload) {
  *pax = 0;
  *payload = 0;
  // A LogCount below 0 means the log is not loaded and leaves both sums at 0, so the log has to be
  // loaded before the sums are relied on.
  for (int i = 0; i < LogCount; ++i) {
    const logrec& r = Logbook[i];
    if (r.ContractNo != contract || r.ContractStage != stage || r.Status <= 0) continue;
    *pax += r.PAX;
    *payload += r.Payload;
  }
}

// Clears the accepted id in memory; the contract id in the profile settings is left as it is.
void DropBooking() { ContractOffers.AcceptedId = -1; }

// Reads the profile again at each call. An unreadable profile counts as no booking, just like a
// missing line.
bool Booked() { return ReadMissionBooking() == 1 && ProfileSettings.Msid[0] > 0; }

}  // namespace

// Scans the whole file instead of stopping at the first match. When no booking is found,
// ProfileSettings.Msid keeps its earlier values, so callers must look at the result before using
// them.
int ReadMissionBooking() {
  char path[kPathSize + 32];
  ConfigFilePath(path, sizeof path, "Profile.cfg");
  vplat::File* f = vplat::FileOpen(path, "r");
  if (!f) {
    LogFormat("ERROR: CFG file not found (%s)", path);
    return -1;
  }
  LogFormat("Looking for Mission in %s", path);
  int found = 0;
  while (ReadLine(f, 255) >= 0) {
    Cursor = 0;
    GetToken(1);
    if (std::strcmp(Token, "MSID") != 0 || !AtEquals()) continue;
    // The values are contract id, run number, stage, date and time, in the order OfferContract
    // fills them. A line that ends early leaves the rest at 0.
    int32_t values[5] = {0, 0, 0, 0, 0};
    for (int i = 0; i < 5; ++i) {
      if (LineBuffer[Cursor] != '=' && LineBuffer[Cursor] != ',') break;
      ++Cursor;
      GetToken(0);
      values[i] = std::atoi(Token);
    }
    LogFormat("Mission Found: %d %d %d %d %d", values[0], values[1], values[2], values[3], values[4]);
    // The writer writes the line always; only a contract id above 0 is a booking.
    if (values[0] <= 0) continue;
    std::memcpy(ProfileSettings.Msid, values, sizeof values);
    found = 1;
  }
  vplat::FileClose(f);
  return found;
}

// Takes the highest number, not the count of runs, so runs 1 and 3 give 4 and a gap is not reused.
// Log entries count whatever their status.
int ContractRunNumber(int contract) {
  int highest = 0;
  for (int i = 0; i < LogCount; ++i)
    if (Logbook[i].ContractNo == contract && Logbook[i].ContractSub > highest) highest = Logbook[i].ContractSub;
  return highest + 1;
}

namespace {

// Looks for the booked contract in the contracts files of the sets, in order: the statement's
// result when found; 0 when not found in any file opened; -1 when none opened.
int FindContractIn(const char* const* sets, int count) {
  const int id = ProfileSettings.Msid[0];
  bool opened = false;
  for (int i = 0; i < count; ++i) {
    // An entry may point at the global ContractSet, so each name is copied when its turn comes.
    // The copy keeps at most 7 characters.
    char set[8];
    std::snprintf(set, sizeof set, "%s", sets[i]);
    vplat::File* f = OpenSetFile(set);
    if (!f) continue;
    opened = true;
    int result = 0;
    while (ReadBoundedLine(f, kContractLineChars) != -1) {
      if (SkippedLine()) continue;
      if (ContractLineNumber() != id) continue;
      // The first line with the booked id settles this file. A result other than 0 also ends the
      // search, while 0 lets the next set's file be tried.
      result = ProcessContractStmt(id);
      break;
    }
    vplat::FileClose(f);
    if (result != 0) return result;
  }
  return opened ? 0 : -1;
}

// The booked contract is looked for in the file of the airport it was offered at: the set of the
// last offer or statement, the airports of the flights logged for it, then `more`, then the
// default file.
int FindBookedContract(const char* const* more, int moreCount) {
  const int id = ProfileSettings.Msid[0];
  // Eight places are enough: two remembered sets, at most one airport from the log, the caller's
  // airports up to the seventh place, and the last place kept for the default file.
  const char* sets[8];
  int n = 0;
  sets[n++] = OfferSet;
  sets[n++] = ContractSet;
  for (int i = 0; i < LogCount && n < 4; ++i)
    if (Logbook[i].ContractNo == id && id > 0) {
      sets[n++] = Logbook[i].SRC;
      break;
    }
  for (int i = 0; i < moreCount && n < 7; ++i) sets[n++] = more[i];
  sets[n++] = "";
  const int result = FindContractIn(sets, n);
  // Since "not found" also becomes 1, a result of 1 does not prove that the contract exists.
  // Callers go on to run ProcessContractFile, which has to succeed as well.
  return result == 0 ? 1 : result;
}

}  // namespace

int FindContract() { return FindBookedContract(nullptr, 0); }

int ContractStageToFly(int contract) {
  const int last = GetLastContractStage(contract);
  // A contract without stages has nothing left to fly and is treated like a completed one.
  if (last < 1) return kStageAllMet;
  for (int stage = 1; stage <= last; ++stage) {
    // This call loads ContractStage with the stage's needs, which the comparison below reads, so
    // it must come before it in each round. For a need of 100 passengers and 5000 cargo, logged
    // sums of 100 and 3000 still return this stage, because both needs must be covered.
    const int result = ProcessContractFile(contract, stage);
    if (result < 0) return result;
    int pax = 0, payload = 0;
    CarriedSoFar(contract, stage, &pax, &payload);
    // The lowest stage not yet met is flown next, even when a later one is met already.
    if (pax < ContractStage.Pax || payload < ContractStage.Cargo) return stage;
  }
  return kStageAllMet;
}

// The buttons just record the answer and close the dialog. Booking the contract is left to
// OfferContract, which reads AcceptedId once the dialog has ended.
intptr_t VT_WINDOW_CALL ContractOfferDlgProc(vplat::WindowHandle dialog, uint32_t message, uintptr_t wParam,
                                             intptr_t) {
  if (message == vplat::kWmInitDialog) {
    ReportWriteFailure();
    char line[96];
    std::snprintf(line, sizeof line, "Contract ID %d is available for your consideration", ContractOffers.OfferedId);
    vplat::ItemSetText(dialog, kOfferLine, line);
    vplat::ItemSetText(dialog, kOfferTitle, ContractOffers.Title);
    vplat::ItemSetText(dialog, kOfferText, ContractOffers.Text);
    return 1;
  }
  if (message != vplat::kWmCommand) return 0;
  switch (vplat::CommandId(wParam)) {
    case vplat::kIdOk:
      ContractOffers.AcceptedId = ContractOffers.OfferedId;
      vplat::DialogEnd(dialog, vplat::kIdOk);
      return 1;
    case kDontOffer:
      // Saved at once, so the choice outlasts this session.
      ProfileSettings.NoMissions = 1;
      if (WriteProfile("profile.cfg") == 1) LogMessage("Profile.cfg Updated");
      ContractOffers.AcceptedId = -1;
      vplat::DialogEnd(dialog, kDontOffer);
      return 1;
    case kDecline:
      ContractOffers.AcceptedId = -1;
      vplat::DialogEnd(dialog, kDecline);
      return 1;
    case vplat::kIdCancel:
      vplat::DialogEnd(dialog, vplat::kIdCancel);
      return 1;
    default:
      return 0;
  }
}

int OfferContract(vplat::WindowHandle owner, const char* departure, int volumeClass) {
  // One contract at a time: with a booking in the profile nothing new is offered and the
  // assignment goes on. An unreadable profile does not stop an offer.
  if (ReadMissionBooking() == 1) return 1;
  ContractOffers.Text[0] = 0;
  ContractOffers.Title[0] = 0;
  // Remembered beyond this call, because FindBookedContract looks in this airport's file first.
  std::snprintf(OfferSet, sizeof OfferSet, "%s", departure ? departure : "");
  vplat::File* f = OpenSetFile(OfferSet);
  if (!f) {
    ContractOffers.OfferedId = -1;
    return 1;
  }
  int offered = 0;
  // Contracts are tried in file order and the first to pass all checks is offered, so an earlier
  // entry has the better chance when several would fit.
  while (ReadBoundedLine(f, kContractLineChars) != -1) {
    if (SkippedLine()) continue;
    const int id = ContractLineNumber();
    if (id <= 0) continue;
    // Running the statement fills ContractHeader and ContractSet, which the checks below read, so
    // it has to come first.
    if (ProcessContractStmt(id) != 1) continue;
    if (EqualNoCase(ContractSet, OfferSet) == 0) continue;
    // A priority of 30 passes on draws 0 to 29, about 30 times in 100; a priority of 0 never
    // passes.
    if (RandomBelow(100) >= ContractHeader.Priority) continue;
    // Both limits are inclusive, so a contract with VolMin and VolMax equal fits exactly one
    // class.
    if (volumeClass < ContractHeader.VolMin || volumeClass > ContractHeader.VolMax) continue;
    if (ContractHeader.Times <= 0) continue;
    offered = id;
    break;
  }
  vplat::FileClose(f);
  ContractOffers.OfferedId = offered;
  if (offered == 0) return 1;
  std::snprintf(ContractOffers.Title, sizeof ContractOffers.Title, "%s", ContractHeader.Name);
  GetContractText(offered, 0);
  // A contract without text is not shown, and the assignment goes on as if nothing had been
  // offered.
  if (ContractText[0] == 0) return 1;
  CopyWithCrLf(ContractText, ContractOffers.Text, sizeof ContractOffers.Text);

  // The dialog is modal, so the answer is settled by the time AcceptedId is compared below.
  vplat::DialogRun(AdminShell.Instance, kDialogContractOffer, owner, ContractOfferDlgProc, 0);

  if (ContractOffers.AcceptedId == offered) {
    // FindContract takes the contract id from here, so it must be set before the check. The
    // profile is written only after both checks succeed.
    ProfileSettings.Msid[0] = offered;
    if (FindContract() == 1 && ProcessContractFile(offered, 1) >= 0) {
      int year = 0, day = 0, hour = 0, minute = 0, bias = 0;
      GetUtcDateTime(&year, &day, &hour, &minute, &bias);
      // ContractRunNumber counts from the logbook; without the log loaded, every booking would
      // become run 1.
      if (LogCount < 0) LoadLog();
      ProfileSettings.Msid[1] = ContractRunNumber(offered);
      ProfileSettings.Msid[2] = 1;
      // Date and time are UTC and packed into one number each: day 45 of 2024 becomes 2024045, and
      // 14:05 becomes 1405.
      ProfileSettings.Msid[3] = year * 1000 + day;
      ProfileSettings.Msid[4] = hour * 100 + minute;
      if (WriteProfile("profile.cfg") == 1) LogMessage("Profile.cfg Updated");
      ShowBox(owner, kCaption, vplat::kMbOk,
              "You must schedule the flight(s) by the normal process.  Your progress will be tracked.");
      return -1;
    }
    // Takes the trial booking back. The profile was not written on this path, so clearing the
    // memory is enough.
    ProfileSettings.Msid[0] = 0;
    ContractOffers.AcceptedId = -1;
    ShowBox(owner, kCaption, vplat::kMbOk,
            "Unable to book the contract.  Check the syntax for contract %d in Contracts.cfg.", offered);
    return -1;
  }
  if (ProfileSettings.NoMissions) {
    ShowBox(owner, kCaption, vplat::kMbOk, "You will not be offered any further contracts or missions.");
    return -1;
  }
  return 1;
}

// Works out which stage is due, asks the pilot, and then replaces the flight's load with what the
// stage still lacks. A flight that does not fit, or a refusal, returns 1 and leaves the flight's
// load alone.
int MatchContractStage(vplat::WindowHandle owner, ContractFlightRec& flight) {
  flight.Modified = 0;
  if (!Booked()) return 1;
  if (LogCount < 0) LoadLog();
  // The flight's own airports are added to the sets searched, as the contract may stand in the
  // file of either one.
  const char* airports[] = {flight.Departure, flight.Destination};
  if (FindBookedContract(airports, 2) != 1) return 1;
  const int id = ProfileSettings.Msid[0];
  const int stage = ContractStageToFly(id);
  ProfileSettings.Msid[2] = stage;
  if (ProcessContractFile(id, stage) < 0) return 1;
  if (flight.VolumeClass < ContractHeader.VolMin || flight.VolumeClass > ContractHeader.VolMax) return 1;

  // A place "$ICAO" names an airport; the flight's airports are compared with it.
  auto at = [](const char* place, const char* icao) {
    const char* p = place[0] == '$' ? place + 1 : place;
    // An empty airport never matches, so a blank destination cannot pair with a blank place in the
    // stage. Letter case is ignored.
    return icao[0] != 0 && EqualNoCase(p, icao) == 1;
  };
  const ContractStageRec& s = ContractStage;
  const char* d = flight.Departure;
  const char* a = flight.Destination;
  // Four legs fit: start to destination, destination back to start, and either of these two on to
  // the end.
  const bool fits = (at(s.Start, d) && at(s.Dest, a)) || (at(s.Dest, d) && at(s.Start, a)) ||
                    (at(s.Start, d) && at(s.End, a)) || (at(s.Dest, d) && at(s.End, a));
  if (!fits) return 1;
  if (ShowBox(owner, kCaption, vplat::kMbYesNo | vplat::kMbIconQuestion,
              "Does flight belong to contract %d Stage %d?  (If yes, Payload will be modified.)", id,
              stage) != vplat::kIdYes) {
    DropBooking();
    return 1;
  }
  ContractOffers.AcceptedId = id;
  // A stage that asks for no load accepts the flight but keeps its own payload, so Modified stays
  // 0.
  if (s.Pax <= 0 && s.Cargo <= 0) return 1;

  int paxCarried = 0, payloadCarried = 0;
  CarriedSoFar(id, stage, &paxCarried, &payloadCarried);
  // Only the remainder is loaded: 180 passengers needed and 120 carried leaves 60. An overfilled
  // need gives 0, not a negative load.
  int pax = s.Pax - paxCarried;
  if (pax < 0) pax = 0;
  int cargo = s.Cargo - payloadCarried;
  if (cargo < 0) cargo = 0;
  const AircraftConfigRec& ac = AircraftConfig;
  // Aircraft files without a takeoff weight fall back to the gross weight.
  const int takeoff = ac.MAXTAKEOFFWEIGHT > 0 ? ac.MAXTAKEOFFWEIGHT : ac.MAXGROSSWEIGHT;
  int fuel = EstimateLegFuel(d, a, ac.FUELCAPACITY);
  if (fuel < 0) fuel = 0;
  // Cargo gets what is left after passengers at 110 each, empty weight and fuel. With a takeoff
  // weight of 100000, 50 passengers, 60000 empty and 20000 fuel, the room is 14500, so 20000 of
  // cargo is cut to 14500. The cut part stays open in the stage for a later flight.
  const int room = takeoff - pax * 110 - (ac.EMPTYWEIGHT > 0 ? ac.EMPTYWEIGHT : 0) - fuel;
  if (cargo > room) cargo = room > 0 ? room : 0;

  CurrentFlight.Passengers = pax;
  if (MakePayload(pax) < 0) {
    ShowBox(owner, kCaption, vplat::kMbOk,
            "Your selected aircraft cannot handle the load requirements for this stage of the contract.");
    DropBooking();
    return -1;
  }
  // BagAllowance is read from PayloadResult, so this has to follow MakePayload. The totals are
  // then overwritten with the stage's own figures.
  const int bags = pax * PayloadResult.BagAllowance;
  int payload = pax * WeightOfHumans + bags + cargo;
  // Rounds down to a multiple of 10: 12347 becomes 12340.
  payload -= payload % 10;
  PayloadResult.Passengers = pax;
  PayloadResult.BaggageWeight = bags;
  PayloadResult.Cargo = cargo;
  PayloadResult.Payload = payload;
  CurrentFlight.Passengers = pax;
  CurrentFlight.Payload = payload;
  // The manifest is built again until it holds the load.
  for (int tries = 0; tries < 16 && BMa(0) < 0; ++tries) {
  }
  // Set only after the load is complete, because SelectFlight copies the fields when it sees this
  // flag.
  flight.Modified = 1;
  flight.Passengers = pax;
  flight.Cargo = cargo;
  flight.Payload = payload;
  FormatWeightEx(payload, ProfileSettings.Weight, 0, flight.PayloadText, sizeof flight.PayloadText, 0);
  DescribeFlight(flight.Description, sizeof flight.Description);
  return 1;
}

// Clears the offer and the remembered set only; a booking in the profile settings stays.
void ResetContractOffersState() {
  ContractOffers = ContractOffersRec{};
  OfferSet[0] = 0;
}

}  // namespace vt
