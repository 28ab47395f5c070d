#pragma once
// Makes a widget a shared element under a tag: when a page showing it gives way to a page that
// shows another widget of the same tag, a picture of the old one moves and resizes from where
// it stood to where the new one stands, in the navigator's overlay, while the new one waits
// unseen under it. A departure is kept, by the navigator's overlay, only for the turns of that
// change of pages. Owned by (a child of) the element.
#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace oz {

class SharedElement final : public QObject
{
    Q_OBJECT
public:
    static constexpr int kFlightMs = 300;
    static inline const QString kFlightName = QStringLiteral("sharedElementFlight");

    SharedElement(QWidget *element, QString tag);

    // Whether a picture is flying to this element now.
    [[nodiscard]] bool isLanding() const { return !m_flight.isNull(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void depart();
    void arrive();

    QWidget *m_element;
    QString m_tag;
    QPointer<QWidget> m_flight;
};

} // namespace oz
