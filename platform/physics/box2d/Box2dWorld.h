#pragma once
// The Box2D world behind PhysicsWorld. Its interface uses no Box2D types so that nothing outside
// this folder includes Box2D. Bodies and fixtures are opaque handles; fixtures carry a user
// pointer (the collider) that queries and contact reports hand back.
#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <vector>

namespace platform::box2d {

enum class BodyKind { Dynamic, Kinematic, Static };

struct BodyHandle {
    void* p = nullptr;
    explicit operator bool() const { return p != nullptr; }
};
struct FixtureHandle {
    void* p = nullptr;
    explicit operator bool() const { return p != nullptr; }
};

struct Pose {
    glm::vec2 position{0.0f};
    float angle = 0.0f;  // radians
};

class Box2dWorld {
  public:
    explicit Box2dWorld(glm::vec2 gravity);
    ~Box2dWorld();
    Box2dWorld(const Box2dWorld&) = delete;
    Box2dWorld& operator=(const Box2dWorld&) = delete;

    BodyHandle createBody(BodyKind kind, const Pose& pose, float gravityScale, bool enabled);
    // Destroys the body and its fixtures.
    void destroyBody(BodyHandle b);
    void setKind(BodyHandle b, BodyKind kind);
    void setGravityScale(BodyHandle b, float s);
    void setEnabled(BodyHandle b, bool enabled);
    void setVelocity(BodyHandle b, glm::vec2 v);
    glm::vec2 velocity(BodyHandle b) const;
    // Moves the body at once (wakes dynamic bodies).
    void setPose(BodyHandle b, const Pose& pose);
    Pose pose(BodyHandle b) const;
    // False for sleeping, static and disabled bodies: their pose did not change in the last step.
    bool mayMove(BodyHandle b) const;
    bool awake(BodyHandle b) const;

    // A box in the body's frame: centre, half extents, angle.
    FixtureHandle createBox(BodyHandle b, glm::vec2 centre, glm::vec2 half, float angle,
                            bool sensor, void* user);
    void destroyFixture(BodyHandle b, FixtureHandle f);
    void setSensor(FixtureHandle f, bool sensor);

    void step(float dt);
    // User pointers of fixtures whose broadphase box meets the given one (fattened boxes; the
    // caller runs the exact test). Appends to `out`.
    void query(glm::vec2 lo, glm::vec2 hi, std::vector<void*>& out) const;
    // A separate broadphase holding only the triggers' world boxes, so that a moving solid looks
    // among the triggers alone. Boxes are min x, min y, max x, max y.
    int addTrigger(glm::vec4 box, void* user);
    void moveTrigger(int proxy, glm::vec4 box);
    void removeTrigger(int proxy);
    void queryTriggers(glm::vec2 lo, glm::vec2 hi, std::vector<void*>& out) const;

    // Called during step() for two solid fixtures that start touching.
    void setContactBegin(std::function<void(void* userA, void* userB)> fn);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform::box2d
