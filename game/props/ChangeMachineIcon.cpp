#include "game/props/ChangeMachineIcon.h"

#include "game/sandbox/DragAndDropZubrik.h"
#include "game/sandbox/GroundDetect.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Image.h"

namespace game {

namespace {
constexpr float kReleaseDelay = 0.2f;
const glm::vec3 kBottleSpot{0.0f, -75.0f, 0.0f};  // just under the slot, clear of its trigger
}  // namespace

void ChangeMachineIcon::onStart() {
    drag = DragAndDropZubrik::_instance
               ? DragAndDropZubrik::_instance
               : platform::CompRef<DragAndDropZubrik>(runtime().findFirst<DragAndDropZubrik>());
    myImage = platform::CompRef<platform::Image>(object().getComponent<platform::Image>());
}

void ChangeMachineIcon::onOverlapBegin(platform::Collider& other) {
    runtime().log().debug("Yes");
    // A bottle still waiting would otherwise hang under the slot for good, its collider off:
    // let it go now.
    Delay();
    platform::SceneObject& bottle = other.object();
    if (!bottle.compareTag("MachineBottle")) return;

    // The finger lets go of the bottle: the slot has taken it.
    if (drag) {
        drag->draggingItem = false;
        drag->draggedObject.reset();
    }
    bottle.setParent(&object(), true);
    if (auto* bottleImage = bottle.getComponent<platform::Image>(); bottleImage && myImage) {
        tempSprite = myImage->sprite;
        myImage->sprite = bottleImage->sprite;
        bottleImage->sprite = tempSprite;
    }
    bottle.setLocalPosition(kBottleSpot);
    other.setEnabled(false);
    temp = platform::ObjectRef(bottle);
    invoke("Delay", kReleaseDelay);
}

void ChangeMachineIcon::Delay() {
    if (!temp) return;
    platform::SceneObject& bottle = *temp;
    if (auto* rb = bottle.getComponent<platform::Rigidbody>())
        rb->setBodyType(platform::BodyType::Dynamic);
    if (auto* ground = bottle.getComponent<GroundDetect>()) ground->isGrounded = false;
    if (auto* box = bottle.getComponent<platform::BoxCollider>()) box->setEnabled(true);
    temp.reset();
}

}  // namespace game
