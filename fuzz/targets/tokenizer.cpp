// The line tokenizer over a file: every line read at the reader's limit the first byte picks, and
// every scanner run over it to the line's end.
#include <cstring>

#include "Foundation/ConfigFiles.h"
#include "Foundation/Tokenizer.h"
#include "fuzz/FuzzTarget.h"

// Drives the tokenizer's global cursor and token through lines of the input, changing scanner at
// each step. The first byte only chooses settings and is not part of the file.
VT_FUZZ_TARGET(tokenizer) {
  vtfuzz::Prepare();
  vtfuzz::ResetConfig();
  if (size == 0) return 0;
  const int limits[] = {255, 1023, 80, 4, 1};
  // Remainder and quotient give independent choices: byte 7 selects limits[2], 80 characters, and
  // scanner 1, so a line starts with GetTokenN and goes on to GetValue.
  const int maxChars = limits[data[0] % 5];
  const int scanner = data[0] / 5;
  const char* path = "C:\\Sim\\Valtorine\\Config\\tokens.txt";
  if (!vtfuzz::PutFile(path, data + 1, size - 1)) return 0;
  vt::ReadFile in(path);
  if (!in.file) return 0;
  int lines = 0;
  while (vt::ReadLine(in.file, maxChars) >= 0 && ++lines < 4096) {
    for (int steps = 0; steps < vt::kLineBufferSize && !vt::CursorAtLineEnd(); ++steps) {
      int before = vt::Cursor;
      switch ((scanner + steps) % 9) {
        case 0: vt::GetToken(13); break;
        case 1: vt::GetTokenN(steps & 0xFF, 1 + steps % vt::kTokenSize); break;
        case 2: vt::GetValue(steps & 1); break;
        case 3: vt::GetSlashField(steps % 3); break;
        case 4: vt::GetColonField(steps % 3); break;
        case 5: vt::GetPipeField(steps & 1); break;
        case 6: vt::GetWord(steps & 1); break;
        case 7: vt::GetRestOfLine(steps & 1); break;
        default: vt::DecimalValue(vt::Token); vt::FractionValue(vt::Token); break;
      }
      char copy[vt::kTokenSize];
      vt::scpy(copy, sizeof copy, vt::Token);
      vt::TrimBlanks(copy);
      vt::UpperCase(copy);
      vt::BlanksToUnderscores(copy);
      vt::StepOverSeparator();
      if (vt::Cursor == before) vt::StepOverSeparator();
      // A scanner may leave the cursor where it was. If two separator steps do not move it either,
      // the line is given up instead of repeating until the step limit.
      if (vt::Cursor == before) break;
    }
  }
  return 0;
}
