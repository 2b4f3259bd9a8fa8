// The ball skin shop: one skin per ball colour, bought in colour order, each switched on or off.
#pragma once

#include <vector>

#include "engine/objects/Handle.h"
#include "engine/routines/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "menus/BallSkinSelectItem.h"
#include "menus/MenuBase.h"

class UIBall;
class UISortBallGame;

// A submenu of the pause menu. The grid shows the first ITEMS_PER_PAGE skins; the buy button
// sells the next skin in order, at 100 coins plus 25 for every skin owned, and switches it on.
class BallSkinSelect final : public MenuBase {
public:
    static constexpr int ITEMS_PER_PAGE = 12;
    static constexpr int FIRST_PRICE = 100;

    BallSkinSelect() = default;

    engine::Task<> Show(MenuBase* last = nullptr, bool immediate = false) override;
    void OnEscapePressed() override;

    engine::Task<> UpdateViewTask(bool firstView = false);
    int CurrentPrice() const;
    // The buy button's click (started without waiting); it is clickable only with enough coins.
    engine::Task<> Buy();

    // Set by the scene.
    engine::Handle<UIBall> uiBallTemplate;
    std::vector<engine::Handle<BallSkinSelectItem>> items;
    engine::Handle<engine::ui::Button> backButton;
    engine::Handle<engine::ui::RichTextLabel> priceText;
    engine::Handle<engine::ui::Button> buyButton;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int Total() const;

    engine::Task<> updateViewTask;
    int currentPage = 0;
    engine::Handle<UISortBallGame> uISortBallGame;
    engine::ListenerId backListener = 0;
    engine::ListenerId buyListener = 0;
};
