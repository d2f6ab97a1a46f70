#include "game/scenes/book_build.h"

#include "game/scenes/ui_build.h"

namespace game::scenes {

PokeDexCharacter* AddCollectionBook(GameAssets&, engine::GameObject* mapInput) {
  engine::GameObject* canvas = AddCanvas("BookCanvas", 30);
  engine::GameObject* panel = AddStretched(*canvas, "Book");
  AddImage(*panel, {0.12f, 0.07f, 0.22f, 0.96f});
  auto* book = panel->AddComponent<PokeDexCharacter>();
  book->_rect = panel->GetComponent<engine::RectTransform>();
  book->_input = mapInput;
  panel->SetActive(false);
  return book;
}

}  // namespace game::scenes
