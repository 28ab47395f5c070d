/*
 * Builds a labelled input whose box is painted from live state. The state is the input's focus and
 * m_error; borderColour() and borderWidth() derive the look from them, and Box asks for it at each
 * paint, so a change of state needs only an update() of the box. The event filter does that for
 * focus and setError for the error, which also shows or hides the error row and the gap above it.
 */
#include "components/form_kit/boxed_field.h"

#include "components/form_kit/field_label.h"
#include "components/plain_label.h"
#include "core/theme/app_fonts.h"
#include "core/theme/css_colour.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/layout/layout.h>

#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>

namespace oz {

// The rounded box around icon, input and suffix; it paints the state its field gives it.
class BoxedField::Box final : public QWidget
{
public:
    // The field is still being constructed here, so its pointer is only stored; it is first read
    // when painting.
    Box(BoxedField *field, KitIcon icon)
        : QWidget(field)
        , m_field(field)
        , m_icon(std::move(icon))
        , m_border(this, std::chrono::milliseconds(150))
        , m_fill(this, std::chrono::milliseconds(150))
    {
        setObjectName(QStringLiteral("fieldBox"));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal width = m_field->borderWidth();
        const bool focused = m_field->input()->hasFocus();
        // The transitions are given the wanted colour afresh at each paint, so nothing else has to
        // tell them of a change.
        painter.setPen(QPen(m_border.follow(m_field->borderColour()), width));
        painter.setBrush(m_fill.follow(QColor::fromRgba(focused ? colours::kSurface : colours::kPage)));
        // A pen is centred on its outline, so the box is inset by half the width (0.75 for 1.5) to
        // keep the stroke inside the widget.
        painter.drawRoundedRect(QRectF(rect()).adjusted(width / 2, width / 2, -width / 2, -width / 2), 8, 8);
        paintKitIcon(painter, m_icon, QRectF(12, (height() - 16) / 2.0, 16, 16), QColor::fromRgba(colours::kInkFaint));
    }

private:
    BoxedField *m_field;
    KitIcon m_icon;
    ColourTransition m_border;
    ColourTransition m_fill;
};

BoxedField::BoxedField(const BoxedFieldParams &params, KitIcon icon, const QString &suffix, QWidget *parent)
    : QWidget(parent)
    , m_input(new QLineEdit)
    , m_box(new Box(this, std::move(icon)))
    , m_errorRow(new QWidget)
    , m_errorText(plainLabel(QStringLiteral("errorText"), {}, AppFonts::ui(11, 400), {}, colours::kDanger))
{
    const ScreenTheme fixed;
    m_input->setObjectName(QStringLiteral("fieldInput"));
    m_input->setFrame(false);
    m_input->setPlaceholderText(params.hint);
    m_input->setFont(type::field());
    m_input->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_input->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; padding: 0; color: %1; }")
                               .arg(cssColour(QColor::fromRgba(colours::kInk))));
    // The style sheet sets only the typed text's colour; the placeholder has a palette role of its
    // own.
    QPalette hints = m_input->palette();
    hints.setColor(QPalette::PlaceholderText, QColor::fromRgba(colours::kInkFaint));
    m_input->setPalette(hints);
    // A focus change repaints the input alone, so the box around it has to hear of it.
    m_input->installEventFilter(this);
    setFocusProxy(m_input);

    using namespace tk::layout;
    auto *boxRow = new QHBoxLayout(m_box);
    // The painted icon starts at 12 and is 16 wide; with a gap of 10 the text starts at 38. Change
    // this together with Box::paintEvent.
    boxRow->setContentsMargins(12 + 16 + 10, 13, 12, 13);
    boxRow->setSpacing(8);
    boxRow->addWidget(m_input);
    m_suffix = plainLabel(QStringLiteral("suffix"), QString(), AppFonts::ui(12, 700), fixed, colours::kInkMuted);
    boxRow->addWidget(m_suffix);
    setSuffix(suffix);

    auto *errorIcon = new QLabel;
    errorIcon->setPixmap(formIcon(FormIcon::Error, QColor::fromRgba(colours::kDanger), 13).pixmap(13));
    m_errorText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Row{noMargin, Spacing{4}, errorIcon, m_errorText, stretch}.attachTo(m_errorRow);
    m_errorRow->setObjectName(QStringLiteral("errorRow"));

    // setError finds the gap by its place here: label 0, space 1, box 2, space 3, error row 4. A
    // new entry above the gap shifts that index.
    Column{noMargin, Spacing{0},
           new FieldLabel({.text = params.label, .optional = !params.required, .required = params.required}),
           Space{7}, m_box, Space{5}, m_errorRow}
        .attachTo(this);
    // Comes after the column is attached, because setError reads layout().
    setError(params.error);
}

void BoxedField::setSuffix(const QString &suffix)
{
    m_suffix->setText(suffix);
    // Hidden when empty, so that the row keeps no spacing for it.
    m_suffix->setVisible(!suffix.isEmpty());
}

QString BoxedField::text() const
{
    return m_input->text();
}

void BoxedField::setText(const QString &text)
{
    m_input->setText(text);
}

void BoxedField::setError(std::optional<QString> error)
{
    // An empty message is still an error: it turns the box red and shows the row. Only nullopt
    // clears it.
    m_error = std::move(error);
    m_errorText->setText(m_error.value_or(QString()));
    m_errorRow->setVisible(m_error.has_value());
    // The gap above the error line goes with it.
    if (QSpacerItem *gap = layout()->itemAt(3)->spacerItem())
        gap->changeSize(0, m_error ? 5 : 0);
    // A spacer changed after it joined a layout takes effect only once the layout is invalidated.
    layout()->invalidate();
    m_box->update();
}

QColor BoxedField::borderColour() const
{
    if (m_error)
        return QColor::fromRgba(colours::kDanger);
    return QColor::fromRgba(m_input->hasFocus() ? colours::kPrimary : colours::kBorder);
}

qreal BoxedField::borderWidth() const
{
    return m_error || m_input->hasFocus() ? 1.5 : 1.0;
}

bool BoxedField::eventFilter(QObject *watched, QEvent *event)
{
    // The event is only noticed, and the input still receives it.
    if (watched == m_input && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        m_box->update();
    return QWidget::eventFilter(watched, event);
}

} // namespace oz
