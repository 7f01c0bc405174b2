/*
 * Builds the help pages and turns them in a scroll view. The arrows, the page buttons and the end
 * of a drag all lead to SlotInfoAdjuster::SetPosition, which slides the content. Every change of
 * page or page count raises `changed`, and SlotInfoRoot answers it by refreshing both arrows.
 */
#include "slot/screen/SlotInfoRoot.h"

#include "engine/tween/Tween.h"
#include "slot/SlotPictures.h"

namespace {

constexpr Seconds kTurnTime = 0.4s;
constexpr int kCachedPictures = 30;

} // namespace

void SlotInfoAdjuster::SetNum(int pages)
{
    m_iContentsNum = pages;
    // The count is 0 until the pages are built, which keeps both arrows off; this is what brings
    // them to life.
    changed.Raise();
}

void SlotInfoAdjuster::AddPage(int pages)
{
    if (CanAddPage(pages)) {
        SetPosition(m_iIndex + pages);
    }
}

bool SlotInfoAdjuster::CanAddPage(int pages) const
{
    const int page = m_iIndex + pages;
    // Pages count from 0: with three pages and the last one showing, 2 + 1 = 3 is refused and 2 -
    // 1 = 1 is accepted.
    return page >= 0 && page < m_iContentsNum;
}

void SlotInfoAdjuster::SetPosition(int page)
{
    m_iIndex = page;
    // Speed left over from a drag would otherwise pull against the slide.
    scrollView->velocity = {};
    Object& content = scrollView->Content();
    const auto place = [&content](float x) {
        content.SetAnchoredPosition({x, content.AnchoredPosition().y});
    };
    // Later pages lie to the right, so the content moves left: page 2 at a pitch of 600 rests at x
    // -1200.
    Tween::Value(content, content.AnchoredPosition().x, -m_fPitch * page, kTurnTime, place)
        .Driving("page");
    changed.Raise();
}

void SlotInfoAdjuster::OnEndDrag()
{
    const float x = scrollView->Content().AnchoredPosition().x;
    // The added half page makes the division find the nearest page. At a pitch of 600 and x -500,
    // (300 + 500) / 600 is 1.33, which gives page 1.
    const int nearest = ToInt(Ratio(m_fPitch / 2 - x, m_fPitch));
    // Beyond either end the scroll view springs back by itself.
    if (x <= 0 && nearest < m_iContentsNum) {
        SetPosition(nearest);
        OnShowSlotInfoPage.Raise(nearest);
    }
}

void SlotInfoRoot::OnStart()
{
    m_btnLeft->clicked.Add(this, [this] { m_adjuster->AddPage(-1); });
    m_btnRight->clicked.Add(this, [this] { m_adjuster->AddPage(1); });
    m_adjuster->changed.Add(this, [this] { RefreshPageButtons(); });
    // Nothing may have changed yet, so the arrows get their first state here.
    RefreshPageButtons();
}

void SlotInfoRoot::RefreshPageButtons() const
{
    m_btnLeft->SetInteractable(m_adjuster->CanAddPage(-1));
    m_btnRight->SetInteractable(m_adjuster->CanAddPage(1));
}

void SlotInfoRoot::Show(std::function<void()> onFinished)
{
    m_goDispRoot->SetActive(true);
    OnCloseRequest.Add(this, std::move(onFinished));
}

void SlotInfoRoot::OnClickClose()
{
    m_goDispRoot->SetActive(false);
    OnCloseRequest.Raise();
    // The callback belongs to one showing; kept, it would run again at the next close.
    OnCloseRequest.RemoveAll();
}

Routine SlotInfoRoot::BuildPages(JsonArray pages)
{
    const Ref loader = SingleCampaign::TextureLoader::Create("slot.info", kCachedPictures);
    for (const JsonObject& entry : pages.Objects()) {
        const auto page =
            m_goContentsRoot->AddChild("InfoPage", m_goTmplInfoPage).Get<SlotInfoPage>();
        // Each picture is awaited before the next page is added, so the pages keep the order of
        // the data however long a picture takes.
        page->m_imgInfo->SetSprite(
            co_await SlotPictures::Load(loader, m_strPath, entry.GetString("image")));
        page->m_txtTitle->SetText(entry.GetString("title"));
        page->m_txtBody->SetText(entry.GetString("body"));
    }
    m_adjuster->SetNum(m_goContentsRoot->ChildCount());
}
