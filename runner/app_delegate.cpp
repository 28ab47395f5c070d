#include "runner/app_delegate.h"

#include "runner/main_window.h"
#include "toolkit/engine/engine_view.h"

#include <QApplication>

#include <cstdio>

AppDelegate::AppDelegate(QObject *parent) : QObject(parent) {}

AppDelegate::~AppDelegate() = default;

int AppDelegate::run()
{
    QApplication::setQuitOnLastWindowClosed(applicationShouldTerminateAfterLastWindowClosed());
    m_launched = false;
    // Launching has finished once the loop runs: the window and every plug-in are in place by
    // then. Queued before the window exists, the notice comes ahead of the engine view's first
    // turn, which loads and starts the application: its start-up runs in the launched loop and
    // does not hold back the launch line.
    QMetaObject::invokeMethod(this, &AppDelegate::applicationDidFinishLaunching, Qt::QueuedConnection);
    m_window = std::make_unique<MainWindow>();
    connect(m_window->engineView(), &tk::EngineView::applicationFailed, this, &AppDelegate::applicationDidFailToStart);
    const int status = QApplication::exec();
    m_window.reset();
    return status;
}

void AppDelegate::applicationDidFinishLaunching()
{
    if (m_launched)
        return;
    m_launched = true;
    std::fputs(kLaunchLine, stdout);
    std::fflush(stdout);
    emit launched();
}

void AppDelegate::applicationDidFailToStart(const QString &reason)
{
    std::fprintf(stderr, "%s%s\n", kFailedStartPrefix, reason.toUtf8().constData());
    std::fflush(stderr);
    QCoreApplication::exit(kFailedStartStatus);
}
