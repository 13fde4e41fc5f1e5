#pragma once
// The settings store's values as JSON text and back. The browser page keeps this small copy
// where a write is finished before the call returns, so that a reload right after a purchase
// keeps it: only the whole numbers of the settings (coins, unlocks, consent) go into it, never a
// larger kind of data kept beside them.
#include <string>
#include <string_view>

namespace platform {

class SettingsStore;

// Every key and value as one flat JSON object, keys sorted: {"Coins":120,"TeddyBear":1}.
std::string settingsToJson(const SettingsStore& store);

// Makes `store` hold exactly the copy's values: keys missing from the copy are deleted. Text that
// is not one flat object of distinct keys with 32-bit integers changes nothing, returns false
// and says why in `error` (one short line, never the text itself). A write the store cannot
// commit is kept by the store as its contract says; the copy still counts as restored.
bool restoreSettingsFromJson(SettingsStore& store, std::string_view json, std::string& error);

}  // namespace platform
