/*
 * Turns pointer hooks into listener calls that carry the button's id, and picks the image for the
 * current state. The manager sets isOver and isDown before it runs the hooks, and these two flags
 * decide both the image and whether a release is a click.
 */
#include "framework/widgets/ui/BaseButtonWidget.h"

#include "framework/widgets/CWidgetManager.h"

namespace framework {

BaseButtonWidget::BaseButtonWidget(double id, IButtonListener* listener)
    : mId(id), mButtonListener(listener) {
    // Makes the manager ask for the hand pointer on enter and withdraw it on leave.
    doFinger = true;
}

// Each hook makes its listener call last: the listener may destroy the button.

void BaseButtonWidget::onMouseEnter() {
    CWidget::onMouseEnter();
    if (mButtonListener) {
        mButtonListener->buttonMouseEnter(mId);
    }
}

void BaseButtonWidget::onMouseMove(double x, double y) {
    CWidget::onMouseMove(x, y);
    if (mButtonListener) {
        mButtonListener->buttonMouseMove(mId, x, y);
    }
}

void BaseButtonWidget::onMouseDown(double x, double y) {
    CWidget::onMouseDown(x, y);
    markDirty();
    if (mButtonListener) {
        mButtonListener->buttonPress(mId);
    }
}

void BaseButtonWidget::onMouseUp(double x, double y) {
    CWidget::onMouseUp(x, y);
    markDirty();
    CWidgetManager* manager = widgetManager();
    // isDown is already false here, while isOver still holds its value from before the release. A
    // press dragged off the button thus ends without a click, as does one on a button without a
    // manager.
    if (mButtonListener && isOver && manager && manager->hasFocus) {
        mButtonListener->buttonRelease(mId);
    }
}

void BaseButtonWidget::onMouseLeave() {
    CWidget::onMouseLeave();
    if (mButtonListener) {
        mButtonListener->buttonMouseLeave(mId);
    }
}

void BaseButtonWidget::update() {
    CWidget::update();
    markDirty();
    if (mButtonListener && isDown && isOver) {
        mButtonListener->buttonDownTick(mId);
    }
}

void BaseButtonWidget::setDisabled(bool isDisabled) {
    // The base call may end with the button destroyed, so it is touched again only if the handle
    // still reads it.
    WidgetRef<CWidget> self = this;
    CWidget::setDisabled(isDisabled);
    if (self) {
        markDirty();
    }
}

BaseButtonWidget::State BaseButtonWidget::shownState() const {
    if (isDown) {
        return mDownImage ? State::Down : mOverImage ? State::Over : State::Up;
    }
    if (disabled) {
        // Chosen even if there is no disabled image; imageOf then returns null.
        return State::Disabled;
    }
    return isOver && mOverImage ? State::Over : State::Up;
}

ImageInst* BaseButtonWidget::imageOf(State state) const {
    switch (state) {
    case State::Over:
        return mOverImage.get();
    case State::Down:
        return mDownImage.get();
    case State::Disabled:
        return mDisabledImage.get();
    case State::Up:
        break;
    }
    return mUpImage.get();
}

} // namespace framework
