// The short notice the desktop shows once the invitation is on the clipboard.
#pragma once

#include "engine/objects/Handle.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "i18n/TRComponent.h"
#include "util/SingletonComponent.h"

namespace engine {
class GameObject;
}

// Builds its own interface strip near the top of the screen, over the game's menus.
class ShareNotice final : public SingletonComponent<ShareNotice> {
public:
    static constexpr double SHOW_SECONDS = 2.5;
    static constexpr int SORTING_ORDER =
        900;  // over the game's canvases, under a full-screen advert

    ShareNotice() = default;

    // Shows "Convite copiado para a área de transferência!" for SHOW_SECONDS (again from the
    // start when it is already up).
    void Show();
    bool IsShown() const;

protected:
    void Awake() override;

private:
    engine::Routine HideCo();

    engine::Handle<engine::GameObject> strip_;
    engine::Handle<TRComponent> text_;
    engine::RoutineHandle hide_;
};
