#pragma once
// The app in a browser page: the page's animation frames drive the game (nothing may block the
// page), the page's persistent folder is written back to the browser's store after every
// commit. Only the emscripten build has these.
#include <functional>
#include <string>

namespace platform {

// Calls `step` once per animation frame from now on, and returns at once: main() then ends
// while the page goes on, so everything `step` uses must live on the heap.
void runBrowserLoop(std::function<void()> step);

// What the page may ask about the game (tests and tools): the active scene's name.
void setBrowserSceneSource(std::function<std::string()> activeScene);
// And, as JSON, the game's state for "" (the scripted play's dump, with the network's
// reachability), or for an object's path the drawn pixel its taps aim at ([x, y]; null if none).
void setBrowserStateSource(std::function<std::string(const std::string& path)> state);

// What the page copies into its quick store at every write: the settings as JSON
// (settingsToJson), which must be cheap; the stores' files go to IndexedDB as they are.
// An empty source (the store is closing) leaves the page with the last copy it took.
void setBrowserQuickCopySource(std::function<std::string()> settingsJson);
// The quick copy the page found newer than the folder it loaded from IndexedDB, once: the
// settings as JSON to restore (restoreSettingsFromJson) before anything reads them; "" when the
// folder is as new, and outside a browser.
std::string takeBrowserQuickCopy();

// Folder kept in the browser's store (IndexedDB); "" outside a browser.
std::string browserDataDir();
// Writes the persistent folder back to the browser's store when a file in it changed since the
// last write (cheap when nothing did: one look at each file's time).
void persistBrowserStore(bool force = false);
// The page's query parameter `name` ("" when absent or outside a browser).
std::string browserQuery(const std::string& name);

}  // namespace platform
