// Aircraft of the add-ons whose cockpit the product reads through an interface reader: for each
// interface number an aircraft folder and .AIR file under the simulator's SimObjects, named so that
// the detection's path rules choose that number (and the freighter mark where the add-on has one).
#pragma once

namespace simhost {

struct AddonAircraft {
  int number;           // the interface number the path selects
  int freighter;        // 1: the freighter version of the add-on
  const char* title;    // the aircraft's TITLE
  const char* airPath;  // the .AIR file, a Windows path under the simulator root
};

// The add-on aircraft for an interface number (the freighter version when asked and known);
// nullptr when the stand-in has none for that number.
const AddonAircraft* FindAddonAircraft(int number, int freighter);
// Puts the add-on's aircraft in the world: TITLE, the .AIR path that FSUIPC answers at 0x3C00 and
// the SimConnect "AircraftLoaded" state. 1, or 0 when there is none for that number.
int LoadAddonAircraft(int number, int freighter);

}  // namespace simhost
