/*
 * Flips a flag on each press, requests a redraw and reports the new value, while drawing picks one
 * of two owned images by that flag.
 */
#include "framework/widgets/ui/CheckboxWidget.h"

#include "framework/graphics/Graphics2D.h"

namespace framework {

CheckboxWidget::CheckboxWidget(double id, std::unique_ptr<ImageInst> checkedImage,
                               std::unique_ptr<ImageInst> uncheckedImage, ICheckboxListener* listener)
    : mId(id), mCheckedImage(std::move(checkedImage)), mUncheckedImage(std::move(uncheckedImage)),
      mListener(listener) {
    doFinger = true;
}

// The listener call comes last: the listener may destroy the box.

void CheckboxWidget::setChecked(bool checked, bool tellListener) {
    // Stored before the report, so a listener that asks isChecked gets the new value.
    mChecked = checked;
    markDirty();
    if (tellListener && mListener) {
        mListener->checkboxChecked(mId, checked);
    }
}

void CheckboxWidget::draw(Graphics2D& g) {
    // With no image for the current state nothing is drawn, though presses still toggle it.
    if (const ImageInst* image = mChecked ? mCheckedImage.get() : mUncheckedImage.get()) {
        g.drawImage(*image, 0, 0);
    }
}

void CheckboxWidget::onMouseDown(double x, double y) {
    CWidget::onMouseDown(x, y);
    mChecked = !mChecked;
    markDirty();
    // A listener can overrule the press by calling setChecked with tellListener false, which does
    // not report again.
    if (mListener) {
        mListener->checkboxChecked(mId, mChecked);
    }
}

} // namespace framework
