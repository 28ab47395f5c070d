#include "screens/sign_in/background/login_background.h"

#include "screens/sign_in/background/board_preview_painter.h"
#include "screens/sign_in/background/card_canvas.h"
#include "screens/sign_in/background/login_background_damage.h"
#include "screens/sign_in/background/showcase_card_pictures.h"
#include "screens/sign_in/background/status_cards_painter.h"

#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>
#include <QLoggingCategory>
#include <QPaintEvent>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>

namespace oz {

namespace {

// bench/startup.sh times the program up to this line.
Q_LOGGING_CATEGORY(lcStartup, "ozmira.startup", QtWarningMsg)

constexpr qint64 kEntryMs = 1200;
constexpr qint64 kTravelMs = 6000;
constexpr qint64 kBreatheMs = 20000;
constexpr double kDotSpacing = 22;
constexpr double kFirstDot = 11;

LoginBackground::Clock monotonicClock()
{
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    return [timer] { return timer->elapsed(); };
}

// One grid dot, drawn once and copied to each place: a thousand small antialiased circles would
// cost some milliseconds at every step of a blob. Its centre sits where a dot's does on the
// grid, on a whole point.
constexpr double kDotImageSide = 4;

QImage dotImage(const QColor &colour, qreal ratio)
{
    const int side = int(std::ceil(kDotImageSide * ratio));
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QPointF(kDotImageSide / 2, kDotImageSide / 2), 1, 1);
    return image;
}

double cycle(qint64 elapsed, qint64 period)
{
    return double(elapsed % period) / double(period);
}

} // namespace

LoginBackground::LoginBackground(ScreenTheme theme, Clock clock, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_clock(clock ? std::move(clock) : monotonicClock())
    , m_createdAt(m_clock())
{
    setObjectName(QStringLiteral("loginBackground"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_ticker.setSingleShot(false);
    connect(&m_ticker, &tk::Timer::timeout, this, &LoginBackground::onFrame);
}

LoginBackgroundScene LoginBackground::scene() const
{
    const qint64 now = m_clock();
    if (!m_loopsStartedAt)
        m_loopsStartedAt = now;
    const qint64 looping = std::max<qint64>(0, now - *m_loopsStartedAt);
    const double entry = std::clamp(double(now - m_createdAt) / double(kEntryMs), 0.0, 1.0);
    return LoginBackgroundScene::make(QSizeF(size()), cycle(looping, kBreatheMs), cycle(looping, kTravelMs), entry)
        .snapped();
}

void LoginBackground::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_frame = scene();
    m_ticker.start(m_frame.entry < 1 ? kEntranceFrame : kSteadyFrame);
    update();
}

void LoginBackground::hideEvent(QHideEvent *event)
{
    m_ticker.stop();
    QWidget::hideEvent(event);
}

void LoginBackground::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_frame = scene();
}

void LoginBackground::onFrame()
{
    LoginBackgroundScene next = scene();
    const QRegion damage = damageBetween(m_frame, next);
    m_frame = std::move(next);
    if (!damage.isEmpty())
        update(damage);
    // Once the cards have risen, only slow motions remain: the glow is the quickest of them.
    if (m_frame.entry >= 1 && m_ticker.interval() != kSteadyFrame)
        m_ticker.start(kSteadyFrame);
}

void LoginBackground::paintEvent(QPaintEvent *event)
{
    // Painting outside the animation (a grab of a hidden backdrop) shows the frame of the moment.
    const LoginBackgroundScene frame = isAnimating() ? m_frame : scene();
    if (!m_painted) {
        m_painted = true;
        qCDebug(lcStartup) << "first paint of the sign-in screen";
    }
    // The backdrop is painted straight into the window's backing store, only within the region
    // asked for: a layer of the view's size kept to copy from would hold as much memory as the
    // backing store itself, and most repaints cover a small part.
    const QRegion &region = event->region();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(rect());
    paintBase(painter);
    paintBlobs(painter, frame, region);
    paintDotGrid(painter, frame, region);
    if (frame.wide) {
        // Most repaints are a small part: what lies outside it is not even laid out.
        paintShowcase(painter, frame, region);
        if (region.intersects(captionArea(frame).toAlignedRect()))
            paintCaption(painter, frame);
    }
}

void LoginBackground::paintBase(QPainter &painter) const
{
    QLinearGradient gradient(QPointF(0, 0), QPointF(width(), height()));
    const bool dark = m_theme.dark();
    gradient.setColorAt(0, QColor::fromRgba(dark ? 0xFF0D1424 : 0xFFF4F7FC));
    gradient.setColorAt(0.55, QColor::fromRgba(dark ? 0xFF0B1120 : 0xFFF7F9FB));
    gradient.setColorAt(1, QColor::fromRgba(dark ? 0xFF0F1830 : 0xFFF0F5FF));
    painter.fillRect(rect(), gradient);
}

void LoginBackground::paintBlobs(QPainter &painter, const LoginBackgroundScene &scene, const QRegion &region) const
{
    painter.setPen(Qt::NoPen);
    for (const LoginBackgroundScene::Blob &blob : scene.blobs) {
        if (!region.intersects(blob.bounds.toAlignedRect()))
            continue;
        const QColor centre = faded(m_theme(blob.colour), blob.opacity);
        QColor edge = centre;
        edge.setAlpha(0);
        QRadialGradient gradient(blob.bounds.center(), blob.bounds.width() / 2);
        gradient.setColorAt(0, centre);
        gradient.setColorAt(1, edge);
        painter.setBrush(gradient);
        painter.drawEllipse(blob.bounds);
    }
}

void LoginBackground::paintDotGrid(QPainter &painter, const LoginBackgroundScene &scene, const QRegion &region) const
{
    const bool dark = m_theme.dark();
    const QImage dot = dotImage(m_theme(0xFFCBD5E1), painter.device()->devicePixelRatioF());
    const QPointF toCorner(kDotImageSide / 2, kDotImageSide / 2);
    const double shortSide = std::min(width(), height());
    // Only the dots whose image reaches into the region: from the first column and row at or
    // past its edge less a dot's width.
    const QRect within = region.boundingRect() & rect();
    const auto firstAt = [](int edge) {
        return kFirstDot + kDotSpacing * std::max(0.0, std::ceil((edge - kDotImageSide - kFirstDot) / kDotSpacing));
    };
    for (double x = firstAt(within.left()); x <= within.right() + kDotImageSide && x < width(); x += kDotSpacing) {
        for (double y = firstAt(within.top()); y <= within.bottom() + kDotImageSide && y < height(); y += kDotSpacing) {
            const auto opacity = LoginBackgroundScene::dotOpacity({x, y}, scene.dotFocus, shortSide, dark);
            if (!opacity)
                continue;
            painter.setOpacity(*opacity);
            painter.drawImage(QPointF(x, y) - toCorner, dot);
        }
    }
    painter.setOpacity(1);
}

void LoginBackground::paintShowcase(QPainter &painter, const LoginBackgroundScene &scene, const QRegion &region)
{
    using Card = LoginBackgroundScene::Card;
    // Paints in the card's own points, its top-left at the origin, as it shows in this frame.
    const auto onCard = [&](Card card, const auto &paint) {
        const LoginBackgroundScene::Float &f = scene.cards[size_t(card)];
        painter.save();
        painter.translate(scene.showcaseOrigin);
        painter.scale(scene.showcaseScale, scene.showcaseScale);
        painter.translate(f.topLeft + QPointF(0, f.drop));
        painter.setOpacity(f.opacity);
        paint();
        painter.restore();
    };
    const auto paintStill = [this](Card card, QPainter &on, const QRegion &within) {
        switch (card) {
        case Card::BoardPreview:
            BoardPreviewPainter::paint(on, m_theme, within);
            return;
        case Card::PrinterCard:
            StatusCardsPainter::paintPrinterStill(on, m_theme, within);
            return;
        case Card::StockCard:
            StatusCardsPainter::paintStock(on, m_theme, within);
            return;
        case Card::QuoteCard:
            StatusCardsPainter::paintQuote(on, m_theme, within);
            return;
        case Card::CardCount:
            return;
        }
    };
    for (int index = 0; index < LoginBackgroundScene::CardCount; ++index) {
        const auto card = Card(index);
        const LoginBackgroundScene::Float &f = scene.cards[size_t(card)];
        if (f.opacity <= 0 || !region.intersects(cardArea(scene, card).toAlignedRect()))
            continue;
        // While a card rises, each frame shows it anew; once up, its picture is kept.
        if (f.opacity < 1)
            onCard(card, [&] { paintStill(card, painter, region); });
        else
            m_cardPictures.draw(painter, scene, card,
                                [&](QPainter &on, const QRegion &within) { paintStill(card, on, within); });
        if (card == Card::PrinterCard) {
            onCard(card, [&] {
                StatusCardsPainter::paintPrinterMoving(painter, m_theme, scene.printerProgress, scene.printerPulse,
                                                       region);
            });
        }
    }
}

void LoginBackground::paintCaption(QPainter &painter, const LoginBackgroundScene &scene) const
{
    if (scene.captionOpacity <= 0)
        return;
    const QFont title = card_canvas::font(15, 700);
    const QFont subtitle = card_canvas::font(11.5);
    const qreal subtitleHeight = QFontMetricsF(subtitle).height();
    const qreal titleHeight = QFontMetricsF(title).height();
    const QRectF half = scene.rightHalf;
    const QRectF lower(half.left(), scene.captionBottom - subtitleHeight, half.width(), subtitleHeight);
    const QRectF upper(half.left(), lower.top() - 4 - titleHeight, half.width(), titleHeight);
    painter.save();
    painter.setOpacity(scene.captionOpacity);
    card_canvas::text(painter, upper, QStringLiteral("Everything your print shop runs on"), title, m_theme(0xFF1E293B),
                      Qt::AlignCenter);
    card_canvas::text(painter, lower, QStringLiteral("Tasks, printers, stock and quotations in one place"), subtitle,
                      m_theme(0xFF94A3B8), Qt::AlignCenter);
    painter.restore();
}

} // namespace oz
