#include "support/SceneTest.h"

SceneTest::SceneTest() {}
