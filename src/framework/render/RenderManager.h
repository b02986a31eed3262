#pragma once

#include <memory>
#include <vector>

#include "framework/render/Renderable.h"

namespace framework {

class Graphics2D;

// A list of entries in depth order, lowest first, entries of equal depth in the order they were
// added. The list shares its entries with their makers; the same entry added twice stands twice.
class RenderManager {
public:
    // Inserts in front of the first entry of a strictly greater depth.
    void add(std::shared_ptr<Renderable> renderable);
    // Updates each entry that is not finished, by position over as many positions as the list held
    // when the pass began, then drops every finished entry. Entries added during the pass insert at
    // once, so an insert at or before the visited position makes the pass meet the visited entry
    // again at the next position, and pushes the last entries beyond this pass.
    void update();
    // Draws each visible entry that is not finished, over as many positions as the list held when
    // the pass began.
    void draw(Graphics2D& g);
    // The entries in list order, for inspection.
    const std::vector<std::shared_ptr<Renderable>>& entries() const { return mItems; }

private:
    std::vector<std::shared_ptr<Renderable>> mItems;
};

} // namespace framework
