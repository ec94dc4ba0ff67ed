#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace zentrapix {

namespace message_key_detail {
std::string Unnamed(const std::type_info& type, std::int64_t value);

// Outside the key's class, so that an enum's own ToString is found next to the enum.
template <class E>
std::string Describe(std::int64_t value) {
    const E e = static_cast<E>(value);
    if constexpr (requires {
                      { ToString(e) } -> std::convertible_to<std::string_view>;
                  }) {
        const std::string_view name = ToString(e);
        if (!name.empty())
            return std::string(name);
    }
    return Unnamed(typeid(E), value);
}
}  // namespace message_key_detail

// A key of the message bus: an enum type and a value of it. Keys of different enum types never
// compare equal, even with the same number (MsgType 13 is not OPERATION 13).
class MessageKey {
  public:
    template <class E>
    requires std::is_enum_v<E> MessageKey(E value)
        : m_Type(typeid(E)),
          m_Value(static_cast<std::int64_t>(value)),
          m_Describe(&message_key_detail::Describe<E>) {}

    bool operator==(const MessageKey& other) const {
        return m_Type == other.m_Type && m_Value == other.m_Value;
    }
    std::type_index Type() const { return m_Type; }
    std::int64_t Value() const { return m_Value; }
    // For logs: the value's name when its enum has a ToString, else the enum's name and the number.
    std::string ToString() const { return m_Describe(m_Value); }

    struct Hash {
        size_t operator()(const MessageKey& key) const {
            return key.m_Type.hash_code() ^ (std::hash<std::int64_t>{}(key.m_Value) * 0x9e3779b97f4a7c15ull);
        }
    };

  private:
    std::type_index m_Type;
    std::int64_t m_Value;
    std::string (*m_Describe)(std::int64_t);
};

}  // namespace zentrapix
