/*
 * Builds the card that explains the CSV columns before a file is chosen. The constructor does all
 * the work: it creates the two buttons, assembles the badge, the requirements box and the note,
 * then stacks them in one column. Afterwards the card only reports: the choose button emits done
 * and the cancel button emits dismissed, and opening the file dialog is left to whoever awaits the
 * card.
 */
#include "screens/materials/phone_csv_import_dialog.h"

#include "components/form_kit/dialog_ghost_button.h"
#include "components/plain_label.h"
#include "components/role_button.h"
#include "components/tinted_tile.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/materials/material_icons.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace oz {
namespace {

constexpr int kPhoneCsvDot = 8;

// One column of the file: its dot, its name, "· " and whether it is needed, and a line in
// italics under it when given.
QWidget *phoneCsvRequirementRow(const QString &column, const QString &requirement, bool required, const QString &subtitle,
                                const ScreenTheme &theme)
{
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("requirementRow"));
    auto *grid = new QHBoxLayout(row);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(space::k8);
    // The dot sits level with the middle of the first line.
    auto *dot = new TintedTile({.fill = required ? colours::kDanger : colours::kSuccess, .radius = -1}, theme);
    dot->setFixedSize(kPhoneCsvDot, kPhoneCsvDot);
    auto *dotColumn = new QVBoxLayout;
    dotColumn->setContentsMargins(0, (QFontMetrics(type::bodySmall()).height() - kPhoneCsvDot) / 2, 0, 0);
    dotColumn->addWidget(dot);
    // Takes up the height a subtitle adds, so the dot stays beside the first line instead of
    // drifting to the middle of the row.
    dotColumn->addStretch(1);
    grid->addLayout(dotColumn);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(space::k2);
    // Both texts are escaped because the line is shown as rich text; a "<" in a column name would
    // otherwise be read as markup.
    QLabel *line = plainLabel(QStringLiteral("requirementText"),
                              QStringLiteral("<b>%1</b> · %2").arg(column.toHtmlEscaped(), requirement.toHtmlEscaped()), type::bodySmall(),
                              theme, colours::kInk);
    // The bold tags take effect only in rich text, so the format is set here explicitly.
    line->setTextFormat(Qt::RichText);
    texts->addWidget(line, 0, Qt::AlignLeft);
    if (!subtitle.isEmpty()) {
        QFont italic = type::caption();
        italic.setItalic(true);
        QLabel *under = plainLabel(QStringLiteral("requirementSubtitle"), subtitle, italic, theme, colours::kInkMuted);
        // Lets a long subtitle, such as the list of measure types, break onto further lines rather
        // than widen the card.
        under->setWordWrap(true);
        under->setAlignment(Qt::AlignLeft);
        texts->addWidget(under);
    }
    grid->addLayout(texts, 1);
    return row;
}

} // namespace

// The parameter is moved into the base class first, so everything after that, the member
// initialisers included, has to use m_theme and not theme.
PhoneCsvImportDialog::PhoneCsvImportDialog(ScreenTheme theme, QWidget *parent)
    : CsvDialogCard(QStringLiteral("phoneCsvImportDialog"), kWidth, std::move(theme), parent)
    , m_choose(new RoleButton(QStringLiteral("chooseFileButton"), QStringLiteral("Choose File"), ButtonRole::primary, m_theme))
    , m_cancel(dialogGhostButton(QStringLiteral("Cancel"), [this] { emit dismissed(); }, m_theme))
{
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    m_choose->setButtonSize(ButtonSize::medium);
    m_choose->setFullWidth(true);
    // The signal carries no file: done means only that the user wants to go on to choosing one.
    connect(m_choose, &QAbstractButton::clicked, this, [this] { emit done(); });

    auto *badge = new TintedTile({.fill = colours::kPrimarySoft, .radius = -1, .icon = materialIcons::kUploadFile, .iconColour = colours::kPrimary,
                                  .iconSide = 28},
                                 m_theme);
    badge->setFixedSize(56, 56);
    QLabel *title = plainLabel(QStringLiteral("title"), QStringLiteral("Import Materials from CSV"), AppFonts::ui(18, 700), m_theme, colours::kInk);
    title->setAlignment(Qt::AlignCenter);

    // The box is filled before it has a parent; adding it to the column at the end makes it a
    // child of the card.
    auto *box = new TintedTile({.fill = colours::kSurfaceMuted, .radius = radius::k10}, m_theme);
    box->setObjectName(QStringLiteral("requirementsBox"));
    auto *rows = new QVBoxLayout(box);
    rows->setContentsMargins(space::k12, space::k12, space::k12, space::k12);
    rows->setSpacing(space::k8);
    rows->addWidget(plainLabel(QStringLiteral("requirementsTitle"), QStringLiteral("CSV Format Requirements:"), AppFonts::ui(14, 600), m_theme,
                               colours::kInk),
                    0, Qt::AlignLeft);
    // The flag picks only the colour of the dot, while the word beside it is passed separately, so
    // the two must be kept in agreement in each call.
    rows->addWidget(phoneCsvRequirementRow(QStringLiteral("name"), QStringLiteral("Required"), true, QString(), m_theme));
    // The accepted type names are written out by hand here, so a change to what the import accepts
    // has to be repeated in this text.
    rows->addWidget(phoneCsvRequirementRow(QStringLiteral("measure type"), QStringLiteral("Required"), true,
                                           QStringLiteral("running_meter, item_quantity, liters, kilograms, square_meter"), m_theme));
    rows->addWidget(phoneCsvRequirementRow(QStringLiteral("description"), QStringLiteral("Optional"), false, QString(), m_theme));
    rows->addWidget(phoneCsvRequirementRow(QStringLiteral("min stock level"), QStringLiteral("Optional (default: 0)"), false, QString(), m_theme));

    auto *note = new TintedTile({.fill = colours::kWarningSoft, .radius = radius::k10}, m_theme);
    note->setObjectName(QStringLiteral("caseNote"));
    auto *noteRow = new QHBoxLayout(note);
    noteRow->setContentsMargins(space::k12, space::k10, space::k12, space::k10);
    noteRow->setSpacing(space::k8);
    // The tile has the same fill as the note around it, so only the icon stands out.
    auto *info = new TintedTile({.fill = colours::kWarningSoft, .radius = 0, .icon = materialIcons::kInfo, .iconColour = colours::kWarningInk, .iconSide = 16},
                                m_theme);
    info->setFixedSize(16, 16);
    // Aligned to the top so that the icon stays by the first line when the note wraps.
    noteRow->addWidget(info, 0, Qt::AlignTop);
    noteRow->addWidget(plainParagraph(QStringLiteral("caseNoteText"), QStringLiteral("Column names are case-insensitive and can be in any order"),
                                      type::caption(), m_theme, colours::kWarningInk),
                       1);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(space::k10);
    // Equal stretch factors share the width evenly between the two buttons, whatever the lengths
    // of their labels.
    buttons->addWidget(m_cancel, 1);
    buttons->addWidget(m_choose, 1);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(space::k20, space::k24, space::k20, space::k20);
    column->setSpacing(space::k12);
    column->addWidget(badge, 0, Qt::AlignHCenter);
    column->addWidget(title);
    // Comes on top of the column's regular spacing, setting the heading apart from the box; the
    // one before the buttons does the same for them.
    column->addSpacing(space::k4);
    column->addWidget(box);
    column->addWidget(note);
    column->addSpacing(space::k8);
    column->addLayout(buttons);
}

} // namespace oz
