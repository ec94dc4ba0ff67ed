/*
 * Turns the JSON fields of one component into C++ values. A value read goes through Take, which
 * records the key, then through the Convert overload for the target type, and a failure is
 * reported with the component's place in the template. References are handed to the builder as
 * paths. WarnUnread belongs after all the reads, since it reports the keys that none of them asked
 * for.
 */
#include "engine/templates/FieldReader.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

#include "engine/templates/JsonValues.h"
#include "engine/templates/TemplateBuilder.h"
#include "engine/templates/TemplateDiagnostics.h"

namespace engine {

namespace {

using json_values::Expected;
using json_values::ToFloat;
using json_values::ToFloats;

// Needs '#' and six or eight hex digits, and writes out only on success. "#FF8000" has 7
// characters, so the loop reads three bytes, 255, 128 and 0, and alpha keeps its preset 255.
bool ParseHexColor(std::string_view text, Color& out) {
    if (text.size() != 7 && text.size() != 9)
        return false;
    if (text.front() != '#')
        return false;
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const char* first = text.data() + 1 + i * 2;
        const auto [end, ec] = std::from_chars(first, first + 2, bytes[i], 16);
        // from_chars stops at the first character that is not a hex digit, so the end test is what
        // rejects a pair such as "1G".
        if (ec != std::errc{} || end != first + 2)
            return false;
    }
    out = Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    return true;
}

}  // namespace

FieldReader::FieldReader(TemplateBuilder& builder, const ComponentSite& site, const nlohmann::json& fields,
                         std::string prefix)
    : m_Builder(builder), m_Site(site), m_Fields(fields), m_Prefix(std::move(prefix)) {}

// Does not record the key, so a field that is only tested here still gets the unread warning.
bool FieldReader::Has(std::string_view key) const {
    if (!m_Fields.is_object())
        return false;
    auto it = m_Fields.find(key);
    return it != m_Fields.end() && !it->is_null();
}

const nlohmann::json* FieldReader::Take(std::string_view key) {
    // Recorded before the lookup, so a field that is null or of the wrong type is not also
    // reported as unknown.
    m_Read.emplace(key);
    if (!m_Fields.is_object())
        return nullptr;
    auto it = m_Fields.find(key);
    if (it == m_Fields.end() || it->is_null())
        return nullptr;
    return &*it;
}

void FieldReader::ReportError(std::string_view key, std::string_view problem) const {
    ReportTemplateError(m_Site.templatePath, m_Site.nodePath, m_Site.typeName + "." + FieldName(key),
                        problem);
}

void FieldReader::WarnUnread(std::initializer_list<std::string_view> reserved) const {
    if (!m_Fields.is_object())
        return;
    for (const auto& [key, value] : m_Fields.items()) {
        if (m_Read.contains(key))
            continue;
        // The caller lists here the keys that are acceptable without having been read through this
        // reader.
        if (std::find(reserved.begin(), reserved.end(), key) != reserved.end())
            continue;
        ReportTemplateWarning(m_Site.templatePath, m_Site.nodePath, m_Site.typeName + "." + FieldName(key),
                              "not a field of " + m_Site.typeName + "; ignored");
    }
}

// --- values -----------------------------------------------------------------------------------

bool FieldReader::Convert(const nlohmann::json& v, bool& out, std::string& why) {
    // The comma expression stores the message and returns false in one step; the other converters
    // use the same form.
    if (!v.is_boolean())
        return why = Expected("true or false", v), false;
    out = v.get<bool>();
    return true;
}

bool FieldReader::Convert(const nlohmann::json& v, int& out, std::string& why) {
    // Unsigned comes first because the library counts unsigned numbers as integers too, and one
    // above the int64 range would not survive the signed branch. 3000000000 exceeds INT_MAX,
    // 2147483647, and is refused here.
    if (v.is_number_unsigned()) {
        const auto u = v.get<uint64_t>();
        if (u > static_cast<uint64_t>(INT_MAX))
            return why = Expected("an integer within range", v), false;
        out = static_cast<int>(u);
        return true;
    }
    if (v.is_number_integer()) {
        const auto i = v.get<int64_t>();
        if (i < INT_MIN || i > INT_MAX)
            return why = Expected("an integer within range", v), false;
        out = static_cast<int>(i);
        return true;
    }
    if (v.is_number_float()) {
        // 3.0 is an integer written by a tool; 3.5 is a mistake.
        const double d = v.get<double>();
        // The range is tested before the cast because converting an out-of-range double to int is
        // undefined: 3e9 is whole but too large.
        if (std::trunc(d) != d || d < INT_MIN || d > INT_MAX)
            return why = Expected("an integer", v), false;
        out = static_cast<int>(d);
        return true;
    }
    return why = Expected("an integer", v), false;
}

bool FieldReader::Convert(const nlohmann::json& v, float& out, std::string& why) {
    if (!ToFloat(v, out))
        return why = Expected("a number", v), false;
    return true;
}

bool FieldReader::Convert(const nlohmann::json& v, double& out, std::string& why) {
    // Whole JSON numbers pass too, so 2 reads as 2.0.
    if (!v.is_number())
        return why = Expected("a number", v), false;
    out = v.get<double>();
    return true;
}

bool FieldReader::Convert(const nlohmann::json& v, std::string& out, std::string& why) {
    if (!v.is_string())
        return why = Expected("a string", v), false;
    out = v.get<std::string>();
    return true;
}

bool FieldReader::Convert(const nlohmann::json& v, Vec2& out, std::string& why) {
    float xy[2];
    if (!ToFloats(v, 2, 2, xy))
        return why = Expected("[x, y]", v), false;
    out = {xy[0], xy[1]};
    return true;
}

bool FieldReader::Convert(const nlohmann::json& v, Vec3& out, std::string& why) {
    // z is preset to 0 for the two-number form.
    float xyz[3] = {0, 0, 0};
    if (!ToFloats(v, 2, 3, xyz))
        return why = Expected("[x, y] or [x, y, z]", v), false;
    out = {xyz[0], xyz[1], xyz[2]};
    return true;
}

bool FieldReader::Convert(const nlohmann::json& v, Color& out, std::string& why) {
    if (v.is_string()) {
        if (ParseHexColor(v.get_ref<const std::string&>(), out))
            return true;
        return why = Expected("a colour \"#RRGGBB\" or \"#RRGGBBAA\"", v), false;
    }
    // Alpha is preset to 1, opaque, for the three-number form.
    float rgba[4] = {1, 1, 1, 1};
    if (!ToFloats(v, 3, 4, rgba))
        return why = Expected("a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]", v), false;
    // Only the array form needs this test, as the bytes of a hex colour cannot leave the range.
    for (float c : rgba)
        if (c < 0 || c > 1)
            return why = Expected("colour components from 0 to 1", v), false;
    out = {rgba[0], rgba[1], rgba[2], rgba[3]};
    return true;
}

// False means absent, null or invalid, but only an invalid value is reported, so an optional field
// can be left out without a message.
bool FieldReader::ReadValue(std::string_view key, const ElementReader& convert) {
    const nlohmann::json* v = Take(key);
    if (!v)
        return false;
    std::string why;
    if (convert(*v, why))
        return true;
    ReportError(key, why);
    return false;
}

// The Read overloads share one path and differ only in the Convert that the type of out selects.
bool FieldReader::Read(std::string_view key, bool& out) {
    return ReadValue(key, [&out](const nlohmann::json& v, std::string& why) { return Convert(v, out, why); });
}
bool FieldReader::Read(std::string_view key, int& out) {
    return ReadValue(key, [&out](const nlohmann::json& v, std::string& why) { return Convert(v, out, why); });
}
bool FieldReader::Read(std::string_view key, float& out) {
    return ReadValue(key, [&out](const nlohmann::json& v, std::string& why) { return Convert(v, out, why); });
}
bool FieldReader::Read(std::string_view key, double& out) {
    return ReadValue(key, [&out](const nlohmann::json& v, std::string& why) { return Convert(v, out, why); });
}
bool FieldReader::Read(std::string_view key, std::string& out) {
    return ReadValue(key, [&out](const nlohmann::json& v, std::string& why) { return Convert(v, out, why); });
}
bool FieldReader::Read(std::string_view key, Vec2& out) {
    return ReadValue(key, [&out](const nlohmann::json& v, std::string& why) { return Convert(v, out, why); });
}
bool FieldReader::Read(std::string_view key, Vec3& out) {
    return ReadValue(key, [&out](const nlohmann::json& v, std::string& why) { return Convert(v, out, why); });
}
bool FieldReader::Read(std::string_view key, Color& out) {
    return ReadValue(key, [&out](const nlohmann::json& v, std::string& why) { return Convert(v, out, why); });
}

// Hands the items to the callback in order and stops at the first failure. Earlier items have been
// consumed by then, so the caller must gather them in a temporary and store it only when this
// returns true. An empty array returns true without a callback.
bool FieldReader::ReadArray(std::string_view key, const ElementReader& element) {
    const nlohmann::json* v = Take(key);
    if (!v)
        return false;
    if (!v->is_array()) {
        ReportError(key, Expected("an array", *v));
        return false;
    }
    for (size_t i = 0; i < v->size(); ++i) {
        std::string why;
        if (!element((*v)[i], why)) {
            // The index becomes part of the reported name: a bad third item of "points" is named
            // "points[2]".
            ReportError(std::string(key) + "[" + std::to_string(i) + "]", why + "; field left unchanged");
            return false;
        }
    }
    return true;
}

// Checks every item before the caller reads one, so a bad item is found before any work is done.
// It does not record the key; whoever looked up the value must have done that. An empty array
// passes.
bool FieldReader::IsArrayOfObjects(std::string_view key, const nlohmann::json& v) const {
    if (!v.is_array()) {
        ReportError(key, Expected("an array of objects", v));
        return false;
    }
    for (size_t i = 0; i < v.size(); ++i)
        if (!v[i].is_object()) {
            ReportError(std::string(key) + "[" + std::to_string(i) + "]", Expected("an object", v[i]));
            return false;
        }
    return true;
}

bool FieldReader::ReadObject(std::string_view key, const std::function<void(FieldReader&)>& read) {
    const nlohmann::json* v = Take(key);
    if (!v)
        return false;
    if (!v->is_object()) {
        ReportError(key, Expected("an object", *v));
        return false;
    }
    // The nested reader keeps its own record of keys and puts the outer field's name before its
    // own in messages: "speed" inside "move" is reported as "move.speed".
    FieldReader inner(m_Builder, m_Site, *v, FieldName(key) + ".");
    read(inner);
    // Called here because the outer reader knows only the key of the object itself and cannot see
    // unread keys inside it.
    inner.WarnUnread();
    return true;
}

// --- references -------------------------------------------------------------------------------

void FieldReader::AddReference(std::string field, const nlohmann::json& value, std::type_index wanted,
                               ReferenceBinder bind) {
    // Null counts as unset and is passed over without a message, as it is for plain values.
    if (value.is_null())
        return;
    if (!value.is_string()) {
        ReportTemplateError(m_Site.templatePath, m_Site.nodePath, m_Site.typeName + "." + field,
                            Expected("a path inside the template", value) + "; left null");
        return;
    }
    const std::string& path = value.get_ref<const std::string&>();
    if (path.empty())
        return;  // deliberately unset
    // The path is not looked up here. The builder receives it with the wanted type and the binder,
    // plus the site and field name that say where the reference stands.
    m_Builder.AddReference({m_Site, std::move(field), path, wanted, std::move(bind)});
}

}  // namespace engine
