#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Ref.h"
#include "engine/routines/RoutineHandle.h"

#include <any>
#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {
class Button;
class Label;
class SceneObject;
class Toggle;
} // namespace engine

namespace orvane {

// The in-game debug panel of development builds: one button per marked operation of the
// concrete panel, sorted into tabs, opened and closed by a touch of `RequiredTouches` fingers.
//
// A concrete panel lists its operations in DeclareOperations, in declaration order: each with
// its name, its parameters' defaults (NoDefault for one without), and, for those that get a
// button, its DebugAttribute mark. Unmarked operations serve as validation and name operations,
// looked up by name. A marked operation with a parameter without default gets no button (and a
// warning). A button invokes its operation with the defaults, then refreshes the panel.
//
// Buttons are ordered by Order (their group), then by declaration; the sort key is
// index + Order × 100. A button shows while no tab is selected, or when its TabIndex (lowered to
// the last tab) is the selected tab. Its Validate operation (returning bool) decides whether it is
// interactable, its NameGetter operation (returning text) its label, at every refresh; otherwise
// the label is Name, or the operation's name in title case when no Name is set.
class UIDebugPanel : public engine::Behaviour {
    ENGINE_OBJECT(UIDebugPanel, engine::Behaviour)
public:
    struct DebugAttribute {
        DebugAttribute() = default;
        explicit DebugAttribute(std::string name) : Name(std::move(name)) {}
        std::optional<std::string> Name;
        std::optional<std::string> NameGetter;
        int TabIndex = INT_MAX;
        // Once the panel is initialized: the button's sort key.
        int Order = 0;
        std::optional<std::string> Validate;
    };

    // Marks a parameter without a default value.
    struct NoDefault {};

    class Operations;

    static void DeclareFields(engine::FieldSet<UIDebugPanel>& fields);

    // Refreshes the buttons, then shows the panel.
    void Show();
    void Hide();

protected:
    UIDebugPanel() = default;

    // The tab toggles, in tab order.
    virtual std::vector<engine::Toggle*> Tabs() const = 0;
    virtual void DeclareOperations(Operations& operations) = 0;
    // Runs at the end of creation, once the buttons exist.
    virtual void OnAwake() {}

    int RequiredTouches() const { return _requiredTouches; }
    void SetRequiredTouches(int touches) { _requiredTouches = touches; }

    void Awake() override;
    void Update() override;

public:
    // One operation of the concrete panel.
    struct Operation {
        std::string name;
        std::string returnType; // the full type name: "System.Boolean", "System.String", "System.Void"...
        int parameterCount = 0;
        bool allParametersOptional = true;
        std::optional<DebugAttribute> mark;
        // With every parameter at its default; the result, if any, in the std::any.
        std::function<std::any(UIDebugPanel&)> invokeWithDefaults;
        // Without arguments, for validation and name lookups.
        std::function<std::any(UIDebugPanel&)> invokeWithoutArguments;
    };

    // The table a concrete panel fills.
    class Operations {
    public:
        // A marked operation: a button.
        template <class C, class R, class... P, class... D>
        void Add(std::string name, R (C::*method)(P...), DebugAttribute mark, D... defaults) {
            Add(std::move(name), method, std::optional<DebugAttribute>(std::move(mark)), defaults...);
        }
        // An unmarked operation, for lookups by name.
        template <class C, class R, class... P, class... D>
        void Add(std::string name, R (C::*method)(P...), std::optional<DebugAttribute> mark = std::nullopt,
                 D... defaults) {
            static_assert(std::is_base_of_v<UIDebugPanel, C>, "debug operations belong to the panel");
            static_assert(sizeof...(P) == sizeof...(D), "give each parameter its default, or NoDefault");
            Operation op;
            op.name = std::move(name);
            op.returnType = TypeFullName<R>();
            op.parameterCount = int(sizeof...(P));
            op.allParametersOptional = (!std::is_same_v<D, NoDefault> && ...);
            op.mark = std::move(mark);
            if constexpr ((!std::is_same_v<D, NoDefault> && ...)) {
                op.invokeWithDefaults = [method, defaults...](UIDebugPanel& panel) -> std::any {
                    return Call<R>([&] { return (static_cast<C&>(panel).*method)(P(defaults)...); });
                };
            }
            if constexpr (sizeof...(P) == 0) {
                op.invokeWithoutArguments = [method](UIDebugPanel& panel) -> std::any {
                    return Call<R>([&] { return (static_cast<C&>(panel).*method)(); });
                };
            }
            _operations.push_back(std::move(op));
        }

        const std::vector<Operation>& All() const { return _operations; }

    private:
        template <class R, class F>
        static std::any Call(F&& call) {
            if constexpr (std::is_void_v<R>) {
                call();
                return {};
            } else {
                return std::any(call());
            }
        }
        std::vector<Operation> _operations;
    };

    // The full and short names of the types operations return.
    template <class T>
    static std::string TypeFullName() {
        return "System." + std::string(TypeShortName<T>());
    }
    template <class T>
    static std::string_view TypeShortName() {
        if constexpr (std::is_void_v<T>)
            return "Void";
        else if constexpr (std::is_same_v<T, bool>)
            return "Boolean";
        else if constexpr (std::is_same_v<T, std::string>)
            return "String";
        else if constexpr (std::is_same_v<T, int>)
            return "Int32";
        else if constexpr (std::is_same_v<T, float>)
            return "Single";
        else if constexpr (std::is_same_v<T, double>)
            return "Double";
        else
            return "Object";
    }

private:
    void Display(bool active);
    void Initialize();
    bool IsTriggered();
    void ShowTab(int index);
    void Refresh();
    template <class T>
    bool TryInvoke(const std::optional<std::string>& methodName, T& result);
    const Operation* FindOperation(std::string_view name) const;

    engine::Ref<engine::SceneObject> _panel;
    engine::Ref<engine::Button> _debugButtonTemplate;
    bool _sameTriggeringGesture = false;
    Operations _operations;
    std::vector<std::pair<const Operation*, DebugAttribute>> _debugButtonInfos;
    std::vector<std::pair<engine::Ref<engine::Button>, engine::Ref<engine::Label>>> _debugButtons;
    int _activeTabIndex = -1;
    engine::RoutineHandle _lateRefreshCoroutine;
    int _requiredTouches = 4;
};

template <class T>
bool UIDebugPanel::TryInvoke(const std::optional<std::string>& methodName, T& result) {
    result = T();
    if (!methodName || methodName->empty()) return false;
    const Operation* op = FindOperation(*methodName);
    if (!op) {
        engine::Debug::LogWarning("Wrong function name \"" + *methodName + "\"", this);
        return false;
    }
    if (op->returnType != TypeFullName<T>()) {
        engine::Debug::LogWarning("Wrong function return type \"" + op->returnType + "\" for \"" +
                                      *methodName + "\", " + std::string(TypeShortName<T>()) + " expected",
                                  this);
        return false;
    }
    if (!op->invokeWithoutArguments)
        throw engine::ArgumentException("The operation " + op->name + " takes parameters.");
    result = std::any_cast<T>(op->invokeWithoutArguments(*this));
    return true;
}

} // namespace orvane
