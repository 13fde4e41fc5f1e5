#pragma once
// The rendering subsystem. Each frame: cameras in ascending depth (each clearing as set);
// within a camera world renderers by sortingOrder then creation order, then the screen-space
// canvases of that camera by sortingOrder; camera-less screen canvases over everything; then
// the overlay pass. It also advances particle effects. Without a backend it draws nothing.
#include <compare>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Subsystem.h"
#include "platform/render/DirtyAreas.h"
#include "platform/render/DrawList.h"
#include "platform/render/Overlay.h"
#include "platform/render/RenderBackend.h"

namespace platform {

class Component;
class SceneObject;

// Sorts objects back to front as they draw: a greater key draws later (on top).
struct DrawOrderKey {
    int band = 0;      // 0 world renderers, 1 world canvases' UI, 2 screen canvases' UI
    int order = 0;     // sorting order (of the renderer or of the canvas)
    uint64_t tie = 0;  // creation order, or hierarchy position inside a canvas
    auto operator<=>(const DrawOrderKey&) const = default;
};

// The key of what `obj` draws: its own renderer or UI graphic, else the topmost among its
// descendants, else a world key from its creation order.
DrawOrderKey drawOrderKey(const SceneObject& obj);
// The keys of many objects at once (keys[i] for objs[i]; a null object gets a zero key), with
// one walk of each canvas involved instead of one per object.
void drawOrderKeys(std::span<const SceneObject* const> objs, std::span<DrawOrderKey> keys);

class Renderer : public Subsystem {
  public:
    explicit Renderer(std::unique_ptr<RenderBackend> backend = nullptr);
    ~Renderer() override;

    RenderBackend* backend() const { return backend_.get(); }
    void advance(Runtime& rt, float dt, float realDt) override;
    void render(Runtime& rt) override;
    // Writes the current game view as a PNG; false (and an error line) on failure.
    bool screenshot(const std::string& path);
    // Draw calls issued in the last frame (for benchmarks and tests).
    int lastDrawCount() const { return drawCount_; }
    // Frames drawn and presented so far (screenshots included). A frame that would draw exactly
    // what the last presented one drew is neither drawn nor presented.
    uint64_t framesDrawn() const { return framesDrawn_; }
    // Whether the last frame was drawn and presented (false at rest).
    bool presentedLastFrame() const { return presentedLast_; }
    // Whether the last presented frame redrew only the parts that changed, and the pixels it
    // redrew (for benchmarks and tests).
    bool lastFramePartial() const { return partialLast_; }
    long long lastRedrawnPixels() const { return redrawnPixels_; }
    // The pixels the draws replayed in those parts covered (their bounds; over the redrawn
    // pixels: the overdraw). 0 for a frame drawn whole.
    long long lastDrawnPixels() const { return drawnPixels_; }
    // Partial frames on (the default) or off (every presented frame redrawn whole).
    void setPartialRedraw(bool on) { partialRedraw_ = on; }
    // The next frame is drawn even if nothing changed (the window was uncovered or resized).
    void invalidate() { forceDraw_ = true; }
    // The drawing of the last presented frame.
    const DrawList& shownFrame() const { return shown_; }
    // Headless runs may skip drawing frames nobody sees: the overlay hooks still run each frame,
    // and a screenshot draws the current state first.
    void setDrawEveryFrame(bool on) { drawEveryFrame_ = on; }
    // Draws the scene and the last overlay pass's drawing now (needs a backend).
    void drawScene(Runtime& rt);

  private:
    struct Frame;
    std::unique_ptr<RenderBackend> backend_;
    int drawCount_ = 0;
    bool drawEveryFrame_ = true;
    uint64_t drawnFrame_ = uint64_t(-1);
    uint64_t framesDrawn_ = 0;
    bool presentedLast_ = false;
    bool partialLast_ = false;
    bool partialRedraw_ = true;
    long long redrawnPixels_ = 0, drawnPixels_ = 0;
    bool forceDraw_ = true;
    DrawList shown_, next_;  // what the screen shows; what this frame draws
    DirtyAreas::Frame shownBoxes_, nextBoxes_;
    std::vector<Overlay::Command> overlay_;
    // Kept between frames so that a steady frame allocates nothing for its walks.
    std::vector<Ref<Component>> hooks_;
    std::vector<Component*> particles_;
};

}  // namespace platform
