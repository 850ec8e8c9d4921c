// A run of the stand-in simulator on a world folder: the world folder holds the simulated drives
// (its "c" folder is drive C:), the world file "world.cfg" with the aircraft's variables, and
// names the simulator folder (SIMFOLDER=C:\Sim by default) that becomes the current folder.
// "SIMULATOR=FS9" makes the world an FS9 one: no SimConnect, FSUIPC for FS9.
#pragma once
#include <string>

namespace simhost {

struct SessionOptions {
  std::string world;          // the world folder (host path)
  std::string library;        // the gauge library (host path); empty: the built VCDUB.gau
  std::string admin;          // the administrator module; empty: the stand-in; "none": no module
};

// Maps the drives to the world folder (also for the modules: VALTORINE_ROOT), resets and loads
// the world, makes the simulator folder the current folder, loads the administrator module and
// the gauge library, and starts the gauges. 1 started, or a negative code (message in *error):
// -1 when the folder is missing or holds no world.cfg.
int StartSession(const SessionOptions& options, std::string* error);
void StopSession();
// The simulator folder as a host path.
const std::string& SessionSimFolder();
std::string DefaultGaugeLibrary(const char* file);  // the built library of that name
// 1: the stand-in plays FS9 (SimConnect opens fail, FSUIPC answers for FS9); 0: a SimConnect simulator.
void UseFs9World(int fs9);
// Copies the stand-in sound library under both of its names (OrvoSound.dll, GaugeSound.dll) into
// the simulator folder's Valtorine\bin (a Windows path), unless a file of that name is there.
// Returns the number of files copied.
int PlaceSoundLibraries(const std::string& simFolder);

}  // namespace simhost
