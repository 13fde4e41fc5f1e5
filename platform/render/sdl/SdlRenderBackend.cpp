#include "platform/render/sdl/SdlRenderBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstring>
#include <list>
#include <map>
#include <set>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/DrawList.h"
#include "platform/render/Screen.h"
#include "platform/render/sdl/RasterCache.h"
#include "platform/render/sdl/SvgRaster.h"

namespace platform {

namespace {

constexpr std::size_t kCacheBytes = 256u << 20;  // textures kept before old ones are dropped

struct TexKey {
    const void* owner;
    int w, h;
    bool operator==(const TexKey&) const = default;
};
// A nine-sliced sprite composed at its drawn size: the sprite's raster and where each part's
// texels go, relative to the picture's top-left pixel.
struct SliceKey {
    const void* sprite;
    int rasterW, rasterH;
    std::vector<int> rects;  // per part: source x, y, w, h, then destination x, y, w, h
    bool operator==(const SliceKey&) const = default;
};
struct SliceKeyHash {
    std::size_t operator()(const SliceKey& k) const {
        std::size_t h = std::hash<const void*>()(k.sprite) ^ std::size_t(k.rasterW) * 73856093u ^
                        std::size_t(k.rasterH) * 19349663u;
        for (int v : k.rects) h = h * 1000003u ^ std::size_t(v);
        return h;
    }
};

struct TexKeyHash {
    std::size_t operator()(const TexKey& k) const {
        return std::hash<const void*>()(k.owner) ^ (std::size_t(k.w) * 73856093u) ^
               (std::size_t(k.h) * 19349663u);
    }
};

struct Tex {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    uint64_t lastUsed = 0;
    std::size_t bytes = 0;
    bool opaque = false;  // every texel fully opaque: copied, not blended, when drawn upright
    bool uniform = false;  // every texel the same (a veil): resampled, it is the same anywhere
    bool standIn = false;  // rounded up to a bucket while its sprite's size moved
};

Uint8 byte(float v) {
    return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

int exactSide(float px) {
    return std::clamp(int(std::lround(px)), 1, 8192);
}

int bucketSide(float px) {
    // Fine steps for small sprites (sharpness), coarse for big ones (few re-rasterisations
    // while a window is being resized).
    const int v = std::max(1, int(std::ceil(px - 0.01f)));
    const int step = v <= 256 ? 16 : 32;
    return (v + step - 1) / step * step;
}

#ifdef __EMSCRIPTEN__
// A page's WebGL drawing buffer is cleared once the browser has shown it unless the context
// preserves it; then frames draw straight into it, and a frame that changed a corner costs a
// corner, not a copy of the whole canvas. Setting the canvas's size clears it too (even to the
// same size), so those are counted. Before the context exists.
void askPreservedCanvas() {
    EM_ASM({
        const c = Module.canvas;
        if (!c || c.hospitalResets !== undefined) return;
        c.hospitalResets = 0;
        const get = c.getContext;
        c.getContext = function(type, attrs) {
            if (type !== '2d') attrs = Object.assign({}, attrs, {preserveDrawingBuffer: true});
            return get.call(this, type, attrs);
        };
        for (const k of ['width', 'height']) {
            const d = Object.getOwnPropertyDescriptor(HTMLCanvasElement.prototype, k);
            Object.defineProperty(c, k, {
                configurable: true,
                get() { return d.get.call(this); },
                set(v) { d.set.call(this, v); this.hospitalResets++; }
            });
        }
    });
}
// Whether the current context keeps its drawing buffer (the browser may refuse).
bool canvasPreserved() {
    return EM_ASM_INT({
        const a = Module.ctx && Module.ctx.getContextAttributes();
        return a && a.preserveDrawingBuffer ? 1 : 0;
    });
}
int canvasResets() {
    return EM_ASM_INT({ return Module.canvas ? Module.canvas.hospitalResets | 0 : 0; });
}
#endif

}  // namespace

struct SdlRenderBackend::Impl {
    SdlRenderOptions opt;
    RasterCache disk{""};
    SDL_Window* window = nullptr;
    SDL_Surface* target = nullptr;  // headless
    SDL_Renderer* r = nullptr;
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    bool ownsImg = false, ownsTtf = false, ownsVideo = false;

    std::unordered_map<TexKey, Tex, TexKeyHash> textures;
    std::size_t textureBytes = 0;
    std::size_t rasterised = 0;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts;
    std::unordered_map<std::string, Tex> texts;
    struct TextTex {
        Tex* tex;
        Quad quad;
    };
    TextTex lastText{};
    const TextTex* text(const Font* font, float pxSize, std::string_view str, TextAlign align,
                        const Quad& rect);
    std::unordered_map<std::string, TextLayout> layouts;  // fitted texts by font, sizes, box
    std::unordered_map<std::string, bool> lacking;  // font file + text: a character is missing
    std::set<std::string> reported;  // assets whose failure was already logged
    // Sprites whose file gave no picture: read and parsed again they would fail again, at
    // milliseconds a frame, so they draw the placeholder from then on.
    std::unordered_set<const Sprite*> unreadable;
    SDL_Texture* white = nullptr;
    SDL_Texture* missing = nullptr;
    uint64_t frame = 0;
    // Steady sizes: the last frame each exact raster size was asked for, and the last frame
    // each vector sprite was asked for at a size it had no raster of.
    struct Ask {
        uint64_t first, last;  // a run of frames asking for one exact size
    };
    std::unordered_map<TexKey, Ask, TexKeyHash> asked;
    std::unordered_map<const Sprite*, uint64_t> newSize;
    // Rasters made for this frame by prefetch() on other cores, taken by texture(); what the
    // frame did not take is freed when it ends. fromDisk: read from the disk cache.
    struct Ahead {
        SDL_Surface* s = nullptr;
        bool fromDisk = false;
    };
    std::unordered_map<TexKey, Ahead, TexKeyHash> ahead;
    SDL_Surface* takeAhead(const TexKey& key, bool* fromDisk = nullptr) {
        const auto it = ahead.find(key);
        if (it == ahead.end()) return nullptr;
        SDL_Surface* s = it->second.s;
        if (fromDisk) *fromDisk = it->second.fromDisk;
        ahead.erase(it);
        return s;
    }
    void dropAhead() {
        for (auto& [k, a] : ahead) SDL_FreeSurface(a.s);
        ahead.clear();
    }
    std::unordered_map<SliceKey, Tex, SliceKeyHash> slices;  // composed nine-sliced sprites
    std::unordered_map<SliceKey, Ask, SliceKeyHash> slicesAsked;
    bool still = false;  // this frame is a still picture: every size is steady
    int standIns = 0;    // draws of this frame from a bucketed or quick raster
    bool quick = true;   // until the first frame is shown
    bool clipEmpty = false;
    std::vector<glm::vec4> standInRects;  // bounds of this frame's draws from stand-ins
    // Partial frames need an output that keeps the last presented picture; headless the target
    // surface does. A window's own buffer is undefined after presenting in general, but some
    // drivers keep it as presented (a copying swap, as Mesa's software GL under X does), and
    // copying a full-window canvas every frame was most of the cost at rest there. No buffer age
    // is reported there, so it is checked: a presented frame now and then has one pixel with its
    // lowest blue bit flipped, which must read back so before the next frame draws. A window
    // that keeps its buffer draws into it directly; one that fails the check once draws into
    // `canvas`, a texture the size of its output, copied to the window at every present.
    // `Promised`: the output keeps its picture by contract (a page's preserved drawing buffer),
    // so it is drawn into directly without checks.
    // `kept`: the last presented frame is whole in the output drawn to.
    enum class Keep { Unknown, Direct, Promised, Canvas };
    static constexpr int kCheckEvery = 30;  // presented frames between checks
    bool software = false;  // SDL's software renderer (resamples scaled copies from the clip)
    bool targets = false;   // the renderer can draw into textures
    Keep keep = Keep::Unknown;
    int untilCheck = 0;
    bool markShown = false;
    Uint32 markTrue = 0, markValue = 0;
    int directW = 0, directH = 0;
    int resets = 0;  // the page canvas's size settings when the last frame was presented
    SDL_Texture* canvas = nullptr;
    int canvasW = 0, canvasH = 0;
    bool kept = false;
    bool hasArea = false;
    SDL_Rect area{};
    std::atomic<bool> toggleRequested{false};
    std::vector<std::string> pendingShots;

    ~Impl() {
        if (window) SDL_DelEventWatch(&Impl::watch, this);
        for (auto& [k, t] : textures) SDL_DestroyTexture(t.tex);
        for (auto& [k, t] : texts) SDL_DestroyTexture(t.tex);
        for (auto& [k, t] : slices) SDL_DestroyTexture(t.tex);
        dropAhead();
        for (auto& [k, f] : fonts) TTF_CloseFont(f);
        if (white) SDL_DestroyTexture(white);
        if (missing) SDL_DestroyTexture(missing);
        if (canvas) SDL_DestroyTexture(canvas);
        if (r) SDL_DestroyRenderer(r);
        if (target) SDL_FreeSurface(target);
        if (window) SDL_DestroyWindow(window);
        if (ownsTtf) TTF_Quit();
        if (ownsImg) IMG_Quit();
        if (ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    static int SDLCALL watch(void* self, SDL_Event* e) {
        auto* impl = static_cast<Impl*>(self);
        if (e->type == SDL_KEYDOWN && e->key.keysym.sym == SDLK_F11 && !e->key.repeat)
            impl->toggleRequested = true;
        return 0;
    }

    void reportOnce(const std::string& key, const std::string& line) {
        if (reported.insert(key).second) log().error(line);
    }

    static bool allSame(const SDL_Surface* s) {
        if (s->format->BytesPerPixel != 4 || s->w < 1 || s->h < 1) return false;
        const Uint32 first = *static_cast<const Uint32*>(s->pixels);
        for (int y = 0; y < s->h; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const char*>(s->pixels) +
                                                              std::size_t(y) * s->pitch);
            for (int x = 0; x < s->w; ++x)
                if (row[x] != first) return false;
        }
        return true;
    }

    static bool allOpaque(const SDL_Surface* s) {
        if (s->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
        for (int y = 0; y < s->h; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const char*>(s->pixels) +
                                                              std::size_t(y) * s->pitch);
            for (int x = 0; x < s->w; ++x)
                if ((row[x] >> 24) != 0xffu) return false;
        }
        return true;
    }

    // The rasteriser's RGBA bytes as the target's ARGB words, red and blue swapped where they
    // lie: converting into a copy held a second full raster (10 MB for the hall's background)
    // while the texture took a third. `s` is changed; the result shares its pixels. nullptr for
    // any other pair of formats.
    SDL_Surface* inPlace(SDL_Surface* s) const {
        if (s->format->format != SDL_PIXELFORMAT_ABGR8888 || format != SDL_PIXELFORMAT_ARGB8888 ||
            SDL_MUSTLOCK(s))
            return nullptr;
        for (int y = 0; y < s->h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<char*>(s->pixels) +
                                                  std::size_t(y) * s->pitch);
            for (int x = 0; x < s->w; ++x) {
                const Uint32 p = row[x];
                row[x] = (p & 0xff00ff00u) | ((p & 0xffu) << 16) | ((p >> 16) & 0xffu);
            }
        }
        return SDL_CreateRGBSurfaceWithFormatFrom(s->pixels, s->w, s->h, 32, s->pitch, format);
    }

    SDL_Texture* fromSurface(SDL_Surface* s, std::size_t* bytes, bool* opaque = nullptr,
                             bool* uniform = nullptr) {
        SDL_Surface* conv = s->format->format == format ? s : inPlace(s);
        if (!conv) conv = SDL_ConvertSurfaceFormat(s, format, 0);
        if (!conv) return nullptr;
        SDL_Texture* t = SDL_CreateTextureFromSurface(r, conv);
        if (bytes) *bytes = std::size_t(conv->w) * std::size_t(conv->h) * 4;
        if (opaque) *opaque = allOpaque(conv);
        if (uniform) *uniform = allSame(conv);
        if (conv != s) SDL_FreeSurface(conv);
        if (t) {
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(t,
                                    opt.smoothScaling ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        }
        return t;
    }

    SDL_Texture* solid(Uint8 rr, Uint8 gg, Uint8 bb, int size) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, format);
        if (!s) return nullptr;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // The missing-sprite placeholder is a checker so it can never pass for art.
                const bool dark = size > 1 && ((x / 4 + y / 4) % 2);
                SDL_Rect px{x, y, 1, 1};
                SDL_FillRect(
                    s, &px,
                    dark ? SDL_MapRGB(s->format, 0, 0, 0) : SDL_MapRGB(s->format, rr, gg, bb));
            }
        SDL_Texture* t = fromSurface(s, nullptr);
        SDL_FreeSurface(s);
        return t;
    }

    // Vector sprites are drawn from a raster made at the exact size drawn, so the blit copies
    // pixels one to one. A sprite whose size changes from frame to frame (a scale tween, a
    // window being resized) would then rasterise every frame: while its sizes move it draws
    // from a raster rounded up to a bucket and scaled, and the exact raster is made once a size
    // has held for kSteadyFrames frames running.
    static constexpr uint64_t kSteadyFrames = 6;
    bool steadySize(const Sprite* sprite, const TexKey& exact) {
        if (still) return true;
        auto [at, fresh] = asked.try_emplace(exact, Ask{frame, frame});
        Ask& a = at->second;
        const bool newRun = fresh || a.last + 1 < frame;
        if (newRun) a.first = frame;
        a.last = frame;
        if (frame - a.first + 1 >= kSteadyFrames) return true;
        uint64_t& changed = newSize[sprite];
        const bool moving = changed != 0 && changed + kSteadyFrames > frame;
        if (newRun) changed = frame;
        return !moving;
    }

    // The first frame shows as soon as it can: a big vector sprite with no stored raster is
    // drawn, smoothed, from a raster at a quarter of its size (a sixteenth of the work), and
    // the frames after it draw the exact raster.
    static constexpr int kQuickPixels = 512 * 512;
    const Tex* quickRaster(const Sprite* sprite, const TexKey& exact, Tex& scratch) {
        ++standIns;
        const TexKey key{sprite, -std::max(1, exact.w / 4), -std::max(1, exact.h / 4)};
        if (auto it = textures.find(key); it != textures.end()) {
            it->second.lastUsed = frame;
            return &it->second;
        }
        SDL_Surface* s = takeAhead(key);
        if (!s) s = rasteriseSvg(sprite->file, -key.w, -key.h);
        Tex t;
        if (s) t.tex = fromSurface(s, &t.bytes, &t.opaque, &t.uniform);
        if (!t.tex) {
            const bool decoded = s != nullptr;
            if (s) SDL_FreeSurface(s);
            return unreadableSprite(sprite, decoded, scratch);
        }
        SDL_SetTextureScaleMode(t.tex, SDL_ScaleModeLinear);
        t.w = s->w;
        t.h = s->h;
        t.standIn = true;
        t.lastUsed = frame;
        SDL_FreeSurface(s);
        textureBytes += t.bytes;
        return &textures.emplace(key, t).first->second;
    }

    // The placeholder of a missing sprite (its line was logged when a scene named it), or
    // white for a plain fill; nullptr for a sprite with a picture.
    const Tex* builtIn(const Sprite* sprite, Tex& scratch) const {
        if (sprite && sprite->missing)
            scratch = Tex{missing, 16, 16, frame, 0};
        else if (!sprite || sprite->file.empty())
            scratch = Tex{white, 1, 1, frame, 0};
        else
            return nullptr;
        return &scratch;
    }

    // A sprite's size has settled and its exact raster is being made: the stand-ins made while
    // it moved are not drawn again (one drawn this frame stays). The hall's background kept an
    // 11 MB one beside its exact raster, and both were held while a third was made.
    void dropStandIns(const Sprite* sprite) {
        std::erase_if(textures, [&](auto& kv) {
            const Tex& t = kv.second;
            if (kv.first.owner != sprite || !t.standIn || t.lastUsed >= frame) return false;
            textureBytes -= t.bytes;
            SDL_DestroyTexture(t.tex);
            return true;
        });
    }

    // A sprite gave no picture: said once and drawn as the placeholder. A file that did not
    // decode is remembered; a texture that could not be made may yet be at another size.
    const Tex* unreadableSprite(const Sprite* sprite, bool decoded, Tex& scratch) {
        reportOnce(sprite->ref, "Sprite " + sprite->ref + " cannot be drawn (" + sprite->file +
                                    "): " + (decoded ? SDL_GetError() : IMG_GetError()));
        if (!decoded) unreadable.insert(sprite);
        scratch = Tex{missing, 16, 16, frame, 0};
        return &scratch;
    }

    // The texture of a sprite drawn at `px` pixels, created on first use.
    const Tex* texture(const Sprite* sprite, glm::vec2 px, Tex& scratch) {
        if (const Tex* t = builtIn(sprite, scratch)) return t;
        if (unreadable.count(sprite)) {
            scratch = Tex{missing, 16, 16, frame, 0};
            return &scratch;
        }
        TexKey key{sprite, 0, 0};
        bool standIn = false;
        if (sprite->isSvg) {
            key.w = exactSide(px.x);
            key.h = exactSide(px.y);
            if (auto it = textures.find(key); it != textures.end()) {
                it->second.lastUsed = frame;
                return &it->second;
            }
            if (!steadySize(sprite, key)) {
                ++standIns;
                const glm::ivec2 b = rasterBucket(px);
                key.w = b.x;
                key.h = b.y;
                standIn = true;
            }
        }
        if (auto it = textures.find(key); it != textures.end()) {
            it->second.lastUsed = frame;
            return &it->second;
        }
        SDL_Surface* s = nullptr;
        if (sprite->isSvg) {
            const bool keep = disk.enabled() && key.w * key.h >= RasterCache::kMinPixels;
            bool fromDisk = false;
            s = takeAhead(key, &fromDisk);
            if (!s && keep) fromDisk = (s = disk.load(sprite->file, key.w, key.h)) != nullptr;
            if (!s && quick && !still && key.w * key.h >= kQuickPixels)
                return quickRaster(sprite, key, scratch);
            if (!standIn) dropStandIns(sprite);
            if (!s) s = rasteriseSvg(sprite->file, key.w, key.h);
            if (s && keep && !fromDisk) disk.store(sprite->file, key.w, key.h, s);
        } else {
            s = IMG_Load(sprite->file.c_str());
        }
        Tex t;
        if (s) t.tex = fromSurface(s, &t.bytes, &t.opaque, &t.uniform);
        if (!t.tex) {
            const bool decoded = s != nullptr;
            if (s) SDL_FreeSurface(s);
            return unreadableSprite(sprite, decoded, scratch);
        }
        t.w = s->w;
        t.h = s->h;
        t.standIn = standIn;
        t.lastUsed = frame;
        SDL_FreeSurface(s);
        ++rasterised;
        textureBytes += t.bytes;
        return &textures.emplace(key, t).first->second;
    }

    // Rasters a frame will ask texture() for and that are not made yet, made side by side on
    // other cores: the first frame's sprites took 17 ms one after another. The same calls
    // texture() would make (disk cache, else the rasteriser; the quarter-size stand-in where
    // the first frame would draw one), so the pixels are the same; a guess texture() does not
    // take (a size that turns out to be moving) is freed with the frame. The first frame only:
    // its big sprites come as quarter-size stand-ins, while later frames' exact rasters held
    // together would raise the peak memory by all of them at once.
    void prefetch(const DrawList& frame) {
#ifdef __EMSCRIPTEN__
        return;  // the browser build has no threads
#endif
        if (!quick) return;
        struct Job {
            const Sprite* sprite;
            TexKey key;
            bool quickOk;
            Ahead out;
            bool quickMade = false;
        };
        std::vector<Job> jobs;
        std::set<std::pair<const Sprite*, std::pair<int, int>>> seen;
        for (const DrawList::Cmd& c : frame.commands()) {
            if (c.kind != DrawList::Kind::Sprite && c.kind != DrawList::Kind::Sliced &&
                c.kind != DrawList::Kind::Triangles)
                continue;
            const auto* sp = static_cast<const Sprite*>(c.asset);
            if (!sp || sp->missing || sp->file.empty() || !sp->isSvg) continue;
            const TexKey key{sp, exactSide(c.raster.x), exactSide(c.raster.y)};
            if (textures.count(key) || ahead.count(key)) continue;
            if (!seen.insert({sp, {key.w, key.h}}).second) continue;
            jobs.push_back(Job{sp, key, quick && !still, {}});
        }
        // This thread takes jobs too; a thread that cannot start leaves its share to the rest.
        const unsigned cores = std::thread::hardware_concurrency();
        const std::size_t extra = std::min<std::size_t>(
            {jobs.size() > 0 ? jobs.size() - 1 : 0, 3, cores > 1 ? cores - 1 : 0});
        if (extra == 0) return;
        std::atomic<std::size_t> next{0};
        auto work = [&] {
            for (std::size_t i; (i = next++) < jobs.size();) {
                Job& j = jobs[i];
                const int w = j.key.w, h = j.key.h;
                if (disk.enabled() && w * h >= RasterCache::kMinPixels)
                    j.out.fromDisk = (j.out.s = disk.load(j.sprite->file, w, h)) != nullptr;
                if (j.out.s) continue;
                j.quickMade = j.quickOk && w * h >= kQuickPixels;
                j.out.s = j.quickMade
                              ? rasteriseSvg(j.sprite->file, std::max(1, w / 4), std::max(1, h / 4))
                              : rasteriseSvg(j.sprite->file, w, h);
            }
        };
        std::vector<std::thread> pool;
        try {
            for (std::size_t i = 0; i < extra; ++i) pool.emplace_back(work);
        } catch (const std::system_error&) {
        }
        work();
        for (std::thread& t : pool) t.join();
        for (Job& j : jobs) {
            if (!j.out.s) continue;
            const TexKey key =
                j.quickMade ? TexKey{j.sprite, -std::max(1, j.key.w / 4), -std::max(1, j.key.h / 4)}
                            : j.key;
            ahead[key] = j.out;
        }
    }

    // The texture texture() would draw `sprite` at `px` from, if it is already made.
    const Tex* madeTexture(const Sprite* sprite, glm::vec2 px, Tex& scratch) const {
        if (const Tex* t = builtIn(sprite, scratch)) return t;
        TexKey key{sprite, 0, 0};
        if (sprite->isSvg) key = TexKey{sprite, exactSide(px.x), exactSide(px.y)};
        const auto it = textures.find(key);
        return it == textures.end() ? nullptr : &it->second;
    }

    // A window draws into its canvas between the start and the end of a frame; the canvas is
    // made again (and holds no frame) when the output size changed. Without one it draws
    // straight to the window and every frame is drawn whole.
    void bindCanvas() {
        if (!window || !targets) return;
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(r, &w, &h);
        if (!canvas || w != canvasW || h != canvasH) {
            if (canvas) SDL_DestroyTexture(canvas);
            kept = false;
            canvas = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                       std::max(1, w), std::max(1, h));
            canvasW = w;
            canvasH = h;
            if (!canvas) {
                reportOnce("canvas", std::string("Renderer: no canvas texture, every frame is "
                                                 "drawn whole: ") + SDL_GetError());
                targets = false;
                return;
            }
            SDL_SetTextureBlendMode(canvas, SDL_BLENDMODE_NONE);
        }
        if (SDL_SetRenderTarget(r, canvas) != 0) {
            reportOnce("canvas target", std::string("Renderer: cannot draw into the canvas, "
                                                    "every frame is drawn whole: ") +
                                            SDL_GetError());
            SDL_DestroyTexture(canvas);
            canvas = nullptr;
            targets = false;
            kept = false;
        }
    }

    Uint32 readCorner() {
        Uint32 px = 0;
        const SDL_Rect one{0, 0, 1, 1};
        if (SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_ARGB8888, &px, 4) != 0) return 0;
        return px;
    }
    void writeCorner(Uint32 v) {
        SDL_RenderSetClipRect(r, nullptr);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, Uint8(v >> 16), Uint8(v >> 8), Uint8(v), 255);
        const SDL_Rect one{0, 0, 1, 1};
        SDL_RenderFillRect(r, &one);
    }
    // Before a frame draws into the window: whether the marked pixel came back as presented.
    // A partial frame puts the pixel's own colour back.
    void checkKept(bool partial) {
        if (!markShown) return;
        markShown = false;
        if (readCorner() != markValue) {
            if (keep != Keep::Canvas)
                log().debug("Renderer: the window does not keep its picture; drawing via a canvas");
            keep = Keep::Canvas;
            kept = false;
            return;
        }
        keep = Keep::Direct;
        if (partial) writeCorner(markTrue);
    }
    // After a frame drew into the window, before presenting: marks the pixel when a check is due.
    void markKept() {
        if (keep == Keep::Canvas || keep == Keep::Promised || markShown) return;
        if (keep == Keep::Direct && --untilCheck > 0) return;
        untilCheck = kCheckEvery;
        markTrue = readCorner() | 0xff000000u;
        markValue = markTrue ^ 1u;
        writeCorner(markValue);
        markShown = true;
    }

    // The clip in force: the scene's, inside the area being redrawn.
    void applyClip(const SDL_Rect* sceneClip) {
        SDL_Rect c{};
        if (sceneClip && hasArea) {
            if (!SDL_IntersectRect(sceneClip, &area, &c)) {
                clipEmpty = true;
                return;
            }
        } else if (sceneClip) {
            c = *sceneClip;
        } else if (hasArea) {
            c = area;
        } else {
            clipEmpty = false;
            SDL_RenderSetClipRect(r, nullptr);
            return;
        }
        clipEmpty = false;
        SDL_RenderSetClipRect(r, &c);
    }

    void evict() {
        if (frame % 64 == 0) {
            std::erase_if(asked, [&](const auto& kv) { return kv.second.last + 2 < frame; });
            std::erase_if(newSize,
                          [&](const auto& kv) { return kv.second + kSteadyFrames < frame; });
            std::erase_if(slicesAsked, [&](const auto& kv) { return kv.second.last + 2 < frame; });
        }
        // Composed slices are cheap to remake from their sprite's raster.
        std::erase_if(slices, [&](auto& kv) {
            if (kv.second.lastUsed + 120 >= frame) return false;
            textureBytes -= kv.second.bytes;
            SDL_DestroyTexture(kv.second.tex);
            return true;
        });
        if (textureBytes <= kCacheBytes) return;
        std::vector<std::pair<uint64_t, TexKey>> old;
        for (auto& [k, t] : textures)
            if (t.lastUsed + 1 < frame) old.emplace_back(t.lastUsed, k);
        std::sort(old.begin(), old.end(), [](auto& a, auto& b) { return a.first < b.first; });
        for (auto& [used, k] : old) {
            if (textureBytes <= kCacheBytes * 3 / 4) break;
            auto it = textures.find(k);
            textureBytes -= it->second.bytes;
            SDL_DestroyTexture(it->second.tex);
            textures.erase(it);
        }
        // Text textures are cheap to remake: drop the ones not drawn lately.
        std::erase_if(texts, [&](auto& kv) {
            if (kv.second.lastUsed + 120 >= frame) return false;
            SDL_DestroyTexture(kv.second.tex);
            return true;
        });
    }

    void modulate(SDL_Texture* t, Color c) {
        SDL_SetTextureColorMod(t, byte(c.r), byte(c.g), byte(c.b));
        SDL_SetTextureAlphaMod(t, byte(c.a));
    }

    // How a texture is put on a quad: copied upright (one to one or resampled), turned or
    // flipped, or as two triangles when skewed.
    struct Placement {
        enum Kind { None, Copy, CopyF, Turned, Skewed } kind = None;
        SDL_Rect src{}, dst{};  // Copy: whole pixels
        SDL_FRect dstF{};       // CopyF and Turned
        double angle = 0.0;
        int flip = SDL_FLIP_NONE;
    };
    static Placement place(const Tex& t, glm::vec4 uv, const Quad& q) {
        Placement p;
        const glm::vec2 ex = q[1] - q[0], ey = q[3] - q[0];
        const float lx = glm::length(ex), ly = glm::length(ey);
        if (lx < 0.05f || ly < 0.05f) return p;
        const bool rectangular = std::abs(glm::dot(ex, ey)) <= 1e-3f * lx * ly;
        if (!rectangular) {
            p.kind = Placement::Skewed;
            return p;
        }
        if (uv.x > uv.z) {
            std::swap(uv.x, uv.z);
            p.flip ^= SDL_FLIP_HORIZONTAL;
        }
        if (uv.y > uv.w) {
            std::swap(uv.y, uv.w);
            p.flip ^= SDL_FLIP_VERTICAL;
        }
        // Normally local y up maps to screen y down, which makes ex x ey positive here.
        if (ex.x * ey.y - ex.y * ey.x < 0.0f) p.flip ^= SDL_FLIP_VERTICAL;
        // At least one texel, always inside the texture (tiny textures, thin slices).
        SDL_Rect& src = p.src;
        src.x = std::clamp(int(std::lround(uv.x * float(t.w))), 0, t.w - 1);
        src.y = std::clamp(int(std::lround(uv.y * float(t.h))), 0, t.h - 1);
        src.w = std::clamp(int(std::lround(uv.z * float(t.w))) - src.x, 1, t.w - src.x);
        src.h = std::clamp(int(std::lround(uv.w * float(t.h))) - src.y, 1, t.h - src.y);
        const glm::vec2 centre = (q[0] + q[2]) * 0.5f;
        p.dstF = SDL_FRect{centre.x - lx * 0.5f, centre.y - ly * 0.5f, lx, ly};
        p.angle = glm::degrees(std::atan2(ex.y, ex.x));
        if (!(std::abs(p.angle) < 0.01 && p.flip == SDL_FLIP_NONE)) {
            p.kind = Placement::Turned;
            return p;
        }
        const SDL_FRect& dst = p.dstF;
        p.kind = Placement::Copy;
        if (src.w != t.w || src.h != t.h) {
            // A part of a raster (a slice of a sliced panel): both edges snapped to whole
            // pixels, so neighbouring parts share their edges exactly. Rounding each part's
            // origin and size apart left 1-px seams at phone scales.
            const int x0 = int(std::lround(dst.x)), y0 = int(std::lround(dst.y));
            p.dst = SDL_Rect{x0, y0, std::max(1, int(std::lround(dst.x + lx)) - x0),
                             std::max(1, int(std::lround(dst.y + ly)) - y0)};
        } else if (std::abs(lx - float(src.w)) < 1.0f && std::abs(ly - float(src.h)) < 1.0f) {
            // Drawn at its raster's size: placed on whole pixels, it is a plain copy rather
            // than a scaled one (the picture moves by under half a pixel).
            p.dst = SDL_Rect{int(std::lround(dst.x + (lx - float(src.w)) * 0.5f)),
                             int(std::lround(dst.y + (ly - float(src.h)) * 0.5f)), src.w, src.h};
        } else {
            p.kind = Placement::CopyF;
        }
        return p;
    }

    // A software renderer resamples a scaled upright copy from where the clip cuts it, so a
    // clipped part of it is not the same pixels as that part of the whole. (Turned copies are
    // scaled whole first; triangles and plain copies are placed the same under any clip.)
    bool clipSensitive(const Tex& t, const glm::vec4& uv, const Quad& q) const {
        if (!software) return false;
        const Placement p = place(t, uv, q);
        // One texel resampled is that texel wherever sampling starts (plain fills, veils).
        if (t.uniform || (p.src.w == 1 && p.src.h == 1)) return false;
        if (p.kind == Placement::CopyF)
            return int(p.dstF.w) != p.src.w || int(p.dstF.h) != p.src.h;
        return p.kind == Placement::Copy && (p.dst.w != p.src.w || p.dst.h != p.src.h);
    }

    // Where the parts of a nine-sliced sprite drawn from `src` land: each an upright copy of
    // a part of the raster onto whole pixels (as quad() places it), with the picture's pixel
    // rectangle in `at`. False when a part is turned, flipped, skewed or not on whole pixels.
    bool sliceLayout(const Sprite* sprite, const Tex& src, std::span<const SlicePart> parts,
                     SliceKey& key, SDL_Rect& at) const {
        if (!src.tex || src.standIn || src.tex == missing || src.tex == white || parts.empty())
            return false;
        key = SliceKey{sprite, src.w, src.h, {}};
        key.rects.reserve(parts.size() * 8);
        int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
        for (const SlicePart& part : parts) {
            const Placement p = place(src, part.uv, part.quad);
            if (p.kind != Placement::Copy) return false;
            x0 = std::min(x0, p.dst.x);
            y0 = std::min(y0, p.dst.y);
            x1 = std::max(x1, p.dst.x + p.dst.w);
            y1 = std::max(y1, p.dst.y + p.dst.h);
            key.rects.insert(key.rects.end(), {p.src.x, p.src.y, p.src.w, p.src.h, p.dst.x,
                                               p.dst.y, p.dst.w, p.dst.h});
        }
        if (x1 - x0 > 8192 || y1 - y0 > 8192) return false;
        for (std::size_t i = 0; i < key.rects.size(); i += 8) {
            key.rects[i + 4] -= x0;
            key.rects[i + 5] -= y0;
        }
        at = SDL_Rect{x0, y0, x1 - x0, y1 - y0};
        return true;
    }

    // The picture of a sliced sprite once its layout has held for kSteadyFrames frames (at
    // once in a still frame), made on first use; nullptr while it moves or when it cannot be
    // made (the parts are then drawn one by one).
    const Tex* composed(const SliceKey& key, const Tex& src, SDL_Rect at) {
        if (auto it = slices.find(key); it != slices.end()) {
            it->second.lastUsed = frame;
            return &it->second;
        }
        if (!targets) return nullptr;
        if (!still) {
            auto [a, fresh] = slicesAsked.try_emplace(key, Ask{frame, frame});
            if (!fresh && a->second.last + 1 < frame) a->second.first = frame;
            a->second.last = frame;
            if (frame - a->second.first + 1 < kSteadyFrames) return nullptr;
        }
        SDL_Texture* out =
            SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, at.w, at.h);
        if (!out) return nullptr;
        SDL_Texture* prev = SDL_GetRenderTarget(r);
        SDL_Rect clip{};
        SDL_RenderGetClipRect(r, &clip);
        const bool clipped = SDL_RenderIsClipEnabled(r);
        bool ok = SDL_SetRenderTarget(r, out) == 0;
        if (ok) {
            // The texels of each part as drawn, not blended with anything below.
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
            SDL_RenderClear(r);
            SDL_SetTextureBlendMode(src.tex, SDL_BLENDMODE_NONE);
            SDL_SetTextureColorMod(src.tex, 255, 255, 255);
            SDL_SetTextureAlphaMod(src.tex, 255);
            for (std::size_t i = 0; i < key.rects.size(); i += 8) {
                const int* v = key.rects.data() + i;
                const SDL_Rect from{v[0], v[1], v[2], v[3]}, to{v[4], v[5], v[6], v[7]};
                ok = ok && SDL_RenderCopy(r, src.tex, &from, &to) == 0;
            }
            SDL_SetTextureBlendMode(src.tex, SDL_BLENDMODE_BLEND);
        }
        SDL_SetRenderTarget(r, prev);
        SDL_RenderSetClipRect(r, clipped ? &clip : nullptr);
        if (!ok) {
            SDL_DestroyTexture(out);
            return nullptr;
        }
        SDL_SetTextureBlendMode(out, SDL_BLENDMODE_BLEND);
        Tex t{out, at.w, at.h, frame, std::size_t(at.w) * std::size_t(at.h) * 4};
        // Opaque parts that tile the whole picture: copied, not blended, like their raster.
        long long covered = 0;
        for (std::size_t i = 0; i < key.rects.size(); i += 8)
            covered += (long long)key.rects[i + 6] * key.rects[i + 7];
        t.opaque = src.opaque && covered == (long long)at.w * at.h;
        textureBytes += t.bytes;
        slicesAsked.erase(key);
        return &slices.emplace(key, t).first->second;
    }

    void quad(const Tex& t, glm::vec4 uv, const Quad& q, Color c) {
        if (clipEmpty || !t.tex) return;
        const Placement p = place(t, uv, q);
        if (p.kind == Placement::None) return;
        modulate(t.tex, c);
        if (p.kind == Placement::Turned) {
            SDL_RenderCopyExF(r, t.tex, &p.src, &p.dstF, p.angle, nullptr,
                              SDL_RendererFlip(p.flip));
            return;
        }
        if (p.kind == Placement::Skewed) {
            const glm::vec2 uvs[4] = {{uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}, {uv.x, uv.w}};
            SDL_Vertex v[4];
            const SDL_Color col{byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
            for (int i = 0; i < 4; ++i)
                v[i] = SDL_Vertex{SDL_FPoint{q[i].x, q[i].y}, col, SDL_FPoint{uvs[i].x, uvs[i].y}};
            const int idx[6] = {0, 1, 2, 0, 2, 3};
            modulate(t.tex, Color{});
            SDL_RenderGeometry(r, t.tex, v, 4, idx, 6);
            return;
        }
        // An opaque texture drawn opaque gives the same pixels copied as blended, and software
        // copying is several times cheaper (room backgrounds fill the screen).
        const bool copy = t.opaque && byte(c.a) == 255;
        if (copy) SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_NONE);
        if (p.kind == Placement::Copy)
            SDL_RenderCopy(r, t.tex, &p.src, &p.dst);
        else
            SDL_RenderCopyF(r, t.tex, &p.src, &p.dstF);
        if (copy) SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
    }

    TTF_Font* font(const Font* f, int px) { return f ? font(f->file, f->ref, px) : nullptr; }

    TTF_Font* font(const std::string& file, const std::string& ref, int px) {
        auto key = std::make_pair(file, px);
        if (auto it = fonts.find(key); it != fonts.end()) return it->second;
        TTF_Font* tf = TTF_OpenFont(file.c_str(), px);
        if (!tf) reportOnce(file, "Font " + ref + " cannot be opened: " + TTF_GetError());
        fonts[key] = tf;
        return tf;
    }

    // The file a text is drawn from: the font's own, or its fallback when the own one lacks a
    // character of the text (a package's font is cut to the game's texts).
    const std::string& fileFor(const Font* f, std::string_view text) {
        if (f->fallbackFile.empty()) return f->file;
        std::string key = f->file + '\x1f' + std::string(text);
        auto it = lacking.find(key);
        if (it == lacking.end()) {
            if (lacking.size() > 4096) lacking.clear();
            TTF_Font* tf = font(f, 32);
            bool lacks = false;
            for (char32_t cp : codepoints(text))
                if (cp != U'\n' && cp != kBadUtf8 && tf && !TTF_GlyphIsProvided32(tf, Uint32(cp)))
                    lacks = true;
            it = lacking.emplace(std::move(key), lacks).first;
        }
        return it->second ? f->fallbackFile : f->file;
    }
};

glm::ivec2 SdlRenderBackend::rasterBucket(glm::vec2 px) {
    return glm::ivec2(bucketSide(std::min(px.x, 8192.0f)), bucketSide(std::min(px.y, 8192.0f)));
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::create(const SdlRenderOptions& options) {
    auto impl = std::make_unique<Impl>();
    impl->opt = options;
    impl->disk = RasterCache(options.rasterCacheDir);
    const int w = std::max(16, options.width), h = std::max(16, options.height);
    auto fail = [](const char* what) {
        log().error(std::string("Renderer: ") + what + ": " + SDL_GetError());
        return nullptr;
    };
    if (options.headless) {
        // Offscreen software target: no window, no GL driver.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        impl->target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!impl->target) return fail("cannot create the offscreen target");
        impl->r = SDL_CreateSoftwareRenderer(impl->target);
        if (!impl->r) return fail("cannot create the software renderer");
    } else {
        if (!SDL_WasInit(SDL_INIT_VIDEO)) {
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("cannot start video");
            impl->ownsVideo = true;
        }
#ifdef __EMSCRIPTEN__
        // In a page: every pixel of a high-density screen; the canvas follows the page's size.
        const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#else
        const Uint32 flags = SDL_WINDOW_RESIZABLE;
#endif
        impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, w, h, flags);
        if (!impl->window) return fail("cannot open the window");
        SDL_SetWindowMinimumSize(impl->window, 300, 200);
#ifdef __EMSCRIPTEN__
        askPreservedCanvas();
#endif
        impl->r = SDL_CreateRenderer(impl->window, -1,
                                     SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!impl->r) impl->r = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
        if (!impl->r) return fail("cannot create a renderer");
        SDL_AddEventWatch(&Impl::watch, impl.get());
    }
    SDL_RendererInfo info;
#ifdef __EMSCRIPTEN__
    if (impl->window) impl->keep = canvasPreserved() ? Impl::Keep::Promised : Impl::Keep::Canvas;
#endif
    if (SDL_GetRendererInfo(impl->r, &info) == 0) {
        if (info.num_texture_formats > 0) impl->format = info.texture_formats[0];
        impl->software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        impl->targets = (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
    }
    if (!(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG)) return fail("cannot start PNG loading");
    impl->ownsImg = true;
    if (!TTF_WasInit()) {
        if (TTF_Init() != 0) return fail("cannot start fonts");
        impl->ownsTtf = true;
    }
    SDL_SetRenderDrawBlendMode(impl->r, SDL_BLENDMODE_BLEND);
    impl->white = impl->solid(255, 255, 255, 1);
    impl->missing = impl->solid(255, 0, 255, 16);
    if (!impl->white || !impl->missing) return fail("cannot create textures");
    std::unique_ptr<SdlRenderBackend> be(new SdlRenderBackend(std::move(impl)));
    be->beginFrame();  // sets the screen size before anything converts coordinates
    // Between frames a window draws to itself, so that the output size is the window's.
    if (be->impl_->canvas) SDL_SetRenderTarget(be->impl_->r, nullptr);
    return be;
}

SdlRenderBackend::SdlRenderBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SdlRenderBackend::~SdlRenderBackend() = default;

void SdlRenderBackend::setStillFrame(bool still) {
    impl_->still = still;
}
bool SdlRenderBackend::wantsRedraw() const {
    return impl_->standIns > 0;
}

bool SdlRenderBackend::headless() const {
    return impl_->target != nullptr;
}
std::size_t SdlRenderBackend::cachedTextures() const {
    return impl_->textures.size();
}
std::size_t SdlRenderBackend::rasterisations() const {
    return impl_->rasterised;
}

std::optional<Color> SdlRenderBackend::pixel(int x, int y) const {
    SDL_Surface* t = impl_->target;
    if (!t || x < 0 || y < 0 || x >= t->w || y >= t->h) return std::nullopt;
    SDL_RenderFlush(impl_->r);
    Uint32 v = 0;
    std::memcpy(&v, static_cast<const Uint8*>(t->pixels) + y * t->pitch + x * 4, 4);
    Uint8 r, g, b, a;
    SDL_GetRGBA(v, t->format, &r, &g, &b, &a);
    return Color{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

std::vector<uint32_t> SdlRenderBackend::pixels() const {
    SDL_Surface* t = impl_->target;
    if (!t) return {};
    SDL_RenderFlush(impl_->r);
    std::vector<uint32_t> out(std::size_t(t->w) * std::size_t(t->h));
    for (int y = 0; y < t->h; ++y)
        std::memcpy(out.data() + std::size_t(y) * t->w,
                    static_cast<const Uint8*>(t->pixels) + std::size_t(y) * t->pitch,
                    std::size_t(t->w) * 4);
    return out;
}

int SdlRenderBackend::refreshRate() const {
    if (!impl_->window) return 0;
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(impl_->window);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

void SdlRenderBackend::toggleFullscreen() {
    if (!impl_->window) return;
    const bool fs = SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(impl_->window, fs ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool SdlRenderBackend::resize(int width, int height) {
    Impl& m = *impl_;
    const int w = std::max(16, width), h = std::max(16, height);
    if (m.window) {
        SDL_SetWindowSize(m.window, w, h);
    } else {
        // The software renderer draws into its surface: a new size needs a new pair, and the
        // textures of the old renderer go with it.
        SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* r = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
        if (!r) {
            if (target) SDL_FreeSurface(target);
            log().error(std::string("Renderer: cannot resize the offscreen target: ") +
                        SDL_GetError());
            return false;
        }
        for (auto& [k, t] : m.textures) SDL_DestroyTexture(t.tex);
        for (auto& [k, t] : m.texts) SDL_DestroyTexture(t.tex);
        for (auto& [k, t] : m.slices) SDL_DestroyTexture(t.tex);
        m.textures.clear();
        m.texts.clear();
        m.slices.clear();
        m.textureBytes = 0;
        SDL_DestroyTexture(m.white);
        SDL_DestroyTexture(m.missing);
        SDL_DestroyRenderer(m.r);
        SDL_FreeSurface(m.target);
        m.target = target;
        m.r = r;
        m.kept = false;
        SDL_SetRenderDrawBlendMode(m.r, SDL_BLENDMODE_BLEND);
        m.white = m.solid(255, 255, 255, 1);
        m.missing = m.solid(255, 0, 255, 16);
    }
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(m.r, &ow, &oh);
    screen().setWindow(glm::vec2(float(ow), float(oh)));
    return true;
}

void SdlRenderBackend::prepareFrame() {
    Impl& m = *impl_;
    if (m.toggleRequested.exchange(false)) toggleFullscreen();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m.r, &w, &h);
    screen().setWindow(glm::vec2(float(w), float(h)));
}

void SdlRenderBackend::prefetch(const DrawList& frame) {
    impl_->prefetch(frame);
}

void SdlRenderBackend::beginFrame() {
    Impl& m = *impl_;
    ++m.frame;
    m.standIns = 0;
    m.standInRects.clear();
    prepareFrame();
    if (m.window && (m.keep == Impl::Keep::Unknown || m.keep == Impl::Keep::Direct))
        m.checkKept(false);
    if (m.keep == Impl::Keep::Canvas) m.bindCanvas();
    if (m.window) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(m.r, &w, &h);
        // A new size may come with a new way of presenting (fullscreen): checked again.
        if (m.keep == Impl::Keep::Direct && (w != m.directW || h != m.directH))
            m.keep = Impl::Keep::Unknown;
        m.directW = w;
        m.directH = h;
    }
    m.hasArea = false;
    SDL_RenderSetClipRect(m.r, nullptr);
    m.clipEmpty = false;
    SDL_SetRenderDrawColor(m.r, 0, 0, 0, 255);
    SDL_RenderClear(m.r);
}

bool SdlRenderBackend::beginPartialFrame() {
    Impl& m = *impl_;
    if (!m.kept) return false;
    prepareFrame();
    if (m.window) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(m.r, &w, &h);
        if (m.keep == Impl::Keep::Canvas) {
            if (!m.canvas || w != m.canvasW || h != m.canvasH) return false;
            m.bindCanvas();
            if (!m.canvas) return false;
        } else if (m.keep == Impl::Keep::Promised) {
#ifdef __EMSCRIPTEN__
            if (canvasResets() != m.resets) return false;
#endif
            if (w != m.directW || h != m.directH) return false;
        } else {
            if (w != m.directW || h != m.directH) return false;
            m.checkKept(true);
            if (m.keep != Impl::Keep::Direct) return false;
        }
    }
    ++m.frame;
    m.standIns = 0;
    m.standInRects.clear();
    m.hasArea = false;
    return true;
}

void SdlRenderBackend::beginArea(const glm::ivec4& a) {
    Impl& m = *impl_;
    m.hasArea = true;
    m.area = SDL_Rect{a.x, a.y, std::max(0, a.z - a.x), std::max(0, a.w - a.y)};
    m.applyClip(nullptr);
    if (m.clipEmpty) return;
    // What beginFrame's clear leaves there.
    SDL_SetRenderDrawBlendMode(m.r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m.r, 0, 0, 0, 255);
    SDL_RenderFillRect(m.r, &m.area);
}

bool SdlRenderBackend::clipSensitive(const Sprite* sprite, glm::vec2 rasterPx,
                                     const glm::vec4& uv, const Quad& corners) {
    Impl& m = *impl_;
    if (!m.software) return false;
    if (!sprite) {
        const glm::vec2 ex = corners[1] - corners[0], ey = corners[3] - corners[0];
        if (std::abs(ex.y) < 1e-3f && std::abs(ey.x) < 1e-3f) return false;  // a fill
    }
    Tex scratch;
    const Tex* t = m.madeTexture(sprite, rasterPx, scratch);
    // Not made yet: drawn from whatever raster comes, maybe resampled.
    return !t || m.clipSensitive(*t, uv, corners);
}

namespace {

// The whole pixels surely inside a rectangle drawn at fractional coordinates, however the
// renderer rounds it (software truncates origin and size apart; GL takes pixel centres).
glm::ivec4 surelyInside(float x, float y, float w, float h) {
    if (!(w > 0.0f && h > 0.0f) || !std::isfinite(x + y + w + h) || std::abs(x) > 1.0e6f ||
        std::abs(y) > 1.0e6f || w > 1.0e6f || h > 1.0e6f)
        return glm::ivec4(0);
    const glm::ivec4 r(int(std::ceil(x)), int(std::ceil(y)), int(std::floor(x + w)) - 1,
                       int(std::floor(y + h)) - 1);
    return r.z > r.x && r.w > r.y ? r : glm::ivec4(0);
}

}  // namespace

glm::ivec4 SdlRenderBackend::opaqueArea(const Sprite* sprite, glm::vec2 rasterPx,
                                        const glm::vec4& uv, const Quad& corners, Color c) {
    Impl& m = *impl_;
    // What drawSprite() and fillRect() draw unblended: nothing below shows through.
    if (byte(c.a) != 255) return glm::ivec4(0);
    if (!sprite) {
        const glm::vec2 ex = corners[1] - corners[0], ey = corners[3] - corners[0];
        if (!(std::abs(ex.y) < 1e-3f && std::abs(ey.x) < 1e-3f)) return glm::ivec4(0);
        const glm::vec4 b = quadBounds(corners);
        return surelyInside(b.x, b.y, b.z, b.w);
    }
    Tex scratch;
    const Tex* t = m.madeTexture(sprite, rasterPx, scratch);
    if (!t || !t->tex || !t->opaque) return glm::ivec4(0);
    const Impl::Placement p = m.place(*t, uv, corners);
    if (p.kind == Impl::Placement::Copy)
        return glm::ivec4(p.dst.x, p.dst.y, p.dst.x + p.dst.w, p.dst.y + p.dst.h);
    if (p.kind == Impl::Placement::CopyF)
        return surelyInside(p.dstF.x, p.dstF.y, p.dstF.w, p.dstF.h);
    return glm::ivec4(0);
}

glm::ivec4 SdlRenderBackend::slicedOpaqueArea(const Sprite* sprite, glm::vec2 rasterPx,
                                              std::span<const SlicePart> parts, Color c) {
    Impl& m = *impl_;
    // Only the one composed copy drawSliced() makes is known opaque as a whole.
    if (byte(c.a) != 255 || !sprite) return glm::ivec4(0);
    Tex scratch;
    SliceKey key;
    SDL_Rect at{};
    const Tex* src = m.madeTexture(sprite, rasterPx, scratch);
    if (!src || !m.sliceLayout(sprite, *src, parts, key, at)) return glm::ivec4(0);
    const auto it = m.slices.find(key);
    if (it == m.slices.end() || !it->second.opaque) return glm::ivec4(0);
    return glm::ivec4(at.x, at.y, at.x + at.w, at.y + at.h);
}

std::span<const glm::vec4> SdlRenderBackend::standInAreas() const {
    return impl_->standInRects;
}

void SdlRenderBackend::endFrame() {
    Impl& m = *impl_;
    SDL_RenderSetClipRect(m.r, nullptr);
    m.clipEmpty = false;
    if (!m.pendingShots.empty()) {
        auto shots = std::move(m.pendingShots);
        m.pendingShots.clear();
        for (const auto& p : shots) {
            // Read before presenting: the presented buffer is undefined afterwards.
            const glm::vec4 v = screen().view;
            SDL_Rect rect{int(v.x), int(v.y), int(v.z), int(v.w)};
            SDL_Surface* s =
                SDL_CreateRGBSurfaceWithFormat(0, rect.w, rect.h, 32, SDL_PIXELFORMAT_ARGB8888);
            bool ok = s &&
                      SDL_RenderReadPixels(m.r, &rect, SDL_PIXELFORMAT_ARGB8888, s->pixels,
                                           s->pitch) == 0 &&
                      IMG_SavePNG(s, p.c_str()) == 0;
            if (!ok) log().error("Screenshot " + p + " failed: " + SDL_GetError());
            if (s) SDL_FreeSurface(s);
        }
    }
    m.hasArea = false;
    if (m.window && m.keep == Impl::Keep::Canvas && m.canvas) {
        SDL_SetRenderTarget(m.r, nullptr);
        SDL_RenderCopy(m.r, m.canvas, nullptr, nullptr);
    } else if (m.window) {
        m.markKept();
    }
    SDL_RenderPresent(m.r);
    m.kept = !m.window || (m.keep == Impl::Keep::Canvas ? m.canvas != nullptr
                                                        : m.keep == Impl::Keep::Direct ||
                                                              m.keep == Impl::Keep::Promised);
#ifdef __EMSCRIPTEN__
    if (m.keep == Impl::Keep::Promised) m.resets = canvasResets();
#endif
    m.quick = false;
    m.dropAhead();
    m.evict();
}

void SdlRenderBackend::setClip(const glm::vec4* rect) {
    Impl& m = *impl_;
    if (!rect) {
        m.applyClip(nullptr);
        return;
    }
    const int x0 = int(std::floor(rect->x)), y0 = int(std::floor(rect->y));
    const int x1 = int(std::ceil(rect->x + rect->z)), y1 = int(std::ceil(rect->y + rect->w));
    m.clipEmpty = x1 <= x0 || y1 <= y0;
    if (m.clipEmpty) return;
    const SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
    m.applyClip(&r);
}

void SdlRenderBackend::fillRect(const glm::vec4& rect, Color c) {
    Impl& m = *impl_;
    if (m.clipEmpty) return;
    // An opaque fill replaces what is below: no blending (a full-screen clear blended costs
    // ten times as much in software).
    const Uint8 a = byte(c.a);
    if (a == 0) return;
    SDL_SetRenderDrawBlendMode(m.r, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(m.r, byte(c.r), byte(c.g), byte(c.b), a);
    const SDL_FRect r{rect.x, rect.y, rect.z, rect.w};
    SDL_RenderFillRectF(m.r, &r);
}

void SdlRenderBackend::drawSprite(const Sprite* sprite, glm::vec2 rasterPx, const glm::vec4& uv,
                                  const Quad& corners, Color c) {
    Impl& m = *impl_;
    if (!sprite) {
        const glm::vec2 ex = corners[1] - corners[0], ey = corners[3] - corners[0];
        if (std::abs(ex.y) < 1e-3f && std::abs(ey.x) < 1e-3f) {
            fillRect(quadBounds(corners), c);  // the common case: an upright plain rectangle
            return;
        }
    }
    Tex scratch;
    const int standIns = m.standIns;
    if (const Tex* t = m.texture(sprite, rasterPx, scratch)) m.quad(*t, uv, corners, c);
    if (m.standIns != standIns) m.standInRects.push_back(quadBounds(corners));
}

void SdlRenderBackend::drawSliced(const Sprite* sprite, glm::vec2 rasterPx,
                                  std::span<const SlicePart> parts, Color c) {
    Impl& m = *impl_;
    // One unscaled copy instead of nine scaled ones, and no resampling cut by a clip.
    if (!m.clipEmpty && sprite) {
        Tex scratch;
        const int standIns = m.standIns;
        const Tex* src = m.texture(sprite, rasterPx, scratch);
        SliceKey key;
        SDL_Rect at{};
        if (m.standIns == standIns && src && m.sliceLayout(sprite, *src, parts, key, at))
            if (const Tex* t = m.composed(key, *src, at)) {
                m.modulate(t->tex, c);
                const bool copy = t->opaque && byte(c.a) == 255;
                if (copy) SDL_SetTextureBlendMode(t->tex, SDL_BLENDMODE_NONE);
                SDL_RenderCopy(m.r, t->tex, nullptr, &at);
                if (copy) SDL_SetTextureBlendMode(t->tex, SDL_BLENDMODE_BLEND);
                return;
            }
        if (m.standIns != standIns) m.standIns = standIns;  // counted again below
    }
    RenderBackend::drawSliced(sprite, rasterPx, parts, c);
}

bool SdlRenderBackend::slicedClipSensitive(const Sprite* sprite, glm::vec2 rasterPx,
                                           std::span<const SlicePart> parts) {
    Impl& m = *impl_;
    Tex scratch;
    SliceKey key;
    SDL_Rect at{};
    if (m.software && sprite)
        if (const Tex* src = m.madeTexture(sprite, rasterPx, scratch))
            if (m.sliceLayout(sprite, *src, parts, key, at) && m.slices.count(key)) return false;
    return RenderBackend::slicedClipSensitive(sprite, rasterPx, parts);
}

void SdlRenderBackend::drawTriangles(const Sprite* sprite, glm::vec2 rasterPx,
                                     std::span<const Vertex> vertices, Color c) {
    Impl& m = *impl_;
    if (m.clipEmpty || vertices.empty()) return;
    SDL_Texture* tex = nullptr;
    Tex scratch;
    if (sprite) {
        const int standIns = m.standIns;
        const Tex* t = m.texture(sprite, rasterPx, scratch);
        tex = t ? t->tex : nullptr;
        if (tex) m.modulate(tex, Color{});
        if (m.standIns != standIns) {
            glm::vec2 lo = vertices[0].pos, hi = vertices[0].pos;
            for (const Vertex& p : vertices) {
                lo = glm::min(lo, p.pos);
                hi = glm::max(hi, p.pos);
            }
            m.standInRects.push_back(glm::vec4(lo, hi - lo));
        }
    }
    const SDL_Color col{byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    // Untextured geometry blends by the draw mode, which opaque fills leave off.
    if (!tex)
        SDL_SetRenderDrawBlendMode(m.r, col.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    std::vector<SDL_Vertex> v;
    v.reserve(vertices.size());
    for (const auto& p : vertices)
        v.push_back(SDL_Vertex{SDL_FPoint{p.pos.x, p.pos.y}, col, SDL_FPoint{p.uv.x, p.uv.y}});
    SDL_RenderGeometry(m.r, tex, v.data(), int(v.size()), nullptr, 0);
}

// The texture of `text` and the quad it is drawn on; nullptr when it draws nothing.
const SdlRenderBackend::Impl::TextTex* SdlRenderBackend::Impl::text(const Font* font,
                                                                    float pxSize,
                                                                    std::string_view str,
                                                                    TextAlign align,
                                                                    const Quad& rect) {
    if (str.empty()) return nullptr;
    if (!font) {
        reportOnce("font:none", "Text: no font to draw with");
        return nullptr;
    }
    const int px = std::clamp(int(std::lround(pxSize)), 1, 1000);
    const glm::vec2 ex = rect[1] - rect[0], ey = rect[3] - rect[0];
    const float w = glm::length(ex), h = glm::length(ey);
    if (w < 1.0f || h < 1.0f) return nullptr;
    // The text arrives laid out (fitText): lines break at its own line breaks only. Letting
    // SDL_ttf wrap at the box width as well broke some lines a word early, leaving one-word lines.
    const int wrap = 0;
    const int col = int(align) % 3;  // 0 left, 1 centre, 2 right
    const int row = int(align) / 3;  // 0 upper, 1 middle, 2 lower
    const std::string& file = fileFor(font, str);
    std::string key = file + '\x1f' + std::to_string(px) + '\x1f' + std::to_string(wrap) +
                      '\x1f' + std::to_string(col) + '\x1f' + std::string(str);
    Tex* t = nullptr;
    if (auto it = texts.find(key); it != texts.end()) {
        t = &it->second;
    } else {
        TTF_Font* tf = this->font(file, font->ref, px);
        if (!tf) return nullptr;
        TTF_SetFontWrappedAlign(tf, col == 0   ? TTF_WRAPPED_ALIGN_LEFT
                                    : col == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                               : TTF_WRAPPED_ALIGN_RIGHT);
        const std::string s(str);
        SDL_Surface* surf =
            TTF_RenderUTF8_Blended_Wrapped(tf, s.c_str(), SDL_Color{255, 255, 255, 255}, wrap);
        if (!surf) {
            reportOnce("text:" + s, "Text '" + s + "' cannot be drawn: " + TTF_GetError());
            return nullptr;
        }
        Tex nt;
        nt.tex = fromSurface(surf, &nt.bytes);
        nt.w = surf->w;
        nt.h = surf->h;
        SDL_FreeSurface(surf);
        if (!nt.tex) return nullptr;
        t = &texts.emplace(std::move(key), nt).first->second;
    }
    t->lastUsed = frame;
    const glm::vec2 ux = ex / w, uy = ey / h;
    const float tw = float(t->w), th = float(t->h);
    const float ox = col == 0 ? 0.0f : col == 1 ? (w - tw) * 0.5f : w - tw;
    const float oy = row == 0 ? 0.0f : row == 1 ? (h - th) * 0.5f : h - th;
    const glm::vec2 o = rect[0] + ux * ox + uy * oy;
    lastText = TextTex{t, Quad{o, o + ux * tw, o + ux * tw + uy * th, o + uy * th}};
    return &lastText;
}

void SdlRenderBackend::drawText(const Font* font, float pxSize, std::string_view text,
                                TextAlign align, const Quad& rect, Color c) {
    Impl& m = *impl_;
    if (m.clipEmpty) return;
    if (const Impl::TextTex* t = m.text(font, pxSize, text, align, rect))
        m.quad(*t->tex, glm::vec4(0, 0, 1, 1), t->quad, c);
}

std::optional<glm::vec4> SdlRenderBackend::textBounds(const Font* font, float pxSize,
                                                      std::string_view text, TextAlign align,
                                                      const Quad& rect) {
    const Impl::TextTex* t = impl_->text(font, pxSize, text, align, rect);
    return t ? quadBounds(t->quad) : glm::vec4(0.0f);
}

TextLayout SdlRenderBackend::fitText(const Font* font, float maxPx, float minPx,
                                     std::string_view text, glm::vec2 box) {
    Impl& m = *impl_;
    if (!font || text.empty()) return {maxPx, std::string(text), true};
    const std::string& file = m.fileFor(font, text);
    std::string key = file + '\x1f' + std::to_string(std::lround(maxPx)) + '\x1f' +
                      std::to_string(std::lround(minPx)) + '\x1f' +
                      std::to_string(std::lround(box.x)) + '\x1f' +
                      std::to_string(std::lround(box.y)) + '\x1f' + std::string(text);
    if (auto it = m.layouts.find(key); it != m.layouts.end()) return it->second;
    // Texts set by code (clocks, counters) keep coming; an old layout is cheap to redo.
    if (m.layouts.size() > 4096) m.layouts.clear();
    auto px = [](float p) { return std::clamp(int(std::lround(p)), 1, 1000); };
    TextMeasure measure;
    measure.width = [&](float p, std::string_view line) {
        TTF_Font* tf = m.font(file, font->ref, px(p));
        int w = 0, h = 0;
        const std::string str(line);
        if (!tf || TTF_SizeUTF8(tf, str.c_str(), &w, &h) != 0) return 0.0f;
        return float(w);
    };
    measure.height = [&](float p) {
        TTF_Font* tf = m.font(file, font->ref, px(p));
        return tf ? float(TTF_FontHeight(tf)) : 0.0f;
    };
    measure.lineSkip = [&](float p) {
        TTF_Font* tf = m.font(file, font->ref, px(p));
        return tf ? float(TTF_FontLineSkip(tf)) : 0.0f;
    };
    TextLayout out = layoutText(text, box, maxPx, minPx, measure);
    m.layouts.emplace(std::move(key), out);
    return out;
}

std::u32string SdlRenderBackend::missingGlyphs(const Font* font, std::string_view text) {
    std::u32string missing;
    TTF_Font* tf = impl_->font(font, 32);
    if (!tf) return std::u32string(1, U'?');
    for (char32_t cp : codepoints(text))
        if (cp != U'\n' && (cp == kBadUtf8 || !TTF_GlyphIsProvided32(tf, Uint32(cp))))
            missing.push_back(cp);
    return missing;
}

bool SdlRenderBackend::screenshot(const std::string& path) {
    Impl& m = *impl_;
    if (!m.target) {
        m.pendingShots.push_back(path);
        return true;
    }
    SDL_RenderFlush(m.r);
    const glm::vec4 v = screen().view;
    SDL_Rect rect{int(std::lround(v.x)), int(std::lround(v.y)), int(std::lround(v.z)),
                  int(std::lround(v.w))};
    SDL_Surface* out =
        SDL_CreateRGBSurfaceWithFormat(0, rect.w, rect.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) {
        log().error("Screenshot " + path + " failed: " + SDL_GetError());
        return false;
    }
    SDL_SetSurfaceBlendMode(m.target, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(m.target, &rect, out, nullptr);
    const bool ok = IMG_SavePNG(out, path.c_str()) == 0;
    if (!ok) log().error("Screenshot " + path + " failed: " + IMG_GetError());
    SDL_FreeSurface(out);
    return ok;
}

}  // namespace platform
