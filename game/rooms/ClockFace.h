#pragma once
// A digital clock's face: the time text (the hour, a space and the minute, without leading
// zeros: "19 5") under a blinking separator that sits where the space is meant to be.
//
// Centred as a whole, a time with more digits on one side of the space than on the other
// ("19 5", "9 15") put the space half a digit away from the separator, which then read as
// "19: 5", a digit short. The text moves sideways by that half digit instead, so the
// separator always falls between the hour and the minute. The faces' fonts are monospaced.
#include "platform/core/Time.h"
#include "platform/render/Text.h"

namespace game {

// Sets `time` to `now` as the clock shows it and places it beside its sibling `separator`
// (unchanged when the separator is gone).
void showClockTime(platform::Text& time, const platform::Text* separator, platform::ClockTime now);

}  // namespace game
