// Target marking and lasers: the scan of the scene's objects by role, smoke markers on the
// target, the nearest threat or the friendly position, laser designation for the combat add-on,
// the situation report, the laser snap to the nearest ground object and the panel flash.
#pragma once
#include "Foundation/MissionCalls.h"
#include <cstdint>

namespace vt {

struct MarkingScanRec {
  int32_t Friendly;  // mission object index, -1 none
  int32_t Target;
  int32_t Threat;
  int32_t Radius;  // metres
  int32_t Colour;
  int32_t Hostiles;  // objects of roles 20 to 29
};
extern MarkingScanRec MarkingScan;

// The scan; the role of the last object looked at.
int ScanMarkingTargets();
// Among the objects of roles 10 to 19 near the friendly object, the nearest within range; -1.
int NearestFriendly(int object, int range);
// 1 target smoke, 2 threat smoke, 3 friendly smoke, 4 target laser, 5 threat laser.
void PlaceMarker(int kind);
// The marking page's line-key choices 1 to 12.
void MarkTarget(int choice);
// Every 18 updates: answers the add-on's laser request. 1 when the spot moved.
int UpdateLaserSnap();
// On each update while lasers are hot: the panel window's flashes, in series of 1 to 3.
void LaserFlash();
// LaserFlashCount (the flashes of the current series still to come; DISP on page 58 makes it 4) is
// in Foundation/MissionCalls.h.
void SmokeColourName(int colour, char* out, int size);
// The delivery of a marking reply (reply kind 10 the report, 11 to 15 the markers).
void DeliverMarkingReply(int kind);

void ResetTargetMarkingState();

}  // namespace vt
