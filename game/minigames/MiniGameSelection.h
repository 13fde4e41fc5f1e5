#pragma once
// The mini-game panel: a carousel of six game icons with next and back buttons, opened and
// closed with a vertical scale tween. Its parent object is the panel root that is shown and
// hidden. Picking a game closes the panel, hides the banner, reports the choice, loads the
// game's scene additively over the host and, a second later, puts the host into mini-game mode.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace platform {
struct SceneOperation;
}

namespace game {

class MiniGameSelection : public platform::Component {
  public:
    // The slot anchors 0 to 5 (slot 2 is the centre); an icon moves to its slot's anchor.
    std::vector<platform::ObjectRef> positions;
    // The icons; each carries a button that starts its game.
    std::vector<platform::ObjectRef> gamesIcon;
    // Entry i: the slot icon i occupies.
    std::vector<int32_t> currentPos;
    // How the game being started was chosen; both cleared after every start.
    bool iconClicked = false;
    bool tvClicked = false;

    void ActivatePanel();
    void ClosePanel();
    // One slot on: true for the next button, false for back.
    void NextBackBtnClicked(bool status);
    void GameIconClicked(int32_t index);
    void LoadSelectedGame(int32_t gameNumber);
    // The host into mini-game mode; a delayed call a second after a start.
    void GamePlaySettings();

    // The look of a slot: sibling position of its icon, icon scale, button interactable.
    struct SlotLook {
        int sibling;
        float scale;
        bool interactable;
    };
    static constexpr int kSlots = 6;
    static constexpr int kCentreSlot = 2;
    static const SlotLook kSlotLook[kSlots];

    void onValidate() override;

  private:
    platform::SceneObject* panelRoot() const { return object().parent(); }
    // The scene load of the last start, while it is still on its way.
    std::shared_ptr<platform::SceneOperation> pendingGame_;
};

}  // namespace game
