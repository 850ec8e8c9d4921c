// What the readiness checks use of the failure model: the detection of failures set in the
// simulator itself (Monitor/Failures.h) and the catalogue rows (Monitor/FailureTable.h).
#pragma once
#include "Monitor/FailureTable.h"  // FailureTableRow
#include "Monitor/Failures.h"      // DetectSimFailures
