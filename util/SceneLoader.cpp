// Background load of the main scene with held-back activation, and its progress text.
#include "util/SceneLoader.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <string>

#include "core/Log.h"
#include "engine/objects/SceneManager.h"
#include "engine/routines/Waits.h"

namespace {

// The shortest text that reads back as the same float: 0 → "0", 0.9 → "0.9".
std::string FloatText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

void SceneLoader::UpdateText(int value) {
    if (engine::TextLabel* label = loadText.Get()) label->SetText(std::to_string(value) + "%");
}

void SceneLoader::Start() {
    UpdateText(0);
    StartRoutine(LoadScene());
}

engine::Routine SceneLoader::LoadScene() {
    co_await engine::WaitForNextFrame();
    std::shared_ptr<engine::SceneLoad> load =
        engine::SceneManager::Get().LoadSceneAsync("MainScene");
    load->SetAllowActivation(false);
    Log::Info("Pro :" + FloatText(load->Progress()));
    while (!load->IsDone()) {
        const float progress = load->Progress();
        // Halves go to the even number, as the engine's rounding does.
        UpdateText(static_cast<int>(std::nearbyint(progress * 100.0f)));
        if (progress >= 0.9f) {
            UpdateText(100);
            load->SetAllowActivation(true);
        }
        co_await engine::WaitForSeconds(0.05);
    }
}
