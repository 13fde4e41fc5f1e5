#pragma once
// The per-scene drawing baseline: a plain SDL2 loop drawing the same images at the same places
// as one frame of the scene, written as a plain program would draw them. Built once from the
// frame's recorded calls: each vector image rasterised at the size it is drawn (both sides, as
// the game does), a nine-sliced panel composed once into one picture at its drawn size, text
// rendered once, every destination rounded to whole pixels beforehand; the loop then clears
// unblended and copies (opaque images without blending), with the same clips. Nothing of our
// renderer runs in the loop.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/render/DrawList.h"
#include "platform/render/sdl/SvgRaster.h"

namespace bench {

class PlainReplay {
  public:
    PlainReplay(const platform::DrawList& frame, int w, int h) {
        target_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        r_ = SDL_CreateSoftwareRenderer(target_);
        for (const auto& c : frame.commands()) add(frame, c);
    }
    ~PlainReplay() {
        for (auto& [k, t] : textures_) {
            SDL_DestroyTexture(t.tex);
            SDL_FreeSurface(t.pixels);
        }
        for (auto& s : steps_)
            if (s.ownTex) SDL_DestroyTexture(s.tex);
        for (auto& [k, f] : fonts_) TTF_CloseFont(f);
        SDL_DestroyRenderer(r_);
        SDL_FreeSurface(target_);
    }
    void frame() {
        SDL_RenderSetClipRect(r_, nullptr);
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
        SDL_RenderClear(r_);
        for (const Step& s : steps_) {
            switch (s.kind) {
                case Step::Clip: SDL_RenderSetClipRect(r_, s.clip ? &s.dst : nullptr); break;
                case Step::Fill:
                    SDL_SetRenderDrawBlendMode(r_, s.col.a == 255 ? SDL_BLENDMODE_NONE
                                                                   : SDL_BLENDMODE_BLEND);
                    SDL_SetRenderDrawColor(r_, s.col.r, s.col.g, s.col.b, s.col.a);
                    SDL_RenderFillRect(r_, &s.dst);
                    break;
                case Step::Copy:
                    SDL_SetTextureColorMod(s.tex, s.col.r, s.col.g, s.col.b);
                    SDL_SetTextureAlphaMod(s.tex, s.col.a);
                    if (s.angle == 0.0 && s.flip == SDL_FLIP_NONE)
                        SDL_RenderCopy(r_, s.tex, &s.src, &s.dst);
                    else
                        SDL_RenderCopyEx(r_, s.tex, &s.src, &s.dst, s.angle, nullptr, s.flip);
                    break;
                case Step::Geometry:
                    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
                    SDL_RenderGeometry(r_, s.tex, s.verts.data(), int(s.verts.size()), nullptr,
                                       0);
                    break;
            }
        }
        SDL_RenderPresent(r_);
    }

  private:
    struct Tex {
        SDL_Texture* tex = nullptr;
        SDL_Surface* pixels = nullptr;  // kept to compose sliced panels from
        int w = 0, h = 0;
        bool opaque = false;
    };
    // One replayable action with its numbers already worked out; kind decides which of the other
    // fields frame() reads.
    struct Step {
        enum Kind { Clip, Fill, Copy, Geometry } kind = Clip;
        bool clip = false;
        // For a Clip step dst holds the clip rectangle, and src matters only to Copy.
        SDL_Rect src{}, dst{};
        SDL_Color col{255, 255, 255, 255};
        SDL_Texture* tex = nullptr;
        bool ownTex = false;
        double angle = 0.0;
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        std::vector<SDL_Vertex> verts;
    };

    // Clamping comes first because a larger value would wrap in eight bits: 1.2 gives 306, which
    // would be stored as 50. Rounding is to nearest, so 0.5 becomes 128.
    static Uint8 byte(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
    static SDL_Color colour(platform::Color c) {
        return SDL_Color{byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    }
    // Takes x, y, width, height and rounds outwards, so a partly covered pixel is included. With x
    // 10.4 and width 5.2 the edges become 10 and 16, giving a width of 6.
    static SDL_Rect whole(const glm::vec4& r) {
        const int x0 = int(std::floor(r.x)), y0 = int(std::floor(r.y));
        return SDL_Rect{x0, y0, int(std::ceil(r.x + r.z)) - x0, int(std::ceil(r.y + r.w)) - y0};
    }

    Tex* image(const platform::Sprite* s, glm::vec2 px) {
        if (!s || s->file.empty()) return nullptr;
        const int w = std::max(1, int(std::lround(px.x))), h = std::max(1, int(std::lround(px.y)));
        const auto key = std::make_tuple(static_cast<const void*>(s), s->isSvg ? w : 0, s->isSvg ? h : 0);
        if (auto it = textures_.find(key); it != textures_.end()) return &it->second;
        SDL_Surface* raw = nullptr;
        if (s->isSvg) {
            raw = platform::rasteriseSvg(s->file, w, h);
        } else {
            raw = IMG_Load(s->file.c_str());
        }
        Tex t;
        if (raw) {
            SDL_Surface* c = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(raw);
            t.opaque = opaque(c);
            t.tex = SDL_CreateTextureFromSurface(r_, c);
            t.w = c->w;
            t.h = c->h;
            t.pixels = c;
        }
        return &textures_.emplace(key, t).first->second;
    }

    static bool opaque(const SDL_Surface* c) {
        for (int y = 0; y < c->h; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const char*>(c->pixels) +
                                                              std::size_t(y) * c->pitch);
            for (int x = 0; x < c->w; ++x)
                if ((row[x] >> 24) != 0xffu) return false;
        }
        return true;
    }

    // Where copy() puts a part: source texels and whole destination pixels (upright parts).
    static SDL_Rect sourceRect(glm::vec4 uv, int tw, int th) {
        if (uv.x > uv.z) std::swap(uv.x, uv.z);
        if (uv.y > uv.w) std::swap(uv.y, uv.w);
        return SDL_Rect{int(std::lround(uv.x * float(tw))), int(std::lround(uv.y * float(th))),
                        std::max(1, int(std::lround((uv.z - uv.x) * float(tw)))),
                        std::max(1, int(std::lround((uv.w - uv.y) * float(th))))};
    }
    static SDL_Rect destRect(const platform::Quad& q) {
        const float lx = glm::length(q[1] - q[0]), ly = glm::length(q[3] - q[0]);
        const glm::vec2 centre = (q[0] + q[2]) * 0.5f;
        return SDL_Rect{int(std::lround(centre.x - lx * 0.5f)),
                        int(std::lround(centre.y - ly * 0.5f)), int(std::lround(lx)),
                        int(std::lround(ly))};
    }

    // A nine-sliced panel as the game draws it once its layout holds: its parts composed into
    // one picture at their drawn size (texels as they are, not blended), then copied whole.
    bool composed(const platform::DrawList& frame, const platform::DrawList::Cmd& c) {
        const auto* sp = static_cast<const platform::Sprite*>(c.asset);
        Tex* t = image(sp, c.raster);
        if (!t || !t->pixels) return false;
        std::vector<std::pair<SDL_Rect, SDL_Rect>> parts;
        SDL_Rect all{};
        for (const platform::SlicePart& p : frame.parts(c)) {
            const glm::vec2 ex = p.quad[1] - p.quad[0];
            if (std::abs(ex.y) > 1e-3f || p.uv.x > p.uv.z || p.uv.y > p.uv.w) return false;
            const SDL_Rect dst = destRect(p.quad);
            parts.emplace_back(sourceRect(p.uv, t->w, t->h), dst);
            if (parts.size() == 1)
                all = dst;
            else
                SDL_UnionRect(&all, &dst, &all);
        }
        if (parts.empty() || all.w <= 0 || all.h <= 0) return false;
        SDL_Surface* out =
            SDL_CreateRGBSurfaceWithFormat(0, all.w, all.h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* pr = SDL_CreateSoftwareRenderer(out);
        SDL_Texture* src = SDL_CreateTextureFromSurface(pr, t->pixels);
        SDL_SetTextureBlendMode(src, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawBlendMode(pr, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(pr, 0, 0, 0, 0);
        SDL_RenderClear(pr);
        for (auto [from, to] : parts) {
            to.x -= all.x;
            to.y -= all.y;
            SDL_RenderCopy(pr, src, &from, &to);
        }
        SDL_DestroyTexture(src);
        SDL_DestroyRenderer(pr);
        SDL_Texture* tex = SDL_CreateTextureFromSurface(r_, out);
        const bool solid = opaque(out);
        SDL_FreeSurface(out);
        const glm::vec2 o(float(all.x), float(all.y)), e(float(all.w), float(all.h));
        const platform::Quad q{o, o + glm::vec2(e.x, 0), o + e, o + glm::vec2(0, e.y)};
        copy(tex, all.w, all.h, solid, true, glm::vec4(0, 0, 1, 1), q, c.color);
        return true;
    }

    void copy(SDL_Texture* tex, int tw, int th, bool opaque, bool own, glm::vec4 uv,
              const platform::Quad& q, platform::Color c) {
        const glm::vec2 ex = q[1] - q[0];
        Step s;
        s.kind = Step::Copy;
        s.tex = tex;
        s.ownTex = own;
        s.col = colour(c);
        s.flip = SDL_RendererFlip((uv.x > uv.z ? SDL_FLIP_HORIZONTAL : 0) |
                                  (uv.y > uv.w ? SDL_FLIP_VERTICAL : 0));
        s.src = sourceRect(uv, tw, th);
        s.dst = destRect(q);
        s.angle = glm::degrees(std::atan2(ex.y, ex.x));
        if (std::abs(s.angle) < 0.01) s.angle = 0.0;
        SDL_SetTextureBlendMode(tex, opaque && s.col.a == 255 && s.angle == 0.0
                                         ? SDL_BLENDMODE_NONE
                                         : SDL_BLENDMODE_BLEND);
        steps_.push_back(std::move(s));
    }

    void add(const platform::DrawList& frame, const platform::DrawList::Cmd& c) {
        using K = platform::DrawList::Kind;
        switch (c.kind) {
            case K::Clip:
            case K::NoClip: {
                Step s;
                s.clip = c.kind == K::Clip;
                if (s.clip) s.dst = whole(c.rect);
                steps_.push_back(s);
                return;
            }
            case K::Fill: {
                Step s;
                s.kind = Step::Fill;
                s.dst = whole(c.rect);
                s.col = colour(c.color);
                steps_.push_back(s);
                return;
            }
            case K::Sprite: {
                const auto* sp = static_cast<const platform::Sprite*>(c.asset);
                if (Tex* t = image(sp, c.raster); t && t->tex) {
                    copy(t->tex, t->w, t->h, t->opaque, false, c.rect, c.quad, c.color);
                } else {
                    Step s;
                    s.kind = Step::Fill;
                    s.dst = whole(platform::quadBounds(c.quad));
                    s.col = colour(c.color);
                    steps_.push_back(s);
                }
                return;
            }
            case K::Sliced: {
                if (composed(frame, c)) return;
                // Turned or mirrored: nine copies.
                platform::DrawList::Cmd part = c;
                part.kind = K::Sprite;
                for (const platform::SlicePart& p : frame.parts(c)) {
                    part.rect = p.uv;
                    part.quad = p.quad;
                    add(frame, part);
                }
                return;
            }
            case K::Triangles: {
                Step s;
                s.kind = Step::Geometry;
                const auto* sp = static_cast<const platform::Sprite*>(c.asset);
                if (Tex* t = image(sp, c.raster)) s.tex = t->tex;
                for (const auto& v : frame.vertices(c))
                    s.verts.push_back(SDL_Vertex{SDL_FPoint{v.pos.x, v.pos.y}, colour(c.color),
                                                 SDL_FPoint{v.uv.x, v.uv.y}});
                steps_.push_back(std::move(s));
                return;
            }
            case K::Text: {
                const auto* f = static_cast<const platform::Font*>(c.asset);
                if (!f) return;
                const int px = std::max(1, int(std::lround(c.px)));
                TTF_Font*& font = fonts_[{f->file, px}];
                if (!font) font = TTF_OpenFont(f->file.c_str(), px);
                if (!font) return;
                const float w = glm::length(c.quad[1] - c.quad[0]);
                const std::string str(frame.text(c));
                SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(
                    font, str.c_str(), SDL_Color{255, 255, 255, 255}, std::max(1, int(w)));
                if (!s) return;
                SDL_Texture* tex = SDL_CreateTextureFromSurface(r_, s);
                const int tw = s->w, th = s->h;
                SDL_FreeSurface(s);
                const glm::vec2 o = c.quad[0];
                const platform::Quad q{o, o + glm::vec2(float(tw), 0), o + glm::vec2(float(tw), float(th)),
                                       o + glm::vec2(0, float(th))};
                copy(tex, tw, th, false, true, glm::vec4(0, 0, 1, 1), q, c.color);
                return;
            }
        }
    }

    SDL_Surface* target_ = nullptr;
    SDL_Renderer* r_ = nullptr;
    std::map<std::tuple<const void*, int, int>, Tex> textures_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::vector<Step> steps_;
};

}  // namespace bench
