#pragma once
// A UI text in its object's rectangle, wrapped to the rectangle's width.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/render/Drawable.h"
#include "platform/render/RenderBackend.h"

namespace platform {

template <>
std::span<const std::pair<const char*, TextAlign>> enumNames<TextAlign>();

class Text : public Component {
  public:
    Text() { addTraits(draw_traits::kText); }
    static constexpr const char* kDefaultFont = "DejaVuSans-Bold";

    std::string text;
    const Font* font = nullptr;  // none: kDefaultFont
    float fontSize = 40.0f;      // canvas units
    Color color{0.227f, 0.247f, 0.345f, 1.0f};
    TextAlign alignment = TextAlign::MiddleCenter;
    bool raycastTarget = true;
};

}  // namespace platform
