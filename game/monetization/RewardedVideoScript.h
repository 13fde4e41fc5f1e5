#pragma once
// The rewarded-advert offer of a room: a small video button drifting about the screen offers
// 50 coins for watching a rewarded advert. The component also owns the other popups of the coin
// economy (purchase confirmation, not enough coins, no internet, advert not available) and the
// star burst of an unlocked item. While one of these popups is open, dragging is off.
#include <glm/glm.hpp>

#include <cstdint>

#include "game/monetization/GiveWay.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Button.h"
#include "platform/render/ParticleSystem.h"

namespace game {

class RewardedVideoScript : public platform::Component {
  public:
    static constexpr int32_t kReward = 50;

    platform::ObjectRef videoAdButton;
    // The world rectangle the button picks its targets in.
    float minX = 0.0f, maxX = 0.0f, minY = 0.0f, maxY = 0.0f;
    float speed = 1.0f;  // world units per second
    platform::ObjectRef NoInternetPopUp;
    platform::ObjectRef RewardedVideoNotAvailablePopUp;
    platform::ObjectRef notEnoughCoinsPopup;
    platform::ObjectRef purchaseConfirmationPopup;
    platform::ObjectRef videoAdPopUp;
    int32_t coinsToAward = 0;  // kept for the scene data; the award is always kReward
    // The mini-game panel's object; opened through its "ActivatePanel" operation, so the offer
    // needs no mini-game header.
    platform::ObjectRef gameSelection;
    platform::CompRef<platform::Button> purchaseCoinButton;
    platform::CompRef<platform::ParticleSystem> starParticlesUnlocking;
    glm::vec3 newPosition{0.0f};
    glm::vec3 currentPosition{0.0f};
    bool stop = false;

    void VideoAdButtonPressed();
    void YesPressed();
    void NoPressed();
    void ShowRewardedAd();
    void RewardSuccessfull();
    void RewardFailed();
    void OkButtonPressedForRewardedVideoNotAvailable();
    void OKButtonPressedForNoInternet();
    void ActivateNotEnoughPopup();
    void ActivatePurchasePopup();
    void OpenMiniGameSelection();
    // The room's drag controller ("DragAndDropZubrik") on or off; nothing without one.
    void DragStatus(bool state);

    void onStart() override;
    void onFrame() override;

  private:
    GiveWay giveWay_;
    void GetNewPosition();
    platform::Component* selectionPanel() const;
};
}  // namespace game
