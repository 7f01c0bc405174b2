#pragma once

#include "engine/data/Json.h"
#include "engine/scene/Object.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

struct SlotInfoPage : Component {
    Ref<Label> m_txtTitle;
    Ref<Label> m_txtBody;
    Ref<Image> m_imgInfo;
};

/// Brings the help's scroll view to rest on whole pages.
class SlotInfoAdjuster : public Component {
public:
    void SetNum(int pages);
    /// Turns that many pages, if there is a page there.
    void AddPage(int pages);
    /// Whether AddPage would turn that many pages.
    bool CanAddPage(int pages) const;
    void SetPosition(int page);
    void OnEndDrag();

    Ref<ScrollView> scrollView;
    /// The width of a page.
    float m_fPitch = 0;
    Event<int> OnShowSlotInfoPage;
    /// Raised when the page or the number of pages changes.
    Event<> changed;

private:
    int m_iContentsNum = 0;
    int m_iIndex = 0;
};

/// The help pages that the server sends with the set-up.
class SlotInfoRoot : public Component {
public:
    /// The pages appear one by one as their pictures arrive, and can be turned once all are there.
    void Initialize(const JsonArray& pages) { Start(BuildPages(pages)); }
    void Show(std::function<void()> onFinished);
    void OnClickClose();
    /// Counted from 1.
    void OnClickPageButton(int page) const { m_adjuster->SetPosition(page - 1); }

    Ref<Object> m_goDispRoot;
    Ref<Object> m_goContentsRoot;
    Template m_goTmplInfoPage;
    std::string m_strPath;
    Ref<SlotInfoAdjuster> m_adjuster;
    Ref<Button> m_btnLeft;
    Ref<Button> m_btnRight;

private:
    void OnStart() override;
    Routine BuildPages(JsonArray pages);
    /// Each arrow is live only while there is a page its way.
    void RefreshPageButtons() const;

    Event<> OnCloseRequest;
};
