#pragma once
// Runs a hook so that nothing it throws escapes the frame: the exception becomes one error line
// naming the component kind, its object and the hook.
#include <exception>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace platform {

void reportHookException(Component& c, const char* hook, const char* what);

template <typename F>
inline void guarded(Component& c, const char* hook, F&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        reportHookException(c, hook, e.what());
    } catch (...) {
        reportHookException(c, hook, "unknown exception");
    }
}

}  // namespace platform
