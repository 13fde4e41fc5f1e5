#pragma once
// A holder on a character: a hand, mask place or hat place takes a matching dropped item; a
// mouth eats or drinks what it is fed, and the food comes back to its start place later.
#include <cstdint>
#include <span>
#include <utility>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"

namespace game {

class CharacterController;
class DragAndDropZubrik;

enum class PickHolderType : int32_t { notSet = 0, hand = 1, mask = 2, hat = 3, mouth = 4 };
const char* pickHolderTypeName(PickHolderType t);

class ItemPickController : public platform::Component {
  public:
    PickHolderType pickHolderType = PickHolderType::notSet;
    bool isPickingItem = false;
    platform::ObjectRef Object2BePicked;  // the candidate seen while something was dragged
    platform::CompRef<CharacterController> myParentCharcter;
    platform::CompRef<DragAndDropZubrik> drag;

    void onValidate() override;
    void onStart() override;
    void onOverlapBegin(platform::Collider& other) override;
    void onOverlapStay(platform::Collider& other) override;
    void onOverlapEnd(platform::Collider& other) override;

  private:
    platform::Routine CallGenerateFunction(platform::ObjectRef eatObject);
    bool characterInPanel() const;
};

}  // namespace game

namespace platform {
template <>
std::span<const std::pair<const char*, game::PickHolderType>> enumNames<game::PickHolderType>();
}  // namespace platform
