// The headless runner with helpers that build tweens configured before they wake.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/loop/HeadlessRunner.h"
#include "engine/objects/GameObject.h"

class TweenTest : public testing::Test {
protected:
    // Builds the object inactive so that configure runs before the tween's creation, as a scene
    // does; autoPlay is off unless configure turns it on.
    template <typename T>
    T& Make(const std::function<void(T&)>& configure = {}, engine::GameObject* parent = nullptr,
            const std::string& name = "tween") {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        go->SetActive(false);
        T* tween = go->AddComponent<T>();
        tween->autoPlay = false;
        if (configure) {
            configure(*tween);
        }
        go->SetActive(true);
        return *tween;
    }

    // One frame that lasts the given seconds.
    void Frame(float seconds) {
        runner.SetFrameSeconds(seconds);
        runner.Step();
    }

    engine::HeadlessRunner runner;
};
