#pragma once

#include <memory>

#include "framework/resources/images/ImageInst.h"
#include "framework/widgets/CWidget.h"
#include "framework/widgets/ui/ICheckboxListener.h"

namespace framework {

// A two-image check box that toggles when pressed; hit anywhere in its box.
class CheckboxWidget : public CWidget {
public:
    // The listener is not owned and may be null.
    CheckboxWidget(double id, std::unique_ptr<ImageInst> checkedImage,
                   std::unique_ptr<ImageInst> uncheckedImage, ICheckboxListener* listener);

    // Reports to the listener when asked, even when the state does not change.
    void setChecked(bool checked, bool tellListener);
    bool isChecked() const { return mChecked; }

    void draw(Graphics2D& g) override;
    // Toggles and reports; the release plays no part.
    void onMouseDown(double x, double y) override;

    double mId;
    std::unique_ptr<ImageInst> mCheckedImage;
    std::unique_ptr<ImageInst> mUncheckedImage;
    ICheckboxListener* mListener;

private:
    bool mChecked = false;
};

} // namespace framework
