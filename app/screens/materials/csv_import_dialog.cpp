/*
 * Shows which columns a CSV may have and lets the user go on to choose a file or cancel. The
 * dialog opens no file itself: its two buttons emit done() and dismissed(), which
 * CsvDialogCard::open() turns into the answer. The column table is painted by hand, and its height
 * follows from its width, because notes wrap. Measuring and painting share the same fonts,
 * columns() and rowHeight(), so a change to one must go through these helpers to keep text inside
 * its row.
 */
#include "screens/materials/csv_import_dialog.h"

#include "components/app_icon.h"
#include "components/form_kit/dialog_ghost_button.h"
#include "components/plain_label.h"
#include "components/role_button.h"
#include "components/tinted_tile.h"
#include "core/theme/theme_tokens.h"
#include "screens/materials/material_icons.h"
#include "screens/materials/template_download_strip.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <array>

namespace oz {
namespace {

// One row of the painted table; an empty note draws nothing and adds no height.
struct CsvColumn {
    QString name;
    bool required;
    QString note;
};

// Feeds only the table's measuring and painting. A name longer than min_stock_level also needs a
// change in columns(), which measures that text to find the narrowest name column.
const std::array<CsvColumn, 4> kCsvColumns{{
    {QStringLiteral("name"), true, QString()},
    {QStringLiteral("measure_type"), true, QStringLiteral("running_meter · item_quantity · liters · kilograms · square_meter")},
    {QStringLiteral("description"), false, QString()},
    {QStringLiteral("min_stock_level"), false, QStringLiteral("Defaults to 0 if omitted")},
}};

constexpr int kColumnTableHeaderHeight = 30;
constexpr int kColumnTableCellPadding = space::k10;
constexpr int kColumnTableDot = 6;

// Small capitals-style heads need the extra 0.6 px between letters, an absolute distance that does
// not scale with the font.
QFont columnHeadFont()
{
    QFont font = type::badge();
    font.setPixelSize(10);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    return font;
}

// The style hint makes Qt fall back to another fixed-width font where no family of this name is
// installed.
QFont columnNameFont()
{
    QFont font = type::label();
    font.setStyleHint(QFont::Monospace);
    font.setFamily(QStringLiteral("monospace"));
    return font;
}

// Used for both wrapping and drawing the notes; a different size in either place would make rows
// too short or too tall.
QFont columnNoteFont()
{
    QFont font = type::caption();
    font.setPixelSize(11);
    return font;
}

// The expected columns, painted as a small table: the name, whether it is required and a note,
// in widths of 3 : 2 : 4, every second row shaded.
class CsvColumnTable final : public QWidget
{
public:
    explicit CsvColumnTable(ScreenTheme theme)
        : m_theme(std::move(theme))
    {
        setObjectName(QStringLiteral("columnTable"));
        // The Minimum vertical policy makes the hinted height a lower bound, so a tight layout
        // does not squash the rows, while the width may still shrink.
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Minimum);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    // Adds up the header and each row at the given width. Four rows of 36 px, for example, give 30
    // + 4 * 36 = 174 px; a narrower table wraps more notes and gets taller.
    [[nodiscard]] int heightForWidth(int width) const override
    {
        int height = kColumnTableHeaderHeight;
        for (const CsvColumn &column : kCsvColumns)
            height += rowHeight(column, width);
        return height;
    }
    [[nodiscard]] QSize sizeHint() const override { return {420, heightForWidth(420)}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath clip;
        clip.addRoundedRect(frame, radius::k10, radius::k10);
        painter.save();
        // Keeps the square-cornered header and row fills inside the rounded frame.
        painter.setClipPath(clip);
        painter.fillRect(QRect(0, 0, width(), kColumnTableHeaderHeight), m_theme(colours::kSurfaceMuted));
        const auto [nameX, requiredX, noteX, noteWidth] = columns(width());
        painter.setFont(columnHeadFont());
        painter.setPen(m_theme(colours::kInkMuted));
        // The rectangle starts with no width, so the adjustments act as plain left and right
        // edges: each head runs from its column's start to one padding before the next column.
        const QRect head(0, 0, 0, kColumnTableHeaderHeight);
        painter.drawText(head.adjusted(nameX, 0, requiredX - kColumnTableCellPadding, 0), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("COLUMN"));
        painter.drawText(head.adjusted(requiredX, 0, noteX - kColumnTableCellPadding, 0), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("REQUIRED"));
        painter.drawText(head.adjusted(noteX, 0, noteX + noteWidth, 0), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("NOTES"));

        int top = kColumnTableHeaderHeight;
        for (size_t index = 0; index < kCsvColumns.size(); ++index) {
            const CsvColumn &column = kCsvColumns[index];
            const int height = rowHeight(column, width());
            const QRect row(0, top, width(), height);
            // The index counts from 0, so the second and fourth rows are shaded. The shade goes on
            // before the separator, which it would otherwise cover.
            if (index % 2 == 1)
                painter.fillRect(row, m_theme(colours::kPage));
            painter.fillRect(QRect(0, top, width(), 1), m_theme(colours::kBorder));
            const int line = QFontMetrics(columnNameFont()).height();
            // The dot is centred on the name's line, not on the whole row, so it stays beside the
            // name when a note wraps. With a 16 px line and 10 px padding the middle lies 18 px
            // below the row's top, and the 6 px dot spans 15 to 21.
            const int middle = top + kColumnTableCellPadding + line / 2;
            painter.setFont(columnNameFont());
            painter.setPen(m_theme(colours::kInk));
            painter.drawText(QRect(nameX, top + kColumnTableCellPadding, requiredX - nameX - kColumnTableCellPadding, line),
                             Qt::AlignLeft | Qt::AlignVCenter, column.name);
            const QColor state = m_theme(column.required ? colours::kDanger : colours::kSuccess);
            painter.setPen(Qt::NoPen);
            painter.setBrush(state);
            painter.drawEllipse(QRectF(requiredX, middle - kColumnTableDot / 2.0, kColumnTableDot, kColumnTableDot));
            painter.setPen(state);
            painter.setFont(type::label());
            const int stateX = requiredX + kColumnTableDot + space::k6;
            painter.drawText(QRect(stateX, top + kColumnTableCellPadding, noteX - stateX - kColumnTableCellPadding, line),
                             Qt::AlignLeft | Qt::AlignVCenter, column.required ? QStringLiteral("Required") : QStringLiteral("Optional"));
            if (!column.note.isEmpty()) {
                painter.setFont(columnNoteFont());
                painter.setPen(m_theme(colours::kInkMuted));
                // Moves the note down by half the difference in line heights, so its first line is
                // centred on the name's: 16 px against 14 px gives 1 px. The rectangle still ends
                // one padding above the row's bottom.
                const int noteTop = top + kColumnTableCellPadding + (line - QFontMetrics(columnNoteFont()).height()) / 2;
                painter.drawText(QRect(noteX, noteTop, noteWidth, height - kColumnTableCellPadding - (noteTop - top)), Qt::TextWordWrap,
                                 column.note);
            }
            top += height;
        }
        // Drops the clip before the frame is stroked; the clip follows the middle of that stroke
        // and would cut off its outer half.
        painter.restore();
        painter.setPen(QPen(m_theme(colours::kBorder), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(frame, radius::k10, radius::k10);
    }

private:
    struct Columns {
        int nameX;
        int requiredX;
        int noteX;
        int noteWidth;
    };

    // The widths keep their 3 : 2 : 4 where there is room; narrower, the first two keep what
    // their texts need and the notes take the rest.
    [[nodiscard]] static Columns columns(int width)
    {
        // With a padding of 10, a width of 420 leaves 400 inside. If the texts need no more, the
        // name column takes 400 * 3 / 9 = 133 and the next 400 * 2 / 9 = 88, so they start at 10
        // and 143, the notes start at 231 and have 420 - 10 - 231 = 179 px.
        const int inner = width - 2 * kColumnTableCellPadding;
        const int nameNeeds = QFontMetrics(columnNameFont()).horizontalAdvance(QStringLiteral("min_stock_level")) + kColumnTableCellPadding;
        const int requiredNeeds = kColumnTableDot + space::k6 + QFontMetrics(type::label()).horizontalAdvance(QStringLiteral("Required"))
                                  + kColumnTableCellPadding;
        const int nameX = kColumnTableCellPadding;
        const int requiredX = nameX + std::max(inner * 3 / 9, nameNeeds);
        const int noteX = requiredX + std::max(inner * 2 / 9, requiredNeeds);
        // The floor of 40 keeps the wrapping width positive in a very narrow table; the notes may
        // then run past the right edge, where they are clipped.
        return {nameX, requiredX, noteX, std::max(40, width - kColumnTableCellPadding - noteX)};
    }

    // The taller of the name's single line and the wrapped note, plus padding above and below. A
    // 16 px name beside a 28 px note gives 28 + 2 * 10 = 48 px with a padding of 10.
    [[nodiscard]] static int rowHeight(const CsvColumn &column, int width)
    {
        int content = QFontMetrics(columnNameFont()).height();
        if (!column.note.isEmpty()) {
            const int noteWidth = columns(width).noteWidth;
            // The 10000 px height is only generous room for wrapping; the result is the height the
            // text really takes.
            content = std::max(content, QFontMetrics(columnNoteFont()).boundingRect(QRect(0, 0, noteWidth, 10000), Qt::TextWordWrap, column.note).height());
        }
        return content + 2 * kColumnTableCellPadding;
    }

    ScreenTheme m_theme;
};

} // namespace

// Builds the card from top to bottom. The base class has already taken the theme when the buttons
// are made, so they and the rest use m_theme.
CsvImportDialog::CsvImportDialog(std::optional<QString> templateUrl, ScreenTheme theme, QWidget *parent)
    : CsvDialogCard(QStringLiteral("csvImportDialog"), kWidth, std::move(theme), parent)
    , m_choose(new RoleButton(QStringLiteral("chooseFileButton"), QStringLiteral("Choose File"), ButtonRole::primary, m_theme))
    , m_cancel(dialogGhostButton(QStringLiteral("Cancel"), [this] { emit dismissed(); }, m_theme))
{
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    m_choose->setButtonSize(ButtonSize::medium);
    m_choose->setFullWidth(true);
    m_choose->setKitIcon(AppIcon::FolderOpen);
    connect(m_choose, &QAbstractButton::clicked, this, [this] { emit done(); });

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(space::k20, space::k20, space::k20, space::k20);
    column->setSpacing(space::k16);
    column->addLayout(head({.fill = colours::kPrimarySoft, .radius = radius::k10, .icon = materialIcons::kUploadFile,
                            .iconColour = colours::kPrimary, .iconSide = 20},
                           QStringLiteral("Import from CSV"),
                           plainParagraph(QStringLiteral("subtitle"), QStringLiteral("Bulk-create materials from a spreadsheet"), type::caption(),
                                          m_theme, colours::kInkMuted)));
    column->addWidget(divider());
    column->addWidget(new CsvColumnTable(m_theme));
    // Without a template address there is no strip at all, and the layout leaves no gap for it.
    if (templateUrl) {
        m_strip = new TemplateDownloadStrip(*templateUrl, m_theme);
        column->addWidget(m_strip);
    }

    auto *note = new TintedTile({.fill = colours::kPrimarySoft, .radius = radius::k10}, m_theme);
    note->setObjectName(QStringLiteral("caseNote"));
    auto *noteRow = new QHBoxLayout(note);
    noteRow->setContentsMargins(space::k12, space::k10, space::k12, space::k10);
    noteRow->setSpacing(space::k8);
    // Filled in the same colour as the note around it, so that only the icon shows.
    auto *info = new TintedTile({.fill = colours::kPrimarySoft, .radius = 0, .icon = materialIcons::kInfo, .iconColour = colours::kPrimary, .iconSide = 16},
                                m_theme);
    info->setFixedSize(16, 16);
    noteRow->addWidget(info, 0, Qt::AlignTop);
    noteRow->addWidget(plainParagraph(QStringLiteral("caseNoteText"), QStringLiteral("Column names are case-insensitive and can be in any order."),
                                      type::caption(), m_theme, colours::kPrimary),
                       1);
    column->addWidget(note);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(space::k10);
    // The stretches share the row 1 : 2, which makes the main action about twice as wide as
    // Cancel.
    buttons->addWidget(m_cancel, 1);
    buttons->addWidget(m_choose, 2);
    column->addSpacing(space::k4);
    column->addLayout(buttons);
}

} // namespace oz
