#include "framework/widgets/CWidgetManager.h"

namespace framework {

// The widget tree that these route into arrives with the widget toolkit; until then the root
// has no children to reach.
void CWidgetManager::doMouseDown(double, double) {}
void CWidgetManager::doMouseUp(double, double) {}
void CWidgetManager::doMouseMove(double, double) {}
void CWidgetManager::doMouseWheel(int) {}
void CWidgetManager::onMouseEnter() {}
void CWidgetManager::doKeyDown(int) {}
void CWidgetManager::doKeyChar(int) {}
void CWidgetManager::doKeyUp(int) {}

} // namespace framework
