#pragma once

namespace framework {

// What a check box reports to its owner, by the box's id.
class ICheckboxListener {
public:
    virtual ~ICheckboxListener() = default;

    virtual void checkboxChecked(double id, bool checked) = 0;
};

} // namespace framework
