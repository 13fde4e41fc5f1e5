// Quick flicks in the real nursery, as a child plays: an item or character let go on a mouth,
// hand, seat, bed, bin or shelf lands there whatever the drag's speed (1, 2, 3 or 10 steps) and
// whatever the frame's phase against the physics ticks, with characters standing about and
// items coming home and growing back at that moment. Also: a child dropped on the bath while a
// refused man still lies in it is seated.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/sandbox/CharacterController.h"
#include "game/shell/AudioManager.h"
#include "platform/audio/AudioSource.h"
#include "helpers/TestRuntime.h"
#include "platform/input/Input.h"
#include "platform/render/Canvas.h"
#include "platform/render/Geometry.h"
#include "platform/render/Screen.h"
#include "platform/render/UiEvents.h"

namespace {

using platform::SceneObject;

class Nursery {
  public:
    Nursery() {
        testkit::resetGameStatics();
        platform::screen().setWindow({1500, 1000});
        rt = std::make_unique<platform::Runtime>(1);
        testkit::addSilentPlay(*rt);
        testkit::useRealScenes(*rt);
        input = &platform::Input::of(*rt);
        auto events = std::make_unique<platform::UiEvents>();
        platform::Input* in = input;
        events->setPointerSource([in] { return platform::PointerSample{in->held(), in->position()}; });
        platform::UiEvents* ui = rt->addSubsystem(std::move(events));
        input->setUiBlocker([ui](glm::vec2 px) { return ui->blocksPointer(px); });
        ok = rt->loadScene("4.Nursery");
        rt->runFrames(5);
    }
    ~Nursery() {
        rt.reset();
        testkit::resetGameStatics();
    }

    SceneObject* at(const std::string& path) const {
        platform::Scene* s = rt->findScene("4.Nursery");
        return s ? s->findPath(path) : nullptr;
    }
    glm::vec2 px(const SceneObject& o) const {
        platform::Canvas* c = platform::Canvas::rootOf(o);
        return c ? platform::objectToPx(o, c->view()).apply({0, 0}) : glm::vec2(0.0f);
    }
    // Presses on `from`, slides to `to` in `steps` frames and lets go, as a script's drag does.
    bool drag(const std::string& from, const std::string& to, int steps) {
        SceneObject* a = at(from);
        SceneObject* b = at(to);
        if (!a || !b) return false;
        const glm::vec2 p0 = px(*a);
        input->injectPress(p0);
        rt->runFrames(1);
        for (int i = 1; i <= steps; ++i) {
            SceneObject* target = at(to);
            const glm::vec2 p1 = target ? px(*target) : p0;
            input->injectMove(p0 + (p1 - p0) * (float(i) / float(steps)));
            rt->runFrames(1);
        }
        input->injectRelease();
        rt->runFrames(1);
        return true;
    }
    // Presses on `from` and lets go at the window point `to` in one slide.
    void dragToPoint(const std::string& from, glm::vec2 to) {
        input->injectPress(px(*at(from)));
        rt->runFrames(1);
        for (int i = 1; i <= 10; ++i) {
            input->injectMove(to);
            rt->runFrames(1);
        }
        input->injectRelease();
        rt->runFrames(1);
    }
    void seconds(float s) { rt->runSeconds(s); }
    void frames(int n) { rt->runFrames(n); }

    std::unique_ptr<platform::Runtime> rt;
    platform::Input* input = nullptr;
    bool ok = false;
};

struct Target {
    const char* name;
    const char* from;
    const char* onto;
    const char* landed;  // where the object is once it was taken (the bed: asleep there)
};

// Dad sits on the left chair for the mouth and the hand.
const Target kTargets[] = {
    {"mouth", "Canvas/Items/Banana", "Canvas/ChairLeft/Dad/Mouth", "Canvas/ChairLeft/Dad/Mouth/Banana"},
    {"hand", "Canvas/Items/Teddy", "Canvas/ChairLeft/Dad/Hand", "Canvas/ChairLeft/Dad/Hand/Teddy"},
    {"seat", "Canvas/Slot6/Boy", "Canvas/ChairRight", "Canvas/ChairRight/Boy"},
    {"baby seat", "Canvas/Slot5/Girl", "Canvas/BabySitCollider", "Canvas/BabySitCollider/Girl"},
    {"bed", "Canvas/Slot3/Doctor", "Canvas/Bed", "Canvas/Items/Doctor"},
    {"bin", "Canvas/Items/ToyDuck", "Canvas/Bin", "Canvas/Bin/ToyDuck"},
    {"shelf", "Canvas/Items/ToyShake", "Canvas/Shelf", "Canvas/Shelf/ToyShake"},
};

TEST(QuickDrops, EveryTargetTakesAFlickAsItTakesASlowDrag) {
    std::vector<std::string> missed;
    for (const Target& t : kTargets)
        for (int steps : {1, 2, 3, 10})
            for (int phase = 0; phase < 6; ++phase) {  // six frames hold five physics ticks
                Nursery room;
                ASSERT_TRUE(room.ok);
                // Mum stands in the room, Dad sits, and the apple he ate is coming home and
                // growing back while the child flicks.
                room.dragToPoint("Canvas/Slot2/Mum", {850, 700});
                room.seconds(0.5f);
                ASSERT_TRUE(room.drag("Canvas/Slot1/Dad", "Canvas/ChairLeft", 1));
                room.seconds(0.5f);
                ASSERT_TRUE(room.drag("Canvas/Items/Apple", "Canvas/ChairLeft/Dad/Mouth", 1));
                room.frames(10);
                room.seconds(4.0f);
                room.frames(phase);
                ASSERT_TRUE(room.drag(t.from, t.onto, steps)) << t.name;
                room.seconds(0.3f);
                const SceneObject* landed = room.at(t.landed);
                const auto* lying =
                    landed ? landed->getComponent<game::CharacterController>() : nullptr;
                const bool bed = std::string(t.name) == "bed";
                if (!landed || (bed && !(lying && lying->isSleeping)))
                    missed.push_back(std::string(t.name) + " in " + std::to_string(steps) +
                                     " steps, phase " + std::to_string(phase));
            }
    EXPECT_TRUE(missed.empty()) << ::testing::PrintToString(missed);
}

// The nursery's bath refuses a grown-up, who stays lying in it; a child dropped on it then is
// seated all the same, however quickly it is let go.
TEST(QuickDrops, AChildSitsInTheBathBesideARefusedMan) {
    for (int steps : {1, 20}) {
        SCOPED_TRACE(steps);
        Nursery room;
        ASSERT_TRUE(room.ok);
        ASSERT_TRUE(room.drag("Canvas/Slot3/Doctor", "Canvas/BathCollider", 20));
        room.seconds(1.5f);
        ASSERT_TRUE(room.drag("Canvas/Slot6/Boy", "Canvas/BathCollider", steps));
        room.seconds(0.5f);
        EXPECT_NE(room.at("Canvas/BathCollider/Boy"), nullptr);
    }
}

// The bin's clatter is an effect like any other: the effects switch silences it.
TEST(BinSound, TheClatterFollowsTheEffectsSwitch) {
    for (bool mute : {false, true}) {
        SCOPED_TRACE(mute);
        Nursery room;
        ASSERT_TRUE(room.ok);
        ASSERT_NE(game::AudioManager::instance.get(), nullptr);
        game::AudioManager::instance->isSoundMute = mute;
        ASSERT_TRUE(room.drag("Canvas/Items/ToyDuck", "Canvas/Bin", 10));
        room.frames(2);
        ASSERT_NE(room.at("Canvas/Bin/ToyDuck"), nullptr);
        auto* clatter = room.at("Canvas/Bin")->getComponent<platform::AudioSource>();
        ASSERT_NE(clatter, nullptr);
        EXPECT_EQ(clatter->isPlaying(), !mute);
    }
}

}  // namespace
