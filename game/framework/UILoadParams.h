// game/framework/UILoadParams.h
#pragma once
#include <any>
#include <functional>
#include <string>

namespace game {

class UIRoot;

/// One window request, carried through the resource loader as its data.
struct UILoadParams {
    std::any data;                          ///< For the window's OnOpen.
    std::function<void(UIRoot*)> callback;  ///< Run with the opened window.
    bool isCache = false;
    std::string name;  ///< The window's type name.
};

}  // namespace game
