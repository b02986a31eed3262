#pragma once

#include "framework/widgets/CFlagsMod.h"
#include "framework/widgets/WidgetRef.h"

namespace framework {

class CWidget;

// One entry of the modal stack: the modal widget it installed and what it replaced.
class CPreModalInfo {
public:
    WidgetRef<CWidget> baseModalWidget;
    WidgetRef<CWidget> prevBaseModalWidget;
    WidgetRef<CWidget> prevFocusWidget;
    CFlagsMod prevBelowModalFlagsMod;
};

} // namespace framework
