#pragma once
// A centred message in place of the report: a chart icon on a light tile, a heading, its lines
// and, when given, a button. The empty view (nothing taken out of stock in the period) and the
// failed first load are each one.
#include "components/screen_theme.h"
#include "core/models/material_reports.h"

#include <QStringList>
#include <QWidget>

#include <functional>

namespace oz {

class ReportsMessage final : public QWidget
{
    Q_OBJECT
public:
    struct Content {
        QRgb accent = 0;
        QRgb tile = 0;
        QString title;
        QStringList lines;
        QString buttonLabel; // none without
        std::function<void()> onButton;
    };

    ReportsMessage(const QString &objectName, const Content &content, ScreenTheme theme, QWidget *parent = nullptr);

    // The empty view for a period: "No consumption data" and what to do about it.
    [[nodiscard]] static Content emptyReports(ConsumptionPeriod period);
    // The first load failed with nothing held: the holder's error and "Try again".
    [[nodiscard]] static Content loadFailed(const QString &error, std::function<void()> retry);
};

} // namespace oz
