// The camera a game drawn over a host scene sees the pointer through.
#include "platform/render/CameraLookups.h"

#include "tests/platform/render/RenderFixture.h"

namespace rendertest {
namespace {

using CameraLookups = RenderFixture;

TEST_F(CameraLookups, TopCameraIsTheDeepestEnabledOneOfThatSceneShowingThePoint) {
    Scene& game = *rt.findScene("Test");
    Scene& host = rt.createScene("Host");
    Camera& hostCam = *rt.createObject("HostCamera", nullptr, &host).addComponent<Camera>();
    hostCam.depth = 50.0f;  // the host's camera never counts for the game's scene
    Camera& low = camera("Low");
    Camera& sameDepth = camera("SameDepth");
    Camera& far = camera("Far");
    far.depth = 2.0f;
    far.object().setPosition(glm::vec3(100.0f, 0.0f, 0.0f));
    Camera& off = camera("Off");
    off.depth = 9.0f;
    off.setEnabled(false);
    low.depth = sameDepth.depth = 1.0f;

    EXPECT_EQ(topCamera(game), &far);
    EXPECT_EQ(topCamera(game, glm::vec2(0.0f)), &low) << "the first of equal depths wins";
    EXPECT_EQ(topCamera(game, glm::vec2(100.0f, 0.0f)), &far);
    EXPECT_EQ(topCamera(game, glm::vec2(1000.0f, 0.0f)), nullptr);
    EXPECT_EQ(topCamera(host), &hostCam);
}

TEST_F(CameraLookups, ScreenToWorldLandsOnThePlaneInFrontOfTheCamera) {
    Camera& cam = camera();
    cam.object().setPosition(glm::vec3(3.0f, 4.0f, -10.0f));
    // 20 pixels to a unit, the window centre at (150, 100), y down.
    const glm::vec3 p = screenToWorld(cam, glm::vec2(170.0f, 80.0f), 10.0f);
    EXPECT_NEAR(p.x, 4.0f, 1e-4f);
    EXPECT_NEAR(p.y, 5.0f, 1e-4f);
    EXPECT_NEAR(p.z, 0.0f, 1e-4f);
    EXPECT_NEAR(screenToWorld(cam, glm::vec2(150.0f, 100.0f)).z, -10.0f, 1e-4f);
}

}  // namespace
}  // namespace rendertest
