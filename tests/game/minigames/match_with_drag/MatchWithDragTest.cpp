// The line game in its real scene over the showcase room, played through the pointer: the
// rectangle rule per axis, markers snapping onto targets one at a time, the delayed judgement,
// the second judgement locking a question, a release away from targets, the end of the game and
// the cheer with the mute setting.
#include <filesystem>

#include "game/minigames/match_with_drag/DragAndDrawLine.h"
#include "game/minigames/match_with_drag/MatchItem.h"
#include "game/minigames/match_with_drag/MatchedObject.h"
#include "game/minigames/match_with_drag/MatchingColliderHandler.h"
#include "game/shell/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collider3D.h"
#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "tests/game/minigames/FrameFixture.h"

namespace frametest {
namespace {

constexpr const char* kGame = "Match With Drag";
constexpr int kQuestions = 5;
// Question i+1's answer, by name.
const std::array<const char*, kQuestions> kAnswer = {"A1", "A2", "A3", "A4", "A5"};

class MatchWithDragTest : public FrameFixture {
  protected:
    void SetUp() override {
        FrameFixture::SetUp();
        // The real game, not the frame's stand-in for it.
        const std::string file = std::string(kGame) + ".json";
        std::filesystem::copy_file(std::filesystem::path(HOSPITAL_SOURCE_DIR) / "scenes" / file,
                                   sceneDir / file,
                                   std::filesystem::copy_options::overwrite_existing);
        enterShowcase();
        startGame(5);
        ASSERT_NE(rt->findScene(kGame), nullptr);
        // The cheers' player the game brings along.
        sounds = SoundManager::instance.get();
        ASSERT_NE(sounds, nullptr);
        ASSERT_EQ(sounds->object().scene(), rt->findScene(kGame));
        cheerSource = sounds->effectSource.get();
        ASSERT_NE(cheerSource, nullptr);
        cam = &comp<Camera>("Game Camera", kGame);
    }

    SceneObject& question(int i) { return at("Questions/Q" + std::to_string(i + 1), kGame); }
    SceneObject& answer(const char* name) { return at(std::string("Answers/") + name, kGame); }
    // A missing piece fails the test (the fixture turns the throw into a failure), never crashes
    // it.
    template <class T>
    static T* must(T* p, const std::string& what) {
        if (!p) throw std::runtime_error("missing " + what);
        return p;
    }
    // Null once the question is locked (its line component goes).
    DragAndDrawLine* line(int i) { return question(i).getComponent<DragAndDrawLine>(); }
    DragAndDrawLine& liveLine(int i) { return *must(line(i), "line of Q" + std::to_string(i + 1)); }
    SceneObject& marker(int i) {
        return *must(question(i).child(1), "marker of Q" + std::to_string(i + 1));
    }
    MatchingColliderHandler& handler(int i) {
        return *must(marker(i).getComponent<MatchingColliderHandler>(), "marker's handler");
    }
    glm::vec3 lineEnd(int i) {
        return must(question(i).getComponent<LineRenderer>(), "line renderer")->getPosition(1);
    }
    Image& result(int i) {
        return comp<Image>("Canvas/Results/Result" + std::to_string(i + 1), kGame);
    }
    bool resultShown(int i) { return result(i).enabled(); }
    std::string resultSprite(int i) { return result(i).sprite ? result(i).sprite->name : ""; }
    MatchItem& item() { return comp<MatchItem>("GameController", kGame); }
    bool targetTaken(const char* name) {
        return must(answer(name).getComponent<MatchedObject>(), std::string("target ") + name)
            ->isAttached;
    }

    // The pointer at a world point of the game's view.
    void press(glm::vec3 w) {
        Input::of(*rt).injectPress(cam->worldToScreen(w));
        step();
    }
    void move(glm::vec3 w) {
        Input::of(*rt).injectMove(cam->worldToScreen(w));
        step();
    }
    void release() {
        Input::of(*rt).injectRelease();
        step();
    }
    // The finger rests a moment: overlaps are found on physics ticks, which a frame may not have.
    void hold() { step(2); }
    // From question i's start to `to` in a few steps, then let go there.
    void drawTo(int i, glm::vec3 to) {
        const glm::vec3 from = question(i).position();
        press(from);
        for (int s = 1; s <= 6; ++s) move(from + (to - from) * (float(s) / 6.0f));
        hold();
        release();
    }
    void connect(int i, const char* target) { drawTo(i, answer(target).position()); }
    // Connected and judged.
    void judge(int i, const char* target) {
        connect(i, target);
        seconds(0.25f);
    }
    // Between the two columns, on no target.
    glm::vec3 paper(int i) { return question(i).position() + glm::vec3(4.0f, 0.3f, 0.0f); }

    Camera* cam = nullptr;
    AudioSource* cheerSource = nullptr;
    SoundManager* sounds = nullptr;
};

TEST_F(MatchWithDragTest, EachAxisFollowsTheFingerOnlyInsideTheRectangle) {
    DragAndDrawLine& q = liveLine(0);
    const glm::vec3 start = question(0).position();
    const float camZ = cam->object().position().z;
    EXPECT_EQ(q.offset, start);
    EXPECT_EQ(&marker(0), q.marker());
    // Far outside both axes of the rectangle on the first drag, then inside, then out on one
    // axis at a time, then out on both again. `end` is the line end relative to the start;
    // `dot` the marker's world x, y, z.
    const glm::vec2 out(q.max_x + 1.0f, q.max_y + 1.0f);
    struct Step {
        glm::vec2 pointer;  // relative to the start
        glm::vec2 end;
        glm::vec3 dot;
    };
    const glm::vec2 in(3.0f, -1.0f), in2(5.0f, -2.0f);
    const Step steps[] = {
        // Nothing remembered yet: the line end stays at its start, and so does the marker.
        {out, {0, 0}, {start.x, start.y, 90.0f}},
        {in, in, {start.x + in.x, start.y + in.y, camZ + 90.0f}},
        {{out.x, in2.y}, {in.x, in2.y}, {start.x + in.x, start.y + in2.y, 90.0f}},
        {{in2.x, out.y}, {in2.x, in2.y}, {start.x + in2.x, start.y + in2.y, 90.0f}},
        {{q.min_x - 0.5f, q.min_y - 0.5f}, in2, {start.x + in2.x, start.y + in2.y, 90.0f}},
    };
    press(start);
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "pointer " << s.pointer.x << ", " << s.pointer.y);
        move(start + glm::vec3(s.pointer, 0.0f));
        EXPECT_NEAR(lineEnd(0).x, s.end.x, 1e-3f);
        EXPECT_NEAR(lineEnd(0).y, s.end.y, 1e-3f);
        EXPECT_FLOAT_EQ(lineEnd(0).z, 0.0f);
        EXPECT_NEAR(marker(0).position().x, s.dot.x, 1e-3f);
        EXPECT_NEAR(marker(0).position().y, s.dot.y, 1e-3f);
        EXPECT_NEAR(marker(0).position().z, s.dot.z, 1e-3f);
    }
    release();
    EXPECT_EQ(lineEnd(0), glm::vec3(0.0f));
    EXPECT_EQ(marker(0).localPosition(), glm::vec3(0.0f));
    EXPECT_FALSE(resultShown(0));
}

TEST_F(MatchWithDragTest, TheHintGoesAtTheFirstTouchAndAJudgementComesAFifthOfASecondLater) {
    EXPECT_TRUE(active("Canvas/Tutorial", kGame));
    connect(0, "A3");  // the dog to the carrot
    EXPECT_FALSE(active("Canvas/Tutorial", kGame));
    EXPECT_TRUE(handler(0).attached);
    EXPECT_FALSE(handler(0).correctMatched);
    EXPECT_TRUE(logged("Enter 2 : A3"));
    EXPECT_TRUE(logged("Not Matched"));
    seconds(0.15f);
    EXPECT_FALSE(resultShown(0));
    seconds(0.1f);
    EXPECT_TRUE(resultShown(0));
    EXPECT_EQ(resultSprite(0), "cross");
    EXPECT_EQ(liveLine(0).count, 1);
    EXPECT_TRUE(playing("wrongInput"));
}

TEST_F(MatchWithDragTest, TwoMarkersNeverRestOnOneTarget) {
    connect(0, "A1");
    ASSERT_TRUE(handler(0).attached);
    EXPECT_TRUE(targetTaken("A1"));
    // The cat's line passes over the bone, taken by the dog, and on to its fish.
    press(question(1).position());
    move(answer("A1").position());
    hold();
    EXPECT_TRUE(logged("Enter : A1"));
    EXPECT_FALSE(handler(1).attached);
    EXPECT_TRUE(handler(0).attached);
    move(answer("A2").position());
    hold();
    EXPECT_TRUE(handler(1).attached);
    EXPECT_TRUE(handler(1).correctMatched);
    EXPECT_EQ(handler(1).attachedObj.get(), &answer("A2"));
    // Let go on the dog's target instead: nothing attaches, the line goes back.
    move(answer("A1").position());
    hold();
    release();
    EXPECT_FALSE(handler(1).attached);
    EXPECT_TRUE(targetTaken("A1"));
    EXPECT_FALSE(targetTaken("A2"));
    EXPECT_EQ(lineEnd(1), glm::vec3(0.0f));
    seconds(0.3f);
    EXPECT_FALSE(resultShown(1));
    EXPECT_EQ(liveLine(1).count, 0);

    // A marker that slides straight from one target onto another frees the first.
    MatchingColliderHandler& h = handler(2);
    h.onOverlapBegin3D(*must(answer("A4").getComponent<BoxCollider3D>(), "3D collider"));
    h.onOverlapBegin3D(*must(answer("A3").getComponent<BoxCollider3D>(), "3D collider"));
    EXPECT_FALSE(targetTaken("A4"));
    EXPECT_TRUE(targetTaken("A3"));
    h.onOverlapEnd3D(*must(answer("A4").getComponent<BoxCollider3D>(),
                           "3D collider"));  // not its target any more
    EXPECT_TRUE(h.attached);
    EXPECT_TRUE(targetTaken("A3"));
}

TEST_F(MatchWithDragTest, ALetGoAwayFromTargetsHidesTheResultAndTheGameWaitsForIt) {
    judge(0, "A1");
    ASSERT_TRUE(resultShown(0));
    // Pressing collapses the line and frees the target; the tick stays until the release.
    press(question(0).position());
    EXPECT_EQ(lineEnd(0), glm::vec3(0.0f));
    hold();
    EXPECT_FALSE(handler(0).attached);
    EXPECT_FALSE(targetTaken("A1"));
    EXPECT_TRUE(resultShown(0));
    move(paper(0));
    release();
    EXPECT_FALSE(resultShown(0));
    for (int i = 1; i < kQuestions; ++i) judge(i, kAnswer[std::size_t(i)]);
    EXPECT_FALSE(active("Canvas/WinPanel", kGame));
    EXPECT_FALSE(item().isOver());
    judge(0, "A1");
    EXPECT_TRUE(active("Canvas/WinPanel", kGame));
}

TEST_F(MatchWithDragTest, TheSecondJudgementReplacesTheFirstAndLocksTheQuestion) {
    judge(0, "A3");
    ASSERT_EQ(resultSprite(0), "cross");
    judge(0, "A1");
    EXPECT_EQ(resultSprite(0), "tick");
    step();
    EXPECT_EQ(line(0), nullptr);
    EXPECT_EQ(question(0).getComponent<BoxCollider>(), nullptr);
    // The line stays drawn to the bone; a press no longer moves it.
    const glm::vec3 drawn = lineEnd(0);
    EXPECT_GT(drawn.x, 5.0f);
    press(question(0).position());
    release();
    EXPECT_EQ(lineEnd(0), drawn);
    EXPECT_TRUE(resultShown(0));
    EXPECT_FALSE(item().isOver());
    EXPECT_NE(line(1), nullptr);  // the others play on
}

TEST_F(MatchWithDragTest, MoreThanThreeTicksWinOtherwiseTheGameIsFailed) {
    struct Case {
        int wrong;  // the first `wrong` questions swap their answers in a ring
        bool won;
    };
    for (const Case c : {Case{0, true}, Case{2, false}}) {
        SCOPED_TRACE(c.wrong);
        if (c.wrong > 0) {
            // Start a fresh game through the frame's retry.
            item().Retry();
            step(3);
            ASSERT_NE(rt->findScene(kGame), nullptr);
            cam = &comp<Camera>("Game Camera", kGame);
        }
        const int coinsBefore = stored("Coins");
        const int adsBefore = interstitialsShown();
        for (int i = 0; i < kQuestions; ++i) {
            const int to = i < c.wrong ? (i + 1) % c.wrong : i;
            judge(i, kAnswer[std::size_t(to)]);
            EXPECT_EQ(item().isOver(), i == kQuestions - 1) << i;
        }
        EXPECT_EQ(active("Canvas/WinPanel", kGame), c.won);
        EXPECT_EQ(active("Canvas/FailPanel", kGame), !c.won);
        step();
        for (int i = 0; i < kQuestions; ++i) {  // nothing can be dragged after the end
            EXPECT_EQ(line(i), nullptr) << i;
            EXPECT_EQ(question(i).getComponent<BoxCollider>(), nullptr) << i;
        }
        if (c.won) {
            EXPECT_EQ(stored("Coins"), coinsBefore + 50);
            EXPECT_EQ(sent("MiniGame", "GameCompleted").back(), "Mini Game Drag&Match Completed ");
            EXPECT_TRUE(logged("Calling Ad"));
            EXPECT_EQ(interstitialsShown(), adsBefore);  // 0.3 s later
            seconds(0.35f);
            EXPECT_TRUE(logged("Ad Called"));
        } else {
            EXPECT_EQ(stored("Coins"), coinsBefore);
            EXPECT_EQ(sent("MiniGame", "GameFailed").back(), "Mini Game Drag&Match Fail ");
            EXPECT_EQ(sent("MiniGame", "PlayingAgain").back(), "Mini Game Drag&Match Again");
        }
        EXPECT_EQ(interstitialsShown(), adsBefore + 1);
        closeAdvert();
    }
}

TEST_F(MatchWithDragTest, TheCheerKeepsToTheMuteSettingAndAnEmptyListPlaysNothing) {
    struct Case {
        bool mute;
        bool cheers;
        int playing;
    };
    const Case cases[] = {{false, true, 1}, {true, true, 0}, {false, false, 0}};
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(k);
        cheerSource->stop();
        AudioManager::instance->isSoundMute = c.mute;
        if (!c.cheers) sounds->arrayOfCheerUps.clear();
        const int i = int(k);
        judge(i, kAnswer[k]);
        EXPECT_EQ(resultSprite(i), "tick");
        EXPECT_EQ(cheerSource->oneShotsPlaying(), c.playing);
    }
}

}  // namespace
}  // namespace frametest
