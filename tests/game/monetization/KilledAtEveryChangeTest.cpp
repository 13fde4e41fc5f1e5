// Changes that span several stored values, killed at every change they make to the disk in
// turn: the game is killed with SIGKILL just before the first change, then just before the
// second, and so on until the action finishes. On every reopening the values agree: the coins
// spent equal the prices of the items unlocked, and a consent answer has its flag.
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <iostream>

#include "game/monetization/UnlockingItems.h"
#include "game/shell/AdsConsent.h"
#include "tests/game/minigames/FrameFixture.h"
#include "tests/helpers/FaultVfs.h"
#include "tests/helpers/StoreFiles.h"

namespace frametest {
namespace {

constexpr int32_t kStart = 500;
struct Lockable {
    const char* path;
    const char* key;
    int32_t price;
};
constexpr Lockable kItems[] = {{"Canvas/Items/ToyDrum", "ToyDrum", 100},
                               {"Canvas/Items/ToyDuck", "ToyDuck", 30}};
constexpr int kFinished = 0, kNoStore = 8;

class KilledAtEveryChange : public FrameFixture {
  public:
    // For the actions, which are not members.
    using FrameFixture::click;
    using FrameFixture::comp;

  protected:
    struct Action {
        const char* name;
        std::function<void(KilledAtEveryChange&)> run;  // in the showcase, over the file
        // What is wrong with the values found on reopening (empty when they agree); `finished`
        // when the action ran to its end.
        std::function<std::string(SettingsStore&, bool finished)> check;
    };

    // The child: the showcase over the store file, killed at its `n`th change from the start
    // of the action on. Exits (rather than being killed) only once the action is done.
    [[noreturn]] void runKilledAt(const Action& action, long n) {
        testkit::FaultVfs vfs;
        auto store = openSqliteSettingsStore(path, rt->log());
        if (!store) _exit(kNoStore);
        installSettings(*rt, std::move(store));
        enterShowcase();
        vfs.killAtChange(n);
        action.run(*this);
        _exit(kFinished);
    }

    // Kills `action` at each of its changes in turn; returns how many kills it took.
    int killAtEveryChange(const Action& action) {
        for (long n = 1; n < 1000; ++n) {
            SCOPED_TRACE(std::string(action.name) + ", killed before change " +
                         std::to_string(n));
            std::filesystem::remove(path);
            {
                Log log;
                auto fresh = openSqliteSettingsStore(path, log);
                EXPECT_TRUE(fresh && fresh->setInt("Coins", kStart));
            }
            const pid_t pid = fork();
            if (pid == 0) runKilledAt(action, n);
            int status = 0;
            waitpid(pid, &status, 0);
            const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
            if (!killed && !(WIFEXITED(status) && WEXITSTATUS(status) == kFinished)) {
                ADD_FAILURE() << "the child ended with " << status;
                return -1;
            }
            Log log;
            auto store = openSqliteSettingsStore(path, log);
            if (!store) {
                ADD_FAILURE() << "the store does not open";
                return -1;
            }
            EXPECT_TRUE(testkit::errorLines(log).empty()) << testkit::errorLines(log)[0];
            const std::string wrong = action.check(*store, !killed);
            if (!wrong.empty()) {
                ADD_FAILURE() << wrong;
                return -1;
            }
            if (!killed) return int(n - 1);
        }
        ADD_FAILURE() << action.name << " never finished";
        return -1;
    }

    testkit::TempDir tmp{"hospital-kill-every-change"};
    const std::string path = tmp.path() + "/settings.db";
};

TEST_F(KilledAtEveryChange, StoredValuesAlwaysAgree) {
    const Action actions[] = {
        {"two purchases",
         [](KilledAtEveryChange& f) {
             for (const Lockable& item : kItems) {
                 f.comp<UnlockingItems>(item.path).PurchaseItem();
                 f.click("Canvas/RewardedOffer/PurchaseConfirmation/Frame/BuyBtn");
             }
         },
         [](SettingsStore& s, bool finished) -> std::string {
             int32_t prices = 0;
             for (const Lockable& item : kItems) {
                 const int32_t unlocked = s.getInt(item.key);
                 if (unlocked != 0 && unlocked != 1)
                     return std::string(item.key) + " holds " + std::to_string(unlocked);
                 prices += unlocked * item.price;
             }
             const std::string state = "coins " + std::to_string(s.getInt("Coins")) + ", drum " +
                                       std::to_string(s.getInt("ToyDrum")) + ", duck " +
                                       std::to_string(s.getInt("ToyDuck"));
             if (kStart - s.getInt("Coins") != prices)
                 return "coins spent differ from the prices of the unlocked items: " + state;
             if (finished && prices != 130) return "the purchases did not finish: " + state;
             return {};
         }},
        {"adverts accepted",
         [](KilledAtEveryChange&) { game::acceptAdverts(); },
         [](SettingsStore& s, bool finished) -> std::string {
             const bool accepted = s.getInt(kPolicyKey) == kPolicyAccepted;
             if (accepted != (s.getInt(kConsentKey) == 1))
                 return "\"PolicyOff\" " + std::to_string(s.getInt(kPolicyKey)) +
                        " with \"ConsentSet\" " + std::to_string(s.getInt(kConsentKey));
             if (finished && !accepted) return "the answer was not stored";
             return {};
         }},
    };
    for (const Action& action : actions) {
        const int kills = killAtEveryChange(action);
        EXPECT_GT(kills, 0) << action.name;
        if (kills > 0)
            std::cout << "[ kills     ] " << action.name << ": killed at each of " << kills
                      << " changes to the disk\n";
    }
}

}  // namespace
}  // namespace frametest
