// The table of screens that --open knows.
#include "scenes/ScreenOpeners.h"

#include "scenes/CompleteScreenBuilder.h"
#include "scenes/LevelSelectBuilder.h"
#include "scenes/MenusBuilder.h"
#include "scenes/PetBuilder.h"
#include "scenes/ShopsBuilder.h"

namespace {

// Maps each --open name to the function that opens its screen; lookup and the list of names both
// read this table, so a new row serves both.
constexpr ScreenOpener kOpeners[] = {
    {"menu", &MenusBuilder::OpenMenu},
    {"settings", &MenusBuilder::OpenSettings},
    {"buymoves", &PetBuilder::OpenBuyMoves},
    {"rateus", &PetBuilder::OpenRateUs},
    {"complete", &CompleteScreenBuilder::OpenComplete},
    {"levels", &LevelSelectBuilder::Open},
    {"skins", &ShopsBuilder::OpenSkins},
    {"pets", &ShopsBuilder::OpenPets},
};

}  // namespace

std::span<const ScreenOpener> ScreenOpeners::All() {
    return kOpeners;
}

// Compares the text exactly, case included; an unknown name gives null. The result points into the
// static table.
const ScreenOpener* ScreenOpeners::Find(std::string_view name) {
    for (const ScreenOpener& o : kOpeners)
        if (name == o.name) return &o;
    return nullptr;
}

std::string ScreenOpeners::Names() {
    std::string names;
    // The separator goes before each name but the first.
    for (const ScreenOpener& o : kOpeners)
        names += (names.empty() ? "" : ", ") + std::string(o.name);
    return names;
}
