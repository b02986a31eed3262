#pragma once

#include <memory>

#include "framework/resources/fonts/FontInst.h"
#include "framework/resources/fonts/FontTestSupport.h"

namespace framework::test {

// 'a' is a 10 x 10 white block advancing 10, drawn unsmoothed; a space advances 4; ascent and
// height 10. Text in it has exact, easily counted ink.
inline std::shared_ptr<FontInst> blockFont() {
    auto font = std::make_shared<FontData>();
    auto& layer = addLayer(*font, 10, 10);
    addGlyph(layer, u'a', 10, 0, 10, 10, 0xFFFFFFFF).mImage->doSmoothing = false;
    addGlyph(layer, u' ', 4);
    return std::make_shared<FontInst>(font);
}

} // namespace framework::test
