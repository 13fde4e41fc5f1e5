#pragma once
// The game wired as the executable wires it, headless and drawing every frame at 750x500 from a
// fresh data folder: for tests that compare the frames of whole runs.
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "game/GameKinds.h"
#include "game/GameStart.h"
#include "platform/app/App.h"

namespace headlessapp {

inline platform::AppOptions options(const std::string& scene, const std::string& dataDir) {
    platform::AppOptions ao;
    ao.headless = true;
    ao.draw = true;
    ao.freshData = true;
    ao.dataDir = dataDir;
    ao.scene = scene;
    ao.sizes = {{750, 500}};
    return ao;
}

// A data folder of this process and test alone: ctest runs tests side by side, and other
// checkouts may run the same suite on this machine at the same time.
inline std::filesystem::path scratchDir(const std::string& name) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::filesystem::temp_directory_path() /
           (name + "_" + std::to_string(::getpid()) + "_" + (test ? test->name() : "none"));
}

inline platform::GameSetup gameSetup() {
    platform::GameSetup setup;
    setup.firstScene = "0.LoadingScene";
    setup.registerKinds = game::registerGameKinds;
    setup.onStart = game::startGame;
    return setup;
}

}  // namespace headlessapp
