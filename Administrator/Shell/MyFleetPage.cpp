// The My Fleet page.
#include "Administrator/Shell/MyFleetPage.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Administrator/Shell/AircraftScan.h"
#include "Administrator/Shell/DialogUtilities.h"
#include "Administrator/Shell/PageFields.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Profile.h"
#include "Platform/Api/Files.h"

namespace vt {

FleetListRec FleetList;

namespace {

constexpr int kActiveList = 1393, kInactiveList = 1394, kToInactive = 1395, kToActive = 1396, kCommit = 1397,
              kCancel = 1398;
constexpr int kFleetLineChars = 255;
constexpr const char* kWarnings[4] = {"", " [!]", " [!!]", " [!!!]"};

void OverridesFolder(char* out, size_t size) {
  std::snprintf(out, size, "%sValtorine\\Aircraft\\Overrides", SimRoot);
}

// One line of an override file, at most 255 characters; 0 at the end of the file.
int ReadFleetLine(vplat::File* file, char* line) {
  int n = 0, any = 0;
  for (;;) {
    int c = vplat::FileGetChar(file);
    if (c < 0) break;
    any = 1;
    if (c == '\n') break;
    if (c != '\r' && n < kFleetLineChars) line[n++] = static_cast<char>(c);
  }
  line[n] = 0;
  return any;
}

// The field at *at up to ':', '=', ',' or the line's end; *at steps over the separator.
void NextField(const char* line, int* at, char* out, int size, int upper) {
  int n = 0;
  while (line[*at] && !std::strchr(":=,", line[*at])) {
    char c = line[(*at)++];
    if (n < size - 1) out[n++] = upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
  }
  out[n] = 0;
  if (line[*at]) ++*at;
}

int AnyMarked() {
  for (int i = 0; i < FleetList.Count; ++i)
    if (FleetList.Entry[i].Marked) return 1;
  return 0;
}

void EnableCommit(vplat::WindowHandle page, int enabled) {
  vplat::ItemEnable(page, kCommit, enabled);
  vplat::ItemEnable(page, kCancel, enabled);
}

void Selected(vplat::WindowHandle page, int list) {
  const int other = list == kActiveList ? kInactiveList : kActiveList;
  vplat::ListSelect(page, other, -1);
  vplat::ItemEnable(page, kToInactive, 0);
  vplat::ItemEnable(page, kToActive, 0);
  const int at = vplat::ListSelected(page, list);
  const int count = list == kActiveList ? FleetList.ActiveCount : FleetList.InactiveCount;
  if (at >= 0 && at < count) vplat::ItemEnable(page, list == kActiveList ? kToInactive : kToActive, 1);
}

// "-->" (from the Active list) or "<--" (from the Inactive list).
void Move(vplat::WindowHandle page, int toInactive) {
  const int list = toInactive ? kActiveList : kInactiveList;
  const int at = vplat::ListSelected(page, list);
  const int count = toInactive ? FleetList.ActiveCount : FleetList.InactiveCount;
  if (at < 0 || at >= count) return;
  FleetEntry& e = FleetList.Entry[toInactive ? FleetList.ActiveMap[at] : FleetList.InactiveMap[at]];
  // A file shown on the other side because it is marked goes back unmarked.
  e.Marked = toInactive ? (e.Active ? 1 : 0) : (e.Active ? 0 : 1);
  vplat::ItemEnable(page, toInactive ? kToInactive : kToActive, 0);
  EnableCommit(page, AnyMarked());
  FillFleetLists(page);
}

void Commit(vplat::WindowHandle page) {
  int toActive = 0, toInactive = 0;
  for (int i = 0; i < FleetList.Count; ++i) {
    const FleetEntry& e = FleetList.Entry[i];
    if (!e.Marked) continue;
    (e.Active ? toInactive : toActive)++;
  }
  if (ShowBox(page, "Commit Changes?", vplat::kMbYesNo | vplat::kMbIconQuestion,
              "Aircraft to make Active: %d.\nAircraft to make Inactive: %d.", toActive, toInactive) != vplat::kIdYes) {
    return;  // the marks stay
  }
  for (int i = 0; i < FleetList.Count; ++i) {
    const FleetEntry& e = FleetList.Entry[i];
    if (!e.Marked) continue;
    char renamed[sizeof e.FileName];
    std::snprintf(renamed, sizeof renamed, "%s", e.FileName);
    size_t n = std::strlen(renamed);
    if (n >= 3) std::memcpy(renamed + n - 3, e.Active ? "off" : "cfg", 3);
    ShowBox(page, "Rename Detail", vplat::kMbOk | vplat::kMbIconInformation, "Renaming %s to %s", e.FileName, renamed);
    // Never onto a file that is there already: that file would be lost.
    int ok = !vplat::FileExists(renamed) && vplat::FileRenameOver(e.FileName, renamed) == 0;
    if (!ok) LogFormat("Fleet file not renamed: %s to %s", e.FileName, renamed);
    vplat::MessageBoxShow(page, ok ? "Successful Renaming" : "Failed Renaming", "Rename Result",
                          vplat::kMbOk | (ok ? vplat::kMbIconInformation : vplat::kMbIconError));
  }
  EnableCommit(page, 0);
  BuildFleetList();
  FillFleetLists(page);
}

void Initialise(vplat::WindowHandle page) {
  ReportWriteFailure();
  vplat::ListSelect(page, kActiveList, -1);
  vplat::ListSelect(page, kInactiveList, -1);
  if (FleetList.Count == 0) {
    for (int id : {kToInactive, kToActive, kCommit, kCancel}) vplat::ItemEnable(page, id, 0);
    BuildFleetList();
  }
  FillFleetLists(page);
}

void Command(vplat::WindowHandle page, uint32_t id, uint32_t code) {
  switch (id) {
    case kActiveList:
    case kInactiveList:
      if (code == vplat::kLbnSelChange) Selected(page, static_cast<int>(id));
      return;
    case kToInactive:
    case kToActive:
      Move(page, id == kToInactive);
      return;
    case kCommit:
      Commit(page);
      return;
    case kCancel:
      for (int i = 0; i < FleetList.Count; ++i) FleetList.Entry[i].Marked = 0;
      EnableCommit(page, 0);
      FillFleetLists(page);
      return;
    default:
      return;
  }
}

}  // namespace

int ReadFleetFile(const char* path, int active) {
  if (FleetList.Count >= kMaxFleetEntries) return 0;
  vplat::File* file = vplat::FileOpen(path, "r");
  if (!file) return 0;
  char line[kFleetLineChars + 1];
  char name[256] = "";
  int found = 0;
  int32_t gross = 0, empty = 0;
  while (ReadFleetLine(file, line)) {
    if (std::strlen(line) < 2 || line[0] == ';') continue;
    int at = 0;
    char key[64], value[256];
    NextField(line, &at, key, sizeof key, 1);
    if (std::strcmp(key, "NAME") == 0) {
      NextField(line, &at, value, sizeof value, 0);
      std::snprintf(name, sizeof name, "%s", value);
      found = 1;
    } else if (std::strcmp(key, "MAXGROSSWEIGHT") == 0) {
      NextField(line, &at, value, sizeof value, 0);
      gross = static_cast<int32_t>(std::atol(value));
    } else if (std::strcmp(key, "EMPTYWEIGHT") == 0) {
      NextField(line, &at, value, sizeof value, 0);
      empty = static_cast<int32_t>(std::atol(value));
    }
  }
  vplat::FileClose(file);
  if (!found) return 0;
  FleetEntry& e = FleetList.Entry[FleetList.Count++];
  e = FleetEntry{};
  e.Active = active;
  e.Warning = (gross < 500 ? 1 : 0) + (empty < 200 ? 2 : 0);
  std::snprintf(e.FileName, sizeof e.FileName, "%s", path);
  std::snprintf(e.DisplayName, sizeof e.DisplayName, "%s", name);
  return 1;
}

void BuildFleetList() {
  FleetList.Count = 0;
  char folder[kPathSize + 40];
  OverridesFolder(folder, sizeof folder);
  const struct {
    const char* Pattern;
    int Active;
  } kinds[] = {{"*.cfg", 1}, {"*.off", 0}};
  for (const auto& k : kinds) {
    for (const std::string& name : ListFolderNames(folder, k.Pattern, 0)) {
      if (FleetList.Count >= kMaxFleetEntries) return;
      char path[kPathSize + 300];
      std::snprintf(path, sizeof path, "%s\\%s", folder, name.c_str());
      if (std::strlen(path) >= sizeof FleetList.Entry[0].FileName) continue;
      ReadFleetFile(path, k.Active);
    }
  }
}

void FillFleetLists(vplat::WindowHandle page) {
  FleetListRec& f = FleetList;
  vplat::ListClear(page, kActiveList);
  vplat::ListClear(page, kInactiveList);
  f.ActiveCount = f.InactiveCount = 0;
  for (int i = 0; i < f.Count; ++i) {
    const FleetEntry& e = f.Entry[i];
    char text[300];
    std::snprintf(text, sizeof text, "%s%s", e.DisplayName, kWarnings[e.Warning & 3]);
    if (e.Active != e.Marked) {
      vplat::ListAdd(page, kActiveList, text);
      f.ActiveMap[f.ActiveCount++] = i;
    } else {
      vplat::ListAdd(page, kInactiveList, text);
      f.InactiveMap[f.InactiveCount++] = i;
    }
  }
}

intptr_t VT_WINDOW_CALL MyFleetPageProc(vplat::WindowHandle page, uint32_t message, uintptr_t wParam, intptr_t lParam) {
  static constexpr PageHandlers kHandlers = {Initialise, Command, nullptr, nullptr};
  return DispatchPageMessage(kHandlers, page, message, wParam, lParam);
}

void ResetMyFleetState() { std::memset(&FleetList, 0, sizeof FleetList); }

}  // namespace vt
