#pragma once
// One of the colour machine's four buttons ("Blue", "Orange", "Pink", "Green", the children of
// "Machine"). A press drops a ball of the button's colour from the nozzle; then all four buttons
// rest for a short cool-down so a child cannot flood the belt.
#include <glm/glm.hpp>

#include <vector>

#include "platform/anim/Animation.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace game {

class MachineTap : public platform::Component {
  public:
    static constexpr float kCoolDown = 0.35f;
    static constexpr glm::vec3 kNozzle{96.45f, 1.55f, 0.0f};  // where every ball starts, world

    // Ball templates; a copy is named after its template with "(Clone)".
    platform::ObjectRef blue, orange, pink, green;
    platform::ObjectRef popUp;    // intro panel, may be empty
    platform::ObjectRef nextBtn;  // win panel: presses do nothing while it shows
    std::vector<platform::CompRef<platform::Animation>> beltAnimator;

    // The intro's play button: belts run, buttons take presses.
    void StartGamePlay();
    // End of the cool-down (delayed call): the buttons take presses again.
    void next();
    // Hides the intro and frees the buttons without starting the belts; nothing calls it.
    void next123();

    void onStart() override;
    void onPointerPress() override;

  private:
    platform::SceneObject* machine() const;
    void setButtons(bool enabled) const;
    const platform::SceneObject* ballTemplate() const;
};

}  // namespace game
