#pragma once
// Weak references between scene objects and components. A reference tests empty as soon as its
// target is gone (destroyed at frame end, or its scene unloaded), so no component ever holds a
// dangling pointer. Targets own a shared Anchor; references keep a weak pointer to it.
#include <memory>

namespace platform {

struct Anchor {
    void* target = nullptr;  // cleared when the target dies
};

class WeakTarget {
  public:
    WeakTarget() : anchor_(std::make_shared<Anchor>()) {}
    WeakTarget(const WeakTarget&) = delete;
    WeakTarget& operator=(const WeakTarget&) = delete;
    ~WeakTarget() { anchor_->target = nullptr; }
    const std::shared_ptr<Anchor>& anchor() const { return anchor_; }

  protected:
    void bindAnchor(void* self) { anchor_->target = self; }

  private:
    std::shared_ptr<Anchor> anchor_;
};

// Weak reference to T, where T derives from WeakTarget and binds itself.
template <typename T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) anchor_ = target->anchor();
    }
    Ref(T& target) : anchor_(target.anchor()) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const {
        auto a = anchor_.lock();
        return a ? static_cast<T*>(static_cast<typename T::AnchorBase*>(a->target)) : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { anchor_.reset(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

  private:
    std::weak_ptr<Anchor> anchor_;
};

}  // namespace platform
