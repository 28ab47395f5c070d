/*
 * Draws one line of upper-cased caption text at the top of the widget. The size hint and the
 * painting measure with the same font, so at its hinted width the text is not cut.
 */
#include "screens/people/section_label.h"

#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/people/people_tokens.h"

#include <QFontMetrics>
#include <QPainter>

namespace oz::people {
namespace {

QFont sectionLabelFont()
{
    QFont font = AppFonts::ui(11, 700);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    return font;
}

} // namespace

SectionLabel::SectionLabel(const QString &text, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_text(text.toUpper()), m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("sectionLabel"));
    setAccessibleName(m_text);
    // The height is held to the size hint, which includes the gap below the text.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize SectionLabel::sizeHint() const
{
    const QFontMetrics metrics(sectionLabelFont());
    return {metrics.horizontalAdvance(m_text), metrics.height() + space::k8};
}

void SectionLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(sectionLabelFont());
    painter.setPen(T(m_theme).slate400());
    // Only the text's own height is used; the space::k8 below it stays empty.
    const QRect line(0, 0, width(), QFontMetrics(sectionLabelFont()).height());
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(sectionLabelFont()).elidedText(m_text, Qt::ElideRight, width()));
}

} // namespace oz::people
