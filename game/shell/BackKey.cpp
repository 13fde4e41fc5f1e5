/*
 * Keeps a replaceable callable in a function-local static; while it is empty the key reads as up.
 */
#include "game/shell/BackKey.h"

namespace game {

namespace {
BackKeySource& source() {
    static BackKeySource s;
    return s;
}
}  // namespace

bool backKeyDown() {
    return source() ? source()() : false;
}

void setBackKeySource(BackKeySource s) {
    source() = std::move(s);
}

}  // namespace game
