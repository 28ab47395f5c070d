/*
 * Shows a list of choices as a bottom sheet and answers the index of the chosen one. The rows are
 * copied into a model with their positions, painted by a delegate and put in a layout that depends
 * on the phone look. A click or Enter in the list, Cancel, Escape and a long enough drag all end
 * in one place, which pops the sheet's route with an index or with nothing; the pop completes the
 * future the caller holds. The sheet therefore works only inside a navigator. The confirmation
 * goes to the shared dialog instead.
 */
#include "components/phone_kit/adaptive_options.h"

#include "components/confirm_dialog.h"
#include "components/form_kit/hover_flag.h"
#include "components/haptics.h"
#include "components/phone_kit/mobile_tokens.h"
#include "components/phone_kit/phone_icons.h"
#include "components/phone_kit/phone_look.h"
#include "components/plain_label.h"
#include "components/row_list_model.h"
#include "components/slim_scroll_area.h"
#include "core/theme/app_fonts.h"

#include <toolkit/layout/layout.h>
#include <toolkit/navigation/navigator.h>
#include <toolkit/navigation/typed_routes.h>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace oz {
namespace {

constexpr int kDotSide = 10;
constexpr int kOptionIconSide = 20;
constexpr int kCheckSide = 20;
constexpr int kAppleRowHeight = 56;
constexpr int kMaterialRowHeight = 48;
constexpr int kMaterialRowPadding = 24;
constexpr qreal kMaterialMaxShare = 0.7;
// The page stays in sight above an action sheet of many options.
constexpr int kAppleTopRoom = 48;
// A Material sheet dragged down by this share of its height closes.
constexpr qreal kDragCloseShare = 0.25;

int optionRowHeight(PhoneLook look)
{
    return look == PhoneLook::apple ? kAppleRowHeight : kMaterialRowHeight;
}

// Paints one option, or the Apple look's "Cancel": the dot or icon, the label (semi-bold for
// the current choice) and its check mark; centred in the Apple look, from the start in the
// Material look. Labels may come from the server and are drawn as written.
void paintOption(QPainter &painter, const QRect &rect, const OptionsSheetRow &row, PhoneLook look, const ScreenTheme &theme,
                 bool pressed, bool cancel = false)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const bool apple = look == PhoneLook::apple;
    // `pressed` also stands for hover and keyboard focus, as the callers pass them in. This ground
    // goes first so that the hairline and the text lie on it.
    if (pressed)
        painter.fillRect(rect, theme(apple ? MobileTokens::groupedBg : colours::kSurfaceMuted));
    if (apple && !cancel)
        painter.fillRect(QRectF(rect.left(), rect.top(), rect.width(), 0.5), theme(colours::phone::kSeparator));
    // A colour wins over an icon: a row with both shows only the dot.
    const bool showsDot = row.colour.has_value();
    const bool showsIcon = !showsDot && !row.icon.isEmpty();
    const QFont font = apple ? AppFonts::ui(17, row.selected || cancel ? 600 : 400) : AppFonts::ui(16, row.selected ? 600 : 400);
    const QFontMetrics metrics(font);
    const int lead = showsDot ? kDotSide + space::k10 : showsIcon ? kOptionIconSide + space::k10 : 0;
    // The Apple check follows the label, so it counts as content. The Material one sits at the
    // row's end; its space is taken from the room below whether or not the row is checked, so a
    // check never runs into the label.
    const int check = apple && row.selected ? space::k8 + kCheckSide : 0;
    const int room = rect.width() - 2 * (apple ? space::k16 : kMaterialRowPadding) - lead - check - (apple ? 0 : kCheckSide + space::k8);
    const QString label = metrics.elidedText(row.label, Qt::ElideRight, std::max(0, room));
    const int content = lead + metrics.horizontalAdvance(label) + check;
    // Dot or icon, label and check are centred as one group: 120 of content in an Apple row of 320
    // starts 100 from its left.
    qreal left = rect.left() + (apple ? (rect.width() - content) / 2.0 : kMaterialRowPadding);
    const qreal mid = rect.top() + rect.height() / 2.0;
    const QColor ink = theme(apple ? MobileTokens::accent : MobileTokens::ink);
    if (showsDot) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme.tone(*row.colour));
        painter.drawEllipse(QRectF(left, mid - kDotSide / 2.0, kDotSide, kDotSide));
    } else if (showsIcon) {
        painter.setPen(ink);
        painter.setFont(AppFonts::ui(kOptionIconSide - 4, 400));
        painter.drawText(QRectF(left, mid - kOptionIconSide / 2.0, kOptionIconSide, kOptionIconSide), Qt::AlignCenter, row.icon);
    }
    left += lead;
    painter.setPen(ink);
    painter.setFont(font);
    // The advance is a whole number and may be rounded down, so one more pixel keeps the last
    // letter from being clipped.
    painter.drawText(QRectF(left, rect.top(), metrics.horizontalAdvance(label) + 1, rect.height()), Qt::AlignLeft | Qt::AlignVCenter, label);
    if (row.selected) {
        // QRect::right() is the last pixel inside, hence the + 1: in a Material row covering 0 to
        // 359, the check starts at 360 - 24 - 20 = 316 and ends 24 before the edge.
        const qreal checkLeft = apple ? left + metrics.horizontalAdvance(label) + space::k8 : rect.right() + 1 - kMaterialRowPadding - kCheckSide;
        paintLineDrawing(painter, phoneIcons::kCheck, QRectF(checkLeft, mid - kCheckSide / 2.0, kCheckSide, kCheckSide),
                         theme(MobileTokens::accent));
    }
    painter.restore();
}

// One option with its place in the list it was given.
struct OptionsSheetEntry {
    // Serves as the row's key in the model, so options with equal labels stay apart.
    int index = 0;
    OptionsSheetRow row;
    friend bool operator==(const OptionsSheetEntry &, const OptionsSheetEntry &) = default;
};

// The options as rows; the current choice reads as checked, for screen readers and tests.
class OptionsSheetModel final : public RowListModel<OptionsSheetEntry, int>
{
public:
    explicit OptionsSheetModel(QObject *parent)
        : RowListModel([](const OptionsSheetEntry &entry) { return entry.index; },
                       [](const OptionsSheetEntry &entry) { return entry.row.label; }, parent)
    {
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role == Qt::CheckStateRole) {
            const OptionsSheetEntry *entry = rowAt(index.row());
            return entry ? QVariant(entry->row.selected ? Qt::Checked : Qt::Unchecked) : QVariant();
        }
        return RowListModel::data(index, role);
    }
};

class OptionsSheetDelegate final : public QStyledItemDelegate
{
public:
    OptionsSheetDelegate(PhoneLook look, ScreenTheme theme, QObject *parent)
        : QStyledItemDelegate(parent), m_look(look), m_theme(std::move(theme))
    {
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        return {option.rect.width(), optionRowHeight(m_look)};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The current row of a focused list looks like the row under the pointer, so keyboard
        // users see what Enter would choose.
        if (const OptionsSheetEntry *entry = OptionsSheetModel::rowAt(index))
            paintOption(*painter, option.rect, entry->row, m_look, m_theme,
                        option.state.testFlag(QStyle::State_MouseOver) || option.state.testFlag(QStyle::State_HasFocus));
    }

private:
    PhoneLook m_look;
    ScreenTheme m_theme;
};

// The options of either look as painted rows of one list: any number of them make one widget
// and scroll within the sheet. The current row follows the pointer and the arrows; a click or
// Enter chooses.
class OptionsSheetList final : public QListView
{
public:
    // `choose` gets the row's number. `rows` must equal the model's row count, since the size
    // hints are worked out from it and not from the model.
    OptionsSheetList(std::function<void(int)> choose, int rows, PhoneLook look)
        : m_choose(std::move(choose)), m_rows(rows), m_look(look)
    {
        setObjectName(QStringLiteral("optionsList"));
        setFrameShape(QFrame::NoFrame);
        // One row is measured for all, which keeps long lists cheap but needs rows of equal
        // height, as the delegate gives.
        setUniformItemSizes(true);
        setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setSelectionMode(QAbstractItemView::NoSelection);
        setMouseTracking(true);
        setAttribute(Qt::WA_Hover);
        viewport()->setAttribute(Qt::WA_Hover);
        // Lets the rounded ground painted behind the list show through.
        viewport()->setAutoFillBackground(false);
        viewport()->setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }

    // As tall as all its rows: the sheet caps it to the window, and then it scrolls.
    QSize sizeHint() const override { return {QListView::sizeHint().width(), m_rows * optionRowHeight(m_look)}; }
    // Room for two rows, or fewer if there are fewer: 112 for five Apple rows, 48 for a single
    // Material one. The sheet does not cap the list below this.
    QSize minimumSizeHint() const override { return {0, std::min(m_rows, 2) * optionRowHeight(m_look)}; }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // The row under the release counts, not the one pressed. The event and indexAt both use
        // the viewport's coordinates, so nothing is mapped. After `m_choose` the list is not
        // touched again, because its route is closing.
        const QModelIndex under = indexAt(event->position().toPoint());
        if (event->button() == Qt::LeftButton && under.isValid()) {
            m_choose(under.row());
            return;
        }
        QListView::mouseReleaseEvent(event);
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        // Without a current row Enter falls through to the base class, as do the arrows that move
        // it. Escape is ignored there and so reaches the sheet.
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentIndex().isValid()) {
            m_choose(currentIndex().row());
            return;
        }
        QListView::keyPressEvent(event);
    }

private:
    std::function<void(int)> m_choose;
    int m_rows;
    PhoneLook m_look;
};

// The Apple look's "Cancel", apart from the options.
class CancelRow final : public QAbstractButton
{
public:
    explicit CancelRow(ScreenTheme theme) : m_theme(std::move(theme)), m_hover(this)
    {
        setObjectName(QStringLiteral("optionsCancel"));
        // The word is only painted and the button has no text, so screen readers need the name set
        // here.
        setAccessibleName(QStringLiteral("Cancel"));
        setCursor(Qt::PointingHandCursor);
        setFixedHeight(kAppleRowHeight);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        paintOption(painter, rect(), {.label = QStringLiteral("Cancel")}, PhoneLook::apple, m_theme, isDown() || m_hover.isOn(), true);
    }

private:
    ScreenTheme m_theme;
    HoverFlag m_hover;
};

// The rounded white ground of the Apple sheet's groups.
class GroupGround final : public QWidget
{
public:
    explicit GroupGround(ScreenTheme theme) : m_ground(std::move(theme)) { setObjectName(QStringLiteral("optionsGroup")); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_ground(colours::kSurface));
        painter.drawRoundedRect(QRectF(rect()), radius::k14, radius::k14);
    }

private:
    ScreenTheme m_ground;
};

// The sheet in either look; it closes its popup route with the chosen row's index.
class OptionsSheet final : public QWidget
{
public:
    // The look is read once, so an open sheet keeps the one it was built in. The model belongs to
    // the sheet and the delegate to the list, as a view takes ownership of neither.
    OptionsSheet(const QString &title, const std::vector<OptionsSheetRow> &rows, int windowHeight, ScreenTheme theme)
        : m_theme(std::move(theme)), m_look(phoneLook())
    {
        setObjectName(QStringLiteral("optionsSheet"));
        auto *model = new OptionsSheetModel(this);
        std::vector<OptionsSheetEntry> entries;
        entries.reserve(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i)
            entries.push_back({int(i), rows[i]});
        model->setRows(std::move(entries));
        m_list = new OptionsSheetList([this](int index) { finish(index); }, int(rows.size()), m_look);
        m_list->setModel(model);
        m_list->setItemDelegate(new OptionsSheetDelegate(m_look, m_theme, m_list));
        keepSlimScrollBar(m_list, m_theme, QMargins(0, 2, 2, 2));
        if (m_look == PhoneLook::apple)
            buildApple(title, windowHeight);
        else
            buildMaterial(title, windowHeight);
        setFocusPolicy(Qt::StrongFocus);
        // Focus given to the sheet lands on the list, so the arrows and Enter work at once.
        setFocusProxy(m_list);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Escape)
            finish({});
        else
            QWidget::keyPressEvent(event);
    }

    void paintEvent(QPaintEvent *) override
    {
        if (m_look == PhoneLook::apple)
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_theme(colours::kSurface));
        // Only the painting follows the drag; the widget itself stays, so pointer positions keep
        // their origin.
        const QRectF sheet = QRectF(rect()).translated(0, m_drag);
        // The ground reaches past the widget's lower edge, where it is clipped, so only the top
        // corners look round.
        painter.drawRoundedRect(sheet.adjusted(0, 0, 0, radius::k20), radius::k20, radius::k20);
        painter.setBrush(m_theme(colours::kBorderStrong));
        painter.drawRoundedRect(QRectF(width() / 2.0 - 16, sheet.top() + 10, 32, 4), 2, 2);
    }

    void mousePressEvent(QMouseEvent *event) override { m_dragStart = event->position().y(); }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (m_look == PhoneLook::material && m_dragStart) {
            // An upward move counts as no drag, so the ground is not painted above its place.
            m_drag = std::max(0.0, event->position().y() - *m_dragStart);
            update();
        }
    }
    void mouseReleaseEvent(QMouseEvent *) override
    {
        // A sheet 400 high closes when dragged by more than 100. In the Apple look the drag stays
        // 0, so a release here closes nothing.
        const bool close = m_drag > height() * kDragCloseShare;
        m_dragStart.reset();
        m_drag = 0;
        update();
        if (close)
            finish({});
    }

private:
    void buildApple(const QString &title, int windowHeight)
    {
        auto *group = new GroupGround(m_theme);
        QLabel *caption = plainLabel(QStringLiteral("optionsTitle"), title, AppFonts::ui(13, 600), m_theme, MobileTokens::systemGrey);
        caption->setWordWrap(true);
        caption->setContentsMargins(space::k16, 0, space::k16, space::k10);
        auto *cancelGround = new GroupGround(m_theme);
        auto *cancel = new CancelRow(m_theme);
        connect(cancel, &QAbstractButton::clicked, this, [this] { finish({}); });
        using namespace tk::layout;
        Column{noMargin, Spacing{0}, caption, m_list}.attachTo(group);
        // The layout exists only after `attachTo`, so its margins are set afterwards; the same
        // holds for the two below.
        group->layout()->setContentsMargins(0, space::k12, 0, 0);
        Column{cancel}.attachTo(cancelGround);
        cancelGround->layout()->setContentsMargins(0, 0, 0, 0);
        Column{group, Space{space::k8}, cancelGround}.attachTo(this);
        layout()->setContentsMargins(space::k10, space::k10, space::k10, space::k16);
        // The sheet's own parts around the list, so that the whole stays below the window's top.
        const int chrome = space::k10 + space::k12 + caption->sizeHint().height() + space::k8 + kAppleRowHeight + space::k16;
        // With a window of 800 and parts of 150 the list may take 800 - 48 - 150 = 602: ten rows
        // (560) fit, eleven (616) scroll. In a low window the two-row minimum wins over the room
        // kept at the top.
        m_list->setMaximumHeight(std::max(m_list->minimumSizeHint().height(), windowHeight - kAppleTopRoom - chrome));
    }

    void buildMaterial(const QString &title, int windowHeight)
    {
        QLabel *caption = plainParagraph(QStringLiteral("optionsTitle"), title, AppFonts::ui(16, 500), m_theme, MobileTokens::ink);
        caption->setContentsMargins(kMaterialRowPadding, 0, kMaterialRowPadding, space::k8);
        // At most 70 % of the window; the list scrolls when longer.
        const int handle = space::k28;
        // A window of 800 gives 560 for the whole sheet. If handle, title and bottom margin take
        // 100, the list gets 460, so nine rows (432) fit and ten (480) scroll.
        m_list->setMaximumHeight(std::max(m_list->minimumSizeHint().height(),
                                          int(windowHeight * kMaterialMaxShare) - handle - caption->sizeHint().height() - space::k16));
        auto *outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, handle, 0, space::k16);
        outer->setSpacing(0);
        outer->addWidget(caption);
        outer->addWidget(m_list);
    }

    // The way out for the sheet's own choices and cancellations. The navigator is looked up at
    // that moment; without one the call does nothing. An empty index pops without a result, which
    // keeps a cancellation apart from index 0, the first option.
    void finish(std::optional<int> index)
    {
        if (tk::Navigator *navigator = tk::Navigator::of(this)) {
            if (index)
                navigator->pop(*index);
            else
                navigator->pop();
        }
    }

    ScreenTheme m_theme;
    PhoneLook m_look;
    OptionsSheetList *m_list = nullptr;
    // Set from press to release, in the sheet's own coordinates; while it is empty, moves are no
    // drag.
    std::optional<qreal> m_dragStart;
    qreal m_drag = 0;
};

} // namespace

tk::Future<std::optional<int>> showOptionsSheet(const QWidget *context, const QString &title,
                                                const std::vector<OptionsSheetRow> &rows, ScreenTheme theme)
{
    // Checked before the haptic click and the sheet, so a call that throws has had no effect.
    tk::Navigator *navigator = tk::Navigator::of(context);
    if (!navigator)
        throw std::logic_error("showOptionsSheet: the context is in no navigator");
    Haptics::selectionClick();
    // The navigator's height, not the screen's, is what the list is capped against.
    auto *sheet = new OptionsSheet(title, rows, navigator->height(), std::move(theme));
    auto shown = navigator->showBottomSheet(sheet, {.name = QStringLiteral("optionsSheet")});
    // Comes after the sheet has been put into the navigator, as a widget needs an active window to
    // take the focus; the proxy passes it on to the list.
    sheet->setFocus();
    return tk::typedResult<int>(std::move(shown));
}

tk::Future<bool> showAdaptiveConfirm(const QWidget *context, const QString &title, const QString &message, const QString &confirmLabel)
{
    return confirm(context, {.title = title, .message = message, .confirmLabel = confirmLabel, .destructive = true});
}

QColor mobileDetailBackground(const ScreenTheme &theme)
{
    return theme(isAppleLook() ? MobileTokens::groupedBg : MobileTokens::slate50);
}

} // namespace oz
