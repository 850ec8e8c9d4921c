// Crew speech: the one queue of crew lines of the first officer (FO), the flight attendant (FA),
// the ground crew (GC) and the de-icing crew (ICE), played one entry at a time on the "voice"
// channel by the monitor's voice step (RunVoiceQueue); the voice sets and their files.cfg variant
// tables; the texts of the lines (VoiceText.txt, voicetext_fa/fo[_de].txt, Base64 twice); the crew
// message list; the greeting of the day; the crew comments log.
#pragma once
#include <cstdint>

#include "Foundation/MessagePosting.h"
#include "WorldData/Airline.h"

namespace vt {

constexpr int kSpeechQueueSize = 31;
constexpr int kSpeechTextSize = 32;
constexpr int kMaxVoiceSets = 32;
constexpr int kMaxVoiceCodes = 64;
constexpr int kVoiceCodeSize = 8;        // 7 characters
constexpr int kMaxVariantLengths = 10;
constexpr int kCrewMessages = 50;
constexpr int kVoiceTextSize = 512;      // a decoded line text

enum SpeechRole { kRoleFo = 0, kRoleFa = 1, kRoleGc = 2, kRoleIce = 3 };

struct SpeechEntry {
  int32_t Played = 0;
  int32_t Role = 0;
  char Code[kSpeechTextSize] = "";
  char Text2[kSpeechTextSize] = "";
  int32_t Type = 0;
  int32_t Va = 0;  // FA: 0 or more pauses the music
};

struct SpeechQueueRec {
  SpeechEntry Entry[kSpeechQueueSize];
  int32_t Count = 0;     // next free slot
  int32_t Current = -1;  // the entry now playing, -1 none
  int32_t CurrentVa = 0;
};
extern SpeechQueueRec SpeechQueue;

// Config\voices.cfg.
struct VoiceSetEntry {
  char Role[8] = "";   // "FO" or "FA"
  char Name[16] = "";
  char Second[8] = "";
};
struct VoiceSetListRec {
  int32_t Count = 0;
  VoiceSetEntry Set[kMaxVoiceSets];
};
extern VoiceSetListRec VoiceSetList;

// One folder's files.cfg: codes with their variant counts and lengths (seconds, 1..300).
struct VoiceCodeEntry {
  char Name[kVoiceCodeSize] = "";
  int32_t Variants = 0;
  int32_t Lengths[kMaxVariantLengths] = {};
};
struct VoiceFilesRec {
  int32_t Count = 0;
  VoiceCodeEntry Code[kMaxVoiceCodes];
};
extern VoiceFilesRec FaFiles, FoFiles, GroundFiles, LoadingFiles;

// Lines spoken while the crew message list is in use, waiting to be shown.
struct CrewMessage {
  char Folder[256] = "";
  char Said[8] = "";
  char Role[24] = "";
  char Set[16] = "";
};
struct CrewMessageListRec {
  int32_t Count = 0;
  CrewMessage Line[kCrewMessages];
};
extern CrewMessageListRec CrewMessageList;

// What the speakers remember.
struct CrewSpeechStateRec {
  char LastFoCode[kSpeechTextSize] = "";
  char LastFaCode[kSpeechTextSize] = "";
  int32_t LastSpeaker = -1;  // role of the last spoken line
  int32_t LastAmbient = 0;   // the ambient variant played last
  int32_t Greeted = 0;
  int32_t Greeting = 0;      // class of the last greeting, 1..5
};
extern CrewSpeechStateRec CrewSpeechState;

// Queueing: PlayFO returns the slot used (the count when the queue is full); the others 1 queued,
// 0 dropped.
int PlayFO(const char* code, const char* text2, int type, int va);
int PlayFA(const char* code, const char* text2, int type, int va);
int PlayGC(const char* code, const char* text2, int type, int va);
int PlayICE(const char* code, const char* text2, int type, int va);
// A flight-attendant line that begins with the chime (jets, turboprops of more than 9 seats).
int PlayFAI(const char* code, const char* text2, int type, int va);

// Speaking one entry now (the voice step only).
void SpeakFO(const char* code, const char* text2, int type);
void SpeakFA(const char* code, const char* text2, int type, int flag);
void SpeakGC(const char* code, const char* text2, int type);
void SpeakICE(const char* code, const char* text2, int type);

// The monitor's voice step: starts the first unplayed entry when the voice channel is silent,
// closes the channel after a line and resumes (or closes) the music paused for it.
void RunVoiceQueue();

// Voice sets: the count read, -1 when the file is missing.
int LoadVoices();
int LoadFA(const char* set);
int LoadFO(const char* set);
int LoadGC();
int LoadCAR();
// PickRandomFA, PickRandomFO: WorldData/Airline.h.
// Variant count of a code (1 when absent), and the number of codes, of the loading sounds.
int LoadingVariantCount(const char* code);
int LoadingCodeCount();

// Texts. ReadVoiceText looks `said` (code and variant) up in folder + "\VoiceText.txt";
// ReadVoiceTextFile looks the code up in the role's "Valtorine\Sound\voicetext_fa.txt" or
// "voicetext_fo.txt" (the German "_de" forms when the airline's language is DE). Both decode the
// value (Base64 twice) into out within size, a longer text cut: 1 found, 0 not.
int ReadVoiceText(const char* folder, const char* said, char* out, int size);
int ReadVoiceTextFile(int role, const char* code, char* out, int size);
// Crew message list. The list is in use while a crew line is on the simulator's screen
// (VoiceTextTimes.Remaining above 0): lines spoken meanwhile wait in it, stamped with the time, and
// the monitor's slow pass shows the next one with ShowVoiceText when the screen time has run out.
int AddCrewMessage(const char* folder, const char* said, const char* role, const char* set);
void ShowVoiceText();
int CrewMessageListInUse();
// ShowMessage (a crew line shown on page 99): Foundation/MessagePosting.h.
// 1 while a first officer flies with the captain (the monitor's cabin crew sets it from the
// aircraft's COPILOT and NOFO and the profile).
extern int FirstOfficerAboard;
// While 1 the crew voices are silent (the loading pages' L1 of pages 21 and 22 switches it).
extern int VoicesMuted;
// Comments.log of the role's set (FO or FA) under Valtorine\Sound: 1 the name is there, 0 not.
int ReadCrewComments(int role, const char* name);
int LogCrewComment(int role, const char* name, int date1, int date2);
// The greeting of the day: its class 1..5 (kept, and Greeted set, for the first officer's greeting),
// 0 without a co-pilot.
int Greet();

void ResetCrewSpeechState();

}  // namespace vt
