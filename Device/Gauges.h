// The gauge library's two gauges: "ACARS", the cockpit device (the VCDU of VCDUB and VCDU2, or the
// VCOM), and "FDR", the invisible gauge whose update runs the flight monitor.
#pragma once
#include <cstdint>

#include "Platform/Api/Panel.h"

namespace vt {

// Gauge headers of the three builds.
extern vplat::GaugeHeader AcarsGaugeVcdub;  // face 2615, flags 5
extern vplat::GaugeHeader AcarsGaugeVcdu2;  // face 2622, flags 1
extern vplat::GaugeHeader AcarsGaugeVcom;   // face 2600
extern vplat::GaugeHeader FdrGauge;

constexpr uint32_t kAcarsSizeMm = 318;
constexpr uint32_t kFdrSizeMm = 100;
constexpr int kAcarsMouseAreas = 71;
constexpr int kVcomMouseAreas = 14;

// Bitmaps (image resources) of the gauges.
constexpr int kBitmapVcdubFace = 2615;
constexpr int kBitmapVcdu2Face = 2622;
constexpr int kBitmapVcduScreen = 2616;
constexpr int kBitmapExecLamp = 2617;
constexpr int kBitmapMessageLamp = 2620;
constexpr int kBitmapFdr = 2613;
constexpr int kBitmapVcomFace = 2600;
constexpr int kBitmapVcomScreen = 2601;

// Chain indexes of the VCDU's elements.
constexpr int kChainScreen = 1;
constexpr int kChainExecLamp = 14;
constexpr int kChainMessageLamp = 16;

// The gauge callbacks.
void AcarsGaugeCallback(vplat::GaugeHeader* gauge, int32_t serviceId, uintptr_t extra);
void VcomGaugeCallback(vplat::GaugeHeader* gauge, int32_t serviceId, uintptr_t extra);
void FDR_g_c(vplat::GaugeHeader* gauge, int32_t serviceId, uintptr_t extra);

// The element at a chain index, walking from the gauge's first element; nullptr beyond the chain.
vplat::ElementHeader* ElementAt(vplat::GaugeHeader* gauge, int index);
void ShowElement(vplat::ElementHeader* element, int show);

// Paints the screen table on the VCDU's screen element (24 x 14) or on the VCOM's (40 x 12).
void DrawVcduScreen(vplat::ElementHeader* screen);
void DrawVcomScreen(vplat::ElementHeader* screen);

// Module-wide state of the gauges.
struct GaugeStateRec {
  int32_t FirstUpdateDone = 0;   // the ACARS gauge ran its first update
  int32_t LastScreenHeight = 0;  // the screen element's size at the last update
  int32_t LastScreenWidth = 0;
  int32_t RefreshCount = 0;      // updates counted while a live page waits for its refresh
  int32_t AcarsPreDrawRequests = 0;  // object requests made in the ACARS gauge's PRE_DRAW
  int32_t FdrInitialised = 0;    // the FDR gauge's once-a-run start ran
};
extern GaugeStateRec GaugeState;

// The standard gauge routines, forwarders to the panel services' element-list routines.
void GaugeQuery(vplat::GaugeHeader* gauge);
void GaugeInstall(vplat::GaugeHeader* gauge, void* resourceFile);
void GaugeInitialize(vplat::GaugeHeader* gauge);
void GaugeUpdate(vplat::GaugeHeader* gauge);
void GaugeGenerate(vplat::GaugeHeader* gauge);
void GaugeKill(vplat::GaugeHeader* gauge);

// The first update's loads (configuration, sounds, airline, crew) with their log lines, shared by
// both devices.
void RunFirstUpdateLoads();
// The first officer and the flight attendant of the airline: the preferred ones, or a random pick.
void LoadCrew();
// The captured keyboard's per-update step, shared by both devices.
void HandleCapturedKeyboard();
// Notes the screen element's size: a new size marks the screen for drawing and returns 1 when it
// changed after the first update (the fonts must be rebuilt), else 0. Shared by both devices.
int ScreenSizeChanged(vplat::ElementHeader* screen);
// The end of a device gauge's update, shared by both devices: a changed screen table is drawn,
// a live page is redrawn every 19 updates, then the aircraft-interface step and the captured keyboard.
void FinishDeviceUpdate(vplat::ElementHeader* screen, void (*drawScreen)(vplat::ElementHeader*),
                        void (*drawPage)());
// The mouse areas both devices have: the keyboard capture switched on or off, the device's panel
// window shown or hidden, the music stopped.
int32_t KeyboardKey(vplat::PixelPoint*, uint32_t);
int32_t WindowKey(vplat::PixelPoint*, uint32_t);
int32_t MusicKey(vplat::PixelPoint*, uint32_t);
// A device's ACARS gauge callback, shared by both devices: PRE_INITIALIZE checks the simulator
// interface and starts the keyboard device, PRE_UPDATE is the device's own `preUpdate`, PRE_DRAW
// requests the object of interest's data, DISCONNECT stops the sounds and releases the keyboard on
// FS9, then closes as after a crash.
void DeviceGaugeService(vplat::GaugeHeader* gauge, int32_t serviceId, void (*preUpdate)(vplat::GaugeHeader*));

void ResetGaugeState();

}  // namespace vt
