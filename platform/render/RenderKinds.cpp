/*
 * Binds the string names of the component kinds and their properties to C++ types and member
 * pointers in a registry. Each kind gets one add() call whose callback lists its fields; the
 * particle system also lists operations. The strings are separate from the C++ identifiers, so
 * renaming a member does not rename its entry.
 */
#include "platform/render/RenderKinds.h"

#include "platform/render/RectAnchor.h"
#include "platform/render/Button.h"
#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/render/Image.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ScrollView.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Text.h"

namespace platform {

// Only public settings are listed. Working state, such as a particle system's live particles or an
// anchor's last placement, has no entry here.
void registerRenderKinds(ComponentRegistry& r) {
    r.add<Camera>("Camera", [](KindBuilder<Camera>& k) {
        k.field("orthographicSize", &Camera::orthographicSize);
        k.field("depth", &Camera::depth);
        k.field("clear", &Camera::clear);
        k.field("background", &Camera::background);
        k.field("viewport", &Camera::viewport);
    });
    // In Sliced draw mode the renderer uses border and does not look at flipX and flipY; in the
    // other case it is the reverse.
    r.add<SpriteRenderer>("SpriteRenderer", [](KindBuilder<SpriteRenderer>& k) {
        k.field("sprite", &SpriteRenderer::sprite);
        k.field("color", &SpriteRenderer::color);
        k.field("flipX", &SpriteRenderer::flipX);
        k.field("flipY", &SpriteRenderer::flipY);
        k.field("sortingOrder", &SpriteRenderer::sortingOrder);
        k.field("drawMode", &SpriteRenderer::drawMode);
        k.field("size", &SpriteRenderer::size);
        k.field("border", &SpriteRenderer::border);
    });
    // A world canvas with no camera set is drawn by every camera that draws, one with a camera
    // only by that one. Its sortingOrder is compared with those of sprites, lines and particles.
    r.add<Canvas>("Canvas", [](KindBuilder<Canvas>& k) {
        k.field("renderMode", &Canvas::renderMode);
        k.field("camera", &Canvas::camera);
        k.field("sortingOrder", &Canvas::sortingOrder);
    });
    // stretch wins over fit when both are set, and it also makes layout() use the centre in place
    // of anchor and pivot.
    r.add<RectAnchor>("RectAnchor", [](KindBuilder<RectAnchor>& k) {
        k.field("anchor", &RectAnchor::anchor);
        k.field("pivot", &RectAnchor::pivot);
        k.field("offset", &RectAnchor::offset);
        k.field("stretch", &RectAnchor::stretch);
        k.field("fit", &RectAnchor::fit);
    });
    // The three fill fields matter only for the Filled type and border only for Sliced.
    // preserveAspect has no effect on a Sliced image.
    r.add<Image>("Image", [](KindBuilder<Image>& k) {
        k.field("sprite", &Image::sprite);
        k.field("color", &Image::color);
        k.field("raycastTarget", &Image::raycastTarget);
        k.field("imageType", &Image::imageType);
        k.field("fillMethod", &Image::fillMethod);
        k.field("fillOrigin", &Image::fillOrigin);
        k.field("fillAmount", &Image::fillAmount);
        k.field("preserveAspect", &Image::preserveAspect);
        k.field("border", &Image::border);
    });
    // A null font makes the renderer use Text::kDefaultFont.
    r.add<Text>("Text", [](KindBuilder<Text>& k) {
        k.field("text", &Text::text);
        k.field("key", &Text::key);
        k.field("minFontSize", &Text::minFontSize);
        k.field("font", &Text::font);
        k.field("fontSize", &Text::fontSize);
        k.field("color", &Text::color);
        k.field("alignment", &Text::alignment);
        k.field("raycastTarget", &Text::raycastTarget);
    });
    // The button's tint is multiplied into the colour of its graphic when drawn, so the image's
    // own color field stays as it was set.
    r.add<Button>("Button", [](KindBuilder<Button>& k) {
        k.field("interactable", &Button::interactable);
        k.field("targetGraphic", &Button::targetGraphic);
        k.field("normalColor", &Button::normalColor);
        k.field("pressedColor", &Button::pressedColor);
        k.field("disabledColor", &Button::disabledColor);
        k.field("onClick", &Button::onClick);
    });
    r.add<ScrollView>("ScrollView", [](KindBuilder<ScrollView>& k) {
        k.field("content", &ScrollView::content);
        k.field("horizontal", &ScrollView::horizontal);
        k.field("inertia", &ScrollView::inertia);
        k.field("decelerationRate", &ScrollView::decelerationRate);
        k.field("clip", &ScrollView::clip);
    });
    // With fewer than two points, or a width of zero or less, nothing is drawn. Points are taken
    // as local to the object unless useWorldSpace is set.
    r.add<LineRenderer>("LineRenderer", [](KindBuilder<LineRenderer>& k) {
        k.field("points", &LineRenderer::points);
        k.field("useWorldSpace", &LineRenderer::useWorldSpace);
        k.field("width", &LineRenderer::width);
        k.field("color", &LineRenderer::color);
        k.field("loop", &LineRenderer::loop);
        k.field("sortingOrder", &LineRenderer::sortingOrder);
    });
    // burst and playOnAwake are read when a run starts, while rate, gravity and maxParticles are
    // read as the system steps, so changing those affects a run under way.
    r.add<ParticleSystem>("ParticleSystem", [](KindBuilder<ParticleSystem>& k) {
        k.field("sprite", &ParticleSystem::sprite);
        k.field("rate", &ParticleSystem::rate);
        k.field("burst", &ParticleSystem::burst);
        k.field("lifetime", &ParticleSystem::lifetime);
        k.field("speed", &ParticleSystem::speed);
        k.field("speedJitter", &ParticleSystem::speedJitter);
        k.field("direction", &ParticleSystem::direction);
        k.field("spread", &ParticleSystem::spread);
        k.field("size", &ParticleSystem::size);
        k.field("endSize", &ParticleSystem::endSize);
        k.field("startColor", &ParticleSystem::startColor);
        k.field("endColor", &ParticleSystem::endColor);
        k.field("gravity", &ParticleSystem::gravity);
        k.field("playOnAwake", &ParticleSystem::playOnAwake);
        k.field("loop", &ParticleSystem::loop);
        k.field("duration", &ParticleSystem::duration);
        k.field("maxParticles", &ParticleSystem::maxParticles);
        k.field("sortingOrder", &ParticleSystem::sortingOrder);
        // These are bound as operations, not fields, because they are member functions that change
        // the private playing state.
        k.op("Play", &ParticleSystem::Play);
        k.op("Stop", &ParticleSystem::Stop);
        k.op("Clear", &ParticleSystem::Clear);
    });
}

}  // namespace platform
