/*
 * Writes a list as text, recursing through nested lists: a, (b, c) gives [a,[b,c]], and an empty
 * list [].
 */
#include "framework/parsers/desc/ListDataElement.h"

namespace framework {

std::string ListDataElement::toString() const {
    std::string text = "[";
    for (size_t i = 0; i < mElements.size(); ++i) {
        if (i > 0) {
            text += ",";
        }
        text += mElements[i]->toString();
    }
    return text + "]";
}

} // namespace framework
