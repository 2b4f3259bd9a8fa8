// The addresses of the game's store page and the invitation text that carries one.
#pragma once

#include <string>

// Settings: the store's addresses, and the product name and identifier the platform reports.
struct StoreLinks final {
    std::string webDetailsUrl = "https://play.google.com/store/apps/details?id=";
    std::string storeAppDetailsUrl = "market://details?id=";
    std::string productName;
    std::string applicationId;

    // The greeting (already translated), " -", the product name, "- " and the web store page.
    std::string ShareText(const std::string& greeting) const {
        return greeting + " -" + productName + "- " + webDetailsUrl + applicationId;
    }
    // What the store app opens on the game's page.
    std::string StoreLink() const { return storeAppDetailsUrl + applicationId; }
};
