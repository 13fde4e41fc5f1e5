#pragma once
// The device's back key as the shell reads it: true in the frame the key went down. The source
// can be replaced (tests, the input layer); without one the key never goes down.
#include <functional>

namespace game {

using BackKeySource = std::function<bool()>;

bool backKeyDown();
// An empty function restores the default source.
void setBackKeySource(BackKeySource source);

}  // namespace game
