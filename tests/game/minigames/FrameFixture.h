#pragma once
#include <unistd.h>

#include <filesystem>
// The shell's test runtime plus physics, over the "Frame Showcase" host: a room with the coin
// display, the offer and its popups, the rate bird, two locked toys and the mini-game panel.
// Adverts initialise at once and every load fills unless a test says otherwise.
#include <string>
#include <vector>

#include "game/minigames/MiniGameSelection.h"
#include "game/minigames/StandInGame.h"
#include "game/monetization/CoinSystem.h"
#include "game/monetization/RewardedVideoScript.h"
#include "game/sandbox/DragAndDropZubrik.h"
#include "platform/physics/PhysicsKinds.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tweens.h"
#include "tests/game/shell/ShellFixture.h"
#include "tests/helpers/TestRuntime.h"

namespace frametest {

using namespace platform;
using namespace game;

inline constexpr const char* kShowcase = "Frame Showcase";

class FrameFixture : public shelltest::ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // The frame is tested against the stand-in games it ships with, whatever real games
        // have replaced them in scenes/: a folder of the real scenes with the stand-ins over them.
        namespace fs = std::filesystem;
        sceneDir = fs::temp_directory_path() /
                   ("hospital-frame-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(sceneDir);
        const fs::path src = fs::path(HOSPITAL_SOURCE_DIR);
        for (const auto& e : fs::directory_iterator(src / "scenes"))
            fs::copy_file(e.path(), sceneDir / e.path().filename(),
                          fs::copy_options::overwrite_existing);
        if (withStandIns())
            for (const auto& e :
                 fs::directory_iterator(src / "tests/game/minigames/data/stand_ins"))
                fs::copy_file(e.path(), sceneDir / e.path().filename(),
                              fs::copy_options::overwrite_existing);
        rt->setSceneFolder(sceneDir.string());
        registerPhysicsKinds(rt->registry());
        rt->addSubsystem(std::make_unique<PhysicsWorld>());
        rt->addSubsystem(std::make_unique<Renderer>());  // steps particles; draws nothing
        // Up front as in the app: added on first use from inside a frame's subsystem walk (an
        // advert's reward paying coins) it would change the list being walked.
        rt->addSubsystem(std::make_unique<Tweens>());
        sdk->autoCompleteInitialization = true;
        sdk->setDefaultOutcome(LoadOutcome::Fill);
    }

    void TearDown() override {
        ShellFixture::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(sceneDir, ec);
    }
    std::filesystem::path sceneDir;
    // The frame's own tests play the stand-ins; a real game's tests play the real scene.
    virtual bool withStandIns() const { return true; }

    // The showcase with its managers started and its adverts loaded.
    void enterShowcase() {
        enter(kShowcase);
        step(3);
    }
    // An object by its path in a loaded scene ("Canvas/Items/ToyDrum").
    SceneObject& at(const std::string& path, const std::string& scene = kShowcase) {
        return testkit::objectIn(*rt, scene, path);
    }
    template <typename T>
    T& comp(const std::string& path, const std::string& scene = kShowcase) {
        T* c = at(path, scene).getComponent<T>();
        if (!c) throw std::runtime_error("no component on " + path);
        return *c;
    }
    bool active(const std::string& path, const std::string& scene = kShowcase) {
        return at(path, scene).activeInHierarchy();
    }
    void click(const std::string& path, const std::string& scene = kShowcase) {
        comp<Button>(path, scene).click();
        step();
    }

    MiniGameSelection& panel() { return comp<MiniGameSelection>("Canvas/MiniGamePanel/Panel"); }
    RewardedVideoScript& offer() { return comp<RewardedVideoScript>("Canvas/RewardedOffer"); }
    DragAndDropZubrik& drag() { return comp<DragAndDropZubrik>("DragController"); }
    bool stripShown() { return active("Canvas/ItemStrip"); }
    StandInGame& game(const std::string& scene) { return comp<StandInGame>("Controller", scene); }
    const std::string& coinsShown() { return comp<Text>("Canvas/CoinDisplay/CoinsText").text; }

    // Values of the events with this name and key, in order.
    std::vector<std::string> sent(const std::string& name, const std::string& key) const {
        std::vector<std::string> out;
        for (const auto& e : analytics->events)
            if (e.name == name)
                if (auto it = e.params.find(key); it != e.params.end())
                    out.push_back(it->second.get<std::string>());
        return out;
    }
    int interstitialsShown() const { return sdk->shownCount(AdKind::Interstitial); }
    // The player closes the advert on screen; its pool loads again.
    void closeAdvert() {
        sdk->closeShowing();
        step(2);
    }
    bool logged(const std::string& text) const { return rt->log().contains(text); }

    // Picks a game from the panel and lets it load and the host settle.
    void startGame(int number) {
        panel().LoadSelectedGame(number);
        seconds(1.1f);
    }
    // Leaves the running stand-in through its home button and lets the scene go.
    void leaveGame(const std::string& scene) {
        game(scene).LoadMain();
        step(2);
    }
};

}  // namespace frametest
