// The blackboard: dots up to the limit, the duster hint and sound, erasing, strokes.
#include <string>
#include <vector>

#include "game/props/BlackBoardHandler.h"
#include "platform/anim/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Image.h"
#include "platform/render/LineRenderer.h"
#include "tests/game/props/PropsFixture.h"

using namespace platform;
using namespace game;

namespace {

// Carries a chalk and a duster over a blackboard with a simulated pointer and checks what is
// drawn, erased and heard. A test opens a scene in one drawing mode, picks an item up, carries it
// from spot to spot and drops it; the board reacts to held items entering, moving over and leaving
// its collider. The item's tag decides between drawing and erasing, and the chalk's name decides
// the colour. Both home positions lie outside the board, which reaches 3 units to each side.
const glm::vec2 kOffBoard{-8.0f, 0.0f};
const glm::vec2 kDusterHome{8.0f, 0.0f};
// The board picks from this list by position: White takes the first entry, Green the second,
// Orange the fourth and Blue the fifth. Changing the order changes what those chalks draw.
const std::vector<std::string> kColours = {"#FFFFFF", "#00FF00", "#FFFF00", "#FF8000", "#0000FF"};

Json item(const std::string& name, const std::string& tag, glm::vec2 p, float size = 0.2f) {
    // A kinematic body without gravity stays at its home until it is picked up, while its trigger
    // still meets the board's.
    return {{"name", name},
            {"tag", tag},
            {"position", {p.x, p.y, 0}},
            {"components",
             {{{"kind", "BoxCollider"}, {"size", {size, size}}, {"isTrigger", true}},
              {{"kind", "Rigidbody"}, {"bodyType", "Kinematic"}, {"gravityScale", 0.0}},
              {{"kind", "GroundDetect"}}}}};
}

// A 6 x 4 board at the origin on the ignore layer (a fixture the pick-up ray passes through),
// a chalk off the board to its left and a duster to its right.
Json boardScene(const std::string& mode, int maxDots, const std::string& chalkName = "White") {
    // Values starting with "template:" name entries of the templates list at the end of the scene;
    // the container and the duster hint are paths to objects in it.
    Json board = {{"kind", "BlackBoardHandler"},
                  {"lineType", mode},
                  {"maxDots", maxDots},
                  {"pointPrefabs", "template:Dot"},
                  {"dotContainer", "Board/Drawing"},
                  {"duster", "Board/Hint"},
                  {"chalkSound", "cardflip"},
                  {"dusterSound", "AC"},
                  {"chalkColor", kColours},
                  {"line", "template:Stroke"}};
    // Does not start by itself and loops once started, so whether it is playing shows directly if
    // the board has started or stopped it.
    Json hint = {{"name", "Hint"},
                 {"components",
                  {{{"kind", "Animation"},
                    {"playAutomatically", false},
                    {"defaultClip", "Wipe"},
                    {"clips",
                     {{{"name", "Wipe"},
                       {"length", 1.0},
                       {"wrap", "Loop"},
                       {"curves",
                        {{{"path", ""},
                          {"property", "localPosition"},
                          {"keys", {{0, {0, 0}}, {1, {0.5, 0}}}}}}}}}}}}}};
    // The audio source is silent on awake, so any sound comes from the board. The dot template is
    // grey (#C0C0C0), a colour no listed chalk has, which shows when a chalk left it unchanged.
    return {
        {"objects",
         {{{"name", "DragAndDrop"},
           {"components", {{{"kind", "DragAndDropZubrik"}, {"ItemParent", "Items"}}}}},
          {{"name", "Board"},
           {"layer", 2},
           {"components",
            {{{"kind", "BoxCollider"}, {"size", {6, 4}}, {"isTrigger", true}},
             {{"kind", "AudioSource"}, {"playOnAwake", false}},
             board}},
           {"children", {{{"name", "Drawing"}}, hint}}},
          {{"name", "Items"},
           {"children",
            {item(chalkName, "Pointer", kOffBoard),
             item("Duster", "Duster", kDusterHome, 0.3f)}}}}},
        {"templates",
         {{{"name", "Dot"},
           {"tag", "Dot"},
           {"components",
            {{{"kind", "Image"}, {"color", "#C0C0C0"}},
             {{"kind", "BoxCollider"}, {"size", {0.1, 0.1}}, {"isTrigger", true}}}}},
          {{"name", "Stroke"}, {"components", {{{"kind", "LineRenderer"}, {"width", 0.05}}}}}}}};
}

class BlackBoardTest : public props_test::PropsFixture {
  protected:
    void open(const std::string& mode, int maxDots = 500, const std::string& chalk = "White") {
        // Loading replaces the scene, so the pointers below are fetched again each time; the
        // colour test opens six scenes in a row.
        load(boardScene(mode, maxDots, chalk));
        board = &comp<BlackBoardHandler>("Board");
        audio = &comp<AudioSource>("Board");
        hint = &comp<Animation>("Board/Hint");
        chalkName = chalk;
    }
    // Presses on the object where it is now (a dropped one falls).
    void pickUp(const std::string& name) {
        const glm::vec2 from(at("Items/" + name).position());
        moveTo(from);
        press(from);
        step(2);
    }
    // The drag step moves the object in the frame tick; the physics of the next frame sees it.
    void carry(glm::vec2 to) {
        moveTo(to);
        step(2);
    }
    void drop() {
        release();
        step();
    }
    // The n-th spot of a walk over the board, 0.15 apart: every spot leaves the last dot behind.
    static glm::vec2 spot(int n) {
        // Columns run from x = -2.7 to 2.55, inside the board. Spot 499 is column 31 of row 13, at
        // (1.95, -0.25), so 501 spots fit without leaving it.
        const int perRow = 36;
        return {-2.7f + 0.15f * float(n % perRow), 1.7f - 0.15f * float(n / perRow)};
    }
    // Counts the objects in the container, while board->dots is the board's own list; tests
    // compare both to catch one that is missing from the other.
    std::size_t drawn() { return at("Board/Drawing").childCount(); }
    SceneObject& chalk() { return at("Items/" + chalkName); }

    BlackBoardHandler* board = nullptr;
    AudioSource* audio = nullptr;
    Animation* hint = nullptr;
    std::string chalkName;
};

TEST_F(BlackBoardTest, DotsUpToTheLimitThenTheHintUntilTheChalkLeaves) {
    open("Dots");
    // A chalk that is not held draws nothing, even lying on the board.
    chalk().setPosition({0.0f, 0.0f, 0.0f});
    step(5);
    EXPECT_EQ(drawn(), 0u);
    chalk().setPosition({kOffBoard.x, kOffBoard.y, 0.0f});
    step();

    pickUp(chalkName);
    for (int i = 0; i < 500; ++i) carry(spot(i));
    ASSERT_EQ(board->dots.size(), 500u);
    EXPECT_EQ(drawn(), 500u);
    // Reaching the limit does not start the hint; trying to go beyond it does.
    EXPECT_FALSE(hint->isPlaying());
    EXPECT_EQ(audio->clip, rt.assets().clip("cardflip"));
    const SceneObject& last = *board->dots.back();
    EXPECT_EQ(last.parent(), &at("Board/Drawing"));
    EXPECT_NEAR(last.position().x, spot(499).x, 1e-4);
    // White comes from the chalk, as the template's own colour is grey.
    EXPECT_EQ(last.getComponent<Image>()->color, (Color{1, 1, 1, 1}));

    carry(spot(500));  // the 501st
    EXPECT_EQ(drawn(), 500u);
    EXPECT_TRUE(hint->isPlaying());

    audio->play();  // stands for a sound still running
    // Leaving the board has to stop both the hint and the sound, whichever of them is running.
    carry(kOffBoard);
    EXPECT_FALSE(hint->isPlaying());
    EXPECT_FALSE(audio->isPlaying());
}

TEST_F(BlackBoardTest, TheDusterSoundsAndErasesAndDrawingResumes) {
    open("Dots", 3);
    pickUp(chalkName);
    // Three dots fill the board and the fourth spot sets off the hint.
    for (int i = 0; i < 4; ++i) carry(spot(i));
    EXPECT_EQ(drawn(), 3u);
    EXPECT_TRUE(hint->isPlaying());
    carry(kOffBoard);
    drop();

    // The duster covers the first two dots (0.15 apart) but not the third.
    pickUp("Duster");
    // The duster is centred at x = -2.625 and covers -2.775 to -2.475. The first two dots end at
    // -2.5, and the third begins at -2.45, just out of reach.
    carry((spot(0) + spot(1)) * 0.5f);
    EXPECT_EQ(audio->clip, rt.assets().clip("AC"));
    EXPECT_TRUE(audio->isPlaying());
    step(2);
    EXPECT_EQ(board->dots.size(), 1u);
    // Erased dots have to leave the board's list too, or they would go on counting towards the
    // limit.
    for (const auto& d : board->dots) EXPECT_FALSE(d->isDestroyed());
    carry(kDusterHome);
    EXPECT_FALSE(audio->isPlaying());
    drop();
    EXPECT_EQ(drawn(), 1u);

    pickUp(chalkName);
    // One dot is left, so the first two of these four spots draw and the others are refused at the
    // limit of 3.
    for (int i = 10; i < 14; ++i) carry(spot(i));
    EXPECT_EQ(board->dots.size(), 3u);
    EXPECT_EQ(drawn(), 3u);
}

TEST_F(BlackBoardTest, EachChalkNameGivesItsColourAndOthersKeepTheTemplates) {
    // Names are matched exactly: "white" in lower case is as unknown as "Purple", and both keep
    // the template's 192 / 255. Orange's #80 is 128 / 255.
    const struct {
        const char* name;
        Color colour;
    } cases[] = {{"White", {1, 1, 1, 1}},
                 {"Green", {0, 1, 0, 1}},
                 {"Orange", {1, 128.0f / 255.0f, 0, 1}},
                 {"Blue", {0, 0, 1, 1}},
                 {"Purple", {192.0f / 255.0f, 192.0f / 255.0f, 192.0f / 255.0f, 1}},
                 {"white", {192.0f / 255.0f, 192.0f / 255.0f, 192.0f / 255.0f, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open("Dots", 500, c.name);
        pickUp(chalkName);
        carry(spot(0));
        ASSERT_EQ(board->dots.size(), 1u);
        const Color got = board->dots[0]->getComponent<Image>()->color;
        EXPECT_NEAR(got.r, c.colour.r, 1e-3);
        EXPECT_NEAR(got.g, c.colour.g, 1e-3);
        EXPECT_NEAR(got.b, c.colour.b, 1e-3);
        EXPECT_TRUE(rt.log().contains(std::string("Item Color : ") + c.name));
        // The chalk is let go before the next case loads its scene, so that the pointer does not
        // start there already pressed.
        release();
        step();
    }
}

TEST_F(BlackBoardTest, StrokesStartAnewOnEachEntryAndGrowOnlyWhenTheChalkMoves) {
    open("LineRenderer");
    pickUp(chalkName);
    // Coming onto the board creates the stroke object but gives it no point yet.
    carry({0.0f, 0.0f});
    ASSERT_EQ(drawn(), 1u);
    auto* first = at("Board/Drawing").child(0)->getComponent<LineRenderer>();
    EXPECT_EQ(first->positionCount(), 0);  // the entry itself adds no point
    EXPECT_FLOAT_EQ(first->width, 0.05f);

    step(5);                   // holding still
    carry({0.005f, -0.005f});  // within the 0.01 dead band
    EXPECT_EQ(first->positionCount(), 0);

    carry({0.5f, 0.0f});
    carry({0.5f, 0.3f});
    // Carrying to the same place again adds nothing, so three carries leave two points.
    carry({0.5f, 0.3f});
    ASSERT_EQ(first->positionCount(), 2);
    EXPECT_EQ(first->getPosition(1), glm::vec3(0.5f, 0.3f, 0.0f));  // the pointer, at depth 0
    // Strokes go into the same container but not into the list of dots, so the dot limit does not
    // count them.
    EXPECT_EQ(board->dots.size(), 0u);
    EXPECT_EQ(audio->isPlaying(), false);

    carry(kOffBoard);
    // Coming back starts a second stroke, again without a point. The next move gives it its first
    // one, and the old stroke keeps its two.
    carry({1.0f, 1.0f});
    ASSERT_EQ(drawn(), 2u);
    carry({1.5f, 1.0f});
    EXPECT_EQ(first->positionCount(), 2);
    EXPECT_EQ(at("Board/Drawing").child(1)->getComponent<LineRenderer>()->positionCount(), 1);
}

TEST_F(BlackBoardTest, ABoardThatDrawsNothingStillSoundsTheDuster) {
    // This mode selects neither dots nor strokes. The duster's sound must not depend on the mode,
    // so it still starts on entry and stops on leaving.
    open("notSet");
    pickUp(chalkName);
    for (int i = 0; i < 5; ++i) carry(spot(i));
    EXPECT_EQ(drawn(), 0u);
    EXPECT_FALSE(audio->isPlaying());
    carry(kOffBoard);
    drop();

    pickUp("Duster");
    carry({0.0f, 0.0f});
    EXPECT_TRUE(audio->isPlaying());
    EXPECT_EQ(audio->clip, rt.assets().clip("AC"));
    carry(kDusterHome);
    EXPECT_FALSE(audio->isPlaying());
}

}  // namespace
