// One fuzz target per reader that takes outside bytes. A target is written once as
//
//   VT_FUZZ_TARGET(name) { ... use data and size ... return 0; }
//
// and built two ways: with clang and libFuzzer as its own program (build/fuzz, `make fuzz`), where
// the body is LLVMFuzzerTestOneInput, and into the host test build's fuzz_replay program, where the
// body is registered by name so that `make test` replays every kept input through the same code.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Foundation/Profile.h"    // SimRoot, ConfigFilePath, kPathSize: every target builds paths
#include "Foundation/Tokenizer.h"  // scpy

namespace vtfuzz {

using Entry = int (*)(const uint8_t* data, size_t size);

// Adds a target to the replay program's table (the libFuzzer build has one target per program).
struct Registration {
  Registration(const char* name, Entry entry);
};
Entry FindTarget(std::string_view name);
void ListTargets();

// The scratch simulator root every target works in: made once per process (in /dev/shm when the
// machine has it, so the files the readers open cost no disk), removed at exit. vt::SimRoot is
// "C:\Sim\" with its Valtorine folders. Call it first in every target.
void Prepare();

// The input's bytes as a file at a Windows path (folders created as needed); false when it cannot
// be written.
bool PutFile(const char* path, const uint8_t* data, size_t size);
bool PutText(const char* path, std::string_view text);
// Deletes the file when it exists.
void DropFile(const char* path);

// Many targets read several files of one kind: the first byte of the input picks which one
// (its value modulo `count`), and the rest is that file's content.
struct Pick {
  int which;
  const uint8_t* data;
  size_t size;
};
Pick PickFile(const uint8_t* data, size_t size, int count);

// The first field (up to a comma, blank, tab or line end, at most size-1 characters) of the
// first line that is not empty and not a ';' comment: the airport a keyed file speaks of, so the
// reader is asked about an airport the input holds. Empty when there is none.
void LeadingField(const uint8_t* data, size_t size, char* out, int outSize);

}  // namespace vtfuzz

#ifdef VT_FUZZ_LIBFUZZER
#define VT_FUZZ_TARGET(name) extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
#else
#define VT_FUZZ_TARGET(name)                                                                 \
  static int FuzzEntry_##name(const uint8_t* data, size_t size);                             \
  static const vtfuzz::Registration kFuzzRegistration_##name(#name, FuzzEntry_##name);       \
  static int FuzzEntry_##name(const uint8_t* data, size_t size)
#endif

namespace vtfuzz {
// Clean configuration, log, tokenizer and headless-window state with the scratch root as vt::SimRoot again (the
// configuration reset clears it), the profile's data folders relative to it and airline "FZA".
// The profile counts as not loaded, which keeps the diagnostic log off: every line would be a
// file append, and the readers' log texts are still formatted (bounded) before the log is asked.
// A target that loads a profile sets vt::ProfileLoaded back to 0.
void ResetConfig();
}  // namespace vtfuzz
