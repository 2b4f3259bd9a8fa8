// The engine's bridge to the phone's Java classes, as the share button uses it.
#pragma once

#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

// A handle to a Java class or object; id 0 is null.
struct JavaRef final {
    int id = 0;
    bool operator==(const JavaRef&) const = default;
};

using JavaValue = std::variant<std::monostate, std::string, JavaRef>;

// Every failure of the bridge (no Java runtime, no such class, field or method, a Java exception).
struct JavaBridgeError final : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Main thread only. Every operation may throw JavaBridgeError.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    // The engine's player class, whose static "currentActivity" is the running activity.
    virtual std::string PlayerClassName() const = 0;

    virtual JavaRef FindClass(const std::string& name) = 0;
    virtual JavaRef NewObject(const std::string& className, const std::vector<JavaValue>& args) = 0;
    virtual JavaValue GetStaticField(JavaRef javaClass, const std::string& field) = 0;
    virtual JavaValue CallMethod(JavaRef object, const std::string& method,
                                 const std::vector<JavaValue>& args) = 0;
    virtual JavaValue CallStaticMethod(JavaRef javaClass, const std::string& method,
                                       const std::vector<JavaValue>& args) = 0;
};
