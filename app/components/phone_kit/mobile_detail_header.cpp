/*
 * Stacks the heading of a phone detail page: an optional leading widget, the title, wrapped badges
 * and a subtitle. Badges and subtitle have a height that depends on their width, so each tells the
 * layout its height for a given width. Each uses one routine both to measure and to place or
 * paint, which keeps the two in step. Parts that are not given add neither a widget nor a gap.
 */
#include "components/phone_kit/mobile_detail_header.h"

#include "components/phone_kit/mobile_tokens.h"
#include "components/plain_label.h"
#include "core/theme/app_fonts.h"

#include <QLabel>
#include <QPainter>
#include <QTextLayout>
#include <QVBoxLayout>

#include <cmath>

namespace oz {
namespace {

constexpr qreal kSubtitleLineHeight = 1.4;

// Lines that wrap: the layout asks the height for the width it gives.
QSizePolicy heightForWidthPolicy()
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    return policy;
}

// The badges laid out in centred lines, as many on a line as its width holds.
class CentredWrapRow final : public QWidget
{
public:
    explicit CentredWrapRow(std::vector<QWidget *> items) : m_items(std::move(items))
    {
        setObjectName(QStringLiteral("mobileDetailBadges"));
        setSizePolicy(heightForWidthPolicy());
        // The row owns the badges from here on, and their geometry is in its coordinates.
        for (QWidget *item : m_items)
            item->setParent(this);
    }

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override { return place(width, false); }
    [[nodiscard]] QSize sizeHint() const override { return {width(), place(std::max(width(), 1), false)}; }

protected:
    // Only here are the badges moved; the size queries run the same pass with `move` false.
    void resizeEvent(QResizeEvent *) override { place(width(), true); }

private:
    // Fills line after line and returns the height used. Take widths of 100, 80 and 120, a gap of
    // 6 and a row of 200: 100 + 6 + 80 = 186 fits and 312 would not, so the third badge starts a
    // second line, and the first line begins at (200 - 186) / 2 = 7.
    int place(int width, bool move) const
    {
        int top = 0;
        std::size_t first = 0;
        while (first < m_items.size()) {
            int lineWidth = 0;
            int lineHeight = 0;
            std::size_t end = first;
            while (end < m_items.size()) {
                const QSize size = m_items[end]->sizeHint();
                const int grown = lineWidth + (end > first ? space::k6 : 0) + size.width();
                // The first badge of a line is taken even when it is too wide, or the outer loop
                // would never move on; it then sticks out equally on both sides.
                if (end > first && grown > width)
                    break;
                lineWidth = grown;
                lineHeight = std::max(lineHeight, size.height());
                ++end;
            }
            int left = (width - lineWidth) / 2;
            for (std::size_t i = first; move && i < end; ++i) {
                const QSize size = m_items[i]->sizeHint();
                m_items[i]->setGeometry(left, top + (lineHeight - size.height()) / 2, size.width(), size.height());
                left += size.width() + space::k6;
            }
            top += lineHeight + space::k6;
            first = end;
        }
        // Takes off the gap added after the last line; without badges the result is held at 0.
        return std::max(0, top - space::k6);
    }

    std::vector<QWidget *> m_items;
};

// Centred lines of plain text 1.4 times the font's height apart.
class CentredParagraph final : public QWidget
{
public:
    CentredParagraph(QString text, ScreenTheme theme) : m_text(std::move(text)), m_theme(std::move(theme)), m_font(AppFonts::ui(14, 400))
    {
        setObjectName(QStringLiteral("mobileDetailSubtitle"));
        setSizePolicy(heightForWidthPolicy());
    }

    [[nodiscard]] QString text() const { return m_text; }
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    // Three lines in a font 17 high take 3 * 23.8 = 71.4, rounded up to 72 so that the last line
    // keeps its full height.
    [[nodiscard]] int heightForWidth(int width) const override { return int(std::ceil(lines(width).size() * lineHeight())); }
    [[nodiscard]] QSize sizeHint() const override { return {200, heightForWidth(std::max(width(), 200))}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setFont(m_font);
        painter.setPen(m_theme(MobileTokens::slate));
        qreal top = 0;
        for (const QString &line : lines(width())) {
            painter.drawText(QRectF(0, top, width(), lineHeight()), Qt::AlignHCenter | Qt::AlignVCenter, line);
            top += lineHeight();
        }
    }

private:
    [[nodiscard]] qreal lineHeight() const { return QFontMetricsF(m_font).height() * kSubtitleLineHeight; }

    [[nodiscard]] QStringList lines(int width) const
    {
        QTextLayout layout(m_text, m_font);
        QTextOption option(Qt::AlignHCenter);
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        QStringList found;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // A line has no length until its width is set, so this comes before the text is read.
            line.setLineWidth(std::max(width, 1));
            // Spaces at a break belong to the line and would pull it off centre, so they are
            // trimmed.
            found << m_text.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
        return found;
    }

    QString m_text;
    ScreenTheme m_theme;
    QFont m_font;
};

} // namespace

MobileDetailHeader::MobileDetailHeader(QWidget *leading, const QString &title, std::vector<QWidget *> badges,
                                       const std::optional<QString> &subtitle, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("mobileDetailHeader"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(space::k16, space::k16, space::k16, space::k16);
    column->setSpacing(space::k8);
    if (leading)
        column->addWidget(leading, 0, Qt::AlignHCenter);
    QFont titleFont = AppFonts::ui(22, 700);
    titleFont.setLetterSpacing(QFont::AbsoluteSpacing, -0.3);
    // `theme` was moved into the member, so the parts are given `m_theme`.
    QLabel *heading = plainLabel(QStringLiteral("mobileDetailTitle"), title, titleFont, m_theme, MobileTokens::ink);
    heading->setWordWrap(true);
    column->addWidget(heading);
    if (!badges.empty()) {
        m_badges = new CentredWrapRow(std::move(badges));
        column->addWidget(m_badges);
    }
    if (subtitle) {
        m_subtitle = new CentredParagraph(*subtitle, m_theme);
        column->addWidget(m_subtitle);
    }
}

} // namespace oz
