// The game's page in the app store: its addresses, and opening it through the platform.
#pragma once

#include "monetisation/StoreLinks.h"

class StorePage final {
public:
    StorePage() = delete;

    // The settings in use: the store's addresses, with the product name and identifier that the
    // platform reports filled in on first use. Main thread.
    static StoreLinks& Links();
    // Opens the store app's page of the game; whether anything handles it is the platform's
    // concern.
    static void Open();
};
