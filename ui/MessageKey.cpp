/*
 * Builds the fallback log name of a key, its enum's readable type name and number, such as
 * zentrapix::MsgType(99).
 */
#include "ui/MessageKey.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace zentrapix {

std::string message_key_detail::Unnamed(const std::type_info& type, std::int64_t value) {
    int status = 0;
    // __cxa_demangle allocates with malloc, hence free as the deleter.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    return name + "(" + std::to_string(value) + ")";
}

}  // namespace zentrapix
