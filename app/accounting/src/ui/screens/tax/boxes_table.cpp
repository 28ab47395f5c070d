/*
 * Paints the boxes of a return as one grid and lets that grid scroll sideways on a phone.
 * BoxesGrid turns the return lines into a flat list of rows once, in its constructor, and fixes
 * its height from them; painting and rowTexts both walk that same list, so they agree on order and
 * content. BoxesTable puts the grid in a scroll area and, through the phone watch, switches its
 * least width and the height of the scroll area. The lines must stay unchanged after construction,
 * because the rows point into them.
 */
#include "accounting/src/ui/screens/tax/boxes_table.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_phone.h"
#include "accounting/src/ui/kit/ac_sideways_scroll.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "accounting/src/ui/screens/tax/return_rules.h"

#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

constexpr int kBoxesHeaderHeight = 32;
constexpr int kBoxesBandHeight = 26;
constexpr int kBoxesRowHeight = 40;
// The box and amount columns are fixed and the label gets the rest: at a width of 640 that is 640
// - 72 - 2 * 160 = 248.
constexpr int kBoxesBoxColumn = 72;
constexpr int kBoxesAmountColumn = 160;
constexpr int kBoxesPadding = 12;

// One painted row: a section band or a box.
struct BoxesRow {
    bool band = false;
    QString heading; // of a band
    // Null for a band. For a box it points into the grid's m_lines, which owns the line.
    const ReturnLine *line = nullptr;
};

// Draws its rows itself, with no child widgets. Its height follows from the rows alone, so a
// change to a row height constant reaches both the layout and the painting.
class BoxesGrid final : public QWidget
{
public:
    BoxesGrid(std::vector<ReturnLine> lines, Money money, QString taxName)
        : m_lines(std::move(lines)), m_money(std::move(money)), m_taxName(std::move(taxName))
    {
        setObjectName(QStringLiteral("boxesGrid"));
        for (const ReturnLine &line : m_lines) {
            // A line that opens a section gives two rows, the band first and then its own box.
            if (line.section)
                m_rows.push_back({.band = true, .heading = *line.section});
            // Taking the address is sound because the loop runs over the member by reference and
            // m_lines is not resized afterwards.
            m_rows.push_back({.line = &line});
        }
        // Three boxes of which one opens a section need 32 + 26 + 3 * 40 = 178.
        int height = kBoxesHeaderHeight;
        for (const BoxesRow &row : m_rows)
            height += row.band ? kBoxesBandHeight : kBoxesRowHeight;
        setFixedHeight(height);
    }

    [[nodiscard]] QSize sizeHint() const override { return {BoxesTable::kPhoneWidth, height()}; }

    [[nodiscard]] QStringList rowTexts() const
    {
        // A box becomes its number, label, net and tax joined by bars, and an absent amount leaves
        // its place empty: "1|Sales||" when both are missing. Labels are given in full here, while
        // painting may shorten them.
        QStringList texts;
        for (const BoxesRow &row : m_rows)
            texts.append(row.band ? row.heading.toUpper()
                                  : QStringList{row.line->box, row.line->label, amount(row.line->net, *row.line),
                                                amount(row.line->tax, *row.line)}
                                        .join(QLatin1Char('|')));
        return texts;
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        paintHeader(painter);
        // Runs down the widget by the same heights the constructor summed, so the last row ends at
        // the bottom edge.
        int top = kBoxesHeaderHeight;
        for (const BoxesRow &row : m_rows) {
            if (row.band) {
                paintBand(painter, QRect(0, top, width(), kBoxesBandHeight), row.heading);
                top += kBoxesBandHeight;
            } else {
                paintLine(painter, QRect(0, top, width(), kBoxesRowHeight), *row.line);
                top += kBoxesRowHeight;
            }
        }
    }

private:
    [[nodiscard]] QString amount(std::optional<qint64> minor, const ReturnLine &line) const
    {
        return boxAmountText(m_money, minor, line.wholeUnits);
    }

    [[nodiscard]] QRect labelRect(const QRect &row) const
    {
        // Below a width of 392 the fixed columns leave no room, and the limit keeps the label's
        // width from going negative.
        return QRect(kBoxesBoxColumn, row.top(), std::max(0, row.width() - kBoxesBoxColumn - 2 * kBoxesAmountColumn), row.height());
    }

    [[nodiscard]] static QRect netRect(const QRect &row)
    {
        // QRect::right() is the last pixel inside, so one is added to get the edge. In a row 640
        // wide the net column starts at 320 and the tax column at 480, where the net column ends.
        return QRect(row.right() + 1 - 2 * kBoxesAmountColumn, row.top(), kBoxesAmountColumn, row.height());
    }

    [[nodiscard]] static QRect taxRect(const QRect &row)
    {
        return QRect(row.right() + 1 - kBoxesAmountColumn, row.top(), kBoxesAmountColumn, row.height());
    }

    void paintHeader(QPainter &painter) const
    {
        const QRect row(0, 0, width(), kBoxesHeaderHeight);
        painter.fillRect(QRect(0, 0, width(), 1), AcColors::line());
        painter.fillRect(QRect(0, row.bottom(), width(), 1), AcColors::line());
        painter.setFont(acFont(11, QFont::DemiBold, 0.3));
        painter.setPen(AcColors::slate500());
        painter.drawText(QRect(0, 0, kBoxesBoxColumn, row.height()), Qt::AlignCenter, QStringLiteral("BOX"));
        painter.drawText(labelRect(row).adjusted(kBoxesPadding, 0, -kBoxesPadding, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("DESCRIPTION"));
        painter.drawText(netRect(row).adjusted(kBoxesPadding, 0, -kBoxesPadding, 0), Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("AMOUNT"));
        painter.drawText(taxRect(row).adjusted(kBoxesPadding, 0, -kBoxesPadding, 0), Qt::AlignRight | Qt::AlignVCenter,
                         m_taxName.toUpper());
    }

    static void paintBand(QPainter &painter, const QRect &band, const QString &heading)
    {
        painter.fillRect(band, AcColors::navy());
        painter.setFont(acFont(10.5, QFont::Bold, 0.6));
        painter.setPen(acWhite());
        const QRect room = band.adjusted(kBoxesPadding, 0, -kBoxesPadding, 0);
        // The font is set before this line because the shortening measures with the painter's
        // current font. The heading is put in capitals first, as those are the letters that must
        // fit.
        painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter, acElided(painter.font(), heading.toUpper(), room.width()));
    }

    void paintLine(QPainter &painter, const QRect &row, const ReturnLine &line) const
    {
        // The tint goes down first, since it would cover the rule, the chip and the texts.
        if (line.isTotal)
            painter.fillRect(row, AcColors::slate50());
        painter.fillRect(QRect(0, row.bottom(), row.width(), 1), AcColors::rowLine());
        paintChip(painter, QRect(0, row.top(), kBoxesBoxColumn, row.height()), line);

        const QFont labelFont = acFont(13, line.isTotal ? QFont::Bold : QFont::Normal);
        painter.setFont(labelFont);
        painter.setPen(AcColors::ink());
        const QRect label = labelRect(row).adjusted(kBoxesPadding, 0, -kBoxesPadding, 0);
        painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter, acElided(labelFont, line.label, label.width()));

        AcTextStyle amountStyle = AcText::amount();
        amountStyle.font.setWeight(line.isTotal ? QFont::Bold : QFont::Medium);
        painter.setFont(amountStyle.font);
        painter.setPen(amountStyle.color);
        // Both amount cells are drawn alike, each with a divider at its left edge. A missing
        // amount still gets its divider, with empty text beside it.
        for (const auto &[cell, minor] : {std::pair{netRect(row), line.net}, std::pair{taxRect(row), line.tax}}) {
            painter.fillRect(QRect(cell.left(), row.top(), 1, row.height()), AcColors::rowLine());
            painter.drawText(cell.adjusted(kBoxesPadding, 0, -kBoxesPadding, 0), Qt::AlignRight | Qt::AlignVCenter,
                             amount(minor, line));
        }
    }

    static void paintChip(QPainter &painter, const QRect &column, const ReturnLine &line)
    {
        // Navy is the page's own colour in the dark look: an outline there is drawn lighter.
        const QColor outline = AcColors::isDark() ? AcColors::slate400() : AcColors::navy();
        const QFont font = acFont(11.5, QFont::DemiBold);
        // The chip grows with its text, 6 to spare on either side, but is at least 30 wide: a text
        // of 10 gives 30, one of 40 gives 52.
        const int width = std::max(30, acTextWidth(font, line.box) + 12);
        const QRectF chip(column.center().x() + 0.5 - width / 2.0, column.center().y() + 0.5 - 11, width, 22);
        QPainterPath shape;
        // The inset is half the pen's 1.2, so the outline stays within the chip's rectangle.
        shape.addRoundedRect(chip.adjusted(0.6, 0.6, -0.6, -0.6), 5, 5);
        if (line.isTotal)
            painter.fillPath(shape, AcColors::navy());
        painter.setPen(QPen(line.isTotal ? AcColors::navy() : outline, 1.2));
        painter.drawPath(shape);
        painter.setFont(font);
        painter.setPen(line.isTotal ? acWhite() : outline);
        painter.drawText(chip, Qt::AlignCenter, line.box);
    }

    // Filled before m_rows and left alone from then on: adding or removing a line would leave the
    // pointers in m_rows dangling.
    std::vector<ReturnLine> m_lines;
    Money m_money;
    QString m_taxName;
    std::vector<BoxesRow> m_rows;
};

} // namespace

BoxesTable::BoxesTable(std::vector<ReturnLine> lines, Money money, QString taxName, QWidget *parent)
    : QWidget(parent), m_grid(new BoxesGrid(std::move(lines), std::move(money), std::move(taxName)))
{
    setObjectName(QStringLiteral("boxesTable"));
    m_scroll = acSidewaysScroll(m_grid, "boxesScroll");
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_scroll);
    // Created last because arrange, which it calls, works on m_scroll.
    m_watch = new AcPhoneWatch(this, [this](bool phone) { arrange(phone); });
}

QStringList BoxesTable::rowTexts() const
{
    // The cast holds because the constructor sets m_grid to a BoxesGrid and nothing replaces it.
    return static_cast<const BoxesGrid *>(m_grid)->rowTexts();
}

void BoxesTable::arrange(bool phone)
{
    // The least width is what makes a narrow phone scroll instead of squeezing the columns; zero
    // lets the table follow its parent.
    m_grid->setMinimumWidth(phone ? kPhoneWidth : 0);
    const int sideways = phone ? m_scroll->horizontalScrollBar()->sizeHint().height() : 0;
    // The scroll bar gets height of its own on a phone, so it need not take any from the rows. A
    // grid of 178 with a bar of 14 makes 192.
    m_scroll->setFixedHeight(m_grid->height() + sideways);
}

} // namespace oz::accounting
