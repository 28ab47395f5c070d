/*
 * Builds the captioned form field and the error line that sits under it. The cell stacks caption,
 * field and error in one column; the error line is made hidden and appears only through setError,
 * which hands it the text and then its visibility. The error line works out its own size from the
 * icon and the message, and cuts the message with an ellipsis when the form gives it less width.
 */
#include "screens/tasks/create_task/prop_cell.h"

#include "components/form_kit/form_icon.h"
#include "components/keep_toned.h"
#include "core/theme/app_fonts.h"
#include "core/theme/css_colour.h"
#include "core/theme/theme_tokens.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace oz {
namespace {

constexpr int kErrorIcon = 13;
constexpr int kErrorGap = 4;

QFont errorFont()
{
    return AppFonts::ui(11, 500);
}

} // namespace

PropCell::PropCell(const QString &label, bool required, QWidget *field, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_field(field)
    , m_error(new ErrorText(theme))
{
    setObjectName(QStringLiteral("propCell"));
    auto *caption = new QLabel;
    caption->setObjectName(QStringLiteral("propCellLabel"));
    caption->setTextFormat(Qt::RichText);
    caption->setFont(type::label());
    // The colours are written into the HTML, so the whole text is built again from the label each
    // time this runs. The label is escaped, so a "<" in it shows as typed.
    keepToned(caption, [caption, label, required, theme] {
        QString html = QStringLiteral("<span style=\"color:%1\">%2</span>")
                           .arg(cssColour(theme(colours::kInkMuted)), label.toHtmlEscaped());
        if (required)
            html += QStringLiteral("<span style=\"color:%1\"> *</span>").arg(cssColour(theme(colours::kDanger)));
        caption->setText(html);
    });
    caption->setAccessibleName(required ? label + QStringLiteral(" *") : label);
    m_error->hide();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k6);
    column->addWidget(caption);
    // The layout makes the cell the parent of the field, so deleting the cell deletes the field
    // unless it was moved out first, as QuoteFields::showParams does.
    column->addWidget(field);
    column->addWidget(m_error);
}

void PropCell::setError(const std::optional<QString> &error)
{
    // An empty string still counts as an error: the icon shows without text. Only nullopt hides
    // the line.
    m_error->setMessage(error.value_or(QString()));
    m_error->setVisible(error.has_value());
}

ErrorText::ErrorText(ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("errorText"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ErrorText::setMessage(const QString &message)
{
    m_message = message;
    setAccessibleName(message);
    updateGeometry();
    update();
}

QSize ErrorText::sizeHint() const
{
    const QFontMetrics metrics(errorFont());
    // A message 100 wide asks for 13 + 4 + 100 = 117. The height never falls below the icon's 13.
    return {kErrorIcon + kErrorGap + metrics.horizontalAdvance(m_message), std::max(kErrorIcon, metrics.height())};
}

void ErrorText::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor red = m_theme(colours::kDanger);
    paintFormIcon(painter, FormIcon::Error, QRectF(0, (height() - kErrorIcon) / 2.0, kErrorIcon, kErrorIcon), red);
    painter.setFont(errorFont());
    painter.setPen(red);
    const QRectF text(kErrorIcon + kErrorGap, 0, width() - kErrorIcon - kErrorGap, height());
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(m_message, Qt::ElideRight, int(text.width())));
}

} // namespace oz
