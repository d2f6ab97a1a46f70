#pragma once
// The laboratory's input mode, held by InputManager and read every frame by the syringe.

namespace game {

enum class InputType {
  NONE = 0,       // busy or frozen: no taps, no drag
  SLIDE = 1,      // the shelf: taps on vials and their buttons; the shelf scrolls
  INJECTION = 2,  // the syringe is filled: it follows the finger and injects on release
};

}  // namespace game
