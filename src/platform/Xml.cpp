/*
 * Wraps pugixml so that its types stay out of the header: an element is a bare pointer to a node,
 * turned back into a pugixml handle for each query. The nodes belong to the document's Impl;
 * elements do not own them. parse() or copyOf() fills a document, root() gives the first view, and
 * further views come from walking down. A null element gives null or empty answers, so lookups can
 * be chained unchecked.
 */
#include "platform/Xml.h"

#include <pugixml.hpp>
#include <sstream>

#include "platform/Error.h"

namespace platform {

namespace {

pugi::xml_node nodeOf(void* p) {
    return pugi::xml_node(static_cast<pugi::xml_node_struct*>(p));
}

void* handleOf(pugi::xml_node node) {
    return node ? node.internal_object() : nullptr;
}

int lineAt(std::string_view text, ptrdiff_t offset) {
    int line = 1;
    for (ptrdiff_t i = 0; i < offset && i < static_cast<ptrdiff_t>(text.size()); ++i) {
        if (text[static_cast<size_t>(i)] == '\n') {
            ++line;
        }
    }
    return line;
}

} // namespace

struct XmlDocument::Impl {
    pugi::xml_document doc;
};

std::string XmlElement::name() const {
    return mNode ? nodeOf(mNode).name() : "";
}

std::optional<std::string> XmlElement::attribute(std::string_view name) const {
    if (!mNode) {
        return std::nullopt;
    }
    // pugixml wants a terminated string, which a string_view need not be, hence the copy.
    pugi::xml_attribute attr = nodeOf(mNode).attribute(std::string(name).c_str());
    if (!attr) {
        return std::nullopt;
    }
    return std::string(attr.value());
}

XmlElement XmlElement::child(std::string_view name) const {
    if (!mNode) {
        return {};
    }
    return XmlElement(handleOf(nodeOf(mNode).child(std::string(name).c_str())));
}

std::vector<XmlElement> XmlElement::children(std::string_view name) const {
    std::vector<XmlElement> result;
    if (!mNode) {
        return result;
    }
    for (pugi::xml_node c : nodeOf(mNode).children()) {
        if (c.type() == pugi::node_element && (name.empty() || name == c.name())) {
            result.push_back(XmlElement(handleOf(c)));
        }
    }
    return result;
}

// Steps down one name at a time and stops at the first that is missing. Empty names are skipped,
// so "/a//b/" finds the same as "a/b", and an empty path gives the element itself.
XmlElement XmlElement::path(std::string_view slashPath) const {
    XmlElement current = *this;
    size_t start = 0;
    while (current && start <= slashPath.size()) {
        size_t end = slashPath.find('/', start);
        if (end == std::string_view::npos) {
            end = slashPath.size();
        }
        if (end > start) {
            current = current.child(slashPath.substr(start, end - start));
        }
        start = end + 1;
    }
    return current;
}

std::string XmlElement::text() const {
    std::string result;
    if (!mNode) {
        return result;
    }
    for (pugi::xml_node c : nodeOf(mNode).children()) {
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) {
            result += c.value();
        }
    }
    return result;
}

std::string XmlElement::toXmlString() const {
    if (!mNode) {
        return "";
    }
    std::ostringstream out;
    nodeOf(mNode).print(out, "", pugi::format_raw);
    return out.str();
}

// These are defined here, where Impl is complete. A move hands over the Impl pointer, so the nodes
// stay put and existing elements stay valid with the new owner.
XmlDocument::XmlDocument() : mImpl(std::make_unique<Impl>()) {}
XmlDocument::~XmlDocument() = default;
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;

XmlDocument XmlDocument::parse(std::string_view text) {
    XmlDocument document;
    // load_buffer copies the text, so elements never point into the caller's buffer. With the
    // encoding fixed to UTF-8, the error offset counts bytes of text, as lineAt needs.
    pugi::xml_parse_result result =
        document.mImpl->doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        throw Error("XML parse error at line " + std::to_string(lineAt(text, result.offset)) + ": " +
                    result.description());
    }
    return document;
}

XmlDocument XmlDocument::copyOf(const XmlElement& element) {
    XmlDocument document;
    if (element) {
        document.mImpl->doc.append_copy(nodeOf(element.mNode));
    }
    return document;
}

XmlElement XmlDocument::root() const {
    return XmlElement(handleOf(mImpl->doc.document_element()));
}

} // namespace platform
