// The two panel readers: CheckPanelInstalled adds an aircraft panel to the table and tells whether
// the VCDU window is in it; ReadPanelWindows lists a panel's windows for the install dialog.
#include <cctype>
#include <cstdio>
#include <cstring>

#include "Installer/AircraftScan.h"
#include "Installer/InstallerText.h"

namespace vinst {

// Reads panel.cfg files line by line and gathers what the installer needs from them: whether a
// panel holds a VCDU gauge and in which window, and a panel's windows, main size and highest
// ZORDER. CheckPanelInstalled fills rows of AircraftTable, and the PanelPath it stores there is
// what ReadPanelWindows opens to fill PanelWindows. FindInstalledWindow works from a path alone
// and touches neither table. An ALIAS line can make a reader close the current file and go on in
// the panel it names, once IsRelativeName has accepted the name.
PanelWindowsRec PanelWindows;

namespace {

// The whole token has to match, so 244771 is not taken for 24477.
bool IsVcduIdent(Cursor& c) {
  StepOver(c);
  char value[kTokenChars + 1];
  NextToken(c, value, 0);
  return std::strcmp(value, "24477") == 0 || std::strcmp(value, "14477") == 0;
}

// The ALIAS value of the line (key already read), "" when none.
void AliasValue(Cursor& c, char* out) {
  StepOver(c);
  NextToken(c, out, 0);
}

}  // namespace

// Refuses ".." anywhere, any colon and a leading slash or backslash, because the name is joined to
// PlaneFolder next. B737\panel passes; ..\B737 and C:\B737 do not. An empty text passes, so the
// callers test for that first.
bool IsRelativeName(const char* text, const char* what) {
  bool bad = std::strstr(text, "..") || std::strchr(text, ':') || text[0] == '\\' || text[0] == '/';
  if (bad) VI_LOG("%s %s names a folder outside its own - ignored\n", what, text);
  return !bad;
}

// The alias counts from PlaneFolder, not from the folder of the panel that names it: B737\panel
// leads to B737\panel\panel.cfg below PlaneFolder.
void AliasPanelPath(char* out, int size, const char* alias) {
  char folder[kPathChars];
  JoinPath(folder, sizeof folder, InstallerState.PlaneFolder, alias);
  JoinPath(out, size, folder, "panel.cfg");
}

// Returns the number of the first window with a VCDU IDENT, -1 when there is none, and -2 when a
// panel cannot be opened or an alias is refused. On success path names the file that was read
// last, which after an alias is not panelPath.
int FindInstalledWindow(const char* panelPath, char* path, int size) {
  scpy_s(path, size, panelPath);
  TextFile t;
  if (!OpenText(t, path, kShortLine)) return -2;
  int window = -1, installed = -1, aliases = 0;
  while (true) {
    if (!NextLine(t)) break;
    Cursor c{t.Text, 0};
    char key[kTokenChars + 1];
    NextToken(c, key, 1);
    // At most eight aliases are followed, which ends the chase when two panels name each other. A
    // ninth ALIAS line is passed over and the rest of that file is read.
    if (std::strcmp(key, "ALIAS") == 0 && aliases < 8) {
      char alias[kTokenChars + 1];
      AliasValue(c, alias);
      if (!alias[0]) continue;
      if (!IsRelativeName(alias, "ALIAS")) {
        CloseText(t);
        return -2;
      }
      char next[kPathChars];
      AliasPanelPath(next, sizeof next, alias);
      CloseText(t);
      if (!OpenText(t, next, kShortLine)) return -2;
      scpy_s(path, size, next);
      // Sections seen so far belong to the file just left, so neither the window nor a match
      // carries over.
      window = -1;
      installed = -1;
      ++aliases;
    } else if (Begins(key, "[WINDOW") && std::strcmp(key, "[WINDOW TITLES]") != 0) {
      // "[WINDOW" is seven characters long, so the digits of [WINDOW03] start at index 7 and give
      // 3.
      window = WindowNumberAfter(key, 7);
    } else if (std::strcmp(key, "IDENT") == 0 && window >= 0 && installed < 0 && IsVcduIdent(c)) {
      installed = window;
    }
  }
  CloseText(t);
  return installed;
}

// Manufacturer, type and panel reference together identify a row, so a candidate that matches all
// three updates that row instead of adding one. A new row is stored only if its panel has [WINDOW
// TITLES] or an alias that opens.
void CheckPanelInstalled(const AircraftCandidate& a) {
  if (!a.Manufacturer[0] || !a.Type[0] || !a.PanelFlag) return;
  AircraftTableRec& table = AircraftTable;
  int index = -1;
  for (int i = 0; i < table.Count && index < 0; ++i) {
    const AircraftEntry& e = table.Rows[i];
    if (std::strcmp(e.Manufacturer, a.Manufacturer) == 0 && std::strcmp(e.Type, a.Type) == 0 &&
        std::strcmp(e.PanelReference, a.PanelReference) == 0)
      index = i;
  }
  bool isNew = index < 0;
  if (isNew) {
    // This test also keeps the copy below, which reads Rows[Count] for a new row, inside the
    // array.
    if (table.Count >= kMaxAircraft) {
      VI_LOG("The aircraft list is full (%d rows) - %s not listed\n", kMaxAircraft, a.FolderPath);
      return;
    }
    index = table.Count;
  }
  // A new row is filled in a copy and only stored when its panel is found.
  AircraftEntry e = table.Rows[index];
  if (isNew) {
    std::memset(&e, 0, sizeof e);
    scpy_s(e.FolderPath, sizeof e.FolderPath, a.FolderPath);
    scpy_s(e.FolderName, sizeof e.FolderName, a.FolderName);
    e.AliasTwin = -1;
  }
  scpy_s(e.Title, sizeof e.Title, a.FolderName);
  scpy_s(e.Manufacturer, sizeof e.Manufacturer, a.Manufacturer);
  scpy_s(e.Type, sizeof e.Type, a.Type);
  scpy_s(e.PanelReference, sizeof e.PanelReference, a.PanelReference);
  char path[kPathChars], folder[kPathChars];
  JoinPath(folder, sizeof folder, e.FolderPath, "panel");
  if (e.PanelReference[0]) {
    char withRef[kPathChars];
    // Reference 2 turns the folder into panel.2; without a reference it stays panel.
    std::snprintf(withRef, sizeof withRef, "%s.%s", folder, e.PanelReference);
    scpy_s(folder, sizeof folder, withRef);
  }
  JoinPath(path, sizeof path, folder, "panel.cfg");
  VI_LOG("Panel.cfg opening: %s\n", path);
  TextFile t;
  if (!OpenText(t, path, kShortLine)) {
    VI_LOG("Failed to open - ignoring aircraft!\n");
    return;
  }
  int found = isNew ? 0 : 1;
  if (isNew) {
    e.Installed = 0;
    e.Aliased = 0;
    e.AliasTarget[0] = 0;
  }
  if (t.Wide) VI_LOG("Panel is Unicode.\n");
  int window = 0;
  bool reading = true;
  while (reading && NextLine(t)) {
    Cursor c{t.Text, 0};
    char key[kTokenChars + 1];
    NextToken(c, key, 1);
    if (std::strcmp(key, "[WINDOW TITLES]") == 0) {
      found = 1;
    } else if (Begins(key, "[WINDOW")) {
      window = WindowNumberAfter(key, 7);
    } else if (std::strcmp(key, "IDENT") == 0) {
      if (IsVcduIdent(c)) {
        e.Installed = 1;
        e.InstalledWindow = window;
      }
    } else if (std::strcmp(key, "[FLTSIM]") == 0) {
      // An alias that opens sets found, which ends this loop, and the outer loop carries on with
      // the aliased file in the same t. With found set, no second alias is followed.
      while (!found && NextLine(t)) {
        Cursor f{t.Text, 0};
        NextToken(f, key, 1);
        if (std::strcmp(key, "ALIAS") != 0) continue;
        char alias[kTokenChars + 1];
        AliasValue(f, alias);
        if (!alias[0]) continue;
        VI_LOG("Panel Alias found. Closing main panel.\n");
        CloseText(t);
        if (!IsRelativeName(alias, "ALIAS")) {
          reading = false;
          break;
        }
        AliasPanelPath(path, sizeof path, alias);
        VI_LOG("Aliased Panel.cfg opening: %s\n", path);
        if (!OpenText(t, path, kShortLine)) {
          VI_LOG("Failed to open aliased panel!\n");
          reading = false;
          break;
        }
        e.Aliased = 1;
        scpy_s(e.AliasTarget, sizeof e.AliasTarget, alias);
        found = 1;
        if (t.Wide) VI_LOG("Aliased panel is Unicode.\n");
      }
    }
  }
  VI_LOG("Closing panel(s).\n");
  CloseText(t);
  if (!found) return;
  scpy_s(e.PanelPath, sizeof e.PanelPath, path);
  table.Rows[index] = e;
  if (isNew) table.Count++;
}

void ReadPanelWindows(const AircraftEntry& entry) {
  PanelWindowsRec& p = PanelWindows;
  // Cleared before the open, so a panel that cannot be opened leaves an empty list.
  p.Count = 0;
  TextFile t;
  if (!OpenText(t, entry.PanelPath, kShortLine)) return;
  int window = -1, inMain = 0, aliases = 0;
  while (NextLine(t)) {
    Cursor c{t.Text, 0};
    char key[kTokenChars + 1];
    NextToken(c, key, 1);
    if (std::strcmp(key, "ALIAS") == 0) {
      char alias[kTokenChars + 1];
      AliasValue(c, alias);
      if (!alias[0]) continue;
      CloseText(t);
      char path[kPathChars];
      // Here a ninth alias ends the reading; the windows listed up to then stay.
      if (aliases++ >= 8 || !IsRelativeName(alias, "ALIAS")) return;
      AliasPanelPath(path, sizeof path, alias);
      if (!OpenText(t, path, kShortLine)) return;
    } else if (std::strcmp(key, "[WINDOW TITLES]") == 0) {
    } else if (std::strlen(key) > 7 && Begins(key, "WINDOW") && std::isdigit(static_cast<unsigned char>(key[6])) &&
               std::isdigit(static_cast<unsigned char>(key[7]))) {
      // Titles beyond kMaxPanelWindows are dropped, but reading goes on for the sizes and ZORDER
      // values.
      if (p.Count >= kMaxPanelWindows) continue;
      PanelWindow& w = p.Windows[p.Count++];
      w.Number = WindowNumberAfter(key, 6);
      StepOver(c);
      char title[kTokenChars + 1];
      NextToken(c, title, 0);
      scpy_s(w.Title, sizeof w.Title, title);
      w.Listed = 1;
    } else if (std::strlen(key) > 9 && Begins(key, "[WINDOW")) {
      // The length test asks for two digits, as [WINDOW00] has ten characters. [WINDOW TITLES]
      // would pass it as well, which is why the empty branch above catches that key first.
      window = WindowNumberAfter(key, 7);
      inMain = window == 0;
    } else if (std::strcmp(key, "SIZE_MM") == 0 && inMain) {
      StepOver(c);
      char value[kTokenChars + 1];
      NextToken(c, value, 0);
      p.MainWidth = LeadingNumber(value);
      StepOver(c);
      NextToken(c, value, 0);
      p.MainHeight = LeadingNumber(value);
    } else if (std::strcmp(key, "NOMENU") == 0 && window > 0) {
      StepOver(c);
      char value[kTokenChars + 1];
      NextToken(c, value, 0);
      // This reaches only windows whose title line came earlier in the reading. The window keeps
      // its place in the list and just loses its Listed mark.
      if (LeadingNumber(value) != 0)
        for (int i = 0; i < p.Count; ++i)
          if (p.Windows[i].Number == window) p.Windows[i].Listed = 0;
    } else if (std::strcmp(key, "ZORDER") == 0) {
      StepOver(c);
      char value[kTokenChars + 1];
      NextToken(c, value, 0);
      int z = LeadingNumber(value);
      if (z > p.HighestZOrder) p.HighestZOrder = z;
    }
  }
  CloseText(t);
}

}  // namespace vinst
