// Every text a player sees, in every language we ship: the tables agree with the English one,
// the font has a glyph for every character, and each text fits the box it is shown in at a size
// that can still be read (every
// scene loaded in that language, every keyed text, at the screen shapes of phones and tablets),
// as the renderer lays it out. A forced language reaches the texts of a loaded scene.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "helpers/TestRuntime.h"
#include "platform/render/Screen.h"
#include "platform/render/Text.h"
#include "platform/render/sdl/SdlRenderBackend.h"
#include "platform/text/Strings.h"

namespace fs = std::filesystem;
using namespace platform;

namespace {

const std::string kStrings = std::string(HOSPITAL_SOURCE_DIR) + "/assets/strings";
const std::string kScenes = std::string(HOSPITAL_SOURCE_DIR) + "/scenes";

Strings::Table table(const std::string& lang) {
    Strings::Table t;
    std::string error;
    EXPECT_TRUE(readStringTable(kStrings + "/" + lang + ".json", t, error)) << lang << ": " << error;
    return t;
}

std::set<std::string> places(const std::string& text) {
    static const std::regex place("%[1-9]");
    std::set<std::string> out;
    for (std::sregex_iterator it(text.begin(), text.end(), place), end; it != end; ++it)
        out.insert(it->str());
    return out;
}

std::string hex(const std::u32string& cps) {
    std::ostringstream o;
    for (char32_t c : cps) o << " U+" << std::hex << std::uppercase << uint32_t(c);
    return o.str();
}

std::vector<std::string> numberWords(const std::string& list) {
    std::vector<std::string> words;
    std::stringstream in(list);
    for (std::string w; std::getline(in, w, ',');) words.push_back(w);
    return words;
}

// Texts that code fills in at run time, with the widest value they show.
struct CodeText {
    const char* scene;
    const char* path;
    const char* key;
    std::initializer_list<std::string_view> values;
};
const CodeText kCodeTexts[] = {
    {"0.LoadingScene", "Canvas/LoadingScreen/LoadingText", "loading.offline", {}},
    {"2.MainScene", "Canvas/WaitMachine/Display/WeightText", "scale.kilograms", {"88"}},
    {"3.Laboratory", "Canvas/ScaleDisplay/WeightText", "scale.grams", {"888"}},
    {"4.Nursery", "Canvas/WaitMachine/Display/WeightText", "scale.pounds", {"88"}},
    {"1.MainMenu", "Canvas/PolicyPanel/Card/Choice", "privacy.nowOn", {}},
    {"1.MainMenu", "Canvas/PolicyPanel/Card/Choice", "privacy.nowOff", {}},
    {"1.MainMenu", "Canvas/PolicyPanel/Card/Choice", "privacy.notYet", {}},
    {"1.MainMenu", "Canvas/PolicyPanel/Card/Choice", "privacy.nowOn", {}},
    {"1.MainMenu", "Canvas/PolicyPanel/Card/Choice", "privacy.nowOff", {}},
    {"1.MainMenu", "Canvas/PolicyPanel/Card/Choice", "privacy.notYet", {}},
};

bool setByCode(const std::string& scene, const std::string& path) {
    return std::any_of(std::begin(kCodeTexts), std::end(kCodeTexts),
                       [&](const CodeText& c) { return scene == c.scene && path == c.path; });
}

// No text a player reads shrinks below this many canvas units (16 px on an 800 x 480 phone); a
// text designed smaller (a prop's little display) keeps its own size.
constexpr float kLeastReadable = 32.0f;

// Pixels to a canvas unit at the shapes of phones and tablets, tall to wide, small to large: the
// canvas keeps the designed area whole at one scale, so a text's box in canvas units is the same
// at every shape and only its size in pixels changes.
std::vector<float> screenScales() {
    const glm::vec2 windows[] = {{2048, 1536}, {1024, 768}, {1500, 1000}, {960, 640},
                                 {1334, 750},  {1920, 1080}, {2400, 1080}, {3200, 1440},
                                 {2560, 1080}, {800, 480}};
    std::vector<float> scales;
    for (glm::vec2 w : windows) {
        Screen s;
        s.setWindow(w);
        scales.push_back(s.design.z / 1500.0f);
    }
    return scales;
}

TEST(TextsInEveryLanguageTest, TablesAgreeWithTheEnglishOne) {
    const std::vector<std::string> langs = availableLanguages(kStrings);
    EXPECT_EQ(langs, (std::vector<std::string>{"de", "en", "es", "fr", "id", "it", "pl", "pt-BR",
                                               "ru", "tr"}));
    const Strings::Table en = table("en");
    for (const std::string& lang : langs) {
        for (const auto& [key, text] : table(lang)) {
            auto it = en.find(key);
            if (it == en.end()) {
                ADD_FAILURE() << lang << ": key \"" << key << "\" is not in en.json";
                continue;
            }
            EXPECT_EQ(places(text), places(it->second)) << lang << " " << key << ": " << text;
            EXPECT_FALSE(text.empty()) << lang << " " << key;
        }
        // The gate names its numbers with these: ten words, zero to nine.
        const std::string numbers = Strings(en, table(lang), lang, nullptr).text("gate.numbers");
        const std::vector<std::string> words = numberWords(numbers);
        EXPECT_EQ(words.size(), 10u) << lang << ": " << numbers;
        for (const auto& w : words) EXPECT_FALSE(w.empty()) << lang << ": " << numbers;
    }
}

// Words belong to the string tables, never to the pictures: no sprite holds an SVG text (which
// the rasteriser would drop anyway).
TEST(TextsInEveryLanguageTest, NoSpriteHoldsText) {
    for (const auto& e : fs::recursive_directory_iterator(std::string(HOSPITAL_SOURCE_DIR) +
                                                          "/assets/sprites")) {
        if (e.path().extension() != ".svg") continue;
        std::ifstream in(e.path());
        const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(svg.find("<text"), std::string::npos) << e.path();
    }
}

class ScreenTextTest : public ::testing::Test {
  protected:
    void SetUp() override {
        backend = SdlRenderBackend::create(SdlRenderOptions::offscreen(300, 200));
        ASSERT_NE(backend, nullptr);
    }
    std::unique_ptr<SdlRenderBackend> backend;
};

// The font as the repository uses it, and as a package ships it: cut to the game's texts.
TEST_F(ScreenTextTest, TheFontHasEveryCharacterOfEveryLanguage) {
    Assets assets(std::string(HOSPITAL_SOURCE_DIR) + "/assets");
    const Font* font = assets.font(Text::kDefaultFont);
    ASSERT_NE(font, nullptr);
    const Font cut{"cut", std::string(HOSPITAL_PACKAGE_FONTS) + "/DejaVuSans-Bold.ttf", ""};
    for (const Font* f : {font, &cut})
        for (const std::string& lang : availableLanguages(kStrings))
            for (const auto& [key, text] : table(lang)) {
                const std::u32string missing = backend->missingGlyphs(f, text);
                EXPECT_TRUE(missing.empty()) << f->file << ": " << lang << " " << key << " \""
                                             << text << "\" lacks glyphs:" << hex(missing);
            }
    // The check itself sees a character the font lacks, and bytes that are no UTF-8.
    EXPECT_EQ(backend->missingGlyphs(font, "a\u4E2Db"), std::u32string(1, U'\u4E2D'));
    EXPECT_EQ(backend->missingGlyphs(font, "a\xFF"), std::u32string(1, kBadUtf8));
}

// A text with a character the cut font lacks (Greek is not among the game's languages) is laid
// out and drawn in the full font; any other keeps the cut one. A text too wide for its box shrinks
// to fit, so the size it gets tells which font measured it.
TEST_F(ScreenTextTest, TheFullFontStandsInForACharacterTheCutOneLacks) {
    const std::string full = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    const std::string cutFile = std::string(HOSPITAL_PACKAGE_FONTS) + "/DejaVuSans-Bold.ttf";
    const Font whole{"whole", full, ""};
    const Font cutAlone{"cut", cutFile, ""};
    const Font cutWithFallback{"cut", cutFile, full};
    auto px = [&](const Font& f, const std::string& text) {
        return backend->fitText(&f, 40, 1, text, {300, 400}).px;
    };
    std::string greek;
    for (int i = 0; i < 20; ++i) greek += "\u03A9\u03C9";
    ASSERT_EQ(backend->missingGlyphs(&cutAlone, greek).size(), 40u);
    EXPECT_NE(px(cutAlone, greek), px(whole, greek));  // the boxes of missing glyphs
    EXPECT_EQ(px(cutWithFallback, greek), px(whole, greek));
    const std::string german = "Gr\u00FC\u00DFeGr\u00FC\u00DFeGr\u00FC\u00DFeGr\u00FC\u00DFe";
    EXPECT_EQ(px(cutWithFallback, german), px(cutAlone, german));
}

TEST_F(ScreenTextTest, EveryTextFitsItsBoxInEveryLanguage) {
    std::vector<std::string> scenes;
    for (const auto& e : fs::directory_iterator(kScenes))
        if (e.path().extension() == ".json") scenes.push_back(e.path().stem().string());
    std::sort(scenes.begin(), scenes.end());
    const std::vector<float> scales = screenScales();
    std::size_t checked = 0;
    std::set<std::string> keysShown;
    for (const std::string& lang : availableLanguages(kStrings)) {
        Runtime rt;
        testkit::addSilentPlay(rt);
        testkit::useRealScenes(rt);
        testkit::resetGameStatics();
        const Strings* strings = rt.addSubsystem(Strings::load(kStrings, lang, rt.log()));
        auto check = [&](const std::string& where, const Text& t, const std::string& text) {
            const Font* font = t.font ? t.font : rt.assets().font(Text::kDefaultFont);
            ASSERT_NE(font, nullptr);
            for (float k : scales) {
                const TextLayout l = backend->fitText(font, t.fontSize * k, t.minimumSize() * k,
                                                      text, t.object().rectSize() * k);
                EXPECT_TRUE(l.fits) << lang << " " << where << " \"" << text << "\" overflows its "
                                    << t.object().rectSize().x << "x" << t.object().rectSize().y
                                    << " box at " << k << " px a unit";
                EXPECT_GE(l.px, std::floor(std::min(t.fontSize, kLeastReadable) * k))
                    << lang << " " << where << " \"" << text << "\" shrinks to " << l.px
                    << " px at " << k << " px a unit";
                ++checked;
            }
        };
        for (const std::string& scene : scenes) {
            ASSERT_TRUE(rt.loadScene(scene)) << scene;
            rt.forEachObject(
                [&](SceneObject& o) {
                    for (Text* t : o.getComponents<Text>()) {
                        if (t->key.empty()) continue;
                        keysShown.insert(t->key);
                        const std::string& text = strings->text(t->key);
                        if (!setByCode(scene, o.path())) {
                            EXPECT_EQ(t->text, text) << lang << " " << o.path();
                        }
                        check(scene + ":" + o.path(), *t, text);
                    }
                },
                true);
            // The gate's question, composed at run time, with the two longest number words.
            rt.forEachObject(
                [&](SceneObject& o) {
                    if (!o.path().ends_with("ParentalGate/Card/Question")) return;
                    const Text* t = o.getComponent<Text>();
                    ASSERT_NE(t, nullptr);
                    std::vector<std::string> words = numberWords(strings->text("gate.numbers"));
                    std::sort(words.begin(), words.end(), [](const auto& a, const auto& b) {
                        return codepoints(a).size() > codepoints(b).size();
                    });
                    ASSERT_GE(words.size(), 2u);
                    keysShown.insert({"gate.question", "gate.numbers"});
                    check(scene + ":" + o.path(), *t,
                          fillIn(strings->text("gate.question"), {words[0], words[1]}));
                },
                true);
            for (const CodeText& c : kCodeTexts) {
                if (scene != c.scene) continue;
                keysShown.insert(c.key);
                const Text& t = testkit::componentAt<Text>(rt, c.path);
                check(scene + ":" + c.path, t, fillIn(strings->text(c.key), c.values));
            }
        }
    }
    EXPECT_GT(checked, 0u);
    // Every key of the English table is shown somewhere.
    for (const auto& [key, text] : table("en")) {
        EXPECT_TRUE(keysShown.count(key)) << "\"" << key << "\" is shown nowhere";
    }
}

}  // namespace
