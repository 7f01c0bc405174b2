#pragma once

#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"

/// A command button and its captions, which are switched together. Either label may be absent.
class CommandGroup {
public:
    virtual ~CommandGroup() = default;

    void BtnEnable() const { SetUsable(true); }
    void BtnDisable() const { SetUsable(false); }
    void SetUsable(bool isUsable) const;
    /// The same, but the sub-label keeps its colour.
    void SetMiniUsable(bool isUsable) const;
    /// Switches the button off and on again apart from its lock, which holds through: while off
    /// it looks locked, and once on again as its lock has it. The sub-label follows if asked.
    void SwitchOn(bool isOn, bool withSubLabel) const;
    /// The captions wear the colours that switching gives them, which the button's grey for being
    /// unavailable would otherwise dim past reading.
    void KeepCaptionColours() const;

    Ref<Button> btn;
    Ref<Label> btnDescription;
    Ref<Label> subLabel;

protected:
    void SetSeen(bool isSeen) const;

private:
    /// The captions of a button that can be pressed only while it is both on and unlocked.
    void DressCaptions(bool withSubLabel) const;
    virtual void Dress(Label& description, bool isUsable) const = 0;
};

/// The group of the older screens: its description turns grey, and hiding changes only the look.
class CommandBtn : public CommandGroup {
public:
    void BtnHide() const { SetSeen(false); }
    void BtnShow() const { SetSeen(true); }

private:
    void Dress(Label& description, bool isUsable) const override;
};

/// The group of the current screens: its description is silver while it can be pressed.
class CommandBtnObj : public CommandGroup {
public:
    /// These also switch whether it can be pressed.
    void BtnHide() const { SetOffered(false); }
    void BtnShow() const { SetOffered(true); }

private:
    void SetOffered(bool isOffered) const;
    void Dress(Label& description, bool isUsable) const override;
};
