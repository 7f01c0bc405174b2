#pragma once

#include "engine/scene/Object.h"

/// One dot of a page indicator, with its pictures for the current page and for any other.
struct PagerBallBox {
    Ref<Object> pagerBallObj;
    Ref<Object> pagerBallOn;
    Ref<Object> pagerBallOff;
};
