#pragma once

#include "engine/scene/Object.h"

/// The solo battle's link, as the screen of another battle sees it in a scene that holds both.
class ISoloLink {
public:
    static Ref<ISoloLink> InScene() { return Find<ISoloLink>("JsonDataHolder"); }
    /// The same, but only where a marker says that attacks and skills are the solo link's.
    static Ref<ISoloLink> IfMarked() { return Find("SoloIdentifier") ? InScene() : nullptr; }

    virtual void AttackActionReceiver() = 0;
    virtual void SkillActionReceiver(const std::string& cardDataId) = 0;
    /// Asks for a new hand, once until the server answers.
    virtual RoutineHandle CardRefillCall() = 0;

protected:
    ~ISoloLink() = default;
};
