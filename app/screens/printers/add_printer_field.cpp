/*
 * Draws a captioned input whose visible box is painted by hand, with a message line below that
 * starts hidden. The line edit has no frame or background of its own, so its border and fill are
 * those of Box underneath. Focus changes of the line edit arrive through an event filter, which
 * passes them to Box for a repaint. The field judges nothing itself: its owner reads text() and
 * answers with setError().
 */
#include "screens/printers/add_printer_field.h"

#include "components/keep_toned.h"
#include "components/plain_label.h"
#include "core/theme/app_fonts.h"
#include "core/theme/css_colour.h"
#include "core/theme/theme_tokens.h"
#include "screens/printers/line_icon_view.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

namespace oz {

constexpr int kFieldBoxHeight = 48;

// The input's box, painted in the field's focus look.
class AddPrinterField::Box final : public QWidget
{
public:
    // Fill and border run for the same 180 ms, so the two colours arrive together.
    explicit Box(ScreenTheme theme)
        : m_theme(theme)
        , m_fill(this, std::chrono::milliseconds(180))
        , m_border(this, std::chrono::milliseconds(180))
    {
        setFixedHeight(kFieldBoxHeight);
    }

    void setFocused(bool focused)
    {
        m_focused = focused;
        update();
    }
    [[nodiscard]] bool focused() const { return m_focused; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // A pen is centred on its path, so the rectangle is drawn in by half the width, 1 for the
        // focused border and 0.5 for the plain one; otherwise the outer half would be cut off at
        // the widget's edge. The width switches at once, only the colours go through a transition.
        const qreal width = m_focused ? 2 : 1;
        painter.setPen(QPen(m_border.follow(m_theme(m_focused ? colours::kPrimary : colours::kBorder)), width));
        painter.setBrush(m_fill.follow(m_theme(m_focused ? colours::kSurface : colours::kPage)));
        painter.drawRoundedRect(QRectF(rect()).adjusted(width / 2, width / 2, -width / 2, -width / 2), radius::k10, radius::k10);
    }

private:
    ScreenTheme m_theme;
    ColourTransition m_fill;
    ColourTransition m_border;
    bool m_focused = false;
};

AddPrinterField::AddPrinterField(const Params &params, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(theme)
    , m_box(new Box(theme))
    , m_input(new QLineEdit)
    , m_error(plainParagraph(QStringLiteral("fieldError"), QString(), type::caption(), theme, colours::kDanger))
{
    setObjectName(params.objectName);
    m_input->setObjectName(params.objectName + QStringLiteral("Input"));
    m_input->setPlaceholderText(params.hint);
    m_input->setFrame(false);
    m_input->setFont(type::field());
    // The theme is captured by value, so the function does not depend on the constructor's
    // parameter.
    keepStyleSheet(m_input, [theme] {
        return QStringLiteral("QLineEdit { background: transparent; border: none; color: %1; }").arg(cssColour(theme(colours::kInk)));
    });
    m_input->installEventFilter(this);
    auto *row = new QHBoxLayout(m_box);
    row->setContentsMargins(space::k14, 0, space::k14, 0);
    row->setSpacing(space::k10);
    row->addWidget(new LineIconView(params.icon, 18, colours::kInkMuted, theme));
    row->addWidget(m_input, 1);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k6);
    column->addWidget(plainLineLabel(QStringLiteral("fieldLabel"), params.label, AppFonts::ui(12, 700), theme, colours::kInkMuted));
    column->addWidget(m_box);
    column->addWidget(m_error);
    m_error->hide();
}

QString AddPrinterField::text() const
{
    return m_input->text();
}

// Whether the line shows depends on the optional, not on its text: nullopt empties and hides it,
// while a present but empty string would still show it.
void AddPrinterField::setError(const std::optional<QString> &error)
{
    m_error->setText(error.value_or(QString()));
    m_error->setVisible(error.has_value());
}

// The event is only observed: the result is the base class's, so the line edit still handles its
// own focus.
bool AddPrinterField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_input && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        m_box->setFocused(event->type() == QEvent::FocusIn);
    return QWidget::eventFilter(watched, event);
}

} // namespace oz
