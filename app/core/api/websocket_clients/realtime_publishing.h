#pragma once
// How the realtime clients turn a data event's payload into what they publish, and how each
// kind of event shows a payload that does not decode. Keys are string literals.
#include "core/api/websocket_clients/realtime_socket.h"
#include "core/wire/json_reader.h"

#include <toolkit/channels/json.h>

#include <QtCore/QDebug>
#include <QtCore/QString>

#include <exception>
#include <vector>

namespace oz {

struct RealtimePublishing final {
    static void print(const QString &line) { qInfo().noquote() << line; }

    // A change record. With an empty failure line a failure is not caught here: it goes on to
    // the socket's report of unhandled errors.
    template<class Event, class Publish>
    static void change(const tk::Json &payload, const QString &failureLine, Publish publish)
    {
        if (failureLine.isEmpty()) {
            publish(Event::fromJson(payload));
            return;
        }
        try {
            publish(Event::fromJson(payload));
        } catch (const std::exception &error) {
            print(failureLine + QString::fromUtf8(error.what()));
        }
    }

    // {"<key>": [records]}: a failure is printed and its text, after `errorPrefix`, published
    // on the error stream.
    template<class Record, class Publish>
    static void list(const tk::Json &payload, const char *key, const QString &failureLine, const QString &errorPrefix,
                     RealtimeSocket &socket, Publish publish)
    {
        try {
            publish(JsonReader(payload, key).list(key, &Record::fromJson));
        } catch (const std::exception &error) {
            print(failureLine + QString::fromUtf8(error.what()));
            socket.publishError(errorPrefix + QString::fromUtf8(error.what()));
        }
    }

    // {"<key>": record}, published as a list of one.
    template<class Record, class Publish>
    static void single(const tk::Json &payload, const char *key, const QString &failureLine, Publish publish)
    {
        try {
            publish(std::vector<Record>{JsonReader(payload, key).decodeWith(key, &Record::fromJson)});
        } catch (const std::exception &error) {
            print(failureLine + QString::fromUtf8(error.what()));
        }
    }
};

} // namespace oz
