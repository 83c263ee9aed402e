/*
 * Builds a row of debug buttons from the operations a concrete panel declares and keeps them
 * current while the panel is used. Awake fills the operation table, turns its marked entries into
 * sorted button infos, then creates one button for each and hooks up the tabs. From then on,
 * touches, clicks and tab changes lead to Refresh, which walks the infos and the buttons side by
 * side by index, so both lists must keep the same order.
 */
#include "orvane/Debug/UIDebugPanel.h"

#include "engine/core/Application.h"
#include "engine/core/Codec.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/routines/Routines.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "orvane/Extenders/Int32Extender.h"
#include "orvane/Extenders/StringExtender.h"
#include "orvane/UI/UIUtils.h"

#include <algorithm>

namespace orvane {

ENGINE_REGISTER_TYPE(UIDebugPanel)

void UIDebugPanel::DeclareFields(engine::FieldSet<UIDebugPanel>& fields) {
    fields.Add("_panel", &UIDebugPanel::_panel)
        .Add("_debugButtonTemplate", &UIDebugPanel::_debugButtonTemplate);
}

void UIDebugPanel::Show() {
    Display(true);
}

void UIDebugPanel::Hide() {
    Display(false);
}

// Refreshes before activating, so the panel appears with current labels and states; hiding skips
// that work.
void UIDebugPanel::Display(bool active) {
    if (active) Refresh();
    if (engine::SceneObject* panel = _panel.Get()) panel->SetActive(active);
}

void UIDebugPanel::Awake() {
    // Outside debug builds the panel removes itself before any operation is declared or button
    // created.
    if (!engine::Application::IsDebugBuild()) {
        engine::Object::Destroy(sceneObject());
        return;
    }
    Initialize();
    OnAwake();
}

// Returns the first match in declaration order, so a later operation of the same name is not
// reachable by name.
const UIDebugPanel::Operation* UIDebugPanel::FindOperation(std::string_view name) const {
    for (const Operation& op : _operations.All())
        if (op.name == name) return &op;
    return nullptr;
}

void UIDebugPanel::Initialize() {
    // The infos and click listeners below keep raw pointers into this table, so no operation may
    // be added afterwards: growth of the vector would leave them dangling.
    DeclareOperations(_operations);
    const auto& operations = _operations.All();
    _debugButtonInfos.reserve(operations.size());
    for (const Operation& op : operations) {
        if (!op.mark) continue;
        if (!op.allParametersOptional) {
            engine::Debug::LogWarning("Debug method \"" + op.name +
                                          "\" has been skipped: Contains non-optional parameter(s)",
                                      this);
            continue;
        }
        _debugButtonInfos.emplace_back(&op, *op.mark);
    }
    for (std::size_t i = 0; i < _debugButtonInfos.size(); ++i) {
        DebugAttribute& mark = _debugButtonInfos[i].second;
        // The position counts accepted buttons only, since unmarked and skipped operations are
        // already left out. The third button with Order 2 gets 2 + 2 × 100 = 202 and follows the
        // second with Order 0, which gets 1. Having the position in the key keeps declaration
        // order within a group, which std::sort does not promise for equal keys.
        mark.Order = int(i) + mark.Order * 100;
    }
    std::sort(_debugButtonInfos.begin(), _debugButtonInfos.end(),
              [](const auto& a, const auto& b) { return a.second.Order < b.second.Order; });

    _debugButtons.reserve(_debugButtonInfos.size());
    engine::Button* templ = _debugButtonTemplate.Get();
    if (!templ) throw engine::NullReferenceException("The debug panel has no button template.");
    engine::Label* labelTemplate = templ->GetComponentInChildren<engine::Label>(true);
    // Buttons take consecutive sibling slots starting at the template's own. The callback captures
    // this counter by reference, so it must run before Initialize returns.
    int position = templ->transform()->GetSiblingIndex();
    UIUtils::RefreshList(
        templ->transform(), _debugButtonInfos, templ, labelTemplate,
        [this, &position](engine::Button* button, engine::Label* label,
                          const std::pair<const Operation*, DebugAttribute>& info, int) {
            const Operation* op = info.first;
            button->transform()->SetSiblingIndex(position++);
            button->sceneObject()->SetName(op->name + " Button");
            // Clears earlier listeners first, so that a click runs this operation alone.
            button->OnClick().RemoveAllListeners();
            button->OnClick().AddListener([this, op] {
                op->invokeWithDefaults(*this);
                Refresh();
            });
            if (label)
                label->SetText(info.second.Name ? *info.second.Name : StringExtender::ToTitle(op->name));
            // Appended even when the label is null, to keep this list in step with the infos.
            _debugButtons.emplace_back(button, label);
        },
        true);

    std::vector<engine::Toggle*> tabs = Tabs();
    for (std::size_t t = 0; t < tabs.size(); ++t) {
        int index = int(t);
        // Switching a tab off selects -1, which shows the buttons of all tabs.
        tabs[t]->OnValueChanged().AddListener([this, index](bool on) { ShowTab(on ? index : -1); });
    }
}

void UIDebugPanel::Update() {
    if (!IsTriggered()) return;
    engine::SceneObject* panel = _panel.Get();
    // A missing panel counts as closed, so the gesture then only refreshes the buttons.
    Display(!(panel && panel->ActiveSelf()));
}

// True only on the first frame with exactly the required number of touches down; the flag holds
// back the following frames until the count changes. With four required, adding a fifth finger
// clears the flag, and lifting it again counts as a new gesture.
bool UIDebugPanel::IsTriggered() {
    if (engine::Input::TouchCount() < _requiredTouches) {
        _sameTriggeringGesture = false;
        return false;
    }
    // Ended and cancelled touches are still in the list but are not counted as fingers down.
    int counted = 0;
    for (const engine::Touch& touch : engine::Input::Touches())
        if (touch.phase == engine::TouchPhase::Began || touch.phase == engine::TouchPhase::Moved ||
            touch.phase == engine::TouchPhase::Stationary)
            ++counted;
    if (counted != _requiredTouches) {
        _sameTriggeringGesture = false;
        return false;
    }
    if (_sameTriggeringGesture) return false;
    _sameTriggeringGesture = true;
    return true;
}

namespace {
// Takes the function by value, so the coroutine keeps its own copy across the wait.
engine::Routine RefreshNextFrame(std::function<void()> refresh) {
    co_yield engine::Routines::NextFrame();
    refresh();
}
} // namespace

void UIDebugPanel::ShowTab(int index) {
    _activeTabIndex = index;
    // A pending refresh reads the index only when it runs, so several changes in one frame share
    // it. If tab 0 goes off and then tab 2 on, -1 and then 2 are stored, and the refresh uses 2.
    if (_lateRefreshCoroutine.IsRunning()) return;
    _lateRefreshCoroutine = engine::Routines::Run(RefreshNextFrame([this] { Refresh(); }),
                                                  engine::RoutinePhase::Update, sceneObject());
}

void UIDebugPanel::Refresh() {
    const int lastTab = int(Tabs().size()) - 1;
    for (std::size_t i = 0; i < _debugButtonInfos.size() && i < _debugButtons.size(); ++i) {
        const DebugAttribute& mark = _debugButtonInfos[i].second;
        engine::Button* button = _debugButtons[i].first.Get();
        engine::Label* label = _debugButtons[i].second.Get();
        if (!button) continue;
        bool visible =
            _activeTabIndex < 0 || Int32Extender::RangeMax(mark.TabIndex, lastTab) == _activeTabIndex;
        button->sceneObject()->SetActive(visible);
        // Hidden buttons run neither their validation nor their name operation.
        if (!visible) continue;
        bool interactable = true;
        if (mark.Validate && !mark.Validate->empty()) {
            bool valid = false;
            // A validation operation that is unknown or does not return bool disables the button,
            // just as a false result does.
            interactable = TryInvoke<bool>(mark.Validate, valid) && valid;
        }
        button->SetInteractable(interactable);
        std::string name;
        // Without a usable name operation, the label keeps the text it had.
        if (TryInvoke<std::string>(mark.NameGetter, name) && label) label->SetText(name);
    }
}

} // namespace orvane
