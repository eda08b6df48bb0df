// game/foundation/VxLerpMaterial.cpp
#include "game/foundation/VxLerpMaterial.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Renderer.h"

namespace game {

// Animates shader parameters from a list of nodes, each blending one parameter between two stored
// values. Init fixes the mode and must run before block mode takes effect; after that every value
// is clamped once and handed node by node to either ApplyDirect or ApplyBlock. The two follow the
// same switch over the node's type, so a new type needs a case in both. In block mode the nodes
// share one property block, which keeps its entries from node to node and from frame to frame.
GP_REGISTER(VxLerpMaterialUV, "VxLerpMaterialUV", "Vx.Lerp.VxLerpMaterialUV") {
    t.Field("tilling", &VxLerpMaterialUV::tilling).Field("offset", &VxLerpMaterialUV::offset);
}

GP_REGISTER(VxLerpMaterialNode, "VxLerpMaterialNode", "Vx.Lerp.VxLerpMaterialNode") {
    t.Field("name", &VxLerpMaterialNode::name)
        .Field("type", &VxLerpMaterialNode::type)
        .Field("hdrColorParams", &VxLerpMaterialNode::hdrColorParams)
        .Field("colorParams", &VxLerpMaterialNode::colorParams)
        .Field("floatParams", &VxLerpMaterialNode::floatParams)
        .Field("vecParams", &VxLerpMaterialNode::vecParams)
        .Field("uvParams", &VxLerpMaterialNode::uvParams)
        .Field("MatIndex", &VxLerpMaterialNode::MatIndex);
}

GP_REGISTER(VxLerpMaterial, "VxLerpMaterial", "Vx.Lerp.VxLerpMaterial") {
    t.Field("renderer", &VxLerpMaterial::renderer)
        .Field("material_paramsName", &VxLerpMaterial::material_paramsName)
        .Field("lerpData", &VxLerpMaterial::lerpData)
        .Field("isBlockMode", &VxLerpMaterial::isBlockMode);
}

namespace {

// Guards the reads of entries 0 and 1 below: the lists are editable data and may be shorter. A
// shorter list makes its node write no value; entries past the second are ignored.
template <class T>
bool HasPair(const std::vector<T>& v) {
    return v.size() >= 2;
}

}  // namespace

void VxLerpMaterial::Awake() {
    if (!renderer) renderer = GetComponent<engine::Renderer>();
    VxLerpBase::Awake();
}

void VxLerpMaterial::Init() {
    CleanExec(true);
    if (isBlockMode) {
        // The mode is copied here, so turning isBlockMode on later has no effect until Init runs
        // again.
        _isBlock = true;
        // A fresh block drops the values and the texture entry gathered since the previous Init.
        PropBlock = engine::MaterialPropertyBlock();
    }
}

void VxLerpMaterial::_Lerp(float value, bool /*event*/) {
    engine::Renderer* r = renderer.get();
    if (!r) return;
    // The blends below are unclamped, so this is what keeps every parameter between its two stored
    // values.
    const float p = engine::Mathf::Clamp01(value);
    for (const VxLerpMaterialNode& node : lerpData) {
        if (_isBlock) {
            // The block path doesn't call material(), so the renderer's own material instance is
            // only requested in direct mode.
            ApplyBlock(*r, node, p);
        } else if (engine::Material* m = r->material()) {
            ApplyDirect(*m, node, p);
        }
    }
}

void VxLerpMaterial::ApplyDirect(engine::Material& m, const VxLerpMaterialNode& node, float p) const {
    switch (node.type) {
        case MaterialParamsLerpType::Float:
            // With stored values 2 and 6, p = 0.25 gives 2 + 0.25 * 4 = 3.
            if (HasPair(node.floatParams))
                m.SetFloat(node.name, node.floatParams[0] + p * (node.floatParams[1] - node.floatParams[0]));
            break;
        case MaterialParamsLerpType::Color:
            if (HasPair(node.colorParams))
                m.SetColor(node.name, engine::Color::LerpUnclamped(node.colorParams[0], node.colorParams[1], p));
            break;
        case MaterialParamsLerpType::HDRColor:
            if (HasPair(node.hdrColorParams))
                m.SetColor(node.name, engine::Color::LerpUnclamped(node.hdrColorParams[0], node.hdrColorParams[1], p));
            break;
        case MaterialParamsLerpType::Vector4:
            if (HasPair(node.vecParams))
                m.SetVector(node.name, engine::Vector4::LerpUnclamped(node.vecParams[0], node.vecParams[1], p));
            break;
        case MaterialParamsLerpType::UV:
            if (HasPair(node.uvParams)) {
                const engine::Vector2 s = engine::Vector2::LerpUnclamped(node.uvParams[0].tilling, node.uvParams[1].tilling, p);
                const engine::Vector2 o = engine::Vector2::LerpUnclamped(node.uvParams[0].offset, node.uvParams[1].offset, p);
                m.SetTextureScale("_MainTex", s.x, s.y);
                m.SetTextureOffset("_MainTex", o.x, o.y);
            }
            break;
    }
}

void VxLerpMaterial::ApplyBlock(engine::Renderer& r, const VxLerpMaterialNode& node, float p) {
    const int slot = node.MatIndex;
    // The negative test comes first so that the cast only sees values that fit; a slot equal to
    // the number of materials is already out of range.
    if (slot < 0 || static_cast<size_t>(slot) >= r.sharedMaterials.size()) {
        // Warnings are remembered by slot, not by node: two nodes naming the same bad slot log
        // once, with the first node's name. Init doesn't clear the list, so playing again stays
        // quiet, and the check keeps a per-frame call from flooding the log.
        if (std::find(warnedSlots_.begin(), warnedSlots_.end(), slot) == warnedSlots_.end()) {
            warnedSlots_.push_back(slot);
            engine::Log::Warning("VxLerpMaterial on '" + gameObject()->name() + "': material slot " +
                                 std::to_string(slot) + " is not one of the renderer's " +
                                 std::to_string(r.sharedMaterials.size()) + "; node '" + node.name + "' writes nothing");
        }
        return;
    }
    const int id = engine::ShaderProperty::ToId(node.name);
    switch (node.type) {
        case MaterialParamsLerpType::Float:
            if (HasPair(node.floatParams))
                PropBlock.SetFloat(id, node.floatParams[0] + p * (node.floatParams[1] - node.floatParams[0]));
            break;
        case MaterialParamsLerpType::Color:
            if (HasPair(node.colorParams))
                PropBlock.SetColor(id, engine::Color::LerpUnclamped(node.colorParams[0], node.colorParams[1], p));
            break;
        case MaterialParamsLerpType::HDRColor:
            if (HasPair(node.hdrColorParams))
                PropBlock.SetColor(id, engine::Color::LerpUnclamped(node.hdrColorParams[0], node.hdrColorParams[1], p));
            break;
        case MaterialParamsLerpType::Vector4:
            if (HasPair(node.vecParams))
                PropBlock.SetVector(id, engine::Vector4::LerpUnclamped(node.vecParams[0], node.vecParams[1], p));
            break;
        case MaterialParamsLerpType::UV:
            if (HasPair(node.uvParams)) {
                // A block's texture entry stands in for the material's: it keeps the slot's texture.
                const int tex = engine::Material::MainTexId();
                const engine::Material* m = r.sharedMaterials[static_cast<size_t>(slot)].get();
                // The slot's texture is copied only while the block has none, so later frames
                // change just the scale and offset. A slot without a material or main texture
                // leaves the entry without a texture.
                if (!PropBlock.GetTexture(tex) && m && m->mainTexture()) PropBlock.SetTexture(tex, m->mainTexture());
                const engine::Vector2 s = engine::Vector2::LerpUnclamped(node.uvParams[0].tilling, node.uvParams[1].tilling, p);
                const engine::Vector2 o = engine::Vector2::LerpUnclamped(node.uvParams[0].offset, node.uvParams[1].offset, p);
                PropBlock.SetTextureScale(tex, s.x, s.y);
                PropBlock.SetTextureOffset(tex, o.x, o.y);
            }
            break;
    }
    // The block goes out after each node with all it holds so far, so a second node on the same
    // slot sends the first node's values along with its own. A node with too short a list still
    // sends the block as it stands.
    r.SetPropertyBlock(PropBlock, slot);
}

}  // namespace game
