// The administrator's small files; the first byte picks which file the input is: 0 Profile.cfg read
// for the pilot's mission booking, 1 customs_exceptions.txt and 2 customs_preclearance.txt (both
// lists loaded), 3 VADefault.cfg (the virtual airline's log-in, its password protected or not).
#include "Administrator/Operations/CareerPages.h"
#include "Administrator/Operations/ContractOffers.h"
#include "Administrator/Shell/VaExport.h"
#include "fuzz/FuzzTarget.h"

VT_FUZZ_TARGET(admin_files) {
  vtfuzz::Prepare();
  vtfuzz::ResetConfig();
  vt::ResetContractOffersState();
  vt::ResetCareerPagesState();
  vt::ResetVaExportState();
  static const char* const kFiles[4] = {"C:\\Sim\\Valtorine\\Config\\Profile.cfg",
                                        "C:\\Sim\\Valtorine\\Config\\customs_exceptions.txt",
                                        "C:\\Sim\\Valtorine\\Config\\customs_preclearance.txt",
                                        "C:\\Sim\\Valtorine\\Config\\VADefault.cfg"};
  vtfuzz::Pick pick = vtfuzz::PickFile(data, size, 4);
  for (const char* f : kFiles) vtfuzz::DropFile(f);
  if (!vtfuzz::PutFile(kFiles[pick.which], pick.data, pick.size)) return 0;
  switch (pick.which) {
    case 0:
      vt::ReadMissionBooking();
      break;
    case 1:
    case 2:
      vt::LoadCustomsLists();
      break;
    default:
      vt::ReadVaDefaultCfg();
      break;
  }
  return 0;
}
