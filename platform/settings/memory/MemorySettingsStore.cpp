/*
 * Keeps settings in a map that lasts as long as the store object, applying each write at once,
 * even inside a transaction. Writes first hand the key's old value to the transaction state, which
 * ignores it when no transaction is open. Only the outermost commit or rollback settles the
 * outcome, by forgetting those old values or putting them back.
 */
#include <map>

#include "platform/settings/SettingsStore.h"
#include "platform/settings/TransactionState.h"

namespace platform {

namespace {

class MemorySettingsStore final : public SettingsStore {
public:
    int32_t getInt(std::string_view key) const override {
        auto it = values_.find(key);
        return it == values_.end() ? 0 : it->second;
    }
    bool setInt(std::string_view key, int32_t value) override {
        // Must come before the assignment, or a rollback would put back the new value.
        txn_.changing(key, current(key));
        values_.insert_or_assign(std::string(key), value);
        return true;
    }
    bool hasKey(std::string_view key) const override { return values_.find(key) != values_.end(); }
    bool deleteKey(std::string_view key) override {
        auto it = values_.find(key);
        if (it == values_.end()) return true;
        txn_.changing(key, it->second);
        values_.erase(it);
        return true;
    }
    std::map<std::string, int32_t> all() const override {
        return {values_.begin(), values_.end()};
    }

    void begin() override { txn_.begin(); }
    bool commit() override {
        // An inner commit returns true even when a rollback has already doomed the transaction;
        // only the outermost one returns false.
        switch (txn_.commit()) {
            case TransactionState::End::Nothing:
                return true;
            case TransactionState::End::Commit:
                // Drops the old values: if a committed change from 5 to 7 stayed recorded, a later
                // rollback would bring back 5.
                txn_.take();
                return true;
            case TransactionState::End::Rollback:
                restore();
                return false;
        }
        return false;
    }
    void rollback() override {
        if (txn_.rollback() == TransactionState::End::Rollback) restore();
    }

private:
    TransactionState::Value current(std::string_view key) const {
        auto it = values_.find(key);
        return it == values_.end() ? std::nullopt : std::optional(it->second);
    }
    void restore() {
        for (const auto& [key, before] : txn_.take()) {
            // A key that was missing, then set to 3 and 9, has nullopt recorded, so it is erased.
            if (before)
                values_.insert_or_assign(key, *before);
            else
                values_.erase(key);
        }
    }

    std::map<std::string, int32_t, std::less<>> values_;
    TransactionState txn_;
};

}  // namespace

std::unique_ptr<SettingsStore> makeMemorySettingsStore() {
    return std::make_unique<MemorySettingsStore>();
}

}  // namespace platform
