#include "engine/device/JavaBridge.h"

#include "engine/core/Lasting.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeOf.h"
#include "engine/scene/SceneTree.h"

#include <map>

namespace engine {
namespace {

struct Message {
    std::string object;
    std::string method;
    std::string text;
};

struct Bridge {
    std::map<std::string, JavaObject> classes;
    JavaObject activity{"android.app.Activity"};
    std::vector<Message> messages;
};

} // namespace

JavaObject JavaBridge::FindClass(const std::string& name) {
    const std::map<std::string, JavaObject>& classes = Lasting<Bridge>().classes;
    const auto defined = classes.find(name);
    if (defined == classes.end()) {
        throw JavaError("there is no Java class " + name);
    }
    return defined->second;
}

JavaObject JavaBridge::Construct(const std::string& className, const JavaArguments& arguments) {
    // A constructor is an ordinary method of the class object under a reserved name. A result that
    // is neither an object nor none throws in `As`.
    return FindClass(className).Call(JavaObject::CONSTRUCTOR, arguments).As<JavaObject>();
}

JavaObject JavaBridge::CurrentActivity() {
    return Lasting<Bridge>().activity;
}

JavaObject JavaBridge::DefineClass(const std::string& name) {
    // Handles to an earlier class of this name keep the old members; only later look-ups find the
    // new one.
    return Lasting<Bridge>().classes[name] = JavaObject(name);
}

void JavaBridge::SendMessage(std::string object, std::string method, std::string text) {
    Lasting<Bridge>().messages.push_back({std::move(object), std::move(method), std::move(text)});
}

void JavaBridge::DeliverMessages() {
    // The whole queue is taken out first. A message sent by a receiver therefore lands in the
    // fresh queue and waits for the next delivery, and the list being walked does not change.
    for (const Message& message : std::exchange(Lasting<Bridge>().messages, {})) {
        const Ref<SceneObject> receiver = SceneTree::Find(message.object);
        if (!receiver || !receiver->SendMessage(message.method, Box(message.text))) {
            Log::Warning("[JavaBridge] Nothing receives the message {} to {}", message.method, message.object);
        }
    }
}

} // namespace engine
