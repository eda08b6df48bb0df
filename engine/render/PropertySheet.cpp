/*
 * Turns shader property names into small ids and stores values by id in a flat list. The name
 * table is shared by the whole program, while each sheet owns its entries. Setters go through
 * Slot, which finds or adds the entry and raises the version; getters go through Find and use the
 * fallback when the id is absent or holds the wrong kind of value.
 */
#include "engine/render/PropertySheet.h"

#include <cmath>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace engine {

namespace {
struct PropertyNames {
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
};
// Built on first call, so static initialisers elsewhere can already ask for ids.
PropertyNames& Names() {
    static PropertyNames names;
    return names;
}
}  // namespace

int ShaderProperty::ToId(std::string_view name) {
    auto& n = Names();
    std::string key(name);
    auto it = n.ids.find(key);
    if (it != n.ids.end()) return it->second;
    // An id is the name's index in the list: the first name gets 0, the third 2. Names are never
    // removed, so ids stay valid while the program runs.
    int id = static_cast<int>(n.names.size());
    n.names.push_back(key);
    n.ids.emplace(std::move(key), id);
    return id;
}

// An unknown id gives an empty string. The reference points into a growing list, so copy it if
// ToId may add a name meanwhile.
const std::string& ShaderProperty::Name(int id) {
    static const std::string none;
    auto& n = Names();
    return id >= 0 && id < static_cast<int>(n.names.size()) ? n.names[static_cast<size_t>(id)] : none;
}

PropertySheet& PropertySheet::Globals() {
    static PropertySheet globals;
    return globals;
}

// Finds the entry for an id or appends one, giving it the new type but leaving its other fields
// alone. The version rises even if the same value is written again. Use the reference at once, as
// a later append can move the entries.
PropertySheet::Entry& PropertySheet::Slot(int id, PropertyType type) {
    ++version_;
    for (auto& e : entries_)
        if (e.id == id) {
            e.type = type;
            return e;
        }
    Entry& e = entries_.emplace_back();
    e.id = id;
    e.type = type;
    return e;
}

void PropertySheet::SetFloat(int id, float v) {
    Slot(id, PropertyType::Float).value = {v, 0, 0, 0};
}
void PropertySheet::SetInt(int id, int v) {
    // Ints share the float storage, which holds whole numbers exactly up to 16777216.
    Slot(id, PropertyType::Int).value = {static_cast<float>(v), 0, 0, 0};
}
void PropertySheet::SetColor(int id, const Color& c) {
    Slot(id, PropertyType::Color).value = {c.r, c.g, c.b, c.a};
}
void PropertySheet::SetVector(int id, const Vector4& v) {
    Slot(id, PropertyType::Vector).value = v;
}
void PropertySheet::SetTexture(int id, std::shared_ptr<Texture> texture) {
    Slot(id, PropertyType::Texture).texture = std::move(texture);
}
void PropertySheet::SetTexture(int id, Texture* texture) {
    std::shared_ptr<Texture> owned = texture ? texture->weak_from_this().lock() : nullptr;
    // A texture without a shared owner gets a pointer that owns nothing, so dropping the entry
    // does not delete it.
    if (texture && !owned) owned = std::shared_ptr<Texture>(std::shared_ptr<Texture>(), texture);
    SetTexture(id, std::move(owned));
}

void PropertySheet::SetTextureScale(int id, float x, float y) {
    // Scale and offset may be set before the texture: the entry then exists with a null texture,
    // and setting one later keeps them.
    Entry& e = Slot(id, PropertyType::Texture);
    e.textureST.x = x;
    e.textureST.y = y;
}
void PropertySheet::SetTextureOffset(int id, float x, float y) {
    Entry& e = Slot(id, PropertyType::Texture);
    e.textureST.z = x;
    e.textureST.w = y;
}

void PropertySheet::Lerp(const PropertySheet& a, const PropertySheet& b, float t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    auto blendable = [](PropertyType type) {
        return type == PropertyType::Float || type == PropertyType::Color || type == PropertyType::Vector;
    };
    for (const Entry& ea : a.entries_) {
        if (!blendable(ea.type)) continue;
        const Entry* eb = b.Find(ea.id);
        // If the two types differ, the value from a wins unblended. With matching types, 2 and 6
        // at t = 0.25 give 3.
        Vector4 v = eb && eb->type == ea.type ? Vector4::LerpUnclamped(ea.value, eb->value, t) : ea.value;
        Slot(ea.id, ea.type).value = v;
    }
    // The first loop covered the ids in a, so only those found in b alone remain.
    for (const Entry& eb : b.entries_)
        if (blendable(eb.type) && !a.Find(eb.id)) Slot(eb.id, eb.type).value = eb.value;
}

const PropertySheet::Entry* PropertySheet::Find(int id) const {
    for (const auto& e : entries_)
        if (e.id == id) return &e;
    return nullptr;
}

float PropertySheet::GetFloat(int id, float fallback) const {
    const Entry* e = Find(id);
    return e && e->type != PropertyType::Texture ? e->value.x : fallback;
}
int PropertySheet::GetInt(int id, int fallback) const {
    const Entry* e = Find(id);
    // Rounds to the nearest whole number, so a stored float of 2.6 reads as 3.
    return e && e->type != PropertyType::Texture ? static_cast<int>(std::lround(e->value.x)) : fallback;
}
Color PropertySheet::GetColor(int id, const Color& fallback) const {
    const Entry* e = Find(id);
    return e && e->type != PropertyType::Texture ? Color(e->value.x, e->value.y, e->value.z, e->value.w)
                                                 : fallback;
}
Vector4 PropertySheet::GetVector(int id, const Vector4& fallback) const {
    const Entry* e = Find(id);
    return e && e->type != PropertyType::Texture ? e->value : fallback;
}
Texture* PropertySheet::GetTexture(int id) const {
    const Entry* e = Find(id);
    return e && e->type == PropertyType::Texture ? e->texture.get() : nullptr;
}

}  // namespace engine
