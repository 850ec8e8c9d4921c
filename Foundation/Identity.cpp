/*
 * Defines the shared deliverable marker, which reads Vcdub until SetDeliverable changes it.
 */
#include "Foundation/Identity.h"

namespace vt {
Deliverable CurrentDeliverable = Deliverable::Vcdub;
}
