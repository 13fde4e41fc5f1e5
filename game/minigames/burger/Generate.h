#pragma once
// The ingredient dropper of the burger game: one ingredient a second from the top of the screen,
// at a random x and of a random kind, until the game is over (`BurgerDrag::done`).
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace game {

class Generate : public platform::Component {
  public:
    // Where drops appear: a random x in [kMinX, kMaxX] at y kDropY.
    static constexpr float kMinX = 22.0f;
    static constexpr float kMaxX = 27.5f;
    static constexpr float kDropY = 4.0f;
    static constexpr float kInterval = 1.0f;

    // The ingredient templates, kinds 1 to 5 in this order; the top bun's template is "top".
    platform::ObjectRef cheese;
    platform::ObjectRef cucumber;
    platform::ObjectRef leaf;
    platform::ObjectRef patty;
    platform::ObjectRef top;
    int sortingOrder = 0;       // draw order of the latest copy: later drops draw over earlier ones
    platform::ObjectRef popUp;  // the intro panel

    // The intro panel's play button.
    void StartGamePlay();
    // One drop, then the next a second later; nothing once the game is over.
    void next();
    // Hides the intro and starts dropping, leaving `done` as it is.
    void next1();

    void onStart() override;

  private:
    platform::SceneObject* templateOf(int kind) const;
};

}  // namespace game
