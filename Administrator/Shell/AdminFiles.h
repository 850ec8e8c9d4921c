// The administrator's small files under SimRoot + "Valtorine\Config\": the Prepar3D information
// file, the list of external weather sources and the profile update.
#pragma once
#include <cstdint>

namespace vt {

constexpr int kMaxExternalSources = 64;
struct ExternalSource {
  char Name[256];
  char Path[256];  // "%fs%" stands for the simulator root
  char Kind[16];
  int32_t Number;
};
struct ExternalSourcesRec {
  ExternalSource Sources[kMaxExternalSources];
  int32_t Count;
};
extern ExternalSourcesRec ExternalSources;

// The comment block at the top of the files the administrator writes, one line each.
constexpr const char* kAdminFileHeader[] = {
    "; This file is written by the Valtorine Administrator and should only be hand-edited",
    "; by those Captains with nerves of steel, and who have first made a backup of the original.",
    "; Learn more at https://www.valtorine.example/",
    ";",
};

// P3dInfo.cfg for the detected Prepar3D version (1, 3, 4, 5). 1 written; 0 another version, the
// file already there, or it cannot be written.
int WriteP3dInfo();
// The sound settings and the music list into the named sound configuration (nullptr or "":
// sound.cfg of the configuration folder). 1 written; -1 it cannot be created.
int WriteSoundCfg(const char* path);
// Externals.cfg into ExternalSources. 1 read; -1 no such file.
int ReadExternalsCfg();
// WriteProfile("profile.cfg") and "Profile.cfg Updated"; the writer's result.
int UpdateProfile();

void ResetAdminFilesState();

}  // namespace vt
