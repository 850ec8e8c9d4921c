// Host target: the registry as a text file in the host root (registry.txt). Each "[ROOT\key]" line
// opens a key; "Name=value" lines below it are its text values. Read afresh on every call, so a
// test that writes the file sees it at once.
#include <strings.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Platform/Api/Environment.h"
#include "Platform/Api/Registry.h"

namespace vplat {
namespace {

std::string RegistryFile() { return std::string(HostRoot()) + "/registry.txt"; }

std::string KeyName(RegistryRoot root, const char* key) {
  std::string k = root == RegistryRoot::CurrentUser ? "HKEY_CURRENT_USER\\" : "HKEY_LOCAL_MACHINE\\";
  k += key ? key : "";
  while (!k.empty() && k.back() == '\\') k.pop_back();
  return k;
}

std::vector<std::string> Load() {
  std::vector<std::string> lines;
  FILE* f = std::fopen(RegistryFile().c_str(), "rb");
  if (!f) return lines;
  std::string cur;
  int c;
  while ((c = std::fgetc(f)) != EOF) {
    if (c == '\n') {
      if (!cur.empty() && cur.back() == '\r') cur.pop_back();
      lines.push_back(cur);
      cur.clear();
    } else {
      cur.push_back(static_cast<char>(c));
    }
  }
  if (!cur.empty()) lines.push_back(cur);
  std::fclose(f);
  return lines;
}

bool Save(const std::vector<std::string>& lines) {
  FILE* f = std::fopen(RegistryFile().c_str(), "wb");
  if (!f) return false;
  for (const std::string& l : lines) std::fprintf(f, "%s\n", l.c_str());
  return std::fclose(f) == 0;
}

bool IsHeader(const std::string& line, std::string* name) {
  if (line.size() < 2 || line.front() != '[' || line.back() != ']') return false;
  *name = line.substr(1, line.size() - 2);
  return true;
}

// Index of the key's header line, -1 when missing.
int FindKey(const std::vector<std::string>& lines, const std::string& key) {
  std::string name;
  for (size_t i = 0; i < lines.size(); ++i)
    if (IsHeader(lines[i], &name) && strcasecmp(name.c_str(), key.c_str()) == 0) return static_cast<int>(i);
  return -1;
}

// Index of the value line of the key at `header`, -1 when missing; *end the line after the key.
int FindValue(const std::vector<std::string>& lines, int header, const char* value, size_t* end) {
  std::string name;
  size_t i = static_cast<size_t>(header) + 1;
  int found = -1;
  for (; i < lines.size() && !IsHeader(lines[i], &name); ++i) {
    size_t eq = lines[i].find('=');
    if (eq == std::string::npos) continue;
    if (found < 0 && strcasecmp(lines[i].substr(0, eq).c_str(), value ? value : "") == 0)
      found = static_cast<int>(i);
  }
  *end = i;
  return found;
}

}  // namespace

int RegistryKeyOpens(RegistryRoot root, const char* key) { return FindKey(Load(), KeyName(root, key)) >= 0 ? 1 : 0; }

int RegistryReadText(RegistryRoot root, const char* key, const char* name, char* out, int size) {
  if (!out || size <= 0) return 0;
  out[0] = 0;
  std::vector<std::string> lines = Load();
  int header = FindKey(lines, KeyName(root, key));
  if (header < 0) return 0;
  size_t end;
  int v = FindValue(lines, header, name, &end);
  if (v < 0) return 0;
  const std::string& l = lines[static_cast<size_t>(v)];
  std::snprintf(out, static_cast<size_t>(size), "%s", l.c_str() + l.find('=') + 1);
  return 1;
}

int RegistryWriteText(RegistryRoot root, const char* key, const char* name, const char* value) {
  if (!name || !value) return 0;
  std::vector<std::string> lines = Load();
  std::string k = KeyName(root, key);
  int header = FindKey(lines, k);
  if (header < 0) {
    lines.push_back("[" + k + "]");
    header = static_cast<int>(lines.size()) - 1;
  }
  size_t end;
  int v = FindValue(lines, header, name, &end);
  std::string line = std::string(name) + "=" + value;
  if (v >= 0) lines[static_cast<size_t>(v)] = line;
  else lines.insert(lines.begin() + static_cast<long>(end), line);
  return Save(lines) ? 1 : 0;
}

int RegistryDeleteKey(RegistryRoot root, const char* key) {
  std::vector<std::string> lines = Load();
  int header = FindKey(lines, KeyName(root, key));
  if (header < 0) return 1;
  size_t end;
  FindValue(lines, header, "", &end);
  lines.erase(lines.begin() + header, lines.begin() + static_cast<long>(end));
  return Save(lines) ? 1 : 0;
}

}  // namespace vplat
