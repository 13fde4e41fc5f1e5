#pragma once
// The loaded scenes as a tree for the scripted play's `dump` command and for debugging.
#include "platform/core/Fields.h"

namespace platform {

class Runtime;
class SceneObject;

// Every loaded scene: objects with names, tags, layers, active flags, world and local
// positions, rotations and scales, rectangles, sibling order, enabled components and their
// editor fields. Also the settings store and the log lines. Fields that are test hooks (the
// parental gate's answer, say) only with `withTestHooks`: a player's run never shows them.
Json dumpRuntime(Runtime& rt, bool withTestHooks);
Json dumpObject(const SceneObject& o, bool withTestHooks);

}  // namespace platform
