// One button of the pet shop: a pet's picture, black with a padlock until bought, green when
// chosen.
#pragma once

#include "engine/objects/Handle.h"
#include "engine/routines/Task.h"
#include "engine/ui/Image.h"
#include "menus/FadingItem.h"

class Pet;
class PetSelect;
class UISortBallGame;

class PetSelectItem final : public FadingItem {
public:
    PetSelectItem() = default;

    void SetPetIndex(int petIndex);
    void SetLocked(bool state);
    // Choosing (true) saves this pet as the chosen one; false only takes the green mark off.
    void Selected(bool state);
    engine::Task<> Show(bool immediate = false);
    engine::Task<> Hide(bool immediate = false);

    int PetIndex() const { return petIndex; }
    bool IsSelected() const { return selected; }

    // Set by the scene.
    engine::Handle<Pet> pet;
    engine::Handle<PetSelect> petSelect;
    engine::Handle<engine::ui::Image> image;
    engine::Handle<engine::ui::Image> padlock;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();

    engine::Handle<UISortBallGame> uISortBallGame;
    int petIndex = 0;
    bool selected = false;
    engine::ListenerId clickListener = 0;
};
