// A recording sound library for the unit tests that run without the stand-in simulator: bound in
// place of the real one (the channel operations and players see it as loaded and ready), it keeps
// the files played, and the files the players look for are made in the root's Valtorine\Sound.
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

namespace ts {

// Binds the recording library with SoundOk 1, forgets earlier plays, and writes each of `files`
// (names below Valtorine\Sound) under `root` (a Windows folder ending in "\"). False when a file
// could not be written.
bool RecordSoundPlays(const std::string& root, std::initializer_list<const char*> files);
// The files played since, as names below Valtorine\Sound ("click.wav"), in order.
std::vector<std::string> SoundPlays();
int SoundPlayCount();
void ClearSoundPlays();

}  // namespace ts
