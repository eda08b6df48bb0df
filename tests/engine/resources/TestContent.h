// Shared fixtures of the resources tests: a temporary content folder, a component and a
// settings record with a few fields.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine::test {

/// A fresh content root for one test; the previous root comes back afterwards.
class ContentFolder {
public:
    ContentFolder();
    ~ContentFolder();
    ContentFolder(const ContentFolder&) = delete;
    ContentFolder& operator=(const ContentFolder&) = delete;

    /// Writes a file relative to the root, making its folders.
    void Write(const std::string& file, const std::string& text) const;
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
    std::filesystem::path previous_;
};

/// The usual fixture: a content folder and a runtime.
class ContentTest : public ::testing::Test {
protected:
    void Frame() { rt.Step(1.0f / 60, 0); }
    ContentFolder content;
    Runtime rt;
};

class ResProbe : public Component {
    GP_OBJECT(ResProbe, Component)
public:
    float speed = 1;
    std::string label = "probe";
    Ref<GameObject> target;
    Ref<ResProbe> buddy;
    bool awokeWithTarget = false;

    void Awake() override { awokeWithTarget = static_cast<bool>(target); }
};

struct Inner {
    GP_RECORD(Inner)
    int id = 0;
    std::string name;
};

struct ResSettings {
    GP_RECORD(ResSettings)
    int count = 7;
    float scale = 1.5f;
    std::string title = "default";
    std::vector<int> ids;
    std::vector<Inner> rows;
};

}  // namespace engine::test
