/*
 * Declares a component of clip pointers, filled through the field names registered in
 * AudioManager.cpp.
 */
#pragma once
// Holds clips for the scene data; no operation reads them.
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

namespace game {

class AudioSounds : public platform::Component {
  public:
    // A later component simply replaces an earlier one here; unlike AudioManager, nothing is
    // destroyed or kept across scenes.
    static platform::CompRef<AudioSounds> instance;
    // Plain pointers that this class never frees; each stays null until set.
    const platform::AudioClip *button1 = nullptr, *matchcard = nullptr, *fountain = nullptr,
                              *itemdrop = nullptr, *itemdrop1 = nullptr, *cardflip = nullptr,
                              *jump = nullptr, *blast = nullptr, *objectchange1 = nullptr,
                              *objectchange2 = nullptr, *objectchange3 = nullptr,
                              *wrongInput = nullptr;
    void onCreate() override;
};

}  // namespace game
