#pragma once
// The rate-this-app popup: it keeps its own display conditions in the settings store (launches
// and counted events since it last asked, and whether the player rated or declined), shows a
// panel with five stars, "send", "later" and "no, thanks" when asked and the conditions hold, and
// on "send" opens the store page and reports the rating through the injected reporter.
//
// Conditions: not rated, not declined, at least `minLaunches` launches, at least `minEvents`
// counted events since the last "later", and the store reachable. "Later" hides the panel and
// starts the event count again; "decline" (and "send") end the asking for good.
//
// The popup draws nothing itself: view() lays it out in the reference view for the overlay
// pass, and tap() routes a tap there. Found by `rt.subsystem<RatePopup>()`.
#include <functional>
#include <string>

#include "platform/core/Subsystem.h"
#include "platform/overlay/ReferenceRect.h"

namespace platform {

class Runtime;

struct RatePopupConfig {
    int minLaunches = 2;
    int minEvents = 3;
    std::string storeUrl;  // https only; anything else opens nothing (one error line)
};

struct RatePopupView {
    bool visible = false;
    int stars = 0;             // 0 to 5, picked so far
    bool sendEnabled = false;  // once a star is picked
    // Everything lies inside the panel, apart: stars a small finger's 110 units, the three
    // answers side by side with a main button's 120 in height.
    ReferenceRect panel{400.0f, 230.0f, 700.0f, 560.0f};
    ReferenceRect starRects[5] = {{455, 405, 110, 110},
                                  {575, 405, 110, 110},
                                  {695, 405, 110, 110},
                                  {815, 405, 110, 110},
                                  {935, 405, 110, 110}};
    ReferenceRect send{455.0f, 625.0f, 180.0f, 120.0f};
    ReferenceRect later{660.0f, 625.0f, 180.0f, 120.0f};
    ReferenceRect never{865.0f, 625.0f, 180.0f, 120.0f};  // "no, thanks": decline
};

class RatePopup final : public Subsystem {
  public:
    // Settings keys of the popup's own state.
    static constexpr const char* kLaunchesKey = "RatePopup.Launches";
    static constexpr const char* kEventsKey = "RatePopup.Events";
    static constexpr const char* kDoneKey = "RatePopup.Done";  // 1 rated, 2 declined
    enum Done { NotYet = 0, Rated = 1, Declined = 2 };

    using OpenUrl = std::function<void(const std::string&)>;
    using Reachable = std::function<bool()>;

    // `rt` owns the popup (as a subsystem) and holds the settings store it writes.
    RatePopup(Runtime& rt, RatePopupConfig config, OpenUrl openUrl, Reachable reachable = {});
    // Called when the player sends a rating (the game reports it to analytics).
    void setRatedReporter(std::function<void()> reporter) { reporter_ = std::move(reporter); }
    // Asked before "send" leaves for the store: the gate runs its first action to go on or its
    // second to give up (then the popup counts a "later"). Without a gate "send" goes at once.
    using Gate = std::function<void(std::function<void()> onSolved, std::function<void()> onClosed)>;
    void setGate(Gate gate) { gate_ = std::move(gate); }

    // Once per start of the app.
    void recordLaunch();
    // Counts one event toward the conditions (ignored once the asking ended).
    void countEvent();
    bool conditionsMet() const;
    // Shows the panel when the conditions hold; true when it is (now) on screen.
    bool showIfConditionsMet();

    // --- the panel's controls (ignored while it is hidden) ---
    void pickStars(int stars);  // clamped to 1..5
    bool send();                // false while no star is picked; the gate may still stop it
    void later();
    void decline();
    // A tap at `p` (reference view); true when the panel took it (it takes every tap while
    // visible, so nothing behind it reacts).
    bool tap(glm::vec2 p);

    bool visible() const { return visible_; }
    RatePopupView view() const;

  private:
    int get(const char* key) const;
    void set(const char* key, int value);
    Runtime& rt_;
    RatePopupConfig config_;
    OpenUrl openUrl_;
    Reachable reachable_;
    std::function<void()> reporter_;
    Gate gate_;
    bool visible_ = false;
    int stars_ = 0;
};

}  // namespace platform
