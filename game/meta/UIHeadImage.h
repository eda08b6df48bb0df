// game/meta/UIHeadImage.h
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/framework/UIBase.h"

namespace engine {
class SpriteAtlas;
}

namespace game::data {
struct HeadInfo;
}

namespace game {

/// An avatar: a picture (`Head`) over its background (`Bg`), both sprites of the atlas
/// "Texture/HeadTexture" named by the HeadInfo table. The packed form keeps the background
/// in bits 8-15 and the picture in bits 0-7. An id shown already is not drawn again; an id
/// the table has no sprite for leaves the image as it was (logged). Images that show
/// nothing yet stay switched off.
class UIHeadImage : public UIBase {
    GP_OBJECT(UIHeadImage, UIBase)

public:
    static constexpr const char* kAtlasPath = "Texture/HeadTexture";

    engine::Ref<engine::Image> Bg;
    engine::Ref<engine::Image> Head;

    int BgId() const { return bg_id; }
    int HeadId() const { return head_id; }
    /// The packed pair.
    int Id() const;

    void SetHeadInfo(int packed);
    /// Background first, then picture; -1 leaves that part as it is.
    void SetHeadInfo(int bgId, int headId);
    void SetHead(int id);
    void SetHeadBg(int id);

protected:
    int bg_id = -1;
    int head_id = -1;

private:
    static void Draw(engine::Image* image, std::shared_ptr<engine::Sprite> sprite);
    /// The sprite of the table's list at the id; null (logged) when there is none.
    std::shared_ptr<engine::Sprite> SpriteOf(const std::vector<std::string> data::HeadInfo::*list, int id,
                                             const char* what);
    const data::HeadInfo* Data = nullptr;
    const engine::SpriteAtlas* HeadAtlas = nullptr;
    std::shared_ptr<const engine::SpriteAtlas> keptAtlas_;  ///< Loaded here when the boot kept none.
};

}  // namespace game
