#pragma once

#include "engine/data/Json.h"

#include <string>

/// A skill card in the player's hand.
struct CardParam {
    /// From an entry of the deck's "card_list".
    static CardParam Read(const JsonObject& entry);

    /// Names the card's picture and its cut-in.
    std::string cardMstId;
    /// Names the player's own copy to the server. Empty for no card.
    std::string cardDataId;
    int attribute = 0;
    JsonObject skillData;
    int cardCost = 0;
    bool isFinalEvol = false;
};

/// The skill of the card that the player has chosen.
struct SkillParamHolder {
    static SkillParamHolder Of(const CardParam& card);

    std::string skillMstId;
    std::string skillDataId;
    int skillCategory = 0;
    int attribute = 0;
    std::string skillName;
    std::string skillNote;
    std::string skillRange;
    int skillImg = 0;
    int skillCost = 0;
};
