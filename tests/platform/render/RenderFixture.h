#pragma once
// A runtime with the render kinds, a headless 300 x 200 software target (20 pixels to a world
// unit with the default camera) and helpers to build small scenes and sample pixels.
#include <gtest/gtest.h>

#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/render/Image.h"
#include "platform/render/RenderKinds.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/sdl/SdlRenderBackend.h"

namespace rendertest {

using namespace platform;

inline const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kWhite{1, 1, 1, 1};

class RenderFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        registerRenderKinds(rt.registry());
        rt.createScene("Test");
        auto be = SdlRenderBackend::create(SdlRenderOptions::offscreen(width, height));
        ASSERT_NE(be, nullptr);
        backend = be.get();
        renderer = rt.addSubsystem(std::make_unique<Renderer>(std::move(be)));
        plain = rt.assets().virtualSprite("test/plain", glm::vec2(100, 100));
    }

    Camera& camera(const std::string& name = "Camera", Color bg = kWhite) {
        auto& o = rt.createObject(name);
        auto* c = o.addComponent<Camera>();
        c->background = bg;
        return *c;
    }
    SpriteRenderer& sprite(const std::string& name, glm::vec2 pos, Color c, int order = 0,
                           SceneObject* parent = nullptr) {
        auto& o = rt.createObject(name, parent);
        o.setPosition(glm::vec3(pos, 0));
        auto* s = o.addComponent<SpriteRenderer>();
        s->sprite = plain;
        s->color = c;
        s->sortingOrder = order;
        return *s;
    }
    Canvas& canvas(Camera* cam, int order = 0) {
        auto& o = rt.createObject("Canvas");
        auto* c = o.addComponent<Canvas>();
        c->camera = CompRef<Camera>(cam);
        c->sortingOrder = order;
        c->follow();
        return *c;
    }
    // A UI image at `pos` (canvas units from the canvas centre, y up).
    Image& image(const std::string& name, SceneObject& parent, glm::vec2 pos, glm::vec2 size,
                 Color c) {
        auto& o = rt.createObject(name, &parent);
        o.setHasRect(true);
        o.setRectSize(size);
        o.setLocalPosition(glm::vec3(pos, 0));
        auto* i = o.addComponent<Image>();
        i->color = c;
        return *i;
    }
    void draw() { rt.frame(1.0f / 60.0f); }
    // Pixel at a world point seen by a camera at the origin with orthographicSize 5.
    Color at(glm::vec2 world) const {
        const int x = int(width / 2 + world.x * 20), y = int(height / 2 - world.y * 20);
        return backend->pixel(x, y).value_or(Color{-1, -1, -1, -1});
    }
    // Pixel at a canvas point of a screen canvas filling the view (1500 x 1000 units).
    Color atCanvas(glm::vec2 c) const { return at(c / 100.0f); }
    static bool near(Color a, Color b) {
        return std::abs(a.r - b.r) < 0.06f && std::abs(a.g - b.g) < 0.06f &&
               std::abs(a.b - b.b) < 0.06f;
    }

    int width = 300, height = 200;
    Runtime rt;
    SdlRenderBackend* backend = nullptr;
    Renderer* renderer = nullptr;
    const Sprite* plain = nullptr;
};

}  // namespace rendertest
