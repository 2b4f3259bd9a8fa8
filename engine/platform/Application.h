// The application's identity and folders: version, product name, identifier, data folder, device
// language.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/SystemLanguage.h"

namespace engine {

// Reached through Services::App(); each engine has its own (tests set what they need).
class Application final {
public:
    Application();

    // The build's version, the project version of the top-level CMakeLists.txt ("1.0.0").
    const std::string& Version() const { return version_; }
    const std::string& ProductName() const { return productName_; }
    const std::string& Identifier() const { return identifier_; }

    // The per-user folder for the player's files, ending with a separator so that a file name can
    // be appended. Created on first use (a failure is logged; the path is returned anyway).
    // Default: $XDG_DATA_HOME, or ~/.local/share, plus a folder named after the identifier.
    std::string DataFolder() const;
    void SetDataFolder(std::filesystem::path folder);  // tests and the command line

    // From the locale environment (LC_ALL, LC_MESSAGES, LANG) unless set.
    SystemLanguage DeviceLanguage() const;
    void SetDeviceLanguage(SystemLanguage language) { language_ = language; }

    // The XDG rule itself; relative settings of XDG_DATA_HOME are ignored, as the rule says.
    static std::filesystem::path DefaultDataFolder(std::string_view identifier);
    // "pt_BR.UTF-8" → Portuguese; "C", "POSIX" and unknown codes → Unknown.
    static SystemLanguage LanguageFromLocale(std::string_view locale);

private:
    std::string version_;
    std::string productName_;
    std::string identifier_;
    std::optional<std::filesystem::path> dataFolder_;
    std::optional<SystemLanguage> language_;
};

}  // namespace engine
