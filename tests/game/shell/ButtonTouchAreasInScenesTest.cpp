// Small fingers on every button: in every scene a child reaches, each button that shows and takes
// taps answers a press over at least 110 x 110 reference pixels of the screen, and a main button
// (play, home, settings, a game's end, a popup's answers and its cross) over 120 x 120, as the art
// direction has it. Measured where the presses really land (a grid of presses through the UI's
// own hit test, so a neighbour drawn over a button takes its share away): as each scene loads,
// and with every popup and panel that is closed at the start opened the way a child opens it
// (its button pressed through the UI, or the operation a button or a game's end calls).
// Buttons still short are listed: one more short button fails, and so does a listed one that
// has grown (take it off).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/minigames/MiniGameFrame.h"
#include "game/monetization/MoveLeft.h"
#include "game/monetization/RewardedVideoScript.h"
#include "game/monetization/UnlockingItems.h"
#include "helpers/TestRuntime.h"
#include "platform/device/Device.h"
#include "platform/overlay/ReferenceRect.h"
#include "platform/device/recording/RecordingDevice.h"
#include "platform/input/Input.h"
#include "platform/rate/RatePopup.h"
#include "platform/render/Button.h"
#include "platform/render/Screen.h"
#include "platform/render/UiEvents.h"

namespace {

using platform::SceneObject;

constexpr float kBannerStrip = 90.0f;  // reference pixels across the top kept for a banner
constexpr float kLeast = 110.0f;  // reference pixels, about 7 mm on a small phone
constexpr float kMain = 120.0f;   // main buttons, about 7.8 mm
constexpr float kStep = 5.0f;     // the grid of presses

// Short today, scene and path: open work on the scene data (none left).
const std::set<std::pair<std::string, std::string>> kStillShort = {};

// The buttons a screen is built around, by name; and every button of a game's end.
bool isMain(const SceneObject& b) {
    static const std::set<std::string> names = {
        "PlayBtn", "HomeBtn", "SettingBtn", "RetryBtn",  "YesBtn",    "NoBtn",
        "OkBtn",   "BuyBtn",  "AcceptBtn",  "DeclineBtn", "CloseBtn", "GoBtn"};
    if (names.count(b.name())) return true;
    for (const SceneObject* o = b.parent(); o; o = o->parent())
        if (o->name() == "WinPanel" || o->name() == "FailPanel") return true;
    return false;
}

bool within(const SceneObject* o, const SceneObject* root) {
    for (; o; o = o->parent())
        if (o == root) return true;
    return false;
}

platform::Button* buttonOf(platform::Component* graphic) {
    for (SceneObject* o = graphic ? &graphic->object() : nullptr; o; o = o->parent())
        if (auto* b = o->getComponent<platform::Button>(); b && b->isActiveAndEnabled()) return b;
    return nullptr;
}

struct Extent {
    glm::vec2 lo{1e9f}, hi{-1e9f};
    glm::vec2 size() const { return hi - lo + glm::vec2(kStep); }
};

// A scene in a headless runtime; presses go through the pointer, as a finger's do.
class Finger {
  public:
    explicit Finger(const std::string& scene) {
        testkit::resetGameStatics();
        platform::screen().setWindow({1500, 1000});
        rt = std::make_unique<platform::Runtime>(1);
        testkit::addSilentPlay(*rt);
        testkit::useRealScenes(*rt);
        device = rt->addSubsystem(std::make_unique<platform::RecordingDevice>());
        input = &platform::Input::of(*rt);
        auto events = std::make_unique<platform::UiEvents>();
        events->setPointerSource(
            [in = input] { return platform::PointerSample{in->held(), in->position()}; });
        ui = rt->addSubsystem(std::move(events));
        input->setUiBlocker([u = ui](glm::vec2 px) { return u->blocksPointer(px); });
        loaded = rt->loadScene(scene);
        rt->runFrames(5);
    }
    ~Finger() {
        rt.reset();
        testkit::resetGameStatics();
    }

    platform::Button* buttonAt(glm::vec2 ref) const {
        platform::Button* b = buttonOf(ui->hitGraphic(platform::screen().fromReference(ref)));
        return b && b->interactable ? b : nullptr;
    }

    // Taps the button at `path` where a press reaches it (the middle of the points that do);
    // false when no press does.
    bool tap(const std::string& path) {
        glm::vec2 sum{0.0f};
        int n = 0;
        for (float y = 10; y < 1000.0f; y += 20)
            for (float x = 10; x < 1500.0f; x += 20)
                if (platform::Button* b = buttonAt({x, y}); b && b->object().path() == path) {
                    sum += glm::vec2(x, y);
                    ++n;
                }
        if (n == 0) return false;
        glm::vec2 at = sum / float(n);
        if (platform::Button* b = buttonAt(at); !b || b->object().path() != path) {
            // An L-shaped area: its middle is not its own; take the point nearest to it.
            std::optional<glm::vec2> best;
            for (float y = 10; y < 1000.0f; y += 20)
                for (float x = 10; x < 1500.0f; x += 20)
                    if (platform::Button* c = buttonAt({x, y}); c && c->object().path() == path)
                        if (!best || glm::length(glm::vec2(x, y) - at) < glm::length(*best - at))
                            best = glm::vec2(x, y);
            at = *best;
        }
        input->injectPress(platform::screen().fromReference(at));
        rt->runFrames(1);
        input->injectRelease();
        rt->runFrames(1);
        return true;
    }

    void wait(float seconds) { rt->runFrames(int(seconds * 60.0f)); }

    // Taps each button in turn, a moment apart, and lets `settle` seconds run after the last.
    bool taps(std::initializer_list<const char*> paths, float settle = 0.3f) {
        for (const char* p : paths) {
            if (!tap(p)) return false;
            wait(0.3f);
        }
        wait(settle);
        return true;
    }

    // Every button that takes presses under `root` (all when empty), with the extent of them.
    std::map<platform::Button*, Extent> measure(const SceneObject* root = nullptr) const {
        // A coarse look finds where root's buttons lie; the fine grid runs there only.
        glm::vec2 lo{0.0f}, hi{1500.0f, 1000.0f};
        if (root) {
            Extent where;
            for (float y = 10; y < 1000.0f; y += 20)
                for (float x = 10; x < 1500.0f; x += 20)
                    if (platform::Button* b = buttonAt({x, y}); b && within(&b->object(), root)) {
                        where.lo = glm::min(where.lo, glm::vec2(x, y));
                        where.hi = glm::max(where.hi, glm::vec2(x, y));
                    }
            lo = glm::max(where.lo - 30.0f, glm::vec2(0.0f));
            hi = glm::min(where.hi + 30.0f, glm::vec2(1500.0f, 1000.0f));
        }
        std::map<platform::Button*, Extent> seen;
        for (float y = lo.y + kStep / 2; y < hi.y; y += kStep)
            for (float x = lo.x + kStep / 2; x < hi.x; x += kStep) {
                const glm::vec2 ref(x, y);
                platform::Button* b = buttonAt(ref);
                if (!b || (root && !within(&b->object(), root))) continue;
                Extent& e = seen[b];
                e.lo = glm::min(e.lo, ref);
                e.hi = glm::max(e.hi, ref);
            }
        return seen;
    }

    std::unique_ptr<platform::Runtime> rt;
    platform::RecordingDevice* device = nullptr;
    platform::Input* input = nullptr;
    platform::UiEvents* ui = nullptr;
    bool loaded = false;
};

// Each measured button against its least, and the list of those still short.
void expectTouchAreas(const std::string& scene, const std::map<platform::Button*, Extent>& seen,
                      std::set<std::pair<std::string, std::string>>& listedSeen) {
    for (const auto& [b, e] : seen) {
        const glm::vec2 s = e.size();
        const std::pair<std::string, std::string> key{scene, b->object().path()};
        const float least = isMain(b->object()) ? kMain : kLeast;
        const bool listed = kStillShort.count(key) > 0;
        if (listed) listedSeen.insert(key);
        EXPECT_EQ(s.x >= least && s.y >= least, !listed)
            << scene << ": " << key.second << " takes presses over " << s.x << " x " << s.y << " (least " << least
            << ", from " << e.lo.x << ", " << e.lo.y << " in the 1500 x 1000 view)"
            << (listed ? ": no longer short, take it off the list" : "");
    }
}

std::vector<std::string> childScenes() {
    namespace fs = std::filesystem;
    std::vector<std::string> scenes;
    for (const auto& e : fs::directory_iterator(fs::path(HOSPITAL_SOURCE_DIR) / "scenes")) {
        const std::string name = e.path().stem().string();
        // The showcases and the engine's test card are ours to look at, not a child's.
        if (e.path().extension() == ".json" && name.find("Showcase") == std::string::npos &&
            name != "EngineTestCard")
            scenes.push_back(name);
    }
    std::sort(scenes.begin(), scenes.end());
    return scenes;
}

class AsLoaded : public ::testing::TestWithParam<std::string> {};

TEST_P(AsLoaded, EveryShownButtonTakesASmallFingersPress) {
    Finger f(GetParam());
    ASSERT_TRUE(f.loaded);
    std::set<std::pair<std::string, std::string>> listedSeen;
    auto seen = f.measure();
    // The menu shows a banner advert across the top (the rooms never do: the loading screen
    // hides it on the way in), and it takes the presses on it: a button keeps what lies below.
    if (GetParam() == "1.MainMenu") {
        for (auto& [b, e] : seen) e.lo.y = std::max(e.lo.y, kBannerStrip + kStep / 2);
    }
    expectTouchAreas(GetParam(), seen, listedSeen);
    for (const auto& key : kStillShort) {
        if (key.first != GetParam()) continue;
        EXPECT_EQ(listedSeen.count(key), 1u) << key.first << " shows no " << key.second;
    }
}

INSTANTIATE_TEST_SUITE_P(ButtonTouchAreasInScenes, AsLoaded, ::testing::ValuesIn(childScenes()),
                         [](const auto& info) {
                             std::string n;
                             for (char c : info.param) n += std::isalnum((unsigned char)c) ? c : '_';
                             return n;
                         });

TEST(ButtonTouchAreasInScenes, EveryChildsSceneIsMeasured) {
    EXPECT_GE(childScenes().size(), 13u);
}

// A panel or popup closed as its scene starts: how a child opens it, and the object whose buttons
// are then measured. `open` returns false when the scene has no way to it.
struct Opening {
    std::string scene;
    std::string what;
    std::function<bool(Finger&)> open;
    std::string measured;  // path of the opened object
};

const std::vector<std::string> kRooms = {"2.MainScene", "3.Laboratory", "4.Nursery",
                                         "5.TestScene", "6.WardScene"};
const std::vector<std::string> kGames = {"AvoidBomb",       "BurgerGame", "ColorMatch",
                                         "FindDiference",   "MatchCard",  "Match With Drag"};

bool acceptConsent(Finger& f) { return f.taps({"Canvas/ConsentPanel/Card/AcceptBtn"}); }

constexpr const char* kYes = "Canvas/RewardedOffer/VideoAdPopUp/Frame/YesBtn";
constexpr const char* kBuy = "Canvas/RewardedOffer/PurchaseConfirmation/Frame/BuyBtn";

bool openVideoOffer(Finger& f) {
    // The button drifts and gives way over the room's props: keep the rate bird out of its way
    // and tap it where it is, once it takes taps.
    for (auto* bird : f.rt->findAll<game::MoveLeft>()) bird->object().setActive(false);
    for (int tries = 0; tries < 40; ++tries, f.wait(0.25))
        if (f.taps({"Canvas/RewardedOffer/VideoAdButton"})) return true;
    return false;
}

bool openPurchase(Finger& f) {
    for (auto* u : f.rt->findAll<game::UnlockingItems>())
        if (u->lockImage && u->lockImage->activeInHierarchy())
            return f.taps({u->lockImage->path().c_str()});
    return false;
}

std::vector<Opening> openings() {
    std::vector<Opening> out;
    const std::string menu = "1.MainMenu";
    out.push_back({menu, "the menu after the consent", acceptConsent, "Canvas/BtnCanvas"});
    // The menu's panels behind its buttons, once the consent is answered.
    const std::vector<std::array<const char*, 3>> menuPanels = {
        {"the settings fold", "Canvas/BtnCanvas/SettingBtn", "Canvas/BtnCanvas"},
        {"the exit dialog", "Canvas/BtnCanvas/ExitBtn", "Canvas/ExitPanel"},
        {"the parental gate", "Canvas/BtnCanvas/PrivacyBtn", "Canvas/ParentalGate"}};
    for (const auto& panel : menuPanels) {
        const char* button = panel[1];
        out.push_back({menu, panel[0],
                       [button](Finger& f) { return acceptConsent(f) && f.taps({button}, 0.6f); },
                       panel[2]});
    }
    out.push_back({menu, "the privacy panel",
                   [](Finger& f) {
                       return acceptConsent(f) && f.taps({"Canvas/BtnCanvas/PrivacyBtn"}) &&
                              testkit::solveParentalGate(*f.rt) && (f.wait(0.5), true);
                   },
                   "Canvas/PolicyPanel"});
    for (const std::string& room : kRooms) {
        out.push_back({room, "the purchase", openPurchase,
                       "Canvas/RewardedOffer/PurchaseConfirmation"});
        out.push_back({room, "the settings fold",
                       [](Finger& f) {
                           return f.taps({"Canvas/SettingsCorner/SettingBtn"}, 0.6f);
                       },
                       "Canvas/SettingsCorner"});
        // The offer's popups, the carousel and the gate are the same in the rooms built on the
        // common chrome: the hall and the nursery have their own.
        if (room != "2.MainScene" && room != "4.Nursery") continue;
        out.push_back({room, "the video offer", openVideoOffer,
                       "Canvas/RewardedOffer/VideoAdPopUp"});
        out.push_back({room, "no internet for the video",
                       [](Finger& f) {
                           f.device->setForcedReachability(
                               platform::NetworkReachability::NotReachable);
                           return openVideoOffer(f) && f.taps({kYes});
                       },
                       "Canvas/RewardedOffer/NoInternet"});
        out.push_back({room, "no video to show",
                       [](Finger& f) { return openVideoOffer(f) && f.taps({kYes}); },
                       "Canvas/RewardedOffer/NotAvailable"});
        out.push_back({room, "not enough coins",
                       [](Finger& f) { return openPurchase(f) && f.taps({kBuy}); },
                       "Canvas/RewardedOffer/NotEnoughCoins"});
        out.push_back({room, "the mini-games",
                       [](Finger& f) {
                           return openPurchase(f) &&
                                  f.taps({kBuy, "Canvas/RewardedOffer/NotEnoughCoins/Frame/GamesBtn"},
                                         1.2f);
                       },
                       "Canvas/MiniGamePanel"});
        out.push_back({room, "the parental gate of the rate bird",
                       [](Finger& f) {
                           auto* bird = f.rt->findFirst<game::MoveLeft>();
                           if (!bird) return false;
                           bird->RateBtnClicked();
                           f.wait(0.5);
                           return true;
                       },
                       "Canvas/ParentalGate"});
    }
    for (const std::string& game : kGames) {
        // Past the intro (a game without one plays at once).
        auto play = [](Finger& f) {
            bool intro = false;
            f.rt->forEachObject([&](SceneObject& x) { intro |= x.path() == "Canvas/IntroPanel"; });
            if (!intro) return true;
            for (const char* p :
                 {"Canvas/IntroPanel/Card/PlayBtn", "Canvas/IntroPanel/Frame/PlayBtn"})
                if (f.taps({p}, 0.5f)) return true;
            return false;
        };
        out.push_back({game, "the game in play", play, ""});
        // A game's end shows its panel as the frame does at a win or a fail.
        for (const char* panel : {"Canvas/WinPanel", "Canvas/FailPanel"}) {
            if (panel == std::string("Canvas/FailPanel") && game::miniGameRules(game).failText.empty())
                continue;  // a game that cannot be lost
            out.push_back({game, panel + 7,
                           [play, panel](Finger& f) {
                               SceneObject* o = nullptr;
                               f.rt->forEachObject(
                                   [&](SceneObject& x) {
                                       if (!o && x.path() == panel) o = &x;
                                   },
                                   true);
                               if (!o || !play(f)) return false;
                               o->setActive(true);
                               f.wait(0.6);
                               return true;
                           },
                           panel});
        }
    }
    return out;
}

void PrintTo(const Opening& o, std::ostream* os) { *os << o.scene << ": " << o.what; }

class Opened : public ::testing::TestWithParam<Opening> {};

TEST_P(Opened, EveryButtonOfAClosedPanelTakesASmallFingersPress) {
    const Opening& o = GetParam();
    Finger f(o.scene);
    ASSERT_TRUE(f.loaded);
    if (!o.open(f)) GTEST_SKIP() << o.scene << " has no way to " << o.what;
    SceneObject* root = nullptr;
    if (!o.measured.empty()) {
        root = &testkit::objectAt(*f.rt, o.measured);
        ASSERT_TRUE(root->activeInHierarchy()) << o.what << " did not open";
    }
    const auto seen = f.measure(root);
    EXPECT_FALSE(seen.empty()) << o.what << " shows no button";
    std::set<std::pair<std::string, std::string>> listedSeen;
    expectTouchAreas(o.scene, seen, listedSeen);
}

INSTANTIATE_TEST_SUITE_P(ButtonTouchAreasInScenes, Opened, ::testing::ValuesIn(openings()),
                         [](const auto& info) {
                             std::string n = info.param.scene + "_" + info.param.what;
                             for (char& c : n)
                                 if (!std::isalnum((unsigned char)c)) c = '_';
                             return n;
                         });

// The rate popup draws itself over everything (the overlay pass): its stars and answers are
// measured on the panel's own layout, and none takes another's presses.
TEST(ButtonTouchAreasInScenes, TheRatePopupsStarsAndAnswersTakeASmallFingersPress) {
    const platform::RatePopupView v;
    std::vector<std::pair<platform::ReferenceRect, float>> controls;
    for (const auto& s : v.starRects) controls.emplace_back(s, kLeast);
    for (const auto& a : {v.send, v.later, v.never}) controls.emplace_back(a, kMain);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const auto& [r, least] = controls[i];
        EXPECT_GE(r.w, least) << "control " << i;
        EXPECT_GE(r.h, least) << "control " << i;
        EXPECT_TRUE(r.x >= v.panel.x && r.y >= v.panel.y && r.x + r.w <= v.panel.x + v.panel.w &&
                    r.y + r.h <= v.panel.y + v.panel.h)
            << "control " << i << " leaves the panel";
        for (std::size_t j = 0; j < i; ++j) {
            const auto& o = controls[j].first;
            EXPECT_TRUE(r.x >= o.x + o.w || o.x >= r.x + r.w || r.y >= o.y + o.h ||
                        o.y >= r.y + r.h)
                << "controls " << j << " and " << i << " overlap";
        }
    }
}

}  // namespace
