#pragma once

#include "engine/scene/Scenes.h"
#include "support/WorldTest.h"

/// A fixture with a fake behind every port, for tests that load real scenes.
class SceneTest : public WorldTest {
protected:
    SceneTest();
};
