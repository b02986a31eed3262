#pragma once

#include <memory>

#include "framework/resources/images/ImageInst.h"
#include "framework/widgets/CWidget.h"
#include "framework/widgets/ui/IButtonListener.h"

namespace framework {

// What the image button and the text button share: the id and listener, the four state images,
// the listener calls made from the hooks, and the choice of the image to show.
class BaseButtonWidget : public CWidget {
public:
    void onMouseEnter() override;
    void onMouseMove(double x, double y) override;
    void onMouseDown(double x, double y) override;
    // A click only while the pointer is over the button and the application has the input focus.
    void onMouseUp(double x, double y) override;
    void onMouseLeave() override;
    // Reports a down tick while the button holds the press and the pointer is over it.
    void update() override;
    void setDisabled(bool isDisabled) override;

    double mId;
    // Not owned; the owner of the button outlives it. May be null: no calls are made.
    IButtonListener* mButtonListener;
    std::unique_ptr<ImageInst> mUpImage;
    std::unique_ptr<ImageInst> mOverImage;
    std::unique_ptr<ImageInst> mDownImage;
    std::unique_ptr<ImageInst> mDisabledImage;

protected:
    enum class State { Up, Over, Down, Disabled };

    BaseButtonWidget(double id, IButtonListener* listener);

    // The state whose image shows: while pressed the down image, else the over one, else the up
    // one; otherwise the disabled image when disabled, the over image while hovered, the up one.
    State shownState() const;
    ImageInst* imageOf(State state) const;
};

} // namespace framework
