/*
 * Turns the hooks a widget receives into lines of a journal that the test owns, then runs the
 * scripted action, if one is set. The overload of note with coordinates only formats them and
 * passes the text on, so a single function does the writing.
 */
#include "framework/widgets/WidgetTestSupport.h"

#include "platform/Numbers.h"

#include "framework/graphics/Graphics2D.h"

namespace framework::test {

Probe::Probe(std::string probeName, std::vector<std::string>* probeJournal, double x0, double y0, double w,
             double h)
    : name(std::move(probeName)), journal(probeJournal) {
    x = x0;
    y = y0;
    width = w;
    height = h;
}

void Probe::onKeyDown(uint32_t keyCode) {
    // The base class goes first because the action started by note may destroy this probe.
    CWidget::onKeyDown(keyCode);
    note("keyDown " + std::to_string(keyCode));
}

void Probe::gotFocus() {
    CWidget::gotFocus();
    note("gotFocus");
}

void Probe::lostFocus() {
    CWidget::lostFocus();
    note("lostFocus");
}

void Probe::update() {
    CWidget::update();
    if (noteUpdates) {
        note("update");
    }
}

void Probe::draw(Graphics2D& g) {
    if (noteDraws) {
        const auto& m = g.getTransform();
        note("draw", m.tx, m.ty);
    }
}

void Probe::note(const std::string& hook) {
    journal->push_back(name + "." + hook);
    if (then) {
        // The word before any argument names the hook.
        then(hook.substr(0, hook.find(' ')));
    }
}

void Probe::note(const std::string& hook, double px, double py) {
    note(hook + " " + platform::formatNumber(px) + "," + platform::formatNumber(py));
}

} // namespace framework::test
