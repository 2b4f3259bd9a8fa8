// Version, identity, the XDG data folder and the device language.
#include "engine/platform/Application.h"

#include <cctype>
#include <cstdlib>
#include <system_error>

#include "core/Log.h"

#ifndef BALLSORT_VERSION
#error "BALLSORT_VERSION comes from the project version in CMake"
#endif

namespace engine {

namespace {

// Answers where the player's files go and which language the device uses. Both answers follow the
// same path: a value set explicitly wins, otherwise the environment is read again on each call,
// and a fallback covers the case where it says nothing useful. Only the data folder touches the
// disk, since asking for it also creates it.
std::string Lower(std::string_view s) {
    std::string out(s);
    // std::tolower is undefined for negative values, which a plain char may hold, hence the cast
    // through unsigned char.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

const char* Env(const char* name) {
    const char* v = std::getenv(name);
    // A variable set to nothing counts as unset, so callers move on to their next choice.
    return v && *v ? v : nullptr;
}

}  // namespace

Application::Application()
    : version_(BALLSORT_VERSION), productName_("Ball Sort"), identifier_("com.quillon.ballsort") {}

std::filesystem::path Application::DefaultDataFolder(std::string_view identifier) {
    namespace fs = std::filesystem;
    fs::path base;
    if (const char* xdg = Env("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute()) {
        base = xdg;
    } else if (const char* home = Env("HOME")) {
        base = fs::path(home) / ".local" / "share";
    } else {
        base =
            fs::temp_directory_path();  // no home at all (a bare service account): still somewhere
    }
    return base / std::string(identifier);
}

std::string Application::DataFolder() const {
    const std::filesystem::path folder =
        dataFolder_ ? *dataFolder_ : DefaultDataFolder(identifier_);
    std::error_code ec;
    // The error code form does not throw when a folder cannot be made, and a folder that already
    // exists is no error.
    std::filesystem::create_directories(folder, ec);
    if (ec) Log::Warning("Cannot create the data folder " + folder.string() + ": " + ec.message());
    std::string text = folder.string();
    // Adds the separator only where it is missing, so a folder set with a trailing slash does not
    // get two.
    if (text.empty() || text.back() != '/') text += '/';
    return text;
}

void Application::SetDataFolder(std::filesystem::path folder) {
    dataFolder_ = std::move(folder);
}

SystemLanguage Application::LanguageFromLocale(std::string_view locale) {
    // Cuts at the first separator: "pt_BR.UTF-8" gives "pt". Without one, find_first_of returns
    // npos and the whole text is kept, so "DE" becomes "de".
    const std::string code = Lower(locale.substr(0, locale.find_first_of("_.@-")));
    if (code == "en") return SystemLanguage::English;
    if (code == "pt") return SystemLanguage::Portuguese;
    if (code == "es") return SystemLanguage::Spanish;
    if (code == "fr") return SystemLanguage::French;
    if (code == "de") return SystemLanguage::German;
    if (code == "it") return SystemLanguage::Italian;
    return SystemLanguage::Unknown;
}

SystemLanguage Application::DeviceLanguage() const {
    if (language_) return *language_;
    // The first variable with a value decides, even when its language is unknown: LC_ALL=C with
    // LANG=de_DE gives Unknown, not German.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = Env(name)) return LanguageFromLocale(v);
    return SystemLanguage::Unknown;
}

}  // namespace engine
