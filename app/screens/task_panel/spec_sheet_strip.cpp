/*
 * Shows a caption, a hint and a flowing grid of sheet thumbs that ends in an add tile. Clicks on
 * the tile and the thumbs go out through the actions given at construction; the strip changes no
 * sheets itself. The owner answers by calling render with the new list, which rebuilds the thumbs
 * when the list differs from the one last shown.
 */
#include "screens/task_panel/spec_sheet_strip.h"

#include "components/flow_layout.h"
#include "components/hairline.h"
#include "components/plain_label.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/task_panel/add_spec_sheet_tile.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace oz {
namespace {

// The small "BETA" pill beside the caption.
class BetaPill final : public QWidget
{
public:
    explicit BetaPill(ScreenTheme theme) : m_theme(std::move(theme))
    {
        setObjectName(QStringLiteral("specSheetsBeta"));
        setFixedSize(34, 15);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_theme(colours::kPrimarySoft));
        // The radius is half the fixed height of 15, which makes both ends full half circles.
        painter.drawRoundedRect(QRectF(rect()), 7.5, 7.5);
        painter.setPen(m_theme(colours::kPrimary));
        painter.setFont(AppFonts::ui(8.5, 700));
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("BETA"));
    }

private:
    ScreenTheme m_theme;
};

} // namespace

// The flow layout starts without an owner and is taken over by the grid widget below. The add tile
// is placed in it at once, so a strip with no sheets is complete even before the first render.
SpecSheetStrip::SpecSheetStrip(Actions actions, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_actions(std::move(actions)), m_theme(std::move(theme)), m_flow(new FlowLayout(space::k8, space::k8)),
      m_addTile(new AddSpecSheetTile(m_theme))
{
    setObjectName(QStringLiteral("specSheetStrip"));
    connect(m_addTile, &QAbstractButton::clicked, this, [this] {
        // Clicks are ignored while a pick is under way, so a second one cannot be started from the
        // tile.
        if (!m_addTile->isPicking() && m_actions.pick)
            m_actions.pick();
    });
    QFont captionFont = AppFonts::ui(10.5, 700);
    captionFont.setLetterSpacing(QFont::AbsoluteSpacing, 0.4);
    auto *head = new QHBoxLayout;
    head->setContentsMargins(0, 0, 0, 0);
    head->setSpacing(space::k6);
    head->addWidget(plainLineLabel(QStringLiteral("specSheetsCaption"), QStringLiteral("SPEC SHEETS"), captionFont, m_theme, colours::kInkFaint));
    head->addWidget(new BetaPill(m_theme));
    head->addStretch(1);
    QLabel *hint = plainParagraph(QStringLiteral("specSheetsHint"),
                              QStringLiteral("Upload a spec sheet or reference photo \u2013 sizes are pulled out automatically."),
                              AppFonts::ui(11.5, 400), m_theme, colours::kInkMuted);
    auto *grid = new QWidget;
    grid->setLayout(m_flow);
    m_flow->setContentsMargins(0, 0, 0, 0);
    m_flow->addWidget(m_addTile);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k6);
    column->addLayout(head);
    column->addWidget(hint);
    column->addWidget(grid);
    column->addSpacing(space::k4);
    column->addWidget(hairline(colours::kBorder, m_theme));
}

void SpecSheetStrip::render(const std::vector<TaskAttachment> &sheets, bool picking)
{
    // This comes before the early return because picking can start or end while the list stays the
    // same.
    m_addTile->setPicking(picking);
    if (sheets == m_shown)
        return;
    m_shown = sheets;
    // Few sheets, each a new thumb whenever the list changes: a thumb shows one state of its sheet.
    for (SpecSheetThumb *thumb : m_thumbs) {
        m_flow->removeWidget(thumb);
        // Deletion waits for the event loop, so without hiding it the old thumb would stay visible
        // over the new ones until then.
        thumb->hide();
        thumb->deleteLater(); // it may be the thumb whose delete button led here
    }
    m_thumbs.clear();
    // The tile is taken out and added again after the new thumbs, which keeps it last in the flow.
    m_flow->removeWidget(m_addTile);
    for (std::size_t position = 0; position < sheets.size(); ++position) {
        const TaskAttachment &sheet = sheets[position];
        // The callbacks hold their own copy of the sheet, since the list passed in may be gone by
        // the time a thumb is clicked. Open and remove look up the strip's actions at the click
        // and do nothing when none is set.
        auto *thumb = new SpecSheetThumb(sheet, int(position),
                                         {.open = [this, sheet] { if (m_actions.open) m_actions.open(sheet); },
                                          .remove = [this, sheet] { if (m_actions.remove) m_actions.remove(sheet); },
                                          .loadImage = m_actions.loadImage},
                                         m_theme);
        m_flow->addWidget(thumb);
        m_thumbs.push_back(thumb);
    }
    m_flow->addWidget(m_addTile);
}

} // namespace oz
