#pragma once

#include "engine/Engine.h"

/// The base of a record that holds one value.
template <class T>
class SerializableWrapper : public Record {
    ENGINE_TYPE(SerializableWrapper, Record)

public:
    const T& _pData() const { return _data; }

private:
    T _data{};
};

ENGINE_DESCRIBE_TEMPLATE(SerializableWrapper, type) {
    type.Field("_data", &SerializableWrapper::_data);
}
