#pragma once
// A UI text in its object's rectangle. It shrinks (down to its minimum size) to fit on one line,
// else wraps at spaces where the rectangle is tall enough for more lines. With a `key` set in the
// scene editor, the text comes from the string table in the player's language when the scene
// loads; `text` holds the English one until then.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/render/Color.h"
#include "platform/render/Drawable.h"
#include "platform/render/RenderBackend.h"

namespace platform {

template <>
std::span<const std::pair<const char*, TextAlign>> enumNames<TextAlign>();

class Text : public Component {
  public:
    Text() { addTraits(draw_traits::kText); }
    static constexpr const char* kDefaultFont = "DejaVuSans-Bold";
    // Without a minimum size of its own, a text shrinks to this share of fontSize.
    static constexpr float kMinScale = 0.6f;

    std::string text;
    std::string key;  // string-table key ("" = the text is data, a number or set by code)
    const Font* font = nullptr;  // none: kDefaultFont
    float fontSize = 40.0f;      // canvas units
    float minFontSize = 0.0f;    // canvas units; 0 = kMinScale of fontSize
    Color color{0.227f, 0.247f, 0.345f, 1.0f};
    TextAlign alignment = TextAlign::MiddleCenter;
    bool raycastTarget = true;

    // The smallest size the text may shrink to, in canvas units.
    float minimumSize() const { return minFontSize > 0.0f ? minFontSize : fontSize * kMinScale; }
    void onValidate() override;
};

}  // namespace platform
