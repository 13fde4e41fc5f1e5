#pragma once
// A UI image filling its object's rectangle (canvas units). Filled images show the part
// `fillAmount` (0..1) of the sprite; sliced ones keep the border unstretched.
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/render/Color.h"
#include "platform/render/Drawable.h"

namespace platform {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
template <>
std::span<const std::pair<const char*, ImageType>> enumNames<ImageType>();
template <>
std::span<const std::pair<const char*, FillMethod>> enumNames<FillMethod>();

class Image : public Component {
  public:
    Image() { addTraits(draw_traits::kImage); }
    const Sprite* sprite = nullptr;  // none: a plain rectangle of `color`
    Color color;
    bool raycastTarget = true;  // takes pointer hits (and so blocks what lies below)
    ImageType imageType = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: 0 fills from the left, 1 from the right; vertical: 0 from the bottom, 1 from
    // the top; radial: 0 starts at the top, going clockwise, 1 counter-clockwise.
    int fillOrigin = 0;
    float fillAmount = 1.0f;
    bool preserveAspect = false;
    glm::vec4 border{0.0f};  // sliced: left, bottom, right, top in the sprite's canvas units
};

}  // namespace platform
