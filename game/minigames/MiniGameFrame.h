#pragma once
// What every mini-game shares: the game table, the host underneath (a room or the main menu),
// leaving, retry, the win sequence with its endless effects loop, and the fail sequence.
//
// A mini-game is a scene of its own, loaded additively over the host and unloaded when the
// player leaves. It lives far from the rooms in world space (x 22 to 97) and brings its own
// camera, with a depth above the host's and not tagged "MainCamera", drawing over everything
// the host shows; its canvas uses that camera.
//
// How a game controller uses the frame (one MiniGameFrame member, the game's own rules):
//
//   class BowlCheck : public platform::Component {
//     public:
//       platform::ObjectRef next;                                         // the win panel
//       std::vector<platform::CompRef<platform::ParticleSystem>> levelWinParticles;
//       static bool oneTime;
//
//       void LoadMain() { frame.leave(&oneTime); }        // button of the win panel
//       void Retry() { frame.retry(&oneTime); }
//       void ShowAd() { frame.showAd(); }                 // reached by name, 0.3 s after a win
//       void PlayWinParticles() { frame.playWinParticles(*this, levelWinParticles); }
//       void GamePlaySettings() { frame.restoreHost(); }
//
//     private:
//       void won() {
//           if (oneTime) return;  // the game's own once-only guard
//           oneTime = true;
//           frame.win(*this, next.get(), levelWinParticles, [] { /* stop the bowls */ });
//       }
//       game::MiniGameFrame frame{*this, "ColorMatch"};
//   };
//
// Register "ShowAd" as an operation of the controller's kind: the win sequence schedules it by
// name on the controller. The differences of the table (log lines, the advert first, the
// effects gaps and timer, pausing on a fail, what leaving and retry reset) live in the game's
// MiniGameRules row, found by scene name; what a game does before its win (stopping its play,
// its once-only guard) stays in the game, and a step between the win panel and the effects goes
// in as `afterPanel`. Everything in the frame tolerates missing pieces (no advert manager,
// no coin display, no host, an empty panel field): the step is skipped.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace platform {
class ParticleSystem;
}

namespace game {

// The scene name of a game number 1 to 6; the empty name for any other number.
std::string gameSceneName(int gameNumber);

// One row of the frame's per-game table: texts, the effects timer, and the few differences.
struct MiniGameRules {
    int number = 0;  // 0 for a scene that is no game of the table
    std::string_view scene;
    std::string_view winText;    // reported with GameCompleted
    std::string_view failText;   // reported with GameFailed ("" for games that cannot fail)
    std::string_view retryText;  // reported with PlayingAgain
    std::string_view timerObject = "Sounds";            // found by name in the game's scene
    std::array<float, 4> gaps{0.2f, 1.0f, 1.8f, 2.0f};  // before effects 0, 1, 2 and the repeat
    bool pauseOnFail = false;  // the fail sequence sets the time scale to 0 first
    bool resetTimeScaleOnLeave = false;
    bool resetTimeScaleOnRetry = false;
    std::string_view winDebugFirst;     // debug line before the win panel ("Single Call")
    std::string_view winErrorAfterFx;   // error line between the effects and the coins
    bool adFirst = false;               // "Calling Ad" and the delayed advert come first
    std::string_view showAdDebug;       // debug line written by ShowAd ("Ad Called")
    std::string_view failErrorAfterAd;  // error line after the fail advert
};

// The row of a scene name; a row with number 0 and empty texts for other names.
const MiniGameRules& miniGameRules(std::string_view scene);
// The six rows in game-number order.
const std::array<MiniGameRules, 6>& miniGameTable();

// --- the host underneath -------------------------------------------------------------------
// The host is found by searching the loaded scenes for the first drag-and-drop controller, else
// the first main menu. With neither, these do nothing.
namespace host {
// The selection panel opened (open) or closed: the drag controller off / on, or the menu's
// back key held off / on (`isMiniGameActive`).
void panelOpen(platform::Runtime& rt, bool open);
// A game was picked a second ago: drag controller off and its item strip hidden, or the
// menu's buttons hidden.
void enterMiniGameMode(platform::Runtime& rt);
// A game was left: drag controller on and its item strip shown, or the menu's buttons shown
// with the banner (a room keeps the banner hidden).
void restore(platform::Runtime& rt);
}  // namespace host

class MiniGameFrame {
  public:
    using Particles = std::vector<platform::CompRef<platform::ParticleSystem>>;

    // `owner` is the controller holding the frame; the frame reaches the runtime through it.
    MiniGameFrame(const platform::Component& owner, std::string_view scene);

    const MiniGameRules& rules() const { return *rules_; }
    const std::string& scene() const { return scene_; }

    // The controller's GamePlaySettings: restore the host.
    void restoreHost() const;
    // Back to the host: time scale 1 where the row says so, `onceFlag` cleared when given, the
    // host restored, the game's scene unloaded.
    void leave(bool* onceFlag = nullptr) const;
    // Again: time scale 1 where the row says so, `onceFlag` cleared when given, PlayingAgain
    // reported, the scene unloaded and requested again. The host stays in mini-game mode.
    void retry(bool* onceFlag = nullptr) const;
    // The win sequence, once per game (the caller keeps its own guard): the win panel shown,
    // `afterPanel` run, the effects loop started, 50 coins, GameCompleted reported, and the
    // controller's "ShowAd" operation scheduled 0.3 s later. Skipped in a game already lost.
    void win(platform::Component& controller, platform::SceneObject* winPanel,
             const Particles& particles, const std::function<void()>& afterPanel = {}) const;
    // The fail sequence: time scale 0 where the row says so, the fail panel shown, `afterPanel`
    // run, GameFailed reported, an interstitial at once. Skipped in a game already won: a
    // fail timer still running when the last move wins must not show "try again" over the win.
    void fail(platform::SceneObject* failPanel, const std::function<void()>& afterPanel = {}) const;
    // The interstitial after a win.
    void showAd() const;
    // The game's scene (the loaded one of this name) has been won or lost. Both end with the
    // scene, so a retry starts a fresh game. Any component of the game may ask, through its own
    // frame: a won game stops its play and shows no fail panel.
    bool won() const;
    bool lost() const;
    // The endless win-effects loop, timed by tweens of the timer object's local x to 0. It ends
    // with the game's scene: the tweens die with the timer object and nothing plays effects
    // that are gone. Without a first effect it does not start.
    void playWinParticles(platform::Component& controller, const Particles& particles) const;

  private:
    platform::Runtime& rt() const;

    const platform::Component* owner_;
    std::string scene_;
    const MiniGameRules* rules_;
};

}  // namespace game
