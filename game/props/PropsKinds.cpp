/*
 * Describes the prop components to the registry: for each kind, a name, the fields that can be
 * reached by name and the methods that can be called by name as ops. The three Plovix helpers
 * share tweenFields for the fields they have in common by name but not by type. Registration also
 * fills a sandbox hook, so erased dots can be reported without the sandbox side knowing the
 * blackboard class.
 */
#include "game/props/PropsKinds.h"

#include "game/props/BlackBoardHandler.h"
#include "game/props/ChangeMachineIcon.h"
#include "game/props/CustumSpriteAnimation.h"
#include "game/props/MoveLeftRight.h"
#include "game/props/PlovixMoveHelper.h"
#include "game/props/PlovixRotateHelper.h"
#include "game/props/PlovixScaleHelper.h"
#include "game/props/PlovixTweenHelpers.h"
#include "game/props/RandomizePosition.h"
#include "game/sandbox/DragAndDropZubrik.h"
#include "game/sandbox/RoomHooks.h"
#include "platform/anim/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Registry.h"
#include "platform/render/Image.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace game {

namespace {

// A template because toTransform has a different enum type in each helper, so one plain function
// could not take all the member pointers. A kind passed here must have members with exactly these
// three names, or the call does not compile.
template <typename H>
void tweenFields(platform::KindBuilder<H>& k) {
    k.field("EaseType", &H::EaseType);
    k.field("loopType", &H::loopType);
    k.field("toTransform", &H::toTransform);
}

}  // namespace

void registerPropsKinds(platform::ComponentRegistry& r) {
    using B = BlackBoardHandler;
    r.add<B>("BlackBoardHandler", [](platform::KindBuilder<B>& k) {
        k.field("lineType", &B::lineType);
        k.field("maxDots", &B::maxDots);
        k.field("dots", &B::dots);
        k.field("pointPrefabs", &B::pointPrefabs);
        k.field("dotContainer", &B::dotContainer);
        k.field("duster", &B::duster);
        k.field("dusterSound", &B::dusterSound);
        k.field("chalkSound", &B::chalkSound);
        k.field("chalkColor", &B::chalkColor);
        k.field("tempPos", &B::tempPos);
        k.field("line", &B::line);
        k.field("newArrayPoint", &B::newArrayPoint);
        k.field("inputPos", &B::inputPos);
    });
    // The hook takes a plain Component, so the cast sorts out the kind: for anything but a
    // BlackBoardHandler it gives null and the call does nothing. The lambda captures nothing and
    // therefore stays valid for as long as the hook is set.
    SandboxHooks::removeDot = [](platform::Component& board, platform::SceneObject& dot) {
        if (auto* b = dynamic_cast<BlackBoardHandler*>(&board)) b->removeDot(dot);
    };

    using A = CustumSpriteAnimation;
    r.add<A>("CustumSpriteAnimation", [](platform::KindBuilder<A>& k) {
        k.field("myImg", &A::myImg);
        k.field("spriteAnimation", &A::spriteAnimation);
        k.field("playSingleTime", &A::playSingleTime);
        k.field("pingPong", &A::pingPong);
        k.field("loop", &A::loop);
        k.field("playAnimation", &A::playAnimation);
        k.field("spriteSwitchSpeed", &A::spriteSwitchSpeed);
        // Ops pair a text name with a method; renaming the method alone leaves the text as it was,
        // so callers that use the name keep working.
        k.op("AnimationStatus", &A::AnimationStatus);
        k.op("StopCoroutine_Custum", &A::StopCoroutine_Custum);
    });

    using I = ChangeMachineIcon;
    r.add<I>("ChangeMachineIcon", [](platform::KindBuilder<I>& k) {
        k.field("drag", &I::drag);
        k.field("myImage", &I::myImage);
        k.field("tempSprite", &I::tempSprite);
        k.field("temp", &I::temp);
        k.op("Delay", &I::Delay);
    });

    using M = MoveLeftRight;
    r.add<M>("MoveLeftRight", [](platform::KindBuilder<M>& k) {
        k.field("Left_X_Pos", &M::Left_X_Pos);
        k.field("Right_X_Pos", &M::Right_X_Pos);
        k.field("tempScale", &M::tempScale);
        k.field("MovingSpeed", &M::MovingSpeed);
        k.field("tyre1", &M::tyre1);
        k.field("tyre2", &M::tyre2);
        k.field("Smoke", &M::Smoke);
        k.field("left", &M::left);
        k.field("right", &M::right);
        // State that changes at run time can be listed beside the settings; a field left out here
        // cannot be reached by name.
        k.field("isStart", &M::isStart);
        k.field("_clickedSpeed", &M::_clickedSpeed);
        k.field("carHorn", &M::carHorn);
        k.field("playhorn", &M::playhorn);
        k.op("StartCar", &M::StartCar);
        k.op("PlayCarHorn", &M::PlayCarHorn);
        k.op("PlayCrabSound", &M::PlayCrabSound);
        k.op("AquraimClicked", &M::AquraimClicked);
        k.op("SetDefaultValue", &M::SetDefaultValue);
        k.op("ChangeDirection", &M::ChangeDirection);
    });

    using R = RandomizePosition;
    r.add<R>("RandomizePosition", [](platform::KindBuilder<R>& k) {
        k.field("toys", &R::toys);
        k.field("positionX", &R::positionX);
        k.field("positionY", &R::positionY);
    });

    using PM = PlovixMoveHelper;
    r.add<PM>("PlovixMoveHelper", [](platform::KindBuilder<PM>& k) {
        // Adds the ease, loop and direction fields; time and delay are listed separately for each
        // helper, so a change to those has to be made in all three blocks.
        tweenFields(k);
        k.field("EndPoint", &PM::EndPoint);
        k.field("time", &PM::time);
        k.field("delay", &PM::delay);
        // The rotate and scale helpers have no playOnce or islocal, which keeps these two out of
        // the shared function.
        k.field("playOnce", &PM::playOnce);
        k.field("islocal", &PM::islocal);
        k.op("PlayTween", &PM::PlayTween);
    });
    using PR = PlovixRotateHelper;
    r.add<PR>("PlovixRotateHelper", [](platform::KindBuilder<PR>& k) {
        tweenFields(k);
        k.field("EndingRotation", &PR::EndingRotation);
        k.field("time", &PR::time);
        k.field("delay", &PR::delay);
        // Lets a tween be played again by name after onStart has already played it; each call
        // builds a new tween from the object's pose at that moment.
        k.op("PlayTween", &PR::PlayTween);
    });
    using PS = PlovixScaleHelper;
    r.add<PS>("PlovixScaleHelper", [](platform::KindBuilder<PS>& k) {
        tweenFields(k);
        k.field("EndPoint", &PS::EndPoint);
        k.field("time", &PS::time);
        k.field("delay", &PS::delay);
        k.op("PlayTween", &PS::PlayTween);
    });
}

}  // namespace game
