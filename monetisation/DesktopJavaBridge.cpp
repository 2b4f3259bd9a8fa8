// The few Java classes the desktop plays: intents, the chooser and the running activity.
#include "monetisation/DesktopJavaBridge.h"

namespace {

// Plays the Java side of sharing a text. Each call is recorded before it is checked, so calls that
// throw are in the record too. Classes, intents and the activity live in one list that only grows,
// which keeps a handed-out ref valid for the bridge's lifetime. An intent made by NewObject is
// filled in through CallMethod, may be wrapped by createChooser, and is resolved by startActivity,
// which passes its text to the share handler. Bad refs, names and argument types end in
// JavaBridgeError.
const char* const kIntentClass = "android.content.Intent";
const char* const kActionSend = "android.intent.action.SEND";
const char* const kExtraText = "android.intent.extra.TEXT";

const std::string& StringArg(const std::vector<JavaValue>& args, std::size_t i,
                             const std::string& method) {
    // The bounds test comes first so a missing argument is never indexed, and the type test keeps
    // std::get from throwing an error of another type.
    if (i >= args.size() || !std::holds_alternative<std::string>(args[i]))
        throw JavaBridgeError(method + ": argument " + std::to_string(i) + " is not a string");
    return std::get<std::string>(args[i]);
}

JavaRef RefArg(const std::vector<JavaValue>& args, std::size_t i, const std::string& method) {
    // A null ref passes here, since it is still a JavaRef; Get rejects it afterwards.
    if (i >= args.size() || !std::holds_alternative<JavaRef>(args[i]))
        throw JavaBridgeError(method + ": argument " + std::to_string(i) + " is not an object");
    return std::get<JavaRef>(args[i]);
}

}  // namespace

DesktopJavaBridge::DesktopJavaBridge(std::string playerClassName, ShareHandler share)
    : playerClassName_(std::move(playerClassName)), share_(std::move(share)) {}

JavaRef DesktopJavaBridge::Add(Entity entity) {
    entities_.push_back(std::move(entity));
    // The size after the push is the new id: the first entity gets 1, so 0 stays free for null.
    return JavaRef{static_cast<int>(entities_.size())};
}

// The reference points into entities_, so it must not be used after a later Add, which may move
// the vector's contents.
DesktopJavaBridge::Entity& DesktopJavaBridge::Get(JavaRef ref, const char* kind) {
    if (ref.id <= 0 || ref.id > static_cast<int>(entities_.size()) ||
        entities_[ref.id - 1].kind != kind)
        throw JavaBridgeError("not a " + std::string(kind) + ": " + Describe(ref));
    return entities_[ref.id - 1];
}

// Never throws, so a call on a bad ref can still be recorded before Get rejects it. A class gives
// its name; an intent at index 2 gives "intent#3".
std::string DesktopJavaBridge::Describe(JavaRef ref) const {
    if (ref.id <= 0 || ref.id > static_cast<int>(entities_.size())) return "null";
    const Entity& e = entities_[ref.id - 1];
    return e.kind == "class" ? e.name : e.kind + "#" + std::to_string(ref.id);
}

std::string DesktopJavaBridge::Describe(const std::vector<JavaValue>& args) const {
    std::string out;
    for (const JavaValue& v : args) {
        if (!out.empty()) out += ", ";
        if (const auto* s = std::get_if<std::string>(&v))
            out += "\"" + *s + "\"";
        else if (const auto* r = std::get_if<JavaRef>(&v))
            out += Describe(*r);
        else
            out += "null";
    }
    return out;
}

JavaRef DesktopJavaBridge::FindClass(const std::string& name) {
    Record("FindClass " + name);
    if (name != kIntentClass && name != playerClassName_)
        throw JavaBridgeError("class not found: " + name);
    // Every lookup adds an entity, so finding one class twice gives two refs that compare unequal
    // yet name the same class.
    return Add(Entity("class", name));
}

JavaRef DesktopJavaBridge::NewObject(const std::string& className,
                                     const std::vector<JavaValue>& args) {
    Record("NewObject " + className + "(" + Describe(args) + ")");
    if (className != kIntentClass || !args.empty())
        throw JavaBridgeError("no such constructor: " + className);
    return Add(Entity("intent", className));
}

JavaValue DesktopJavaBridge::GetStaticField(JavaRef javaClass, const std::string& field) {
    Record("GetStaticField " + Describe(javaClass) + "." + field);
    const Entity& cls = Get(javaClass, "class");
    if (cls.name == kIntentClass && field == "ACTION_SEND") return std::string(kActionSend);
    if (cls.name == kIntentClass && field == "EXTRA_TEXT") return std::string(kExtraText);
    if (cls.name == playerClassName_ && field == "currentActivity") {
        // The activity is made on the first read and found again on later ones, so all reads give
        // the same ref. The index becomes an id by adding 1.
        for (std::size_t i = 0; i < entities_.size(); ++i)
            if (entities_[i].kind == "activity") return JavaRef{static_cast<int>(i + 1)};
        return Add(Entity("activity", "the game"));
    }
    throw JavaBridgeError("no such field: " + cls.name + "." + field);
}

JavaValue DesktopJavaBridge::CallMethod(JavaRef object, const std::string& method,
                                        const std::vector<JavaValue>& args) {
    Record("CallMethod " + Describe(object) + "." + method + "(" + Describe(args) + ")");
    // Handled before the intent methods because its receiver is the activity, which the intent
    // check below would refuse.
    if (method == "startActivity") {
        Get(object, "activity");
        const Entity& chooser = Get(RefArg(args, 0, method), "intent");
        // A plain intent has target id 0 and is sent as it is. A chooser holds no text of its own,
        // so its target is read instead. Just one level is unwrapped.
        const Entity& sent = chooser.target.id ? Get(chooser.target, "intent") : chooser;
        const auto text = sent.extras.find(kExtraText);
        if (sent.action != kActionSend || text == sent.extras.end())
            throw JavaBridgeError("no activity found to handle the intent");
        share_(text->second);
        return {};
    }
    Entity& intent = Get(object, "intent");
    // Arguments are checked before anything is assigned, so a setter that throws leaves the intent
    // unchanged. Putting an extra under an existing key replaces its text.
    if (method == "setAction")
        intent.action = StringArg(args, 0, method);
    else if (method == "setType")
        intent.type = StringArg(args, 0, method);
    else if (method == "putExtra")
        intent.extras[StringArg(args, 0, method)] = StringArg(args, 1, method);
    else
        throw JavaBridgeError("no such method: Intent." + method);
    return object;  // the intent's setters return the intent itself
}

JavaValue DesktopJavaBridge::CallStaticMethod(JavaRef javaClass, const std::string& method,
                                              const std::vector<JavaValue>& args) {
    Record("CallStaticMethod " + Describe(javaClass) + "." + method + "(" + Describe(args) + ")");
    if (Get(javaClass, "class").name != kIntentClass || method != "createChooser")
        throw JavaBridgeError("no such static method: " + Describe(javaClass) + "." + method);
    const JavaRef target = RefArg(args, 0, method);
    // Called for its check alone: a chooser can wrap nothing but an intent. The title is checked
    // before Add runs, so a failed call adds no entity.
    Get(target, "intent");
    return Add(Entity("intent", StringArg(args, 1, method), target));
}
