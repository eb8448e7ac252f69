/*
 * Loads assets, records and templates through one cache, whose key is the kind of object and its
 * path. `LoadOnce` answers from the cache or finds the file, and `LoadInto` passes it to the
 * loader for its kind, which fills the cache slot. Exceptions end there as a log line and a null
 * slot. Records written in place have no path, so they skip the cache and its error handling, and
 * are kept in a list of their own.
 */
#include "engine/resources/Resources.h"

#include "engine/core/Lasting.h"
#include "engine/core/Log.h"
#include "engine/resources/ContentFolder.h"
#include "engine/resources/PathResolver.h"
#include "engine/resources/TreeLoader.h"

#include <map>

namespace engine {
namespace {

constexpr std::string_view TYPE_KEY = "type";

struct Loaded {
    /// By kind and path. Null for what is faulty, so that a fault is reported once.
    std::map<std::pair<const Type*, std::string>, std::unique_ptr<Object>> byPath;
    // Holds pointers, so the references that `MakeRecord` has given out stay valid while the list
    // grows.
    std::vector<std::unique_ptr<Record>> recordsInPlace;
};

/// All record classes share one folder, and so one kind.
const Type& KindOf(const Type& type) {
    // The cache compares types by address, so the public calls pass a type through here first;
    // otherwise one record file could be loaded once for each class it is asked for as.
    return type.IsA(Record::StaticType()) ? Record::StaticType() : type;
}

// Needs a type that has been through `KindOf`: the comparison is by address, and a derived record
// class would not match.
Type::AssetSource SourceOf(const Type& kind) {
    if (&kind == &Record::StaticType()) {
        return {"records", {".json"}};
    }
    return &kind == &SceneObject::StaticType() ? Type::AssetSource{"templates", {".json"}} : kind.Assets();
}

// Without a "type" key the default type is used. A record file passes `Record` itself as the
// default, which is refused below, so a file has to name its type.
std::unique_ptr<Record> CreateRecord(const Reader& source, const Type& defaultType) {
    const std::optional<Reader> name = source.Member(TYPE_KEY);
    const Type* type = name ? Type::Find(name->AsText()) : &defaultType;
    if (type == nullptr || type == &Record::StaticType() || !type->IsA(Record::StaticType()) || !type->Ops().create) {
        source.Fail(name ? fmt::format("\"{}\" is no type of record", name->AsText()) : "a record needs a \"type\"");
    }
    // The cast holds because the type was checked to derive from `Record`.
    return std::unique_ptr<Record>(static_cast<Record*>(type->Create().release()));
}

void ReadRecord(Record& record, const Reader& source) {
    record.GetType().ReadFields(static_cast<Object*>(&record), source, TYPE_KEY);
    try {
        // Runs once the fields have their values. A `ContentError` thrown here is raised again in
        // the name of the source.
        record.OnLoaded();
    } catch (const ContentError& error) {
        source.Fail(error.what());
    }
}

// Each of these fills its slot before it reads any reference, so that files may refer to each other in a circle.

void LoadRecordInto(std::unique_ptr<Object>& slot, const std::filesystem::path& file) {
    // Has no object, so paths within a scene fail, while assets and "@" templates resolve. The
    // reader is given its address, so it has to outlive the reading.
    const PathResolver resolver;
    const Reader source(ContentFolder::ReadJson(file), file.string(), &resolver);
    slot = CreateRecord(source, Record::StaticType());
    auto& record = static_cast<Record&>(*slot);
    // Set before the fields are read, so that `OnLoaded` already finds the name.
    record.SetName(file.stem().string());
    ReadRecord(record, source);
}

void LoadTemplateInto(std::unique_ptr<Object>& slot, const std::filesystem::path& file) {
    TreeLoader loader;
    slot = loader.BuildTemplate(Reader(ContentFolder::ReadJson(file), file.string()), file.stem().string());
    // Component fields wait for this call, when the slot is already filled: a reference from the
    // template to itself gets the object in the slot.
    loader.ReadFields();
}

void LoadInto(std::unique_ptr<Object>& slot, const Type& kind, const std::filesystem::path& file) {
    if (&kind == &Record::StaticType()) {
        LoadRecordInto(slot, file);
    } else if (&kind == &SceneObject::StaticType()) {
        LoadTemplateInto(slot, file);
    } else {
        slot = kind.Assets().load(file);
        // A loader may report failure by returning null; throwing here lets `LoadOnce` log it like
        // other faults.
        if (slot == nullptr) {
            throw ContentError("cannot be read as a " + kind.Name());
        }
        static_cast<Asset&>(*slot).SetName(file.stem().string());
    }
}

// Null means missing or faulty. A missing file leaves no entry, so a later call searches again and
// can find a file added since; a faulty one leaves a null entry, and later calls return it without
// a second log line.
Object* LoadOnce(const Type& kind, std::string_view path) {
    auto& byPath = Lasting<Loaded>().byPath;
    const std::pair key(&kind, std::string(path));
    if (const auto found = byPath.find(key); found != byPath.end()) {
        return found->second.get();
    }
    const Type::AssetSource source = SourceOf(kind);
    const auto file = ContentFolder::Find(source.folder, path, source.extensions);
    if (!file) {
        return nullptr;
    }

    // The entry exists before loading starts, so a circular request for the same path is answered
    // from the slot and does not start another load. Nested loads may insert entries meanwhile;
    // references into a `std::map` survive that.
    std::unique_ptr<Object>& slot = byPath[key];
    try {
        LoadInto(slot, kind, *file);
    } catch (const std::exception& error) {
        // Some errors already name the file and some do not; the path is put in front of those
        // that lack it.
        const bool namesFile = std::string_view(error.what()).find(file->string()) != std::string_view::npos;
        Log::Error("[Resources] {}{}", namesFile ? "" : file->string() + ": ", error.what());
        slot.reset();
    }
    return slot.get();
}

} // namespace

Ref<Asset> Resources::LoadAsset(const Type& type, std::string_view path) {
    // For records, `type` merely selects the kind: the result may be of another record class,
    // which is why `Load` converts it with `As`.
    return static_cast<Asset*>(LoadOnce(KindOf(type), path));
}

Ref<SceneObject> Resources::LoadTemplate(std::string_view path) {
    return static_cast<SceneObject*>(LoadOnce(SceneObject::StaticType(), path));
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    // Texts are not cached, so the file is read at each call. With both "Intro.json" and
    // "Intro.txt" present, the .json file is taken.
    const auto file = ContentFolder::Find("texts", path, {".json", ".txt"});
    try {
        return file ? std::optional(ContentFolder::ReadBytes(*file)) : std::nullopt;
    } catch (const ContentError& error) {
        Log::Error("[Resources] {}", error.what());
        return std::nullopt;
    }
}

bool Resources::Exists(const Type& type, std::string_view path) {
    const Type::AssetSource source = SourceOf(KindOf(type));
    return ContentFolder::Find(source.folder, path, source.extensions).has_value();
}

bool Resources::IsLoaded(const Type& type, std::string_view path) {
    // Tests for the entry, not for an object in it, so faulty paths count, and so does one that is
    // still being loaded.
    return Lasting<Loaded>().byPath.contains(std::pair(&KindOf(type), std::string(path)));
}

std::vector<std::string> Resources::List(const Type& type, std::string_view folder) {
    const Type::AssetSource source = SourceOf(KindOf(type));
    return ContentFolder::List(source.folder, folder, source.extensions);
}

Record& Resources::MakeRecord(const Reader& source, const Type& defaultType) {
    // Stored before its fields are read, since these may hold further records in place, which are
    // added to the same list.
    Record& record = *Lasting<Loaded>().recordsInPlace.emplace_back(CreateRecord(source, defaultType));
    ReadRecord(record, source);
    return record;
}

} // namespace engine
