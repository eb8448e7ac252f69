#pragma once

#include "engine/Engine.h"

#include <pugixml.hpp>

#include <functional>

/// Finds, sets, adds and removes the child elements of an XML element. Names are qualified and case-sensitive, and
/// only the first match is ever used. What is not found is an empty node.
class XmlUtils {
public:
    using Element = pugi::xml_node;
    using Predicate = std::function<bool(Element)>;
    /// Makes an element anywhere in the given parent's document.
    using Creator = std::function<Element(Element parent)>;
    using Action = Callback<Element>;

    /// Without `match`, the first child element.
    static Element FindXmlChild(Element parent, const Predicate& match);
    /// The names in the path are joined by slashes of either kind.
    static Element FindXmlElement(Element parent, std::string_view elementPath);

    /// Adds the child when there is none.
    static void SetXmlChild(Element parent, const Predicate& findPred, const Creator& createFunc,
                            const Action& setAction);
    /// A child that it adds is in no namespace.
    static void SetXmlChild(Element parent, const std::string& childName, const Action& setAction);
    /// Throws `std::runtime_error` when `createFunc` gives nothing.
    static void AddXmlChild(Element parent, const Creator& createFunc, const Action& setAction);
    /// The child is in its parent's namespace.
    static void AddXmlChild(Element parent, const std::string& childName, const Action& setAction);
    static void RemoveXmlChild(Element parent, const Predicate& findPred);
    static void RemoveXmlChild(Element parent, const std::string& childName);
};

namespace Extensions {

/// Escapes the angle brackets, except in the editor, so that a device's log does not read them as markup.
std::string PrintFormatXML(std::string_view xmlText);

} // namespace Extensions
