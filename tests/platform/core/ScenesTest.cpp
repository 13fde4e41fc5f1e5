// Scene data loading, copies, single and additive loads, persistent objects, bad files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Runtime.h"

using namespace platform;

namespace {

// Writes small JSON scene files into a temporary folder, loads them through the runtime and checks
// the objects, references and log lines that come out. Holder carries fields of several types,
// registered in SetUp under the names the data uses. Plain loads take effect at once, while the
// async calls wait for the next frame(), so those tests step a frame before looking at the result.
// A broken file must leave one log line and the loaded scene untouched. The last test needs no
// scene: it checks that describeJson keeps its text short.
enum class Mood { Calm, Happy };

struct Holder : Component {
    int count = 0;
    // A default other than zero, so a test can tell a field the data left out from one set to
    // zero.
    float speed = 1.5f;
    std::string label;
    Mood mood = Mood::Calm;
    ObjectRef target;
    CompRef<Holder> peer;
    std::vector<ObjectRef> items;
    glm::vec3 offset{0.0f};
    int validated = 0;
    void onValidate() override { ++validated; }
};

}  // namespace

// Stands outside the unnamed namespace because a specialization has to be declared in a namespace
// that encloses platform, and ahead of the code that registers the mood field.
template <>
std::span<const std::pair<const char*, Mood>> platform::enumNames<Mood>() {
    // Static, since the returned span points into this array and would dangle if the array went
    // with the call.
    static const std::pair<const char*, Mood> n[] = {{"Calm", Mood::Calm}, {"Happy", Mood::Happy}};
    return n;
}

namespace {

class ScenesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        rt.registry().add<Holder>("Holder", [](KindBuilder<Holder>& k) {
            k.field("count", &Holder::count);
            k.field("speed", &Holder::speed);
            k.field("label", &Holder::label);
            k.field("mood", &Holder::mood);
            k.field("target", &Holder::target);
            k.field("peer", &Holder::peer);
            k.field("items", &Holder::items);
            k.field("offset", &Holder::offset);
        });
        // Process id and test name set the folder apart, so tests running side by side do not
        // overwrite or delete each other's files.
        dir = std::filesystem::temp_directory_path() /
              ("hospital-scenes-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        rt.setSceneFolder(dir.string());
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    void write(const std::string& name, const std::string& text) {
        // The unnamed stream closes at the end of the statement, so the text is written out before
        // a load reads it.
        std::ofstream(dir / (name + ".json")) << text;
    }
    Runtime rt;
    std::filesystem::path dir;
};

// A's references name Root/B, which comes later in the data, so paths can be resolved only once
// the objects exist. B is inactive and still has to be reachable by path. The offset gives two
// numbers and its z stays 0. Ball's reference uses the "template:" prefix and points into Ball's
// own subtree.
const char* kRoom = R"({
  // comments are allowed
  "objects": [
    {"name": "Root", "tag": "Room", "position": [1, 2, 0], "children": [
      {"name": "A", "components": [{"kind": "Holder", "count": 3, "mood": "Happy",
         "target": "Root/B", "peer": "Root/B", "items": ["Root/B", "Root"], "offset": [1, 2]}]},
      {"name": "B", "active": false, "components": [{"kind": "Holder", "label": "b"}]}
    ]}
  ],
  "templates": [
    {"name": "Ball", "components": [{"kind": "Holder", "target": "template:Ball/Inner"}],
     "children": [{"name": "Inner", "components": [{"kind": "Holder"}]}]}
  ]
})";

TEST_F(ScenesTest, FieldsAndReferencesAreFilledFromData) {
    write("Room", kRoom);
    ASSERT_TRUE(rt.loadScene("Room"));
    SceneObject* a = rt.find("A");
    ASSERT_NE(a, nullptr);
    auto* h = a->getComponent<Holder>();
    EXPECT_EQ(h->count, 3);
    EXPECT_EQ(h->mood, Mood::Happy);
    EXPECT_EQ(h->speed, 1.5f);  // untouched default
    EXPECT_EQ(h->offset, glm::vec3(1, 2, 0));
    EXPECT_EQ(h->validated, 1);
    ASSERT_TRUE(h->target);
    EXPECT_EQ(h->target->name(), "B");
    EXPECT_EQ(h->peer->label, "b");
    ASSERT_EQ(h->items.size(), 2u);
    EXPECT_EQ(h->items[1]->name(), "Root");
    EXPECT_EQ(rt.find("B"), nullptr);        // inactive objects are not found by name
    EXPECT_NE(rt.find("B", true), nullptr);  // unless asked
    // A has no position of its own, so its world place is that of Root.
    EXPECT_EQ(a->position(), glm::vec3(1, 2, 0));
    EXPECT_EQ(rt.activeSceneName(), "Room");
}

TEST_F(ScenesTest, CopyRemapsInnerReferencesAndKeepsOuterOnes) {
    write("Room", kRoom);
    ASSERT_TRUE(rt.loadScene("Room"));
    Scene* s = rt.activeScene();
    SceneObject* ball = s->findTemplate("Ball");
    ASSERT_NE(ball, nullptr);
    SceneObject* root = rt.find("Root");
    // The point is in world space: with Root at (1, 2, 0) the copy's local position works out as
    // (4, -2, 0).
    auto& copy = rt.instantiate(*ball, root, glm::vec3(5, 0, 0));
    EXPECT_EQ(copy.name(), "Ball(Clone)");
    EXPECT_EQ(copy.parent(), root);
    EXPECT_EQ(copy.position(), glm::vec3(5, 0, 0));
    auto* h = copy.getComponent<Holder>();
    ASSERT_TRUE(h->target);
    // Compared by address: the template has an Inner of its own, and a check by name would pass
    // for either.
    EXPECT_EQ(h->target.get(), copy.findChild("Inner"));  // remapped into the copy

    SceneObject* a = rt.find("A");
    auto& copyA = rt.instantiate(*a, root);
    auto* ha = copyA.getComponent<Holder>();
    EXPECT_EQ(ha->target->name(), "B");  // outside the copied subtree: unchanged
    EXPECT_EQ(ha->target.get(), rt.find("B", true));
    EXPECT_EQ(ha->count, 3);
}

TEST_F(ScenesTest, SingleLoadReplacesScenesButKeepsPersistentObjects) {
    write("Room", kRoom);
    write("Other", R"({"objects": [{"name": "O"}]})");
    ASSERT_TRUE(rt.loadScene("Room"));
    rt.find("Root")->markPersistent();
    SceneObject* a = rt.find("A");
    ObjectRef aRef(a);
    ASSERT_TRUE(rt.loadScene("Other"));
    EXPECT_TRUE(aRef);  // survived with its root
    EXPECT_EQ(rt.activeSceneName(), "Other");
    // A second Room is loaded beside the persistent Root left from the first, which is why three
    // scenes are counted.
    ASSERT_TRUE(rt.loadScene("Room", LoadMode::Additive));
    EXPECT_EQ(rt.scenes().size(), 3u);         // persistent, Other, Room
    EXPECT_EQ(rt.activeSceneName(), "Other");  // additive loads keep the active scene
    auto op = rt.unloadSceneAsync("Room");
    EXPECT_FALSE(op->isDone);
    rt.frame(0.0f);  // takes effect at the end of the next frame
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(rt.findScene("Room"), nullptr);
}

TEST_F(ScenesTest, UnloadOvertakenBySingleLoadIsDoneAndSparesTheNewScene) {
    // A mini-game asks to unload itself while the player's tap already loads another room.
    write("Room", kRoom);
    write("Game", R"({"objects": [{"name": "G"}]})");
    ASSERT_TRUE(rt.loadScene("Room"));
    ASSERT_TRUE(rt.loadScene("Game", LoadMode::Additive));
    // Asked for here but carried out in the frame below; by then a different scene has the name
    // Game, so the request has to be tied to the scene and not to its name.
    auto op = rt.unloadSceneAsync("Game");
    ASSERT_TRUE(rt.loadScene("Room"));                      // replaces both
    ASSERT_TRUE(rt.loadScene("Game", LoadMode::Additive));  // a new game, before the unload runs
    rt.log().clear();
    rt.frame(0.0f);
    EXPECT_TRUE(op->isDone);
    EXPECT_FALSE(op->failed);
    EXPECT_TRUE(rt.log().lines().empty());
    EXPECT_NE(rt.find("G"), nullptr);  // the unload was meant for the old one
}

TEST_F(ScenesTest, AsyncLoadCompletesAFrameLaterAndCallsBack) {
    write("Other", R"({"objects": [{"name": "O"}]})");
    bool called = false;
    auto op = rt.loadSceneAsync("Other", LoadMode::Additive);
    // Can be set after the call, since the load waits for a frame and has not finished yet.
    op->completed = [&] { called = true; };
    EXPECT_EQ(rt.find("O"), nullptr);
    rt.frame(0.0f);
    EXPECT_TRUE(called);
    EXPECT_NE(rt.find("O"), nullptr);
}

struct BadCase {
    const char* label;
    const char* text;
    const char* expected;  // fragment of the one error line
};

TEST_F(ScenesTest, BrokenFilesGiveOneClearErrorAndLeaveLoadedScenesAlone) {
    write("Good", R"({"objects": [{"name": "Keep"}]})");
    ASSERT_TRUE(rt.loadScene("Good"));
    const BadCase cases[] = {
        {"syntax", R"({"objects": [ {"name": "X",] })", "syntax error"},
        {"kind", R"({"objects": [{"name": "X", "components": [{"kind": "Nope"}]}]})",
         "X: components[0]: unknown component kind 'Nope'"},
        {"field",
         R"({"objects": [{"name": "P", "children": [{"name": "X", "components": [{"kind": "Holder", "cuont": 1}]}]}]})",
         "P/X: component Holder: field 'cuont': Holder has no such field"},
        {"type",
         R"({"objects": [{"name": "X", "components": [{"kind": "Holder", "count": "three"}]}]})",
         "X: component Holder: field 'count': expected an integer"},
        {"enum",
         R"({"objects": [{"name": "X", "components": [{"kind": "Holder", "mood": "Sad"}]}]})",
         "valid: Calm, Happy"},
        {"dangling",
         R"({"objects": [{"name": "X", "components": [{"kind": "Holder", "target": "X/Gone"}]}]})",
         "X: component Holder: no object at path 'X/Gone'"},
        {"object key", R"({"objects": [{"name": "X", "postion": [1, 2]}]})", "X: field 'postion'"},
        {"top level", R"({"object": []})", "unknown top-level field 'object'"},
        {"range",
         R"({"objects": [{"name": "X", "components": [{"kind": "Holder", "count": 99999999999}]}]})",
         "integer out of range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        write("Bad", c.text);
        rt.log().clear();
        EXPECT_FALSE(rt.loadScene("Bad"));
        ASSERT_EQ(rt.log().lines().size(), 1u);
        const std::string line = rt.log().lines().front().text;
        EXPECT_NE(line.find("Bad.json"), std::string::npos) << line;
        EXPECT_NE(line.find(c.expected), std::string::npos) << line;
        EXPECT_NE(rt.find("Keep"), nullptr);
        EXPECT_EQ(rt.findScene("Bad"), nullptr);
        EXPECT_EQ(rt.activeSceneName(), "Good");
    }
    // Built texts: nesting far past the limit (reading it recursed off the stack) and numbers
    // that a double holds but a float does not.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // Each of the 150 objects adds two levels, its braces and its children array, so with the
    // outer two this makes 302 levels: over the limit of 200 although the object count is below
    // it.
    const std::string deepChildren = [] {
        std::string s = R"({"objects": [)";
        for (int i = 0; i < 150; ++i) s += R"({"name": "N", "children": [)";
        for (int i = 0; i < 150; ++i) s += "]}";
        return s + "]}";
    }();
    // 1e39 fits a double but exceeds the largest float, about 3.4e38, so it parses and is refused
    // when the field is filled. 1e400 exceeds a double too, so the parser itself reports it, as a
    // syntax error.
    const std::pair<std::string, std::string> built[] = {
        {R"({"objects": [{"name": "X", "components": [{"kind": "Holder", "offset": )" + deep +
             "}]}]}",
         "nested more than 200 levels deep"},
        {deepChildren, "nested more than 200 levels deep"},
        {R"({"objects": [{"name": "P", "children": [{"name": "X", "components": [{"kind": "Holder", "speed": 1e39}]}]}]})",
         "P/X: component Holder: field 'speed': number out of range: 1e+39"},
        {R"({"objects": [{"name": "X", "components": [{"kind": "Holder", "offset": [1, -1e39]}]}]})",
         "X: component Holder: field 'offset': number out of range"},
        {R"({"objects": [{"name": "X", "scale": 1e39}]})", "X: field 'scale': number out of range"},
        {R"({"objects": [{"name": "X", "position": [0, 1e400]}]})",
         "syntax error: [json.exception.out_of_range.406] number overflow"},
    };
    for (const auto& [text, expected] : built) {
        SCOPED_TRACE(expected);
        write("Bad", text);
        rt.log().clear();
        EXPECT_FALSE(rt.loadScene("Bad"));
        ASSERT_EQ(rt.log().lines().size(), 1u);
        const std::string line = rt.log().lines().front().text;
        EXPECT_NE(line.find("Bad.json: "), std::string::npos) << line;
        EXPECT_NE(line.find(expected), std::string::npos) << line.substr(0, 300);
        // The first text holds 200,000 brackets, so the message cannot quote the value whole.
        EXPECT_LT(line.size(), 300u);
        EXPECT_EQ(rt.activeSceneName(), "Good");
    }
    rt.log().clear();
    // One name has path parts leading out of the scene folder, the other has no file; both return
    // false and Good stays loaded.
    EXPECT_FALSE(rt.loadScene("../etc/passwd"));
    EXPECT_FALSE(rt.loadScene("Missing"));
    EXPECT_NE(rt.find("Keep"), nullptr);
}

}  // namespace

namespace {

TEST(DescribeJson, ShortForAnyDepthOrSize) {
    // Built in code, so no parse limit applies: the text must not walk the whole value.
    Json deep = 1;
    for (int i = 0; i < 100000; ++i) {
        Json outer = Json::array();
        // Moved in and out, because a copy would walk the whole nesting on each turn.
        outer.push_back(std::move(deep));
        deep = std::move(outer);
    }
    const Json wide = Json(std::vector<int>(1000000, 7));
    const Json longText = std::string(1000000, 'a');
    for (const Json* v : std::initializer_list<const Json*>{&deep, &wide, &longText}) {
        const std::string s = describeJson(*v);
        EXPECT_LE(s.size(), 60u) << s;
        EXPECT_EQ(s.substr(s.size() - 3), "...");
    }
    // A value that fits is written out whole, with a space after colons and commas.
    EXPECT_EQ(describeJson(Json::parse(R"({"a": [1, 2], "b": "x"})")), R"({"a": [1, 2], "b": "x"})");
}

}  // namespace
