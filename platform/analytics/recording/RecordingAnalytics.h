#pragma once
// Analytics service for tests: keeps every event and counts flushes.
#include <string>
#include <vector>

#include "platform/analytics/AnalyticsService.h"

namespace platform {

struct RecordedEvent {
    std::string name;
    AnalyticsParams params;
    int flushesBefore = 0;  // flushes that had happened when the event arrived
};

class RecordingAnalytics final : public AnalyticsService {
  public:
    bool startsOnStartup = true;

    bool initializesOnStartup() const override { return startsOnStartup; }
    bool customEvent(const std::string& name, const AnalyticsParams& params) override {
        events.push_back({name, params, flushes});
        return true;
    }
    void flush() override { ++flushes; }

    std::vector<RecordedEvent> events;
    int flushes = 0;
};

}  // namespace platform
