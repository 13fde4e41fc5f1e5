/*
 * Drives the panel in which a mini-game is picked: it opens and closes by scaling, turns a
 * carousel of icons, and loads the chosen game over the host. `currentPos` holds each icon's slot,
 * and a fixed table turns a slot into size, drawing order and clickability. Picking a game closes
 * the panel, requests the scene, and one second later, through a delayed call, either puts the
 * host into mini-game mode or restores it if the load failed.
 */
#include "game/minigames/MiniGameSelection.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include "game/minigames/MiniGameFrame.h"
#include "game/monetization/AnalyticsVantor.h"
#include "game/monetization/MobAdsNetwork.h"
#include "game/monetization/RewardedVideoScript.h"
#include "game/shell/AudioToggles.h"

#include "platform/core/Runtime.h"
#include "platform/render/Button.h"
#include "platform/tween/Tween.h"

namespace game {

namespace {

constexpr float kPanelOpenScaleY = 0.8f;
constexpr float kPanelTweenSeconds = 1.0f;
constexpr float kCarouselMoveSeconds = 0.3f;
constexpr float kHostDelay = 1.0f;

void reportSelection(const std::string& text) {
    AnalyticsVantor::EventReport(analyticsScenes::MiniGame, analyticsGameEvents::MiniGameSelection,
                                 text);
}

// A game of the table is loaded: a second start would stack a second copy over it.
bool anyGameLoaded(platform::Runtime& rt) {
    for (const auto& r : miniGameTable())
        if (rt.findScene(r.scene)) return true;
    return false;
}

// Scale applies first, then rotation, then translation, all relative to the parent, whose own
// transform is not included.
glm::mat4 localMatrix(const platform::SceneObject& o) {
    return glm::translate(glm::mat4(1.0f), o.localPosition()) * glm::mat4_cast(o.localRotation()) *
           glm::scale(glm::mat4(1.0f), o.localScale());
}

bool isAncestor(const platform::SceneObject* a, const platform::SceneObject* o) {
    // The walk starts at `o` itself, so an object counts as its own ancestor.
    for (; o; o = o->parent())
        if (o == a) return true;
    return false;
}

// Where `anchor` stands in the space of `icon`'s parent, through the transforms below their
// common ancestor only: the panel scales itself open and shut, and a world point taken while it
// is flattened would put the icon far off once it opens again.
glm::vec3 placeBeside(const platform::SceneObject& icon, const platform::SceneObject& anchor) {
    // Without a common ancestor this ends as null, and both walks below then run up to the roots.
    const platform::SceneObject* common = icon.parent();
    while (common && !isAncestor(common, &anchor)) common = common->parent();
    glm::mat4 toCommon(1.0f), iconSpace(1.0f);
    // Walking upwards, each parent is multiplied on the left. An anchor at x 2 under an object at
    // x 10 comes out at x 12 in the common space.
    for (const platform::SceneObject* o = &anchor; o && o != common; o = o->parent())
        toCommon = localMatrix(*o) * toCommon;
    for (const platform::SceneObject* o = icon.parent(); o && o != common; o = o->parent())
        iconSpace = localMatrix(*o) * iconSpace;
    // Takes the anchor's origin into the common space and back down into the icon's parent: x 12
    // with that parent at x 4 gives a local x of 8. The inverse needs every scale between the
    // icon's parent and the common ancestor to be non-zero.
    return glm::vec3(glm::inverse(iconSpace) * toCommon * glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
}

}  // namespace

// Indexed by slot, as sibling index, scale and clickability. Slot 2 is the front: highest sibling
// index, largest at 1.5, and the only one that can be clicked. Scale falls off on both sides of
// it.
const MiniGameSelection::SlotLook MiniGameSelection::kSlotLook[kSlots] = {
    {1, 1.0f, false}, {2, 1.2f, false}, {5, 1.5f, true},
    {4, 1.2f, false}, {3, 1.0f, false}, {0, 1.0f, false}};

// Only reports the mismatch; the carousel stays within bounds by itself, using the shortest of the
// three lists.
void MiniGameSelection::onValidate() {
    if (gamesIcon.size() < positions.size() || currentPos.size() < positions.size())
        runtime().log().error("MiniGameSelection on '" + object().path() +
                              "': " + std::to_string(positions.size()) + " slots but " +
                              std::to_string(gamesIcon.size()) + " icons and " +
                              std::to_string(currentPos.size()) + " positions");
}

void MiniGameSelection::ActivatePanel() {
    platform::SceneObject* root = panelRoot();
    if (root) root->setActive(true);
    // A close still running would hide the panel just opened.
    platform::tween::killAll(object());
    platform::tween::scaleY(object(), kPanelOpenScaleY, kPanelTweenSeconds);
    host::panelOpen(runtime(), true);
    playSound("MiniGameOpen");
    reportSelection("Mini Game Selection Activate");
}

void MiniGameSelection::ClosePanel() {
    host::panelOpen(runtime(), false);
    // A checked reference, because the panel may be destroyed during the second the tween takes.
    platform::ObjectRef root(panelRoot());
    platform::tween::scaleY(object(), 0.0f, kPanelTweenSeconds).onComplete([root, &rt = runtime()] {
        if (platform::SceneObject* r = root.get()) r->setActive(false);
        if (auto* offer = rt.findFirst<RewardedVideoScript>())
            if (offer->videoAdButton) offer->videoAdButton->setActive(true);
    });
    playSound("MiniGameClose");
}

void MiniGameSelection::NextBackBtnClicked(bool status) {
    // Slots wrap at the number of positions: with six, going forward takes 5 to 0 and going back
    // takes 0 to 5.
    const int slots = int(positions.size());
    const std::size_t count = std::min({positions.size(), gamesIcon.size(), currentPos.size()});
    for (std::size_t i = 0; i < count; ++i) {
        int32_t& slot = currentPos[i];
        if (status) {
            ++slot;
            if (slot >= slots) slot = 0;
        } else {
            --slot;
            if (slot < 0) slot = slots - 1;
        }
        if (platform::SceneObject* icon = gamesIcon[i].get(); icon && slot >= 0 && slot < kSlots)
            icon->setSiblingIndex(kSlotLook[slot].sibling);
    }
    for (std::size_t i = 0; i < count; ++i) {
        platform::SceneObject* icon = gamesIcon[i].get();
        if (!icon) continue;
        const int32_t slot = currentPos[i];
        auto* button = icon->getComponent<platform::Button>();
        // Switched off for every icon first, so one leaving the front slot stops being clickable;
        // the slot's look may switch it on again below.
        if (button) button->interactable = false;
        if (slot >= 0 && slot < kSlots) {
            const SlotLook& look = kSlotLook[slot];
            // The zero z scale does not disturb placeBeside, which inverts the transforms from the
            // icon's parent upwards and not the icon's own.
            icon->setLocalScale({look.scale, look.scale, 0.0f});
            if (button && look.interactable) button->interactable = true;
        }
        if (slot < 0 || slot >= slots) continue;
        if (platform::SceneObject* anchor = positions[std::size_t(slot)].get())
            platform::tween::moveLocal(*icon, placeBeside(*icon, *anchor), kCarouselMoveSeconds);
    }
    playSound("MiniGameMove");
}

void MiniGameSelection::GameIconClicked(int32_t index) {
    // Marks the source for the report; a direct call of LoadSelectedGame with neither flag set is
    // reported as a popup selection.
    iconClicked = true;
    LoadSelectedGame(index);
}

void MiniGameSelection::LoadSelectedGame(int32_t gameNumber) {
    const std::string name = gameSceneName(gameNumber);
    // Two tests, as a requested scene may not be findable yet: the pending handle covers the time
    // while it loads, the search covers games already there.
    if ((pendingGame_ && !pendingGame_->isDone) || anyGameLoaded(runtime())) {
        runtime().log().debug("A mini game is already on its way; ignored: " + name);
        // Cleared here too, or the next selection would be reported with this one's source.
        iconClicked = tvClicked = false;
        return;
    }
    ClosePanel();
    playSound("MiniGameClick");
    invoke("GamePlaySettings", kHostDelay);
    // Must read the flags before they are cleared below. The TV takes precedence if both are set.
    const char* how = tvClicked     ? "Selected Mini Game [TV]: "
                      : iconClicked ? "Selected Mini Game [ICON]: "
                                    : "Selected Mini Game [Popup Selection]: ";
    reportSelection(how + name);
    iconClicked = false;
    tvClicked = false;
    if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->HideBanner();
    runtime().log().error("Hiding Banner");
    if (!name.empty()) pendingGame_ = runtime().loadSceneAsync(name, platform::LoadMode::Additive);
}

// Reached by name through the delayed call in LoadSelectedGame, when the load may have finished,
// failed or still be running.
void MiniGameSelection::GamePlaySettings() {
    // A game whose scene did not load (the loader said why) leaves the host as it was.
    if (pendingGame_ && pendingGame_->isDone && pendingGame_->failed) {
        host::restore(runtime());
        return;
    }
    host::enterMiniGameMode(runtime());
}

}  // namespace game
