/*
 * Writes a text into each configured UI component once, when the owning component awakes. Every
 * node pairs a component reference with a key and a kind string, and the kind picks the route:
 * set_text for the two text classes, the reflected "format" field for number texts. The manager's
 * isUsing flag gates the whole pass, so it must be set before Awake runs; nothing here repeats the
 * pass later.
 */
#include "game/foundation/LocalizationItem.h"

#include <nlohmann/json.hpp>

#include "engine/core/FieldContext.h"
#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"
#include "engine/render/text/TextMesh.h"
#include "engine/ui/Text.h"
#include "game/foundation/LocalizationManager.h"

namespace game {

GP_REGISTER(LocalizationItemNode, "LocalizationItemNode", "Vx.Localization.LocalizationItemNode") {
    t.Field("script", &LocalizationItemNode::script);
    t.Field("Id", &LocalizationItemNode::Id);
    t.Field("type", &LocalizationItemNode::type);
}

GP_REGISTER(LocalizationItem, "LocalizationItem", "Vx.Localization.LocalizationItem") {
    t.Field("localizationItems", &LocalizationItem::localizationItems);
}

namespace {

// Number texts are written through their registered "format" field, so only registered
// types with that field are reached.
bool WriteFormat(engine::Component& target, const std::string& format) {
    const engine::FieldInfo* field = target.GetType().FindField("format");
    if (!field) return false;
    engine::FieldReadContext ctx("LocalizationItem");
    // The string is wrapped as JSON because the field's reader takes a JSON value; its result
    // tells the caller whether the write took.
    return field->read(&target, nlohmann::json(format), ctx);
}

}  // namespace

void LocalizationItem::Awake() {
    LocalizationManager* manager = LocalizationManager::GetInstance();
    if (!manager->isUsing) return;
    for (const LocalizationItemNode& node : localizationItems) {
        engine::Component* target = node.script.get();
        if (!target) continue;
        std::string text = manager->GetText(node.Id);
        bool written = true;
        if (node.type == "Text") {
            auto* ui = dynamic_cast<engine::Text*>(target);
            if ((written = ui != nullptr)) ui->set_text(text);
        } else if (node.type == "TextMesh") {
            auto* mesh = dynamic_cast<engine::TextMesh*>(target);
            if ((written = mesh != nullptr)) mesh->set_text(text);
        } else if (node.type == "VxTextNumber" || node.type == "VxTextNumber_GameDataPkg" ||
                   node.type == "VxTextNumberSpace") {
            // The registered type name must equal the kind exactly, so a derived type does not
            // pass here, unlike with the casts above. The name is compared first, and a mismatch
            // writes nothing.
            written = target->GetType().name == node.type && WriteFormat(*target, text);
        } else {
            continue;  // a kind it does not localize
        }
        // A failed cast, a differing type name or a failed format write ends here; it is logged
        // and the loop goes on with the next node.
        if (!written)
            engine::Log::Error("LocalizationItem on " + gameObject()->name() + ": " + node.Id + " names a " + node.type +
                               ", but its component is a " + target->GetType().name);
    }
}

}  // namespace game
