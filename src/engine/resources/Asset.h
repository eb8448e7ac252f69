#pragma once

#include "engine/reflect/Type.h"

namespace engine {

/// Something that is loaded by path and shared: a picture, a model, a sound or a record. `Resources` owns the loaded
/// ones for the whole process; one made in code is owned by its maker, through a `std::unique_ptr`.
class Asset : public Object {
    ENGINE_TYPE(Asset, Object)

public:
    /// The last part of the path it was loaded by.
    const std::string& Name() const override { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

private:
    std::string _name;
};

/// A definition read from `content/records/`: a JSON object of its described fields, and its "type".
/// The copy constructor makes a shallow copy.
class Record : public Asset {
    ENGINE_TYPE(Record, Asset)

public:
    /// After its fields are read. May throw `ContentError`, to which the loader adds the file's name.
    virtual void OnLoaded() {}
};

} // namespace engine
