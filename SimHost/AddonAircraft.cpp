// The add-on aircraft table of the stand-in simulator.
#include "SimHost/AddonAircraft.h"

#include "SimHost/FsuipcServer.h"
#include "SimHost/SimConnectServer.h"
#include "SimHost/World.h"

namespace simhost {
namespace {

constexpr AddonAircraft kAddons[] = {
    {2, 0, "Aerosoft Airbus X A320", "C:\\Sim\\SimObjects\\Airplanes\\Aerosoft Airbus X A320\\A320.air"},
    {13, 0, "Carenado C208B Grand Caravan EX",
     "C:\\Sim\\SimObjects\\Airplanes\\Carenado C208B_GRAND_CARAVAN_EX\\C208EX.air"},
    {19, 0, "CLS BAe146-200", "C:\\Sim\\SimObjects\\Airplanes\\CLS_BAE146_200\\BAe146.air"},
    {20, 0, "CLS DC-10-30", "C:\\Sim\\SimObjects\\Airplanes\\CLS_DX_DC10-30\\DC10.air"},
    {20, 1, "CLS DC-10-30F", "C:\\Sim\\SimObjects\\Airplanes\\CLS_DX_DC10-30F\\DC10.air"},
    {31, 0, "FSLabs A320", "C:\\Sim\\SimObjects\\Airplanes\\FSLabs A320\\A320.air"},
    {40, 0, "PMDG 747-400 Valtorine", "C:\\Sim\\SimObjects\\Airplanes\\PMDG 747-400\\B744.air"},
    {40, 1, "PMDG 747-400F Valtorine", "C:\\Sim\\SimObjects\\Airplanes\\PMDG 747-400F\\B744F.air"},
    {41, 0, "PMDG 777-200LR Valtorine", "C:\\Sim\\SimObjects\\Airplanes\\PMDG 777-200LR\\B77L.air"},
    {41, 1, "PMDG 777F Valtorine", "C:\\Sim\\SimObjects\\Airplanes\\PMDG 777F\\B777F.air"},
    {42, 0, "PMDG DC-6B", "C:\\Sim\\SimObjects\\Airplanes\\PMDG DC-6B\\DC6B.air"},
    {46, 0, "QualityWings 787-9", "C:\\Sim\\SimObjects\\Airplanes\\QualityWings 787-9\\B789.air"},
    {64, 0, "PMDG 737-800NGXu", "C:\\Sim\\SimObjects\\Airplanes\\PMDG 737-800NGXu\\B738.air"},
};

}  // namespace

const AddonAircraft* FindAddonAircraft(int number, int freighter) {
  const AddonAircraft* found = nullptr;
  for (const AddonAircraft& a : kAddons) {
    if (a.number != number) continue;
    // The caller's flag may be any non-zero value, so it is reduced to 1 before it is compared
    // with the table.
    if (a.freighter == (freighter ? 1 : 0)) return &a;
    // Remembers the first row of the number as the fallback: asking for 13 with freighter 1
    // returns the row {13, 0}, as 13 has no freighter row.
    if (!found) found = &a;
  }
  return found;
}

int LoadAddonAircraft(int number, int freighter) {
  const AddonAircraft* a = FindAddonAircraft(number, freighter);
  // An unknown number leaves the aircraft already in the world untouched.
  if (!a) return 0;
  SetString('A', "TITLE", a->title);
  SetFsuipcAirFile(a->airPath);
  SetAircraftLoadedPath(a->airPath);
  return 1;
}

}  // namespace simhost
