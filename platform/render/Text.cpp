/*
 * Swaps a keyed text for its localized string, handing over the current text.
 */
#include "platform/render/Text.h"

#include "platform/core/Runtime.h"
#include "platform/text/Strings.h"

namespace platform {

void Text::onValidate() {
    if (!key.empty()) text = localized(runtime(), key, text);
}

}  // namespace platform
