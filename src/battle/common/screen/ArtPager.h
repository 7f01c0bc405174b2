#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "foundation/presentation/PagerBallBox.h"

#include <vector>

/// Turns the pages of the art list, and shows which is open: by dots, or by numbers for many.
class ArtPager {
public:
    static constexpr int ART_PAGE_OLD_LIMIT = 5;
    static constexpr int ART_PAGE_NEW_LIMIT = 9;
    static constexpr float kPageWidth = 640;

    struct Dots {
        Ref<Object> wrapper;
        std::vector<PagerBallBox> balls;
    };

    /// Lays out the indicator. The small one lights its first dot, whatever page is open.
    void Open(int pageCount);
    /// Goes on by some pages, around either end.
    void Turn(int pages);

    /// What slides.
    Ref<Object> ArtsListWrapper;
    Dots small;
    Dots extended;
    Ref<Label> artPagerStrNum;

private:
    void Light(int page) const;

    int artsPageNumber = 0;
    /// From 1.
    int currentArtsPage = 1;
};
