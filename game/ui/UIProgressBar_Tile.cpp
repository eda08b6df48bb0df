// game/ui/UIProgressBar_Tile.cpp
#include "game/ui/UIProgressBar_Tile.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "game/foundation/UICommpentExtensionMethodes.h"

namespace game {

namespace {
// Reveals a bar's tile images one after another as its fraction rises. Awake gathers the images
// and hides them; SetPercent turns the fraction into a count of filled tiles and fades in those
// between the old `index` and the new one. `index` carries over between calls as the next tile to
// show, counting up for Top and down for Bottom, and Clear puts it back at its start.
constexpr float kFadeSeconds = 0.5f;

void Hide(const engine::Ref<engine::Image>& tile) {
    if (engine::Image* image = tile.get()) UICommpentExtensionMethodes::SetAlpha(image, 0);
}
void FadeIn(const engine::Ref<engine::Image>& tile) {
    if (engine::Image* image = tile.get()) UICommpentExtensionMethodes::FadeTo(image, 1, kFadeSeconds);
}
}  // namespace

GP_REGISTER(UIProgressBar_Tile, "UIProgressBar_Tile", "Game.UI.UIProgressBar_Tile") {
    t.Field("dirStartPos", &UIProgressBar_Tile::dirStartPos);
    t.Field("skillArr", &UIProgressBar_Tile::skillArr);
    t.Field("index", &UIProgressBar_Tile::index);
}

int UIProgressBar_Tile::StartIndex() const {
    return dirStartPos == UIDirPos::Bottom ? static_cast<int>(skillArr.size()) - 1 : 0;
}

void UIProgressBar_Tile::Awake() {
    skillArr.clear();
    engine::GameObject* self = gameObject();
    // Searching from the children leaves out an image on the bar itself.
    for (int i = 0; i < self->childCount(); ++i)
        for (engine::Image* image : self->GetChildObject(i)->GetComponentsInChildren<engine::Image>())
            skillArr.emplace_back(image);
    for (const auto& tile : skillArr) Hide(tile);
    index = StartIndex();
    Init();
}

void UIProgressBar_Tile::SetPercent(float t) {
    UIProgressBar::SetPercent(t);
    const int n = static_cast<int>(skillArr.size());
    // Clamped, so that no index leaves the tiles.
    const int filled = static_cast<int>(std::floor(n * engine::Mathf::Clamp01(percent)));
    if (dirStartPos == UIDirPos::Top) {
        // An index of n means full: later values, even lower ones, are then ignored until Clear.
        if (index >= n) return;
        for (int i = std::max(index, 0); i < filled; ++i) FadeIn(skillArr[static_cast<size_t>(i)]);
        index = filled;
    } else if (dirStartPos == UIDirPos::Bottom) {
        if (index < 0) return;
        // The mirror of Top: with n = 4, percent 0.5 and index 3, filled is 2 and k is 1, so tiles
        // 3 and 2 fade in and 1 is next. When full, k is -1 and the check above stops further
        // calls until Clear.
        const int k = n - 1 - filled;
        for (int i = std::min(index, n - 1); i > k; --i) FadeIn(skillArr[static_cast<size_t>(i)]);
        index = k;
    }
}

void UIProgressBar_Tile::Clear() {
    for (const auto& tile : skillArr) Hide(tile);
    index = StartIndex();
}

}  // namespace game
