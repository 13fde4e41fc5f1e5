#include "game/minigames/burger/BurgerDrag.h"

#include <cstdio>
#include <string>

#include "game/shell/AudioManager.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraLookups.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

bool BurgerDrag::done = false;

namespace {

constexpr const char* kBarName = "Bar";
constexpr float kTipDegrees = 120.0f;
constexpr float kTipSeconds = 0.5f;
constexpr float kSquashSeconds = 1.0f;
constexpr float kSolverSlack = 1e-4f;  // world units: a hundredth of a canvas unit

// The progress sprite: child 1 of "Bar".
platform::SpriteRenderer* progressBar(const platform::SceneObject& self) {
    // A root of the game's own scene: the host underneath may hold an object of the same name.
    platform::SceneObject* bar = self.scene() ? self.scene()->findPath(kBarName) : nullptr;
    if (bar && (!bar->activeInHierarchy() || bar->isDestroyed())) bar = nullptr;
    platform::SceneObject* fill = bar ? bar->child(1) : nullptr;
    return fill ? fill->getComponent<platform::SpriteRenderer>() : nullptr;
}

bool isTopBun(const std::string& name) {
    return name == "top" || name == "top(Clone)";
}

}  // namespace

// --- frame operations --------------------------------------------------------------------------

void BurgerDrag::LoadMain() {
    frame_.leave();
}

void BurgerDrag::next12() {
    frame_.leave();
}

void BurgerDrag::Retry() {
    frame_.retry();
}

void BurgerDrag::ShowAd() {
    frame_.showAd();
}

void BurgerDrag::PlayWinParticles() {
    frame_.playWinParticles(*this, winParticles);
}

void BurgerDrag::GamePlaySettings() {
    frame_.restoreHost();
}

void BurgerDrag::next() {
    done = true;
    // Hiding the tray stops its frame ticks, so no win can follow the fail.
    frame_.fail(failPanel.get(), [this] { object().setActive(false); });
}

// --- play ----------------------------------------------------------------------------------------

void BurgerDrag::onStart() {
    done = false;
    count = runtime().random().range(kMinCount, kMaxCount + 1);
    showCount();
    forBar = kBarFull / float(count);
    char line[32];
    std::snprintf(line, sizeof line, "%.7g", double(forBar));
    runtime().log().debug(line);
    if (auto* box = object().getComponent<platform::BoxCollider>()) {
        f = box->offset().y;
        f1 = box->size().y;
    }
    if (platform::SpriteRenderer* bar = progressBar(object()))
        barBottom_ = bar->object().localPosition().y - bar->drawnSize().y * 0.5f;
}

void BurgerDrag::onFrame() {
    if (count == 0) done = true;
    switch (object().childCount()) {
        case 9:
            squash(0.97f);
            break;
        case 12:
            squash(0.95f);
            break;
        case 14:
            squash(0.9f);
            break;
        case 17:
            squash(0.85f);
            break;
        default:
            break;
    }
    if (done && !won_ && !(winPanel && winPanel->activeSelf())) {
        won_ = true;
        frame_.win(*this, winPanel.get(), winParticles);
    }
}

void BurgerDrag::squash(float scaleY) {
    // Started anew every tick while the count holds; the newest tween wins anyway, so the one
    // before it is stopped rather than left running underneath.
    squash_.kill();
    squash_ = platform::tween::scaleY(object(), scaleY, kSquashSeconds);
}

void BurgerDrag::onPointerPress() {
    offset = object().position() - pointerWorld();
}

void BurgerDrag::onPointerDrag() {
    object().setPosition(glm::vec3(pointerWorld().x + offset.x, kTrayY, 0.0f));
}

glm::vec3 BurgerDrag::pointerWorld() const {
    platform::Input& input = platform::Input::of(runtime());
    // The game draws over its host with a camera of its own scene.
    const platform::Scene* scene = object().scene();
    platform::Camera* cam = scene ? platform::topCamera(*scene) : nullptr;
    if (!cam) cam = platform::Camera::main();
    if (!cam) return input.worldPosition();
    return platform::screenToWorld(*cam, input.position(), 10.0f);
}

// --- catching ------------------------------------------------------------------------------------

void BurgerDrag::onContactBegin(platform::Collider& other) {
    platform::SceneObject& item = other.object();
    // Only falling ingredients: they carry their own body; stacked ones carry none.
    if (!item.getComponent<platform::Rigidbody>() || item.parent() == &object()) return;
    const platform::SceneObject* top =
        object().childCount() > 0 ? object().child(object().childCount() - 1) : &object();
    const float x = item.position().x;
    const float topX = top->position().x;
    // The contact is reported after the solver settled the landing, which nudges the ingredient
    // sideways by a few hundred-thousandths; the slack keeps a landing right at the reach caught.
    const float reach = kCatchReach + kSolverSlack;
    if (x >= topX - reach && x <= topX + reach) {
        catchIngredient(item, other);
        return;
    }
    // Missed: it tips away from the stack and falls through the tray.
    other.setTrigger(true);
    const float turn = x > topX ? -kTipDegrees : kTipDegrees;
    platform::tween::rotateTo(item, glm::vec3(0.0f, 0.0f, turn), kTipSeconds);
}

void BurgerDrag::catchIngredient(platform::SceneObject& item, platform::Collider& collider) {
    platform::Runtime& rt = runtime();
    if (auto* body = item.getComponent<platform::Rigidbody>()) rt.destroy(*body);
    rt.destroy(collider);
    item.setParent(&object(), true);
    if (AudioManager* audio = AudioManager::instance.get()) audio->Play("itemdrop1");

    // The top-bun test comes before the counter moves: a top bun as the last needed ingredient
    // still fails. The steps below run either way.
    if (isTopBun(item.name()) && count != 0) next();

    f += kLayerHalf;
    f1 += kLayerHeight;
    if (auto* box = object().getComponent<platform::BoxCollider>()) {
        box->setOffset({box->offset().x, f});
        box->setSize({box->size().x, f1});
    }
    if (count != 0) {
        growBar();
        --count;
    }
    showCount();
}

void BurgerDrag::growBar() {
    platform::SpriteRenderer* bar = progressBar(object());
    if (!bar) return;
    bar->size = glm::vec2(kBarWidth, bar->size.y + forBar);
    // The sprite is drawn about its centre: keep the bottom where it was so the bar rises.
    glm::vec3 p = bar->object().localPosition();
    p.y = barBottom_ + bar->size.y * 0.5f;
    bar->object().setLocalPosition(p);
}

void BurgerDrag::showCount() {
    if (platform::Text* t = counter.get()) t->text = std::to_string(count);
}

}  // namespace game
