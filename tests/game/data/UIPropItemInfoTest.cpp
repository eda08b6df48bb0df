// The reward slots on the shipped item atlas: which icon, how it is fitted, and the text.
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "game/data/UIPropItemInfo.h"
#include "tests/game/UiWorld.h"

namespace game::uitest {
namespace {

// The slots are built by hand and wired field by field, so most tests depend on the slot code and
// the atlas but not on a widget template. The last test covers the template.
class UIPropItemInfoTest : public UiWorld {
protected:
    // Builds a slot of type T with an icon and a count text as children. The backdrop is made only
    // for the shop slot, and `if constexpr` drops that branch for other types, which then need no
    // ico_text_bg. Passing false leaves the shop slot's backdrop unset.
    template <class T>
    T* Slot(bool withBackdrop = true) {
        auto* root = engine::GameObject::Create("Slot", canvas->transform());
        root->AddComponent<engine::RectTransform>();
        auto* slot = root->AddComponent<T>();
        auto* ico = engine::GameObject::Create("Ico", root->transform());
        ico->AddComponent<engine::RectTransform>();
        slot->ico = ico->AddComponent<engine::Image>();
        auto* text = engine::GameObject::Create("Count", root->transform());
        text->AddComponent<engine::RectTransform>();
        slot->content = text->AddComponent<engine::Text>();
        if constexpr (std::is_same_v<T, UIShop_PropItemInfo>) {
            if (withBackdrop) {
                auto* bg = engine::GameObject::Create("Bg", root->transform());
                bg->AddComponent<engine::RectTransform>();
                slot->ico_text_bg = bg->AddComponent<engine::Image>();
            }
        }
        return slot;
    }
    // A slot without a sprite gives an empty name, so a missing icon shows up as a failed
    // comparison instead of a null read.
    static std::string Sprite(UIPropItemInfo* slot) { return slot->ico->sprite() ? slot->ico->sprite()->name : ""; }
    static engine::Vector2 Size(UIPropItemInfo* slot) { return slot->ico->rectTransform()->sizeDelta(); }
};

// One slot serves all the cases, so each call must replace the icon, size and text of the one
// before. Timed energy is given in seconds, so 7200 reads "2h", and remove-ads must clear the
// text.
TEST_F(UIPropItemInfoTest, TheIconFitsTheBoxAndTheTextSaysTheCount) {
    auto* slot = Slot<UIPropItemInfo>();
    slot->Size = {100, 100};
    struct Case {
        PropItemID id;
        int count;
        const char* sprite;
        const char* text;
    } cases[] = {{PropItemID::Prop_UAV, 3, "Prop_UAV", "x3"},
                 {PropItemID::Power_InfinityInTime, 7200, "Power_InfinityInTime", "2h"},
                 {PropItemID::Money, 250, "ico_money", "250"},
                 {PropItemID::VideoTicket, 2, "VideoTicket", "2"},
                 {PropItemID::RemoveAds, 1, "RemoveAds", ""}};
    for (const Case& c : cases) {
        slot->SetPropInfo(c.id, c.count);
        EXPECT_EQ(Sprite(slot), c.sprite) << c.sprite;
        EXPECT_EQ(slot->ico->sprite()->atlasPath, "Texture/PropItem");
        EXPECT_EQ(Size(slot), (engine::Vector2{100, 100})) << "a square icon fills the box";
        EXPECT_EQ(slot->content->text(), c.text) << c.sprite;
    }
    slot->SetPropInfo(static_cast<int>(PropItemID::Prop_Random), 4);  // the int form
    EXPECT_EQ(Sprite(slot), "Prop_Random");
    EXPECT_EQ(slot->content->text(), "x4");
}

// Without isCalcCount the count has no effect on the icon. With it the icon goes by steps whose
// upper bound is included: 250 is still Coin1 and 251 is already Coin2, while 99 keeps the plain
// icon.
TEST_F(UIPropItemInfoTest, TheCountChoosesTheCoinIconOnlyWhenAsked) {
    auto* slot = Slot<UIPropItemInfo>();
    struct Case {
        bool calc;
        int count;
        const char* sprite;
    } cases[] = {{false, 250, "ico_money"}, {false, 251, "ico_money"}, {true, 99, "ico_money"},
                 {true, 250, "Coin1"},      {true, 251, "Coin2"},      {true, 20000, "Coin6"}};
    for (const Case& c : cases) {
        slot->isCalcCount = c.calc;
        slot->SetPropInfo(PropItemID::Money, c.count);
        EXPECT_EQ(Sprite(slot), c.sprite) << c.calc << " " << c.count;
    }
}

TEST_F(UIPropItemInfoTest, ShopSlotShowsCoinsAtPixelSizeAndTheBackdropOnlyForTimedEnergy) {
    auto* slot = Slot<UIShop_PropItemInfo>();
    slot->Size = {90, 90};
    slot->SetPropInfo(PropItemID::Money, 2000);
    EXPECT_EQ(Sprite(slot), "bundle_money_1") << "the count always chooses here";
    EXPECT_EQ(Size(slot), (engine::Vector2{128, 128})) << "the sprite's own pixel size";
    EXPECT_EQ(slot->ico_text_bg->color().a, 0);
    slot->SetPropInfo(PropItemID::Power_InfinityInTime, 3600);
    // The coins before this were shown at 128 x 128. Other items must go back to the 90 x 90 box,
    // so the pixel size may not stick to the slot.
    EXPECT_EQ(Size(slot), (engine::Vector2{90, 90}));
    EXPECT_EQ(slot->ico_text_bg->color().a, 1);
    EXPECT_EQ(slot->content->text(), "1h");
    // Following timed energy with another item checks that the backdrop is hidden again, by an
    // alpha of 0, and not only left hidden at the start.
    slot->SetPropInfo(PropItemID::Prop_UAV, 2);
    EXPECT_EQ(slot->ico_text_bg->color().a, 0);

    // Through the base's virtual slot, as the purchase wait screen calls it; no backdrop.
    UIPropItemInfo* plain = Slot<UIShop_PropItemInfo>(false);
    plain->SetPropInfo(PropItemID::Money, 300);
    EXPECT_EQ(Sprite(plain), "Coin2");
    EXPECT_EQ(plain->content->text(), "300");
}

// Uses the template as shipped, so it fails if the template's icon or text reference is not wired.
// The assertion comes first because the lines after it read through both.
TEST_F(UIPropItemInfoTest, TheShippedSlotTemplateShowsItsItem) {
    auto* slot = SpawnAs<UIPropItemInfo>("UI/Widget/UIPropItemInfo");
    ASSERT_TRUE(slot && slot->ico && slot->content);
    slot->SetPropInfo(PropItemID::Prop_UAV, 3);
    EXPECT_EQ(Sprite(slot), "Prop_UAV");
    EXPECT_EQ(slot->content->text(), "x3");
}

}  // namespace
}  // namespace game::uitest
