// The sign-on page (StartUpPages.h).
#include "Device/StartUpPages.h"

#include <cstdio>

#include "Device/PageModel.h"
#include "Device/PageRenderer.h"
#include "Device/ScreenTable.h"
#include "Device/StartUp.h"
#include "SimLink/SimConnectLink.h"
#include "SimLink/SimState.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Airports.h"
#include "WorldData/PendingAircraft.h"

namespace vt {

namespace {

constexpr int kCodeLogin = 1;
constexpr int kCodeOffline = 2;
constexpr int kCodeSelectAirport = 3;

const char* SimulatorName() {
  if (SimulatorKind.Generation != 10 && SimulatorKind.DetectedGeneration != 10) return "FS9";
  return SimulatorKind.P3dVersion == 0 ? "FSX" : "Prepar3d";
}

// A pilot signs on with the aircraft on the ground (the monitor's flag); in the air only offline
// work is offered.
bool SignOnAllowed() { return OnGround != 0; }
// The airport is chosen when more than one lies within the identification range.
bool AirportChoice() { return NearbyAirports.Count > 1; }

void DrawSignOn() {
  // The airline is known once a start-up sequence loaded it; before that the page says what it is.
  WritePageHeader(0, 1, AirlineConfig.DISPLAYNAME[0] ? AirlineConfig.DISPLAYNAME : "SIGN ON", kPageSignOn);
  char text[kScreenTextSize];
  std::snprintf(text, sizeof text, "S/W Rev. %02d.%02d.%02d", 1, 8, 3);
  AddScreenText(3, kAlignCentre, kFontByRow, text, kColourGreen);
  std::snprintf(text, sizeof text, "%s%s", SimulatorName(), FsuipcLinkOpen() ? " FSUIPC" : "");
  AddScreenText(4, kAlignCentre, kFontByRow, text, kColourGreen);
  const bool onGround = SignOnAllowed();
  AddScreenText(7, kAlignCentre, kFontLarge, onGround ? "Press LOGIN> to sign on" : "Land to sign on", kColourWhite);
  const bool choice = AirportChoice();
  int r6 = 0, l5 = 0;
  if (onGround) {
    AddLskLabel(12, "LOGIN>");
    r6 = kCodeLogin;
  }
  if (choice) {
    AddLskLabel(5, "<SELECT AIRPORT");
    l5 = kCodeSelectAirport;
  }
  AddLskLabel(6, "<OFFLINE");
  BindLineSelectKeys(0, 0, 0, 0, l5, kCodeOffline, 0, 0, 0, 0, 0, r6);
  BindPageKeys(0, 0, 0, 0);
  PageLive = 1;
  ScreenDirty = 1;
}

}  // namespace

int DrawStartUpPage(int page) {
  if (page != kPageSignOn) return 0;
  DrawSignOn();
  return 1;
}

int StartUpPageCode(int page, int code) {
  if (page != kPageSignOn) return 0;
  switch (code) {
    // The captured keyboard's F1..F9 send their codes whatever the page offers: each code acts
    // only when its key is offered.
    case kCodeLogin:
      if (!SignOnAllowed()) break;
      IA();  // ends on the page the sequence reached, drawn
      break;
    case kCodeOffline:
      // The start-up sequence still loads the configuration; offline it ends on the offline menu.
      OfflineMode = 1;
      IA();
      break;
    case kCodeSelectAirport:
      if (!AirportChoice()) break;
      SetPage(kPageSelectAirport);
      DrawVcduPage();
      break;
    default:
      break;
  }
  return 1;
}

}  // namespace vt
