#pragma once

#include "host/navigation/Phone.h"

// Gestures through the phone's real hit testing, on a virtual clock.
namespace vexa::test {

// Runs the clock frame by frame, laying out as it goes; long waits take larger steps.
void runClock(Phone& phone, double seconds);

void tapAt(Phone& phone, Point point);
void holdAt(Phone& phone, Point point, double seconds);
// Ends at rest, so that nothing glides on.
void dragBetween(Phone& phone, Point from, Point to);

}  // namespace vexa::test
