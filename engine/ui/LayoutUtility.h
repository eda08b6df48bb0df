// engine/ui/LayoutUtility.h
#pragma once

namespace engine {

class RectTransform;

/// Reads the combined layout sizes of a rect's layout elements (axis 0 horizontal,
/// 1 vertical). A rect without elements has 0 for every size.
struct LayoutUtility {
    static float GetMinSize(const RectTransform* rect, int axis);
    /// At least the minimum size.
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    /// True when an active layout element asks to be ignored by its parent's group.
    static bool IgnoresLayout(const RectTransform* rect);
};

/// Runs layout: queued roots are rebuilt by the UI system once per frame.
struct LayoutRebuilder {
    /// Queues the layout root above `rect` (the topmost ancestor chain of layout groups).
    static void MarkLayoutForRebuild(RectTransform* rect);
    /// Lays out the tree under `rect` now: sizes and positions, horizontal then vertical.
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
};

}  // namespace engine
