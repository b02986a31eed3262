#include "games/hix/logic/CursorObject.h"

#include "framework/resources/images/ImageInst.h"

#include "games/hix/logic/Coin.h"

namespace hix {

CursorObject::CursorObject(HixApp* theApp, Board* theBoard) {
    app = theApp;
    mBoard = theBoard;
}

CursorObject::~CursorObject() = default;

void CursorObject::update() {
    mVisible = true;
}

void CursorObject::draw(framework::Graphics2D&) {}

} // namespace hix
