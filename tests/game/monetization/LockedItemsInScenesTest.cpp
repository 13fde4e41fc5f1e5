// Every locked item of every scene under scenes/, loaded as the game loads it: its lock, price and
// colliders are wired to the item itself, a press anywhere on its lock or on the middle of its
// body opens the purchase for it (and picks up nothing else), one coin short it vibrates and says not enough, with the price it
// unlocks, and no two locked items share a stored key.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/GameKinds.h"
#include "game/monetization/CoinSystem.h"
#include "game/monetization/MobAdsNetwork.h"
#include "game/monetization/MoveLeft.h"
#include "game/monetization/RewardedVideoScript.h"
#include "game/monetization/UnlockingItems.h"
#include "game/sandbox/DragAndDropZubrik.h"
#include "helpers/DrawnScene.h"
#include "game/sandbox/RoomHooks.h"
#include "game/shell/LoadScene.h"
#include "game/shell/LoadingScreen.h"
#include "platform/ads/scripted/ScriptedAdsSdk.h"
#include "platform/analytics/recording/RecordingAnalytics.h"
#include "platform/anim/Animations.h"
#include "platform/audio/AudioKinds.h"
#include "platform/core/Runtime.h"
#include "platform/device/Device.h"
#include "platform/device/recording/RecordingDevice.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsKinds.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Button.h"
#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/render/RenderKinds.h"
#include "platform/render/Screen.h"
#include "platform/render/Text.h"
#include "platform/render/UiEvents.h"
#include "platform/settings/SettingsStore.h"
#include "platform/tween/Tweens.h"

namespace {

using namespace platform;
using namespace game;

// The game's other stored keys: an item of one of these names would overwrite them when bought.
const std::set<std::string> kOtherKeys = {"Coins", "PolicyOff", "ConsentSet", "GiveRate"};

bool within(const SceneObject* o, const SceneObject& root) {
    for (; o; o = o->parent())
        if (o == &root) return true;
    return false;
}

// One scene in a runtime with the subsystems the app wires; presses go through the pointer.
class SceneRun {
  public:
    explicit SceneRun(const std::string& scene) {
        testkit::DrawnScene::resetShared();
        screen().setWindow({1500, 1000});
        rt = std::make_unique<Runtime>(1);
        testkit::addAppPlay(*rt);
        loaded = rt->loadScene(scene);
        rt->runFrames(3);
    }
    ~SceneRun() {
        rt.reset();
        testkit::DrawnScene::resetShared();
    }

    void press(glm::vec3 world) {
        Camera* cam = Camera::main();
        Input::of(*rt).injectPress(cam ? cam->worldToScreen(world) : glm::vec2(0.0f));
        rt->runFrames(1);
    }
    void release() {
        Input::of(*rt).injectRelease();
        rt->runFrames(1);
    }
    // Error lines written since the last call.
    std::vector<std::string> newErrors() {
        std::vector<std::string> out;
        for (const auto& l : rt->log().lines())
            if (l.level == LogLevel::Error) out.push_back(l.text);
        rt->log().clear();
        return out;
    }

    std::unique_ptr<Runtime> rt;
    bool loaded = false;
};

// World points spread over each graphic of the lock that takes presses: the corners (just
// inside) and the centre.
std::vector<glm::vec3> pressPoints(SceneObject& lock) {
    std::vector<glm::vec3> out;
    for (Image* img : lock.getComponentsInChildren<Image>()) {
        if (!img->raycastTarget || !img->object().hasRect()) continue;
        const glm::vec2 half = img->object().rectSize() * 0.5f - glm::vec2(3.0f);
        for (float fx : {-1.0f, 0.0f, 1.0f})
            for (float fy : {-1.0f, 0.0f, 1.0f}) {
                const glm::vec4 p =
                    img->object().localToWorld() * glm::vec4(fx * half.x, fy * half.y, 0.0f, 1.0f);
                out.emplace_back(p.x, p.y, 0.0f);
            }
    }
    return out;
}

// The item's lock, price and colliders as its scene starts; `usable` says whether the lock can
// be pressed and the item bought.
void expectWired(UnlockingItems& u, bool& usable) {
    usable = false;
    SceneObject& item = u.object();
    EXPECT_EQ(kOtherKeys.count(item.name()), 0u) << "the name is one of the game's other keys";
    EXPECT_GT(u.priceForUnlock, 0);

    SceneObject* lock = u.lockImage.get();
    ASSERT_NE(lock, nullptr) << "no lock";
    EXPECT_TRUE(within(lock, item) && lock != &item) << "the lock is not the item's";
    ASSERT_TRUE(u.priceText) << "no price text";
    EXPECT_TRUE(within(&u.priceText->object(), *lock)) << "the price stays after a purchase";
    EXPECT_EQ(u.priceText->text, std::to_string(u.priceForUnlock));

    ASSERT_FALSE(u.myColliders.empty());
    std::set<const Collider*> listed;
    for (const auto& c : u.myColliders) {
        ASSERT_TRUE(c) << "an empty collider reference";
        EXPECT_TRUE(within(&c->object(), item)) << c->object().path() << " is not the item's";
        listed.insert(c.get());
    }
    for (Collider* c : item.getComponents<Collider>())
        EXPECT_EQ(listed.count(c), 1u) << "a collider left on while locked";
    EXPECT_FALSE(u.isItemUnlocked);
    EXPECT_TRUE(lock->activeInHierarchy());
    for (const auto& c : u.myColliders) EXPECT_FALSE(c->enabled());
    usable = true;
}

// The middle of each box of the item's body (its colliders, off while locked).
std::vector<glm::vec3> bodyMiddles(UnlockingItems& u) {
    std::vector<glm::vec3> out;
    for (const auto& c : u.myColliders)
        if (auto* box = dynamic_cast<BoxCollider*>(c.get()))
            out.push_back(box->object().transformPoint(glm::vec3(box->offset(), 0.0f)));
    return out;
}

// A press anywhere on the lock, or on the middle of the item's body, opens the purchase and takes
// nothing else along: the pick-up ray runs outwards from the press and would catch a neighbour
// lying within its reach.
void expectPressesOpenThePurchase(SceneRun& run, UnlockingItems& u, RewardedVideoScript& offer,
                                  DragAndDropZubrik* drag) {
    std::vector<glm::vec3> points = pressPoints(*u.lockImage);
    EXPECT_FALSE(points.empty()) << "nothing of the lock takes a press";
    const std::vector<glm::vec3> body = bodyMiddles(u);
    EXPECT_FALSE(body.empty()) << "no body to press";
    points.insert(points.end(), body.begin(), body.end());
    for (const glm::vec3& p : points) {
        if (offer.videoAdButton) offer.videoAdButton->setActive(false);
        run.press(p);
        if (drag) {
            const SceneObject* taken = drag->draggedObject.get();
            EXPECT_EQ(taken, nullptr) << "a press at (" << p.x << ", " << p.y << ") picks up "
                                      << (taken ? taken->path() : "");
        }
        run.release();
        EXPECT_TRUE(offer.purchaseConfirmationPopup->activeInHierarchy())
            << "a press at (" << p.x << ", " << p.y << ") opens no purchase";
        offer.NoPressed();
        run.rt->runFrames(1);
    }
    EXPECT_EQ(run.newErrors(), std::vector<std::string>{});
}

// One coin short, the buy vibrates and says not enough; with exactly the price it unlocks this
// item.
void expectBuying(SceneRun& run, UnlockingItems& u, RewardedVideoScript& offer) {
    Runtime& rt = *run.rt;
    const std::vector<glm::vec3> points = pressPoints(*u.lockImage);
    ASSERT_FALSE(points.empty());
    auto buy = [&](int32_t coins) {
        platform::settings(rt).setInt(CoinSystem::kCoinsKey, coins);
        if (offer.videoAdButton) offer.videoAdButton->setActive(false);
        run.press(points[4]);  // the padlock's centre
        run.release();
        offer.purchaseCoinButton->click();
        rt.runFrames(1);
    };
    const int vibrations = device().vibrations();
    buy(u.priceForUnlock - 1);
    EXPECT_EQ(device().vibrations(), vibrations + 1);
    EXPECT_TRUE(offer.notEnoughCoinsPopup && offer.notEnoughCoinsPopup->activeInHierarchy());
    EXPECT_EQ(platform::settings(rt).getInt(u.object().name()), 0);
    EXPECT_EQ(platform::settings(rt).getInt(CoinSystem::kCoinsKey), u.priceForUnlock - 1);
    EXPECT_TRUE(u.lockImage->activeInHierarchy());
    offer.NoPressed();

    buy(u.priceForUnlock);
    EXPECT_EQ(platform::settings(rt).getInt(u.object().name()), 1);
    EXPECT_EQ(platform::settings(rt).getInt(CoinSystem::kCoinsKey), 0);
    EXPECT_TRUE(u.isItemUnlocked);
    EXPECT_FALSE(u.lockImage->activeInHierarchy());
    for (const auto& c : u.myColliders) EXPECT_TRUE(c->enabled());
    EXPECT_FALSE(offer.purchaseConfirmationPopup->activeInHierarchy());
    EXPECT_EQ(run.newErrors(), std::vector<std::string>{});
}

TEST(LockedItemsInScenes, EveryLockIsWiredAndBuysItsOwnItem) {
    namespace fs = std::filesystem;
    std::vector<std::string> sceneNames;
    for (const auto& e : fs::directory_iterator(fs::path(HOSPITAL_SOURCE_DIR) / "scenes"))
        if (e.path().extension() == ".json") sceneNames.push_back(e.path().stem().string());
    std::sort(sceneNames.begin(), sceneNames.end());

    std::map<std::string, std::string> keyScene;  // stored key -> the scene of its item
    int itemsSeen = 0;
    for (const std::string& scene : sceneNames) {
        SCOPED_TRACE(scene);
        SceneRun run(scene);
        ASSERT_TRUE(run.loaded) << (run.rt->log().lines().empty()
                                        ? ""
                                        : run.rt->log().lines().back().text);
        Runtime& rt = *run.rt;
        const std::vector<UnlockingItems*> items = rt.findAll<UnlockingItems>(true);
        if (items.empty()) continue;

        // The popups and the coins come with the room; nothing flying covers a lock.
        auto* offer = rt.findFirst<RewardedVideoScript>();
        ASSERT_NE(offer, nullptr) << "locked items without the purchase popups";
        ASSERT_TRUE(CoinSystem::instance) << "locked items without a coin display";
        ASSERT_TRUE(offer->purchaseCoinButton && offer->purchaseConfirmationPopup);
        for (MoveLeft* bird : rt.findAll<MoveLeft>()) bird->object().setActive(false);
        auto* drag = rt.findFirst<DragAndDropZubrik>();
        run.newErrors();

        std::vector<UnlockingItems*> usable;
        for (UnlockingItems* u : items) {
            SCOPED_TRACE(u->object().name());
            ++itemsSeen;
            const auto [it, fresh] = keyScene.emplace(u->object().name(), scene);
            EXPECT_TRUE(fresh) << "the key is also the name of a locked item in " << it->second;
            bool ok = false;
            expectWired(*u, ok);
            if (!ok) continue;
            usable.push_back(u);
            expectPressesOpenThePurchase(run, *u, *offer, drag);
        }
        for (UnlockingItems* u : usable) {
            SCOPED_TRACE(u->object().name());
            expectBuying(run, *u, *offer);
        }
    }
    // The rooms sell things: a scene edit that drops them all shows here.
    EXPECT_GE(itemsSeen, 10);
}

}  // namespace
