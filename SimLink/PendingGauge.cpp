// Stand-ins for routines and values of other subsystems that the gauges call. Each is marked
// PENDING with the routine's name; the owner deletes it when defining the real one.
#include "SimLink/PendingGauge.h"

#include <cstdio>

namespace vt {

PendingGaugeProbeRec PendingGaugeProbe;

// ---- flight monitor ---------------------------------------------------------------------------
// FDR, FS_AC, DisconnectCrashClose, ClearMonitorFlags and BeltSignInUse are the monitor's (Monitor/).
int FailureActive = 0;          // PENDING FailureActive

// ---- cockpit signal record --------------------------------------------------------------------
int VlrSeatBeltSwitch = 0;  // PENDING VlrSeatBeltSwitch

// ---- VCDU device ------------------------------------------------------------------------------
void DrawVcomPage() { PendingGaugeProbe.DrawPageCalls++; }  // PENDING DrawVcomPage
int SoundOk = 0;                                            // PENDING SoundOk

// ---- payload and cabin ------------------------------------------------------------------------
int LoadVoices() { return 0; }             // PENDING LoadVoices
int LoadCAR() { return 0; }                // PENDING LoadCAR
int LoadGC() { return 0; }                 // PENDING LoadGC
int LoadMusic(int) { return 0; }           // PENDING LoadMusic
int LoadFO(const char*) { return 0; }      // PENDING LoadFO
int LoadFA(const char*) { return 0; }      // PENDING LoadFA
int LoadSoundLibrary() { return 0; }       // PENDING LoadSoundLibrary
int SoundLibraryLoaded = 0;                // PENDING SoundLibraryLoaded
// PENDING PAS: notes the sound file played.
int PAS(const char* name, const char*, int) {
  if (PendingGaugeProbe.ClickCount < 32)
    std::snprintf(PendingGaugeProbe.Played[PendingGaugeProbe.ClickCount], 32, "%s", name ? name : "");
  return ++PendingGaugeProbe.ClickCount;
}
void StopMusic(int) { PendingGaugeProbe.StopMusicCalls++; }  // PENDING StopMusic
int MusicChannelOpen() { return 0; }       // PENDING MusicChannelOpen
int SoundClose(const char*) { return 0; }  // PENDING SoundClose
void StopSounds() {}                       // PENDING StopSounds
void TerminateSounds() {}                  // PENDING TerminateSounds

// ---- missions ---------------------------------------------------------------------------------
int TerminateProcessByName(const char*) { return 0; }  // PENDING TerminateProcessByName
int VlrcaiStarted = 0;                                 // PENDING VlrcaiStarted

}  // namespace vt
