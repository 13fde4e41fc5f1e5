// The mouth's drink rule goes by words in an item's name ("Can", "Cup", "Drink", "Bottle"): every
// food of every scene is named so that the rule tells drinks from the rest: an item whose name
// trips the rule has a drink's picture, and one with a drink's picture trips it. A glass of juice
// or water is a drink too: its name keeps "Glass_" (the bin empties its liquid) and says so.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

constexpr std::array<const char*, 4> kDrinkWords = {"Can", "Cup", "Drink", "Bottle"};
// Pictures of drinks, by a word of their sprite's name in lower case.
constexpr std::array<const char*, 6> kDrinkPictures = {"can",   "cup",  "bottle",
                                                      "drink", "soda", "glass"};

std::string lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool hasAny(const std::string& s, const auto& words) {
    for (const char* w : words)
        if (s.find(w) != std::string::npos) return true;
    return false;
}

// The sprite of the item's own image or of its first child's that has one.
std::string pictureOf(const json& o) {
    for (const auto& c : o.value("components", json::array()))
        if (c.value("kind", "") == "Image") return c.value("sprite", "");
    for (const auto& ch : o.value("children", json::array()))
        if (ch.value("tag", "") != "Shadow")
            if (std::string s = pictureOf(ch); !s.empty()) return s;
    return "";
}

void checkFoods(const json& o, const std::string& scene, int& foods) {
    const std::string name = o.value("name", "");
    if (o.value("tag", "") == "EatAbleItem") {
        ++foods;
        const std::string picture = pictureOf(o);
        EXPECT_EQ(hasAny(name, kDrinkWords), hasAny(lower(picture), kDrinkPictures))
            << scene << ": " << name << " shows " << picture;
    }
    for (const auto& ch : o.value("children", json::array())) checkFoods(ch, scene, foods);
}

TEST(ItemNamesInScenes, OnlyDrinksTripTheDrinkRule) {
    int foods = 0;
    for (const auto& f :
         std::filesystem::directory_iterator(std::string(HOSPITAL_SOURCE_DIR) + "/scenes")) {
        if (f.path().extension() != ".json") continue;
        std::ifstream in(f.path());
        const json scene = json::parse(in);
        for (const auto& o : scene.value("objects", json::array()))
            checkFoods(o, f.path().filename().string(), foods);
    }
    EXPECT_GT(foods, 20);
}

}  // namespace
