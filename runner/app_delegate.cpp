#include "runner/app_delegate.h"

#include "runner/main_window.h"

#include <QApplication>

#include <cstdio>

int AppDelegate::run()
{
    QApplication::setQuitOnLastWindowClosed(true);
    MainWindow window;
    window.show();
    std::fputs("🔥 App launched\n", stdout);
    std::fflush(stdout);
    return QApplication::exec();
}
