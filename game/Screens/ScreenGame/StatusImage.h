#pragma once

#include "engine/display/Group.h"
#include "game/Attributes.h"
#include "game/Constants.h"
#include "game/ZQ.h"
#include "zqlibrary/ui/ZQLoadingBar.h"

#include <string>
#include <vector>

namespace kelvane {

/// The card on which the player picks a character: a portrait, a meter for each attribute and a
/// punch line. Its reference point is the centre of all that.
class StatusImage : public engine::Group {
public:
    /// Such as `&Attributes::luck`.
    using Attribute = int Attributes::*;

    struct Options {
        CharacterId id = kCharacterNerd;
        std::string punchLine = "MATH CLUB UNITE!";
        std::vector<Attribute> attributeOrder{&Attributes::attack, &Attributes::defense,
                                              &Attributes::dexterity, &Attributes::luck};
        Attributes statusBonus;
    };

    StatusImage(ZQ& zq, const Options& options);

    /// Extends each meter by its bonus, in a lighter colour and in place of any earlier bonus.
    void addStatusBonus(const Attributes& bonus);

private:
    struct Meter {
        Attribute attribute;
        ZQLoadingBar& bar;
    };

    void addMeter(ZQ& zq, Attribute attribute, engine::Point position);

    Attributes points_;
    std::vector<Meter> meters_;
};

} // namespace kelvane
