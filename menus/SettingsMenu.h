// The settings panel of the pause menu: the language of the game's texts, stepped with two arrows,
// and the sound switch.
#pragma once

#include "engine/objects/Handle.h"
#include "engine/objects/TextLabel.h"
#include "menus/SubmenuBase.h"

class OnOffButton;

// Every choice applies at once and is saved, to be applied again at the next start.
class SettingsMenu final : public SubmenuBase {
public:
    SettingsMenu() = default;

    engine::Task<> Show(MenuBase* last = nullptr, bool immediate = false) override;
    // The arrows' handlers: the next or previous language of the table, wrapping round.
    void IncLanguage();
    void DecLanguage();

    engine::Handle<engine::TextLabel> languageText;
    // Shows the saved sound choice, also when the M key changes it while the menu is open; a
    // click saves and applies the new one.
    engine::Handle<OnOffButton> soundButton;

protected:
    void Awake() override;
    void Update() override;

private:
    void StepLanguage(int step);
    void ShowLanguageName();
    void ShowSoundSwitch(bool immediate);
};
