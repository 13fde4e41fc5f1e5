#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"

namespace platform {

class Runtime;

// A loaded scene: its name and its root objects (owned).
class Scene {
  public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    const std::vector<std::unique_ptr<SceneObject>>& roots() const { return roots_; }
    // Finds an object by its path of names from this scene's root ("Canvas/Panel/Button").
    SceneObject* findPath(std::string_view path) const;
    bool isPersistent() const { return persistent_; }
    bool isLoaded() const { return loaded_; }
    // Objects kept out of play (templates for copies): never found, ticked or drawn.
    const std::vector<std::unique_ptr<SceneObject>>& templates() const { return templates_; }
    SceneObject* findTemplate(std::string_view name) const;

  private:
    friend class Runtime;
    friend class ObjectLifetime;
    friend class SceneObject;
    friend class SceneLoader;
    std::string name_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
    std::vector<std::unique_ptr<SceneObject>> templates_;
    bool persistent_ = false;
    bool loaded_ = false;
};

}  // namespace platform
