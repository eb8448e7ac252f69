#pragma once

#include "engine/Engine.h"

/// In developer mode, puts a development back-end in the device's place, as the setting "Publisher.backend" says.
/// It stands after the publisher facade, on the same object.
class PublisherBackendOption : public Component {
    ENGINE_TYPE(PublisherBackendOption, Component)

    void OnCreate() override;
};
