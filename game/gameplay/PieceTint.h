// game/gameplay/PieceTint.h
#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace game {

/// Colours the listed parts of a piece without touching their shared material, so that a
/// key and the gates it opens can share a colour of their own on a board with several keys.
class PieceTint : public engine::Component {
    GP_OBJECT(PieceTint, engine::Component)

public:
    std::vector<engine::Ref<engine::Renderer>> renderers;

    bool WantsUpdate() const override { return false; }
    void SetColor(const engine::Color& color);
    /// The colour of the key with this index in its level (the first is the template's gold).
    static engine::Color KeyColor(int index);
};

}  // namespace game
