/*
 * Wraps a frameless line edit in a box and icon that it paints itself. The input's focus events
 * pass through the event filter to onFocus, which runs one animation forward or backward;
 * paintEvent turns its value into the border, fill and icon colours.
 */
#include "screens/people/sheet_text_field.h"

#include "components/app_icon.h"
#include "components/keep_toned.h"
#include "screens/people/people_tokens.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QVariantAnimation>

namespace oz::people {
namespace {

constexpr int kFieldIcon = 18;

// Mixes channel by channel: red 0.2 to 0.6 at share 0.5 gives 0.4. Alpha is not carried over, so
// the result is opaque.
QColor fieldMix(const QColor &from, const QColor &to, qreal share)
{
    return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * share, from.greenF() + (to.greenF() - from.greenF()) * share,
                            from.blueF() + (to.blueF() - from.blueF()) * share);
}

} // namespace

SheetTextField::SheetTextField(const QString &hint, IconGlyph prefixGlyph, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_input(new QLineEdit)
    , m_glyph(prefixGlyph)
    , m_theme(std::move(theme))
    , m_look(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("sheetTextField"));
    setFixedHeight(kHeight);
    m_input->setObjectName(QStringLiteral("sheetInput"));
    m_input->setPlaceholderText(hint);
    m_input->setFrame(false);
    keepStyleSheet(m_input, [this] {
        return QStringLiteral("QLineEdit { background: transparent; border: none; color: %1; font-size: 14px; }").arg(T(m_theme).ink().name());
    });
    // Focus goes to the input and not to this widget, so its events have to be watched there.
    m_input->installEventFilter(this);
    auto *row = new QHBoxLayout(this);
    // The left margin is 14 + 18 + 10 = 42, which keeps the typed text clear of the painted icon.
    // The layout makes this widget the input's parent.
    row->setContentsMargins(14 + kFieldIcon + 10, 0, 14, 0);
    row->addWidget(m_input);
    m_look->setDuration(static_cast<int>(kFocusChange.count()));
    m_look->setStartValue(0.0);
    m_look->setEndValue(1.0);
    connect(m_look, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
}

bool SheetTextField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_input && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        onFocus(event->type() == QEvent::FocusIn);
    return QWidget::eventFilter(watched, event);
}

void SheetTextField::onFocus(bool focused)
{
    m_focused = focused;
    // A running animation turns round where it is: focus lost after 60 ms takes 60 ms to fade
    // back. A stopped one has to be started, and going backward it begins at the end.
    m_look->setDirection(focused ? QAbstractAnimation::Forward : QAbstractAnimation::Backward);
    if (m_look->state() != QAbstractAnimation::Running)
        m_look->start();
    update();
}

void SheetTextField::paintEvent(QPaintEvent *)
{
    const T t(m_theme);
    // At rest the focus flag decides, so the look does not depend on the value the animation
    // stopped at.
    const qreal on = m_look->state() == QAbstractAnimation::Running ? m_look->currentValue().toReal() : (m_focused ? 1.0 : 0.0);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(fieldMix(t.slate200(), t.blue(), on), 1 + 0.5 * on));
    painter.setBrush(fieldMix(t.slate50(), t.white(), on));
    // The inset of 1 leaves room for the outer half of the pen, at most 0.75.
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 10, 10);
    const QRectF icon(14, (height() - kFieldIcon) / 2.0, kFieldIcon, kFieldIcon);
    const QColor ink = fieldMix(t.slate400(), t.blue(), on);
    if (const auto *app = std::get_if<AppIcon>(&m_glyph))
        paintAppIcon(painter, *app, icon, ink);
    else
        paintLineDrawing(painter, std::get<const char *>(m_glyph), icon, ink);
}

} // namespace oz::people
