/*
 * Registers a handler on the preferences channel that serves calls from the public map and logs
 * them in the order they arrive. Handler, test and map share the same data, so a value the test
 * seeds is what the next "get" returns.
 */
#include "tests/app/core/testing/memory_preferences.h"

#include <toolkit/channels/method_channel.h>

namespace oz::test {
namespace {

const QString kChannel = QStringLiteral("ozmira/preferences");

} // namespace

MemoryPreferences::MemoryPreferences()
{
    tk::MethodChannel(kChannel).setMethodCallHandler([this](const tk::MethodCall &call, tk::MethodResult result) {
        const std::string key = call.arguments.is_object() ? call.arguments.value("key", std::string()) : std::string();
        // Logged before the method is examined, so unsupported calls appear too; a call without a
        // key, such as "getAll", is logged as the bare method name.
        calls.append(call.method + (key.empty() ? QString() : u' ' + QString::fromStdString(key)));
        if (call.method == u"get") {
            const auto found = values.find(key);
            // A missing key succeeds with null rather than failing.
            result.success(found == values.end() ? tk::Json(nullptr) : found->second);
        } else if (call.method == u"set") {
            values[key] = call.arguments.at("value");
            result.success();
        } else if (call.method == u"remove") {
            values.erase(key);
            result.success();
        } else if (call.method == u"getAll") {
            tk::Json all = tk::Json::object();
            for (const auto &[name, value] : values)
                all[name] = value;
            result.success(all);
        } else if (call.method == u"clear") {
            values.clear();
            result.success();
        } else {
            result.notImplemented();
        }
    });
}

MemoryPreferences::~MemoryPreferences()
{
    // The handler captured this object by raw pointer, so it must not outlive it.
    tk::MethodChannel(kChannel).setMethodCallHandler({});
}

} // namespace oz::test
