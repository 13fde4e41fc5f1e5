#pragma once
// Named assets referred to by scene data: sprites, audio clips and fonts. The records are owned
// by the asset catalogue for the runtime's whole life, so plain pointers to them never dangle.
// Backends (renderer, mixer) attach their own data to a record through `backend`.
#include <glm/glm.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct Sprite {
    std::string ref;                 // path under the sprite folder without extension: "props/tv/1"
    std::string name;                // the file name without extension: "1"
    std::string file;                // full path
    glm::vec2 size{100.0f, 100.0f};  // natural size in canvas units (viewBox or pixels)
    bool isSvg = false;
    bool missing = false;  // no file: drawn as the placeholder
};

struct AudioClip {
    std::string ref;   // "Click", "cheers/cheer_1"
    std::string name;  // file name without extension
    std::string file;
    bool missing = false;  // no file: plays as silence
};

struct Font {
    std::string ref;
    std::string file;
    std::string fallbackFile;  // draws a text that has a character `file` lacks; empty: none
};

class Assets {
  public:
    // `root` holds sprites/, sounds/ and fonts/.
    explicit Assets(std::string root = "");
    const std::string& root() const { return root_; }
    void setRoot(std::string root);

    // Look an asset up by reference; nullptr when no such file exists. Records are created on
    // first use and cached.
    const Sprite* sprite(std::string_view ref);
    const AudioClip* clip(std::string_view ref);
    const Font* font(std::string_view ref);

    // Stand-ins for a sprite or sound whose file is gone (lost in an update, deleted): the game
    // plays on with a placeholder or silence. `report` gets the one error line to log when this
    // is the first stand-in for the reference (or for its whole folder), else stays empty.
    // nullptr for a reference that is no plain name inside the folder.
    const Sprite* missingSprite(std::string_view ref, std::string& report);
    const AudioClip* missingClip(std::string_view ref, std::string& report);

    // A sprite made in code (tests, generated textures) that has no file.
    const Sprite* virtualSprite(std::string_view ref, glm::vec2 size);

    // The asset folder to use when none is configured: $HOSPITAL_ASSETS, else the source tree's.
    static std::string defaultRoot();

  private:
    std::string missingReport(const char* folder, const char* kind, std::string_view ref,
                              const char* fallback);

    std::string root_;
    std::map<std::string, bool, std::less<>> missingFolders_;  // folder -> whole folder gone
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites_;
    std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips_;
    std::map<std::string, std::unique_ptr<Font>, std::less<>> fonts_;
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> missingSprites_;
    std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> missingClips_;
};

// Reads the natural size of an SVG (width/height, else viewBox) or PNG file; nullopt when the
// file cannot be read or has no size.
std::optional<glm::vec2> readImageSize(const std::string& file);

}  // namespace platform
