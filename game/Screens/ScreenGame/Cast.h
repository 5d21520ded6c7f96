#pragma once

#include "engine/core/Geometry.h"
#include "game/Attributes.h"
#include "game/Constants.h"

namespace kelvane {

/// What never changes about a character. One who does not fight has only a name and a portrait.
struct CastMember {
    /// Sound titles.
    struct Sounds {
        const char* attack = nullptr;
        const char* dodge = nullptr;
        const char* hit = nullptr;
        const char* die = nullptr;
    };

    CharacterId id;
    const char* name;
    Attributes points;
    engine::Point attackOffset;   ///< How far the attack pose lunges.
    const char* thumb = "";       ///< A frame of the HUD's sheet,
    const char* statusImage = ""; ///< of the status cards' sheet,
    const char* gameOverImage;    ///< and of the results screen's.
    Sounds sounds;
};

[[nodiscard]] const CastMember& castMember(CharacterId id);

} // namespace kelvane
