// Stand-ins for routines and values of other subsystems that the gauges call. Each is marked
// PENDING with the routine's name; the owner deletes it when defining the real one.
#include "SimLink/PendingGauge.h"

#include "SimLink/GaugeModule.h"

namespace vt {

PendingGaugeProbeRec PendingGaugeProbe;

// ---- flight monitor ---------------------------------------------------------------------------
void FDR() {}                   // PENDING FDR
void FS_AC() {}                 // PENDING FS_AC
void DisconnectCrashClose() {}  // PENDING DisconnectCrashClose
void ClearMonitorFlags() {}     // PENDING ClearMonitorFlags
int FailureActive = 0;          // PENDING FailureActive
int BeltSignInUse = 0;          // PENDING BeltSignInUse

// ---- cockpit signal record --------------------------------------------------------------------
int VlrSeatBeltSwitch = 0;  // PENDING VlrSeatBeltSwitch

// ---- VCDU device ------------------------------------------------------------------------------
// PENDING ProcessAcarsKey: records the code; the power key (11) switches the unit on and off so
// that the gauge's powered-only drawing can run before the command processor exists.
void ProcessAcarsKey(int code) {
  if (PendingGaugeProbe.KeyCount < 64) PendingGaugeProbe.Keys[PendingGaugeProbe.KeyCount] = code;
  PendingGaugeProbe.KeyCount++;
  PendingGaugeProbe.LastKey = code;
  if (code == 11) UnitPowered = UnitPowered ? 0 : 1;
}
int SetPage(int page) {  // PENDING SetPage
  CurrentPage = page;
  return page;
}
void DrawVcomPage() { PendingGaugeProbe.DrawPageCalls++; }  // PENDING DrawVcomPage
int KeyCLR() { return ++PendingGaugeProbe.PageKeyCalls[0]; }      // PENDING KeyCLR
int KeyCOMM() { return ++PendingGaugeProbe.PageKeyCalls[1]; }     // PENDING KeyCOMM
int KeyDEL() { return ++PendingGaugeProbe.PageKeyCalls[2]; }      // PENDING KeyDEL
int KeyDISP() { return ++PendingGaugeProbe.PageKeyCalls[3]; }     // PENDING KeyDISP
int KeyEMER() { return ++PendingGaugeProbe.PageKeyCalls[4]; }     // PENDING KeyEMER
int KeyINITRST() { return ++PendingGaugeProbe.PageKeyCalls[5]; }  // PENDING KeyINITRST
int KeyMENU() { return ++PendingGaugeProbe.PageKeyCalls[6]; }     // PENDING KeyMENU
int KeyMSGS() { return ++PendingGaugeProbe.PageKeyCalls[7]; }     // PENDING KeyMSGS
int KeyPLN() { return ++PendingGaugeProbe.PageKeyCalls[8]; }      // PENDING KeyPLN
int KeyPRGS() { return ++PendingGaugeProbe.PageKeyCalls[9]; }     // PENDING KeyPRGS
int KeySTAT() { return ++PendingGaugeProbe.PageKeyCalls[10]; }    // PENDING KeySTAT
int KeyWX() { return ++PendingGaugeProbe.PageKeyCalls[11]; }      // PENDING KeyWX
PageKeyCodesRec PageKeyCodes;              // PENDING PageKeyCodes
ScratchpadRec Scratchpad;                  // PENDING Scratchpad
ScratchpadMessagesRec ScratchpadMessages;  // PENDING ScratchpadMessages
int ExecPending = 0;                       // PENDING ExecPending
int AnyMessageUnread() { return PendingGaugeProbe.MessageUnread; }  // PENDING AnyMessageUnread
int CurrentPage = -1;                      // PENDING CurrentPage
int SoundOk = 0;                           // PENDING SoundOk

// ---- payload and cabin ------------------------------------------------------------------------
int LoadVoices() { return 0; }             // PENDING LoadVoices
int LoadCAR() { return 0; }                // PENDING LoadCAR
int LoadGC() { return 0; }                 // PENDING LoadGC
int LoadMusic(int) { return 0; }           // PENDING LoadMusic
int LoadFO(const char*) { return 0; }      // PENDING LoadFO
int LoadFA(const char*) { return 0; }      // PENDING LoadFA
int LoadSoundLibrary() { return 0; }       // PENDING LoadSoundLibrary
int SoundLibraryLoaded = 0;                // PENDING SoundLibraryLoaded
int PAS(const char*, const char*, int) { return ++PendingGaugeProbe.ClickCount; }  // PENDING PAS
void StopMusic(int) { PendingGaugeProbe.StopMusicCalls++; }  // PENDING StopMusic
int MusicChannelOpen() { return 0; }       // PENDING MusicChannelOpen
int SoundClose(const char*) { return 0; }  // PENDING SoundClose
void StopSounds() {}                       // PENDING StopSounds
void TerminateSounds() {}                  // PENDING TerminateSounds

// ---- missions ---------------------------------------------------------------------------------
int TerminateProcessByName(const char*) { return 0; }  // PENDING TerminateProcessByName
int VlrcaiStarted = 0;                                 // PENDING VlrcaiStarted

}  // namespace vt
