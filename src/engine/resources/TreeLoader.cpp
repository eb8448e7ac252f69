/*
 * Builds trees of objects from JSON in two passes. The first makes objects and components, with
 * `Apply` working through one JSON object and recursing into its template and children, and queues
 * the reading of component and transform fields. `ReadFields` then runs the queue, so references
 * can reach objects made later. Queued reads use the loader's resolvers and point at the built
 * objects, so both have to live until `ReadFields` has run. Later entries overwrite earlier ones,
 * which is how an object overrides its template.
 */
#include "engine/resources/TreeLoader.h"

#include "engine/core/Lasting.h"
#include "engine/resources/ContentFolder.h"
#include "engine/resources/PathResolver.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Transform.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <map>

namespace engine {
namespace {

// Limits how deeply "use" may nest, so that a template that contains itself ends in an error and
// not in endless recursion.
constexpr int MAX_USE_DEPTH = 32;

using Keywords = std::map<std::string, TreeLoader::Keyword, std::less<>>;

/// "Type" or "Type#2", as a key of "components" or a part of a "set" address.
struct ComponentName {
    const Type* type = nullptr;
    // Counts from 1 among the components that fit.
    int ordinal = 1;

    // "Light#2" gives `Light` and 2. Without a number after a hash the ordinal stays 1, as
    // `from_chars` leaves it alone when it reads none.
    ComponentName(std::string_view text, const Reader& source) {
        const std::size_t hash = text.find('#');
        if (hash != std::string_view::npos) {
            std::from_chars(text.data() + hash + 1, text.data() + text.size(), ordinal);
        }
        type = Type::Find(text.substr(0, hash));
        if (type == nullptr) {
            source.Fail(fmt::format("there is no type \"{}\"", text.substr(0, hash)));
        }
    }

    /// With `isExact`, a component of a derived class does not count. A transform always does.
    Object* FindOn(SceneObject& object, bool isExact) const {
        // The object is not among its own components, so it is answered here, whatever the
        // ordinal.
        if (type == &SceneObject::StaticType()) {
            return &object;
        }
        int seen = 0;
        for (const auto& component : object.Components()) {
            const Type& own = component->GetType();
            // A transform matches through its base even when exact, so "Transform" finds a
            // `RectTransform` that is already there.
            const bool fits = isExact && !own.IsA(Transform::StaticType()) ? &own == type : own.IsA(*type);
            // Counts only those that fit: for "Light#2" the first light brings `seen` to 1 and the
            // second to 2, which is returned.
            if (fits && ++seen == ordinal) {
                return component.get();
            }
        }
        return nullptr;
    }
};

/// Also moves the descendants that had merely inherited the old layer.
void ChangeLayer(SceneObject& object, int layer) {
    // The children come first, because the comparison needs the object's old layer. Going from
    // layer 0 to 5, a child on 0 moves too, while a child on 3 stays with all below it.
    for (const Ref<SceneObject>& child : object.Children()) {
        if (child->Layer() == object.Layer()) {
            ChangeLayer(*child, layer);
        }
    }
    object.SetLayer(layer);
}

// The last part of the template's or model's path: "Props/Crate" gives "Crate". "use" is preferred
// to "model".
std::string DefaultName(const Reader& source) {
    for (const char* key : {"use", "model"}) {
        if (const std::optional<Reader> path = source.Member(key)) {
            return std::filesystem::path(path->AsText()).filename().string();
        }
    }
    return "Object";
}

} // namespace

TreeLoader::TreeLoader() = default;
TreeLoader::~TreeLoader() = default;

bool TreeLoader::AddKeyword(std::string key, Keyword apply) {
    // False when the key is taken; the earlier keyword then stays.
    return Lasting<Keywords>().emplace(std::move(key), apply).second;
}

// The result is detached, and its queued fields are unread until `ReadFields`. The root serves as
// file root too, so "/" paths start at it.
std::unique_ptr<SceneObject> TreeLoader::BuildTemplate(const Reader& source, std::string defaultName) {
    std::unique_ptr<SceneObject> root =
        SceneTree::MakeDetached(std::move(defaultName), TransformTypeFor(source, nullptr));
    Apply(source, *root, *root);
    return root;
}

std::unique_ptr<SceneObject> TreeLoader::BuildScene(const Reader& source) {
    const std::optional<Reader> objects = source.Member("objects");
    if (!objects || source.Members().size() != 1) {
        source.Fail("a scene has \"objects\" and nothing else");
    }
    // A temporary parent for the scene's top objects, and the file root for their "/" paths. It
    // has to exist until `ReadFields` has run.
    std::unique_ptr<SceneObject> holder = SceneTree::MakeDetached("Scene", Transform::StaticType());
    ApplyKey("children", *objects, *holder, *holder);
    return holder;
}

void TreeLoader::ReadFields() {
    // Takes the queue out first, so a second call does not repeat the reads.
    for (const std::function<void()>& read : std::exchange(_fieldReads, {})) {
        read();
    }
}

Ref<SceneObject> TreeLoader::CreateFromText(std::string_view json, SceneObject* parent) {
    // Allows comments and, unlike a bundle, throws on faulty text.
    const Json parsed = Json::parse(json, nullptr, true, true);
    const Reader source(parsed, "text");
    TreeLoader loader;
    std::unique_ptr<SceneObject> built = loader.BuildTemplate(source, DefaultName(source));
    loader.ReadFields();
    // Inserted after its fields are read, and refreshed last, so the object's callbacks find it
    // complete and in its place.
    const Ref<SceneObject> object = &SceneTree::Insert(std::move(built), parent);
    Lifecycle::Refresh(*object);
    return object;
}

// Opens the JSON and not the loaded template, so that each use builds objects of its own.
Reader TreeLoader::OpenTemplate(const Reader& use) {
    const auto file = ContentFolder::Find("templates", use.AsText(), {".json"});
    if (!file) {
        use.Fail(fmt::format("there is no template \"{}\"", use.AsText()));
    }
    return {ContentFolder::ReadJson(*file), file->string()};
}

// The transform's type has to be known when the object is created, before `Apply` runs, so this
// looks ahead through the chain of "use". A "rect" anywhere in it decides. Otherwise a child takes
// its parent's type unless it has a "position" or "model": under a `RectTransform`, a child with
// neither gets a `RectTransform`, and one with "position" a plain `Transform`.
const Type& TreeLoader::TransformTypeFor(const Reader& source, const SceneObject* parent) const {
    bool hasRect = false;
    bool isSpatial = false;
    std::optional<Reader> current = source;
    // The limit ends the walk for a template that uses itself; `ApplyUse` reports that later.
    for (int depth = 0; current && depth < MAX_USE_DEPTH; ++depth) {
        hasRect = hasRect || current->Member("rect");
        isSpatial = isSpatial || current->Member("position") || current->Member("model");
        const std::optional<Reader> use = current->Member("use");
        current = use ? std::optional(OpenTemplate(*use)) : std::nullopt;
    }
    if (hasRect) {
        return *ComponentName("RectTransform", source).type;
    }
    return parent != nullptr && !isSpatial ? parent->GetTransform().GetType() : Transform::StaticType();
}

void TreeLoader::Apply(const Reader& written, SceneObject& object, SceneObject& fileRoot) {
    // Kept by the loader, because the queued reads need it after this call has returned.
    const PathResolver& resolver = *_resolvers.emplace_back(std::make_unique<PathResolver>(object, fileRoot));
    const Reader source = written.WithResolver(resolver);

    // Whatever their order in the file: first what the object starts from, then its own keys, then its overrides.
    if (const std::optional<Reader> use = source.Member("use")) {
        ApplyUse(*use, object);
    }
    // Applied in the order of the sorted keys, not in that of the file.
    for (const auto& [key, apply] : Lasting<Keywords>()) {
        if (const std::optional<Reader> value = source.Member(key)) {
            apply(object, *value);
        }
    }
    // After "use", so that children from the template move along, and before the object's own
    // children are added.
    if (const std::optional<Reader> layer = source.Member("layer")) {
        ChangeLayer(object, Layers::Read(*layer));
    }
    for (const auto& [key, value] : source.Members()) {
        // These keys have their own steps; "edit" was already used by `AddChild` to find the
        // object.
        const bool isApart = key == "use" || key == "layer" || key == "set" || key == "edit";
        if (!isApart && !Lasting<Keywords>().contains(key)) {
            ApplyKey(key, value, object, fileRoot);
        }
    }
    // Queued after the fields of the object, its template and its children, so these values win.
    // The address is looked up when the read runs, and an outer object's overrides come after
    // those of the objects inside it.
    if (const std::optional<Reader> overrides = source.Member("set")) {
        for (const auto& entry : overrides->Members()) {
            _fieldReads.emplace_back([entry, &object] { SetField(entry.first, entry.second, object); });
        }
    }
}

void TreeLoader::ApplyKey(const std::string& key, const Reader& value, SceneObject& object, SceneObject& fileRoot) {
    Object* transform = &object.GetTransform();
    if (key == "components") {
        AddComponents(value, object);
    } else if (key == "children") {
        for (const Reader& child : value.Elements()) {
            AddChild(child, object, fileRoot);
        }
    } else if (key == "rect") {
        // Copies the pointer and the reader, as the locals are gone when the queue runs.
        _fieldReads.emplace_back([=] { transform->GetType().ReadFields(transform, value); });
    } else if (key == "position" || key == "rotation" || key == "scale") {
        _fieldReads.emplace_back([=] { transform->GetType().ReadField(transform, key, value); });
    } else {
        // The object's own fields are read at once, ahead of the whole queue.
        object.GetType().ReadField(static_cast<Object*>(&object), key, value);
    }
}

void TreeLoader::ApplyUse(const Reader& use, SceneObject& object) {
    if (++_useDepth > MAX_USE_DEPTH) {
        use.Fail("the template uses itself");
    }
    // The using object becomes the file root, so a "/" path inside the template starts there and
    // not at the root of the outer file.
    Apply(OpenTemplate(use), object, object);
    // Counts nesting and not the total, so many siblings may use templates without nearing the
    // limit.
    --_useDepth;
}

void TreeLoader::AddComponents(const Reader& components, SceneObject& object) {
    for (const auto& entry : components.Members()) {
        const Reader& fields = entry.second;
        const ComponentName name(entry.first, fields);
        // An existing component, such as one from the template, is changed and not doubled. The
        // match is exact, so an entry for a base class does not take over a derived component.
        Object* component = name.FindOn(object, true);
        if (component == nullptr) {
            component = object.AddComponent(*name.type).Get();
        }
        if (component == nullptr) {
            fields.Fail(name.type->Name() + " cannot be added to an object");
        }
        _fieldReads.emplace_back([component, fields] { component->GetType().ReadFields(component, fields); });
    }
}

void TreeLoader::AddChild(const Reader& source, SceneObject& parent, SceneObject& fileRoot) {
    if (const std::optional<Reader> edit = source.Member("edit")) {
        // The path starts at the parent, and reaches what its template or an earlier entry of the
        // list has made.
        const Ref<SceneObject> edited = parent.Find(edit->AsText());
        if (!edited) {
            edit->Fail(fmt::format("there is no object \"{}\"", edit->AsText()));
        }
        Apply(source, *edited, fileRoot);
    } else {
        // The name is a default that the object's own keys can replace in `Apply`.
        Apply(source, *SceneObject::Create(DefaultName(source), &parent, TransformTypeFor(source, &parent)), fileRoot);
    }
}

void TreeLoader::SetField(const std::string& address, const Reader& value, SceneObject& object) {
    // In "Body/Arm/Light.color", `typeStart` is 9 and `dot` is 14: the path is "Body/Arm/", the
    // type `Light` and the field "color". Without a slash, `npos + 1` wraps to 0 and the path is
    // empty. Searching for the dot from `typeStart` lets object names contain dots.
    const std::size_t typeStart = address.rfind('/') + 1;
    const std::size_t dot = address.find('.', typeStart);
    if (dot == std::string::npos) {
        value.Fail("expected the address \"path/Type.field\"");
    }
    const Ref<SceneObject> holder = object.Find(address.substr(0, typeStart));
    if (!holder) {
        value.Fail(fmt::format("there is no object \"{}\"", address.substr(0, typeStart)));
    }
    const ComponentName name(address.substr(typeStart, dot - typeStart), value);
    // Not exact, so an address may name a base class of the component.
    Object* target = name.FindOn(*holder, false);
    if (target == nullptr) {
        value.Fail(fmt::format("{} has no {}", holder->Path(), name.type->Name()));
    }
    target->GetType().ReadField(target, address.substr(dot + 1), value);
}

} // namespace engine
