#pragma once
// Collects the console lines (qDebug, qInfo, qWarning...) written while it lives, so that a
// test can check what a component printed. One at a time.
#include <QString>
#include <QStringList>
#include <QtMessageHandler>

namespace oz::test {

class ConsoleCapture final
{
public:
    ConsoleCapture();
    ~ConsoleCapture();
    ConsoleCapture(const ConsoleCapture &) = delete;
    ConsoleCapture &operator=(const ConsoleCapture &) = delete;

    [[nodiscard]] QStringList lines() const;
    // The lines that start with `prefix`.
    [[nodiscard]] QStringList linesStartingWith(const QString &prefix) const;

private:
    QtMessageHandler m_previous;
};

} // namespace oz::test
