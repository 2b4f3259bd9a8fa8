// Stands in for the phone's Java bridge on the desktop: records each call and plays the share
// sheet.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "monetisation/JavaBridge.h"

// Knows just the intents the game sends. Starting a share chooser hands its text to `share`
// (the desktop copies it to the clipboard and tells the player); anything else throws, as the
// phone would.
class DesktopJavaBridge final : public JavaBridge {
public:
    using ShareHandler = std::function<void(const std::string& text)>;

    DesktopJavaBridge(std::string playerClassName, ShareHandler share);

    std::string PlayerClassName() const override { return playerClassName_; }
    JavaRef FindClass(const std::string& name) override;
    JavaRef NewObject(const std::string& className, const std::vector<JavaValue>& args) override;
    JavaValue GetStaticField(JavaRef javaClass, const std::string& field) override;
    JavaValue CallMethod(JavaRef object, const std::string& method,
                         const std::vector<JavaValue>& args) override;
    JavaValue CallStaticMethod(JavaRef javaClass, const std::string& method,
                               const std::vector<JavaValue>& args) override;

    // One line per call, in order, e.g. `CallMethod intent#3.setType("text/plain")`.
    const std::vector<std::string>& Calls() const { return calls_; }

private:
    struct Entity {
        Entity(std::string k, std::string n, JavaRef t = {})
            : kind(std::move(k)), name(std::move(n)), target(t) {}

        std::string kind;  // "class", "intent", "activity"
        std::string name;  // class name, or what the object is
        std::string action;
        std::string type;
        std::map<std::string, std::string> extras;
        JavaRef target;  // a chooser's intent
    };

    JavaRef Add(Entity entity);
    Entity& Get(JavaRef ref, const char* kind);
    std::string Describe(JavaRef ref) const;
    std::string Describe(const std::vector<JavaValue>& args) const;
    void Record(std::string line) { calls_.push_back(std::move(line)); }

    const std::string playerClassName_;
    const ShareHandler share_;
    std::vector<Entity> entities_;  // a ref's id is its index + 1
    std::vector<std::string> calls_;
};
