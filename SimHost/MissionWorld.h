// What the stand-in world does for missions: objects follow the waypoint lists they were given
// (ground and sea objects drive to each point at its speed, aircraft fly the list, frozen objects
// stand still), loads dropped from the air fall, land and leave the world a few updates later, and
// a simulated combat companion "VLRCAI.exe" that the modules start through the machine's programs
// comes up ("(L:VLRAI_UP,bool)") and reads the friendly object list FOL.txt.
#pragma once

namespace simhost {

// One world update of the mission motions and the companion (AdvanceUpdate calls it).
void StepMissionWorld(double seconds);

// The companion's behaviour: 0 none installed (a start fails: no program file), 1 comes up when
// started, 2 starts but stays down. The world file's "COMPANION=up|down|none".
void SetCompanionMode(int mode);
int CompanionMode();
int SetCompanionModeByName(const char* value);  // 1 understood, 0 not
// The world file's "OBJECTSURFACE=<kind>[,<title>]": the surface type (a whole number of the
// simulator's enum) that the objects created with that title stand on, or, without a title, every
// other created object. 1 understood, 0 not.
int SetObjectSurfaceByText(const char* value);
// Lines of FOL.txt the running companion read last (-1 before it read one).
int CompanionFriendlyCount();

// Updates a landed load stays in the world before it leaves.
constexpr int kLandedLoadUpdates = 36;

void ResetMissionWorld();

}  // namespace simhost
