#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zentrapix {

class PListValue;

// A dict of an XML property list, the shape of the text table: keys in document order, each with a
// nested dict, an array or a string. Storing a key that is already present replaces its value in place,
// which is how the file's repeated keys behave.
class PList {
  public:
    struct Entry;

    PList();
    PList(const PList&);
    PList(PList&&) noexcept;
    PList& operator=(const PList&);
    PList& operator=(PList&&) noexcept;
    ~PList();

    // Reads the first "dict" inside the document element of a property list. Besides dict, array and
    // string, the other scalar kinds (integer, real, date, data, true, false) are kept as their text.
    // No DTD is loaded and no external entity is resolved. On failure: nullopt, and `error` holds one
    // line with the position ("line 3, column 7: ...").
    static std::optional<PList> Parse(std::string_view xml, std::string& error);

    // The canonical document of this dict (UTF-8, tab-indented); Parse(ToXml()) gives an equal dict.
    std::string ToXml() const;

    const PListValue* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    void Set(std::string key, PListValue value);

    std::size_t Size() const;
    bool Empty() const { return Size() == 0; }
    const Entry& At(std::size_t index) const;
    std::vector<Entry>::const_iterator begin() const;
    std::vector<Entry>::const_iterator end() const;

    friend bool operator==(const PList& a, const PList& b);

  private:
    std::vector<Entry> m_Entries;
    std::map<std::string, std::size_t, std::less<>> m_Index;  // key -> position in m_Entries
};

// One value of a property list: a string, an array of values or a nested dict.
class PListValue {
  public:
    using Array = std::vector<PListValue>;

    PListValue() = default;
    PListValue(std::string text) : m_Value(std::move(text)) {}
    PListValue(const char* text) : m_Value(std::string(text)) {}
    PListValue(Array items) : m_Value(std::move(items)) {}
    PListValue(PList dict) : m_Value(std::move(dict)) {}

    bool IsString() const { return std::holds_alternative<std::string>(m_Value); }
    bool IsArray() const { return std::holds_alternative<Array>(m_Value); }
    bool IsDict() const { return std::holds_alternative<PList>(m_Value); }
    // The value of that kind, or null when it is of another kind.
    const std::string* AsString() const { return std::get_if<std::string>(&m_Value); }
    const Array* AsArray() const { return std::get_if<Array>(&m_Value); }
    const PList* AsDict() const { return std::get_if<PList>(&m_Value); }

    friend bool operator==(const PListValue& a, const PListValue& b) { return a.m_Value == b.m_Value; }

  private:
    std::variant<std::string, Array, PList> m_Value;
};

struct PList::Entry {
    std::string key;
    PListValue value;
    friend bool operator==(const Entry& a, const Entry& b) = default;
};

}  // namespace zentrapix
