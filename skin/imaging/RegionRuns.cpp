/*
 * Builds the inclusive channel bounds that KeyColorRange::Contains tests.
 */
#include "skin/imaging/RegionRuns.h"

#include "skin/imaging/FrameGeometry.h"

namespace veneer {

namespace {
// The tolerance is clamped before the addition, so a huge one cannot overflow; 200 with tolerance
// 100 gives 255.
int UpperEnd(int value, int tolerance) {
    return SmallerInt(255, value + SmallerInt(LargerInt(tolerance, 0), 255));
}
} // namespace

KeyColorRange::KeyColorRange(TColor key, int redTolerance, int greenTolerance, int blueTolerance)
    : redLow_(RedOf(key)), redHigh_(UpperEnd(RedOf(key), redTolerance)), greenLow_(GreenOf(key)),
      greenHigh_(UpperEnd(GreenOf(key), greenTolerance)), blueLow_(BlueOf(key)),
      blueHigh_(UpperEnd(BlueOf(key), blueTolerance)) {}

} // namespace veneer
