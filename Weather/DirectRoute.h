// Two small services of the route: the direct two-point route between two airports that stands in
// for a flight plan (SetupRoute), and the element scanner that splits one line of an XML flight
// plan into its element name, attributes and text for the flight-plan reader.
#pragma once
#include <cstdint>

#include "Weather/FlightPlanFile.h"

namespace vt {

// Sets FlightPlan up as the direct route departure -> destination at altitude feet (title and
// description = title, IFR, route type 0). 1, or -1 when either airport is not in the airport
// database.
int SetupRoute(const char* title, const char* departure, const char* destination, int altitude);

// The element at Cursor of the shared LineBuffer.
constexpr int kPlanAttributes = 8;
struct PlanElementRec {
  char Name[kPlanTextSize];
  char Text[kPlanTextSize];
  int32_t AttributeCount;
  char AttributeName[kPlanAttributes][kPlanTextSize];
  char AttributeValue[kPlanAttributes][kPlanTextSize];
};
extern PlanElementRec PlanElement;
// Reads one element "<Name attr="value" ...>text</Name>" from Cursor into PlanElement, leaving
// Cursor behind its closing tag. Returns the length of the text, or -1 when the scan passes
// position 255 of the line (also for a line without an element).
int ScanPlanElement();

}  // namespace vt
