#pragma once
// The English string table (assets/strings/en.json as it was at build time), built into the
// program: the texts a missing or damaged table file falls back to.
#include <string_view>

namespace game {

std::string_view englishTexts();

}  // namespace game
