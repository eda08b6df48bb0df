#include "engine/resources/Template.h"

#include "engine/core/FieldContext.h"
#include "engine/core/ObjectTree.h"
#include "engine/resources/JsonAsset.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {
// Templates embedded in other templates and scenes come from the resource cache, which
// keeps them alive while the tree is built.
const nlohmann::json* EmbeddedTemplate(std::string_view path, std::string& error) {
    auto found = Resources::Load<Template>(path);
    if (!found) {
        error = "not found";
        return nullptr;
    }
    return &found->root();
}
[[maybe_unused]] const bool kEmbeddingInstalled = (ObjectTree::templateSource = EmbeddedTemplate, true);
}  // namespace

const nlohmann::json& Template::root() const {
    return document_->json();
}

GameObject* Template::Instantiate(Transform* parent) const {
    FieldReadContext ctx(file());
    return ObjectTree::Build(root(), parent, ctx);
}

std::shared_ptr<Asset> Template::LoadFrom(const AssetSource& source) {
    auto document = Resources::Load<JsonAsset>(source.path);  // shares the parse with other users
    if (!document) return nullptr;
    if (!document->json().is_object()) {
        FieldReadContext(source.file).Error("a template is one object node");
        return nullptr;
    }
    return std::make_shared<Template>(std::move(document));
}

}  // namespace engine
