/*
 * Shuffles the toys in place, then sets toy i at (positionX[i], positionY[i], 0), so the places
 * stay fixed and the toys change between them.
 */
#include "game/props/RandomizePosition.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/core/Runtime.h"

namespace game {

void RandomizePosition::onStart() {
    const std::size_t n = toys.size();
    auto& random = runtime().random();
    for (std::size_t i = 0; i < n; ++i) {
        // The upper bound is exclusive: with 3 toys, step 0 picks from 0, 1 or 2 and step 1 from 1
        // or 2, which makes all orders equally likely.
        const auto j = std::size_t(random.range(int32_t(i), int32_t(n)));
        std::swap(toys[i], toys[j]);
    }
    // Toys without a place of their own stay where they are.
    for (std::size_t i = 0; i < n; ++i) {
        // Empty slots still use up their place, and come before the range check so that they raise
        // no error.
        if (!toys[i]) continue;
        if (i >= positionX.size() || i >= positionY.size()) {
            runtime().log().error("RandomizePosition on '" + object().path() +
                                  "': " + std::to_string(n) + " toys but only " +
                                  std::to_string(std::min(positionX.size(), positionY.size())) +
                                  " places");
            break;
        }
        toys[i]->setPosition(glm::vec3(positionX[i], positionY[i], 0.0f));
    }
}

}  // namespace game
