// The on-screen tube: turns taps into lifts, drops and refusals, and animates its balls.
#pragma once

#include <array>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Handle.h"
#include "engine/ui/PointerPressHandler.h"

class UIBall;
class UISortBallGame;

// The controller clones one per board tube and gives it the tube's board index. Ball views are
// children of the tube they sit in, so destroying a tube takes its balls with it.
class UITube final : public engine::Component, public engine::ui::PointerPressHandler {
public:
    static constexpr int SLOTS = 4;

    // A press on the tube's collider: the player's tap.
    void OnPointerPress(engine::Vector3 worldPoint) override;
    // The tap logic; the pet passes true to ignore the controller's tap gate.
    void OnClick(bool byPassEnabledMoves);
    void Select();
    void AddBall(UIBall& ball);
    UIBall* RemoveBall();

    engine::Vector3 GetSlotPosition(int index) const;
    engine::Vector3 GetBallOutPosition() const;
    engine::Vector3 CenterPos() const;  // x and y of the centre mark, z 0
    void SetIndex(int value) { index = value; }
    int Index() const { return index; }
    void SetXState(bool state);
    const std::vector<engine::Handle<UIBall>>& Balls() const { return balls; }
    bool OkShown() const;

    // Set by the scene: children of the tube's object.
    std::array<engine::Handle<engine::GameObject>, SLOTS> slots;
    engine::Handle<engine::GameObject> ballOutPosition;
    engine::Handle<engine::GameObject> ok;
    engine::Handle<engine::GameObject> x;
    engine::Handle<engine::GameObject> center;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool BoardTubeCompleted() const;
    void ShowOk(bool shown);

    std::vector<engine::Handle<UIBall>> balls;
    engine::Handle<UISortBallGame> uiSortBallGame;
    int index = 0;
};
