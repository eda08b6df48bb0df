#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/framework/UIRoot.h"

namespace game {
namespace {

/// A widget that counts its ticks.
class CountingWidget : public UIBase {
public:
    int ticks = 0;
    void OnLogic() override { ++ticks; }
};

TEST(UIRoot, ARootTicksItsWidgetsButNeverAnotherRoot) {
    auto rt = std::make_unique<engine::Runtime>();
    engine::GameObject* window = engine::GameObject::Create("Window");
    auto* first = window->AddComponent<UIRoot>();
    auto* second = window->AddComponent<UIRoot>();  // two roots on one object, as damaged content has it
    auto* widget = engine::GameObject::Create("Widget", window->transform())->AddComponent<CountingWidget>();
    first->OnInit();
    second->OnInit();
    first->OnLogic();  // would recurse for ever if the roots ticked each other
    second->OnLogic();
    EXPECT_EQ(widget->ticks, 2);
}

}  // namespace
}  // namespace game
