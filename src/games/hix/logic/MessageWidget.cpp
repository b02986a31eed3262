#include "games/hix/logic/MessageWidget.h"

#include "framework/resources/fonts/FontInst.h"
#include "framework/resources/images/ImageInst.h"

#include "games/hix/renderables/ImageRenderable.h"
#include "games/hix/renderables/StringRenderable.h"

namespace hix {

MessageWidget::MessageWidget(HixApp* theApp, Board* theBoard) : app(theApp), mBoard(theBoard) {}

MessageWidget::~MessageWidget() = default;

void MessageWidget::SetLabel(const std::string& newLabel, int32_t newStyle) {
    mLabel = newLabel;
    mMessageStyle = newStyle;
}

void MessageWidget::ClearLabel() {
    mLabel.clear();
    mDuration = 0;
}

void MessageWidget::Update() {
    if (mDuration > 0 && mDuration < 10000) {
        --mDuration;
    }
}

void MessageWidget::Draw(framework::Graphics2D&) {}

std::shared_ptr<framework::ImageInst> MessageWidget::MakeGreyBox(int32_t) {
    return nullptr;
}

} // namespace hix
