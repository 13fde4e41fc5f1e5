#include "game/minigames/match_card/Check.h"

#include <algorithm>

#include "game/shell/AudioManager.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"

namespace game {

using platform::BoxCollider;
using platform::SceneObject;
using platform::SpriteRenderer;

std::array<std::string, 2> Check::gameobjectsNames{"", ""};
int Check::doCheck = 0;
int Check::numberOfMatches = 0;
float Check::barDecrement = Check::kFullTime;
bool Check::breakk = false;

namespace {

void play(const char* sound) {
    if (AudioManager* audio = AudioManager::instance.get()) audio->Play(sound);
}

void setBackOrder(SceneObject& card, int order) {
    if (auto* back = card.getComponent<SpriteRenderer>()) back->sortingOrder = order;
}

// The picture a card shows: the sprite name of child 0 of its child 0; "" without one.
std::string faceName(const SceneObject* card) {
    const SceneObject* holder = card ? card->child(0) : nullptr;
    const SceneObject* face = holder ? holder->child(0) : nullptr;
    const SpriteRenderer* sr = face ? face->getComponent<SpriteRenderer>() : nullptr;
    return sr && sr->sprite ? sr->sprite->name : std::string();
}

// Half a turn closed, the back's draw order set, half a turn open, then `done`.
void flip(SceneObject& card, int backOrder, std::function<void()> done) {
    platform::ObjectRef ref(&card);
    platform::tween::scaleX(card, 0.0f, Check::kHalfFlip)
        .onComplete([ref, backOrder, done = std::move(done)] {
            SceneObject* c = ref.get();
            if (!c) return;
            setBackOrder(*c, backOrder);
            platform::tween::scaleX(*c, 1.0f, Check::kHalfFlip).onComplete(done);
        });
}

}  // namespace

void Check::resetShared() {
    breakk = false;
    barDecrement = kFullTime;
    numberOfMatches = 0;
    doCheck = 0;
    gameobjectsNames = {"", ""};
}

void Check::onStart() {
    if (SceneObject* intro = popUp.get()) intro->setActive(true);
    setAllColliders(false);
    resetShared();
}

void Check::setAllColliders(bool enabled) const {
    for (const auto& ref : gameobjects)
        if (SceneObject* card = ref.get())
            if (auto* box = card->getComponent<BoxCollider>()) box->setEnabled(enabled);
}

void Check::StartGamePlay() {
    isGameStart = true;
    if (SceneObject* intro = popUp.get()) intro->setActive(false);
    setAllColliders(true);
}

void Check::next123123() {
    if (SceneObject* intro = popUp.get()) intro->setActive(false);
    setAllColliders(true);
}

void Check::onPointerPress() {
    if (breakk) return;
    play("cardflip");
    setAllColliders(false);
    platform::CompRef<Check> self(this);
    flip(object(), kBackFaceUp, [self] {
        if (Check* c = self.get()) c->flipOpenDone();
    });
}

void Check::flipOpenDone() {
    setAllColliders(true);
    auto* own = object().getComponent<BoxCollider>();
    // Matched while it turned (pressed again in the moment before its pair was judged): it
    // stays up and out of play instead of opening a new pair it can never close.
    if (!own) return;
    own->setEnabled(false);
    // A pair already waits (only without a driver to judge it): nowhere to put a third card.
    if (doCheck < 0 || doCheck >= int(gameobjectsNames.size())) return;
    gameobjectsNames[std::size_t(doCheck)] = object().name();
    ++doCheck;
}

void Check::onFrame() {
    if (!isGameStart) return;
    if (barDecrement >= 0.0f && fillBar) {
        barDecrement -= kTimeStep;
        SpriteRenderer* bar = fillBar.get();
        bar->size = {std::max(barDecrement, 0.0f), bar->size.y};
    }
    if (barDecrement <= 0.0f && numberOfMatches != kPairs && !breakk) {
        breakk = true;
        invoke("next1", kFailDelay);
    }
    if (doCheck == 2) {
        doCheck = 0;
        judgePair();
    }
    if (numberOfMatches == kPairs && !(nextButton && nextButton->activeSelf())) {
        isGameStart = false;
        frame.win(*this, nextButton.get(), winParticles);
    }
}

namespace {

// A card of this game by name; the game's own list first, so a host object of the same name
// is never taken for one.
SceneObject* findCard(platform::Runtime& rt, const std::vector<platform::ObjectRef>& cards,
                     const std::string& name) {
    if (name.empty()) return nullptr;
    for (const auto& ref : cards)
        if (SceneObject* card = ref.get(); card && card->name() == name) return card;
    return rt.find(name);
}

}  // namespace

void Check::judgePair() {
    SceneObject* first = findCard(runtime(), gameobjects, gameobjectsNames[0]);
    SceneObject* second = findCard(runtime(), gameobjects, gameobjectsNames[1]);
    const std::string face = faceName(first);
    if (first && second && first != second && !face.empty() && face == faceName(second)) {
        runtime().log().debug("Match");
        for (SceneObject* card : {first, second})
            if (auto* box = card->getComponent<BoxCollider>()) runtime().destroy(*box);
        play("matchcard");
        ++numberOfMatches;
    } else {
        setAllColliders(false);
        invoke("next", kTurnBackDelay);
    }
}

void Check::next() {
    platform::CompRef<Check> self(this);
    for (const std::string& name : gameobjectsNames) {
        SceneObject* card = findCard(runtime(), gameobjects, name);
        if (!card) continue;
        flip(*card, kBackFaceDown, [self] {
            if (Check* c = self.get()) c->setAllColliders(true);
        });
    }
}

void Check::next1() {
    frame.fail(failPopup.get());
}

void Check::ShowAd() {
    frame.showAd();
}

void Check::play12() {
    frame.leave();
}

void Check::Retry() {
    frame.retry();
}

void Check::PlayWinParticles() {
    frame.playWinParticles(*this, winParticles);
}

void Check::GamePlaySettings() {
    frame.restoreHost();
}

}  // namespace game
