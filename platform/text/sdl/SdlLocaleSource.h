#pragma once
// The device's languages through SDL (system settings; the environment on Linux; the
// browser's languages in an emscripten build).
#include "platform/text/LocaleSource.h"

namespace platform {

class SdlLocaleSource : public LocaleSource {
  public:
    std::vector<std::string> preferredLanguages() const override;
};

}  // namespace platform
