// game/data/GameDataHelper.cpp
#include "game/data/GameDataHelper.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/framework/VxDebug.h"

namespace game {

// Holds the values of the data package in a component reached through `I`. Awake publishes the
// instance, Parse fills the list, GetValue reads it by position, and OnDestroy withdraws the
// instance.
GP_REGISTER(GameDataHelper, "GameDataHelper", "Game.GameDataHelper") {}

void GameDataHelper::Awake() {
    I = this;
    engine::DontDestroyOnLoad(gameObject());
}

void GameDataHelper::OnDestroy() {
    // Another instance may have taken over `I` since, so it is cleared only while it still points
    // here.
    if (I.get() == this) I = nullptr;
}

bool GameDataHelper::Parse(std::string_view json) {
    // With exceptions turned off, broken JSON gives a discarded value, which is no array and so
    // ends in the error below.
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (!doc.is_array()) {
        VxDebug::Error("GameDataHelper.Parse: the package is no JSON array");
        return false;
    }
    std::vector<GameDataNode> nodes;
    nodes.reserve(doc.size());
    for (size_t i = 0; i < doc.size(); ++i) {
        const nlohmann::json& entry = doc[i];
        auto data = entry.is_object() ? entry.find("Data") : entry.end();
        auto type = entry.is_object() ? entry.find("Type") : entry.end();
        if (!entry.is_object() || data == entry.end() || type == entry.end() || !data->is_string() ||
            !type->is_string()) {
            VxDebug::Error("GameDataHelper.Parse: entry " + std::to_string(i) +
                           " is no object with the texts \"Data\" and \"Type\"");
            return false;
        }
        nodes.emplace_back().Parse(data->get_ref<const std::string&>(), type->get_ref<const std::string&>());
    }
    // Swapped in only after the last entry passed. Pointers from an earlier GetValue are invalid
    // from here on.
    Data = std::move(nodes);
    return true;
}

const GameDataNode* GameDataHelper::GetValue(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= Data.size()) return nullptr;
    return &Data[static_cast<size_t>(index)];
}

}  // namespace game
