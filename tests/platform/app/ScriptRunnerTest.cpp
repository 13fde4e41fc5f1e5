// The scripted-play harness's expectations and `call`, each passing and failing with a message
// that says what was found, on a small scene of its own.
#include <gtest/gtest.h>

#include <memory>

#include "platform/app/EngineKinds.h"
#include "platform/app/Script.h"
#include "platform/app/ScriptRunner.h"
#include "platform/core/Runtime.h"
#include "platform/device/recording/RecordingDevice.h"
#include "platform/render/Button.h"
#include "platform/render/Text.h"

using namespace platform;

namespace {

// Registered in SetUp under the kind name "Probe", so scripts reach its fields and operations by
// name. The cases compare against the defaults 0.5 and "fan", so changing a default breaks them.
struct Probe : Component {
    float speed = 0.5f;
    std::string label = "fan";
    // Not registered as a field, so no script line can read it; the tests check it through the
    // fixture's `probe` pointer.
    int32_t bumps = 0;
    void Bump(int32_t n) { bumps += n; }
    void Reset() { bumps = 0; }
};

class ScriptRunnerTest : public ::testing::Test {
  protected:
    // Kinds are registered before anything is created, because the components below are made by
    // kind name. The values set here are the ones the expectation cases name.
    void SetUp() override {
        registerEngineKinds(rt.registry());
        rt.registry().add<Probe>("Probe", [](KindBuilder<Probe>& k) {
            k.field("speed", &Probe::speed);
            k.field("label", &Probe::label);
            // The message for an unknown operation lists these names, so adding one here changes
            // the text that the `call` test expects.
            k.op("Bump", &Probe::Bump);
            k.op("Reset", &Probe::Reset);
        });
        device = rt.addSubsystem(std::make_unique<RecordingDevice>());
        rt.createScene("Room");
        SceneObject& panel = rt.createObject("Panel");
        // x and y differ, so an expectation that mixed them up would fail.
        panel.setLocalScale({2.0f, 3.0f, 1.0f});
        // Components are added as Button, Text, Probe, the order in which the "it has:" message
        // for a missing component lists them.
        auto* b = static_cast<Button*>(panel.addComponent(rt.registry().create("Button")));
        b->interactable = false;
        auto* t = static_cast<Text*>(panel.addComponent(rt.registry().create("Text")));
        t->text = "Coins: 50";
        probe = static_cast<Probe*>(panel.addComponent(rt.registry().create("Probe")));
        // Disabled for `expect enabled`; the `call` test still reaches its operations, so a call
        // does not need an enabled component.
        probe->setEnabled(false);
        rt.time().setTimeScale(0.5f);
        host.frame = [this] { rt.frame(1.0f / 60.0f); };
        // Answers for the analytics log: just Shop with item = Duck counts as sent, so `no-event`
        // passes for Apple and fails for Duck.
        host.eventSent = [](const std::string& n, const std::string& k, const std::string& v) {
            return n == "Shop" && k == "item" && v == "Duck";
        };
    }

    // Runs one line; returns the exit code and leaves what went to stderr in `said`.
    int run(const std::string& line) {
        // A line the parser refuses fails the test here and returns -1, a code no case expects;
        // `said` then still holds the text of the previous run.
        auto parsed = parseScript(line, "t.txt");
        EXPECT_TRUE(parsed.error.empty()) << parsed.error;
        if (!parsed.error.empty()) return -1;
        ScriptRunner runner(rt, host, "");
        runner.setQuiet(true);
        // The capture spans just the run, and each capture must be ended before the next one
        // starts.
        testing::internal::CaptureStderr();
        const int rc = runner.run(parsed.commands, "t.txt");
        said = testing::internal::GetCapturedStderr();
        return rc;
    }

    Runtime rt;
    ScriptHost host;
    // Both pointers are borrowed: `rt` holds the subsystem and the component, and SetUp fills them
    // in afresh for each test.
    RecordingDevice* device = nullptr;
    Probe* probe = nullptr;
    std::string said;
};

TEST_F(ScriptRunnerTest, ExpectationsPassOrSayWhatTheyFound) {
    // The one link behind `links-opened 1`. No case below opens another, so their order does not
    // matter.
    device->openUrl("https://example.org/a");
    struct Case {
        const char* line;
        // 0 when the expectation holds, 1 when it does not, 2 when the object, component or field
        // it names does not exist.
        int rc;
        const char* says;  // part of the message when rc != 0
    };
    // A last number, where given, is the tolerance: scale 3 against 2.9 is 0.1 off and passes
    // within 0.2, while time scale 0.5 against 1 is 0.5 off and fails within 0.1.
    const Case cases[] = {
        {"expect scale Panel 2 3", 0, ""},
        {"expect scale Panel 2 2.9 0.2", 0, ""},
        {"expect scale Panel 1 1", 1, "Panel has scale (2.000000, 3.000000), not (1, 1)"},
        {"expect enabled Panel Probe false", 0, ""},
        {"expect enabled Panel Probe true", 1, "Panel's Probe is disabled"},
        {"expect enabled Panel Fan true", 2, "Panel has no Fan (it has: Button, Text, Probe)"},
        {"expect interactable Panel false", 0, ""},
        {"expect interactable Panel true", 1, "Panel is not interactable"},
        {"expect field Panel Probe speed 0.5", 0, ""},
        {"expect field Panel Probe label fan", 0, ""},
        {"expect field Panel Button interactable false", 0, ""},
        {"expect field Panel Probe speed 2", 1, "Panel's Probe.speed is 0.5, not 2"},
        {"expect field Panel Probe label \"\\\"duck\\\"\"", 1,
         "Probe.label is \"fan\", not \"duck\""},
        {"expect field Panel Probe colour red", 2, "Probe has no field 'colour'"},
        {"expect timescale 0.5", 0, ""},
        {"expect timescale 1 0.1", 1, "the time scale is 0.500000, not 1"},
        {"expect no-event Shop item Apple", 0, ""},
        {"expect no-event Shop item Duck", 1, "analytics event Shop with item = \"Duck\" was sent"},
        {"expect text-matches Panel \"^Coins: [0-9]+$\"", 0, ""},
        {"expect text-matches Panel \"^Coins: 0$\"", 1,
         "Panel shows \"Coins: 50\", which does not match /^Coins: 0$/"},
        {"expect links-opened 1", 0, ""},
        {"expect links-opened 0", 1, "1 links were opened, not 0 (https://example.org/a)"},
        {"expect scale Nowhere 1 1", 2, "no object at 'Nowhere'"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.line), c.rc) << c.line << "\n" << said;
        if (c.rc != 0) {
            EXPECT_NE(said.find(c.says), std::string::npos) << c.line << "\n" << said;
        }
    }
}

TEST_F(ScriptRunnerTest, CallRunsARegisteredOperationOrSaysWhyNot) {
    EXPECT_EQ(run("call Panel Probe Bump 3"), 0) << said;
    EXPECT_EQ(probe->bumps, 3);
    EXPECT_EQ(run("call Panel Probe Reset"), 0) << said;
    EXPECT_EQ(probe->bumps, 0);
    // 4294967296 is 2 to the 32nd, which would wrap to 0 in 32 bits and leave `bumps` unchanged,
    // so the exit code is what shows that it was refused.
    const std::pair<const char*, const char*> bad[] = {
        {"call Panel Probe Jump", "Probe has no operation 'Jump' (it has: Bump, Reset)"},
        {"call Panel Probe Bump", "Probe.Bump needs an argument (integer)"},
        {"call Panel Probe Reset 1", "Probe.Reset takes no argument"},
        {"call Panel Probe Bump soon", "Probe.Bump failed"},
        // Beyond an int's range: refused as a field's value would be.
        {"call Panel Probe Bump 99999999999999999999", "Probe.Bump failed"},
        {"call Panel Probe Bump 1e20", "Probe.Bump failed"},
        {"call Panel Probe Bump 4294967296", "Probe.Bump failed"},
        {"call Panel Fan Bump 1", "Panel has no Fan"},
        {"call Nowhere Probe Bump 1", "no object at 'Nowhere'"},
    };
    for (const auto& [line, says] : bad) {
        EXPECT_EQ(run(line), 2) << line;
        EXPECT_NE(said.find(says), std::string::npos) << line << "\n" << said;
    }
    // Starts from the 0 left by Reset above, so a refused call that still added its argument would
    // show here.
    EXPECT_EQ(probe->bumps, 0);
}

}  // namespace
