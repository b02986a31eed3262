#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class XmlDocument;

// A view of one element of a parsed document; valid while its document lives. A default or
// missing element is null: every query on it gives the empty answer.
class XmlElement {
public:
    XmlElement() = default;

    explicit operator bool() const { return mNode != nullptr; }
    std::string name() const;
    // The attribute's value, or nothing when the element has no such attribute.
    std::optional<std::string> attribute(std::string_view name) const;
    // The first child element of that name, or null.
    XmlElement child(std::string_view name) const;
    // The child elements of that name, or all child elements when the name is empty.
    std::vector<XmlElement> children(std::string_view name = {}) const;
    // The element at a path of child names separated by '/', or null.
    XmlElement path(std::string_view slashPath) const;
    // The text the element holds directly (its character data, concatenated).
    std::string text() const;
    // The element written back out as XML.
    std::string toXmlString() const;

private:
    friend class XmlDocument;
    explicit XmlElement(void* node) : mNode(node) {}
    void* mNode = nullptr;
};

// A parsed XML document. Parse errors throw an Error naming the line and the parser's reason.
class XmlDocument {
public:
    XmlDocument();
    ~XmlDocument();
    XmlDocument(XmlDocument&&) noexcept;
    XmlDocument& operator=(XmlDocument&&) noexcept;

    static XmlDocument parse(std::string_view text);
    // A new document holding a deep copy of the element.
    static XmlDocument copyOf(const XmlElement& element);

    // The document's root element, or null for an empty document.
    XmlElement root() const;

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
};

} // namespace platform
