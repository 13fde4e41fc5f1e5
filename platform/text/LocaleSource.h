#pragma once
// Where the player's languages come from: the device's settings on a phone or desktop, the
// browser's list on the web. Tags are BCP 47 ("pt-BR") or POSIX ("pt_BR.UTF-8"), best first.
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class LocaleSource {
  public:
    virtual ~LocaleSource() = default;
    virtual std::vector<std::string> preferredLanguages() const = 0;
};

// A list given from outside: tests, or the web page passing on navigator.languages.
class FixedLocaleSource : public LocaleSource {
  public:
    explicit FixedLocaleSource(std::vector<std::string> tags) : tags_(std::move(tags)) {}
    std::vector<std::string> preferredLanguages() const override { return tags_; }

  private:
    std::vector<std::string> tags_;
};

// The source the app asks at start instead of the device's own (SdlLocaleSource, which in an
// emscripten build already reads the browser's languages). Set it before the app starts; null
// puts the device's back.
void setLocaleSourceOverride(std::unique_ptr<LocaleSource> source);
const LocaleSource* localeSourceOverride();

}  // namespace platform
