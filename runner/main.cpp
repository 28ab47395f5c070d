// The program `ozmira`.
#include "runner/app_delegate.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ozmira"));
    AppDelegate delegate;
    return delegate.run();
}
