#pragma once
// The designer's tasks sent back for revision, all of them, on a card headed by a pale red band
// with the replay icon, "Revision" and their number in a red pill.
#include "components/screen_theme.h"
#include "core/models/dashboard/minimal_overview.h"

#include <QWidget>

#include <vector>

namespace oz {

class DesignRevisionCard final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kBandHeight = 46;

    explicit DesignRevisionCard(const std::vector<TaskSummary> &tasks, ScreenTheme theme = {}, QWidget *parent = nullptr);

    [[nodiscard]] qint64 count() const { return m_count; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qint64 m_count;
    ScreenTheme m_theme;
};

} // namespace oz
