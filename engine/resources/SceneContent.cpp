/*
 * Turns JSON content files into scenes in two stages. Install hands the SceneManager the list of
 * scene names together with Build as its callback; Build then reads one scene's file and creates
 * its root trees through ObjectTree. A bad name only drops out of the list, while any fault
 * recorded for a scene makes its build fail.
 */
#include "engine/resources/SceneContent.h"

#include <vector>

#include "engine/core/FieldContext.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/resources/JsonAsset.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

constexpr const char* kBuildSettings = "Scenes/BuildSettings";

}  // namespace

bool SceneContent::Install() {
    auto settings = Resources::Load<JsonAsset>(kBuildSettings);
    if (!settings) return false;
    FieldReadContext ctx(settings->file());
    const nlohmann::json& j = settings->json();
    auto list = j.is_object() ? j.find("scenes") : j.end();
    if (!j.is_object() || list == j.end() || !list->is_array()) {
        ctx.Error("expected {\"scenes\": [<scene name>...]}");
        return false;
    }
    std::vector<std::string> names;
    FieldPathScope scenes(ctx, "scenes");
    // A bad entry is skipped and later ones move up: ["A", 7, "B"] installs A at 0 and B at 1.
    for (size_t i = 0; i < list->size(); ++i) {
        const auto& name = (*list)[i];
        if (!name.is_string() || name.get_ref<const std::string&>().empty()) {
            FieldPathScope item(ctx, i);
            ctx.Error("expected a scene name");
            continue;
        }
        names.push_back(name.get<std::string>());
    }
    auto& manager = SceneManager::Get();
    // The manager is touched only after the list has been read, so an early return leaves its
    // previous setup in place.
    manager.SetBuildScenes(std::move(names));
    manager.SetSceneBuilder(&SceneContent::Build);
    return true;
}

bool SceneContent::Build(const std::string& name, Scene& built) {
    // New roots go into the scene being built, so the scene itself needs no passing on.
    auto scene = Resources::Load<JsonAsset>("Scenes/" + name);
    if (!scene) {
        built.set_buildError("Scenes/" + name + " could not be read");
        return false;
    }
    FieldReadContext ctx(scene->file());
    const nlohmann::json& j = scene->json();
    auto roots = j.is_object() ? j.find("roots") : j.end();
    if (!j.is_object() || roots == j.end() || !roots->is_array()) {
        ctx.Error("expected {\"roots\": [<object node>...]}");
    } else {
        FieldPathScope rootsScope(ctx, "roots");
        for (size_t i = 0; i < roots->size(); ++i) {
            // Ends with each pass, so a fault is reported under its own root's index.
            FieldPathScope item(ctx, i);
            ObjectTree::Build((*roots)[i], nullptr, ctx);
        }
    }
    // A scene built in part would stand there without working: the first fault is reported.
    if (ctx.Ok()) return true;
    // A missing "roots" array also ends here, through the error recorded above.
    built.set_buildError(ctx.Errors().front());
    return false;
}

}  // namespace engine
