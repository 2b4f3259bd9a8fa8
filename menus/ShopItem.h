// Base of the shops' grid buttons: a picture, black with a padlock until bought, green in use.
#pragma once

#include "engine/objects/Handle.h"
#include "engine/routines/Task.h"
#include "engine/ui/Image.h"
#include "menus/FadingItem.h"

// A derived item chooses the picture, what being in use means for the game, and its click.
class ShopItem : public FadingItem {
public:
    // Padlock on, button unclickable and the picture a black silhouette while not owned.
    void SetLocked(bool state);
    engine::Task<> Show(bool immediate = false);
    engine::Task<> Hide(bool immediate = false);

    bool IsSelected() const { return selected; }

    // Set by the scene.
    engine::Handle<engine::ui::Image> image;
    engine::Handle<engine::ui::Image> padlock;

protected:
    ShopItem() = default;

    // Records the state and tints the button green while in use.
    void MarkSelected(bool state);

private:
    bool selected = false;
};
