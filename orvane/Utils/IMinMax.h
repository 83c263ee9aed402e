#pragma once

namespace orvane {

// A range set in the editor, from which code draws values.
template <class T>
class IMinMax {
public:
    virtual ~IMinMax() = default;
    virtual T Min() const = 0;
    // Never below Min, whatever the stored maximum.
    virtual T Max() const = 0;
    virtual T GetRandom() const = 0;
};

} // namespace orvane
