#include "services/ServicesTestKit.h"

#include "engine/input/Input.h"
#include "services/ads/AdFacade.h"
#include "services/sdk/QexPrivacySettings.h"

Ref<BraskoKestrowFacade> MakePublisher() {
    using Kestrow::QexPlugins::QexPrivacySettings;
    PublisherStandIn::Install();
    QexPrivacySettings::CustomConsentSetConsent(QexPrivacySettings::ConsentType::PA);
    MakeObject(R"({"components": {"BraskoKestrowFacade": {}, "KestrowOrvikImplementation": {}}})");
    return BraskoKestrowFacade::_pInstance();
}

Ref<BraskoKestrowFacade> StartPublisher() {
    const Ref<BraskoKestrowFacade> publisher = MakePublisher();
    publisher->OnStartInitialising();
    RunFrames(3);
    EXPECT_EQ(publisher->OnUpdateInitialising(), InitialisationState::FINISHED);
    MakeObject(R"({"components": {"AdFacade": {}}, "children": [{"components": {"BraskoKestrowAdSystem": {}}}]})");
    AdFacade::_pInstance()->OnStartInitialising();
    return publisher;
}

void PressEscape() {
    Input::Push(InputEvent::KeyDown(eKey::ESCAPE));
    Input::Push(InputEvent::KeyUp(eKey::ESCAPE));
    RunFrames(4);
}

JavaCalls::JavaCalls(const std::string& method) {
    _listener = JavaBridge::OnCall.Subscribe(
        [this, method](const std::string&, const std::string& called, const JavaArguments& arguments) {
            if (called == method) {
                _calls.push_back(arguments);
            }
        });
}

std::vector<std::string> JavaCalls::Texts(std::size_t index) const {
    std::vector<std::string> texts;
    for (const JavaArguments& arguments : _calls) {
        texts.push_back(arguments.at(index).As<std::string>());
    }
    return texts;
}
