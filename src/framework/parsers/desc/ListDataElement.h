#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/parsers/desc/DataElement.h"

namespace framework {

// A command or a parenthesised list: words and nested lists in order.
class ListDataElement : public DataElement {
public:
    std::vector<std::shared_ptr<DataElement>> mElements;

    std::string toString() const override;
};

} // namespace framework
