#include "platform/app/web/BrowserLoop.h"

#ifdef __EMSCRIPTEN__

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <utility>

#include "platform/render/Screen.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

std::function<void()>& loopStep() {
    static std::function<void()> step;
    return step;
}

int gTicks = 0;
double gWorkMs = 0;  // time spent in the game's steps, for the benchmark
std::function<std::string()> gScene;
std::function<std::string(const std::string&)> gState;
std::function<std::string()> gQuickCopy;

// The page's stamp of the folder (generation, checksums), written by the page with every write
// to IndexedDB: not a store, so it is no reason for another write.
constexpr const char* kStampName = "stores.stamp";

// The page's safe-area insets (notches, rounded corners: CSS env(safe-area-inset-*)) in drawn
// pixels, as the screen keeps them.
void followSafeArea() {
    double ltrb[4] = {0, 0, 0, 0};
    EM_ASM(
        {
            if (!Module.hospitalSafeArea) return;
            const v = Module.hospitalSafeArea();
            for (let i = 0; i < 4; i++) HEAPF64[($0 >> 3) + i] = v[i];
        },
        ltrb);
    platform::screen().setSafeArea(glm::vec4(float(ltrb[0]), float(ltrb[1]), float(ltrb[2]),
                                             float(ltrb[3])));
}

void tick() {
    const double start = emscripten_get_now();
    followSafeArea();
    if (auto& s = loopStep()) s();
    gWorkMs += emscripten_get_now() - start;
    ++gTicks;
}

// The stores' files at the folder's top (not the raster cache below it, which goes along with
// the next write): the newest modification time and how many there are.
std::pair<double, int> storeFingerprint(const std::string& dir) {
    double newest = 0;
    int count = 0;
    std::error_code ec;
    for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        if (it->path().filename() == kStampName) continue;
        struct stat st {};
        if (stat(it->path().c_str(), &st) != 0) continue;
        ++count;
        const double t = double(st.st_mtim.tv_sec) + double(st.st_mtim.tv_nsec) * 1e-9;
        if (t > newest) newest = t;
    }
    return {newest, count};
}

}  // namespace

void runBrowserLoop(std::function<void()> step) {
    loopStep() = std::move(step);
    // 0 frames per second: the browser's animation frames. Returns at once, so main() ends and
    // the page stays alive (the runtime is kept).
    emscripten_set_main_loop(tick, 0, 0);
}

void setBrowserSceneSource(std::function<std::string()> activeScene) {
    gScene = std::move(activeScene);
}

void setBrowserStateSource(std::function<std::string(const std::string&)> state) {
    gState = std::move(state);
}

void setBrowserQuickCopySource(std::function<std::string()> settingsJson) {
    gQuickCopy = std::move(settingsJson);
}

std::string takeBrowserQuickCopy() {
    char* text = reinterpret_cast<char*>(EM_ASM_INT({
        const v = Module.hospitalRestore;
        delete Module.hospitalRestore;
        return typeof v === 'string' ? allocateUTF8(v) : 0;
    }));
    if (!text) return {};
    std::string out(text);
    free(text);
    return out;
}

std::string browserDataDir() {
    return "/data";
}

void persistBrowserStore(bool force) {
    static std::pair<double, int> written{-1, -1};
    // A removed file (a committed journal) changes the count without a newer time.
    const auto now = storeFingerprint(browserDataDir());
    if (!force && now == written) return;
    written = now;
    EM_ASM({
        if (Module.hospitalPersist) Module.hospitalPersist();
    });
}

std::string browserQuery(const std::string& name) {
    char* value = reinterpret_cast<char*>(EM_ASM_INT(
        {
            const params = new URLSearchParams(location.search);
            const v = params.get(UTF8ToString($0));
            return v === null ? 0 : allocateUTF8(v);
        },
        name.c_str()));
    if (!value) return {};
    std::string out(value);
    free(value);
    return out;
}

}  // namespace platform

// Called by the page.
extern "C" {

// Animation frames the game has run (the page's loading cover waits for the first).
EMSCRIPTEN_KEEPALIVE int hospital_frames() {
    return platform::gTicks;
}

// Milliseconds the game's steps took in all (the benchmark divides by the frames).
EMSCRIPTEN_KEEPALIVE double hospital_work_ms() {
    return platform::gWorkMs;
}

// The active scene's name ("" before the first).
EMSCRIPTEN_KEEPALIVE const char* hospital_scene() {
    static std::string name;
    name = platform::gScene ? platform::gScene() : std::string();
    return name.c_str();
}

// The game's state as JSON ("{}" before the loop runs); tests read time, objects, the network
// and where an object is on the screen (`path` non-empty).
EMSCRIPTEN_KEEPALIVE const char* hospital_state(const char* path) {
    static std::string text;
    text = platform::gState ? platform::gState(path ? path : "") : std::string("{}");
    return text.c_str();
}

// The settings as JSON for the page's quick copy ("" while no store is open: not an empty one).
EMSCRIPTEN_KEEPALIVE const char* hospital_quick_copy() {
    static std::string text;
    text = platform::gQuickCopy ? platform::gQuickCopy() : std::string();
    return text.c_str();
}

// A point of the game's 1500 x 1000 reference view in the page's CSS pixels (axis 0: x, 1: y),
// so that tests tap where a script would.
EMSCRIPTEN_KEEPALIVE double hospital_reference_to_page(double x, double y, int axis) {
    const glm::vec2 px = platform::screen().fromReference(glm::vec2(float(x), float(y)));
    const double ratio = emscripten_get_device_pixel_ratio();
    return (axis == 0 ? px.x : px.y) / (ratio > 0 ? ratio : 1.0);
}

// The browser's back gesture: the same key a phone's back button sends, through the input layer.
EMSCRIPTEN_KEEPALIVE void hospital_back() {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event e{};
        e.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = SDLK_AC_BACK;
        e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
        SDL_PushEvent(&e);
    }
}

}

#else

namespace platform {

void runBrowserLoop(std::function<void()>) {}
void setBrowserSceneSource(std::function<std::string()>) {}
void setBrowserStateSource(std::function<std::string(const std::string&)>) {}
void setBrowserQuickCopySource(std::function<std::string()>) {}
std::string takeBrowserQuickCopy() {
    return {};
}
std::string browserDataDir() {
    return {};
}
void persistBrowserStore(bool) {}
std::string browserQuery(const std::string&) {
    return {};
}

}  // namespace platform

#endif
