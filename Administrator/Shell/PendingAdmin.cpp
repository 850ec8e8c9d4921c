// Stand-ins for routines that later parts define; each goes when its owner defines the routine.
// None is left.
#include "Administrator/Shell/PendingAdmin.h"
