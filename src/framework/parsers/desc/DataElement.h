#pragma once

#include <string>

namespace framework {

// An element of a parsed description: a word or a list.
class DataElement {
public:
    virtual ~DataElement() = default;
    // A word reads as its text; a list as "[" + its elements' text forms joined by "," + "]".
    virtual std::string toString() const = 0;
};

} // namespace framework
