#include <memory>

#include "platform/core/Runtime.h"
#include "platform/core/Subsystem.h"
#include "platform/settings/SettingsStore.h"

namespace platform {

namespace {

// Holds the store for the runtime's lifetime; it takes no part in the frame.
class SettingsHolder : public Subsystem {
  public:
    std::unique_ptr<SettingsStore> store;
};

SettingsHolder& holderOf(Runtime& rt) {
    if (auto* h = rt.subsystem<SettingsHolder>()) return *h;
    auto h = std::make_unique<SettingsHolder>();
    h->store = makeMemorySettingsStore();
    return *rt.addSubsystem(std::move(h));
}

}  // namespace

SettingsStore& settings(Runtime& rt) {
    return *holderOf(rt).store;
}

void installSettings(Runtime& rt, std::unique_ptr<SettingsStore> store) {
    if (store) holderOf(rt).store = std::move(store);
}

}  // namespace platform
