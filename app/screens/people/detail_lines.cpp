/*
 * Builds the lines and sections of the dialogs as parentless widgets, which the caller has to
 * place in a layout or otherwise own. detailLine pairs a caption with a label that paints its own
 * text, both dressed by detailLineLook; titledSection stacks a heading over a body that it takes
 * in as a child.
 */
#include "screens/people/detail_lines.h"

#include "components/keep_toned.h"
#include "core/theme/app_fonts.h"
#include "screens/people/people_tokens.h"
#include "screens/people/section_label.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace oz::people {
namespace {

// The value, right-aligned and elided to the room it is given.
class DetailLineValue final : public QLabel
{
public:
    using QLabel::QLabel;

    // Lets a layout narrow the label below the width of its text, while the height stays what
    // QLabel asks for.
    [[nodiscard]] QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }

protected:
    // Elides afresh for the current width at each paint, so text() keeps the full value and a line
    // that grows shows more of it again.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setFont(font());
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect(), Qt::AlignRight | Qt::AlignVCenter, QFontMetrics(font()).elidedText(text(), Qt::ElideRight, width()));
    }
};

void detailLineLook(QLabel *label, qreal pixelSize, int weight, QRgb colour, const ScreenTheme &theme, const char *name)
{
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(AppFonts::ui(pixelSize, weight));
    // The lambda holds its own copies of the colour and the theme, so it can run after this call
    // has returned.
    keepStyleSheet(label, [colour, theme] { return QStringLiteral("QLabel { color: %1; }").arg(T(theme).toned(colour).name()); });
}

} // namespace

QWidget *detailLine(const QString &label, const QString &value, QRgb valueColour, const ScreenTheme &theme)
{
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("detailLine"));
    row->setAccessibleName(label);
    row->setMinimumHeight(40);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(14, 8, 14, 8);
    layout->setSpacing(12);
    auto *caption = new QLabel(label);
    detailLineLook(caption, 13, 500, T::kSlate500, theme, "lineLabel");
    layout->addWidget(caption);
    auto *shown = new DetailLineValue(value);
    detailLineLook(shown, 13, 700, valueColour, theme, "lineValue");
    // Ignored drops the text's width from the sizing, and the stretch of 1 below hands the value
    // what is left: in a row 320 wide with a caption of 80 that is 320 - 28 - 12 - 80 = 200.
    shown->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    layout->addWidget(shown, 1);
    return row;
}

QWidget *titledSection(const QString &title, QWidget *body, const ScreenTheme &theme)
{
    auto *section = new QWidget;
    section->setObjectName(QStringLiteral("detailSection"));
    section->setAccessibleName(title);
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new SectionLabel(title, theme));
    column->addWidget(body);
    return section;
}

} // namespace oz::people
