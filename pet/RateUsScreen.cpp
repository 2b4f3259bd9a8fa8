// The rate-us prompt's answers.
#include "pet/RateUsScreen.h"

#include "audio/Sfx.h"

// Each button stores its answer before Hide() starts the closing that ends ShowCo's wait; result
// is reset to OK on opening, so a bare Hide() reports OK.
engine::Routine RateUsScreen::ShowCo(std::function<void(Result)> resultCallback) {
    result = Result::OK;
    Open();
    co_await WaitForAnswerCo();
    if (resultCallback) resultCallback(result);
}

void RateUsScreen::Answer(Result answer) {
    PlaySfx("click", "sfx");
    result = answer;
    Hide();
}

void RateUsScreen::OnOK() {
    Answer(Result::OK);
}

void RateUsScreen::OnLater() {
    Answer(Result::LATER);
}

void RateUsScreen::OnNever() {
    Answer(Result::NEVER);
}
