#pragma once
// What a batch's note tag says of it: a bordered card captioned "BATCH INFO" with a row for
// each value the tag holds, in the order supplier, reference, cost per unit and expiry; the
// expiry is red once passed (" · Expired"), amber within 90 days (" · Expiring soon") and green
// otherwise, as of the moment the card is rendered. A tag without any of them shows nothing.
#include "components/screen_theme.h"
#include "screens/materials/stock_note_tags.h"

#include <QWidget>

#include <vector>

namespace oz {

class BatchMetaCard final : public QWidget
{
    Q_OBJECT
public:
    struct Row {
        const char *icon = nullptr;
        QString label;
        QString value;
        QString suffix;
        QRgb colour = 0; // none: the value in slate, the suffix in grey
        bool monospaced = false;
    };

    BatchMetaCard(const BatchMeta &meta, const QString &unit, ScreenTheme theme, QWidget *parent = nullptr);

    // The rows as rendered now, for tests.
    [[nodiscard]] const std::vector<Row> &rows() const { return m_rows; }

    [[nodiscard]] static std::vector<Row> rowsOf(const BatchMeta &meta, const QString &unit, const DateTime &now);

private:
    std::vector<Row> m_rows;
};

} // namespace oz
