// game/data/Shop.cpp
#include "game/data/Shop.h"

namespace game::data {

// Content finds this row type by the registered strings, so the C++ name Shop_ShopGift can differ
// from "_ShopGift", but the strings must stay as the tables have them.
GP_REGISTER(Shop_ShopGift, "_ShopGift", "ScriptRes.Data._ShopGift") {
    t.Field("id", &Shop_ShopGift::id);
    t.Field("name", &Shop_ShopGift::name);
    t.Field("texture", &Shop_ShopGift::texture);
    t.Field("iap_product", &Shop_ShopGift::iap_product);
    // Entries are positions in Shop::ShopItem, so reordering that list changes what the packs
    // contain.
    t.Field("item_id", &Shop_ShopGift::item_id);
    // Paired by position: item_id {2, 5} with item_counts {1, 3} means one of item 2 and three of
    // item 5.
    t.Field("item_counts", &Shop_ShopGift::item_counts);
    t.Field("layouts", &Shop_ShopGift::layouts);
    t.Field("prefab_type", &Shop_ShopGift::prefab_type);
}

GP_REGISTER(Shop_ShopItem, "_ShopItem", "ScriptRes.Data._ShopItem") {
    t.Field("id", &Shop_ShopItem::id);
    t.Field("type", &Shop_ShopItem::type);
    t.Field("refId", &Shop_ShopItem::refId);
    t.Field("name", &Shop_ShopItem::name);
    t.Field("texture", &Shop_ShopItem::texture);
    t.Field("atlas", &Shop_ShopItem::atlas);
}

// Ball, Ground and Tail in Shop share this row type, so a field added here becomes readable in all
// three grids.
GP_REGISTER(Shop_ShopGridItem, "_ShopGridItem", "ScriptRes.Data._ShopGridItem") {
    t.Field("id", &Shop_ShopGridItem::id);
    t.Field("name", &Shop_ShopGridItem::name);
    t.Field("itemId", &Shop_ShopGridItem::itemId);
    t.Field("type", &Shop_ShopGridItem::type);
    t.Field("price", &Shop_ShopGridItem::price);
    t.Field("isNew", &Shop_ShopGridItem::isNew);
}

GP_REGISTER(Shop_ShopGridItem_Prop, "_ShopGridItem_Prop", "ScriptRes.Data._ShopGridItem_Prop") {
    t.Field("id", &Shop_ShopGridItem_Prop::id);
    t.Field("name", &Shop_ShopGridItem_Prop::name);
    t.Field("itemId", &Shop_ShopGridItem_Prop::itemId);
    t.Field("count", &Shop_ShopGridItem_Prop::count);
    t.Field("price", &Shop_ShopGridItem_Prop::price);
    t.Field("discount", &Shop_ShopGridItem_Prop::discount);
}

GP_REGISTER(Shop, "Shop", "ScriptRes.Data.Shop") {
    // Because it holds indexes, {2, 0} lists row 2 first and then row 0 without moving the gifts,
    // whose positions are their ids.
    t.Field("ShopGiftOrder", &Shop::ShopGiftOrder);
    t.Field("ShopTitle", &Shop::ShopTitle);
    t.Field("ShopGift", &Shop::ShopGift);
    t.Field("ShopItem", &Shop::ShopItem);
    t.Field("Ball", &Shop::Ball);
    t.Field("Ground", &Shop::Ground);
    t.Field("Tail", &Shop::Tail);
    t.Field("Prop", &Shop::Prop);
}

}  // namespace game::data
