/*
 * Starts the application from its library, reports the outcome by signal and owns the root view
 * the application sets.
 */
#include "toolkit/engine/engine_view.h"

#include "toolkit/engine/program_library.h"

#include <QLibrary>
#include <QTimer>
#include <QVBoxLayout>

namespace tk {

EngineView::EngineView(QWidget *parent, QString libraryName)
    : QWidget(parent), PluginRegistry(this), m_libraryName(std::move(libraryName))
{
    setObjectName(QStringLiteral("engineView"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Waits for the event loop, so that the creator can connect to the signals first.
    QTimer::singleShot(0, this, &EngineView::startApplication);
}

EngineView::~EngineView()
{
    // The root view's code lives in the library: destroy it before the library may go.
    delete m_root;
    m_root = nullptr;
}

void EngineView::setRootWidget(QWidget *root)
{
    delete m_root;
    m_root = root;
    if (root)
        layout()->addWidget(root);
}

QSize EngineView::sizeHint() const
{
    return m_root ? m_root->sizeHint() : QSize(640, 480);
}

void EngineView::startApplication()
{
    m_library = loadProgramLibrary(m_libraryName, this);
    const auto entry = reinterpret_cast<AppEntry>(m_library->resolve(kAppEntrySymbol));
    // A library that did not load resolves nothing either, so both failures end here and
    // errorString() tells them apart.
    if (!entry) {
        emit applicationFailed(QStringLiteral("Cannot start the application: %1").arg(m_library->errorString()));
        return;
    }
    // The entry returns before the signal goes out, so a root view it set is already in place for
    // the listeners.
    entry(this);
    emit applicationStarted();
}

} // namespace tk
