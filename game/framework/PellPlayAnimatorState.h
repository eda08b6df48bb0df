// game/framework/PellPlayAnimatorState.h
#pragma once
#include <string>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

/// Plays an animator state before the first frame: `state`, or the state name stored under
/// `readFromData` in the file-backed cache group "PellPlayAnimatorState". Without an animator
/// set it takes the one on its object.
class PellPlayAnimatorState : public engine::Component {
    GP_OBJECT(PellPlayAnimatorState, engine::Component)

public:
    static constexpr const char* GroupName = "PellPlayAnimatorState";

    engine::Ref<engine::Animator> animator;
    std::string state;
    std::string readFromData;  ///< A key of the group; empty: play `state`.

    /// Creates the file-backed group (kept when it exists).
    static void GolbalInit();
    /// Stores a state name in the group.
    static void GolbalSet(std::string_view _key, std::string_view _value);
    static void GolbalDel(std::string_view _key);

    void Awake() override;
    void Start() override;
    bool WantsUpdate() const override { return false; }
};

}  // namespace game
