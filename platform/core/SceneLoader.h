#pragma once
// Reads a scene data file into a detached Scene. A scene file is JSON (comments allowed):
//
//   { "objects": [ OBJECT, ... ], "templates": [ OBJECT, ... ] }
//   OBJECT = { "name": "Fan", "tag": "Untagged", "layer": 0, "active": true,
//              "position": [x, y, z], "rotation": [x, y, z] | z, "scale": [x, y, z] | s,
//              "size": [w, h],                       // a UI rectangle, canvas units
//              "components": [ { "kind": "Image", "enabled": true, FIELD: VALUE, ... } ],
//              "children": [ OBJECT, ... ] }
//
// References are paths of names from the scene root ("Canvas/Items/Apple"), or
// "template:Name/Child" for objects of the templates list. Any fault (syntax, unknown kind or
// field, wrong type, dangling reference, missing asset) gives one error naming the file, the
// object path and the field, and no scene.
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Fields.h"
#include "platform/core/Scene.h"

namespace platform {

class Runtime;

class SceneLoader {
  public:
    // Lists and objects nest at most this deep in a scene file; deeper is one error.
    static constexpr int kMaxDepth = 200;

    explicit SceneLoader(Runtime& rt) : rt_(rt) {}

    // Reads "<folder>/<name>.json". The name must be a plain file name (no folders).
    std::unique_ptr<Scene> loadFile(std::string_view name, const std::string& folder);
    std::unique_ptr<Scene> loadJson(std::string_view name, const Json& data,
                                    const std::string& fileLabel);
    const std::string& error() const { return error_; }

    // Parses text as scene JSON (comments allowed); nullopt with error() set on a syntax error.
    std::optional<Json> parse(const std::string& text, const std::string& fileLabel);

  private:
    Runtime& rt_;
    std::string error_;
};

}  // namespace platform
