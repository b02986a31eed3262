#pragma once

#include "framework/widgets/CWidgetContainer.h"

namespace tools {

// A widget's corner on the screen: its place summed over its parents.
inline double screenX(const framework::CWidgetContainer& widget) {
    double x = widget.x;
    for (const framework::CWidgetContainer* p = widget.parent(); p != nullptr; p = p->parent()) {
        x += p->x;
    }
    return x;
}

inline double screenY(const framework::CWidgetContainer& widget) {
    double y = widget.y;
    for (const framework::CWidgetContainer* p = widget.parent(); p != nullptr; p = p->parent()) {
        y += p->y;
    }
    return y;
}

} // namespace tools
