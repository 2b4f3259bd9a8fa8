// The bar across the top of the board: menu, undo (with the undos left), restart and the coin
// counter.
#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/Event.h"
#include "engine/objects/Handle.h"
#include "engine/objects/TextLabel.h"
#include "engine/routines/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

class MenuScreen;
class UISortBallGame;

// Learns everything from the game controller's events and calls only its operations. The fields
// are set in the scene; each button carries an interaction group, and the bar's own group (on its
// object) switches all of them off from the winning move until the next level loads. While the
// pause menu is closed the back key undoes.
class UITopBar final : public engine::Component {
public:
    UITopBar() = default;

    void OnMenuPressed();
    void OnUndoPressed();
    void OnRestartPressed();
    // Counts the coin counter from the number it shows to toValue in steps of textUpdateTime,
    // reaching it after about `time` seconds, with a tick per step that changes the number.
    // Counts may overlap: the later one starts from the number shown, the last to end stays.
    engine::Task<> CoinTo(int toValue, float time, float textUpdateTime);

    engine::Handle<engine::ui::Button> menuButton;
    engine::Handle<engine::ui::Button> undoButton;
    engine::Handle<engine::ui::Button> restartButton;
    engine::Handle<engine::TextLabel> undoText;
    engine::Handle<engine::TextLabel> coinText;
    engine::Handle<engine::ui::Image> coinIcon;  // the coin drawn at the counter's left end
    engine::Handle<MenuScreen> menuScreen;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Task<> ToggleMenu();
    bool UndoInteractable() const;
    void SetCoinText(int value);

    engine::Handle<UISortBallGame> uISortBallGame;
    engine::Handle<engine::ui::CanvasGroup> uiGroup;
    bool firstLoad = true;
    engine::ListenerId undoStateListener = 0;
    engine::ListenerId levelCompleteListener = 0;
    engine::ListenerId levelLoadListener = 0;
    engine::ListenerId coinListener = 0;
};
