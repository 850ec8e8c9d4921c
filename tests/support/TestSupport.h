// Helpers shared by the test programs: a scratch drive folder per program and small file helpers.
#pragma once
#include <string>
#include <string_view>

namespace ts {

// The program's scratch folder as a Windows path with a trailing backslash, e.g. "C:\VtTest\t_foundation\".
// On the host it lives under a temporary VALTORINE_ROOT; under wine on the prefix's C: drive.
const std::string& Root();
// Root() + relative path.
std::string Path(std::string_view relative);
// Removes the folder (relative to Root()) with everything in it and creates it empty; returns its
// Windows path with a trailing backslash.
std::string FreshDir(std::string_view relative);
// Whole-file helpers on Windows paths (binary: the bytes as they are on disk).
bool WriteFile(const std::string& path, std::string_view bytes);
std::string ReadFile(const std::string& path);
// A fixture file of tests/fixtures (a host path on the host, the same path for wine's Z: drive).
std::string FixturePath(std::string_view relative);
// Copies a fixture folder (recursively) into a Windows folder.
bool CopyFixtureTree(std::string_view fixtureRelative, const std::string& windowsFolder);

}  // namespace ts
