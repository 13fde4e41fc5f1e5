#pragma once
// The memory game: every card carries a Check. The card the intro's play button starts is the
// driver: it alone counts the time bar down, judges each pair and runs the win. The pair being
// turned and the score are shared by all cards (per-class state, reset when the scene starts).
//
// Card layout: the card's own sprite is its back (draw order 2 face down, -1 face up); child 0
// of its child 0 is the face, whose sprite name says which picture it is. Card names are unique
// among the loaded scenes: a pair is found again by name.
#include <array>
#include <string>
#include <vector>

#include "game/minigames/MiniGameFrame.h"
#include "platform/core/Component.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

class Check : public platform::Component {
  public:
    static constexpr float kFullTime = 5.39f;    // bar-width units
    static constexpr float kTimeStep = 0.0009f;  // per driver tick
    static constexpr int kPairs = 7;
    static constexpr float kHalfFlip = 0.15f;      // each half of a flip
    static constexpr float kTurnBackDelay = 0.4f;  // after a failed comparison
    static constexpr float kFailDelay = 0.5f;      // time out to fail panel
    static constexpr int kBackFaceDown = 2;
    static constexpr int kBackFaceUp = -1;

    platform::CompRef<platform::SpriteRenderer> fillBar;  // drawn width = time left
    std::vector<platform::ObjectRef> gameobjects;         // every card of the game
    platform::ObjectRef nextButton;                       // win panel
    platform::ObjectRef popUp;                            // intro panel
    platform::ObjectRef failPopup;
    std::vector<platform::CompRef<platform::ParticleSystem>> winParticles;
    bool isGameStart = false;  // this card drives the game

    static std::array<std::string, 2> gameobjectsNames;  // first and second card of the pair
    static int doCheck;                                  // cards of the pair face up, 0..2
    static int numberOfMatches;
    static float barDecrement;  // time left
    static bool breakk;         // time is up

    // Intro play button: this card becomes the driver and the cards can be turned.
    void StartGamePlay();
    // Leave to the host.
    void play12();
    void Retry();
    // Turn the two cards of a failed pair back (delayed call).
    void next();
    // The fail sequence (delayed call after the time ran out).
    void next1();
    void ShowAd();
    // Hides the intro and frees the cards without a driver; nothing calls it.
    void next123123();
    void PlayWinParticles();
    void GamePlaySettings();

    void onStart() override;
    void onFrame() override;
    void onPointerPress() override;

    // Resets the shared state, as a scene start does.
    static void resetShared();

  private:
    void setAllColliders(bool enabled) const;
    void flipOpenDone();
    void judgePair();

    MiniGameFrame frame{*this, "MatchCard"};
};

}  // namespace game
