#pragma once

#include <cstdint>
#include <string>

namespace engine {
class Transform;
}

namespace game {

// What a pooled prop carries: a model, known by a number, that makes instances of itself. Its
// id and name are ModelId and ModelName, apart from the id and name a data asset has already.
class IPoolableObjectModel {
public:
    virtual ~IPoolableObjectModel() = default;
    virtual std::uint64_t ModelId() const = 0;
    virtual std::string ModelName() const = 0;
    // A model instance under `parent`.
    virtual engine::Transform* Instantiate(engine::Transform* parent) const = 0;
};

} // namespace game
