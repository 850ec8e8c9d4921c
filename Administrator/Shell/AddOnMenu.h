// The administrator's entry in the simulator's add-on menu and its menu events: the one-shot
// requests for the cockpit, the dispatch-release viewer, the About box and the administrator
// window; and the loader of the latest dispatch release for the viewer.
#pragma once
#include <cstdint>

#include "Platform/Api/SimConnect.h"

namespace vt {

// Menu event ids (all sub-items hang under kMenuTop).
constexpr uint32_t kMenuTop = 10;
constexpr uint32_t kMenuAdministrator = 11;
constexpr uint32_t kMenuDeviceWindow = 12;
constexpr uint32_t kMenuRelease = 13;
constexpr uint32_t kMenuNothing = 14;
constexpr uint32_t kMenuSeatBelts = 15;
constexpr uint32_t kMenuSmoking = 16;
constexpr uint32_t kMenuAttendant = 17;
constexpr uint32_t kMenuSayAgain = 18;
constexpr uint32_t kMenuAbout = 19;

struct AddOnMenuRec {
  int32_t ViewerConfigLoaded = 0;  // the release viewer's first configuration load ran
  int32_t DialogMode = 0;          // the system state last set
};
extern AddOnMenuRec AddOnMenu;

// The connection's open message: the menu, then the client-data channel.
void OnRecvOpen();
// A menu event.
void OnRecvEvent(const vplat::ScRecvEvent* event);
// The flight's own release, else the latest one, into the release view. 1 loaded; -2 none found.
int LoadLatestRelease();
// Sets the simulator's "DialogMode" system state (1 while a window of ours is up).
void SetDialogMode(int mode);

void ResetAddOnMenuState();

}  // namespace vt
