/*
 * Fills one table from five loaders and answers lookups from it. The constructor passes the same
 * asset reader through all of them, so the names it finds absent gather in one list, which is
 * turned into an error at the end. After that a lookup only reads the table.
 */
#include "games/hix/resources/HixResources.h"

#include "platform/Log.h"

#include "games/hix/resources/HixFontLoader.h"
#include "games/hix/resources/HixImageLoader.h"
#include "games/hix/resources/HixParticleLoader.h"
#include "games/hix/resources/HixReanimLoader.h"
#include "games/hix/resources/HixSoundLoader.h"
#include "games/hix/resources/LibraryAssets.h"

namespace hix {

static_assert(HixImageLoader::ROWS.size() + HixSoundLoader::ROWS.size() + HixFontLoader::ROWS.size() +
                      HixReanimLoader::ROWS.size() + HixParticleLoader::ROWS.size() ==
                  HixResources::ROW_COUNT,
              "every id of the catalogue has one loader row");

#ifdef NDEBUG
bool HixResources::sDebugOutput = false;
#else
bool HixResources::sDebugOutput = true;
#endif

HixResources::HixResources(std::shared_ptr<platform::Package> package) {
    LibraryAssets assets(std::move(package));
    HixImageLoader::init(mResources, assets);
    HixSoundLoader::init(mResources, assets);
    HixFontLoader::init(mResources, assets);
    HixReanimLoader::init(mResources, assets);
    HixParticleLoader::init(mResources, assets);
    // Last, because it can report only what the loaders above have asked for; a throw here means
    // no library object comes to exist.
    assets.finish();
}

std::shared_ptr<framework::ResourceObject> HixResources::getResource(const std::string& id) {
    auto it = mResources.find(id);
    if (it != mResources.end()) {
        return it->second;
    }
    if (sDebugOutput) {
        for (const auto& [key, row] : mResources) {
            platform::log::line(key);
            platform::log::line("");
        }
    }
    return nullptr;
}

} // namespace hix
