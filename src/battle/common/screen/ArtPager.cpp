/*
 * Shows the open page of the art list by one of two rows of dots or by a number, and slides the
 * pages. Open must come before Turn, which needs the page count that it stores.
 */
#include "battle/common/screen/ArtPager.h"

#include "engine/tween/Tween.h"

#include <fmt/format.h>

#include <array>

namespace {

/// What centres a row of dots.
constexpr std::array<float, ArtPager::ART_PAGE_OLD_LIMIT> kSmallRowX{93, 79, 63, 47, 30};
// Undoes the first dot's offset; half a pitch for each further page then centres the row.
constexpr float kExtendedRowX = 140;
constexpr float kExtendedHalfPitch = 17.5;
constexpr Seconds kTurnTime = 1s;

} // namespace

void ArtPager::Open(int pageCount)
{
    artsPageNumber = pageCount;
    const bool isSmall = pageCount <= ART_PAGE_OLD_LIMIT;
    const bool isText = pageCount > ART_PAGE_NEW_LIMIT;
    small.wrapper->SetActive(isSmall);
    extended.wrapper->SetActive(!isSmall && !isText);
    artPagerStrNum->SetActive(isText);
    if (!isSmall) {
        extended.wrapper->SetX(kExtendedRowX - kExtendedHalfPitch * (pageCount - 1.0));
    } else if (pageCount > 0) {
        // The table starts at one page, hence the check for none above.
        small.wrapper->SetX(kSmallRowX[pageCount - 1]);
    }
    Light(isSmall ? 1 : currentArtsPage);
}

void ArtPager::Turn(int pages)
{
    if (artsPageNumber == 0) {
        return;
    }
    // Adding the count keeps the remainder from going negative: from page 1 of 3, a step of -1
    // gives (0 - 1 + 3) % 3 = 2, so page 3.
    const int index = (currentArtsPage - 1 + pages + artsPageNumber) % artsPageNumber;
    currentArtsPage = index + 1;
    Light(currentArtsPage);
    Tween::MoveTo(ArtsListWrapper, {-kPageWidth * static_cast<float>(index), 0}, kTurnTime);
}

void ArtPager::Light(int page) const
{
    artPagerStrNum->SetText(fmt::format("{} / {}", page, artsPageNumber));
    for (const Dots* dots : {&small, &extended}) {
        int number = 1;
        for (const PagerBallBox& ball : dots->balls) {
            // Dots beyond the last page are hidden, so one row serves several counts.
            ball.pagerBallObj->SetActive(number <= artsPageNumber);
            ball.pagerBallOn->SetActive(number == page);
            ball.pagerBallOff->SetActive(number != page);
            ++number;
        }
    }
}
