// Find the difference on its real scene: which page and items a start hides, taps through the
// pointer path (hidden items in either picture, found ones, items left alone), the cheer
// whatever the effects toggle, the win at the third find, and pages short of items.
#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "game/minigames/find_difference/SpotDifferemce.h"
#include "game/shell/SoundManager.h"
#include "platform/render/Canvas.h"
#include "platform/render/Geometry.h"
#include "platform/render/UiEvents.h"
#include "platform/tween/Tweens.h"
#include "tests/game/shell/ShellFixture.h"

namespace {

using namespace shelltest;

constexpr const char* kScene = "FindDiference";

class SpotDifferemceTest : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        rt->addSubsystem(std::make_unique<Tweens>());
        auto ui = std::make_unique<UiEvents>();
        Input* in = &Input::of(*rt);
        ui->setPointerSource([in] { return PointerSample{in->held(), in->position()}; });
        rt->addSubsystem(std::move(ui));
    }

    // A fresh game, its intro played away.
    void start(uint64_t seed) {
        rt->random().seed(seed);
        enter(kScene);
        SceneObject* intro = rt->findScene(kScene)->findPath("Canvas/IntroPanel");
        ASSERT_NE(intro, nullptr);
        EXPECT_EQ(game().correct_diff_count, 0);
        tap(*rt->findScene(kScene)
                 ->findPath("Canvas/IntroPanel/Frame/PlayBtn")
                 ->getComponent<Image>());
        ASSERT_FALSE(intro->activeInHierarchy());
    }
    SpotDifferemce& game() { return only<SpotDifferemce>(); }
    const MissingItemDetail& item(int ind) {
        return game().pages.at(std::size_t(game().activePage)).hideAbleItems.at(std::size_t(ind));
    }
    int itemCount() {
        return int(game().pages.at(std::size_t(game().activePage)).hideAbleItems.size());
    }
    std::vector<int> notHidden() {
        std::vector<int> out;
        for (int i = 0; i < itemCount(); ++i)
            if (!hidden(i)) out.push_back(i);
        return out;
    }
    bool hidden(int ind) {
        const auto& d = game().generateDifferance;
        return std::find(d.begin(), d.end(), ind) != d.end();
    }
    static bool marked(const Image& img) { return img.object().child(0)->activeInHierarchy(); }
    static bool buttonOn(const Image& img) {
        return img.object().getComponent<Button>()->enabled();
    }
    // A finger press and lift on the middle of an image, through input and the UI events.
    void tap(const Image& img) {
        const Canvas* canvas = Canvas::rootOf(img.object());
        ASSERT_NE(canvas, nullptr);
        const glm::vec2 px = objectToPx(img.object(), canvas->view()).apply({0, 0});
        Input::of(*rt).injectPress(px);
        step();
        Input::of(*rt).injectRelease();
        step();
    }
    int completed() {
        int n = 0;
        for (const auto& e : analytics->events)
            if (auto it = e.params.find("GameCompleted"); it != e.params.end())
                n += it->second == "Mini Game FindDifference Completed ";
        return n;
    }
    bool winShown() { return game().next->activeInHierarchy(); }
};

// Any start shows one page, hides three different items of it from the right picture only
// (in place), and makes exactly their two images tappable.
TEST_F(SpotDifferemceTest, EveryStartHidesThreeDifferentItemsOfTheShownPage) {
    std::set<int> pagesSeen;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        start(seed);
        SpotDifferemce& g = game();
        ASSERT_GE(g.activePage, 0);
        ASSERT_LT(g.activePage, 3);
        pagesSeen.insert(g.activePage);
        for (int p = 0; p < 3; ++p) {
            const SceneObject* root =
                g.pages[std::size_t(p)].hideAbleItems[0].l_Item->object().parent()->parent();
            EXPECT_EQ(root->activeInHierarchy(), p == g.activePage) << "page " << p;
        }
        const std::set<int> drawn(g.generateDifferance.begin(), g.generateDifferance.end());
        ASSERT_EQ(g.generateDifferance.size(), 3u);
        EXPECT_EQ(drawn.size(), 3u);
        for (int i = 0; i < itemCount(); ++i) {
            const Image& l = *item(i).l_Item;
            const Image& r = *item(i).r_Item;
            EXPECT_EQ(r.color.a, hidden(i) ? 0.0f : 1.0f) << "item " << i;
            EXPECT_EQ(l.color.a, 1.0f) << "item " << i;
            EXPECT_EQ(r.object().localPosition(), l.object().localPosition()) << "item " << i;
            for (const Image* img : {&l, &r}) {
                EXPECT_EQ(buttonOn(*img), hidden(i)) << "item " << i;
                EXPECT_FALSE(marked(*img)) << "item " << i;
            }
        }
    }
    EXPECT_EQ(pagesSeen.size(), 3u);
}

// Items left alone do nothing; a hidden one counts from either picture, once; the third wins,
// with its report once and the advert's debug line 0.3 s later.
TEST_F(SpotDifferemceTest, TapsCountEachHiddenItemOnceFromEitherPicture) {
    start(7);
    const std::vector<int> d = game().generateDifferance;
    for (int i : notHidden()) {
        tap(*item(i).l_Item);
        tap(*item(i).r_Item);
        EXPECT_FALSE(marked(*item(i).l_Item)) << "item " << i;
    }
    EXPECT_EQ(game().correct_diff_count, 0);

    struct Step {
        int item;
        bool right;  // which picture is tapped
        int count;   // found after the tap
    };
    const Step steps[] = {
        {d[0], false, 1}, {d[0], true, 1},  // the other image of a found item
        {d[1], true, 2},  {d[1], false, 2}, {d[1], true, 2}, {d[2], false, 3}, {d[2], true, 3},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE("item " + std::to_string(s.item) + (s.right ? " right" : " left"));
        tap(s.right ? *item(s.item).r_Item : *item(s.item).l_Item);
        EXPECT_EQ(game().correct_diff_count, s.count);
        EXPECT_TRUE(marked(*item(s.item).l_Item));
        EXPECT_TRUE(marked(*item(s.item).r_Item));
        EXPECT_FALSE(buttonOn(*item(s.item).l_Item));
        EXPECT_FALSE(buttonOn(*item(s.item).r_Item));
        EXPECT_EQ(winShown(), s.count == 3);
        EXPECT_EQ(completed(), s.count == 3 ? 1 : 0);
    }
    EXPECT_FALSE(rt->log().contains("Ad Called"));
    seconds(0.35f);
    EXPECT_TRUE(rt->log().contains("Ad Called"));
    EXPECT_EQ(completed(), 1);
}

// The cheer plays on the sound player's effect source with the effects toggle off; with no
// cheers the find still counts.
TEST_F(SpotDifferemceTest, CheerIgnoresTheEffectsToggleAndMayBeMissing) {
    for (bool cheers : {true, false}) {
        SCOPED_TRACE(cheers ? "cheers" : "no cheers");
        start(3);
        // The manager outlives scene loads: one for the whole test.
        if (!AudioManager::instance) rt->createObject("Audio").addComponent<AudioManager>();
        AudioManager::instance->isSoundMute = true;
        SoundManager& sm = only<SoundManager>();
        if (!cheers) sm.arrayOfCheerUps.clear();
        tap(*item(game().generateDifferance[0]).r_Item);
        EXPECT_EQ(game().correct_diff_count, 1);
        bool cheering = false;
        for (const auto& s : Audio::of(*rt).playing()) cheering |= s.clip.rfind("cheers/", 0) == 0;
        EXPECT_EQ(cheering, cheers);
    }
}

// Scene data short of pages or items: the game uses what there is, says so, and still wins
// once every hidden item is found; stray indices count nothing.
TEST_F(SpotDifferemceTest, ShortPagesAndStrayIndicesAreHandled) {
    struct Case {
        const char* what;
        std::size_t pages;  // pages kept
        std::size_t items;  // items kept on every page
        std::size_t hidden;
    };
    const Case cases[] = {
        {"one page", 1, 5, 3},
        {"two items a page", 3, 2, 2},
        {"no items", 3, 0, 0},
        {"no pages", 0, 5, 0},
    };
    std::ifstream file(std::string(HOSPITAL_SOURCE_DIR) + "/scenes/" + kScene + ".json");
    const Json scene = Json::parse(file);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Json data = scene;
        for (Json& o : data["objects"])
            if (o["name"] == "GameController") {
                Json& pages = o["components"][0]["pages"];
                pages.erase(pages.begin() + std::ptrdiff_t(std::min(c.pages, pages.size())),
                            pages.end());
                for (Json& p : pages) {
                    Json& items = p["hideAbleItems"];
                    // The first item stays in the data so the page root is still found.
                    items.erase(items.begin() + std::ptrdiff_t(std::max<std::size_t>(c.items, 1)),
                                items.end());
                    if (c.items == 0) items.clear();
                }
            }
        rt->log().clear();
        ASSERT_TRUE(rt->loadSceneFromJson(kScene, data, LoadMode::Single));
        step();
        SpotDifferemce& g = game();
        EXPECT_TRUE(
            std::any_of(rt->log().lines().begin(), rt->log().lines().end(),
                        [](const LogLine& l) { return l.text.rfind("FindDiference: ", 0) == 0; }))
            << "no error line";
        EXPECT_EQ(g.generateDifferance.size(), c.hidden);
        EXPECT_EQ(std::set<int>(g.generateDifferance.begin(), g.generateDifferance.end()).size(),
                  c.hidden);
        for (int stray : {-1, 5, 99}) g.CorrectDifferacneClicked(stray);
        for (int i = 0; c.pages && i < int(c.items); ++i)
            if (!hidden(i)) g.CorrectDifferacneClicked(i);
        EXPECT_EQ(g.correct_diff_count, 0);
        for (int ind : std::vector<int>(g.generateDifferance)) g.CorrectDifferacneClicked(ind);
        EXPECT_EQ(winShown(), c.hidden > 0);
        EXPECT_EQ(completed(), c.hidden > 0 ? 1 : 0);
        analytics->events.clear();
    }
}

}  // namespace
