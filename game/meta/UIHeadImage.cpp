/*
 * Shows an avatar made of two sprites that are looked up by id in the HeadInfo table and taken
 * from a shared atlas. A packed value is split into a background id and a picture id, and both
 * setters take the same path: skip an unchanged id, find the sprite, store the id, draw. The table
 * and atlas pointers are filled on the first lookup that needs them and reused afterwards.
 */
#include "game/meta/UIHeadImage.h"

#include "engine/core/Reflect.h"
#include "engine/format/Format.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/Resources.h"
#include "game/data/DataTables.h"
#include "game/data/GameHelper.h"
#include "game/data/HeadInfo.h"
#include "game/foundation/FrameworkTools.h"
#include "game/framework/VxDebug.h"

namespace game {

GP_REGISTER(UIHeadImage, "UIHeadImage", "UIHeadImage") {
    t.Field("Bg", &UIHeadImage::Bg);
    t.Field("Head", &UIHeadImage::Head);
}

// With the bit layout given in the header, background 2 and picture 5 pack to 2 * 256 + 5 = 517.
int UIHeadImage::Id() const {
    return FrameworkTools::MergeInt(bg_id, head_id);
}

void UIHeadImage::SetHeadInfo(int packed) {
    int bg = 0, head = 0;
    FrameworkTools::DetachInt(packed, bg, head);
    SetHeadInfo(bg, head);
}

void UIHeadImage::SetHeadInfo(int bgId, int headId) {
    SetHeadBg(bgId);
    SetHead(headId);
}

// The id is stored only once a sprite was found, so a failed lookup keeps the old id and the same
// id can be tried again later.
void UIHeadImage::SetHead(int id) {
    if (id == head_id) return;
    auto sprite = SpriteOf(&data::HeadInfo::HeadImg, id, "picture");
    if (!sprite) return;
    head_id = id;
    Draw(Head.get(), std::move(sprite));
}

void UIHeadImage::SetHeadBg(int id) {
    if (id == bg_id) return;
    auto sprite = SpriteOf(&data::HeadInfo::BgImg, id, "background");
    if (!sprite) return;
    bg_id = id;
    Draw(Bg.get(), std::move(sprite));
}

// A missing image is skipped, though the caller has already stored the id by then.
void UIHeadImage::Draw(engine::Image* image, std::shared_ptr<engine::Sprite> sprite) {
    if (!image) return;
    image->set_sprite(std::move(sprite));
    // An image with nothing to show yet is switched off, so it never draws a blank square.
    image->set_enabled(true);
}

// The member pointer picks the table column, so pictures and backgrounds share this lookup. A
// table or atlas that is still null is asked for again on the next call.
std::shared_ptr<engine::Sprite> UIHeadImage::SpriteOf(const std::vector<std::string> data::HeadInfo::*list, int id,
                                                      const char* what) {
    if (id < 0) return nullptr;  // "nothing shown yet" is never drawn
    if (!Data) Data = data::DataTables::GetInstance()->Get<data::HeadInfo>();
    if (!HeadAtlas) HeadAtlas = GameHelper::GetCachedAtlas(kAtlasPath);
    if (!HeadAtlas) {
        // Outside the boot (a screen made on its own) the atlas comes straight from content.
        keptAtlas_ = engine::Resources::Load<engine::SpriteAtlas>(kAtlasPath);
        // The raw pointer borrows from keptAtlas_, which must stay alive as long as HeadAtlas is
        // used.
        HeadAtlas = keptAtlas_.get();
    }
    if (!Data || !HeadAtlas) {
        // If both are missing, the message names the table.
        VxDebug::Warnning(std::string("UIHeadImage: ") + (Data ? "the atlas " + std::string(kAtlasPath) : "the HeadInfo table") +
                          " is missing");
        return nullptr;
    }
    const std::vector<std::string>& names = Data->*list;
    // Negative ids have already returned, so the cast cannot turn one into a huge index.
    if (static_cast<size_t>(id) >= names.size()) {
        VxDebug::Warnning(engine::Format("UIHeadImage: {0} {1} has no entry in the HeadInfo table", what, id));
        return nullptr;
    }
    auto sprite = HeadAtlas->GetSprite(names[static_cast<size_t>(id)]);
    if (!sprite)
        VxDebug::Warnning("UIHeadImage: no sprite \"" + names[static_cast<size_t>(id)] + "\" in " + kAtlasPath);
    return sprite;
}

}  // namespace game
