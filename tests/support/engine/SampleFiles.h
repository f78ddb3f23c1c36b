#pragma once

#include "support/engine/EngineTest.h"

namespace support {

/// One small file of each kind that the engine reads, in the test's folder:
/// - quarters.png: 32 by 32; red and green above blue and white
/// - things.plist: its quarters as things/red.png, things/run_1.png and things/run_2.png
/// - arm.json, arm.atlas: an arm of 100 with the slot "hand"; "swing" raises it in a second, with "hit" half-way,
///   "slide" moves it 100 to the right with the hand hidden, and "rest" does nothing
/// - digits.fnt, sparks.xml, and second.mp3, a second of silence
void writeSampleFiles(const EngineTest& test);

} // namespace support
