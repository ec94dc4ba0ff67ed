/*
 * Turns property list text into an ordered tree of dicts, arrays and strings, and writes such a
 * tree back as XML. Parse lets pugixml build a document, then ReadDict and ReadValue recurse
 * through each other over its elements; both report trouble by throwing ParseFailure, which Parse
 * turns into nullopt and an error line. ToXml goes the other way through WriteDict and WriteValue.
 * Entries live in a vector that keeps document order, while a map from key to vector position
 * serves lookups, so Set has to keep the two in step.
 */
#include "ui/PList.h"

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

namespace zentrapix {

namespace {

// Nesting deeper than any real table; the limit keeps a hostile file from exhausting the stack.
constexpr int kMaxDepth = 64;

constexpr std::string_view kDoctype =
    R"(plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd")";

// Where an element starts: pugixml points at its name, one past the "<".
std::ptrdiff_t OffsetOf(const pugi::xml_node& element) {
    return element.offset_debug() - 1;
}

// Thrown from any depth of the readers. It carries a byte offset because only Parse holds the text
// that lines and columns are counted in.
struct ParseFailure {
    std::ptrdiff_t offset;
    std::string message;
};

std::string Position(std::string_view xml, std::ptrdiff_t offset) {
    const auto end = static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(xml)));
    int line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < end; ++i) {
        if (xml[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(end - lineStart + 1);
}

// `from` must not be empty. The search resumes behind each replacement, so inserted text is not
// scanned again.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// All character data of an element (text and CDATA sections); child elements are not text.
std::string TextOf(const pugi::xml_node& element) {
    std::string text;
    for (const pugi::xml_node& child : element.children())
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            text += child.value();
    return text;
}

PList ReadDict(const pugi::xml_node& dict, int depth);

PListValue ReadValue(const pugi::xml_node& element, int depth) {
    // Values of the outermost dict are at depth 1 and each further dict or array around a value
    // adds one, so depth 64 is still read and 65 is refused.
    if (depth > kMaxDepth)
        throw ParseFailure{OffsetOf(element), "nested deeper than " + std::to_string(kMaxDepth) + " levels"};
    const std::string_view name = element.name();
    if (name == "dict")
        return ReadDict(element, depth + 1);
    if (name == "array") {
        PListValue::Array items;
        for (const pugi::xml_node& item : element.children())
            if (item.type() == pugi::node_element)
                items.push_back(ReadValue(item, depth + 1));
        return items;
    }
    // These elements carry no text, so the element's name itself becomes the value.
    if (name == "true" || name == "false")
        return std::string(name);
    // Texts of the table were written with the apostrophe escaped once more than XML needs.
    std::string text = TextOf(element);
    // XML decoding has already turned &amp;#39; into &#39; by now; this second step yields the
    // apostrophe.
    ReplaceAll(text, "&#39;", "'");
    return text;
}

PList ReadDict(const pugi::xml_node& dict, int depth) {
    PList result;
    pugi::xml_node key;  // the key waiting for its value; null between entries
    for (const pugi::xml_node& child : dict.children()) {
        if (child.type() != pugi::node_element)
            continue;
        if (key) {
            result.Set(TextOf(key), ReadValue(child, depth));
            key = pugi::xml_node();
        } else if (std::string_view(child.name()) == "key") {
            key = child;
        } else {
            throw ParseFailure{OffsetOf(child),
                               "expected <key> in <dict> but found <" + std::string(child.name()) + ">"};
        }
    }
    if (key)
        throw ParseFailure{OffsetOf(key), "key \"" + TextOf(key) + "\" has no value"};
    return result;
}

void WriteValue(pugi::xml_node parent, const PListValue& value);

void WriteDict(pugi::xml_node element, const PList& dict) {
    for (const auto& entry : dict) {
        element.append_child("key").append_child(pugi::node_pcdata).set_value(entry.key.c_str());
        WriteValue(element, entry.value);
    }
}

void WriteValue(pugi::xml_node parent, const PListValue& value) {
    if (const auto* text = value.AsString()) {
        pugi::xml_node element = parent.append_child("string");
        // An empty string becomes an element without a text node, which TextOf reads back as
        // empty.
        if (!text->empty())
            element.append_child(pugi::node_pcdata).set_value(text->c_str());
    } else if (const auto* items = value.AsArray()) {
        pugi::xml_node element = parent.append_child("array");
        for (const auto& item : *items)
            WriteValue(element, item);
    } else if (const auto* dict = value.AsDict()) {
        WriteDict(parent.append_child("dict"), *dict);
    }
}

}  // namespace

// Defaulted here because PListValue and Entry are still incomplete where the header declares these
// members.
PList::PList() = default;
PList::PList(const PList&) = default;
PList::PList(PList&&) noexcept = default;
PList& PList::operator=(const PList&) = default;
PList& PList::operator=(PList&&) noexcept = default;
PList::~PList() = default;

std::optional<PList> PList::Parse(std::string_view xml, std::string& error) {
    pugi::xml_document document;
    // Whitespace-only strings are texts too; the default would drop them. No DTD processing at all.
    const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single;
    // load_buffer parses a copy, so `xml` stays unchanged and the offsets can be looked up in it
    // by Position.
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size(), options);
    if (!parsed) {
        error = Position(xml, parsed.offset) + ": not XML: " + parsed.description();
        return std::nullopt;
    }
    const pugi::xml_node root = document.document_element();
    if (!root) {
        error = "not a property list: the document has no element";
        return std::nullopt;
    }
    // The root's name is not checked; what counts is a dict element directly below it.
    const pugi::xml_node dict = root.child("dict");
    if (!dict) {
        error = Position(xml, OffsetOf(root)) + ": not a property list: no <dict> inside <" +
                std::string(root.name()) + ">";
        return std::nullopt;
    }
    try {
        return ReadDict(dict, 1);
    } catch (const ParseFailure& failure) {
        error = Position(xml, failure.offset) + ": " + failure.message;
        return std::nullopt;
    }
}

std::string PList::ToXml() const {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    document.append_child(pugi::node_doctype).set_value(std::string(kDoctype).c_str());
    pugi::xml_node plist = document.append_child("plist");
    plist.append_attribute("version") = "1.0";
    WriteDict(plist.append_child("dict"), *this);
    std::ostringstream out;
    document.save(out, "\t", pugi::format_indent, pugi::encoding_utf8);
    return out.str();
}

// The result points into m_Entries, so a later Set that adds a key can leave it dangling.
const PListValue* PList::Find(std::string_view key) const {
    const auto it = m_Index.find(key);
    return it == m_Index.end() ? nullptr : &m_Entries[it->second].value;
}

void PList::Set(std::string key, PListValue value) {
    if (const auto it = m_Index.find(key); it != m_Index.end()) {
        m_Entries[it->second].value = std::move(value);
        return;
    }
    // The size before push_back is the new entry's position, and the map takes its copy of the key
    // before the next line moves it away.
    m_Index.emplace(key, m_Entries.size());
    m_Entries.push_back(Entry{std::move(key), std::move(value)});
}

std::size_t PList::Size() const {
    return m_Entries.size();
}
const PList::Entry& PList::At(std::size_t index) const {
    return m_Entries.at(index);
}
std::vector<PList::Entry>::const_iterator PList::begin() const {
    return m_Entries.begin();
}
std::vector<PList::Entry>::const_iterator PList::end() const {
    return m_Entries.end();
}

// Order counts: the same entries in a different order compare unequal. m_Index follows from the
// entries and needs no comparison.
bool operator==(const PList& a, const PList& b) {
    return a.m_Entries == b.m_Entries;
}

}  // namespace zentrapix
