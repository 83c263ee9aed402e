#pragma once

#include "engine/core/Exceptions.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routines/CancellationToken.h"
#include "engine/routines/Task.h"
#include "orvane/UI/UIUtilsItem.h"

#include <concepts>
#include <cstddef>
#include <functional>
#include <iterator>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {
class Button;
class Component;
class SceneObject;
} // namespace engine

namespace orvane {

// Helpers for screens built in the editor.
//
// RefreshList fills a list from data: the template (an inactive object among its siblings) is
// copied once per item under its parent, each copy named "{template name} {n}" with n counting
// from 1, filled by the refresher (with the copy's counterparts of the template objects asked
// for, the item and its index, counting from 0) while inactive, then activated, before the next
// copy is made. First, the parent's children other than the template are destroyed at the end of
// the frame, from the last to the first; with `destroyInstancesOnly` only copies of earlier
// refreshes go. A template object that is not part of the template's tree is passed unchanged;
// one of another type than asked for is passed as none. Nothing is reused.
//
// The blocker covers the whole root canvas of the target with an invisible image, above every
// canvas of the target's sorting layer whose order is below 30000, and takes every touch.
class UIUtils {
public:
    using UIUtilsItem = orvane::UIUtilsItem;
    static constexpr int BlockerSortingOrder = 30000;

    // By count: `count` copies, the refresher taking (counterpart, index).
    template <class TObj, class F = std::nullptr_t>
    requires std::is_null_pointer_v<F> || std::invocable<F&, TObj*, int>
    static void RefreshList(engine::Transform* templ, int count, TObj* templateObject, F refresher = nullptr,
                            bool destroyInstancesOnly = false) {
        if (count < 0) throw engine::ArgumentOutOfRangeException("count", "The count cannot be negative.");
        std::vector<bool> placeholders(static_cast<std::size_t>(count), false);
        RefreshCore(templ, placeholders, {AsObject(templateObject)}, destroyInstancesOnly,
                    [&](const std::vector<engine::Ref<engine::Object>>& objects, const bool&, int index) {
                        if constexpr (!std::is_null_pointer_v<F>)
                            refresher(Counterpart<TObj>(objects, 0), index);
                    });
    }

    // By component: the template is the component's object.
    template <class TObj, std::ranges::input_range R, class F = std::nullptr_t>
    requires std::is_null_pointer_v<F> || std::invocable < F&, TObj*, const std::ranges::range_value_t<R>
    &, int > static void RefreshList(TObj* templateComponent, R&& dataList, F refresher = nullptr,
                                     bool destroyInstancesOnly = false) {
        engine::Transform* templ = templateComponent ? TransformOf(templateComponent) : nullptr;
        RefreshList(templ, std::forward<R>(dataList), templateComponent, std::move(refresher),
                    destroyInstancesOnly);
    }

    // One to four template objects: the refresher takes their counterparts, the item and the index.
    template <class TObj, std::ranges::input_range R, class F = std::nullptr_t>
    requires std::is_null_pointer_v<F> || std::invocable < F&, TObj*, const std::ranges::range_value_t<R>
    &, int > static void RefreshList(engine::Transform* templ, R&& dataList, TObj* templateObject,
                                     F refresher = nullptr, bool destroyInstancesOnly = false) {
        using TData = std::ranges::range_value_t<R>;
        RefreshCore(
            templ, dataList, {AsObject(templateObject)}, destroyInstancesOnly,
            [&](const std::vector<engine::Ref<engine::Object>>& objects, const TData& item, int index) {
                if constexpr (!std::is_null_pointer_v<F>)
                    refresher(Counterpart<TObj>(objects, 0), item, index);
            });
    }
    template <class TObj1, class TObj2, std::ranges::input_range R, class F = std::nullptr_t>
    requires std::is_null_pointer_v<F> || std::invocable < F&, TObj1*, TObj2*,
        const std::ranges::range_value_t<R>
    &, int > static void RefreshList(engine::Transform* templ, R&& dataList, TObj1* templateObject1,
                                     TObj2* templateObject2, F refresher = nullptr,
                                     bool destroyInstancesOnly = false) {
        using TData = std::ranges::range_value_t<R>;
        RefreshCore(
            templ, dataList, {AsObject(templateObject1), AsObject(templateObject2)}, destroyInstancesOnly,
            [&](const std::vector<engine::Ref<engine::Object>>& objects, const TData& item, int index) {
                if constexpr (!std::is_null_pointer_v<F>)
                    refresher(Counterpart<TObj1>(objects, 0), Counterpart<TObj2>(objects, 1), item, index);
            });
    }
    template <class TObj1, class TObj2, class TObj3, std::ranges::input_range R, class F = std::nullptr_t>
    requires std::is_null_pointer_v<F> || std::invocable < F&, TObj1*, TObj2*, TObj3*,
        const std::ranges::range_value_t<R>
    &, int > static void RefreshList(engine::Transform* templ, R&& dataList, TObj1* templateObject1,
                                     TObj2* templateObject2, TObj3* templateObject3, F refresher = nullptr,
                                     bool destroyInstancesOnly = false) {
        using TData = std::ranges::range_value_t<R>;
        RefreshCore(
            templ, dataList,
            {AsObject(templateObject1), AsObject(templateObject2), AsObject(templateObject3)},
            destroyInstancesOnly,
            [&](const std::vector<engine::Ref<engine::Object>>& objects, const TData& item, int index) {
                if constexpr (!std::is_null_pointer_v<F>)
                    refresher(Counterpart<TObj1>(objects, 0), Counterpart<TObj2>(objects, 1),
                              Counterpart<TObj3>(objects, 2), item, index);
            });
    }
    template <class TObj1, class TObj2, class TObj3, class TObj4, std::ranges::input_range R,
              class F = std::nullptr_t>
    requires std::is_null_pointer_v<F> || std::invocable < F&, TObj1*, TObj2*, TObj3*, TObj4*,
        const std::ranges::range_value_t<R>
    &, int > static void RefreshList(engine::Transform* templ, R&& dataList, TObj1* templateObject1,
                                     TObj2* templateObject2, TObj3* templateObject3, TObj4* templateObject4,
                                     F refresher = nullptr, bool destroyInstancesOnly = false) {
        using TData = std::ranges::range_value_t<R>;
        RefreshCore(
            templ, dataList,
            {AsObject(templateObject1), AsObject(templateObject2), AsObject(templateObject3),
             AsObject(templateObject4)},
            destroyInstancesOnly,
            [&](const std::vector<engine::Ref<engine::Object>>& objects, const TData& item, int index) {
                if constexpr (!std::is_null_pointer_v<F>)
                    refresher(Counterpart<TObj1>(objects, 0), Counterpart<TObj2>(objects, 1),
                              Counterpart<TObj3>(objects, 2), Counterpart<TObj4>(objects, 3), item, index);
            });
    }

    // Raises NullReferenceException, creating nothing, when no active canvas lies above the target.
    static engine::SceneObject* CreateBlocker(engine::Component* target);
    // With a button: a click destroys the blocker (at the end of the frame).
    static engine::SceneObject* CreateBlocker(engine::Component* target, engine::Button*& button);
    // Ends when the blocker is clicked (completing normally) or the token is cancelled (ending
    // cancelled), whichever comes first, removing the blocker either way. An already cancelled
    // token removes it at once.
    static engine::Task<void> CreateBlockerAsync(engine::Component* target,
                                                 engine::CancellationToken cancellationToken);

private:
    template <class T>
    static T* Counterpart(const std::vector<engine::Ref<engine::Object>>& objects, std::size_t index) {
        if (index >= objects.size()) return nullptr;
        return dynamic_cast<T*>(objects[index].Get());
    }
    template <class T>
    static engine::Transform* TransformOf(T* object) {
        if constexpr (std::is_base_of_v<engine::Component, T>)
            return object->transform();
        else
            return TransformOfObject(object);
    }
    static engine::Transform* TransformOfObject(engine::Object* object);

    template <class T>
    static engine::Object* AsObject(T* object) {
        if constexpr (std::is_base_of_v<engine::Object, T>)
            return object;
        else
            return dynamic_cast<engine::Object*>(object);
    }

    template <class R, class F>
    static void RefreshCore(engine::Transform* templ, R& dataList,
                            std::initializer_list<engine::Object*> references, bool destroyInstancesOnly,
                            F&& refresher) {
        using TData = std::ranges::range_value_t<R>;
        Check(templ);
        engine::Transform* parent = templ->Parent();
        DestroyOldCopies(parent, templ, destroyInstancesOnly);
        UIUtilsItem* marker = PrepareTemplate(templ, references);
        std::vector<std::pair<engine::Ref<UIUtilsItem>, TData>> made;
        int number = 0;
        for (auto&& item : dataList)
            made.emplace_back(CopyTemplate(marker, parent, ++number), item);
        engine::Object::DestroyImmediate(marker);
        int index = 0;
        for (auto& [copy, item] : made) {
            if (!copy) continue;
            refresher(copy->Objects, item, index++);
            Activate(copy.Get());
        }
    }
    static void Check(engine::Transform* templ);
    static void DestroyOldCopies(engine::Transform* parent, engine::Transform* templ,
                                 bool destroyInstancesOnly);
    static UIUtilsItem* PrepareTemplate(engine::Transform* templ,
                                        std::initializer_list<engine::Object*> references);
    static UIUtilsItem* CopyTemplate(UIUtilsItem* marker, engine::Transform* parent, int number);
    static void Activate(UIUtilsItem* copy);
    static engine::SceneObject* BuildBlocker(engine::Component* target);
};

} // namespace orvane
