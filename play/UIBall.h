// The on-screen ball: its colour or skin picture, and its movements played one after another.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/gfx/Sprite.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/objects/Event.h"
#include "engine/objects/Handle.h"
#include "tween/Easing.h"

namespace engine {
class SpriteRenderer;
}
class TweenAnimPosition;
class UISortBallGame;

// A movement asked for while the ball is still flying waits for the flight to end: the queue
// keeps a ball's movements in order however fast the player taps. The ball's position tween must
// take its start from where the ball stands (WaitMode::Unaffected) and must not play by itself.
class UIBall final : public engine::Component {
public:
    enum class ActionType { Animation = 0, Command = 1 };
    using Action = std::function<void()>;
    using Picture = std::shared_ptr<const engine::gfx::Sprite>;

    // Runs the action at once when the ball is not moving (an Animation then plays), else queues
    // it.
    void PushAction(ActionType type, Action action);
    // The position tween's completion: runs queued Commands up to and including the next Animation.
    void OnAnimationComplete();

    // Sets up the next movement of the position tween; called from inside an Animation action.
    void SetMovement(engine::Vector3 to, float duration, float startDelay, Easing::Functions ease);
    // The renderer's sorting order: in front while flying over the tubes.
    void SetDrawingOrder(int order);

    void UpdateSprite();
    void SetColorIndex(int i);
    int ColorIndex() const { return _colorIndex; }
    void UseSkin(bool useSkin);
    bool UsesSkin() const { return useSkin; }
    void OnSkinChanged(int colorIndex, bool useSkin);
    Picture GetSprite(int colorIndex) const;
    Picture GetSkin(int colorIndex) const;
    int SkinsCount() const { return static_cast<int>(skins.size()); }

    int LastTubeIndex() const { return _lastTubeIndex; }
    void SetLastTubeIndex(int index) { _lastTubeIndex = index; }
    bool IsMoving() const;  // its tween runs, start delay included
    bool Busy() const { return IsMoving() || !actionList.empty(); }

    // Set by the scene.
    std::vector<Picture> sprites;  // plain ball per colour index
    std::vector<Picture> skins;    // bought look per colour index
    engine::Handle<engine::SpriteRenderer> sprRenderer;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Replay();

    bool useSkin = false;
    engine::Handle<TweenAnimPosition> anim;
    std::deque<std::pair<ActionType, Action>> actionList;
    engine::Handle<UISortBallGame> uISortBallGame;
    engine::ListenerId completeListener = 0;
    engine::ListenerId skinListener = 0;
    int _lastTubeIndex = -1;
    int _colorIndex = 0;
};
