// engine/ui/LayoutInterfaces.h
#pragma once
#include "engine/core/Reflect.h"

namespace engine {

/// Where content sits inside a rect (rows from the top): 0 upper left .. 8 lower right.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// Inner margins of a layout group, in canvas units.
struct RectOffset {
    GP_RECORD(RectOffset)
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

/// A component that tells the layout its sizes; -1 for a value it does not give.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    /// Called children first, before the sizes of that axis are read.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1; }
    virtual float preferredWidth() const { return -1; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return -1; }
    virtual float preferredHeight() const { return -1; }
    virtual float flexibleHeight() const { return -1; }
    /// Among the elements of one object, the highest priority that gives a value wins.
    virtual int layoutPriority() const { return 0; }
};

/// A component that sets rect sizes and positions: its children's (a group), or its own.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    /// Controllers of their own rect run before the groups of the same object.
    virtual bool controlsSelf() const { return false; }
};

/// Ignores the object in its parent's layout group.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

}  // namespace engine
