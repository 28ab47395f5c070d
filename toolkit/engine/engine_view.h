#pragma once
// The view that fills the main window and hosts the application. Once the event loop runs it
// loads the application library by name and calls its exported C entry with itself; the
// application then puts its root view in with setRootWidget(). It is also the program's
// plug-in registry.
#include "toolkit/engine/plugin_registry.h"

#include <QString>
#include <QWidget>

class QLibrary;

namespace tk {

class EngineView;

// The application library's entry, exported with C linkage under kAppEntrySymbol.
using AppEntry = void (*)(EngineView *view);
inline constexpr const char *kAppEntrySymbol = "ozmira_app_main";
inline constexpr const char *kDefaultAppLibrary = "ozmira_app";

class EngineView final : public QWidget, public PluginRegistry
{
    Q_OBJECT
public:
    // `libraryName` is looked up beside the program first, then on the library path.
    explicit EngineView(QWidget *parent = nullptr, QString libraryName = QString::fromLatin1(kDefaultAppLibrary));
    ~EngineView() override;

    // Replaces the root view; the engine view owns it.
    void setRootWidget(QWidget *root);
    [[nodiscard]] QWidget *rootWidget() const { return m_root; }

    [[nodiscard]] QSize sizeHint() const override;

signals:
    void applicationStarted();
    void applicationFailed(const QString &reason);

private:
    void startApplication();

    QString m_libraryName;
    QLibrary *m_library = nullptr;
    QWidget *m_root = nullptr;
};

} // namespace tk
