#include "games/hix/logic/UI/ToolTipWidget.h"

#include "framework/resources/fonts/FontInst.h"

namespace hix {

ToolTipWidget::ToolTipWidget(HixApp* theApp, Board* theBoard) : app(theApp), mBoard(theBoard) {}

ToolTipWidget::~ToolTipWidget() = default;

void ToolTipWidget::SetTitle(const std::string& theTitle) {
    mTitle = theTitle;
    CalculateSize();
}

void ToolTipWidget::SetWarningText(const std::string& theWarningText) {
    mWarningText = theWarningText;
    CalculateSize();
}

void ToolTipWidget::SetLabel(const std::string& theLabel) {
    mLabel = theLabel;
    CalculateSize();
}

void ToolTipWidget::CalculateSize() {}

void ToolTipWidget::GetLines(std::vector<std::string>&) {}

void ToolTipWidget::Draw(framework::Graphics2D&) {}

} // namespace hix
