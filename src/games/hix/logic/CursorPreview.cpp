#include "games/hix/logic/CursorPreview.h"

namespace hix {

CursorPreview::CursorPreview(HixApp* theApp, Board* theBoard) {
    app = theApp;
    mBoard = theBoard;
    mVisible = false;
}

void CursorPreview::update() {}

void CursorPreview::draw(framework::Graphics2D&) {}

} // namespace hix
