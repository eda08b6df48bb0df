// game/data/Shop.h
#pragma once
#include <string>
#include <vector>

#include "game/data/TableItem.h"

namespace game::data {

// The shop (one record) with its row types.
// JSON member names are the field names, character for character.

/// A gift pack or a title row of the shop list; its index is the gift id.
struct Shop_ShopGift : TableItem {
    GP_RECORD(Shop_ShopGift)
    using Super = TableItem;

    int id = 0;  ///< Not read.
    std::string name;  ///< Not read.
    std::string texture;  ///< Not read.
    std::vector<std::string> iap_product;  ///< Purchase keys, one price button each.
    std::vector<int> item_id;  ///< Indexes into Shop::ShopItem.
    std::vector<int> item_counts;  ///< Count of each item, parallel to item_id.
    std::vector<int> layouts;  ///< Title style, or which items the purchase wait screen shows.
    std::string prefab_type;  ///< List template key; "TITLE" marks a title row.
};

/// An item that gift packs contain; its index is the item id.
struct Shop_ShopItem : TableItem {
    GP_RECORD(Shop_ShopItem)
    using Super = TableItem;

    int id = 0;
    int type = 0;  ///< The item's PropItemID (the grant type).
    int refId = 0;
    std::string name;
    std::string texture;
    std::string atlas;
};

/// A cosmetic grid cell (read by the shop badge).
struct Shop_ShopGridItem : TableItem {
    GP_RECORD(Shop_ShopGridItem)
    using Super = TableItem;

    int id = 0;
    std::string name;
    int itemId = 0;
    int type = 0;
    int price = 0;
    bool isNew = false;
};

/// A prop grid cell (not read).
struct Shop_ShopGridItem_Prop : TableItem {
    GP_RECORD(Shop_ShopGridItem_Prop)
    using Super = TableItem;

    int id = 0;
    std::string name;
    int itemId = 0;
    int count = 0;
    int price = 0;
    int discount = 0;
};

/// The shop's gift list, items and cosmetic grids.
struct Shop : TableItem {
    GP_RECORD(Shop)
    using Super = TableItem;

    std::vector<int> ShopGiftOrder;  ///< Gift list rows in display order, as indexes into ShopGift.
    std::vector<std::string> ShopTitle;  ///< Not read.
    std::vector<Shop_ShopGift> ShopGift;  ///< Gift packs and title rows.
    std::vector<Shop_ShopItem> ShopItem;  ///< Items of the gift packs.
    std::vector<Shop_ShopGridItem> Ball;  ///< Vehicle grid.
    std::vector<Shop_ShopGridItem> Ground;  ///< Ground grid.
    std::vector<Shop_ShopGridItem> Tail;  ///< Tail grid.
    std::vector<Shop_ShopGridItem_Prop> Prop;  ///< Not read.
};

}  // namespace game::data
