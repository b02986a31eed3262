/*
 * Keeps shared renderables ordered by depth at insertion, then updates and draws them from lowest
 * to highest. Disposable entries are skipped in both passes and removed at the end of update.
 */
#include "framework/render/RenderManager.h"

#include <algorithm>

namespace framework {

void RenderManager::add(std::shared_ptr<Renderable> renderable) {
    double depth = renderable->getDepth();
    // Stops at the first strictly greater depth, so equal depths keep their order of adding: 2
    // joins 1, 2, 3 just before the 3.
    auto at = std::find_if(mItems.begin(), mItems.end(), [depth](const std::shared_ptr<Renderable>& item) {
        return item->getDepth() > depth;
    });
    mItems.insert(at, std::move(renderable));
}

void RenderManager::update() {
    size_t n = mItems.size();
    for (size_t p = 0; p < n; ++p) {
        // A copy: the entry's update may add entries, which moves the list's storage.
        std::shared_ptr<Renderable> item = mItems[p];
        if (!item->getIsDisposable()) {
            item->update();
        }
    }
    // Removal waits until the loop is over, since erasing inside it would shift the indices.
    std::erase_if(mItems, [](const std::shared_ptr<Renderable>& item) { return item->getIsDisposable(); });
}

void RenderManager::draw(Graphics2D& g) {
    size_t n = mItems.size();
    for (size_t p = 0; p < n; ++p) {
        std::shared_ptr<Renderable> item = mItems[p];
        if (!item->getIsDisposable() && item->getIsVisible()) {
            item->draw(g);
        }
    }
}

} // namespace framework
