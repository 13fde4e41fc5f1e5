#pragma once
// Device services: network reachability, opening links, vibration, the screen's sleep time-out,
// quitting and the multi-touch switch.
//
// The device is a subsystem of the runtime (rt.addSubsystem(std::make_unique<LocalDevice>()));
// the game reaches it through device(). The rules live here, not in the implementations: links
// leave the game only through openUrl and only as https addresses, and reachability can be
// forced (the offline switch, scripts, tests) whatever the implementation detects.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Random.h"
#include "platform/core/Subsystem.h"

namespace platform {

enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

// "NotReachable", "ViaCarrierDataNetwork", "ViaLocalAreaNetwork" (scripts, the command line).
const char* reachabilityName(NetworkReachability r);
std::optional<NetworkReachability> parseReachability(std::string_view name);

// Never keeps the screen on while the game runs; System leaves it to the device's setting.
enum class SleepTimeout : int { Never = -1, System = -2 };

// True for a well-formed https address: "https://", a host of letters, digits, dots and dashes,
// an optional port, then only characters that may stand in an address (no spaces, quotes,
// control characters or user names).
bool isHttpsUrl(std::string_view url);

class Device : public Subsystem {
  public:
    NetworkReachability reachability() const;
    // A forced value wins over what the device detects until it is cleared with nullopt.
    void setForcedReachability(std::optional<NetworkReachability> r) { forced_ = r; }
    std::optional<NetworkReachability> forcedReachability() const { return forced_; }

    // Opens an https address in the browser or store; anything else is refused with an error
    // line. Returns whether the link was handed on.
    bool openUrl(std::string_view url);
    const std::vector<std::string>& openedUrls() const { return opened_; }
    const std::vector<std::string>& refusedUrls() const { return refused_; }

    // Links meant for an adult: once required, openUrl refuses (with an error line) every link
    // asked for while no AdultPass is alive. The game opens a pass only around what it does
    // after an adult solved its parental gate, so a link can never leave without one.
    void requireAdultPass(bool on) { adultPassRequired_ = on; }
    bool adultPassRequired() const { return adultPassRequired_; }
    bool adultPassOpen() const { return adultPasses_ > 0; }
    // The links refused for want of a pass (also listed in refusedUrls).
    const std::vector<std::string>& ungatedUrls() const { return ungated_; }

    class AdultPass {
      public:
        explicit AdultPass(Device& d) : d_(d) { ++d_.adultPasses_; }
        ~AdultPass() { --d_.adultPasses_; }
        AdultPass(const AdultPass&) = delete;
        AdultPass& operator=(const AdultPass&) = delete;

      private:
        Device& d_;
    };

    // Random numbers nobody may guess from an earlier run (the parental gate's questions):
    // the app seeds this from the device's entropy in a player's run and from --seed in every
    // run that must repeat (headless, scripted, random play); the runtime's own source is not it.
    Random& unguessable() { return unguessable_; }

    void vibrate();
    int vibrations() const { return vibrations_; }

    void setSleepTimeout(SleepTimeout t);
    SleepTimeout sleepTimeout() const { return sleepTimeout_; }

    // Asks the app to end; the main loop reads quitRequested() after each frame.
    void quit();
    bool quitRequested() const { return quitRequests_ > 0; }
    int quitRequests() const { return quitRequests_; }

    // Off: input tracks one finger only.
    void setMultiTouchEnabled(bool on) { multiTouch_ = on; }
    bool multiTouchEnabled() const { return multiTouch_; }

  protected:
    virtual NetworkReachability detectReachability() const = 0;
    // Called with checked https addresses only.
    virtual void launchUrl(const std::string& /*url*/) {}
    virtual void startVibration() {}
    virtual void applySleepTimeout(SleepTimeout) {}

  private:
    std::optional<NetworkReachability> forced_;
    std::vector<std::string> opened_, refused_, ungated_;
    int adultPasses_ = 0;
    bool adultPassRequired_ = false;
    int vibrations_ = 0;
    int quitRequests_ = 0;
    SleepTimeout sleepTimeout_ = SleepTimeout::System;
    bool multiTouch_ = true;
    Random unguessable_;
};

// The current runtime's device; without one, a process-wide device that is offline and does
// nothing but record.
Device& device();

}  // namespace platform
