/*
 * Offers entries under a line edit and turns a choice into a call on the subclass. Typing or
 * gaining focus leads to refreshEntries(), which works out m_entries anew and then closes the list
 * or has fillList() show it in a panel on the overlay. A click or Enter goes to chooseEntry(),
 * which finds the entry by its row number and calls chooseOption() or chooseCreate(). The model
 * lives as long as the input, while the panel is built anew after each closeList(). The list takes
 * no focus, so the input's key handler moves its current row.
 */
#include "components/form_kit/modal_autocomplete.h"

#include "components/form_kit/form_icon.h"
#include "components/form_kit/kit_overlay.h"
#include "components/form_kit/modal_input_look.h"
#include "components/soft_shadow.h"
#include "core/theme/app_fonts.h"
#include "core/theme/css_colour.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/navigation/overlay.h>

#include <QKeyEvent>
#include <QListView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace oz {
namespace {

constexpr int kRowHeight = 34;

QString createLabel(const QString &query)
{
    return QStringLiteral("Create new customer: \"%1\"").arg(query);
}

// Option rows in plain text; the create entry with a plus, in blue on a pale blue ground.
class EntryDelegate final : public QStyledItemDelegate
{
public:
    EntryDelegate(ScreenTheme theme, QObject *parent) : QStyledItemDelegate(parent), m_theme(std::move(theme)) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const ModalAutocompleteBase::ListRow *entry = ModalAutocompleteBase::ListModel::rowAt(index);
        const bool creates = entry && entry->entry.creates();
        const bool lit = option.state.testFlag(QStyle::State_Selected) || option.state.testFlag(QStyle::State_MouseOver);
        const QRectF row = QRectF(option.rect).adjusted(4, 1, -4, -1);
        if (creates || lit) {
            painter->setPen(Qt::NoPen);
            // The create entry has its ground at all times, an option only while lit; a lit create
            // entry gets a slightly darker one.
            painter->setBrush(creates ? m_theme(colours::kPrimarySoft) : m_theme(colours::kSurfaceMuted));
            if (creates && lit)
                painter->setBrush(m_theme(colours::kPrimarySoft).darker(104));
            painter->drawRoundedRect(row, 6, 6);
        }
        QRectF text = row.adjusted(10, 0, -10, 0);
        const QFont font = AppFonts::ui(13, creates ? 600 : 400);
        if (creates) {
            paintFormIcon(*painter, FormIcon::Plus, QRectF(text.left(), row.center().y() - 7, 14, 14),
                          m_theme(colours::kPrimary));
            // Past the plus and a gap of 8: in a row starting at 0 the plus spans 14 to 28 and the
            // label starts at 36, where an option's starts at 14.
            text.setLeft(text.left() + 14 + 8);
        }
        painter->setFont(font);
        painter->setPen(m_theme(creates ? colours::kPrimary : colours::kInk));
        painter->drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
                          QFontMetrics(font).elidedText(index.data().toString(), Qt::ElideRight, int(text.width())));
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), kRowHeight};
    }

private:
    ScreenTheme m_theme;
};

// The list's panel: white, a light border, rounded corners and a small shadow around a
// transparent list.
class EntryPanel final : public QWidget
{
public:
    explicit EntryPanel(ScreenTheme theme) : m_theme(std::move(theme)), m_list(new QListView(this))
    {
        setObjectName(QStringLiteral("autocompletePanel"));
        m_list->setObjectName(QStringLiteral("autocompleteList"));
        // A click that moved the focus here would run the input's focusOutEvent(), which closes
        // the list before the click could choose a row.
        m_list->setFocusPolicy(Qt::NoFocus);
        // Without tracking, the view hears of pointer moves only while a button is held, and rows
        // would not light under the pointer.
        m_list->setMouseTracking(true);
        m_list->setFrameShape(QFrame::NoFrame);
        m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_list->setUniformItemSizes(true);
        m_list->viewport()->setAutoFillBackground(false);
        m_list->setStyleSheet(QStringLiteral("QListView { background: transparent; border: none; }"));
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(1 + kShadow, 4 + kShadow, 1 + kShadow, 4 + kShadow);
        column->addWidget(m_list);
        // 220 + 2 * 6 = 232 in all. The margins take 20 of it and leave the list 212, which is six
        // rows of 34 and part of a seventh.
        setFixedHeight(ModalAutocompleteBase::kListHeight + 2 * kShadow);
    }

    static constexpr int kShadow = 6;

    [[nodiscard]] QListView *list() const { return m_list; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF panel = QRectF(rect()).adjusted(kShadow + 0.5, kShadow + 0.5, -kShadow - 0.5, -kShadow - 0.5);
        paintSoftShadow(painter, panel, 8, {faded(QColor::fromRgba(colours::kShadow), m_theme.dark() ? 0.35 : 0.08),
                                            QPointF(0, 2), 8, 0});
        painter.setPen(QPen(m_theme(colours::kBorder), 1));
        painter.setBrush(m_theme(colours::kSurface));
        painter.drawRoundedRect(panel, 8, 8);
    }

private:
    ScreenTheme m_theme;
    QListView *m_list;
};

} // namespace

ModalAutocompleteBase::ModalAutocompleteBase(const QString &hint, ScreenTheme theme, QWidget *parent)
    : QLineEdit(parent)
    , m_theme(std::move(theme))
    , m_model(new ListModel([](const ListRow &row) { return row.entry.option; }, [](const ListRow &row) { return row.label; },
                            this))
{
    setObjectName(QStringLiteral("modalAutocomplete"));
    setPlaceholderText(hint);
    // Room at the end for the arrow painted over the input.
    applyModalInputLook(this, "QLineEdit", m_theme, QStringLiteral(" QLineEdit { padding-right: 32px; }"
                                                                   " QLineEdit:focus { padding-right: 31px; }"));
    // textEdited comes from the user's edits and not from setText(), so showing a chosen option's
    // text does not open the list again.
    connect(this, &QLineEdit::textEdited, this, &ModalAutocompleteBase::refreshEntries);
}

ModalAutocompleteBase::~ModalAutocompleteBase()
{
    // The panel sits in the overlay and is no child of this input, so it would stay on screen
    // after it. closeList() calls none of the subclass's methods, which are gone by now.
    closeList();
}

bool ModalAutocompleteBase::isListOpen() const
{
    return m_panel && m_panel->isVisible();
}

void ModalAutocompleteBase::refreshEntries()
{
    m_entries = offeredEntries(displayStrings(), text());
    if (!canCreate())
        std::erase_if(m_entries, [](const AutocompleteEntry &entry) { return entry.creates(); });
    // With the focus elsewhere, as when the caller sets new options, the entries are brought up to
    // date but no list appears.
    if (!hasFocus() || m_entries.empty()) {
        closeList();
        return;
    }
    fillList();
}

void ModalAutocompleteBase::fillList()
{
    const QStringList texts = displayStrings();
    std::vector<ListRow> rows;
    rows.reserve(m_entries.size());
    // An entry's option is an index into displayStrings(), so m_entries must stem from the same
    // options. One row per entry, in the same order, lets a row number serve for both.
    for (const AutocompleteEntry &entry : m_entries)
        rows.push_back({entry, entry.creates() ? createLabel(entry.createQuery) : texts.at(entry.option)});
    m_model->setRows(std::move(rows));
    if (!m_panel) {
        auto *panel = new EntryPanel(m_theme);
        QListView *list = panel->list();
        list->setModel(m_model);
        list->setItemDelegate(new EntryDelegate(m_theme, list));
        connect(list, &QListView::clicked, this, [this](const QModelIndex &index) { chooseEntry(index.row()); });
        panel->setFixedWidth(width() + 2 * EntryPanel::kShadow);
        // The panel's shadow margin sits around the input's edges.
        kitOverlayFor(this)->insert(panel, [anchor = QPointer<QWidget>(this)](const QWidget &layer, const QWidget &entry) {
            if (!anchor)
                return entry.geometry();
            const QPoint origin = layer.mapFromGlobal(anchor->mapToGlobal(QPoint(0, anchor->height() + 4)));
            return QRect(origin - QPoint(EntryPanel::kShadow, EntryPanel::kShadow),
                         QSize(entry.width(), entry.sizeHint().boundedTo(entry.maximumSize()).height()));
        });
        m_panel = panel;
        m_list = list;
    }
    // No row is current after a refresh, so Enter chooses nothing until Down or Up has picked a
    // row.
    m_list->setCurrentIndex({});
}

void ModalAutocompleteBase::closeList()
{
    if (!m_panel)
        return;
    // Only the overlay that still holds the panel can remove it; in any other case the panel is
    // deleted here, later, so that a click handler of its list can finish first.
    if (auto *overlay = dynamic_cast<tk::Overlay *>(m_panel->parentWidget()); overlay && overlay->contains(m_panel))
        overlay->remove(m_panel);
    else
        m_panel->deleteLater();
    m_panel = nullptr;
    m_list = nullptr;
}

void ModalAutocompleteBase::chooseEntry(int row)
{
    if (row < 0 || row >= int(m_entries.size()))
        return;
    // A copy, because the choice can lead the caller to set new options, which replaces m_entries
    // while createQuery is still in use by reference.
    const AutocompleteEntry entry = m_entries.at(std::size_t(row));
    if (entry.creates())
        chooseCreate(entry.createQuery);
    else
        chooseOption(entry.option);
}

void ModalAutocompleteBase::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    refreshEntries();
}

void ModalAutocompleteBase::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    closeList();
}

void ModalAutocompleteBase::keyPressEvent(QKeyEvent *event)
{
    if (isListOpen()) {
        const int rows = m_model->rowCount();
        // With no current row this is -1, so Down goes to row 0, and so does Up through its lower
        // bound. At the last row Down stays there.
        const int current = m_list->currentIndex().isValid() ? m_list->currentIndex().row() : -1;
        switch (event->key()) {
        case Qt::Key_Down:
            m_list->setCurrentIndex(m_model->index(std::min(current + 1, rows - 1), 0));
            return;
        case Qt::Key_Up:
            m_list->setCurrentIndex(m_model->index(std::max(current - 1, 0), 0));
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (current >= 0) {
                chooseEntry(current);
                return;
            }
            // With no row picked, Enter goes on to QLineEdit as in a plain input.
            break;
        case Qt::Key_Escape:
            // Returning here keeps the key press from the parent widgets, so the first Escape
            // closes just the list; with the list closed it takes the usual way.
            closeList();
            return;
        default:
            break;
        }
    } else if (event->key() == Qt::Key_Down) {
        refreshEntries();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void ModalAutocompleteBase::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    // The placing function takes the width from the panel itself, so the panel must follow the
    // input: 300 wide gives 312 with both shadow margins.
    if (m_panel)
        m_panel->setFixedWidth(width() + 2 * EntryPanel::kShadow);
}

void ModalAutocompleteBase::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    // The arrow takes the last 26 pixels, 14 for itself and 12 after it; the style sheet's padding
    // of 32 keeps the text clear of it.
    paintFormIcon(painter, FormIcon::ChevronDown, QRectF(width() - 12 - 14, (height() - 14) / 2.0, 14, 14),
                  m_theme(colours::kInkMuted));
}

} // namespace oz
