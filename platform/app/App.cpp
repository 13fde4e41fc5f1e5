#include "platform/app/App.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <span>
#include <algorithm>
#include <thread>
#include <tuple>
#include <vector>

#include "platform/ads/local/LocalAdsSdk.h"
#include "platform/analytics/local/SqliteAnalytics.h"
#include "platform/anim/Animations.h"
#include "platform/app/Dump.h"
#include "platform/app/EngineKinds.h"
#include "platform/app/Monkey.h"
#include "platform/app/Script.h"
#include "platform/app/ScriptRunner.h"
#include "platform/app/ServicesOverlay.h"
#include "platform/app/sdl/EventPump.h"
#include "platform/app/web/BrowserLoop.h"
#include "platform/audio/Audio.h"
#include "platform/core/Runtime.h"
#include "platform/device/local/LocalDevice.h"
#include "platform/device/sdl/SdlDeviceServices.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/rate/RatePopup.h"
#include "platform/render/Canvas.h"
#include "platform/render/Geometry.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/UiEvents.h"
#include "platform/render/sdl/SdlRenderBackend.h"
#include "platform/settings/SettingsCopy.h"
#include "platform/settings/SettingsStore.h"
#include "platform/text/Strings.h"
#include "platform/text/sdl/SdlLocaleSource.h"
#include "platform/tween/Tweens.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

constexpr float kHeadlessStep = 1.0f / 60.0f;

// Removes only the files this game keeps in its data folder, never anything else there.
void clearDataFolder(const std::string& dir) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return;
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        const std::string name = e.path().filename().string();
        if (name.rfind("settings.db", 0) == 0 || name.rfind("analytics.sqlite", 0) == 0)
            fs::remove(e.path(), ec);
    }
}

// An installed package keeps its data beside the binary; a build tree reads the source tree's.
std::optional<fs::path> dataBesideBinary() {
    std::error_code ec;
    const fs::path dir = fs::read_symlink("/proc/self/exe", ec).parent_path();
    if (ec || dir.empty()) return std::nullopt;
    if (fs::is_directory(dir / "assets", ec) && fs::is_directory(dir / "scenes", ec)) return dir;
    return std::nullopt;
}

}  // namespace

bool isPlayersRun(const AppOptions& o) {
    return !o.headless && o.script.empty() && o.monkeyEvents < 0 && o.demoDir.empty();
}

uint64_t unguessableSeed(const AppOptions& o) {
    if (!isPlayersRun(o)) return o.seed;
    uint64_t seed = uint64_t(std::chrono::system_clock::now().time_since_epoch().count()) ^
                    (uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()) << 17);
    try {
        std::random_device entropy;
        seed ^= (uint64_t(entropy()) << 32) ^ uint64_t(entropy());
    } catch (const std::exception&) {
        // No entropy source: the clocks alone still differ from one start to the next.
    }
    return seed;
}

struct AppInstance::Impl {
    AppOptions opt;
    const GameSetup& setup;
    Runtime rt;
    std::string dataDir;
    Input* input = nullptr;
    PhysicsWorld* physics = nullptr;
    Renderer* renderer = nullptr;
    SdlRenderBackend* sdl = nullptr;
    LocalDevice* device = nullptr;
    LocalAdsSdk* ads = nullptr;
    SqliteAnalytics* analytics = nullptr;
    Audio* audio = nullptr;
    bool quit = false;
    bool background = false;  // minimised or hidden: time stands still
    double lastClock = 0;

    std::vector<ScriptCommand> script;  // --script's commands, read before start
    bool firstFrameReported = false;
    bool audioDeviceDue = false;  // the sound device opens after the first presented frame

    Impl(AppOptions o, const GameSetup& s) : opt(std::move(o)), setup(s), rt(opt.seed) {}

    bool start() {
        if (opt.clock) rt.time().setLocalClock(*opt.clock);
        rt.log().setSink([](const LogLine& l) {
            static const bool verbose = std::getenv("HOSPITAL_LOG_DEBUG") != nullptr;
            if (l.level == LogLevel::Error || verbose)
                std::cerr << (l.level == LogLevel::Error ? "error: " : "debug: ") << l.text << "\n";
        });
        if (const auto packaged = dataBesideBinary()) {
            if (!std::getenv("HOSPITAL_ASSETS")) rt.assets().setRoot((*packaged / "assets").string());
            rt.setSceneFolder((*packaged / "scenes").string());
        }
        dataDir = opt.dataDir.empty() ? defaultDataDir() : opt.dataDir;
        std::error_code ec;
        fs::create_directories(dataDir, ec);
        if (opt.freshData) clearDataFolder(dataDir);
        if (auto store =
                openSqliteSettingsStore((fs::path(dataDir) / "settings.db").string(), rt.log()))
            platform::installSettings(rt, std::move(store));
        else
            rt.log().error("Settings are kept in memory only: no store could be opened in " +
                           dataDir);
        restoreBrowserQuickCopy();

        // Backends are chosen here, once.
        auto dev = std::make_unique<LocalDevice>();
        device = dev.get();
        if (opt.offline)
            device->setForcedReachability(NetworkReachability::NotReachable);
        else if (opt.headless)
            device->setForcedReachability(
                NetworkReachability::ViaLocalAreaNetwork);  // same on every machine
        device->unguessable().seed(unguessableSeed(opt));
        rt.addSubsystem(std::move(dev));

        LocalAdsConfig adsConfig;
        adsConfig.seed = opt.seed;
        adsConfig.online = [this] {
            return device->reachability() != NetworkReachability::NotReachable;
        };
        auto adsSdk = std::make_unique<LocalAdsSdk>(adsConfig);
        ads = adsSdk.get();
        rt.addSubsystem(std::move(adsSdk));

        if (auto an = SqliteAnalytics::open(analyticsQueuePath(dataDir), rt.log())) {
            analytics = an.get();
            rt.addSubsystem(std::move(an));
        }

        input = rt.addSubsystem(std::make_unique<Input>());
        // The back key closes a full-screen advert before the game sees it.
        input->setBackTaker([this] { return ads && ads->close(); });
        physics = rt.addSubsystem(std::make_unique<PhysicsWorld>());
        // The ray cast breaks ties between equally near colliders by what is drawn on top.
        physics->setDrawOrderKeys(
            [keys = std::vector<DrawOrderKey>()](std::span<const SceneObject* const> objs,
                                                 std::span<int64_t> out) mutable {
                keys.resize(objs.size());
                drawOrderKeys(objs, keys);
                for (std::size_t i = 0; i < objs.size(); ++i)
                    out[i] = (int64_t(keys[i].band) << 56) + (int64_t(keys[i].order) << 32) +
                             int64_t(keys[i].tie & 0xffffffffu);
            });
        auto ui = std::make_unique<UiEvents>();
        ui->setPointerSource([this] {
            return PointerSample{input->held(), input->position(), input->repressedThisFrame()};
        });
        ui->setOtherTapSource([this] {
            std::vector<OtherTap> taps;
            for (const Input::Tap& t : input->otherTaps()) taps.push_back({t.px, t.frames});
            return taps;
        });
        UiEvents* uiRaw = rt.addSubsystem(std::move(ui));
        input->setLayeredUiBlocker(
            [uiRaw](glm::vec2 px, const Camera* over) { return uiRaw->blocksPointer(px, over); });
        rt.addSubsystem(std::make_unique<Tweens>());
        rt.addSubsystem(std::make_unique<Animations>());
        // Opening the device and decoding the first scene's music (45 ms of a 170 ms start in
        // a window) are not needed for the first frame: sounds start on the silent backend and
        // move to the device once that frame is on the screen. Headless runs stay silent.
        audio = rt.addSubsystem(std::make_unique<Audio>(openAudioBackend(true, rt.log())));
        audioDeviceDue = !opt.headless;

        SdlRenderOptions ro;
        ro.headless = opt.headless;
        ro.title = setup.title;
        ro.rasterCacheDir = (fs::path(dataDir) / "raster-cache").string();
        if (!opt.sizes.empty()) std::tie(ro.width, ro.height) = opt.sizes.front();
        auto backend = SdlRenderBackend::create(ro);
        sdl = backend.get();
        if (!backend) rt.log().error("No display: nothing will be drawn");
        renderer = rt.addSubsystem(std::make_unique<Renderer>(std::move(backend)));
        // Software drawing costs tens of milliseconds a frame; headless runs draw only when a
        // picture is asked for (the overlay hooks still run every frame).
        if (opt.headless && !opt.draw) renderer->setDrawEveryFrame(false);
        screen().setWindow({float(ro.width), float(ro.height)});
        screen().setSafeArea(
            {opt.safeArea[0], opt.safeArea[1], opt.safeArea[2], opt.safeArea[3]});
        if (!opt.headless && device) attachSdlDeviceServices(*device);

        if (!addStrings()) return false;
        registerEngineKinds(rt.registry());
        rt.registry().add<ServicesOverlay>("ServicesOverlay");
        if (setup.registerKinds) setup.registerKinds(rt.registry());
        if (setup.onStart) setup.onStart(rt);
        if (!opt.adAudience.empty() && setup.setAdAudience) setup.setAdAudience(rt, opt.adAudience);

        std::string first = opt.scene.empty() ? setup.firstScene : opt.scene;
        // A script that opens with `load SCENE` starts there instead of the first scene.
        if (opt.scene.empty() && !script.empty() && script.front().name == "load")
            first = script.front().args[0];
        if (!rt.loadScene(first)) {
            // The loader logged why; a game that can still show its menu does.
            const std::string& fallback = setup.fallbackScene;
            if (fallback.empty() || fallback == first || !rt.loadScene(fallback)) {
                std::cerr << "cannot start: scene '" << first << "' did not load\n";
                return false;
            }
            rt.log().debug("Scene '" + first + "' did not load: started in '" + fallback + "'");
        }
        // The services' own drawing lives on an object that survives every scene load.
        SceneObject& services = rt.createObject("DeviceServices");
        auto* overlay = services.addComponent<ServicesOverlay>();
        overlay->ads = ads;
        overlay->rate = rt.subsystem<RatePopup>();
        services.markPersistent();
        return true;
    }

    // The texts' language; the web page may have passed the browser's list as an override.
    bool addStrings() {
        const std::string dir = (fs::path(rt.assets().root()) / "strings").string();
        std::vector<std::string> have = availableLanguages(dir);
        Strings::Table builtIn;
        std::string error;
        if (!setup.englishTexts.empty() &&
            !parseStringTable(setup.englishTexts, builtIn, error))
            rt.log().error("The built-in English texts " + error);
        // English is always there: the program carries it.
        if (!builtIn.empty() &&
            std::find(have.begin(), have.end(), Strings::kFallback) == have.end())
            have.insert(std::lower_bound(have.begin(), have.end(), Strings::kFallback),
                        Strings::kFallback);
        const SdlLocaleSource sdlLocales;
        const LocaleSource* device = localeSourceOverride();
        const std::optional<std::string> lang =
            chooseLanguage(opt.lang, opt.headless, device ? *device : sdlLocales, have);
        if (!lang) {
            std::string list;
            for (const auto& l : have) list += (list.empty() ? "" : ", ") + l;
            std::cerr << "cannot start: no texts in language '" << opt.lang << "' (there are: "
                      << list << ")\n";
            return false;
        }
        rt.log().debug("Language " + *lang);
        rt.addSubsystem(Strings::load(dir, *lang, rt.log(), builtIn));
        return true;
    }

    // A press that lands on a service's panel (a house advert, the rate popup) is theirs.
    bool servicesTakePress(glm::vec2 px) {
        const glm::vec2 ref = screen().toReference(px);
        if (ads) {
            const HouseAdView v = ads->houseAdView();
            if (ads->tap(v.fullScreen ? ref : bannerReference(v.bannerRect, px))) return true;
        }
        if (auto* rate = rt.subsystem<RatePopup>(); rate && rate->view().visible) {
            rate->tap(ref);
            return true;
        }
        return false;
    }

    void frame(float dt) {
        // The game switches multi-touch through the device; the input layer follows it.
        if (device && input && input->multiTouchEnabled() != device->multiTouchEnabled())
            input->setMultiTouchEnabled(device->multiTouchEnabled());
        rt.frame(dt);
        if (opt.reportFirstFrame && !firstFrameReported && renderer &&
            renderer->framesDrawn() > 0) {
            // Read by the start-up benchmark against its own clock reading at launch.
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                std::chrono::steady_clock::now().time_since_epoch())
                                .count();
            std::cout << "first frame drawn " << ns << std::endl;
            firstFrameReported = true;
        }
        if (audioDeviceDue && (!sdl || renderer->framesDrawn() > 0)) {
            audioDeviceDue = false;
            audio->setBackend(openAudioBackend(false, rt.log()));
        }
        if (device && device->quitRequested()) quit = true;
    }

    ScriptHost scriptHost() {
        ScriptHost h;
        h.press = [this](glm::vec2 px) {
            if (!servicesTakePress(px)) input->injectPress(px);
        };
        h.move = [this](glm::vec2 px) { input->injectMove(px); };
        h.release = [this] { input->injectRelease(); };
        // Fingers 1 and up touch alongside the pointer (finger 0).
        h.fingerDown = [this](int finger, glm::vec2 px) { input->injectTouchDown(finger, px); };
        h.fingerMove = [this](int finger, glm::vec2 px) { input->injectTouchMove(finger, px); };
        h.fingerUp = [this](int finger) { input->injectTouchUp(finger); };
        h.back = [this] { input->injectBack(); };
        h.frame = [this] { frame(kHeadlessStep); };
        h.screenshot = [this](const std::string& path) {
            return renderer && renderer->screenshot(path);
        };
        h.resize = [this](int w, int hgt) { return resize(w, hgt); };
        h.setOffline = [this](bool off) {
            device->setForcedReachability(off ? NetworkReachability::NotReachable
                                              : NetworkReachability::ViaLocalAreaNetwork);
        };
        h.soundPlaying = [this](const std::string& name) {
            return audio && audio->isPlaying(name);
        };
        h.eventSent = [this](const std::string& name, const std::string& key,
                             const std::string& value) {
            if (!analytics) return false;
            for (const auto& e : analytics->queued()) {
                if (e.name != name) continue;
                auto it = e.params.find(key);
                if (it != e.params.end() && it->second.is_string() &&
                    it->second.get<std::string>() == value)
                    return true;
            }
            return false;
        };
        h.testHooks = opt.testHooks;
        h.dumpExtras = [this](Json& out) {
            Json sounds = Json::array();
            if (audio)
                for (const auto& s : audio->playing())
                    sounds.push_back({{"clip", s.clip},
                                      {"object", s.object},
                                      {"loop", s.loop},
                                      {"oneShot", s.oneShot}});
            out["sounds"] = std::move(sounds);
            Json events = Json::array();
            if (analytics)
                for (const auto& e : analytics->queued())
                    events.push_back({{"name", e.name}, {"params", e.params}});
            out["analytics"] = std::move(events);
            if (ads) out["adverts"] = ads->record();
        };
        return h;
    }

    // Reads --script's file; false with its one error line on stderr.
    bool readScript() {
        if (opt.script.empty()) return true;
        auto parsed = parseScriptFile(opt.script);
        if (!parsed.error.empty()) {
            std::cerr << parsed.error << "\n";
            return false;
        }
        script = std::move(parsed.commands);
        return true;
    }

    int runScript() {
        const char* out = std::getenv("HOSPITAL_SCRIPT_OUT");
        ScriptRunner runner(rt, scriptHost(), out && *out ? out : fs::current_path().string());
        return runner.run(script, opt.script);
    }

    int runMonkey() {
        MonkeyConfig cfg;
        cfg.events = opt.monkeyEvents;
        cfg.seed = opt.seed;
        cfg.startScene = rt.activeSceneName();
        cfg.focusScene = opt.monkeyFocus;
        cfg.prelude = script;
        const std::string allow =
            opt.monkeyAllow.empty()
                ? std::string(HOSPITAL_SOURCE_DIR) + "/tests/robustness/allowed_errors.txt"
                : opt.monkeyAllow;
        std::string error;
        auto patterns = readPatternFile(allow, &error);
        if (!patterns) {
            std::cerr << error << "\n";
            return 2;
        }
        cfg.allowedErrors = std::move(*patterns);
        if (setup.allowedLinks) cfg.allowedLinks = setup.allowedLinks();
        cfg.nonNegativeSettings = setup.nonNegativeSettings;
        cfg.tracePath = opt.monkeyTrace;
        // Breaks are reported by the monkey; the allowed lines would only flood the output.
        rt.log().setSink({});
        Monkey monkey(rt, scriptHost(), device, std::move(cfg));
        return monkey.run();
    }

    // The window (or the headless target) takes a new size, as a resize by the player would.
    bool resize(int w, int h) {
        if (sdl) return sdl->resize(w, h);
        screen().setWindow({float(w), float(h)});
        return true;
    }

    int runDemo() {
        std::error_code ec;
        fs::create_directories(opt.demoDir, ec);
        std::vector<std::string> scenes = setup.demoScenes;
        if (scenes.empty()) scenes.push_back(rt.activeSceneName());
        // One size: the files as ever; several: each file says its size.
        const auto sizes = opt.sizes.empty() ? std::vector<std::pair<int, int>>{{1500, 1000}}
                                             : opt.sizes;
        for (const auto& [w, h] : sizes) {
            if (!resize(w, h)) continue;
            int index = 0;
            for (const auto& name : scenes) {
                if (name != rt.activeSceneName() && !rt.loadScene(name)) continue;
                frame(kHeadlessStep);
                if (setup.demoArrived) setup.demoArrived(rt, name);
                for (int i = 1; i < 90; ++i) frame(kHeadlessStep);
                char file[300];
                if (sizes.size() > 1)
                    std::snprintf(file, sizeof file, "%02d-%s-%dx%d.png", ++index, name.c_str(), w,
                                  h);
                else
                    std::snprintf(file, sizeof file, "%02d-%s.png", ++index, name.c_str());
                const std::string path = (fs::path(opt.demoDir) / file).string();
                if (renderer && renderer->screenshot(path)) std::cout << "wrote " << path << "\n";
            }
        }
        return 0;
    }

    int runHeadless() {
        const int frames = opt.frames >= 0 ? opt.frames : 600;
        for (int i = 0; i < frames && !quit; ++i) frame(kHeadlessStep);
        return 0;
    }

    PumpHandlers windowHandlers() {
        PumpHandlers h;
        h.quit = [this] { quit = true; };
        h.resized = [](glm::vec2 size) { screen().setWindow(size); };
        h.servicesTakePress = [this](glm::vec2 px) { return servicesTakePress(px); };
        h.toggleFullscreen = [this] {
            if (sdl) sdl->toggleFullscreen();
        };
        h.exposed = [this] {
            if (renderer) renderer->invalidate();
        };
        h.background = [this](bool on) { setBackground(on); };
        return h;
    }

    // In the background the game's time stops, its sound holds and the stores are written out
    // (a phone may end a background app without a word); back in front it goes on where it was.
    void setBackground(bool on) {
        if (on == background) return;
        background = on;
        if (audio) audio->backend().setDevicePaused(on);
        if (on) persistBrowserStore(true);
        lastClock = realClockSeconds();  // the time away is not played
        if (!on && renderer) renderer->invalidate();
        rt.log().debug(on ? "App in the background" : "App in the foreground");
    }

    // One pass of the windowed loop: events, then a frame of the time since the last one (none
    // in the background). False once the window was closed.
    bool windowStep(const PumpHandlers& h) {
        if (!pumpEvents(*input, h)) return false;
        const double now = realClockSeconds();
        const float dt = float(now - lastClock);
        lastClock = now;
        if (!background) frame(dt);
        persistBrowserStore();
        return true;
    }

    // A player's window shows the device's time; every other run keeps the set clock, so that
    // its frames repeat.
    void showDeviceClock() {
        if (!opt.clock) rt.time().useSystemClock();
    }

    int runWindow() {
        showDeviceClock();
        const PumpHandlers h = windowHandlers();
        // A steady cap at the display's rate whether or not vsync waits, by sleeping. A frame
        // that changed nothing on the screen is not presented, and its wait ends early only for
        // an event (input, the window).
        const int hz = sdl ? sdl->refreshRate() : 0;
        const double period = 1.0 / (hz > 0 ? double(hz) : 60.0);
        lastClock = realClockSeconds();
        const double started = lastClock;
        double due = lastClock;
        uint64_t frames = 0;
        while (!quit) {
            ++frames;
            if (!windowStep(h)) break;
            due = std::max(due + period, realClockSeconds() - period);
            const double wait = due - realClockSeconds();
            if (wait <= 0.0) continue;
            if (background || (renderer && !renderer->presentedLastFrame()))
                waitForEvent(wait);
            else
                std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        }
        if (opt.reportFirstFrame && renderer)
            std::cout << "frames " << frames << " presented " << renderer->framesDrawn()
                      << " seconds " << realClockSeconds() - started << std::endl;
        return 0;
    }

    // The drawn pixel a tap on a canvas object aims at, as the scripted play's click does, then
    // its drawn rectangle's left, top, width and height (its point alone when it has none).
    Json pointOf(const std::string& text) {
        const ObjectPath p = splitObjectPath(text);
        for (Scene* s : rt.scenes()) {
            if (!p.scene.empty() && s->name() != p.scene) continue;
            SceneObject* o = s->findPath(p.path);
            Canvas* canvas = o ? Canvas::rootOf(*o) : nullptr;
            if (!canvas) continue;
            const Affine2 m = objectToPx(*o, canvas->view());
            const glm::vec2 px = m.apply({0, 0});
            const glm::vec4 r = o->hasRect() ? quadBounds(mapRect(m, glm::vec2(0), o->rectSize()))
                                             : glm::vec4(px, 0.0f, 0.0f);
            return Json::array({px.x, px.y, r.x, r.y, r.z, r.w});
        }
        return nullptr;
    }

    // In a browser the page may hold a newer copy of the settings than the folder it loaded
    // (a reload right after a purchase, before IndexedDB had it): it wins before anything reads
    // them. From then on the page copies them at every write.
    void restoreBrowserQuickCopy() {
        if (const std::string copy = takeBrowserQuickCopy(); !copy.empty()) {
            std::string error;
            if (restoreSettingsFromJson(platform::settings(rt), copy, error))
                persistBrowserStore(true);  // both copies as new again, even if nothing changed
            else
                rt.log().error("The quick copy of the settings is not used: " + error);
        }
        setBrowserQuickCopySource([this] { return settingsToJson(platform::settings(rt)); });
        quickCopySource = true;
    }
    bool quickCopySource = false;

    // A scripted play ends with main(), before the page's last write: that write keeps the copy
    // taken here, while the store is still open.
    ~Impl() {
        if (!quickCopySource) return;
        persistBrowserStore(true);
        setBrowserQuickCopySource(nullptr);
    }

    // The browser's animation frames call the same step; this returns at once.
    void runBrowser() {
        showDeviceClock();
        setBrowserSceneSource([this] { return rt.activeSceneName(); });
        setBrowserStateSource([this](const std::string& path) {
            if (!path.empty()) return pointOf(path).dump();
            Json state = dumpRuntime(rt, opt.testHooks);
            state["reachability"] = reachabilityName(platform::device().reachability());
            state["background"] = background;
            return state.dump();
        });
        lastClock = realClockSeconds();
        runBrowserLoop([this, h = windowHandlers()] { windowStep(h); });
    }
};

AppInstance::AppInstance(AppOptions options, const GameSetup& setup)
    : impl_(std::make_unique<Impl>(std::move(options), setup)) {}
AppInstance::~AppInstance() = default;
bool AppInstance::start() {
    return impl_->readScript() && impl_->start();
}
void AppInstance::frame(float dt) {
    impl_->frame(dt);
}
Runtime& AppInstance::runtime() {
    return impl_->rt;
}
Renderer* AppInstance::renderer() {
    return impl_->renderer;
}

int runApp(int argc, char** argv, const GameSetup& setup) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const std::string program = argc > 0 ? fs::path(argv[0]).filename().string() : "hospital";
    auto parsed = parseOptions(args);
    if (!parsed.error.empty()) {
        std::cerr << program << ": " << parsed.error << "\n" << usage(program);
        return 2;
    }
    AppOptions opt = parsed.options;
    if (opt.help) {
        std::cout << usage(program);
        return 0;
    }
    if (opt.printAnalytics) {
        const std::string dir = opt.dataDir.empty() ? defaultDataDir() : opt.dataDir;
        return printAnalyticsQueue(analyticsQueuePath(dir), std::cout, std::cerr);
    }
    // Folders and files the options name, and the script, are checked before anything runs.
    if (const std::string bad = checkOptionPaths(opt); !bad.empty()) {
        std::cerr << program << ": " << bad << "\n";
        return 2;
    }
    if (opt.headless) {
        // No window, no sound card: the offscreen software path, and the same frames every run.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
    }
    try {
#ifdef __EMSCRIPTEN__
        if (opt.monkeyEvents < 0 && opt.script.empty() && opt.demoDir.empty() && !opt.headless) {
            // The page's frames outlive main(), so the app and its setup do too.
            auto* app = new AppInstance::Impl(opt, *new GameSetup(setup));
            if (!app->start()) return 1;
            app->runBrowser();
            return 0;
        }
#endif
        AppInstance::Impl app(opt, setup);
        if (!app.readScript()) return 2;
        if (!app.start()) return 1;
        if (opt.monkeyEvents >= 0) return app.runMonkey();
        if (!opt.script.empty()) return app.runScript();
        if (!opt.demoDir.empty()) return app.runDemo();
        if (opt.headless) return app.runHeadless();
        return app.runWindow();
    } catch (const std::exception& e) {
        std::cerr << program << ": fatal: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace platform
