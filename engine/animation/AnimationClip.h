// engine/animation/AnimationClip.h
#pragma once
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationEvent.h"
#include "engine/core/FieldCodec.h"
#include "engine/math/AnimationCurve.h"

namespace engine {

class GameObject;

/// What one curve of a clip drives on its target object.
enum class ClipProperty {
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalEulerX,
    LocalEulerY,
    LocalEulerZ,
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
    Active,  ///< The object's own active flag: on while the curve is above 0.5.
    ColorR,
    ColorG,
    ColorB,
    ColorA,
    Float,  ///< A named float (for instance a material property).
};

/// One animated value: the object at `path` below the animated root ("" is the root itself, "A/B"
/// a descendant by names), the property, and its curve over the clip's time.
struct ClipCurve {
    std::string path;
    ClipProperty property = ClipProperty::LocalPositionX;
    std::string floatName;  ///< For Float.
    AnimationCurve curve;
};

/// Keyframed values over time with events. Clips are shared (several animators and players may use
/// one), so events added at run time are seen by every user of the clip.
///
/// In content a clip is
///   {"name": "Open", "length": 0.5, "wrapMode": "Loop",
///    "curves": [{"path": "Panel", "property": "localScale.x", "curve": {"keys": [...]}}, ...],
///    "events": [{"time": 0.5, "functionName": "OnOpenEnd", "intParameter": 1}, ...]}
/// with the properties "localPosition.x|y|z", "localEulerAngles.x|y|z", "localScale.x|y|z", "active",
/// "color.r|g|b|a" and "material.<name>"; wrap modes "Once" (or "Clamp"), "Loop" and "PingPong".
/// Without a length, the clip lasts until its last key or event.
class AnimationClip {
public:
    std::string name;
    float length = 0.0f;
    WrapMode wrapMode = WrapMode::Clamp;
    std::vector<ClipCurve> curves;

    bool isLooping() const { return wrapMode != WrapMode::Clamp; }

    /// Events in time order (equal times keep the order they were added in).
    const std::vector<AnimationEvent>& events() const { return events_; }
    void AddEvent(AnimationEvent event);
    void ClearEvents();
    /// Removes only the events owned by the object with this instance id, so that one user of
    /// a shared clip can take back what it added.
    void RemoveEvents(int ownerId);
    /// Changes whenever the event list does, so a player firing events can notice.
    uint32_t eventsVersion() const { return eventsVersion_; }

    /// Poses `root` as the clip is at `time` seconds (clamped to 0..length; no events). Resolves the
    /// curves' paths on every call: players keep a ClipBinding instead.
    void SampleAnimation(GameObject* root, float time) const;

    /// The property named as in content ("localScale.y", "material._Height"); false when unknown.
    static bool ParseProperty(std::string_view text, ClipProperty& property, std::string& floatName);
    static std::string PropertyName(ClipProperty property, std::string_view floatName);

    /// Reads a clip; reports problems through the context (naming file and JSON path).
    bool Read(const nlohmann::json& j, FieldReadContext& ctx);
    void Write(nlohmann::json& out) const;

private:
    std::vector<AnimationEvent> events_;
    uint32_t eventsVersion_ = 0;
};

/// Clips in component fields: an inline clip object, or null for none.
template <>
struct FieldCodec<std::shared_ptr<AnimationClip>> {
    static bool Read(std::shared_ptr<AnimationClip>& out, const nlohmann::json& j, FieldReadContext& ctx);
    static void Write(const std::shared_ptr<AnimationClip>& v, nlohmann::json& out, FieldWriteContext& ctx);
};

}  // namespace engine
