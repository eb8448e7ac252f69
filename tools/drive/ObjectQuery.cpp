/*
 * Resolves a query one part at a time: the children of one part's matches become the tops under
 * which the next part is sought. `PressablePoint` builds on that and takes the first match that
 * can be pressed. No result is kept, so each call sees the tree as it is at that moment.
 */
#include "drive/ObjectQuery.h"

#include "engine/canvas/Control.h"
#include "engine/canvas/pointer/HitTest.h"
#include "engine/core/Strings.h"
#include "engine/scene/SceneTree.h"

#include <algorithm>

namespace drive {
namespace {

using Objects = std::vector<Ref<SceneObject>>;

// Tops can lie within one another when a match contains another match, so the same object may be
// met twice; it is listed once, since an index counts the entries.
Objects Matching(const Objects& tops, const std::string& name) {
    const Type* type = Type::Find(name);
    Objects matches;
    for (const Ref<SceneObject>& top : tops) {
        for (SceneObject* object : top->Subtree(eSearch::ACTIVE_ONLY)) {
            // Without "(Clone)" the search gives `npos`, and the whole name is kept.
            const std::string_view own = std::string_view(object->Name()).substr(0, object->Name().find("(Clone)"));
            const bool fits = own == name || (type != nullptr && object->GetComponent(*type));
            if (fits && object->IsActiveInHierarchy() &&
                std::find(matches.begin(), matches.end(), object) == matches.end()) {
                matches.emplace_back(object);
            }
        }
    }
    return matches;
}

Objects MatchingPart(const Objects& tops, const std::string& part) {
    const std::size_t bracket = part.find('[');
    const Objects matches = Matching(tops, part.substr(0, bracket));
    if (bracket == std::string::npos) {
        return matches;
    }
    // For "Slot[2]" the bracket is at 4 and the size is 7, which leaves the one character "2".
    // Anything that is no number becomes -1 and matches nothing.
    const int index = Strings::ParseInt(part.substr(bracket + 1, part.size() - bracket - 2)).value_or(-1);
    return index >= 0 && index < std::ssize(matches) ? Objects{matches[index]} : Objects();
}

} // namespace

std::vector<Ref<SceneObject>> FindObjects(std::string_view query) {
    Objects tops = SceneTree::Roots();
    Objects matches;
    for (const std::string& part : Strings::Split(query, '/')) {
        matches = MatchingPart(tops, part);
        tops.clear();
        for (const Ref<SceneObject>& match : matches) {
            // Children and not the match itself, so that "A/A" needs two objects, one below the
            // other.
            const Objects children = match->Children();
            tops.insert(tops.end(), children.begin(), children.end());
        }
    }
    return matches;
}

std::optional<Vector2> PressablePoint(std::string_view query) {
    for (const Ref<SceneObject>& object : FindObjects(query)) {
        const Ref<Control> control = object->GetComponent<Control>();
        // A locked control is passed over, so that a later match can serve. An object without a
        // control is still tried.
        if (control && !control->IsUsable()) {
            continue;
        }
        if (const std::optional<Vector2> point = HitTest::ReachablePoint(*object)) {
            return point;
        }
    }
    return std::nullopt;
}

} // namespace drive
