#pragma once
// Eased on/off values of painted rows and cards kept by record id, not by position: the hover
// and selected looks and the edit button of the members table and grid. The records named on
// ease towards 1 over the duration, every other one back towards 0; a record at 0 is forgotten.
// A view paints each row with value(id) and repaints when `changed` is sent.
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

#include <chrono>

class QVariantAnimation;

namespace oz::people {

class KeyedFades final : public QObject
{
    Q_OBJECT
public:
    KeyedFades(std::chrono::milliseconds duration, QObject *parent = nullptr);

    // The records on now; all others turn off.
    void setOn(const QSet<QString> &ids);
    [[nodiscard]] qreal value(const QString &id) const;
    [[nodiscard]] bool isOn(const QString &id) const { return m_on.contains(id); }
    [[nodiscard]] std::chrono::milliseconds duration() const { return m_duration; }

signals:
    void changed();

private:
    void ease(const QString &id, qreal target);

    std::chrono::milliseconds m_duration;
    QSet<QString> m_on;
    QHash<QString, qreal> m_values;
    QHash<QString, QVariantAnimation *> m_animations;
};

} // namespace oz::people
