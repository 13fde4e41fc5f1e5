#pragma once
// The reception hall, the hub of the game: a carousel of room pictures opened through the
// loading screen, a television starting the mini-game it shows, the wander machine dropping
// copies of its items into the room, a tear-off calendar, sliding doors, a computer screen, an
// announcement microphone, a digital clock and the kilogram scale that a seated character
// starts and stops (through RoomHooks::hall).
#include <cstdint>
#include <vector>

#include "platform/anim/Animation.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Image.h"
#include "platform/render/Text.h"

namespace platform {
class UiEvents;
}

namespace game {

class LoadScene;

class MainScene : public platform::Component {
  public:
    // Carousel pictures: 0 nursery, 1 ward room, 2 the hall, 3 laboratory, 4 test room.
    std::vector<platform::ObjectRef> sceneImages;
    int32_t sceneind = 2;
    platform::CompRef<platform::Text> digitalClock;
    platform::CompRef<platform::Text> seprater;
    // Copies from the wander machine become its children.
    platform::ObjectRef machineExitPosint;
    // Its sprite's name is the number of the mini-game it starts.
    platform::CompRef<platform::Image> tvImage;
    platform::CompRef<platform::Image> computerImage;
    // Its object carries the image the stop hides.
    platform::CompRef<platform::Animation> micAnimation;
    // First child: the day text; parent: the button taking the tap.
    platform::ObjectRef calanderPaper;
    std::vector<platform::ObjectRef> doors;
    platform::CompRef<platform::Text> weightMachineText;
    // Counting; the seated character clears it when it stands up.
    bool calculateWeight = false;
    platform::ObjectRef weightMachineCollider;
    int32_t calanderDate = 1;
    platform::UiEvents* eventSystem = nullptr;  // the runtime's, found at start
    platform::CompRef<LoadScene> loadSceneScript;
    platform::ObjectRef tempTearPaper;

    // The weighing routine's target and the count shown.
    int32_t weight2Show = 0;
    int32_t tempWeight = 0;

    static constexpr int32_t kLastDay = 31;
    static constexpr int32_t kMinWeight = 50;
    static constexpr int32_t kMaxWeightExclusive = 70;

    void SwitchSelectionImages(int32_t ind);
    void LoadSelectedScene();
    void TV_Clicked();
    void Computer_Clicked();
    void Mic_Clicked();
    void WanderMachineItemClicked();
    void CalanderPageClicked();
    void DestroyPaperClone();
    void DoorClicked(int32_t ind);
    void CalculateWeight();

    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onDestroy() override;

  private:
    platform::Routine EnableWeightMachineText();
    void showWeight(int32_t kg);
    void stopWeight();
    platform::Component* calendarButton() const;
    platform::RoutineHandle weighing_ = 0;
};

}  // namespace game
