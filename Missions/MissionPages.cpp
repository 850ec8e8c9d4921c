// The mission pages of the VCDU.
#include "Missions/MissionPages.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Device/PageModel.h"
#include "Device/PageRenderer.h"
#include "Device/PendingDevice.h"
#include "Device/ScreenTable.h"
#include "Foundation/Identity.h"
#include "Foundation/Tokenizer.h"
#include "Missions/MissionChoice.h"
#include "Missions/MissionEnd.h"
#include "Missions/MissionRun.h"
#include "Missions/MissionState.h"
#include "Missions/MissionTables.h"
#include "Missions/RouteBuilder.h"
#include "Missions/TargetMarking.h"
#include "SimLink/PendingSimConnect.h"
#include "SimLink/SimAiObjects.h"
#include "Foundation/Geodesy.h"
#include "WorldData/Airports.h"

namespace vt {

// Draws the mission pages and carries out their key presses. Each page comes as a pair: the
// drawing function binds codes to the line select keys, and its key function receives those codes,
// changes the state and usually redraws. DrawMissionPage and MissionPageCode choose the pair by
// page number, while the selection list enters through DrawMissionSelection and
// MissionSelectionCode. The pages share MissionRun with the mission logic, and the two records
// here keep just the list positions and choices, so codes and positions must agree between the two
// halves of a pair.
SelectMissionStateRec SelectMissionState;
// Its List holds indexes into SimObjectDef and is rebuilt by FillObjectList, so a position in it
// is valid only for the current filter.
ChooseObjectStateRec ChooseObjectState;

namespace {

constexpr const char* kFilters[] = {"TRUCK", "CAR", "BUS", "PLANE", "SHIP", "MIL", "EMS", "MISC", "STATIC"};
// Must equal the number of filters above, as the filter key wraps round by it.
constexpr int kFilterCount = 9;

void Text(int row, int alignment, const char* text, int colour = kColourGreen) {
  AddScreenText(row, alignment, kFontByRow, text, colour);
}

// Rounds up, so 11 entries at 5 a page give 3 pages. An empty list still counts as page 1 of 1.
int PagesOf(int count, int per) { return count <= 0 ? 1 : (count + per - 1) / per; }

void Redraw() { DrawVcduPage(); }

const char* StateName(int state) {
  switch (state) {
    case kMissionStartPending: return "START PENDING";
    case kMissionOutbound: return "OUTBOUND";
    case kMissionEngaged: return "ENGAGED";
    case kMissionInbound: return "INBOUND";
    case kMissionComplete: return "COMPLETE";
    default: return "NO MISSION";
  }
}

// The typed entry number (from 1) of the Choose Object list; -1 when outside it.
int TypedEntry() {
  // Text that does not start with a number gives 0, which the range check rejects.
  int n = std::atoi(Scratchpad.Text);
  // Cleared before the check, so the input is used up either way and the error message lands on an
  // empty scratchpad.
  Scratchpad = ScratchpadRec{};
  if (n < 1 || n > ChooseObjectState.Count) {
    PushScratchpadMessage("INVALID SELECTION");
    return -1;
  }
  return n - 1;
}

void FillObjectList() {
  ChooseObjectStateRec& s = ChooseObjectState;
  s.Count = 0;
  bool all = std::strcmp(s.Filter, "ALL") == 0;
  for (int i = 0; i < SimObjectDefCount && s.Count < kMaxSimObjectDefs; i++) {
    // Works on a copy, so that the upper-casing does not change the definition table.
    char cls[sizeof SimObjectDef[i].Class];
    std::snprintf(cls, sizeof cls, "%s", SimObjectDef[i].Class);
    UpperCase(cls);
    if (all || std::strcmp(cls, s.Filter) == 0) s.List[s.Count++] = i;
  }
}

}  // namespace

// A mission that is merely shown for briefing counts as active too, which is what lets its page be
// drawn before it is accepted.
int MissionPagesActive() {
  if (CurrentDeliverable == Deliverable::Vcom) return 0;
  return MissionRunning || MissionRun.State > 0 || MissionRun.ShownMission > 0 || MissionFlight ? 1 : 0;
}

// ---- Select Mission ---------------------------------------------------------------------------
void SelectMissionPage() {
  SelectMissionStateRec& s = SelectMissionState;
  // Index 0 is the offered list and 1 the rejected one. Each has its own First and SubPage, so
  // switching between them keeps both positions.
  int list = s.ReviewRejects ? 1 : 0;
  const MissionListRec& entries = list ? RefusedMissions : OfferedMissions;
  // A rejected mission needs two rows, one for the name and one for the reason, so fewer fit on a
  // page.
  int per = list ? 4 : 5;
  WritePageHeader(s.SubPage[list] + 1, PagesOf(entries.Count, per), "Select Mission", 10);
  char line[kScreenTextSize];
  std::snprintf(line, sizeof line, "%s/%s", AircraftModelText(), CurrentAirport.Icao);
  Text(2, kAlignLeft, line);
  // Entries 0 to 5 are the left keys from top to bottom and 6 to 11 the right ones. 0 leaves a key
  // without a code.
  int keys[12] = {};
  if (entries.Count == 0) {
    Text(4, kAlignCentre, list ? "NO MISSIONS REJECTED" : "NO MISSIONS AVAILABLE");
    std::snprintf(line, sizeof line, "For '%s' at '%s'", AircraftModelText(), CurrentAirport.Icao);
    Text(5, kAlignCentre, line);
    AddLskLabel(6, list ? "<REVIEW MISSIONS" : "<REVIEW REJECTS");
    keys[5] = kSelectToggleRejects;
  } else if (!list) {
    AddLskLabel(7, "REJECTS>");
    keys[6] = kSelectToggleRejects;
    for (int k = 0; k < 5 && s.First[0] + k < entries.Count; k++) {
      int row = 4 + 2 * k;
      Text(row, kAlignLeft, entries.Entries[s.First[0] + k].Name);
      Text(row, kAlignRight, ">");
      // The row number doubles as the key code: 4, 6, 8, 10 or 12, which SelectMissionKeys turns
      // back into an entry.
      keys[7 + k] = row;  // R2 .. R6, beside the ">"
    }
  } else {
    AddLskLabel(7, "MISSIONS>");
    keys[6] = kSelectToggleRejects;
    for (int k = 0; k < 4 && s.First[1] + k < entries.Count; k++) {
      const MissionListEntry& e = entries.Entries[s.First[1] + k];
      Text(4 + 2 * k, kAlignLeft, e.Name);
      Text(5 + 2 * k, kAlignLeft, e.Reason, kColourYellow);
    }
  }
  BindLineSelectKeys(keys[0], keys[1], keys[2], keys[3], keys[4], keys[5], keys[6], keys[7], keys[8], keys[9], keys[10],
                     keys[11]);
  BindPageKeys(kSelectNext, kSelectPrev, 0, 1);
}

void SelectMissionKeys(int code) {
  SelectMissionStateRec& s = SelectMissionState;
  int list = s.ReviewRejects ? 1 : 0;
  int per = list ? 4 : 5;
  int count = list ? RefusedMissions.Count : OfferedMissions.Count;
  switch (code) {
    case 4:
    case 6:
    case 8:
    case 10:
    case 12: {
      // Reverses the row code: code 8 is the third entry shown, so with First at 5 it picks entry
      // 7, counted from 0.
      int i = s.First[0] + (code - 4) / 2;
      // The rejected list binds no entry keys, and a code beyond the end of the offered list is
      // ignored.
      if (!list && i < OfferedMissions.Count) {
        SelectMission(OfferedMissions.Entries[i].Number);
        return;
      }
      break;
    }
    case kSelectToggleRejects:
      s.ReviewRejects = !s.ReviewRejects;
      break;
    case kSelectPrev:
      if (s.First[list] > 0) {
        s.First[list] -= per;
        if (s.First[list] < 0) s.First[list] = 0;
        if (s.SubPage[list] > 0) s.SubPage[list]--;
      }
      break;
    case kSelectNext:
      // Moves on only when something follows. With 11 missions at 5 a page, First goes 0, 5, 10
      // and stays there.
      if (s.First[list] + per < count) {
        s.First[list] += per;
        s.SubPage[list]++;
      }
      break;
    default:
      break;
  }
  Redraw();
}

// ---- briefing and status ------------------------------------------------------------------------
void MissionBriefingPage() {
  WritePageHeader(1, 1, "Mission Briefing", kPageMissionBriefing);
  char line[kScreenTextSize];
  std::snprintf(line, sizeof line, "#%d %s", MissionRun.ShownMission, ContractHeader.Name);
  Text(2, kAlignLeft, line, kColourWhite);
  // The contract text, 24 characters a row, rows 3 to 9.
  const char* text = ContractText;
  // Seven rows of 24 characters show at most 168 characters; longer text is cut off. Lines break
  // at the width, even inside a word, or at a line end.
  for (int row = 3; row <= 9 && *text; row++) {
    // 24 characters and the terminator.
    char part[25];
    int n = 0;
    while (*text && *text != '\n' && n < 24) part[n++] = *text++;
    part[n] = 0;
    while (*text == '\n') text++;
    // Line ends in a row were skipped together above, so blank lines in the contract take up no
    // rows.
    Text(row, kAlignLeft, part);
  }
  int keys[12] = {};
  // The keys follow the mission's state: accept, exclude or another before acceptance, start once
  // accepted, and return alone while it runs.
  if (MissionRun.State == kMissionNone) {
    AddLskLabel(12, "ACCEPT>");
    keys[11] = kBriefingAccept;
    AddLskLabel(5, "<EXCLUDE");
    keys[4] = kBriefingExclude;
    AddLskLabel(11, "ANOTHER>");
    keys[10] = kBriefingAnother;
  } else if (MissionRun.State == kMissionStartPending && !MissionRunning) {
    AddLskLabel(12, "START>");
    keys[11] = kBriefingStart;
  }
  AddLskLabel(6, "<RETURN");
  keys[5] = kBriefingReturn;
  BindLineSelectKeys(keys[0], keys[1], keys[2], keys[3], keys[4], keys[5], keys[6], keys[7], keys[8], keys[9], keys[10],
                     keys[11]);
}

void MissionBriefingKeys(int code) {
  switch (code) {
    case kBriefingAccept:
      // AcceptMission decides which page comes next.
      SetPage(AcceptMission());
      break;
    case kBriefingStart:
      StartMissionTracking();
      MissionFlight = 1;
      SetPage(kPageMissionStatus);
      break;
    case kBriefingExclude:
      ExcludeMission(MissionRun.ShownMission);
      // Must follow the exclusion, which needs the number. Clearing it ends the briefing, since a
      // shown mission keeps these pages active.
      MissionRun.ShownMission = 0;
      SetPage(10);
      break;
    case kBriefingAnother:
      SelectMission(PickOfferedMission());
      return;
    case kBriefingReturn:
      if (MissionRunning) {
        SetPage(kPageMissionStatus);
      } else {
        // Forgets the mission only when it was not accepted; an accepted one stays shown so that
        // it can still be started.
        if (MissionRun.State == kMissionNone) MissionRun.ShownMission = 0;
        SetPage(10);
      }
      break;
    default:
      break;
  }
  Redraw();
}

void MissionStatusPage() {
  const MissionRunRec& r = MissionRun;
  WritePageHeader(1, 1, "Mission Status", kPageMissionStatus);
  char line[kScreenTextSize];
  std::snprintf(line, sizeof line, "#%d %s", r.MissionNumber, StateName(r.State));
  Text(2, kAlignLeft, line, kColourWhite);
  if (r.Prompt[0]) Text(3, kAlignCentre, r.Prompt, kColourCyan);
  // The engaged time takes the place of the clock while it is shown. For example, 3725 seconds
  // print as 01:02:05.
  if (r.EngagedShown > 0) {
    std::snprintf(line, sizeof line, "%02d:%02d:%02d", r.EngagedSeconds / 3600, r.EngagedSeconds / 60 % 60,
                  r.EngagedSeconds % 60);
  } else {
    std::snprintf(line, sizeof line, "%02d:%02d:%02d", r.ClockHours, r.ClockMinutes, r.ClockSeconds);
  }
  Text(4, kAlignCentre, line);
  if (r.DropStatus[0]) Text(5, kAlignCentre, r.DropStatus, kColourYellow);
  for (int i = 0; i < kPromptSlots; i++)
    if (r.Prompts[i][0]) Text(6 + i, kAlignLeft, r.Prompts[i], kColourCyan);
  int keys[12] = {};
  // Confirm is 0 for no question, 1 for abort and 2 for end. While a question is open, its two
  // keys replace the usual ones, so neither act happens on a single press.
  if (r.Confirm != 0) {
    Text(9, kAlignCentre, r.Confirm == 2 ? "Confirm End Mission" : "Confirm Abort Mission", kColourYellow);
    AddLskLabel(5, "<CANCEL");
    keys[4] = kStatusCancel;
    AddLskLabel(11, "CONFIRM>");
    keys[10] = kStatusConfirm;
  } else {
    // Offered only in sub-state 1; the key moves it to 2, which also takes the label away.
    if (r.SubState == 1) {
      AddLskLabel(4, "<AUTHORIZE");
      keys[3] = kStatusAuthorise;
    }
    AddLskLabel(10, "END MISSION>");
    keys[9] = kStatusEnd;
    AddLskLabel(6, "<ABORT");
    keys[5] = kStatusAbort;
  }
  BindLineSelectKeys(keys[0], keys[1], keys[2], keys[3], keys[4], keys[5], keys[6], keys[7], keys[8], keys[9], keys[10],
                     keys[11]);
  PageLive = 1;
}

void MissionStatusKeys(int code) {
  MissionRunRec& r = MissionRun;
  switch (code) {
    case kStatusCancel:
      r.Confirm = 0;
      break;
    case kStatusConfirm:
      if (r.Confirm == 2) {
        r.Confirm = 0;
        EndMission(kEndEnded);
        SetPage(10);
      } else if (r.Confirm == 1) {
        // Cleared before the mission is ended, so the question does not come up again on a later
        // visit.
        r.Confirm = 0;
        EndMission(kEndAborted);
        return;
      }
      break;
    case kStatusAuthorise:
      // Checked again, because the state may have moved on since the page was drawn.
      if (r.SubState == 1) r.SubState = 2;
      break;
    case kStatusEnd:
      // A completed mission has nothing left to lose, so it ends without the question.
      if (r.State == kMissionComplete) {
        EndMission(kEndEnded);
        SetPage(10);
      } else {
        r.Confirm = 2;
      }
      break;
    case kStatusAbort:
      r.Confirm = 1;
      break;
    default:
      break;
  }
  Redraw();
}

// ---- target marking -------------------------------------------------------------------------------
void TargetMarkingPage() {
  // Must run first: the names, roles and live keys below are read from the MarkingScan it fills.
  ScanMarkingTargets();
  const MissionRunRec& r = MissionRun;
  WritePageHeader(1, 1, "Target Marking", kPageTargetMarking);
  int keys[12] = {};
  AddLskText(1, kFontByRow, "<REPORT", r.ReportPending ? kColourGrey : kColourGreen);
  if (!r.ReportPending) keys[0] = 1;
  int friendly = MarkingScan.Friendly;
  // Without a friendly object in the scan the role is 0, and no mark or lase option appears.
  int role = friendly >= 0 ? MissionObject[friendly].Role : 0;
  if (friendly >= 0) Text(2, kAlignRight, MissionObject[friendly].Name);
  // An option that cannot be used now is drawn grey and left without a code, so pressing it does
  // nothing. Keys count from 1 and the array from 0.
  auto option = [&](int key, const char* label, int code, bool present) {
    bool live = present && !r.MarkerPending;
    AddLskText(key, kFontByRow, label, live ? kColourGreen : kColourGrey);
    if (live) keys[key - 1] = code;
  };
  // The friendly object's role sets what it can do: 12 offers marking, and 13 or more adds lasing.
  if (role > 11) {
    option(8, "MARK TARGET>", 2, MarkingScan.Target >= 0);
    option(9, "MARK THREAT>", 3, MarkingScan.Threat >= 0);
    option(10, "MARK FRIEND>", 4, friendly >= 0);
  }
  if (role > 12) {
    option(11, "LASE TARGET>", 5, MarkingScan.Target >= 0);
    option(12, "LASE THREAT>", 6, MarkingScan.Threat >= 0);
  }
  for (int i = 0; i < kPromptSlots; i++) {
    if (!r.Prompts[i][0]) continue;
    AddLskLabel(4 + i, r.Prompts[i]);
    // The prompts set by the routes take the left keys from the fourth down, with code 10 plus the
    // slot number.
    keys[3 + i] = 10 + i;
  }
  AddLskLabel(3, "<RETURN");
  keys[2] = 9;
  BindLineSelectKeys(keys[0], keys[1], keys[2], keys[3], keys[4], keys[5], keys[6], keys[7], keys[8], keys[9], keys[10],
                     keys[11]);
}

// ---- Choose Object ----------------------------------------------------------------------------------
void ChooseObjectPage() {
  ChooseObjectStateRec& s = ChooseObjectState;
  FillObjectList();
  WritePageHeader(s.SubPage + 1, PagesOf(s.Count, 8), "Choose Object", 73);
  char line[kScreenTextSize];
  std::snprintf(line, sizeof line, "<%s", s.Filter);
  AddLskLabel(1, line);
  AddLskLabel(7, s.Spawned && MissionRunCounters.ChosenObjectId != 0 ? "DESPAWN>" : "SPAWN>");
  for (int k = 0; k < 8 && s.First + k < s.Count; k++) {
    // Numbers run through the whole list, not the page, so the second page starts at 9. TypedEntry
    // expects this number.
    std::snprintf(line, sizeof line, " %d %s", s.First + k + 1, SimObjectDef[s.List[s.First + k]].Name);
    Text(3 + k, kAlignLeft, line);
  }
  AddLskLabel(12, "UPLINK SELECTION>");
  AddLskLabel(6, "<RETURN");
  // The bound codes are the cases of SpawnSelectedObject: 2 filter, 9 return, 3 spawn or despawn,
  // 1 uplink.
  BindLineSelectKeys(2, 0, 0, 0, 0, 9, 3, 0, 0, 0, 0, 1);
  BindPageKeys(6, 7, 0, 1);
}

// Handles every key of the Choose Object page, not just spawning.
void SpawnSelectedObject(int code) {
  ChooseObjectStateRec& s = ChooseObjectState;
  // Rebuilt first, so that a typed number is checked against the list for the current filter.
  FillObjectList();
  switch (code) {
    case 1: {
      int i = TypedEntry();
      if (i < 0) break;
      const SimObjectDefRec& d = SimObjectDef[s.List[i]];
      StartRouteRecording(d.Name, d.Type);
      SetPage(72);
      break;
    }
    case 2: {
      // A filter missing from the table, such as ALL, moves on to the first one; the last wraps
      // round to it.
      int next = 0;
      for (int f = 0; f < kFilterCount; f++)
        if (std::strcmp(s.Filter, kFilters[f]) == 0) next = (f + 1) % kFilterCount;
      std::snprintf(s.Filter, sizeof s.Filter, "%s", kFilters[next]);
      // The new list may be shorter than the old position.
      s.First = 0;
      s.SubPage = 0;
      break;
    }
    case 3:
      if (!s.Spawned) {
        int i = TypedEntry();
        if (i < 0) break;
        AircraftNowRec a = ReadAircraftNow();
        double lat = 0, lon = 0;
        DestinationPoint(a.Latitude, a.Longitude, 20.0, a.Heading, &lat, &lon);
        // Turns the object side-on to the aircraft: a heading of 300 gives 390, which wraps to 30.
        int heading = (static_cast<int>(a.Heading) + 90) % 360;
        CreateSimObject(SimObjectDefTitle(s.List[i]), lat, lon, a.Altitude, heading, 1, 0, kChosenObjectRequest);
        s.Spawned = 1;
      } else {
        if (MissionRunCounters.ChosenObjectId) RemoveSimObject(MissionRunCounters.ChosenObjectId);
        // Cleared along with Spawned, so the id of a removed object is not used again.
        MissionRunCounters.ChosenObjectId = 0;
        s.Spawned = 0;
      }
      break;
    case 6:
      if (s.First + 8 < s.Count) {
        s.First += 8;
        s.SubPage++;
      }
      break;
    case 7:
      if (s.First > 0) {
        // Does not go below the first entry, even from a position that is no multiple of 8.
        s.First = s.First >= 8 ? s.First - 8 : 0;
        if (s.SubPage > 0) s.SubPage--;
      }
      break;
    case 9:
      RouteBuilder.Recording = RouteBuilder.Recording ? RouteBuilder.Recording : 0;
      SetPage(72);
      break;
    default:
      break;
  }
  DrawVcduPage();
}

// ---- the selection on page 10 -----------------------------------------------------------------------

void DrawMissionSelection() { SelectMissionPage(); }
void MissionSelectionCode(int code) { SelectMissionKeys(code); }
void BuildMissionList() {
  // The old positions belong to the old list and might lie beyond the end of the new one.
  SelectMissionState = SelectMissionStateRec{};
  MissionsListed = BuildMissionArray(CurrentAirport.Icao, AircraftVolumeClass()) > 0 ? 1 : 0;
}
void CloseMissionSelection() { MissionSelectionShown = 0; }

// ---- the page cases ---------------------------------------------------------------------------------
int DrawMissionPage(int page) {
  if (CurrentDeliverable == Deliverable::Vcom) return 0;
  // Comes before the activity check, so the Choose Object page can be opened without a mission. A
  // result of 0 tells the caller that the page was not drawn here.
  if (page == 73) {
    ChooseObjectPage();
    return 1;
  }
  if (page == kPageTargetMarking && MissionFlight) {
    TargetMarkingPage();
    return 1;
  }
  if (!MissionPagesActive()) return 0;
  if (page == kPageMissionBriefing) {
    MissionBriefingPage();
    return 1;
  }
  if (page == kPageMissionStatus) {
    MissionStatusPage();
    return 1;
  }
  return 0;
}

int MissionPageCode(int page, int code) {
  if (CurrentDeliverable == Deliverable::Vcom) return 0;
  // Tested before the general check, in the same order as DrawMissionPage, so drawing and keys
  // agree on when the page is available.
  if (page == kPageTargetMarking && MissionFlight) {
    MarkTarget(code);
    return 1;
  }
  if (!MissionPagesActive()) return 0;
  if (page == kPageMissionBriefing) {
    MissionBriefingKeys(code);
    return 1;
  }
  if (page == kPageMissionStatus) {
    MissionStatusKeys(code);
    return 1;
  }
  return 0;
}

void ResetMissionPagesState() {
  SelectMissionState = SelectMissionStateRec{};
  ChooseObjectState = ChooseObjectStateRec{};
  MissionSelectionShown = 0;
  MissionsListed = 0;
}

}  // namespace vt
