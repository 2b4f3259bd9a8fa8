// Stepping through the translation table's languages, showing the chosen one's name and saving it;
// the sound switch's row.
#include "menus/SettingsMenu.h"

#include <string>

#include "audio/Sfx.h"
#include "i18n/Translation.h"
#include "play/GameSave.h"
#include "play/SoundSwitch.h"
#include "screens/OnOffButton.h"

// Keeps the panel in step with Translation and SoundSwitch, which hold the real state. The arrows
// go through StepLanguage, which changes, shows and saves the language; the switch is redrawn on
// Show and then checked in Update.
void SettingsMenu::Awake() {
    SubmenuBase::Awake();
    if (OnOffButton* sound = soundButton.Get())
        sound->onClick.Add([](bool on) {
            PlaySfx("click", "sfx");
            SoundSwitch::Set(on);
        });
}

void SettingsMenu::Update() {
    MenuBase::Update();
    // Checked every frame because the choice can also change without a click on this button.
    ShowSoundSwitch(false);
}

engine::Task<> SettingsMenu::Show(MenuBase* lastMenu, bool immediate) {
    ShowLanguageName();
    // Set before the fade in, so the panel never appears with an old state.
    ShowSoundSwitch(true);
    co_await MenuBase::Show(lastMenu, immediate);
}

void SettingsMenu::IncLanguage() {
    StepLanguage(1);
}

void SettingsMenu::DecLanguage() {
    StepLanguage(-1);
}

void SettingsMenu::StepLanguage(int step) {
    PlaySfx("click", "sfx");
    const auto languages = Translation::GetLanguages();
    const int n = static_cast<int>(languages.size());
    if (n == 0) return;
    // Stays -1 when no code matches, so a step forward then lands on language 0.
    int k = -1;
    for (int i = 0; i < n; ++i) {
        if (languages[i].code == Translation::GetLanguageCode()) {
            k = i;
            break;
        }
    }
    // Always from 0 to n - 1: one step back from the first language gives the last.
    const int next = ((k + step) % n + n) % n;
    // The % of a negative number is negative in C++, hence the added n: with 5 languages, 0 - 1
    // gives -1, then 4.
    Translation::SetLanguage(languages[next].code);
    ShowLanguageName();
    GameSave& save = GameSave::Instance();
    save.data.langCode = Translation::GetLanguageCode();
    save.Save();
}

void SettingsMenu::ShowLanguageName() {
    if (engine::TextLabel* label = languageText.Get())
        label->SetText(Translation::GetLanguageInfo().fullName);
}

void SettingsMenu::ShowSoundSwitch(bool immediate) {
    OnOffButton* sound = soundButton.Get();
    const bool on = SoundSwitch::IsOn();
    if (!sound || sound->State() == on) return;
    sound->SetState(on);
    if (immediate) sound->UpdateState(true);
}
