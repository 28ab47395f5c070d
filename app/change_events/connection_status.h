#pragma once
// The state of a realtime client's connection, published on its status stream. Its text form
// is "ConnectionStatus." followed by the value name.
#include "core/wire/enum_names.h"

namespace oz {

enum class ConnectionStatus { connecting, connected, disconnected, reconnecting, error };

template<>
struct EnumNames<ConnectionStatus> {
    static constexpr std::string_view kType = "ConnectionStatus";
    static constexpr std::array<std::string_view, 5> kNames{"connecting", "connected", "disconnected", "reconnecting", "error"};
};

} // namespace oz
