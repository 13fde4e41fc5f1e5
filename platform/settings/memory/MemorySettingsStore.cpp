/*
 * Answers each call from a sorted map that lives and dies with the object, so no write or delete
 * returns false.
 */
#include <map>

#include "platform/settings/SettingsStore.h"

namespace platform {

namespace {

class MemorySettingsStore final : public SettingsStore {
public:
    int32_t getInt(std::string_view key) const override {
        auto it = values_.find(key);
        return it == values_.end() ? 0 : it->second;
    }
    bool setInt(std::string_view key, int32_t value) override {
        values_.insert_or_assign(std::string(key), value);
        return true;
    }
    bool hasKey(std::string_view key) const override { return values_.find(key) != values_.end(); }
    // Deleting an absent key also succeeds.
    bool deleteKey(std::string_view key) override {
        auto it = values_.find(key);
        if (it != values_.end()) values_.erase(it);
        return true;
    }
    // Copies by range because the differing comparator makes the two map types unrelated.
    std::map<std::string, int32_t> all() const override {
        return {values_.begin(), values_.end()};
    }

private:
    // The transparent comparator lets find() take a string_view without building a std::string.
    std::map<std::string, int32_t, std::less<>> values_;
};

}  // namespace

std::unique_ptr<SettingsStore> makeMemorySettingsStore() {
    return std::make_unique<MemorySettingsStore>();
}

}  // namespace platform
