#pragma once

namespace engine {

// The handle of navigation mesh data added to the live mesh.
class NavMeshDataInstance {
public:
    constexpr NavMeshDataInstance() = default;

    // Whether the data is still part of the live mesh.
    bool Valid() const;
    // Takes the data out of the live mesh; nothing for a handle that is not valid.
    void Remove();

    int Id() const { return _id; }

private:
    friend class NavMeshWorld;
    constexpr explicit NavMeshDataInstance(int id) : _id(id) {}
    int _id = 0;
};

} // namespace engine
