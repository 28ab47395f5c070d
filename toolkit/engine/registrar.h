#pragma once
// What one plug-in is handed at registration: its key, and the engine view it serves (whose
// window a window plug-in drives, and which parents the plug-in's objects).
#include <QPointer>
#include <QString>

class QWidget;

namespace tk {

class Registrar
{
public:
    Registrar(QString key, QWidget *view);

    [[nodiscard]] const QString &key() const { return m_key; }
    // The engine view; plug-in objects are parented to it and live as long as it does.
    [[nodiscard]] QWidget *view() const;

private:
    QString m_key;
    QPointer<QWidget> m_view;
};

} // namespace tk
