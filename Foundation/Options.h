// The options file (Config\Options.cfg) as the module-wide record every subsystem reads.
// Start values are the compiled-in defaults of the option catalogue; LoadOptions fills the record.
#pragma once

namespace vt {

struct OptionSettingsRec {
  int Reserved = 0;  // placeholder until the catalogue's options are declared
};

extern OptionSettingsRec OptionSettings;

}  // namespace vt
