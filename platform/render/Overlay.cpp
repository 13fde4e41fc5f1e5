/*
 * Collects rectangle commands in one list shared by the whole process, and hands it over sorted by
 * depth when the pass closes. begin() has to run before any drawing, since commands arriving while
 * the flag is down are dropped.
 */
#include "platform/render/Overlay.h"

#include <algorithm>

#include "platform/render/Screen.h"

namespace platform {

namespace {
bool gOpen = false;
std::vector<Overlay::Command> gCommands;
}  // namespace

void Overlay::drawTexture(const Sprite* sprite, const glm::vec4& rect, Color color, int depth) {
    if (!gOpen) return;
    gCommands.push_back(Command{sprite, rect, color, depth});
}

void Overlay::drawRect(const glm::vec4& rect, Color color, int depth) {
    drawTexture(nullptr, rect, color, depth);
}

glm::vec2 Overlay::screenSize() {
    return screen().window;
}
bool Overlay::inPass() {
    return gOpen;
}

void Overlay::begin() {
    gCommands.clear();
    gOpen = true;
}

std::vector<Overlay::Command> Overlay::end() {
    gOpen = false;
    // A moved-from vector is left in an unspecified state, hence the clear() that follows.
    std::vector<Command> out = std::move(gCommands);
    gCommands.clear();
    std::stable_sort(out.begin(), out.end(),
                     [](const Command& a, const Command& b) { return a.depth > b.depth; });
    return out;
}

}  // namespace platform
