/*
 * Runs the shared course of a mini-game from a table of per-game rules, looked up by scene name. A
 * win or fail is recorded in a table shared by all frames, and each sequence first checks there
 * that the opposite outcome has not been decided. The win sequence then starts a loop of tweens
 * that keeps its own state and needs no frame to go on. The host functions switch whatever lies
 * underneath, a room or the main menu, between normal play and mini-game mode.
 */
#include "game/minigames/MiniGameFrame.h"

#include <map>
#include <memory>

#include "game/monetization/AnalyticsVantor.h"
#include "game/monetization/CoinSystem.h"
#include "game/monetization/MobAdsNetwork.h"
#include "game/sandbox/DragAndDropZubrik.h"
#include "game/shell/MainMenu.h"
#include "platform/core/Runtime.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ScrollView.h"
#include "platform/tween/Tween.h"

namespace game {

namespace {

constexpr int kWinCoins = 50;
constexpr float kWinAdDelay = 0.3f;

// Each row starts from the defaults of MiniGameRules, and only the differences are set after it.
// The views point at string literals, so they stay valid for the whole run.
std::array<MiniGameRules, 6> makeTable() {
    std::array<MiniGameRules, 6> t;
    auto row = [&t](int number, std::string_view scene, std::string_view win, std::string_view fail,
                    std::string_view again) -> MiniGameRules& {
        // Game numbers start at 1 and the array at 0: game 4 goes into t[3]. The returned
        // reference points into `t`, so the settings that follow change the row itself.
        MiniGameRules& r = t[std::size_t(number - 1)];
        r.number = number;
        r.scene = scene;
        r.winText = win;
        r.failText = fail;
        r.retryText = again;
        return r;
    };
    // The report texts go to analytics exactly as written, trailing spaces included, so tidying
    // them changes what is reported.
    MiniGameRules& burger = row(1, "BurgerGame", "Mini Game Burger Completed ",
                                "Mini Game Burger Fail", "Mini Game Burger Again");
    burger.timerObject = "Obj Destroyer";
    burger.pauseOnFail = burger.resetTimeScaleOnLeave = burger.resetTimeScaleOnRetry = true;
    burger.winErrorAfterFx = "Game Completed";

    MiniGameRules& bomb = row(2, "AvoidBomb", "Mini Game Bomb Completed ", "Mini Game Bomb Fail",
                              "Mini Game Bomb Again");
    bomb.pauseOnFail = bomb.resetTimeScaleOnLeave = bomb.resetTimeScaleOnRetry = true;
    bomb.winDebugFirst = "Single Call";
    bomb.failErrorAfterAd = "Fail intersitial";

    MiniGameRules& bowl =
        row(3, "ColorMatch", "Mini Game Bowl Completed ", "", "Mini Game Bowl Again");
    bowl.resetTimeScaleOnLeave = bowl.resetTimeScaleOnRetry = true;

    MiniGameRules& spot = row(4, "FindDiference", "Mini Game FindDifference Completed ", "",
                              "Mini Game FindDifference Again");
    // One round of effects takes 0.2 + 1.0 + 0.8 + 0.8 = 2.8 s here, against 0.2 + 1.0 + 1.8 + 2.0
    // = 5.0 s with the default gaps.
    spot.gaps = {0.2f, 1.0f, 0.8f, 0.8f};
    spot.showAdDebug = "Ad Called";

    MiniGameRules& lines = row(5, "Match With Drag", "Mini Game Drag&Match Completed ",
                               "Mini Game Drag&Match Fail ", "Mini Game Drag&Match Again");
    lines.adFirst = true;
    lines.showAdDebug = "Ad Called";

    row(6, "MatchCard", "Mini Game CardMatching Completed ", "Mini Game CardMatching Fail",
        "Mini Game MatchCard Again");
    return t;
}

void report(analyticsGameEvents event, std::string_view text) {
    AnalyticsVantor::EventReport(analyticsScenes::MiniGame, event, std::string(text));
}

void showInterstitial() {
    if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->ShowInterstitialInGame();
}

// Active objects of one scene only: a host may hold an object of the same name.
platform::SceneObject* findIn(const platform::SceneObject& o, std::string_view name) {
    // An inactive object ends the search of its whole subtree, so an active-looking child below it
    // is not found. A parent is tested before its children, and the first match wins.
    if (!o.activeInHierarchy() || o.isDestroyed()) return nullptr;
    if (o.name() == name) return const_cast<platform::SceneObject*>(&o);
    for (const auto& ch : o.children())
        if (auto* hit = findIn(*ch, name)) return hit;
    return nullptr;
}

platform::SceneObject* findInScene(const platform::Scene* scene, std::string_view name) {
    if (!scene) return nullptr;
    for (const auto& r : scene->roots())
        if (auto* hit = findIn(*r, name)) return hit;
    return nullptr;
}

// One run of the effects loop: where it is and what it needs, shared by its tween callbacks.
struct EffectsLoop {
    // The loop holds copies and a checked reference instead of pointers into the controller,
    // because its callbacks can come after the controller has been destroyed.
    platform::CompRef<platform::Component> controller;
    MiniGameFrame::Particles particles;
    std::string timerName;
    std::array<float, 4> gaps;

    void play(std::size_t i) const {
        // With fewer than three effects, or one that is gone, the step plays nothing but still
        // waits its gap, so the rhythm of the round holds.
        if (i < particles.size())
            if (platform::ParticleSystem* p = particles[i].get()) p->Play();
    }
    // Step `step` (0..3): play the effect before it (none for 0), then wait its gap.
    static void run(const std::shared_ptr<const EffectsLoop>& self, int step) {
        platform::Component* owner = self->controller.get();
        if (!owner || owner->object().isDestroyed()) return;  // the game is gone
        // Step 0 comes round again after step 3, so this also ends a running loop whose first
        // effect has gone, not just one that never had any.
        if (step == 0 && (self->particles.empty() || !self->particles[0])) return;
        if (step > 0) self->play(std::size_t(step - 1));
        // Looked up anew at every step, since the timer object may have been destroyed or switched
        // off during the last gap.
        platform::SceneObject* timer = findInScene(owner->object().scene(), self->timerName);
        if (!timer) {
            owner->runtime().log().error("Win effects stop: no object '" + self->timerName + "' in the game");
            return;
        }
        // The tween serves as a delay. With the default gaps, effect 0 plays at 0.2 s, effect 1 at
        // 1.2 s and effect 2 at 3.0 s; step 0 returns at 5.0 s and effect 0 plays again at 5.2 s.
        // The callback holds `self`, which keeps the shared state alive from step to step.
        platform::tween::moveLocalX(*timer, 0.0f, self->gaps[std::size_t(step)])
            .onComplete([self, step] { run(self, (step + 1) % 4); });
    }
};

// The outcome of each game scene, held by a weak reference to one of that scene's roots: it
// tests empty once the scene is unloaded, so a retried game starts undecided.
struct Outcome {
    platform::ObjectRef sceneRoot;
    bool won = false;
};
// The transparent comparison lets a string_view be looked up without building a string. Entries
// are not erased: a stale one is recognised by its root and overwritten by the next decision.
std::map<std::string, Outcome, std::less<>>& outcomes() {
    static std::map<std::string, Outcome, std::less<>> table;
    return table;
}

platform::SceneObject* firstRoot(platform::Runtime& rt, std::string_view scene) {
    platform::Scene* s = rt.findScene(std::string(scene));
    return s && !s->roots().empty() ? s->roots().front().get() : nullptr;
}

// The decided outcome of the loaded scene of this name, if any.
const Outcome* outcomeOf(platform::Runtime& rt, std::string_view scene) {
    const auto it = outcomes().find(scene);
    if (it == outcomes().end()) return nullptr;
    // A live reference is not enough: it must also be the first root of the scene now found under
    // this name. After a retry the new scene has another root, so the old result no longer counts.
    platform::SceneObject* root = it->second.sceneRoot.get();
    if (!root || root != firstRoot(rt, scene)) return nullptr;
    return &it->second;
}

// Replaces any earlier entry for the scene. If the scene is not loaded or has no roots, the stored
// reference is empty and the game still reads as undecided.
void decide(platform::Runtime& rt, std::string_view scene, bool won) {
    outcomes()[std::string(scene)] = Outcome{platform::ObjectRef(firstRoot(rt, scene)), won};
}

}  // namespace

std::string gameSceneName(int gameNumber) {
    if (gameNumber < 1 || gameNumber > int(miniGameTable().size())) return "";
    return std::string(miniGameTable()[std::size_t(gameNumber - 1)].scene);
}

const std::array<MiniGameRules, 6>& miniGameTable() {
    // Built once, on first use. Frames keep pointers to these rows, so the table must stay in
    // place and unchanged.
    static const std::array<MiniGameRules, 6> table = makeTable();
    return table;
}

const MiniGameRules& miniGameRules(std::string_view scene) {
    for (const auto& r : miniGameTable())
        if (r.scene == scene) return r;
    // Static because a frame made with an unknown scene name keeps a pointer to this row. It still
    // has the default timer name and gaps, so the sequences run with empty texts.
    static const MiniGameRules none{};
    return none;
}

// --- host ------------------------------------------------------------------------------------

namespace host {

void panelOpen(platform::Runtime& rt, bool open) {
    // The drag controller takes precedence: when both it and a main menu are loaded, the menu is
    // left untouched. The other host functions choose in the same order, so that what one switches
    // off another switches back on.
    if (auto* drag = rt.findFirst<DragAndDropZubrik>()) {
        drag->setEnabled(!open);
    } else if (auto* menu = rt.findFirst<MainMenu>()) {
        menu->isMiniGameActive = open;
    }
}

void enterMiniGameMode(platform::Runtime& rt) {
    if (auto* drag = rt.findFirst<DragAndDropZubrik>()) {
        drag->setEnabled(false);
        drag->DisableGamePlayForMiniGame();
    } else if (auto* menu = rt.findFirst<MainMenu>()) {
        if (menu->btnCanvas) menu->btnCanvas->setActive(false);
    }
}

void restore(platform::Runtime& rt) {
    if (auto* drag = rt.findFirst<DragAndDropZubrik>()) {
        drag->setEnabled(true);
        if (drag->CurrentScroll) drag->CurrentScroll->object().setActive(true);
    } else if (auto* menu = rt.findFirst<MainMenu>()) {
        if (menu->btnCanvas) menu->btnCanvas->setActive(true);
        // Only the menu branch brings the banner back; a room returns without it.
        if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->ShowBanner();
    }
}

}  // namespace host

// --- the frame -------------------------------------------------------------------------------

MiniGameFrame::MiniGameFrame(const platform::Component& owner, std::string_view scene)
    : owner_(&owner), scene_(scene), rules_(&miniGameRules(scene)) {}

platform::Runtime& MiniGameFrame::rt() const {
    return owner_->runtime();
}

void MiniGameFrame::restoreHost() const {
    host::restore(rt());
}

void MiniGameFrame::leave(bool* onceFlag) const {
    if (rules_->resetTimeScaleOnLeave) rt().time().setTimeScale(1.0f);
    // A controller's flag may be static, as in the header's example, and would then outlive the
    // scene and block the next game's win.
    if (onceFlag) *onceFlag = false;
    restoreHost();
    rt().unloadSceneAsync(scene_);
}

void MiniGameFrame::retry(bool* onceFlag) const {
    if (rules_->resetTimeScaleOnRetry) rt().time().setTimeScale(1.0f);
    if (onceFlag) *onceFlag = false;
    report(analyticsGameEvents::PlayingAgain, rules_->retryText);
    // The unload is requested before the load, because both go by the same scene name. The host is
    // not restored, as the player stays in the mini-game.
    rt().unloadSceneAsync(scene_);
    rt().loadSceneAsync(scene_, platform::LoadMode::Additive);
}

void MiniGameFrame::win(platform::Component& controller, platform::SceneObject* winPanel,
                        const Particles& particles, const std::function<void()>& afterPanel) const {
    if (lost()) return;
    // Recorded before the panel and the callback, so whatever they set off already sees won() as
    // true and a late fail() returns at once.
    decide(rt(), scene_, true);
    if (!rules_->winDebugFirst.empty()) rt().log().debug(rules_->winDebugFirst);
    if (rules_->adFirst) {
        rt().log().debug("Calling Ad");
        // Scheduled by name, so the controller's kind must register "ShowAd". The line at the end
        // of this method covers the other games, and exactly one of the two runs.
        controller.invoke("ShowAd", kWinAdDelay);
    }
    if (winPanel) winPanel->setActive(true);
    if (afterPanel) afterPanel();
    playWinParticles(controller, particles);
    if (!rules_->winErrorAfterFx.empty()) rt().log().error(rules_->winErrorAfterFx);
    if (CoinSystem* coins = CoinSystem::instance.get()) coins->AddCoins(kWinCoins);
    report(analyticsGameEvents::GameCompleted, rules_->winText);
    if (!rules_->adFirst) controller.invoke("ShowAd", kWinAdDelay);
}

void MiniGameFrame::fail(platform::SceneObject* failPanel,
                         const std::function<void()>& afterPanel) const {
    if (won()) return;
    decide(rt(), scene_, false);
    // Time stays stopped until leave or retry sets the scale back to 1, so a row with
    // `pauseOnFail` needs both reset flags too, as burger and bomb have.
    if (rules_->pauseOnFail) rt().time().setTimeScale(0.0f);
    if (failPanel) failPanel->setActive(true);
    if (afterPanel) afterPanel();
    report(analyticsGameEvents::GameFailed, rules_->failText);
    showInterstitial();
    if (!rules_->failErrorAfterAd.empty()) rt().log().error(rules_->failErrorAfterAd);
}

// False for an undecided game as well as a lost one, so !won() does not mean lost.
bool MiniGameFrame::won() const {
    const Outcome* o = outcomeOf(rt(), scene_);
    return o && o->won;
}

bool MiniGameFrame::lost() const {
    const Outcome* o = outcomeOf(rt(), scene_);
    return o && !o->won;
}

void MiniGameFrame::showAd() const {
    if (!rules_->showAdDebug.empty()) rt().log().debug(rules_->showAdDebug);
    showInterstitial();
}

void MiniGameFrame::playWinParticles(platform::Component& controller,
                                     const Particles& particles) const {
    // The particle list and timer name are copied into shared state, so the caller's vector may
    // change or go away while the loop runs.
    auto loop = std::make_shared<const EffectsLoop>(
        EffectsLoop{platform::CompRef<platform::Component>(&controller), particles,
                    std::string(rules_->timerObject), rules_->gaps});
    EffectsLoop::run(loop, 0);
}

}  // namespace game
