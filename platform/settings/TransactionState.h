#pragma once
// The bookkeeping of a store's open transaction, shared by the backends: how deep it is, whether
// a rollback inside it doomed it, and each changed key's value from before its first change, to
// put back when it ends without a commit.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

class TransactionState {
  public:
    using Value = std::optional<int32_t>;  // nullopt: the key was missing
    using Before = std::map<std::string, Value, std::less<>>;

    // What ending a level asks of the store.
    enum class End {
        Nothing,   // no transaction was open, or an inner level closed
        Commit,    // the outermost level closed: write every key of take()
        Rollback,  // the outermost level closed doomed: put back every value of take()
    };

    bool open() const { return depth_ > 0; }
    void begin() { ++depth_; }
    // Records `before` as the key's value ahead of the transaction, unless it has one already.
    void changing(std::string_view key, Value before) {
        if (open() && before_.find(key) == before_.end()) before_.emplace(std::string(key), before);
    }
    End commit() {
        if (depth_ == 0 || --depth_ > 0) return End::Nothing;
        return doomed_ ? End::Rollback : End::Commit;
    }
    End rollback() {
        if (depth_ == 0) return End::Nothing;
        doomed_ = true;
        return --depth_ > 0 ? End::Nothing : End::Rollback;
    }
    // The changed keys with their values from before; the state is empty again afterwards.
    Before take() {
        doomed_ = false;
        return std::exchange(before_, {});
    }

  private:
    int depth_ = 0;
    bool doomed_ = false;
    Before before_;
};

}  // namespace platform
