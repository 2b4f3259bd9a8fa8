// A Multitag registers its object's initial tags at creation and forgets it at destruction.
#include "util/Multitag.h"

#include "engine/objects/GameObject.h"
#include "util/MultitagManager.h"

namespace vesk {

void Multitag::Awake() {
    int mask = 0;
    for (const std::string& name : initTags) {
        mask |= MultitagManager::TagTextToInt(name);
        MultitagManager::SetTags(GetGameObject(), static_cast<Tags>(mask));
    }
}

void Multitag::OnDestroy() {
    MultitagManager::Remove(GetGameObject());
}

}  // namespace vesk
