#pragma once

#include <string>

namespace framework {

// The base of enumerations whose members are shared instances compared by identity. Each member
// knows the identifier of its constant. An enumeration declares its members as static constants
// of its own class and lists them in a table of (name, member) pairs beside them, which takes the
// place of reflection over the class's constants.
class CEnum {
public:
    CEnum(const CEnum&) = delete;
    CEnum& operator=(const CEnum&) = delete;
    virtual ~CEnum() = default;

    const std::string name;

    bool operator==(const CEnum& other) const { return this == &other; }

protected:
    explicit CEnum(std::string memberName) : name(std::move(memberName)) {}
};

} // namespace framework
