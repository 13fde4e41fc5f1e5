// Seats, beds, panel slots, dresses, blinking and the room hooks.
#include "SandboxFixture.h"

namespace sandbox_test {

namespace {
// Works on its own copy of the scene and adds the woman to the last top-level object, which has to
// be Items because the tests look her up as "Items/Woman".
Json withWoman(Json scene = fixtureScene()) {
    scene["objects"].back()["children"].push_back(
        characterJson("Woman", "female", {6.4f, -2.5f}, false));
    return scene;
}
}  // namespace

TEST_F(SandboxTest, SeatsByCharacterKind) {
    struct Case {  // the woman stays where she was released: 0.2, 0.1 from the seat
        const char* who;
        const char* seat;
        bool seated;
        glm::vec2 local;  // expected local position under the seat
        float scale;
    };
    // The man is moved to a fixed spot and shrunk to 0.8, the kid is moved to a spot of its own at
    // full size, and the woman keeps her drop offset. The bath refuses the man, and the baby seat
    // refuses the woman.
    const std::vector<Case> cases = {
        {"Man", "Seat", true, {0.5f, 0.25f}, 0.8f},
        {"Kid", "Seat", true, {0.1f, 0.3f}, 1.0f},
        {"Woman", "Seat", true, {0.2f, 0.1f}, 1.0f},
        {"Man", "BathCollider", false, {}, 1.0f},
        {"Woman", "BabySitCollider1", false, {}, 1.0f},
        {"Kid", "BathCollider", true, {0.1f, 0.3f}, 1.0f},
        {"Kid", "BabySitCollider1", true, {0.1f, 0.3f}, 1.0f},
    };
    for (const Case& c : cases) {
        // Reloading for each case puts the characters back at their starting places and leaves the
        // seats free.
        load("Room", withWoman());
        const std::string path = std::string("Items/") + c.who;
        const glm::vec2 seatAt = pos(c.seat);
        dragTo(path, seatAt + glm::vec2(0.2f, 0.1f));
        seconds(0.5f);
        // Looked up by bare name, since the parent depends on whether the seat accepted the
        // character.
        SceneObject* who = rt.find(c.who);
        ASSERT_NE(who, nullptr);
        auto& cc = *who->getComponent<CharacterController>();
        EXPECT_EQ(cc.sitOnChair, c.seated) << c.who << " on " << c.seat;
        // Expected in refused cases too: the log entry shows that the seat was reached, not that
        // it was taken.
        EXPECT_TRUE(rt.log().contains("Chair"));
        if (!c.seated) {
            EXPECT_EQ(who->parent(), &at("Items")) << c.who << " on " << c.seat;
            continue;
        }
        EXPECT_EQ(who->parent(), &at(c.seat));
        // An occupied seat switches its collider off, so it cannot catch a second character.
        EXPECT_FALSE(at(c.seat).getComponent<BoxCollider>()->enabled());
        // A released character falls for one physics step before the seat takes it.
        EXPECT_NEAR(who->localPosition().x, c.local.x, 1e-3) << c.who << " on " << c.seat;
        // The tolerance is ten times wider than for x because the short fall shifts the character
        // in y.
        EXPECT_NEAR(who->localPosition().y, c.local.y, 1e-2) << c.who << " on " << c.seat;
        EXPECT_NEAR(who->localScale().x, c.scale, 1e-3);
    }
}

TEST_F(SandboxTest, OccupiedSeatTakesNobodyElse) {
    load();
    dragTo("Items/Man", pos("Seat"));
    seconds(0.5f);
    dragTo("Items/Kid", pos("Seat"));
    seconds(0.5f);
    EXPECT_FALSE(comp<CharacterController>("Items/Kid").sitOnChair);
    // One child means that the man is still seated and the kid was not attached beside him.
    EXPECT_EQ(at("Seat").childCount(), 1u);
    // Standing up frees the seat.
    dragTo("Seat/Man", {5.0f, -2.0f});
    // Both the collider and the busy flag have to be reset when the sitter leaves, or the seat
    // would stay closed to the next character.
    EXPECT_TRUE(at("Seat").getComponent<BoxCollider>()->enabled());
    EXPECT_FALSE(comp<ChairColliderController>("Seat").isBusy);
}

TEST_F(SandboxTest, XrayMovementRunsAndStopsWhenPickedUp) {
    Json scene = fixtureScene();
    // The seat is turned into the X-ray machine by its name alone, which is enough to start the
    // movement. This must happen before the scene loads.
    for (auto& o : scene["objects"])
        if (o["name"] == "Seat") o["name"] = "XrayMachine";
    load("Room", scene);
    dragTo("Items/Man", pos("XrayMachine"));
    // Whole run, counted from the drop: tilt until 0.5 s, lowering until 2.5 s, lying still until
    // 7.5 s, rising until 9.5 s. The checks below fall at 0.6, 2.7, 7.3, 8.3 and 9.9 s.
    seconds(0.6f);
    SceneObject& man = at("XrayMachine/Man");
    EXPECT_NEAR(man.localEuler().x, 50.0f, 0.1f);
    seconds(2.1f);  // 2.7 s: down after 0.5 s of tilt and 2 s of lowering
    EXPECT_NEAR(man.localPosition().y, 0.0f, 1e-3);
    seconds(4.6f);  // 7.3 s: still lying for the scan, 5 s from 2.5 s
    EXPECT_NEAR(man.localPosition().y, 0.0f, 1e-3);
    seconds(1.0f);  // 8.3 s: on the 2 s way back up
    // At 8.3 s the man has risen for 0.8 of 2 s. The bounds only ask for a height clearly between
    // lying at 0 and seated at 0.25, so the exact easing does not matter.
    EXPECT_GT(man.localPosition().y, 0.02f);
    EXPECT_LT(man.localPosition().y, 0.23f);
    seconds(1.6f);  // 9.9 s: back at the seat
    EXPECT_NEAR(man.localPosition().y, 0.25f, 1e-3);

    // Second run: he is seated again and picked up after 1 s, in the middle of the lowering.
    dragTo("XrayMachine/Man", {5.0f, -2.0f});
    dragTo("Items/Man", pos("XrayMachine"));
    seconds(1.0f);
    dragTo("XrayMachine/Man", {5.0f, -2.0f});  // mid-movement
    seconds(10.0f);
    // Ten seconds outlast the entire movement. A tween that survived the pick-up would still be
    // counted or would have pulled him away from x = 5.
    EXPECT_EQ(tween::count(at("Items/Man")), 0);
    EXPECT_NEAR(pos("Items/Man").x, 5.0f, 1e-3);
}

TEST_F(SandboxTest, BedStopsBlinkingUntilPickedUp) {
    load();
    // Looks the eyes up afresh on each call. The path stays valid on the bed too, because lying
    // down leaves the man under Items.
    auto eyeShown = [&] { return at("Items/Man/Body/Eyes").getComponent<Image>()->enabled(); };
    int toggles = 0;
    bool last = eyeShown();
    for (int i = 0; i < 240; ++i) {
        frames();
        // Counts changes between shown and hidden, so one complete blink adds two.
        if (eyeShown() != last) ++toggles, last = eyeShown();
    }
    EXPECT_GE(toggles, 3);  // blinking

    dragTo("Items/Man", pos("Bed"));
    EXPECT_TRUE(comp<CharacterController>("Items/Man").isSleeping);
    EXPECT_FALSE(at("Bed").getComponent<BoxCollider>()->enabled());
    // Runs as many frames as the blinking check above, and a single frame with hidden eyes fails
    // the test.
    for (int i = 0; i < 240; ++i) {
        frames();
        ASSERT_TRUE(eyeShown());
    }
    dragTo("Items/Man", {5.0f, -2.0f});
    EXPECT_FALSE(comp<CharacterController>("Items/Man").isSleeping);
    EXPECT_TRUE(at("Bed").getComponent<BoxCollider>()->enabled());
    toggles = 0;
    last = eyeShown();
    for (int i = 0; i < 240; ++i) {
        frames();
        if (eyeShown() != last) ++toggles, last = eyeShown();
    }
    EXPECT_GE(toggles, 3);
}

TEST_F(SandboxTest, DressSwapsOncePerOverlap) {
    Json scene = fixtureScene();
    Json dressObj = itemJson("Dress", {3.0f, -2.0f});
    dressObj["children"].push_back(
        {{"name", "Folded"},
         {"components", {{{"kind", "Image"}, {"sprite", "outfits/doctor_coat_folded"}}}}});
    // The dress carries both sprites of its outfit, the worn one and the folded one, and names the
    // Folded child by its full path as the image to repaint.
    dressObj["components"].push_back({{"kind", "DressController"},
                                      {"dressFolding", "Items/Dress/Folded"},
                                      {"completeDress", "outfits/doctor_coat_worn_adult"},
                                      {"dressFoldingSprite", "outfits/doctor_coat_folded"}});
    scene["objects"].back()["children"].push_back(dressObj);
    load("Room", scene);
    dragTo("Items/Dress", pos("Items/Man"));
    auto& man = comp<CharacterController>("Items/Man");
    auto& dress = comp<DressController>("Items/Dress");
    // The swap is an exchange: the man gets the coat's two sprites and the dress takes over his
    // pyjamas, ready to be traded back.
    EXPECT_EQ(man.clothInfo.wearDress->sprite->ref, "outfits/doctor_coat_worn_adult");
    EXPECT_EQ(man.clothInfo.folding->ref, "outfits/doctor_coat_folded");
    EXPECT_EQ(dress.completeDress->ref, "outfits/pyjamas_worn_adult");
    EXPECT_EQ(dress.dressFoldingSprite->ref, "outfits/pyjamas_folded");
    EXPECT_EQ(dress.dressFolding->sprite->ref, "outfits/pyjamas_folded");
    // A second swap during the same overlap would put him back into the pyjamas.
    frames(10);  // still overlapping: no second swap
    EXPECT_EQ(man.clothInfo.wearDress->sprite->ref, "outfits/doctor_coat_worn_adult");
}

TEST_F(SandboxTest, PanelSlotTakesAdultsButNotChildren) {
    load();
    dragTo("Items/Man", pos("Slot"));
    EXPECT_EQ(at("Slot/Man").parent(), &at("Slot"));
    EXPECT_TRUE(comp<CharacterController>("Slot/Man").isPanel);
    // The kid is released 0.3 to the left of the slot's centre and has to stay under Items, with
    // the panel flag unset.
    dragTo("Items/Kid", pos("Slot") + glm::vec2(-0.3f, 0.0f));
    EXPECT_EQ(at("Items/Kid").parent(), &at("Items"));
    EXPECT_FALSE(comp<CharacterController>("Items/Kid").isPanel);
}

TEST_F(SandboxTest, WeighingSeatCallsTheRoomHooksThatExist) {
    Json scene = fixtureScene();
    for (auto& o : scene["objects"])
        if (o["name"] == "Seat") {
            // Copied first, because o refers to the array entry that the next line overwrites. The
            // seat then goes back in as a child of WaitMachine, at the parent's own position.
            Json seat = o;
            o = {{"name", "WaitMachine"}, {"position", {0, 3, 0}}, {"children", Json::array()}};
            seat["position"] = {0, 0, 0};
            o["children"].push_back(seat);
        }
    // A stand-in room controller registers its hooks before the characters start.
    struct FakeRoom : Component {
        int weighs = 0, stops = 0;
        void onCreate() override {
            RoomHooks::nursery = {CompRef<Component>(this), [this] { ++weighs; }, {}, {}};
            RoomHooks::hall = {CompRef<Component>(this), {}, [this] { ++stops; }, {}};
        }
    };
    // The kind has to be known before the load, since the scene creates the component by this
    // name.
    rt.registry().add<FakeRoom>("FakeRoom");
    scene["objects"].push_back({{"name", "Room"}, {"components", {{{"kind", "FakeRoom"}}}}});
    load("Room", scene);
    auto* room = rt.findFirst<FakeRoom>();
    dragTo("Items/Man", pos("WaitMachine/Seat"));
    EXPECT_EQ(room->weighs, 1);
    dragTo("WaitMachine/Seat/Man", {5.0f, -2.0f});
    EXPECT_TRUE(rt.log().contains("Stop Weight"));
    EXPECT_EQ(room->stops, 1);

    rt.destroyImmediate(room->object());  // a room gone: its hooks are skipped
    dragTo("Items/Man", pos("WaitMachine/Seat"));
    // Seating must still work with the hooks' owner gone. The counters are not read again, because
    // room points to a destroyed component.
    EXPECT_TRUE(comp<CharacterController>("WaitMachine/Seat/Man").sitOnChair);
}

}  // namespace sandbox_test
