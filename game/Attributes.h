#pragma once

namespace kelvane {

/// A character's points, or what a power-up adds to them.
struct Attributes {
    int attack = 0;
    int defense = 0;
    int dexterity = 0;
    int luck = 0;

    friend constexpr bool operator==(const Attributes&, const Attributes&) = default;
    friend constexpr Attributes operator+(const Attributes& a, const Attributes& b)
    {
        return {a.attack + b.attack, a.defense + b.defense, a.dexterity + b.dexterity, a.luck + b.luck};
    }
};

} // namespace kelvane
