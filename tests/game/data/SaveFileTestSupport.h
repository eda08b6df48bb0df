// tests/game/data/SaveFileTestSupport.h
// Save-file helpers for the setting-node tests: a private save folder per test, and the
// keys of a save file as they stand on disk, for golden listings.
#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "DataTestFolder.h"
#include "engine/storage/SaveFileStore.h"
#include "game/data/GlobalSettingNode.h"

namespace game::data::test {

/// Opens the process-wide save-file store in a fresh folder; closes it afterwards.
class SaveFolder : public TempFolder {
public:
    SaveFolder() : TempFolder("save") { engine::SaveFileStore::OpenMain(root()); }
    ~SaveFolder() { engine::SaveFileStore::CloseMain(); }

    /// Forgets every in-memory copy, as a killed app does, and reads from disk again.
    void SimulateKill() const { engine::SaveFileStore::OpenMain(root()); }
};

/// The keys of a save file on disk, one line each in key order: `key = {"i": 5}` (the
/// value with its type tag: i, b, s, iv, im). Lines whose key does not start with
/// `prefix` are left out. Empty when the file is absent.
inline std::string ListSaveFileKeys(const std::filesystem::path& file, const std::string& prefix = {}) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (!doc.is_object()) return "<not a save file>";
    std::string out;
    for (auto it = doc.begin(); it != doc.end(); ++it) {  // nlohmann keeps object keys sorted
        if (it.key().rfind(prefix, 0) != 0) continue;
        out += it.key() + " = " + it.value().dump() + "\n";
    }
    return out;
}

/// Saves the node, dumps its file, and lists the node's own keys as they reached the disk
/// (in the shared file, only the keys under its type name).
inline std::string DumpNodeKeys(GlobalSettingNode& node) {
    node.Save();
    node.Dump();
    const std::string prefix = node.Key("");  // "<type>_" in the shared file, "_" in its own
    return ListSaveFileKeys(engine::SaveFileStore::Main().Folder() / node.fileName(), prefix);
}

}  // namespace game::data::test
