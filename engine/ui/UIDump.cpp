/*
 * Writes the active interface as indented text by walking the object tree depth first. DumpObject
 * writes one line per object, asks Token for the state of each component, then recurses into the
 * children. Everything is appended to one string passed down by reference, so output order is
 * hierarchy order. State is compared after rounding to the printed form, so a difference too small
 * to print does not show up.
 */
#include "engine/ui/UIDump.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"

#include <cmath>
#include <cstdio>

namespace engine {

namespace {

std::string Number(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.3f", double(value));
    std::string text = buffer;
    // The dot ends the stripping, so zeros of the whole part survive: 100 goes "100.000", "100.",
    // "100", and 0.5 ends as "0.5".
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    // A tiny negative such as -0.0001 prints as "-0.000" and is stripped to "-0"; without this it
    // would differ from a plain zero.
    if (text == "-0") text = "0";
    return text;
}

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        // Escaping quotes, backslashes and line breaks keeps a text on its object's single line
        // and makes its end unambiguous.
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out + "\"";
}

void AddGraphicState(const Graphic& g, std::string& token) {
    float alpha = g.DrawnAlpha();
    // Compares the rounded text, not the float: 0.9996 prints as "1" and is left out, while 0.9994
    // shows as alpha=0.999.
    if (Number(alpha) != "1") token += " alpha=" + Number(alpha);
    if (g.IsCulled()) token += " culled";
}

// The token of a widget component; empty for components the dump leaves out.
std::string Token(const Component* c) {
    // The first cast that succeeds decides the state shown, and a cast also accepts derived types,
    // so a specific widget must be tested before its base. Buttons have no branch of their own and
    // are handled as Selectable. Each part brings its own leading space.
    std::string token;
    if (auto* canvas = dynamic_cast<const Canvas*>(c)) {
        if (canvas->renderMode() == RenderMode::ScreenSpaceCamera) token += " camera";
        if (canvas->renderMode() == RenderMode::WorldSpace) token += " world";
        if (canvas->SortingOrder() != 0) token += " order=" + std::to_string(canvas->SortingOrder());
        if (canvas->OverrideSorting()) token += " override";
    } else if (auto* group = dynamic_cast<const CanvasGroup*>(c)) {
        if (Number(group->Alpha()) != "1") token += " alpha=" + Number(group->Alpha());
        if (!group->Interactable()) token += " noninteractable";
        if (!group->BlocksRaycasts()) token += " noblock";
    } else if (auto* image = dynamic_cast<const Image*>(c)) {
        if (image->sprite()) token += " sprite=" + image->sprite()->Name();
        if (image->type() == Image::Type::Filled) token += " fill=" + Number(image->FillAmount());
        AddGraphicState(*image, token);
    } else if (auto* raw = dynamic_cast<const RawImage*>(c)) {
        AddGraphicState(*raw, token);
    } else if (auto* label = dynamic_cast<const Label*>(c)) {
        token += " " + Quoted(label->Text());
        AddGraphicState(*label, token);
    } else if (auto* toggle = dynamic_cast<const Toggle*>(c)) {
        token += toggle->IsOn() ? " on" : " off";
        if (!toggle->IsInteractable()) token += " noninteractable";
    } else if (auto* field = dynamic_cast<const InputField*>(c)) {
        token += " " + Quoted(field->Text());
        if (field->IsFocused()) token += " focused";
        if (!field->IsInteractable()) token += " noninteractable";
    } else if (auto* selectable = dynamic_cast<const Selectable*>(c)) {
        if (!selectable->IsInteractable()) token += " noninteractable";
    } else if (auto* scroll = dynamic_cast<const ScrollRect*>(c)) {
        Vector2 p = scroll->NormalizedPosition();
        token += " pos=(" + Number(p.x) + "," + Number(p.y) + ")";
    } else {
        return {};
    }
    // Applies to whichever branch ran, so a disabled toggle that is not on reads "[Toggle off
    // off]".
    if (auto* b = dynamic_cast<const Behaviour*>(c); b && !b->Enabled()) token += " off";
    // The name comes from the object's runtime type, so a derived widget shows its own name beside
    // the state of the branch it matched.
    return "[" + c->GetTypeInfo().Name() + token + "]";
}

void DumpObject(const SceneObject* object, int depth, std::string& out) {
    if (!object->ActiveInHierarchy()) return;
    out.append(std::size_t(depth) * 2, ' ');
    out += object->Name();
    bool drawsNothing = false;
    for (std::size_t i = 1; i < object->ComponentCount(); ++i) {
        const Component* c = object->GetComponentAt(i);
        // A destroyed component can still be in the list, so it is passed over before its state is
        // read.
        if (c->IsDestroyed()) continue;
        std::string token = Token(c);
        if (!token.empty()) out += " " + token;
        // Only noted here, so the components after the canvas still get their tokens; the children
        // are dropped once the line is finished.
        if (auto* canvas = dynamic_cast<const Canvas*>(c); canvas && !canvas->Enabled()) drawsNothing = true;
    }
    out += '\n';
    if (drawsNothing) return;
    Transform* t = object->transform();
    for (std::size_t i = 0; i < t->ChildCount(); ++i)
        DumpObject(t->GetChild(i)->sceneObject(), depth + 1, out);
}

} // namespace

std::string DumpUI(const SceneObject* root) {
    std::string out;
    // The root is written at depth 0 however deep it sits in its scene. One that is not alive or
    // not active gives an empty string.
    if (IsAlive(root)) DumpObject(root, 0, out);
    return out;
}

std::string DumpUI() {
    std::string out;
    Object::ForEachLoadedObject(false, [&](Object* o) {
        auto* object = dynamic_cast<SceneObject*>(o);
        if (!object || !object->GetComponent<Canvas>()) return true;
        // A canvas with another above it is skipped, as the walk from the outermost one covers it;
        // otherwise it would be written twice. Returning true moves on to the next object.
        for (SceneObject* above = object->ParentObject(); above; above = above->ParentObject())
            if (above->GetComponent<Canvas>()) return true;
        DumpObject(object, 0, out);
        return true;
    });
    return out;
}

} // namespace engine
