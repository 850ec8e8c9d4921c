// Contract offers of the Flight Dispatch page: a contract of the departure airport's contracts file
// offered before an assignment (dialog 1831), booked in the pilot profile as its MSID line, and the
// stage of the booked contract matched against a selected flight, whose payload then becomes what
// the stage still needs.
#pragma once
#include <cstdint>

#include "Platform/Api/Dialogs.h"

namespace vt {

constexpr int kDialogContractOffer = 1831;
constexpr int kContractOfferTextSize = 16000;  // 15999 characters
constexpr int kStageAllMet = 100;              // the stage look-up's answer when every stage is met

struct ContractOffersRec {
  int32_t OfferedId = 0;    // -1 the contracts file could not be opened, 0 nothing offered, else the id
  int32_t AcceptedId = -1;  // the booked id, or -1
  char Title[64] = "";      // the offered contract's name
  char Text[kContractOfferTextSize] = "";  // its text, line feeds shown as CR LF
};
extern ContractOffersRec ContractOffers;

// The flight selected on the Flight Dispatch page (in) and the load the contract stage gives it
// (out, when Modified is 1: the page writes PayloadText and Description into its row).
struct ContractFlightRec {
  char Departure[8] = "";
  char Destination[8] = "";
  int32_t VolumeClass = 0;  // 0 Tiny .. 4 Heavy, of the dispatch aircraft
  int32_t Modified = 0;
  int32_t Passengers = 0;
  int32_t Cargo = 0;        // pounds
  int32_t Payload = 0;      // pounds, a multiple of 10
  char PayloadText[32] = "";
  char Description[160] = "";
};

// Before an assignment from `departure`: offers the first contract that passes its checks. 1 the
// assignment may go on (nothing offered, or the offer declined); -1 it stops (a contract was
// booked, could not be booked, or offers were switched off).
int OfferContract(vplat::WindowHandle owner, const char* departure, int volumeClass);
// When a flight is selected: asks whether it belongs to the booked contract's stage and, if so,
// sets its load. 1, or -1 when the aircraft cannot carry the stage's load (the booking is dropped).
int MatchContractStage(vplat::WindowHandle owner, ContractFlightRec& flight);
// Finds the booked contract's MISSION or CONTRACT line and runs its statement: 1 when not found or
// when the statement succeeded, else the statement's result; -1 no contracts file could be opened.
int FindContract();
// Reads the profile's MSID lines with a contract id above 0 into the booking (the last counts).
// 1 found, 0 none, -1 the profile cannot be opened.
int ReadMissionBooking();
// The stage to fly of the contract: 1 + the stages whose passengers and cargo the logbook's
// flights of the contract already carried, kStageAllMet when all are (or the contract has no
// stage, or its file cannot be opened); a failing stage statement gives its result.
int ContractStageToFly(int contract);
// One more than the highest run number the logbook holds for the contract (1 for a new one).
int ContractRunNumber(int contract);

intptr_t VT_WINDOW_CALL ContractOfferDlgProc(vplat::WindowHandle dialog, uint32_t message, uintptr_t wParam,
                                             intptr_t lParam);

void ResetContractOffersState();

}  // namespace vt
