// Which deliverable this code runs in. Each deliverable's entry sets it once at module start; the
// routines that differ between deliverables (log file prefix, line prefix, position log) read it.
#pragma once

namespace vt {

enum class Deliverable { Vcdub, Vcdu2, Vcom, Administrator, Installer };

extern Deliverable CurrentDeliverable;
inline void SetDeliverable(Deliverable d) { CurrentDeliverable = d; }
inline bool IsGaugeLibrary() {
  return CurrentDeliverable == Deliverable::Vcdub || CurrentDeliverable == Deliverable::Vcdu2 ||
         CurrentDeliverable == Deliverable::Vcom;
}

}  // namespace vt
