// InstallVCDU and RemoveVCDU: the copy of a panel configuration with the VCDU window and FDR gauge
// put in or taken out, written beside the old panel and moved in once it is complete.
#include "Installer/PanelEdit.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Installer/InstallerText.h"
#include "Platform/Api/Dialogs.h"
#include "Platform/Api/Files.h"

namespace vinst {

// Installs or removes the VCDU by copying a panel file line by line into a new file and swapping
// that in. InstallVCDU and RemoveVCDU find the current VCDU window, then hand ReplacePanel an Edit
// with CopyInstalling or CopyRemoving as its copy routine. Both routines renumber the windows
// behind the changed one, in the title list and in the section headers alike, and copy other lines
// byte for byte. The old panel is backed up before the swap, and until the swap the target itself
// is not touched. InstallChoices holds the dialog's answers and must be filled before InstallVCDU
// runs.
InstallChoicesRec InstallChoices;

namespace {

// The mark must be the very first character; a line with blanks before it is handled as an
// ordinary line.
bool IsComment(const TextFile& t) { return t.Text[0] == ';' || (t.Text[0] == '/' && t.Text[1] == '/'); }

// Where the key starts in the view (leading blanks and tabs skipped).
int KeyStart(const TextFile& t) {
  // NextToken trims the same blanks from the key, so adding this start turns an offset in the key
  // into one in the view: in "  Window05=x" offset 6 is index 8.
  int i = 0;
  while (t.Text[i] == ' ' || t.Text[i] == '\t') ++i;
  return i;
}

// The line with the window number at `offset` of its key changed to `number`, the rest kept.
void WriteRenumbered(TextWriter& out, const TextFile& t, int offset, int number) {
  std::string raw;
  // A line without a digit at that place is copied unchanged rather than dropped.
  if (RenumberAt(t, &raw, KeyStart(t) + offset, number)) WriteRaw(out, raw);
  else WriteRaw(out, t.Raw);
}

void WriteHeld(TextWriter& out, std::vector<std::string>& held) {
  for (const std::string& line : held) WriteRaw(out, line);
  held.clear();
}

// The text after the '=' of the line, read with NextToken.
void ValueOf(Cursor& c, char* out, int mode) {
  // The cursor must still stand where NextToken stopped after the key.
  StepOver(c);
  NextToken(c, out, mode);
}

struct Failure {
  char Text[600];
};

// The format may name one or both texts, as surplus arguments are ignored. The message is kept for
// TellUser.
void Fail(Failure& f, const char* format, const char* a, const char* b = "") {
  std::snprintf(f.Text, sizeof f.Text, format, a, b);
  // Logged through "%s", so that a percent sign in a path is not read as a format.
  VI_LOG("%s", f.Text);
}

using CopyRoutine = void (*)(TextFile& in, TextWriter& out, void* context);

// The pointers are borrowed: the target and the context must live until ReplacePanel returns.
// Context must be of the type that Copy casts it to, since the compiler cannot check this.
struct Edit {
  const char* Target;
  const char* BackupSuffix;
  const char* DeletedLog;  // "Existing backup panel file %s was deleted\n"
  const char* BackupLog;   // "Could not create backup panel %s from %s\n"
  CopyRoutine Copy;
  void* Context;
};

// Writes the new panel beside the target, keeps the old one under the backup name, moves the new
// one in. kPanelDone, or the failure's result with f filled in (the target is then unchanged).
int ReplacePanel(const Edit& e, Failure& f) {
  TextFile in;
  if (!OpenText(in, e.Target, kShortLine)) {
    Fail(f, "Could not open %s\n", e.Target);
    return kPanelNoFile;
  }
  // The extra room takes the suffixes whole: a path of at most 259 characters plus 8 for
  // ".vlr_new" or 22 for "_before_vlr_remove.cfg". A longer suffix may need larger buffers.
  char fresh[kPathChars + 16], backup[kPathChars + 32];
  std::snprintf(fresh, sizeof fresh, "%s.vlr_new", e.Target);
  std::snprintf(backup, sizeof backup, "%s%s", e.Target, e.BackupSuffix);
  TextWriter out;
  if (!CreateText(out, fresh, in.Wide)) {
    CloseText(in);
    Fail(f, "Could not open %s for writing\n", fresh);
    return kPanelNoFile;
  }
  e.Copy(in, out, e.Context);
  // Both files are closed before the rename below, as Windows normally refuses to replace a file
  // that is still open.
  CloseText(in);
  // Write errors during the copy, such as a full disk, come to light here, before the backup or
  // the panel is touched.
  if (!FinishText(out)) {
    vplat::FileDelete(fresh);
    Fail(f, "Could not write the new panel %s\n", fresh);
    return kPanelNoFile;
  }
  // The backup is replaced in one step (the copy is renamed over the old backup), so a run stopped
  // here never leaves the panel without a backup.
  const bool hadBackup = vplat::FileExists(backup) == 1;
  // The backup is taken from the old panel and so has to come before the rename.
  if (vplat::FileCopy(e.Target, backup, 1) != 0) {
    vplat::FileDelete(fresh);
    Fail(f, e.BackupLog, backup, e.Target);
    return kPanelNoBackup;
  }
  if (hadBackup) VI_LOG(e.DeletedLog, backup);
  // The one step that changes the target; until it succeeds the old panel is still in place.
  if (vplat::FileRenameOver(fresh, e.Target) != 0) {
    vplat::FileDelete(fresh);
    Fail(f, "Could not replace %s with the new panel %s\n", e.Target, fresh);
    return kPanelNoFile;
  }
  return kPanelDone;
}

void TellUser(const char* action, const char* panel, const Failure& f, const char* caption) {
  char text[1200];
  // The last sentence of the message holds because each failure of ReplacePanel leaves the target
  // unchanged; a new failure path must keep to that.
  std::snprintf(text, sizeof text, "The VCDU could not be %s\n%s\n\n%s\nThe panel was left as it was.", action, panel,
                f.Text);
  vplat::MessageBoxShow(InstallerState.MainWindow, text, caption, vplat::kMbOk | vplat::kMbIconError);
}

// ---- install -------------------------------------------------------------------------------------

struct InstallCopy {
  // The window chosen in the dialog; the VCDU becomes W + 1.
  int W;
  // With FS9 the FDR gauge also goes into [Window00].
  int Fs9;
  const char* Module;
  int Width, Height;
  int ZOrder, Special;
};

void WriteNewWindow(TextWriter& out, const InstallCopy& c) {
  char text[128];
  WritePanelLine(out, "\n//--------------------------------------------------------");
  // For W = 4 this gives "[Window05]". The line feed in front sets the section apart from the text
  // before it.
  std::snprintf(text, sizeof text, "\n[Window%02d]\n", c.W + 1);
  WritePanelLine(out, text);
  std::snprintf(text, sizeof text, "size_mm=%d,%d\n", c.Width, c.Height);
  WritePanelLine(out, text);
  WritePanelLine(out, "position=8\n");
  WritePanelLine(out, "visible=0\n");
  WritePanelLine(out, "ident=24477\n");
  if (c.ZOrder) {
    std::snprintf(text, sizeof text, "zorder = %d\n", c.ZOrder);
    WritePanelLine(out, text);
  }
  if (c.Special) WritePanelLine(out, "type=special\n");
  // The gauge gets the same width and height as size_mm above, so it fills the window.
  std::snprintf(text, sizeof text, "gauge00=%s!ACARS,1,1,%d,%d\n", c.Module, c.Width, c.Height);
  WritePanelLine(out, text);
  WritePanelLine(out, "\n\n");
}

void WriteFdrLine(TextWriter& out, const InstallCopy& c, int highest) {
  char text[64];
  // One above the highest gauge number: after gauge12 comes gauge13. A section without gauges has
  // highest 0 and gets gauge01.
  std::snprintf(text, sizeof text, "gauge%02d=%s!FDR,1,1,1,1\n\n", highest + 1, c.Module);
  WritePanelLine(out, text);
}

bool IsGaugeKey(const char* key) {
  if (!Begins(key, "GAUGE")) return false;
  int digits = 0;
  while (std::isdigit(static_cast<unsigned char>(key[5 + digits]))) ++digits;
  // "GAUGE00" and "GAUGE105" count; "GAUGE1" and "GAUGE00X" do not.
  return (digits == 2 || digits == 3) && key[5 + digits] == 0;
}

void CopyInstalling(TextFile& in, TextWriter& out, void* context) {
  const InstallCopy& c = *static_cast<const InstallCopy*>(context);
  // state is 1 in the title list and 2 from the first window section on. pending means the new
  // section is due at the next header, written that it is in the file. fdrOpen marks a section
  // still waiting for its FDR line, with highest its top gauge number so far. titled means the
  // menu entry was written.
  int state = 0, pending = 0, written = 0, fdrOpen = 0, highest = 0, titled = 0;
  std::vector<std::string> held;
  while (NextLine(in)) {
    if (IsComment(in)) {
      // Comments wait for the line after them: if that is a header, the inserted text goes before
      // them and they stay with the header they introduce.
      held.push_back(in.Raw);
      continue;
    }
    Cursor cur{in.Text, 0};
    char key[kTokenChars + 1];
    NextToken(cur, key, 1);
    if (std::strcmp(key, "[WINDOW TITLES]") == 0) {
      state = 1;
      WriteRaw(out, in.Raw);
      continue;
    }
    // Comes before the new window is written, because the FDR line belongs to the section that
    // ends here; after the new header it would fall into the VCDU window.
    if (fdrOpen) {
      if (key[0] == '[') {
        WriteFdrLine(out, c, highest);
        VI_LOG("FDR being added as Gauge%d\n", highest + 1);
        fdrOpen = 0;
      } else if (IsGaugeKey(key)) {
        int n = std::atoi(key + 5);
        // Gauges may stand out of order, so the highest number is kept, not the last.
        if (n > highest) highest = n;
      }
    }
    if (pending && key[0] == '[') {
      WriteNewWindow(out, c);
      pending = 0;
      written = 1;
    }
    // Follows both insertions, so that held comments come directly before the current line.
    WriteHeld(out, held);
    if (state == 1 && Begins(key, "WINDOW")) {
      int n = WindowNumberAfter(key, 6);
      // With W = 3, Window03 is kept, "Window04=VCDU" is added after it, and the old Window04 and
      // later titles move up by one.
      if (n == c.W) {
        WriteRaw(out, in.Raw);
        VI_LOG("Menu item for VCDU being added at Window%02d\n", c.W + 1);
        char entry[32];
        std::snprintf(entry, sizeof entry, "Window%02d=VCDU\n", c.W + 1);
        WritePanelLine(out, entry);
        titled = 1;
        continue;
      }
      if (n > c.W) {
        char title[kTokenChars + 1];
        // The title is read for the log alone; the line written comes from the raw bytes.
        ValueOf(cur, title, 0);
        VI_LOG("Menu item for %s being moved to Window%02d\n", title, n + 1);
        WriteRenumbered(out, in, 6, n + 1);
        continue;
      }
    } else if (Begins(key, "[WINDOW")) {
      int n = WindowNumberAfter(key, 7);
      state = 2;
      if (n == c.W) {
        VI_LOG("VCDU added to Window%02d\n", n + 1);
        if (!written) pending = 1;
      } else if (n > c.W) {
        VI_LOG("Window%02d being moved to Window%02d\n", n, n + 1);
        WriteRenumbered(out, in, 7, n + 1);
        // Covers a chosen window without a section: with W = 3 and sections 02 and 05, the latter
        // becomes 06 and the new Window04 follows it.
        if (!written) pending = 1;
        continue;
      }
    }
    if (std::strcmp(key, "[VCOCKPIT01]") == 0 || (c.Fs9 && std::strcmp(key, "[WINDOW00]") == 0)) {
      fdrOpen = 1;
      // Each section that takes an FDR gauge has its own numbering.
      highest = 0;
    }
    WriteRaw(out, in.Raw);
  }
  // A chosen window that has a title but no section of its own (nor any window after it) still
  // gets the new window, so that its title entry names a window.
  if (pending || (titled && !written)) WriteNewWindow(out, c);
  if (fdrOpen) {
    WriteFdrLine(out, c, highest);
    VI_LOG("FDR added as Gauge%d\n", highest + 1);
  }
  // Comments at the very end have no line after them to bring them out, so they are written here.
  WriteHeld(out, held);
}

// ---- remove --------------------------------------------------------------------------------------

constexpr const char* kFdrValues[] = {"VCOM!FDR",    "VCDU!FDR",   "VCOM9!FDR", "VCDU9!FDR",  "VCDU92!FDR",
                                      "VCDU9B!FDR",  "VCDU92B!FDR", "VCDUB!FDR", "VCDU2!FDR", "VCDU2B!FDR"};

void CopyRemoving(TextFile& in, TextWriter& out, void* context) {
  // The number of the window to remove. With r = 4, the title and section of Window04 are dropped
  // and Window05 becomes Window04.
  const int r = *static_cast<const int*>(context);
  int state = 0, skipping = 0;
  std::vector<std::string> held;  // comment lines met while skipping
  while (NextLine(in)) {
    Cursor cur{in.Text, 0};
    char key[kTokenChars + 1];
    NextToken(cur, key, 1);
    if (skipping) {
      if (key[0] != '[') {
        // Comments directly before the header that ends the section belong to the next window.
        if (IsComment(in)) held.push_back(in.Raw);
        else held.clear();
        continue;
      }
      // The header that ended the skipping is not consumed; it goes on through the tests below, as
      // it may need a new number itself.
      skipping = 0;
      WriteHeld(out, held);
    }
    if (std::strcmp(key, "[WINDOW TITLES]") == 0) {
      state = 1;
      WriteRaw(out, in.Raw);
      continue;
    }
    if (Begins(key, "GAUGE")) {
      char value[kTokenChars + 1];
      // The value ends at the first comma and is upper-cased: "gauge13=vcdu!FDR,1,1,1,1" is
      // compared as "VCDU!FDR". The match must be exact.
      ValueOf(cur, value, 1);
      bool fdr = false;
      for (const char* v : kFdrValues) fdr = fdr || std::strcmp(value, v) == 0;
      if (fdr) {
        VI_LOG("%s detected\n", value);
        // FDR lines are dropped in whatever section they stand, and the other gauges keep their
        // numbers.
        continue;
      }
    }
    if (state == 1 && Begins(key, "WINDOW")) {
      int n = WindowNumberAfter(key, 6);
      if (n == r) {
        VI_LOG("Removing Window%02d menu item\n", n);
        continue;
      }
      if (n > r) {
        WriteRenumbered(out, in, 6, n - 1);
        VI_LOG("Reallocating Window%02d menu item as Window%02d\n", n, n - 1);
        continue;
      }
    }
    if (Begins(key, "[WINDOW")) {
      int n = WindowNumberAfter(key, 7);
      state = 2;
      if (n == r) {
        VI_LOG("Removing VCDU Window%02d\n", n);
        // The header is left out here, the rest of the section by the test at the top of the loop.
        skipping = 1;
        continue;
      }
      if (n > r) {
        VI_LOG("Reallocating panel Window%02d as Window%02d\n", n, n - 1);
        WriteRenumbered(out, in, 7, n - 1);
        continue;
      }
    }
    WriteRaw(out, in.Raw);
  }
}

}  // namespace

void VcduWindowSize(int mainWidth, int screenWidth, int* width, int* height) {
  double wf = 0.28, hf = 1.554;
  // At 1280, and for a width that is zero or negative, the factors stay as they are, which also
  // avoids a division by zero. A main width of 1000 gives 280 by 435 at 1280. At 1920 the width
  // factor shrinks and the height factor grows by half, giving 186 by 433; the height is worked
  // out from the already truncated width.
  if (screenWidth != 1280 && screenWidth > 0) {
    wf = 0.28 * (1280.0 / screenWidth);
    hf = 1.554 * (screenWidth / 1280.0);
  }
  *width = static_cast<int>(mainWidth * wf);
  *height = static_cast<int>(*width * hf);
}

int InstallVCDU(const AircraftEntry& entry, int window) {
  const InstallChoicesRec& ch = InstallChoices;
  VI_LOG("Request to install %s into %s at window%02d\n", ch.Module, entry.PanelPath, window + 1);
  char target[kPathChars];
  // Fills target with the file that is then edited. -2 means it could not be opened, 0 or more is
  // the window that has the VCDU already, and another negative value means there is none.
  int installed = FindInstalledWindow(entry.PanelPath, target, sizeof target);
  Failure f{};
  int result;
  if (installed == -2) {
    Fail(f, "Could not open %s\n", target);
    result = kPanelNoFile;
  } else if (installed >= 0) {
    char number[16];
    std::snprintf(number, sizeof number, "%02d", installed);
    Fail(f, "The VCDU is in %s already (Window%s) - not installed again\n", target, number);
    result = kPanelRefused;
  } else {
    InstallCopy c{window, InstallerState.Generation == 9, ch.Module, 0, 0, ch.ZOrder, ch.Special};
    // MainWidth comes from the last ReadPanelWindows, so that call must have been made for this
    // same aircraft first.
    VcduWindowSize(PanelWindows.MainWidth, ch.ScreenWidth, &c.Width, &c.Height);
    Edit e{target, "_before_vlr.cfg", "Existing backup panel file %s was deleted\n",
           "Could not create backup panel %s from %s\n", CopyInstalling, &c};
    result = ReplacePanel(e, f);
  }
  if (result != kPanelDone) {
    TellUser("installed into", target, f, "Install Error");
    return result;
  }
  VI_LOG("InstallVCDU completed - assume success\n");
  return kPanelDone;
}

int RemoveVCDU(const AircraftEntry& entry) {
  char start[kPathChars], target[kPathChars];
  // A row with an alias target is followed to the panel it stands for, and the change is made
  // there.
  if (entry.AliasTarget[0]) AliasPanelPath(start, sizeof start, entry.AliasTarget);
  else scpy_s(start, sizeof start, entry.PanelPath);
  // The window is read from the panel as it is now, not from the last list.
  int r = FindInstalledWindow(start, target, sizeof target);
  // Window00 in this log line may also mean that no VCDU window was found.
  VI_LOG("Request to remove VCDU from %s at Window%02d\n", target, r < 0 ? 0 : r);
  Failure f{};
  int result;
  if (r == -2) {
    Fail(f, "Could not open %s\n", target);
    result = kPanelNoFile;
  } else if (r < 0) {
    Fail(f, "There is no VCDU window in %s - nothing removed\n", target);
    result = kPanelRefused;
  } else {
    // The suffix differs from the one used for installs, so a removal does not overwrite the
    // backup made before the install.
    Edit e{target, "_before_vlr_remove.cfg", "Existing panel remove file %s was deleted\n",
           "Could not create panel remove file %s from %s\n", CopyRemoving, &r};
    result = ReplacePanel(e, f);
  }
  if (result != kPanelDone) {
    TellUser("removed from", target, f, "Remove Error");
    return result;
  }
  VI_LOG("RemoveVCDU completed - assume success\n");
  return kPanelDone;
}

}  // namespace vinst
