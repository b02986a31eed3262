#pragma once

#include <memory>
#include <string>

#include "framework/resources/reanimator/ReanimDescriptor.h"
#include "framework/resources/reanimator/Reanimation.h"

namespace framework {

class AppBase;

// Turns animation ids into playing animations over definitions parsed once per id and kept in the
// resource table.
class Reanimator {
public:
    explicit Reanimator(AppBase* app) : mApp(app) {}

    // Parses the descriptor now and stores the definition in the resource table's own table under
    // the id, shadowing a library row of the same id. Parsing errors reach the caller; nothing is
    // stored then.
    void loadReanim(const std::string& id, const std::shared_ptr<ReanimDescriptor>& descriptor);
    // A new animation over the id's definition, parsing its descriptor on the first request; throws
    // "Reanimation type '<id>' is not loaded!" when the id has neither.
    std::unique_ptr<Reanimation> createReanimation(const std::string& id);

private:
    AppBase* mApp;
};

} // namespace framework
