#pragma once

#include <string>

namespace engine {

class SceneObject;

// The screenshot of a headless game: an indented text of the active objects of an interface with
// the state of their widgets.
//
// One line per active object (inactive ones are left out with everything below them; a disabled
// canvas, which draws nothing, shows its own line only), indented two spaces per level below the
// dumped object: its name, then one bracketed token per widget component, in component order. A
// token starts with the component's type name (a derived widget shows its own name with its base
// widget's state) and adds, in this order, only what differs from the plain state:
//   Canvas        camera | world (render mode), order=N (sorting order, when not 0), override
//   CanvasGroup   alpha=A, noninteractable, noblock
//   Image         sprite=NAME, fill=F (filled images), alpha=A (drawn alpha: colour × tint × groups),
//                 culled
//   RawImage      alpha=A, culled
//   Label         "text" (as set, tags included; \" \\ \n escaped), alpha=A, culled
//   Button        noninteractable (itself or through a canvas group)
//   Toggle        on | off, noninteractable
//   InputField    "text", focused, noninteractable
//   ScrollRect    pos=(X,Y) (normalised position)
//   Selectable    noninteractable
// and "off" last when the component is disabled. Numbers have at most three decimals, without
// trailing zeros. Other components do not show. For example:
//   Hud [Canvas order=1]
//     Coins [Label "1 200"]
//     Shop [Image] [Button]
//       Text [Label "Shop"]
//     Music [Toggle on]
std::string DumpUI(const SceneObject* root);

// Every outermost canvas of the loaded scenes, in hierarchy order, one after the other.
std::string DumpUI();

} // namespace engine
