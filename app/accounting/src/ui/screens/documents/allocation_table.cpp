/*
 * Lays out the table in which money is matched to documents, and keeps its fields in step with
 * texts that belong to the owner. An edit or a button press goes out through the steps; the owner
 * changes its texts and brings them back with showDocuments. That call either builds the rows anew
 * or only updates the fields, depending on whether the listed ids changed. The rows register their
 * amount fields and day cells in two lists of plain pointers, which must be emptied of them
 * whenever the rows are deleted.
 */
#include "accounting/src/ui/screens/documents/allocation_table.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/domain/day_text.h"
#include "accounting/src/domain/document_facts.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_money_field.h"
#include "accounting/src/ui/kit/ac_phone.h"
#include "accounting/src/ui/kit/ac_rule.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "components/fit_scroll.h"
#include "core/theme/accounting_tokens.h"
#include "core/theme/theme_tokens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

constexpr int kAllocationApplyWidth = 140;
constexpr int kAllocationRowsMaxHeight = 250;
constexpr int kAllocationCorner = 6;
constexpr QMargins kAllocationCellInsets{14, 8, 14, 8};

// The columns of the header and of every row: document, date, due, outstanding, a gap, apply.
QHBoxLayout *allocationColumns(QWidget *strip, const std::vector<QWidget *> &cells)
{
    // Expects five cells in column order; the first four share the flexible width and the fifth is
    // the fixed one. Header and rows both go through here, which keeps their columns aligned.
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(kAllocationCellInsets);
    row->setSpacing(space::k8);
    // Shares of the width left after the fixed parts: 450 would be split into 150, 100, 100 and
    // 100.
    const int stretches[] = {3, 2, 2, 2};
    // The columns give way on a narrow dialog, so the amount fields stay in reach.
    for (std::size_t index = 0; index < 4; ++index) {
        cells[index]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        row->addWidget(cells[index], stretches[index]);
    }
    // The layout still puts its own spacing once between these two cells, so the spacer adds only
    // what is missing to 12: with a spacing of 8 it would add 4.
    row->addSpacing(12 - row->spacing());
    cells[4]->setFixedWidth(kAllocationApplyWidth);
    row->addWidget(cells[4]);
    return row;
}

QLabel *allocationHeading(const QString &text, bool right)
{
    QLabel *label = acLabel(QStringLiteral("allocationHeading"), text.toUpper(), [] {
        return AcTextStyle{type::ac::columnHeader(), AcColors::slate500()};
    });
    label->setAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    return label;
}

QLabel *allocationMutedCell(const QString &objectName, const QString &text, bool red)
{
    // The flag is copied into the style function, which may be called after this function has
    // returned.
    return acLabel(objectName, text, [red] { return AcText::muted().withColor(red ? AcColors::red() : AcColors::slate500()); });
}

} // namespace

AllocationTable::AllocationTable(Money money, AllocationTableSteps steps, QWidget *parent)
    : QWidget(parent), m_money(std::move(money)), m_steps(std::move(steps)), m_rows(new QWidget)
{
    setObjectName(QStringLiteral("allocationTable"));
    auto *column = new QVBoxLayout(this);
    // One pixel on each side stays free of children, so that they don't cover the frame drawn in
    // paintEvent.
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(0);
    auto *header = new QWidget;
    QLabel *issuedHeading = allocationHeading(QStringLiteral("Date"), false);
    QLabel *dueHeading = allocationHeading(QStringLiteral("Due"), false);
    // The headings must be the first two entries, because buildRows cuts the list back to two
    // before it adds the cells of new rows.
    m_dayCells = {issuedHeading, dueHeading};
    allocationColumns(header, {allocationHeading(QStringLiteral("Document"), false), issuedHeading, dueHeading,
                               allocationHeading(QStringLiteral("Outstanding"), true), allocationHeading(QStringLiteral("Apply"), true)});
    column->addWidget(header);
    column->addWidget(new AcRule);

    m_empty = acParagraph(QStringLiteral("allocationNothingOpen"), kNothingOpen, &AcText::muted);
    m_empty->setContentsMargins(kAllocationCellInsets.left(), 14, kAllocationCellInsets.right(), 14);
    column->addWidget(m_empty);

    m_rowsColumn = new QVBoxLayout(m_rows);
    m_rowsColumn->setContentsMargins(0, 0, 0, 0);
    m_rowsColumn->setSpacing(0);
    auto *scroll = new FitScroll(m_rows);
    scroll->setMaximumHeight(kAllocationRowsMaxHeight);
    m_scroll = scroll;
    column->addWidget(m_scroll);

    m_footer = new QWidget;
    auto *footerRow = new QHBoxLayout(m_footer);
    footerRow->setContentsMargins(8, 6, 8, 6);
    footerRow->setSpacing(space::k4);
    // The table changes no text itself here. The step is tested first because calling an empty
    // std::function throws.
    m_fill = acButton(QStringLiteral("Fill oldest first"), ButtonRole::ghost, [this] {
        if (m_steps.onFill)
            m_steps.onFill();
    });
    m_fill->setObjectName(QStringLiteral("allocationFill"));
    m_fill->setKitIcon(acKitIcon(AcIcon::sparkle));
    m_fill->setButtonSize(ButtonSize::small);
    m_clear = acButton(QStringLiteral("Clear"), ButtonRole::ghost, [this] {
        if (m_steps.onClear)
            m_steps.onClear();
    });
    m_clear->setObjectName(QStringLiteral("allocationClear"));
    m_clear->setButtonSize(ButtonSize::small);
    footerRow->addWidget(m_fill);
    footerRow->addWidget(m_clear);
    footerRow->addStretch(1);
    column->addWidget(m_footer);
    // A phone keeps the document, what it owes and the amount; the days give way.
    m_phoneWatch = new AcPhoneWatch(this, [this](bool phone) { showDays(!phone); });
    // Has to come last: it reaches the empty text, the scroll area, the footer and, through
    // buildRows, the phone watch, which must all exist by then.
    showDocuments({}, {});
}

void AllocationTable::showDocuments(const std::vector<TradeDocument> &documents, const AllocationTexts &texts)
{
    QStringList ids;
    for (const TradeDocument &document : documents)
        ids.append(document.id);
    // The ids are compared in order, so a new order also rebuilds. m_built is needed for the very
    // first call: an empty list equals the initial m_shownIds and would otherwise skip the build.
    if (!m_built || ids != m_shownIds) {
        m_shownIds = ids;
        m_built = true;
        buildRows(documents, texts);
    } else {
        // When the owner hands back the text that was just typed, both sides are equal and the
        // field is left alone. Only a text changed from elsewhere, as by a fill or a clear, is
        // written.
        for (const auto &[id, field] : m_fields)
            if (field->text() != texts.value(id))
                field->setText(texts.value(id));
    }
    const bool any = !documents.empty();
    // Either the empty text is shown, or the rows together with the footer.
    m_empty->setVisible(!any);
    m_scroll->setVisible(any);
    m_footer->setVisible(any);
}

void AllocationTable::setMoney(const Money &money)
{
    // Kept as well as passed on, since rows built later create their fields and outstanding
    // amounts from it.
    m_money = money;
    for (const auto &entry : m_fields)
        entry.second->setMoney(money);
}

AcMoneyField *AllocationTable::amountField(const QString &documentId) const
{
    for (const auto &[id, field] : m_fields)
        if (id == documentId)
            return field;
    return nullptr;
}

void AllocationTable::showDays(bool shown)
{
    for (QWidget *cell : m_dayCells)
        cell->setVisible(shown);
}

void AllocationTable::buildRows(const std::vector<TradeDocument> &documents, const AllocationTexts &texts)
{
    // Both lists point into the rows deleted below, so they are emptied of them first. The
    // headings live in the header and stay.
    m_fields.clear();
    m_dayCells.resize(2); // the headings
    // takeAt hands over the layout item, and deleting that does not delete its widget, so the
    // widget is deleted separately, while the item can still name it.
    while (QLayoutItem *item = m_rowsColumn->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const TradeDocument &document : documents) {
        m_rowsColumn->addWidget(rowOf(document, texts.value(document.id)));
        m_rowsColumn->addWidget(new AcRule);
    }
    // The cells just created know nothing of the phone state, so it is applied to them here and
    // not only when it changes.
    showDays(!m_phoneWatch->isPhone());
    // Brings the container to the size of its new content before its height is compared with the
    // maximum.
    m_rows->adjustSize();
    // Rows that fit whole show no scroll bar, not even for the pixel a rounding leaves over.
    m_scroll->setVerticalScrollBarPolicy(m_rows->sizeHint().height() <= kAllocationRowsMaxHeight ? Qt::ScrollBarAlwaysOff
                                                                                                : Qt::ScrollBarAsNeeded);
    // The height wanted may have changed with the rows, so the surrounding layout is told to ask
    // again.
    m_scroll->updateGeometry();
}

QWidget *AllocationTable::rowOf(const TradeDocument &document, const QString &text)
{
    auto *row = new QWidget;
    QLabel *name = acLabel(QStringLiteral("allocationDocument"),
                           QString(label(document.kind)) + QLatin1Char(' ') + document.number.value_or(QString()),
                           [] { return AcTextStyle{type::ac::button(), AcColors::ink()}; });
    QLabel *issued = allocationMutedCell(QStringLiteral("allocationDate"), formatDay(document.issueDate.date()), false);
    // A document without a due date shows a dash; the colour depends on whether it is overdue as
    // of today, judged when the row is built.
    QLabel *due = allocationMutedCell(QStringLiteral("allocationDue"),
                                      document.dueDate ? formatDay(document.dueDate->date()) : QStringLiteral("–"),
                                      isOverdue(document, today()));
    QLabel *outstanding = acLabel(QStringLiteral("allocationOutstanding"), m_money.plain(outstandingOf(document)), &AcText::amount);
    outstanding->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Copied because the handler below outlives this call, and the document is only a reference to
    // the caller's list.
    const QString id = document.id;
    auto *field = new AcMoneyField({.text = text,
                                    .onChanged = [this, id](const QString &typed) {
                                        if (m_steps.onChanged)
                                            m_steps.onChanged(id, typed);
                                    },
                                    .showCurrency = false},
                                   m_money);
    field->setObjectName(QStringLiteral("allocationAmount"));
    // Registers the field under its id, which is how showDocuments, setMoney and amountField reach
    // it later.
    m_fields.emplace_back(id, field);
    // Both cells join the headings in the list, so showDays hides or shows whole columns.
    m_dayCells.push_back(issued);
    m_dayCells.push_back(due);
    allocationColumns(row, {name, issued, due, outstanding, field});
    return row;
}

void AllocationTable::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath frame;
    // A one pixel pen is centred on its path; moving the path in by half a pixel puts the line on
    // whole pixels and keeps it inside the widget.
    frame.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kAllocationCorner, kAllocationCorner);
    // Filled before the outline is drawn, since the fill would otherwise paint over the inner half
    // of the line.
    painter.fillPath(frame, AcColors::surface());
    painter.setPen(AcColors::line());
    painter.drawPath(frame);
}

} // namespace oz::accounting
