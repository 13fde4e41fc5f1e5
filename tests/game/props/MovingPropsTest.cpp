// Props driving between two ends, their sounds and speed-up, the toy shuffle and the tween
// helpers.
#include <set>
#include <string>
#include <vector>

#include "game/props/MoveLeftRight.h"
#include "game/props/PlovixMoveHelper.h"
#include "game/props/PlovixRotateHelper.h"
#include "game/props/PlovixScaleHelper.h"
#include "game/props/PlovixTweenHelpers.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/ParticleSystem.h"
#include "tests/game/props/PropsFixture.h"

using namespace platform;
using namespace game;

namespace {

// A car at local x 0 between -200 and 200 (canvas-like units), 100 units a second, two wheels,
// smoke and a looping horn.
Json carScene(Json fields = Json::object()) {
    Json mover = {{"kind", "MoveLeftRight"}, {"Left_X_Pos", -200},   {"Right_X_Pos", 200},
                  {"tempScale", 1},          {"MovingSpeed", 100},   {"tyre1", "Car/Wheel1"},
                  {"tyre2", "Car/Wheel2"},   {"Smoke", "Car/Smoke"}, {"carHorn", "Car"}};
    // A test's fields replace defaults with the same key and add new ones such as isStart, so a
    // test states just what differs.
    mover.update(fields);
    return {
        {"objects",
         {{{"name", "Car"},
           {"components",
            {{{"kind", "AudioSource"}, {"clip", "Warning"}, {"loop", true}, {"playOnAwake", false}},
             mover}},
           {"children",
            {{{"name", "Wheel1"}},
             {{"name", "Wheel2"}},
             {{"name", "Smoke"},
              {"components", {{{"kind", "ParticleSystem"}, {"playOnAwake", false}}}}}}}}}}};
}

// car and horn point into the loaded scene. open() sets them anew after each load, so a test calls
// it before using either; by then load() has run the first frame, start hooks included.
class MoveLeftRightTest : public props_test::PropsFixture {
  protected:
    // The scene name matters too: under "2.Selection" the car starts without a tap, under the
    // default name it waits.
    void open(Json fields = Json::object(), const std::string& scene = "Props") {
        load(carScene(std::move(fields)), scene);
        car = &comp<MoveLeftRight>("Car");
        horn = &comp<AudioSource>("Car");
    }
    float x() { return at("Car").localPosition().x; }
    float scaleX() { return at("Car").localScale().x; }
    MoveLeftRight* car = nullptr;
    AudioSource* horn = nullptr;
};

TEST_F(MoveLeftRightTest, DrivesToEachEndFacingItsWayWithWheelsAndSmoke) {
    open();
    step(10);
    EXPECT_EQ(x(), 0.0f);  // waits for a tap outside the selection screen
    // StartCar() is a switch: this call sets the car and its smoke going, and the same call
    // further down stops both.
    car->StartCar();
    EXPECT_TRUE(comp<ParticleSystem>("Car/Smoke").isEmitting());
    step(50);  // one second
    EXPECT_NEAR(x(), -100.0f, 0.5f);
    EXPECT_GT(scaleX(), 0.0f);
    // Five degrees a frame, whatever the frame's length.
    EXPECT_NEAR(at("Car/Wheel1").localEuler().z, 250.0f - 360.0f, 0.01f);
    // Fifty frames of five degrees make 250, which localEuler() reports as 250 - 360 = -110.
    EXPECT_NEAR(at("Car/Wheel2").localEuler().z, 250.0f - 360.0f, 0.01f);

    // From -100 the left end is one second away, and the remaining half second brings the car back
    // to about -150.
    seconds(1.5f);  // past the left end: turned, heading right
    EXPECT_TRUE(car->right);
    EXPECT_LT(scaleX(), 0.0f);
    EXPECT_GT(x(), -200.0f);
    // Four seconds are 400 units: 350 from -150 to the right end, then 50 back, so the car is near
    // 150 and heading left.
    seconds(4.0f);  // to the right end and back
    EXPECT_TRUE(car->left);
    EXPECT_GT(scaleX(), 0.0f);
    EXPECT_LT(x(), 200.0f);

    car->StartCar();
    EXPECT_FALSE(comp<ParticleSystem>("Car/Smoke").isEmitting());
    const float stopped = x();
    step(10);
    EXPECT_EQ(x(), stopped);

    // The car is standing here, so the turn must come from the call itself and not from reaching
    // an end.
    car->ChangeDirection();
    EXPECT_TRUE(car->right);
    EXPECT_FALSE(car->left);
    EXPECT_LT(scaleX(), 0.0f);
}

TEST_F(MoveLeftRightTest, ALeftEndBeyondTheStartTurnsAtOnce) {
    // The start at x 0 already lies beyond a left end of 50, so the car has to turn without
    // driving there first. isStart replaces the tap.
    open({{"Left_X_Pos", 50}, {"isStart", true}});
    step();
    EXPECT_FALSE(car->left);
    EXPECT_TRUE(car->right);
    // Facing right is the negative of tempScale, here -1.
    EXPECT_EQ(scaleX(), -1.0f);
    EXPECT_GT(x(), 0.0f);
}

TEST_F(MoveLeftRightTest, InTheSelectionSceneItStartsByItself) {
    open(Json::object(), "2.Selection");
    EXPECT_TRUE(car->isStart);
    EXPECT_TRUE(comp<ParticleSystem>("Car/Smoke").isEmitting());
    step(10);
    EXPECT_LT(x(), 0.0f);
}

TEST_F(MoveLeftRightTest, TheHornStopsAfterFiveSecondsOrAtTheSecondTap) {
    open();
    car->PlayCarHorn();
    EXPECT_TRUE(car->playhorn);
    EXPECT_TRUE(horn->isPlaying());
    // The checks at 4.9 s and 5.1 s bracket the five-second limit, so they do not depend on the
    // exact frame in which it runs out.
    seconds(4.9f);
    EXPECT_TRUE(horn->isPlaying());
    seconds(0.2f);
    EXPECT_FALSE(car->playhorn);
    EXPECT_FALSE(horn->isPlaying());

    car->PlayCarHorn();
    seconds(2.0f);
    // PlayCarHorn() switches both ways, so a delayed call left over from the first tap would start
    // the horn again three seconds from here. The six-second wait below runs well past that
    // moment.
    car->PlayCarHorn();  // the second tap
    EXPECT_FALSE(horn->isPlaying());
    EXPECT_FALSE(car->isInvoking("PlayCarHorn"));
    seconds(6.0f);  // and no late call turns it on again
    EXPECT_FALSE(car->playhorn);
    EXPECT_FALSE(horn->isPlaying());
}

TEST_F(MoveLeftRightTest, TheCrabsSoundHasNoTimeLimit) {
    open();
    car->PlayCrabSound();
    // The clip loops and ten seconds are twice the horn's limit, so a sound still playing shows
    // that no timer applies here.
    seconds(10.0f);
    EXPECT_TRUE(horn->isPlaying());
    car->PlayCrabSound();
    EXPECT_FALSE(horn->isPlaying());
}

TEST_F(MoveLeftRightTest, TheFishHurriesUntilFiveSecondsAfterTheLastTap) {
    open({{"MovingSpeed", 300}});
    // _clickedSpeed holds the base speed taken from MovingSpeed, the value the fish returns to.
    EXPECT_EQ(car->_clickedSpeed, 300.0f);
    car->AquraimClicked();
    seconds(2.0f);
    car->AquraimClicked();
    car->AquraimClicked();
    EXPECT_EQ(car->MovingSpeed, 500.0f);  // never more than the base plus 200
    // The last tap restarted the wait. Had the timer of the first tap survived, the speed would
    // fall back three seconds into this step, at 5 s instead of 7 s.
    seconds(4.9f);
    EXPECT_EQ(car->MovingSpeed, 500.0f);
    seconds(0.2f);
    EXPECT_EQ(car->MovingSpeed, 300.0f);
}

// ---- the toy shuffle ------------------------------------------------------------------------

Json toysScene(int places) {
    // Place i pairs xs[i] with ys[i]. Resizing cuts the lists for fewer than three places; more
    // than three would be filled with zeros and repeat x 0.
    std::vector<float> xs = {-3, 0, 3}, ys = {1, 2, 3};
    xs.resize(std::size_t(places));
    ys.resize(std::size_t(places));
    return {{"objects",
             {{{"name", "Shuffle"},
               {"components",
                {{{"kind", "RandomizePosition"},
                  {"toys", {"Toys/A", "Toys/B", "Toys/C"}},
                  {"positionX", xs},
                  {"positionY", ys}}}}},
              {{"name", "Toys"},
               {"children",
                {{{"name", "A"}, {"position", {9, 9, 5}}},
                 {{"name", "B"}, {"position", {9, 9, 5}}},
                 {{"name", "C"}, {"position", {9, 9, 5}}}}}}}}};
}

using RandomizePositionTest = props_test::PropsFixture;

TEST_F(RandomizePositionTest, EveryOrderOfThreeToysOverThreePlacesOccurs) {
    std::set<std::string> orders;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        // Seed before loading, because the shuffle has already run when load() returns.
        rt.random().seed(seed);
        load(toysScene(3));
        // Two toys on one place would leave a '?' in the string, and the set comparison at the end
        // would fail.
        std::string order(3, '?');
        for (const char* toy : {"A", "B", "C"}) {
            const glm::vec3 p = at(std::string("Toys/") + toy).position();
            // x -3, 0 and 3 become 0.5, 1.5 and 2.5, cut to places 0, 1 and 2. A toy left at its
            // starting x of 9 gives 4 and stops the test.
            const int place = int(p.x / 3.0f + 1.5f);
            ASSERT_TRUE(place >= 0 && place < 3);
            EXPECT_EQ(p.y, float(place + 1));
            EXPECT_EQ(p.z, 0.0f);
            order[std::size_t(place)] = toy[0];
        }
        orders.insert(order);
    }
    EXPECT_EQ(orders, (std::set<std::string>{"ABC", "ACB", "BAC", "BCA", "CAB", "CBA"}));
}

TEST_F(RandomizePositionTest, TooFewPlacesIsAnErrorNotAFault) {
    load(toysScene(2));
    EXPECT_TRUE(rt.log().contains("RandomizePosition on 'Shuffle': 3 toys but only 2 places"));
    // The toys start at z 5 and a placed one gets z 0, so z tells which of them were moved.
    int placed = 0;  // two take the places, the third stays where it was
    for (const char* toy : {"A", "B", "C"})
        placed += at(std::string("Toys/") + toy).position().z == 0.0f;
    EXPECT_EQ(placed, 2);
}

// ---- tween helpers ------------------------------------------------------------------------

Json helperScene(const std::string& kind, Json fields) {
    Json c = {{"kind", kind}};
    c.update(fields);
    return {
        {"objects",
         {{{"name", "Deco"}, {"position", {2, 3, 4}}, {"scale", {2, 2, 2}}, {"components", {c}}}}}};
}

using TweenHelperTest = props_test::PropsFixture;

TEST_F(TweenHelperTest, DefaultsGoLinearlyToZeroInOneSecond) {
    load(helperScene("PlovixScaleHelper", Json::object()));
    // The scale runs from 2 to 0, so half the time leaves 1. load() has already run one frame,
    // worth 0.04, which the tolerance of 0.05 covers.
    seconds(0.5f);
    EXPECT_NEAR(at("Deco").localScale().x, 1.0f, 0.05f);  // linear, half way
    seconds(0.6f);
    // Only x and y reach zero; z keeps its value of 2, as it keeps 4 in the move below.
    EXPECT_EQ(at("Deco").localScale(), glm::vec3(0.0f, 0.0f, 2.0f));

    load(helperScene("PlovixMoveHelper", Json::object()));
    seconds(1.1f);
    EXPECT_EQ(at("Deco").position(), glm::vec3(0.0f, 0.0f, 4.0f));

    // With playOnce set, loading the scene must not leave the object at the end point: it stands
    // where it started.
    load(helperScene("PlovixMoveHelper", {{"playOnce", true}}));
    seconds(1.1f);
    EXPECT_EQ(at("Deco").position(), glm::vec3(2.0f, 3.0f, 4.0f));
}

TEST_F(TweenHelperTest, FromValuesLoopsAndDelays) {
    // MoveFrom: put at the end point at once, then back to where it was.
    load(helperScene("PlovixMoveHelper", {{"toTransform", "MoveFrom"}, {"EndPoint", {6, 7, 0}}}));
    // The way from x 6 back to 2 takes one second, so the frame run by load() has covered about
    // 0.08 of it.
    EXPECT_NEAR(at("Deco").position().x, 6.0f, 0.2f);
    seconds(1.1f);
    EXPECT_EQ(at("Deco").position(), glm::vec3(2.0f, 3.0f, 4.0f));

    // A ping-pong loop lives as long as the scene.
    load(helperScene("PlovixScaleHelper", {{"loopType", "pingPong"}, {"EndPoint", {3, 3, 0}}}));
    // Each leg between 2 and 3 lasts a second. At 10.5 s the eleventh leg is half way up, and a
    // second later the twelfth is half way down; a finished tween would read 2 or 3.
    seconds(10.5f);
    EXPECT_NEAR(at("Deco").localScale().x, 2.5f, 0.05f);
    seconds(1.0f);
    EXPECT_NEAR(at("Deco").localScale().x, 2.5f, 0.05f);

    // The delay ends at 0.5 s and the turn at 1.0 s, so the checks fall before the first and after
    // the second.
    load(helperScene("PlovixRotateHelper",
                     {{"EndingRotation", {0, 0, 90}}, {"delay", 0.5}, {"time", 0.5}}));
    seconds(0.4f);
    EXPECT_NEAR(at("Deco").euler().z, 0.0f, 0.01f);
    seconds(0.7f);
    EXPECT_NEAR(at("Deco").euler().z, 90.0f, 0.01f);
}

}  // namespace
