// bench/RecycleListBench.cpp
// A recycling list of 1,000 rows of two heights (120 and 360) in a 1600-unit viewport,
// scrolled continuously from end to end at 60 units a frame: the CPU time of a frame (the
// list's update and the UI system's layout and mesh work, no drawing) and the heap
// allocations per frame once the pools are warm (one pass down and back first).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/UIContentRecycleScrollViewList.h"

namespace {

/// Rows: every fourth a tall banner, the others gift rows; a row is filled by tinting it.
class BenchList : public game::UIContentRecycleScrollViewList {
public:
    long fills = 0;

protected:
    VirtualListItem* _OnCreateItem(UIContentRecycleScrollViewList*, int row, VirtualListItem* item) override {
        item->ItemKey = row % 4 == 3 ? "Banner" : "Gift";
        const game::UIContentScrollViewItem* t = GetItemOnly(item->ItemKey);
        item->Size = {900, t ? t->rt()->rect().height : 0};
        OnCreateAfter(item->ItemKey, row);
        return item;
    }
    void _OnItemChange(game::UIContentScrollViewItem* view, int row) override {
        ++fills;
        view->ItemIndex = row;
        view->GetComponent<engine::Image>()->set_color(row % 2 ? engine::Color::White() : engine::Color(0.9f, 0.9f, 1, 1));
    }
};

engine::RectTransform* Rect(const char* name, engine::Transform* parent) {
    return engine::GameObject::Create(name, parent)->AddComponent<engine::RectTransform>();
}

BenchList* BuildList() {
    engine::Screen::width = 1080;
    engine::Screen::height = 1920;
    engine::RectTransform* canvas = Rect("Canvas", nullptr);
    canvas->gameObject()->AddComponent<engine::Canvas>();
    canvas->gameObject()->AddComponent<engine::CanvasScaler>();
    engine::RectTransform* view = Rect("Scroll", canvas);
    view->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 1600}, {0.5f, 0.5f});
    engine::RectTransform* content = Rect("Content", view);
    content->Set({0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1});
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    scroll->inertia = false;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    auto* list = view->gameObject()->AddComponent<BenchList>();
    list->scrollRect = scroll;
    list->Container = content;
    list->Space = 20;
    for (auto [name, height] : {std::pair{"Gift", 120.0f}, {"Banner", 360.0f}}) {
        engine::RectTransform* row = Rect(name, content);
        row->Set({0.5f, 1}, {0.5f, 1}, {0, 0}, {900, height}, {0.5f, 0.5f});
        row->gameObject()->AddComponent<engine::Image>();
        row->gameObject()->AddComponent<game::UIContentScrollViewItem>();
        engine::ListItemTemplate t;
        t.item = row->gameObject();
        list->templates.push_back(t);
    }
    list->Init(1000);
    list->set_Percent(1);
    return list;
}

void BM_RecycleListScroll(benchmark::State& state) {
    engine::Runtime rt;
    BenchList* list = BuildList();
    engine::ScrollRect* scroll = list->scrollRect.get();
    const float hidden = list->Container->rect().height - 1600;
    float y = 0, step = 60;
    double realtime = 0;
    auto frame = [&] {
        y += step;
        if (y >= hidden || y <= 0) step = -step;
        scroll->SetContentAnchoredPosition({0, y});
        scroll->set_velocity({0, step * 60});  // the list updates while the content moves
        realtime += 1.0 / 60;
        rt.Step(1.0f / 60, realtime);
    };
    const int pass = static_cast<int>(2 * hidden / 60) + 2;
    for (int i = 0; i < pass; ++i) frame();  // warm: every pool at its steady size
    const long long before = bench::AllocationCount();
    const long fillsBefore = list->fills;
    for (auto _ : state) frame();
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] = static_cast<double>(bench::AllocationCount() - before) / frames;
    state.counters["fills/frame"] = static_cast<double>(list->fills - fillsBefore) / frames;
    state.counters["views"] = list->viewCount();
}
BENCHMARK(BM_RecycleListScroll)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
