// engine/animation/SkeletonGraphic.h
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayback.h"
#include "engine/animation/Notification.h"
#include "engine/core/Component.h"

namespace engine {

class Transform;

/// A named animation of a skeletal graphic: a clip over its parts.
struct SkeletonAnimationEntry {
    GP_RECORD(SkeletonAnimationEntry)
    std::string name;
    std::shared_ptr<AnimationClip> clip;
};

/// A named look: the parts (paths below the graphic) shown with it. Parts named by other skins and
/// not by this one are hidden; parts no skin names are always left alone.
struct SkeletonSkin {
    GP_RECORD(SkeletonSkin)
    std::string name;
    std::vector<std::string> parts;
};

/// A 2D skeletal animation in the UI, kept small: its parts are child objects (sprites) whose
/// transforms and active flags named animations drive, on numbered tracks applied in track order.
/// The set-up pose is the parts' pose when the graphic woke. Clip events are not sent from here;
/// the end of an animation is told through `complete`.
class SkeletonGraphic : public Component {
    GP_OBJECT(SkeletonGraphic, Component)

public:
    std::vector<SkeletonAnimationEntry> animations;
    std::vector<SkeletonSkin> skins;
    std::string initialSkin;
    std::string startingAnimation;  ///< Played on track 0 when woken, if set.
    bool startingLoop = false;
    float timeScale = 1.0f;
    bool unscaledTime = false;

    static constexpr int kMaxTracks = 8;

    /// Told when an animation reaches its end: once for a single play, at the end of every pass when
    /// looping. Arguments: the track and the animation's name.
    Notification<int, const std::string&> complete;

    /// Plays an animation from its start on a track, replacing what the track played. False (and
    /// nothing changes) for an unknown name or a track outside 0..kMaxTracks-1.
    bool SetAnimation(int track, std::string_view animationName, bool loop);
    /// Empties a track; the parts keep their pose.
    void ClearTrack(int track);
    /// The animation on a track; empty when none.
    const std::string& CurrentAnimation(int track) const;
    /// Shows the parts of a skin and hides the parts of the others. False for an unknown name.
    bool SetSkin(std::string_view skinName);
    const std::string& skin() const { return skin_; }
    /// Puts every part back as it was when the graphic woke.
    void SetToSetupPose();
    bool HasAnimation(std::string_view animationName) const {
        return FindAnimation(animationName) != nullptr;
    }

    /// Advances every track by dt seconds (times timeScale) now; Update does it every frame.
    void Step(float dt);

protected:
    void Awake() override;
    void Update() override;

private:
    struct Track {
        ClipPlayback playback;
        std::string name;
        int passes = 0;  ///< Completed passes told so far.
    };
    struct SetupPart {
        Ref<Transform> transform;
        Vector3 position, scale;
        Quaternion rotation;
        bool active = true;
    };
    const SkeletonAnimationEntry* FindAnimation(std::string_view animationName) const;
    void RecordSetupPose(Transform* t);
    bool CheckTrack(int track) const;

    std::vector<Track> tracks_;
    std::vector<SetupPart> setup_;
    std::string skin_;
};

}  // namespace engine
