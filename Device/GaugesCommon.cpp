// What the gauges share: the standard gauge routines, the element chain, the first update's loads,
// the captured keyboard's per-update step, the ACARS gauge's draw and disconnect, and the FDR gauge.
#include <cstring>
#include <initializer_list>

#include "Cabin/CrewSpeech.h"
#include "Cabin/Music.h"
#include "Cabin/SoundOutput.h"
#include "Device/CommandProcessor.h"
#include "Device/DeviceTables.h"
#include "Device/MessageQueue.h"
#include "Device/PageModel.h"
#include "Device/PageRenderer.h"
#include "Device/ScreenTable.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Options.h"
#include "Monitor/Deicing.h"
#include "Monitor/LoadingDriver.h"
#include "Monitor/MonitorState.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "SimLink/GaugeModule.h"
#include "Device/Gauges.h"
#include "Device/KeyboardCapture.h"
#include "SimLink/PendingGauge.h"
#include "SimLink/SimAiObjects.h"
#include "SimLink/SimCheck.h"
#include "SimLink/SimState.h"
#include "SimLink/VariableAccess.h"
#include "WorldData/Airline.h"
#include "Device/BlockTimePages.h"
#include "Weather/FuelEstimate.h"

namespace vt {

// Carries the work common to the device gauges, and the whole FDR gauge. The standard routines
// forward a gauge's element list to the simulator's panel services, while DeviceGaugeService sorts
// service calls and leaves the update to a routine supplied by the device. That routine uses
// RunFirstUpdateLoads and ScreenSizeChanged, then ends in FinishDeviceUpdate, which repaints,
// refreshes live pages and polls the captured keyboard. GaugeState is one record for all these
// gauges, so the first-update flag, last screen size and refresh count are common to them.
GaugeStateRec GaugeState;

// ---- standard gauge routines --------------------------------------------------------------------

void GaugeQuery(vplat::GaugeHeader* gauge) {
  // Here and in the five routines below, a missing service table or entry makes the call a no-op.
  // The gauge's elements pointer is not tested and must be set.
  vplat::PanelServices* p = PanelServicesTable();
  if (p && p->elementListQuery) p->elementListQuery(gauge, *gauge->elements);
}
void GaugeInstall(vplat::GaugeHeader* gauge, void* resourceFile) {
  vplat::PanelServices* p = PanelServicesTable();
  if (p && p->elementListInstall) p->elementListInstall(gauge, *gauge->elements, resourceFile);
}
void GaugeInitialize(vplat::GaugeHeader* gauge) {
  vplat::PanelServices* p = PanelServicesTable();
  if (p && p->elementListInitialize) p->elementListInitialize(gauge, *gauge->elements);
}
void GaugeUpdate(vplat::GaugeHeader* gauge) {
  vplat::PanelServices* p = PanelServicesTable();
  if (p && p->elementListUpdate) p->elementListUpdate(gauge, *gauge->elements);
}
void GaugeGenerate(vplat::GaugeHeader* gauge) {
  vplat::PanelServices* p = PanelServicesTable();
  if (p && p->elementListGenerate) p->elementListGenerate(gauge, *gauge->elements);
}
void GaugeKill(vplat::GaugeHeader* gauge) {
  vplat::PanelServices* p = PanelServicesTable();
  if (p && p->elementListKill) p->elementListKill(gauge, *gauge->elements);
}

// ---- the element chain --------------------------------------------------------------------------

vplat::ElementHeader* ElementAt(vplat::GaugeHeader* gauge, int index) {
  // Position 0 is the face and 1 the element after it. A null gauge, a negative index or one past
  // the end gives null, which ShowElement accepts.
  if (!gauge || !gauge->elements || index < 0) return nullptr;
  vplat::ElementHeader* e = *gauge->elements;
  for (int i = 0; e && i < index; ++i) e = e->next;
  return e;
}

void ShowElement(vplat::ElementHeader* element, int show) {
  if (!element) return;
  if (show) {
    // Only the hidden bit is touched; the other state bits belong to the simulator and to
    // FinishDeviceUpdate.
    element->state &= ~vplat::kImageHidden;
  } else {
    element->state |= vplat::kImageHidden;
  }
}

// ---- the first update ---------------------------------------------------------------------------

namespace {

void LoadCrewMember(char* preferred, void (*pick)(), int (*load)(const char*), const char* randomLine,
                    const char* loadedLine, const char* noneLine) {
  // An empty name asks for a random pick. The name is tested again afterwards because pick() may
  // have filled it or found nobody. Both format lines must take exactly one string.
  if (preferred[0] == 0) {
    pick();
    LogFormat(randomLine, preferred);
  }
  if (preferred[0] != 0) {
    load(preferred);
    LogFormat(loadedLine, preferred);
  } else {
    LogMessage(noneLine);
  }
}

}  // namespace

void RunFirstUpdateLoads() {
  int r = LoadCfg();
  LogFormat("LoadCfg() = %d", r);
  r = LoadVoices();
  LogFormat("LoadVoices() = %d", r);
  r = LoadCAR();
  LogFormat("LoadCAR() = %d", r);
  r = LoadGC();
  LogFormat("LoadGC() = %d", r);
  r = LoadMusic(0);
  LogFormat("LoadMusic() = %d", r);
  // Everything below depends on the profile, so without one the airline, nodes and crew are left
  // alone.
  if (!ProfileLoaded) return;
  scpy_s(AirlineCode, kAirlineCodeSize, ProfileSettings.CurrentAirline, 0);
  // The code is put in capitals before LoadAirline runs and before it is logged.
  UpperCase(AirlineCode);
  r = LoadAirline();
  LogFormat("LoadAirline(%s) = %d", AirlineCode, r);
  if (OptionSettings.PERCENTNODE > 0) LoadNodes();
  // Comes after LoadAirline because it reads the preferred names from AirlineConfig.
  LoadCrew();
}

void LoadCrew() {
  LoadCrewMember(AirlineConfig.PREFERREDFO, PickRandomFO, LoadFO, "Random FO selected: %s", "FO Loaded: %s",
                 "No valid FO was specified or selected.");
  LoadCrewMember(AirlineConfig.PREFERREDFA, PickRandomFA, LoadFA, "Random FA selected: %s", "FA Loaded: %s",
                 "No valid FA was specified or selected.");
}

// ---- the captured keyboard ----------------------------------------------------------------------

void HandleCapturedKeyboard() {
  // Runs once per device update. Without an enabled capture and a device nothing is polled and
  // Active keeps its value.
  if (!KeyboardCapture.Enabled || !KeyboardCapture.Device) return;
  KeyboardCapture.Active = 1;
  // An accepted key sets the delay to 3: the next three updates only count it down, and the fourth
  // polls again. This keeps a held key from repeating at update rate.
  if (KeyboardCapture.RepeatDelay > 0) {
    KeyboardCapture.RepeatDelay--;
    return;
  }
  PollKeyboard(KeyboardCapture.Device);
  int code = KeyboardCapture.Code;
  if (code < 1) return;
  // Codes 1 to 10 are function keys and go the same way as a click on the device.
  if (code <= 10) {
    ProcessAcarsKey(code);
  } else if (code == kKeyBackspace) {
    if (Scratchpad.Length > 0) {
      // The length drops first, so the terminator lands on the last character: "AB" with length 2
      // gets its zero at index 1.
      Scratchpad.Text[--Scratchpad.Length] = 0;
      ScreenDirty = 1;
    }
  } else if (code > 152) {
    // Leaves before the two lines at the end, so such a code starts no delay.
    return;  // ignored: not taken as a key press
  } else if (AcarsState >= 0 && AcarsState <= 3 && Scratchpad.Length < kKeyboardCharLimit && Scratchpad.Length >= 0) {
    // A character is taken only in AcarsState 0 to 3 and below kKeyboardCharLimit; otherwise it is
    // dropped but still starts the delay. The buffer needs one byte beyond the limit for the
    // terminator.
    Scratchpad.Text[Scratchpad.Length++] = static_cast<char>(code);
    Scratchpad.Text[Scratchpad.Length] = 0;
    ScreenDirty = 1;
  }
  KeyboardCapture.Code = 0;
  KeyboardCapture.RepeatDelay = 3;
}

// ---- the end of a device update, the device gauges' services ------------------------------------

int ScreenSizeChanged(vplat::ElementHeader* screen) {
  if (!screen) return 0;
  // Width and height are compared with those of the last call, by whichever gauge made it.
  if (screen->height == GaugeState.LastScreenHeight && screen->width == GaugeState.LastScreenWidth) return 0;
  GaugeState.LastScreenHeight = screen->height;
  GaugeState.LastScreenWidth = screen->width;
  ScreenDirty = 1;
  // Before the first update is done a new size is stored and marks the screen dirty but is not
  // reported, as the first update builds the fonts anyway.
  return GaugeState.FirstUpdateDone ? 1 : 0;
}

void FinishDeviceUpdate(vplat::ElementHeader* screen, void (*drawScreen)(vplat::ElementHeader*),
                        void (*drawPage)()) {
  // Without a context ScreenDirty stays set, so the painting is made up for as soon as there is
  // one.
  if (ScreenDirty && screen && screen->dc) {
    drawScreen(screen);
    ScreenDirty = 0;
    // Clearing the on-screen bit makes the simulator copy the repainted image to the panel.
    screen->state &= ~vplat::kImageOnScreen;
  }
  if (PageLive) {
    // A live page is rebuilt at each 19th update. This comes after the painting, so its new
    // content reaches the screen at the next update.
    if (++GaugeState.RefreshCount >= 19) {
      GaugeState.RefreshCount = 0;
      drawPage();
    }
  }
  FS_AC();
  // Last in the update: a key taken here sets ScreenDirty for the following one.
  HandleCapturedKeyboard();
}

namespace {

void AcarsPreDraw() {
  if (ObjectOfInterest != 0) {
    RequestObjectData(ObjectOfInterest);  // logs "SimConnectRequestObjectData-ID" itself
    GaugeState.AcarsPreDrawRequests++;
  }
}

void AcarsDisconnect() {
  // Only generation 9 stops the sounds and gives back the keyboard here; the others just log.
  // DisconnectCrashClose runs for both.
  if (SimulatorKind.Generation == 9) {
    LogMessage("Panel Shutdown");
    StopSounds();
    if (KeyboardCapture.Enabled) {
      KeyboardCapture.Active = 0;
      ReleaseKeyboardDevice();
    }
  } else {
    LogMessage("Panel Disco");
  }
  DisconnectCrashClose();
}

}  // namespace

// This and the next two routines are outside the unnamed namespace because the mouse tables of
// both device types use them.
int32_t KeyboardKey(vplat::PixelPoint*, uint32_t) {
  ToggleKeyboardCapture();
  return 0;
}
int32_t WindowKey(vplat::PixelPoint*, uint32_t) {
  SendKeyEvent(kPanelWindowToggle, kDeviceWindowIdent);
  return 0;
}
int32_t MusicKey(vplat::PixelPoint*, uint32_t) {
  StopMusic(0);
  return 0;
}

// The devices differ only in preUpdate, which is called for the pre-update service alone. Unlisted
// services are ignored.
void DeviceGaugeService(vplat::GaugeHeader* gauge, int32_t serviceId, void (*preUpdate)(vplat::GaugeHeader*)) {
  switch (serviceId) {
    case vplat::kServicePreInitialize:
      FillDeviceCallTables();
      CheckSimInterface(0);
      InitDirectInput();
      break;
    case vplat::kServicePreUpdate:
      preUpdate(gauge);
      break;
    case vplat::kServicePreDraw:
      AcarsPreDraw();
      break;
    case vplat::kServiceDisconnect:
      AcarsDisconnect();
      break;
    default:
      break;
  }
}

// ---- the FDR gauge ------------------------------------------------------------------------------

namespace {

// A chain of a single element, so ElementAt finds nothing beyond position 0 for this gauge.
vplat::ElementHeader g_fdrElement = {vplat::kElementStaticImage, kBitmapFdr, 0, 0, 0, 0, nullptr, nullptr, 0, 0, nullptr};
vplat::ElementHeader* g_fdrElements = &g_fdrElement;

void RequestObjectOfInterest() {
  if (ObjectOfInterest != 0) RequestObjectData(ObjectOfInterest);  // logs the call itself
}

}  // namespace

// Has no mouse table, so the FDR gauge takes no clicks; its work is done in FDR_g_c.
vplat::GaugeHeader FdrGauge = {vplat::kGaugeHeaderVersion, "FDR", &g_fdrElements, GaugeQuery, GaugeInstall,
                               GaugeInitialize, GaugeUpdate, GaugeGenerate, GaugeKill, kFdrSizeMm, nullptr,
                               FDR_g_c, nullptr, nullptr, 0, 0};

void FDR_g_c(vplat::GaugeHeader*, int32_t serviceId, uintptr_t) {
  switch (serviceId) {
    case vplat::kServicePreInitialize:
      FillDeviceCallTables();
      FillIcingMonitorCalls();
      FillAircraftLoadingCalls();
      LogMessage("FDR_g_c()_pspi");
      if (!SoundLibraryLoaded) LoadSoundLibrary();
      // Pre-initialize can come more than once, but the administrator is bound only the first
      // time. The monitor flags are cleared each time.
      if (!GaugeState.FdrInitialised) {
        GaugeState.FdrInitialised = 1;
        BindAdministrator();
      }
      ClearMonitorFlags();
      break;
    case vplat::kServicePreUpdate:
      FDR();
      break;
    case vplat::kServicePreDraw:
      RequestObjectOfInterest();
      break;
    case vplat::kServiceDisconnect:
      // The lock is the administrator's: it is released only through an established link.
      if (!AdminLink.ClearLock) {
        LogMessage("ClearLock() in Valtorine.dll was not found");
      } else if (AdminLink.Linked) {
        AdminLink.ClearLock();
      }
      // The music channel is closed by name before TerminateSounds ends the sound output as a
      // whole.
      if (MusicChannelOpen()) SoundClose("music");
      TerminateSounds();
      break;
    default:
      break;
  }
}

// Brings the gauges back to the state before the first update, so the next update runs the loads
// again.
void ResetGaugeState() {
  GaugeState = GaugeStateRec{};
  for (vplat::GaugeHeader* g : {&AcarsGaugeVcdub, &AcarsGaugeVcdu2, &AcarsGaugeVcom, &FdrGauge}) {
    // The two VCDU chains join at the screen, so their common elements are cleared twice, which
    // changes nothing.
    for (vplat::ElementHeader* e = *g->elements; e; e = e->next) {
      e->state = 0;
      e->dc = nullptr;
      e->width = e->height = 0;
      e->panelData = nullptr;
    }
  }
}

}  // namespace vt
