#pragma once
// Where a released object comes to rest: the room's floor band, a shelf, a fridge slot, a bin
// (and back to its start place), or back inside the room when it fell out.
#include <glm/glm.hpp>

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/SceneObject.h"

namespace game {

class DragAndDropZubrik;
class ItemPickController;
class FridgeColliderController;
class GroundLimits;

// Which holder kind takes the object.
enum class ItemType : int32_t { itemNotDefine = 0, hand = 1, mask = 2, hat = 3 };
const char* itemTypeName(ItemType t);

class GroundDetect : public platform::Component {
  public:
    ItemType itemType = ItemType::itemNotDefine;
    bool isGrounded = true;
    bool isFridgeItem = false;
    bool characterCheck = false;  // floor band minus the NotGround rectangles
    platform::CompRef<ItemPickController> pickedBy;
    platform::CompRef<FridgeColliderController> myfridgeShelf;
    glm::vec3 myLocalScale{1.0f};
    glm::vec3 myInitinalPos{0.0f};
    platform::ObjectRef myInitialParent;
    glm::vec2 tempPosition{0.0f};
    // The room's blackboard (found by kind when the room has one); see SandboxHooks.
    platform::CompRef<platform::Component> dotContainer;
    platform::CompRef<DragAndDropZubrik> drag;
    bool printPos = false;

    // Back to the start place; grows back after 2 s.
    void RegenerateAfterBin();
    // The same with a chosen pause (seconds); re-sorts a start shelf.
    void RegenerateAfterBin_Custum(int32_t _time);
    void MakeIstriggerCollider();

    void onStart() override;
    void onFrame() override;
    void onContactBegin(platform::Collider& other) override;
    void onOverlapBegin(platform::Collider& other) override;
    void onOverlapStay(platform::Collider& other) override;

  private:
    void stop();
    void showShadow();
    void parentBackHome();
    void grownBack(bool keepScale);

    platform::CompRef<GroundLimits> limits_;  // the room's corners, found at start
};

}  // namespace game

namespace platform {
template <>
std::span<const std::pair<const char*, game::ItemType>> enumNames<game::ItemType>();
}  // namespace platform
