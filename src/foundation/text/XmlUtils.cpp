/*
 * Edits the children of pugixml nodes. Searches go through one predicate-based lookup, and
 * additions through one function that places a created element and then hands it to an action. The
 * overloads that take a name only build a predicate or a creator and pass it on. An element is a
 * light handle into its document's tree, so it is passed by value and a change shows in the
 * document at once.
 */
#include "foundation/text/XmlUtils.h"

#include "engine/app/Application.h"
#include "engine/core/Strings.h"

namespace {

using Element = XmlUtils::Element;

XmlUtils::Predicate Named(std::string name) {
    return [name = std::move(name)](Element element) { return element.name() == name; };
}

/// The attribute that declares the namespace of the element's prefix.
std::string DeclarationFor(Element element) {
    const std::string name = element.name();
    const std::size_t colon = name.find(':');
    return colon == std::string::npos ? "xmlns" : "xmlns:" + name.substr(0, colon);
}

// Walks outwards from the element itself, so the nearest declaration wins. For "a:b" it looks for
// "xmlns:a" on each level. No declaration gives an empty string, just as xmlns="" does.
std::string NamespaceOf(Element element) {
    const std::string declaration = DeclarationFor(element);
    for (Element scope = element; scope; scope = scope.parent()) {
        if (const pugi::xml_attribute declared = scope.attribute(declaration.c_str())) {
            return declared.value();
        }
    }
    return {};
}

XmlUtils::Creator CreateIn(std::string namespaceUri, std::string name) {
    return [namespaceUri = std::move(namespaceUri), name = std::move(name)](Element parent) {
        Element child = parent.append_child(name.c_str());
        // The child must already be attached, or the lookup could not see what its ancestors
        // declare. A declaration is written only where the inherited one differs: under xmlns="u",
        // a child meant for "u" gets none, and a child meant for no namespace gets xmlns="".
        if (NamespaceOf(child) != namespaceUri) {
            child.append_attribute(DeclarationFor(child).c_str()) = namespaceUri.c_str();
        }
        return child;
    };
}

} // namespace

Element XmlUtils::FindXmlChild(Element parent, const Predicate& match) {
    // The type is tested first because text and comments are nodes too.
    return parent.find_child(
        [&](Element node) { return node.type() == pugi::node_element && (!match || match(node)); });
}

Element XmlUtils::FindXmlElement(Element parent, std::string_view elementPath) {
    for (const std::string& name : Strings::Split(Strings::ReplaceAll(elementPath, "\\", "/"), '/')) {
        // A name that is not found leaves an empty node, and a search in an empty node finds
        // nothing, so the remaining names pass harmlessly.
        parent = FindXmlChild(parent, Named(name));
    }
    return parent;
}

void XmlUtils::SetXmlChild(Element parent, const Predicate& findPred, const Creator& createFunc,
                           const Action& setAction) {
    if (const Element child = FindXmlChild(parent, findPred)) {
        setAction(child);
    } else {
        AddXmlChild(parent, createFunc, setAction);
    }
}

void XmlUtils::SetXmlChild(Element parent, const std::string& childName, const Action& setAction) {
    SetXmlChild(parent, Named(childName), CreateIn({}, childName), setAction);
}

void XmlUtils::AddXmlChild(Element parent, const Creator& createFunc, const Action& setAction) {
    // The creator may have put the element elsewhere in the document, so it is moved to the end of
    // this parent. The move gives an empty node when there is nothing to move or the element
    // belongs to another document.
    const Element child = parent.append_move(createFunc(parent));
    if (!child) {
        throw std::runtime_error("Failed to create child element");
    }
    setAction(child);
}

void XmlUtils::AddXmlChild(Element parent, const std::string& childName, const Action& setAction) {
    AddXmlChild(parent, CreateIn(NamespaceOf(parent), childName), setAction);
}

void XmlUtils::RemoveXmlChild(Element parent, const Predicate& findPred) {
    // Removing an empty node changes nothing, so a child that is not there is no error.
    parent.remove_child(FindXmlChild(parent, findPred));
}

void XmlUtils::RemoveXmlChild(Element parent, const std::string& childName) {
    RemoveXmlChild(parent, Named(childName));
}

std::string Extensions::PrintFormatXML(std::string_view xmlText) {
    if (Application::IsEditor()) {
        return std::string(xmlText);
    }
    return Strings::ReplaceAll(Strings::ReplaceAll(xmlText, "<", "&lt;"), ">", "&gt;");
}
