#pragma once
// The analytics service: custom events of a name and parameters (text keys to values), queued by
// the service and sent on its own schedule; flush() hands the queue over at once. The game
// ignores what the service makes of an event. Installed as a subsystem of the runtime, found by
// `rt.subsystem<AnalyticsService>()`.
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Subsystem.h"

namespace platform {

// Parameter values are JSON scalars (the game sends texts); keys are kept as given.
using AnalyticsParams = std::map<std::string, nlohmann::json>;

class AnalyticsService : public Subsystem {
  public:
    // Whether the service starts itself with the app (rather than on a first explicit call).
    virtual bool initializesOnStartup() const = 0;
    // Queues one event; false when the service could not take it.
    virtual bool customEvent(const std::string& name, const AnalyticsParams& params) = 0;
    virtual void flush() = 0;
};

}  // namespace platform
