#pragma once

#include "engine/core/Ref.h"
#include "services/Analytics/ResourceContext.h"

#include <vector>

namespace services {

// The stack of open resource contexts; currency changes are reported under the top one.
class ResourceContextSetter {
public:
    // Disposing it, or letting it go, pops the top context, once: contexts nest strictly.
    class Scope {
    public:
        Scope() = default;
        Scope(const engine::Object* owner, ResourceContextSetter& setter) : _owner(owner), _setter(&setter) {}
        Scope(Scope&& other) noexcept : _owner(std::move(other._owner)), _setter(other._setter) {
            other._setter = nullptr;
        }
        Scope& operator=(Scope&& other) noexcept {
            if (this != &other) {
                Dispose();
                _owner = std::move(other._owner);
                _setter = other._setter;
                other._setter = nullptr;
            }
            return *this;
        }
        ~Scope() { Dispose(); }

        void Dispose() {
            if (_setter && _owner) _setter->Dispose();
            _setter = nullptr;
        }

    private:
        engine::Ref<const engine::Object> _owner; // the stack goes with the object that holds it
        ResourceContextSetter* _setter = nullptr;
    };

    void Push(ResourceContext context) { _contexts.push_back(std::move(context)); }
    // Pops the top context; nothing when none is open.
    void Dispose() {
        if (!_contexts.empty()) _contexts.pop_back();
    }
    // The top context, or one without id of the Unknown kind when none is open.
    ResourceContext Current() const { return _contexts.empty() ? ResourceContext{} : _contexts.back(); }

private:
    std::vector<ResourceContext> _contexts;
};

} // namespace services
