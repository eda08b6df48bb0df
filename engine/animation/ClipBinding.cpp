// engine/animation/ClipBinding.cpp
#include "engine/animation/ClipBinding.h"

#include "engine/animation/AnimatedProperties.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// Turns a clip's curves into a list of targets once, then poses those targets for a given time as
// often as needed. Bind finds the object of each curve and stores the curve's index in the slot
// for its property, with -1 meaning no curve. Apply walks the targets, evaluates the curves behind
// the filled slots and writes the results. The stored numbers index clip.curves, so Apply has to
// get the clip that Bind saw, with its curves in the same order.
Component* FindColorTarget(GameObject* object) {
    Color unused;
    for (const auto& c : object->components())
        if (auto* p = dynamic_cast<AnimatedProperties*>(c.get()); p && p->GetAnimatedColor(unused))
            return c.get();
    return nullptr;
}

Component* FindFloatTarget(GameObject* object, std::string_view name) {
    for (const auto& c : object->components())
        if (auto* p = dynamic_cast<AnimatedProperties*>(c.get()); p && p->HasAnimatedFloat(name))
            return c.get();
    return nullptr;
}

// Replaces just the axes that have a curve and passes the others through. With curves {-1, 4, -1}
// and v (1, 2, 3), only y changes, to the value of curve 4 at t.
Vector3 Override(Vector3 v, const int (&curves)[3], const AnimationClip& clip, float t) {
    for (int axis = 0; axis < 3; ++axis)
        if (curves[axis] >= 0) v[axis] = clip.curves[curves[axis]].curve.Evaluate(t);
    return v;
}

bool Any(const int* curves, int n) {
    for (int i = 0; i < n; ++i)
        if (curves[i] >= 0) return true;
    return false;
}

}  // namespace

void ClipBinding::Bind(const AnimationClip& clip, GameObject* root) {
    targets_.clear();
    curveCount_ = clip.curves.size();
    if (!root) return;
    for (int i = 0; i < static_cast<int>(clip.curves.size()); ++i) {
        const ClipCurve& c = clip.curves[i];
        Transform* found = root->transform()->Find(c.path);
        if (!found) {
            Log::Warning("Animation clip '" + clip.name + "': no object at '" + c.path + "' below '" +
                         root->name() + "'");
            continue;
        }
        GameObject* object = found->gameObject();
        Target* target = nullptr;
        for (Target& t : targets_)
            if (t.object.get() == object) target = &t;
        if (!target) {
            targets_.emplace_back();
            target = &targets_.back();
            target->object = object;
        }
        int p = static_cast<int>(c.property);
        switch (c.property) {
            case ClipProperty::LocalPositionX:
            case ClipProperty::LocalPositionY:
            case ClipProperty::LocalPositionZ:
                // Subtracting the X enumerator gives the axis, so LocalPositionY lands in
                // position[1]; this needs X, Y and Z to be consecutive. A second curve for the
                // same slot replaces the first.
                target->position[p - static_cast<int>(ClipProperty::LocalPositionX)] = i;
                break;
            case ClipProperty::LocalEulerX:
            case ClipProperty::LocalEulerY:
            case ClipProperty::LocalEulerZ:
                target->euler[p - static_cast<int>(ClipProperty::LocalEulerX)] = i;
                break;
            case ClipProperty::LocalScaleX:
            case ClipProperty::LocalScaleY:
            case ClipProperty::LocalScaleZ:
                target->scale[p - static_cast<int>(ClipProperty::LocalScaleX)] = i;
                break;
            case ClipProperty::Active:
                target->active = i;
                break;
            case ClipProperty::ColorR:
            case ClipProperty::ColorG:
            case ClipProperty::ColorB:
            case ClipProperty::ColorA:
                // Looked up once per object, so the four channels share one component: the first
                // that reports a colour.
                if (!target->colorTarget) target->colorTarget = FindColorTarget(object);
                if (!target->colorTarget) {
                    Log::Warning("Animation clip '" + clip.name + "': '" + object->name() +
                                 "' has no colour");
                    break;
                }
                target->color[p - static_cast<int>(ClipProperty::ColorR)] = i;
                break;
            case ClipProperty::Float:
                if (Component* t = FindFloatTarget(object, c.floatName)) {
                    // Appended rather than slotted, so two curves with the same name are both
                    // written on each Apply, in curve order.
                    target->floats.push_back({i, t});
                } else {
                    Log::Warning("Animation clip '" + clip.name + "': '" + object->name() +
                                 "' has no float '" + c.floatName + "'");
                }
                break;
        }
    }
}

void ClipBinding::Apply(const AnimationClip& clip, float time) const {
    // The stored indices fit only the curve count seen by Bind; after curves were added or removed
    // nothing is posed until the next Bind.
    if (clip.curves.size() != curveCount_) return;
    float t = Mathf::Clamp(time, 0.0f, clip.length);
    for (const Target& target : targets_) {
        GameObject* object = target.object.get();
        if (!object) continue;
        Transform* tr = object->transform();
        if (Any(target.position, 3))
            tr->set_localPosition(Override(tr->localPosition(), target.position, clip, t));
        if (Any(target.euler, 3))
            tr->set_localEulerAngles(Override(tr->localEulerAngles(), target.euler, clip, t));
        if (Any(target.scale, 3)) tr->set_localScale(Override(tr->localScale(), target.scale, clip, t));
        if (Any(target.color, 4)) {
            if (auto* p = dynamic_cast<AnimatedProperties*>(target.colorTarget.get())) {
                Color c;
                // Reads the present colour first so that channels without a curve keep their
                // value: a clip with just a ColorA curve changes the alpha and leaves red, green
                // and blue alone.
                p->GetAnimatedColor(c);
                float* channels[4] = {&c.r, &c.g, &c.b, &c.a};
                for (int i = 0; i < 4; ++i)
                    if (target.color[i] >= 0) *channels[i] = clip.curves[target.color[i]].curve.Evaluate(t);
                p->SetAnimatedColor(c);
            }
        }
        for (const FloatCurve& f : target.floats)
            if (auto* p = dynamic_cast<AnimatedProperties*>(f.target.get()))
                p->SetAnimatedFloat(clip.curves[f.curve].floatName, clip.curves[f.curve].curve.Evaluate(t));
        if (target.active >= 0) {
            // The curve's number becomes a switch: 0.5 still counts as off, 0.6 as on. SetActive
            // is called only on a change, not on every posed frame.
            bool on = clip.curves[target.active].curve.Evaluate(t) > 0.5f;
            if (object->activeSelf() != on) object->SetActive(on);
        }
    }
}

}  // namespace engine
