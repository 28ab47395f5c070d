/*
 * Builds one group as a single vertical column: the optional heading, the rows, then the optional
 * footer note. The look is read once in the constructor and decides the insets, the fonts and
 * whether a painted card stands between the section and its rows. The rows arrive ready built and
 * are reparented here, so Qt's parent and child ownership deletes them with the section.
 */
#include "components/phone_kit/mobile_grouped_section.h"

#include "components/phone_kit/mobile_tokens.h"
#include "components/plain_label.h"
#include "core/theme/app_fonts.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace oz {
namespace {

constexpr int kGroupCardRadius = radius::k10;

// The white card of the Apple look; the rows paint their separators on it.
class GroupCard final : public QWidget
{
public:
    explicit GroupCard(ScreenTheme theme) : m_theme(std::move(theme)) { setObjectName(QStringLiteral("mobileGroupCard")); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_theme(colours::kSurface));
        painter.drawRoundedRect(QRectF(rect()), kGroupCardRadius, kGroupCardRadius);
    }

private:
    ScreenTheme m_theme;
};

QLabel *caption(const QString &objectName, const QString &text, const QFont &font, const ScreenTheme &theme, QRgb ink)
{
    // The label is transparent to the mouse, so a press on the caption goes to the widget beneath
    // it.
    QLabel *label = plainParagraph(objectName, text, font, theme, ink);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

MobileGroupedSection::MobileGroupedSection(const std::optional<QString> &title, const std::optional<QString> &footer,
                                           const std::vector<QWidget *> &rows, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_theme(std::move(theme)), m_look(phoneLook())
{
    setObjectName(QStringLiteral("mobileSection"));
    const bool apple = m_look == PhoneLook::apple;
    auto *column = new QVBoxLayout(this);
    column->setSpacing(space::k6);
    column->setContentsMargins(apple ? space::k16 : 0, 0, apple ? space::k16 : 0, 0);
    if (title) {
        QFont font = apple ? AppFonts::ui(13, 400) : AppFonts::ui(13, 600);
        if (apple)
            font.setLetterSpacing(QFont::AbsoluteSpacing, -0.08);
        QLabel *heading = caption(QStringLiteral("mobileSectionTitle"), apple ? title->toUpper() : *title, font, m_theme,
                                  apple ? MobileTokens::slate : MobileTokens::accent);
        heading->setContentsMargins(space::k16, apple ? 0 : space::k16, space::k16, apple ? 0 : space::k4);
        column->addWidget(heading);
    }
    // By default the section itself holds the rows, in its own column. The Apple branch switches
    // holder and rowColumn together, because a layout manages the children of the widget it is set
    // on.
    QWidget *holder = this;
    QVBoxLayout *rowColumn = column;
    if (apple) {
        m_card = new GroupCard(m_theme);
        rowColumn = new QVBoxLayout(m_card);
        rowColumn->setContentsMargins(0, 0, 0, 0);
        column->addWidget(m_card);
        holder = m_card;
    }
    // In the Material look rowColumn is the section's own column, so this also removes the
    // space::k6 gap around the heading and the footer; the Apple column keeps that gap.
    rowColumn->setSpacing(0);
    for (QWidget *row : rows) {
        // Each entry is dereferenced, so the list must hold no null pointers.
        row->setParent(holder);
        rowColumn->addWidget(row);
    }
    if (footer) {
        QLabel *note = caption(QStringLiteral("mobileSectionFooter"), *footer, AppFonts::ui(apple ? 13 : 12.5, 400), m_theme,
                               MobileTokens::slate);
        note->setContentsMargins(space::k16, 0, space::k16, 0);
        column->addWidget(note);
    }
}

} // namespace oz
