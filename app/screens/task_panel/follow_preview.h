#pragma once
// How a file preview follows its file as the preview holder loads it: the page that holds the
// Ref watches the holder for `context` and hands `render` the answer now and on every change,
// until `context` goes.
#include <toolkit/state/async_value.h>

#include <QObject>
#include <QString>

#include <functional>

namespace oz {

template<class T>
using FollowPreview = std::function<void(QString url, QObject *context, std::function<void(const tk::AsyncValue<T> &)> render)>;

} // namespace oz
