/*
 * Keeps one process-wide source in a function-local static; setting a new one destroys the old, so
 * pointers handed out earlier dangle.
 */
#include "platform/text/LocaleSource.h"

namespace platform {

namespace {
std::unique_ptr<LocaleSource>& overrideSlot() {
    static std::unique_ptr<LocaleSource> source;
    return source;
}
}  // namespace

void setLocaleSourceOverride(std::unique_ptr<LocaleSource> source) {
    overrideSlot() = std::move(source);
}

const LocaleSource* localeSourceOverride() { return overrideSlot().get(); }

}  // namespace platform
