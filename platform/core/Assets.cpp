#include "platform/core/Assets.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace platform {

namespace {

bool safeRef(std::string_view ref) {
    // References are relative names inside the asset folder: never absolute, never "..".
    if (ref.empty() || ref.front() == '/' || ref.find('\\') != std::string_view::npos) return false;
    std::size_t start = 0;
    // `<=` lets the loop see the empty part after a trailing slash, so "a/" is refused just like
    // "a//b", while "cheers/cheer_1" passes.
    while (start <= ref.size()) {
        auto end = ref.find('/', start);
        if (end == std::string_view::npos) end = ref.size();
        auto part = ref.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

// Keeps what follows the last slash: "props/tv/1" gives "1". References carry no extension, so
// none is cut.
std::string stem(std::string_view ref) {
    auto slash = ref.rfind('/');
    return std::string(slash == std::string_view::npos ? ref : ref.substr(slash + 1));
}

float parseLength(const std::string& s) {
    try {
        return std::stof(s);
    } catch (...) {
        // The patterns in readImageSize also accept text such as "-" that is no number; zero then
        // fails the size checks there.
        return 0.0f;
    }
}

}  // namespace

Assets::Assets(std::string root) : root_(root.empty() ? defaultRoot() : std::move(root)) {}

// Destroys every record made so far, including sprites made in code, so pointers obtained earlier
// must not be used after this call. Folder checks are forgotten too and run afresh under the new
// root.
void Assets::setRoot(std::string root) {
    root_ = std::move(root);
    sprites_.clear();
    clips_.clear();
    fonts_.clear();
    missingSprites_.clear();
    missingClips_.clear();
    missingFolders_.clear();
}

std::string Assets::defaultRoot() {
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("HOSPITAL_ASSETS"); env && *env) return env;
#ifdef HOSPITAL_SOURCE_DIR
    return std::string(HOSPITAL_SOURCE_DIR) + "/assets";
#else
    return "assets";
#endif
}

const Sprite* Assets::sprite(std::string_view ref) {
    // Comes before the reference check because virtualSprite stores records in this map under
    // names it does not check.
    if (auto it = sprites_.find(ref); it != sprites_.end()) return it->second.get();
    if (!safeRef(ref)) return nullptr;
    // An SVG wins over a PNG of the same name.
    for (const char* ext : {".svg", ".png"}) {
        fs::path file = fs::path(root_) / "sprites" / (std::string(ref) + ext);
        std::error_code ec;
        if (!fs::is_regular_file(file, ec)) continue;
        auto s = std::make_unique<Sprite>();
        s->ref = std::string(ref);
        s->name = stem(ref);
        s->file = file.string();
        s->isSvg = std::string_view(ext) == ".svg";
        // When no size can be read the sprite keeps its default of 100 by 100.
        if (auto size = readImageSize(s->file)) s->size = *size;
        return sprites_.emplace(s->ref, std::move(s)).first->second.get();
    }
    return nullptr;
}

// The first call for a folder checks whether it exists and remembers the answer until setRoot. If
// the folder is gone, that call returns the one line for all of it and later calls return an empty
// string. If it exists, each call returns a line naming its own reference.
std::string Assets::missingReport(const char* folder, const char* kind, std::string_view ref,
                                  const char* fallback) {
    const fs::path dir = fs::path(root_) / folder;
    auto it = missingFolders_.find(folder);
    if (it == missingFolders_.end()) {
        std::error_code ec;
        it = missingFolders_.emplace(folder, !fs::is_directory(dir, ec)).first;
        // A folder gone as a whole is one line, not one for each of its files.
        if (it->second)
            return "Folder " + dir.string() + " is missing: every " + kind + " " + fallback;
    }
    if (it->second) return {};
    return "No " + std::string(kind) + " '" + std::string(ref) + "' under " + dir.string() + ": " +
           fallback;
}

const Sprite* Assets::missingSprite(std::string_view ref, std::string& report) {
    report.clear();
    if (!safeRef(ref)) return nullptr;
    // A repeated request ends here with `report` still empty, so the same loss is not reported
    // twice.
    if (auto it = missingSprites_.find(ref); it != missingSprites_.end()) return it->second.get();
    report = missingReport("sprites", "sprite", ref, "draws as a placeholder");
    auto s = std::make_unique<Sprite>();
    s->ref = std::string(ref);
    s->name = stem(ref);
    s->missing = true;
    return missingSprites_.emplace(s->ref, std::move(s)).first->second.get();
}

// Works like missingSprite; the record's `file` stays empty, and `missing` is what tells it apart
// from a real clip.
const AudioClip* Assets::missingClip(std::string_view ref, std::string& report) {
    report.clear();
    if (!safeRef(ref)) return nullptr;
    if (auto it = missingClips_.find(ref); it != missingClips_.end()) return it->second.get();
    report = missingReport("sounds", "sound", ref, "stays silent");
    auto c = std::make_unique<AudioClip>();
    c->ref = std::string(ref);
    c->name = stem(ref);
    c->missing = true;
    return missingClips_.emplace(c->ref, std::move(c)).first->second.get();
}

// A record already held under this reference is returned with its own size, and `size` is then
// ignored. Later sprite() calls find the new record too.
const Sprite* Assets::virtualSprite(std::string_view ref, glm::vec2 size) {
    if (auto it = sprites_.find(ref); it != sprites_.end()) return it->second.get();
    auto s = std::make_unique<Sprite>();
    s->ref = std::string(ref);
    s->name = stem(ref);
    s->size = size;
    return sprites_.emplace(s->ref, std::move(s)).first->second.get();
}

const AudioClip* Assets::clip(std::string_view ref) {
    if (auto it = clips_.find(ref); it != clips_.end()) return it->second.get();
    if (!safeRef(ref)) return nullptr;
    // Ogg is preferred when both formats exist.
    for (const char* ext : {".ogg", ".wav"}) {
        fs::path file = fs::path(root_) / "sounds" / (std::string(ref) + ext);
        std::error_code ec;
        if (!fs::is_regular_file(file, ec)) continue;
        auto c = std::make_unique<AudioClip>();
        c->ref = std::string(ref);
        c->name = stem(ref);
        c->file = file.string();
        return clips_.emplace(c->ref, std::move(c)).first->second.get();
    }
    return nullptr;
}

const Font* Assets::font(std::string_view ref) {
    if (auto it = fonts_.find(ref); it != fonts_.end()) return it->second.get();
    if (!safeRef(ref)) return nullptr;
    // Fonts ship with the system's font package; a copy in assets/fonts wins. A package's copy
    // is cut to the characters of the game's texts, so the system's full font, where there is
    // one, stands in for any other.
    const fs::path own = fs::path(root_) / "fonts" / (std::string(ref) + ".ttf");
    const fs::path system = fs::path("/usr/share/fonts/truetype/dejavu") / (std::string(ref) + ".ttf");
    std::error_code ec;
    const bool haveOwn = fs::is_regular_file(own, ec);
    const bool haveSystem = fs::is_regular_file(system, ec);
    if (!haveOwn && !haveSystem) return nullptr;
    auto f = std::make_unique<Font>();
    f->ref = std::string(ref);
    f->file = (haveOwn ? own : system).string();
    // Set only when both copies exist; with one copy alone, that copy is `file` and there is no
    // fallback.
    if (haveOwn && haveSystem) f->fallbackFile = system.string();
    return fonts_.emplace(f->ref, std::move(f)).first->second.get();
}

std::optional<glm::vec2> readImageSize(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    char head[24] = {};
    in.read(head, sizeof head);
    if (in.gcount() == 24 && std::string_view(head + 1, 3) == "PNG") {
        // PNG stores numbers with the high byte first, width at byte 16 and height at byte 20:
        // bytes 0, 0, 1, 0 give 256. The cast to uint8_t keeps bytes above 127 from turning
        // negative.
        auto be32 = [&](int at) {
            return (uint32_t(uint8_t(head[at])) << 24) | (uint32_t(uint8_t(head[at + 1])) << 16) |
                   (uint32_t(uint8_t(head[at + 2])) << 8) | uint32_t(uint8_t(head[at + 3]));
        };
        return glm::vec2(float(be32(16)), float(be32(20)));
    }
    // A file shorter than 24 bytes has put the stream in a failed state, which must be cleared
    // before rewinding.
    in.clear();
    in.seekg(0);
    // Only the first 4096 bytes are searched, so the svg tag has to begin within them.
    std::string text(4096, '\0');
    in.read(text.data(), std::streamsize(text.size()));
    text.resize(std::size_t(in.gcount()));
    std::smatch m;
    const auto svgTag = text.find("<svg");
    if (svgTag == std::string::npos) return std::nullopt;
    const auto tagEnd = text.find('>', svgTag);
    const std::string tag =
        text.substr(svgTag, tagEnd == std::string::npos ? std::string::npos : tagEnd - svgTag);
    static const std::regex viewBox(
        R"re(viewBox\s*=\s*["']\s*([-\d.eE]+)[\s,]+([-\d.eE]+)[\s,]+([-\d.eE]+)[\s,]+([-\d.eE]+))re");
    // The leading space in the pattern keeps "stroke-width" from matching as the width.
    static const std::regex width(R"re(\swidth\s*=\s*["']\s*([\d.]+))re");
    static const std::regex height(R"re(\sheight\s*=\s*["']\s*([\d.]+))re");
    // The viewBox is tried first, and its third and fourth numbers are the size: "0 0 64 32" gives
    // 64 by 32. Width and height are used only when it is absent or not positive.
    if (std::regex_search(tag, m, viewBox)) {
        glm::vec2 size(parseLength(m[3]), parseLength(m[4]));
        if (size.x > 0 && size.y > 0) return size;
    }
    std::smatch mw, mh;
    if (std::regex_search(tag, mw, width) && std::regex_search(tag, mh, height)) {
        glm::vec2 size(parseLength(mw[1]), parseLength(mh[1]));
        if (size.x > 0 && size.y > 0) return size;
    }
    return std::nullopt;
}

}  // namespace platform
