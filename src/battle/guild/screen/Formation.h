#pragma once

#include "engine/scene/Object.h"

class Main;
struct SolParam;

/// Puts both guilds on the field: a fighter for each vanguard, and for the rear guards the figures
/// that they share.
class Formation : public Component {
public:
    /// Once, when the member lists have been read.
    void Build() const;
    /// Gives a place in a row to another member.
    void Replace(bool isOwn, bool isVanguard, std::size_t place, const SolParam& member);
    /// The slot of an own vanguard, from 1; 0 for anybody else.
    int SlotOf(int uid) const;
    /// Raises the bars of the jobs that the link lists as tall.
    void RaiseHpBars() const;
    void RefreshFighters() const;
    /// Has the own vanguard of an index attack together with a double. Refused while one does.
    void PlayTwice(bool isLeft, int index);

    Ref<Main> main;
    /// These hold an unseen action player for each rear guard, named by its uid.
    Ref<Object> LhsBack;
    Ref<Object> RhsBack;

private:
    struct Army;

    Army Own() const;
    Army Enemy() const;
    void vangurardSet(const Army& army) const;
    void backSet(const Army& army) const;

    RoutineHandle doubleAttack;
};
