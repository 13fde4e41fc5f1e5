/*
 * Builds the test room as scene JSON and loads it into a fresh runtime for each test. Small
 * builders produce items, characters, markers and fixed colliders, and fixtureScene() puts them
 * together into one list of objects. SetUp() registers the component kinds first, because load()
 * needs them to turn the JSON into objects. Parts of the room refer to each other by path, such as
 * "Floor/UpperRight" or "Items/Man", so renaming or moving an object means changing the paths that
 * name it.
 */
#include "SandboxFixture.h"

namespace sandbox_test {

// The ground argument holds only the extra GroundDetect fields and is taken by value, so the kind
// can be added to it without touching the caller's object. A firstChild other than "Shadow" or
// "Particles" gives an item without children.
Json itemJson(const std::string& name, glm::vec2 pos, const std::string& tag, Json ground,
              const std::string& firstChild) {
    // An explicit array keeps the field a list even when nothing is added to it.
    Json children = Json::array();
    if (firstChild == "Shadow")
        children.push_back(
            {{"name", "Shadow"}, {"tag", "Shadow"}, {"components", {{{"kind", "Image"}}}}});
    else if (firstChild == "Particles")
        children.push_back(
            {{"name", "Flakes"},
             {"components", {{{"kind", "ParticleSystem"}, {"playOnAwake", false}}}}});
    ground["kind"] = "GroundDetect";
    return {{"name", name},
            {"tag", tag},
            {"position", {pos.x, pos.y, 0}},
            {"children", children},
            {"components",
             {{{"kind", "BoxCollider"}, {"size", {0.5, 0.5}}, {"isTrigger", true}},
              {{"kind", "Rigidbody"}, {"gravityScale", 0.0}},
              ground}}};
}

// The paths for the eyes, the outfit and the holders' owner all start with "Items/", so the result
// must be placed directly under Items or they will not resolve.
Json characterJson(const std::string& name, const std::string& kind, glm::vec2 pos, bool inPanel) {
    const std::string path = "Items/" + name;
    // Holder positions are relative to the character: the man stands at (5, -2), so his hand is at
    // (5.4, -2). With boxes 0.3 wide the four holders do not overlap one another.
    auto holder = [&](const char* n, const char* type, glm::vec2 p) {
        return Json{{"name", n},
                    {"position", {p.x, p.y, 0}},
                    {"components",
                     {{{"kind", "BoxCollider"}, {"size", {0.3, 0.3}}, {"isTrigger", true}},
                      {{"kind", "ItemPickController"},
                       {"pickHolderType", type},
                       {"myParentCharcter", path}}}}};
    };
    // The names Body, Outfit and Eyes are part of the paths given to CharacterController below.
    Json body = {
        {"name", "Body"},
        {"children",
         {{{"name", "Outfit"},
           {"components", {{{"kind", "Image"}, {"sprite", "outfits/pyjamas_worn_adult"}}}}},
          {{"name", "Eyes"}, {"components", {{{"kind", "Image"}}}}}}}};
    return {{"name", name},
            {"position", {pos.x, pos.y, 0}},
            {"children",
             {body, holder("Hand", "hand", {0.4f, 0.0f}), holder("Mask", "mask", {0.0f, 0.5f}),
              holder("Hat", "hat", {0.0f, 0.9f}), holder("Mouth", "mouth", {0.0f, -0.4f})}},
            {"components",
             {{{"kind", "BoxCollider"}, {"size", {0.6, 2.0}}, {"isTrigger", true}},
              {{"kind", "Rigidbody"}, {"gravityScale", 0.0}},
              {{"kind", "GroundDetect"}, {"characterCheck", true}},
              {{"kind", "CharacterController"},
               {"character", kind},
               {"isPanel", inPanel},
               {"eye", path + "/Body/Eyes"},
               {"idleAnimName", "Idle"},
               {"idleToSitAnimName", "Sit"},
               {"sleepingAnimName", "Sleep"},
               {"clothInfo",
                {{"folding", "outfits/pyjamas_folded"}, {"wearDress", path + "/Body/Outfit"}}}}}}};
}

namespace {

Json marker(const char* name, glm::vec2 p) {
    return {{"name", name}, {"position", {p.x, p.y, 0}}};
}

// The extra argument must be an array of component objects, since the loop appends its elements
// one by one after the collider. An empty array leaves the collider alone, as for the bed. No
// Rigidbody is added, unlike for items and characters.
Json fixed(const std::string& name, glm::vec2 p, glm::vec2 size, bool trigger, Json extra,
           const std::string& tag = "Untagged", Json children = Json::array()) {
    Json comps = {{{"kind", "BoxCollider"}, {"size", {size.x, size.y}}, {"isTrigger", trigger}}};
    for (auto& c : extra) comps.push_back(c);
    return {{"name", name},         {"tag", tag},         {"layer", 2}, {"position", {p.x, p.y, 0}},
            {"children", children}, {"components", comps}};
}

// All seats get the same values and differ only in name and place, so a test can compare how the
// names are treated.
Json seat(const std::string& name, glm::vec2 p) {
    return fixed(name, p, {1, 1}, true,
                 {{{"kind", "ChairColliderController"},
                   {"_position", {0.5, 0.25}},
                   {"_scale", {0.8, 0.8}},
                   {"_childPosition", {0.1, 0.3}}}},
                 "Chair");
}

}  // namespace

// Items has to stay the last object, because tests add their own items through back() on the
// object list.
Json fixtureScene() {
    Json sounds = Json::array();
    // The sounds share one clip and are told apart by name. They loop, so a sound that is no
    // longer playing was stopped and did not simply run out.
    for (const char* s : {"BgMusic", "ToyShake", "ToyDuck", "ToyDrum", "Chips", "BabyHappy",
                          "BabyCry", "Drop", "Eating", "Drinking"})
        sounds.push_back({{"name", s}, {"clip", "Click"}, {"loop", true}});
    // Everything starts inside the floor band, and neighbours are far enough apart that their
    // boxes do not touch.
    Json items = Json::array({
        itemJson("ToyDuck", {-4, -2}),
        itemJson("FishFood", {-3, -2}, "Untagged", Json::object(), "Particles"),
        itemJson("Towel", {-5, -3}),
        itemJson("Apple", {2, -3}, "EatAbleItem"),
        itemJson("WaterBottle", {3, -3}, "EatAbleItem"),
        itemJson("Cookie", {4, -3}, "NotRegenerate"),
        itemJson("Teddy", {-6, -2}, "Untagged", {{"itemType", "hand"}}),
        itemJson("Kit", {-6, -3}, "Kit", {{"itemType", "hand"}}),
        itemJson("MaskItem", {-1, -3.5}, "Untagged", {{"itemType", "mask"}}),
        itemJson("Milk", {1, -2}, "EatAbleItem", {{"isFridgeItem", true}}),
        characterJson("Man", "male", {5, -2}, false),
        characterJson("Kid", "child", {-1, -2}, false),
    });
    // Floor has no position of its own, so its markers can be read as world coordinates. The shelf
    // and the fridge slot are solid so that falling things can land on them, while the bin, the
    // seats, the bed and the panel slot are triggers that things can enter.
    Json objects = Json::array({
        {{"name", "Camera"},
         {"tag", "MainCamera"},
         {"position", {0, 0, -10}},
         {"components", {{{"kind", "Camera"}}}}},
        {{"name", "Audio"}, {"components", {{{"kind", "AudioManager"}, {"sounds", sounds}}}}},
        {{"name", "Drag"},
         {"components", {{{"kind", "DragAndDropZubrik"}, {"ItemParent", "Items"}}}}},
        {{"name", "Floor"},
         {"children",
          {marker("LowerLeft", {-7, -4}),
           marker("UpperRight", {7, -1}),
           {{"name", "NoStand"},
            {"children", {marker("Lower", {-2, -4}), marker("Upper", {0, -1})}},
            {"components",
             {{{"kind", "NotGround"},
               {"upperBound", "Floor/NoStand/Upper"},
               {"lowerBound", "Floor/NoStand/Lower"}}}}}}}},
        {{"name", "Limits"},
         {"components",
          {{{"kind", "GroundLimits"},
            {"upperRight", "Floor/UpperRight"},
            {"lowerLeft", "Floor/LowerLeft"},
            {"notInGround", {"Floor/NoStand"}}}}}},
        fixed("Bin", {5, 3}, {1, 1}, true, {{{"kind", "BinColliderHandler"}}}, "Untagged",
              Json::array({marker("JumpPoint", {0, 0.3f})})),
        fixed("Shelf", {-5, 2}, {2, 0.2f}, false, {{{"kind", "ShelfColliderController"}}}),
        fixed("FridgeSlot", {2, 1}, {1.5f, 0.2f}, false, {{{"kind", "FridgeColliderController"}}}),
        seat("Seat", {0, 3}),
        seat("BathCollider", {-2, 3}),
        seat("BabySitCollider1", {-3, 4.5f}),
        fixed("Bed", {-6, 4}, {1.5f, 0.6f}, true, Json::array(), "Bed"),
        fixed("Slot", {6, 0}, {1, 1.5f}, true, Json::array(), "GridCollider"),
        {{"name", "Items"}, {"children", items}},
    });
    return {{"objects", objects}};
}

// The kinds have to be registered before any test calls load(), since the scene names its
// components by kind.
void SandboxTest::SetUp() {
    screen().setWindow({1500, 1000});
    registerEngineKinds(rt.registry());
    registerAudioManagerKinds(rt.registry());
    registerSandboxKinds(rt.registry());
    Input::of(rt);
    PhysicsWorld::of(rt);
    Tweens::of(rt);
}

void SandboxTest::load(const std::string& sceneName, Json scene) {
    // A failed load shows the last log line as its reason. The log may be empty, and back() must
    // not be called on it then.
    ASSERT_TRUE(rt.loadSceneFromJson(sceneName, scene, LoadMode::Single, "fixture"))
        << (rt.log().lines().empty() ? "" : rt.log().lines().back().text);
    // The scene gets two frames to start up before the drag controller is fetched and checked.
    frames(2);
    drag = DragAndDropZubrik::Instance();
    ASSERT_NE(drag, nullptr);
}

}  // namespace sandbox_test
