// engine/animation/ClipBinding.h
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class AnimationClip;
class GameObject;

/// A clip's curves resolved against one animated root: the target objects and the components that
/// take colours and named floats, found once so that posing every frame does no lookups and no
/// allocation. Rebind when the clip's curves or the hierarchy under the root change.
class ClipBinding {
public:
    /// Resolves every curve of the clip below root; curves whose object or property is missing are
    /// skipped with a warning.
    void Bind(const AnimationClip& clip, GameObject* root);
    void Clear() {
        targets_.clear();
        curveCount_ = 0;
    }

    /// Poses the bound objects as the clip is at `time`, clamped to 0..length.
    void Apply(const AnimationClip& clip, float time) const;

private:
    struct FloatCurve {
        int curve = -1;
        Ref<Component> target;
    };
    struct Target {
        Ref<GameObject> object;
        int position[3] = {-1, -1, -1};
        int euler[3] = {-1, -1, -1};
        int scale[3] = {-1, -1, -1};
        int color[4] = {-1, -1, -1, -1};
        int active = -1;
        Ref<Component> colorTarget;
        std::vector<FloatCurve> floats;
    };
    std::vector<Target> targets_;
    size_t curveCount_ = 0;  ///< Of the clip when bound; a clip changed since is not applied.
};

}  // namespace engine
