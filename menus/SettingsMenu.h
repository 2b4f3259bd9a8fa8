// The settings panel of the pause menu: the language of the game's texts, stepped with two arrows.
#pragma once

#include "engine/objects/Handle.h"
#include "engine/objects/TextLabel.h"
#include "engine/ui/Button.h"
#include "menus/MenuBase.h"

// Every choice applies at once and is saved, to be applied again at the next start.
class SettingsMenu final : public MenuBase {
public:
    SettingsMenu() = default;

    engine::Task<> Show(MenuBase* last = nullptr, bool immediate = false) override;
    // Back to the main menu, with a click; the back button does the same.
    void OnEscapePressed() override;

    // The arrows' handlers: the next or previous language of the table, wrapping round.
    void IncLanguage();
    void DecLanguage();

    engine::Handle<engine::ui::Button> backButton;
    engine::Handle<engine::TextLabel> languageText;

protected:
    void Awake() override;

private:
    void StepLanguage(int step);
    void ShowLanguageName();
};
