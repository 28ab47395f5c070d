#pragma once
// Starts a coroutine from a slot or a constructor, tied to a context QObject. A failure goes to
// onError while context lives, otherwise (or without onError) to tk::reportUnhandled: it is
// never lost. A task unwound by tk::guarded because context died ends quietly.
//
//   connect(m_refresh, &QPushButton::clicked, this, [this] {
//       tk::launch(this, reload(), [this](std::exception_ptr error) { showError(tk::describeError(error)); });
//   });
#include <QCoro/QCoroTask>

#include <exception>
#include <functional>

class QObject;

namespace tk {

using ErrorHandler = std::function<void(std::exception_ptr)>;

void launch(QObject *context, QCoro::Task<> task, ErrorHandler onError = {});

} // namespace tk
