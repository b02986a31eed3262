/*
 * Guards the opening of a configured web address with the platform's own link check.
 */
#include "games/hix/logic/UI/UpsellLink.h"

#include "platform/Runtime.h"

#include "framework/AppBase.h"

namespace hix {

bool UpsellLink::IsOpenable(const std::string& link) {
    return platform::isOpenableLink(link);
}

void UpsellLink::Open(const std::string& link) {
    // A refused link ends here with its text in the log, and the caller gets no error.
    if (!IsOpenable(link)) {
        framework::AppBase::log("The upsell link '" + link +
                                    "' is not an absolute http or https address; nothing opened",
                                "WARNING");
        return;
    }
    platform::Runtime::current().openLink(link);
}

} // namespace hix
