#include "game/progression/poke_dex_character.h"

namespace game {

void PokeDexCharacter::Show() {
  if (engine::GameObject* input = _input.Get()) input->SetActive(false);
}

void PokeDexCharacter::Hide() {
  gameObject().SetActive(false);
  if (engine::GameObject* input = _input.Get()) input->SetActive(true);
}

}  // namespace game
