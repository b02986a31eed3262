#pragma once

#include <memory>
#include <string>

#include "framework/parsers/desc/DataElement.h"

namespace framework {

// A word of a description.
class SingleDataElement : public DataElement {
public:
    std::string mString;
    // The element given after "=" when this word is a key.
    std::shared_ptr<DataElement> mValue;

    std::string toString() const override { return mString; }
};

} // namespace framework
