#pragma once

#include "battle/common/ArtData.h"
#include "battle/common/screen/CommandBtn.h"
#include "engine/scene/Object.h"

/// The pop-up of one guild art: one from the list, the own guild's, or the enemy's.
class ArtPopup {
public:
    void ShowListed(const ArtData& art) const;
    /// These two take the "art" of a side.
    void ShowOwn(const JsonObject& art) const;
    void ShowEnemy(const JsonObject& art, std::string state);
    void Close();
    /// Says how far the own art is, unless the enemy's is being shown.
    void ShowState(const std::string& state) const;
    /// Which of the two title bars shows.
    void ShowTitle(bool isUnderWay) const;

    Ref<Object> ArtPopUp;
    Ref<Object> ArtTitleEnable;
    Ref<Object> ArtTitleNow;
    Ref<Object> stateBack;
    Ref<Label> stateLabel;
    Ref<Label> titleText;
    Ref<Object> icon;
    Ref<Label> effectText;
    Ref<Label> rangeText;
    /// Each of these two lies in a row that is shown with it.
    Ref<Label> leadTimeText;
    Ref<Label> initiatorText;
    Ref<Object> ArtUsedText;
    CommandBtnObj ArtStartBtnGroup;
    /// Whether closing puts back a title that the enemy's art has pushed aside.
    bool restoresTitle = false;

private:
    void ShowUnderWay(const JsonObject& art, bool isOwn) const;

    std::string artLabel;
};
