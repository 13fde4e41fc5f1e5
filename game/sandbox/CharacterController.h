#pragma once
// Characters: inert in the panel; in the room they take seats, lie on beds, go back into panel
// slots and swap dresses when released onto something. Seats start the room machines.
#include <glm/glm.hpp>

#include <cstdint>
#include <span>
#include <string>
#include <utility>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/SceneObject.h"

namespace platform {
class Animation;
class Collider;
class Image;
class Rigidbody;
}  // namespace platform

namespace game {

class DragAndDropZubrik;
class ChairColliderController;
class DressController;

enum class CharacterType : int32_t { notDefine = 0, male = 1, female = 2, child = 3 };

// The character's current dress.
struct PlayerClothesData {
    const platform::Sprite* folding = nullptr;     // the dress folded
    platform::CompRef<platform::Image> wearDress;  // shows the worn dress

    static void describe(platform::FieldList& f);
};

enum class DressPartsName : int32_t { NotSet = 0, LeftLeg = 1, RightLeg = 2 };

struct ClothParts {
    std::string id;
    DressPartsName dressPartsName = DressPartsName::NotSet;
    platform::CompRef<platform::Image> lower;

    static void describe(platform::FieldList& f);
};

class CharacterController : public platform::Component {
  public:
    CharacterType character = CharacterType::notDefine;
    bool isPanel = true;
    platform::CompRef<platform::Image> eye;  // the blink image
    std::string idleAnimName;
    std::string idleToSitAnimName;
    std::string sleepingAnimName;
    PlayerClothesData clothInfo;
    platform::ObjectRef dressToChange;
    bool canChangeDress = false;
    bool sitOnChair = false;
    platform::CompRef<platform::Collider> chairCollider;
    platform::CompRef<ChairColliderController> chairScript;
    bool isSleeping = false;
    platform::CompRef<platform::Collider> bedCollider;
    platform::CompRef<platform::Collider> weightMachine;
    platform::CompRef<DragAndDropZubrik> drag;
    platform::CompRef<platform::Animation> myAnim;
    platform::CompRef<platform::Rigidbody> myRb;
    glm::vec3 myScale{1.0f};
    // The hall, nursery and test-room controllers when the room has them (see RoomHooks.h).
    platform::CompRef<platform::Component> _script_1;
    platform::CompRef<platform::Component> _script_2;
    platform::CompRef<platform::Component> _script_3;

    void Blink();
    void StandUp();
    void PlayDreamAnimation();

    void onStart() override;
    void onOverlapBegin(platform::Collider& other) override;
    void onOverlapEnd(platform::Collider& other) override;
    void onOverlapStay(platform::Collider& other) override;

  private:
    // The places a released character can go, tried in this order; each says whether it dealt
    // with the character (the rest are then not tried).
    bool sitOn(platform::Collider& seat, bool justDropped);
    bool lieOn(platform::Collider& bed, bool justDropped);
    bool dressFrom(platform::Collider& other);
    bool backToPanel(platform::Collider& slot, bool justDropped);
    void ChangeDress(DressController& newDress);
    void stop();
    void setTrigger(bool trigger);
    void playClip(const std::string& name);
};

}  // namespace game

namespace platform {
template <>
std::span<const std::pair<const char*, game::CharacterType>> enumNames<game::CharacterType>();
}  // namespace platform
namespace platform {
template <>
std::span<const std::pair<const char*, game::DressPartsName>> enumNames<game::DressPartsName>();
}  // namespace platform
