#include "screens/projects/shared_element.h"

#include <toolkit/navigation/navigator.h>
#include <toolkit/navigation/overlay.h>

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QVariantAnimation>

#include <map>

namespace oz {
namespace {

// Where an element of a tag was last seen leaving.
struct Departure {
    const QObject *element = nullptr;
    QPixmap picture;
    QRect rect; // in the overlay
    quint64 serial = 0;
};

// Where `element` stands in the overlay of `navigator`, which lies beside the pages.
QRect rectInOverlay(const QWidget *element, const tk::Navigator *navigator)
{
    return {navigator->overlay()->mapFrom(navigator, element->mapTo(navigator, QPoint(0, 0))), element->size()};
}

// The departures of one navigator's overlay, which owns them: a flight starts and lands in the
// overlay its element left.
class DepartureBoard final : public QObject
{
public:
    using QObject::QObject;

    static DepartureBoard *of(tk::Overlay *overlay)
    {
        auto *board = overlay->findChild<DepartureBoard *>(QString(), Qt::FindDirectChildrenOnly);
        return board ? board : new DepartureBoard(overlay);
    }

    std::map<QString, Departure> departures;
    quint64 serial = 0;
};

// The picture in flight: drawn scaled into wherever it is now.
class Flight final : public QWidget
{
public:
    Flight(QPixmap picture, QRect from, QRect to) : m_picture(std::move(picture)), m_from(from), m_to(to), m_now(from)
    {
        setObjectName(SharedElement::kFlightName);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    [[nodiscard]] QRect now() const { return m_now; }
    void step(qreal progress)
    {
        auto lerp = [progress](int a, int b) { return int(std::lround(a + (b - a) * progress)); };
        m_now = QRect(QPoint(lerp(m_from.left(), m_to.left()), lerp(m_from.top(), m_to.top())),
                      QSize(lerp(m_from.width(), m_to.width()), lerp(m_from.height(), m_to.height())));
        setGeometry(m_now);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(rect(), m_picture);
    }

private:
    QPixmap m_picture;
    QRect m_from;
    QRect m_to;
    QRect m_now;
};

} // namespace

SharedElement::SharedElement(QWidget *element, QString tag)
    : QObject(element)
    , m_element(element)
    , m_tag(std::move(tag))
{
    element->installEventFilter(this);
}

bool SharedElement::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_element) {
        if (event->type() == QEvent::Hide)
            depart();
        else if (event->type() == QEvent::Show)
            // The page that shows it is laid out by the next turn.
            QTimer::singleShot(0, this, &SharedElement::arrive);
    }
    return QObject::eventFilter(watched, event);
}

void SharedElement::depart()
{
    tk::Navigator *navigator = tk::Navigator::of(m_element);
    if (!navigator || m_element->size().isEmpty() || isLanding())
        return;
    DepartureBoard *board = DepartureBoard::of(navigator->overlay());
    const Departure departure{m_element, m_element->grab(), rectInOverlay(m_element, navigator), ++board->serial};
    board->departures[m_tag] = departure;
    // Kept for the change of pages only: a page shown later starts without a flight.
    QTimer::singleShot(0, board, [board, tag = m_tag, serial = departure.serial] {
        QTimer::singleShot(0, board, [board, tag, serial] {
            auto found = board->departures.find(tag);
            if (found != board->departures.end() && found->second.serial == serial)
                board->departures.erase(found);
        });
    });
}

void SharedElement::arrive()
{
    tk::Navigator *navigator = tk::Navigator::of(m_element);
    if (!navigator)
        return;
    DepartureBoard *board = DepartureBoard::of(navigator->overlay());
    auto found = board->departures.find(m_tag);
    if (found == board->departures.end() || found->second.element == m_element || !m_element->isVisible())
        return;
    Departure departure = std::move(found->second);
    board->departures.erase(found);
    tk::Overlay *overlay = navigator->overlay();
    const QRect to = rectInOverlay(m_element, navigator);
    auto *flight = new Flight(departure.picture, departure.rect, to);
    m_flight = flight;
    overlay->insert(flight, [flight](const QWidget &, const QWidget &) { return flight->now(); });
    flight->step(0);

    auto *hidden = new QGraphicsOpacityEffect(m_element);
    hidden->setOpacity(0);
    m_element->setGraphicsEffect(hidden);
    auto *motion = new QVariantAnimation(flight);
    motion->setDuration(kFlightMs);
    motion->setStartValue(0.0);
    motion->setEndValue(1.0);
    motion->setEasingCurve(QEasingCurve::InOutCubic);
    connect(motion, &QVariantAnimation::valueChanged, flight, [flight](const QVariant &value) { flight->step(value.toDouble()); });
    connect(motion, &QVariantAnimation::finished, this, [this] { m_element->setGraphicsEffect(nullptr); });
    // The overlay removes the picture even when the element went meanwhile.
    connect(motion, &QVariantAnimation::finished, flight, [overlay = QPointer<tk::Overlay>(overlay), flight] {
        if (overlay)
            overlay->remove(flight);
    });
    motion->start();
}

} // namespace oz
