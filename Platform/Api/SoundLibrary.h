// The product's sound library (Valtorine\bin\OrvoSound.dll, or GaugeSound.dll when an option asks
// for it), loaded at run time with Platform/Api/Module.h and bound by the names below. The library
// itself lies outside the system; what its callers rely on: a named sound plays the file once
// (type 0) or until it is stopped by name (type 1), the status is above 0 while the named sound
// plays, the volume is in hundredths of decibels (0 full, negative quieter).
#pragma once
#include <cstdint>

namespace vplat {

// Entry points with the C calling convention.
using GaugePlaySoundFn = int32_t (*)(const char* path, const char* name, int32_t type);
using GaugeStopSoundFn = int32_t (*)(const char* name);
using GaugeSoundStatusFn = int32_t (*)(const char* name, int32_t* status);
using SetSoundVolumeFn = int32_t (*)(const char* name, int32_t volume);
using UnloadSoundFn = int32_t (*)(const char* name);
using TerminateSoundsFn = int32_t (*)();

constexpr const char* kGaugePlaySoundName = "GaugePlaySound";
constexpr const char* kGaugeStopSoundName = "GaugeStopSound";
constexpr const char* kGaugeSoundStatusName = "GaugeSoundStatus";
constexpr const char* kSetSoundVolumeName = "SetSoundVolume";
constexpr const char* kUnloadSoundName = "UnloadSound";
constexpr const char* kTerminateSoundsName = "TerminateSounds";

}  // namespace vplat
