// Builds the ball skin shop and the pet shop: panels, grids of items, the price and the buy button.
#pragma once

#include "engine/routines/Task.h"
#include "scenes/MenusBuilder.h"

namespace engine {
class GameObject;
}
class BallSkinSelect;
class PetSelect;
class UIBall;

class ShopsBuilder final {
public:
    ShopsBuilder() = delete;

    static constexpr float ITEM_FADE_SECONDS = 0.15f;

    // In the main scene's builder, after the pause menu: both shops join its menus and the main
    // menu's ball skins and pets buttons open them.
    static void Build(const MenusBuilder::Menus& menus, UIBall* ballTemplate);
    // The openers of --open "skins" and "pets": through the pause menu and the main menu's buttons.
    static engine::Task<bool> OpenSkins();
    static engine::Task<bool> OpenPets();

    // Each shop alone fills `parent` (the pause menu's object, whose child menus it joins). The
    // skin shop takes its pictures and its number of skins from the ball template; the pet shop
    // finds the scene's pet when it wakes.
    static BallSkinSelect* BuildSkinShop(engine::GameObject* parent, UIBall* ballTemplate);
    static PetSelect* BuildPetShop(engine::GameObject* parent);
};
