#pragma once
// One print machine of the organization: status, the task it prints, work time, finished jobs
// and its place on the floor plan. The status getters give every screen the same label, colours
// and icon. The state holder changes the current job and the floor position in place.
#include "core/models/record_color.h"
#include "core/wire/date_time.h"
#include "enums/printer_status.h"

#include <toolkit/json/json.h>
#include <toolkit/json/json_node.h>

#include <QtCore/QString>

#include <optional>

namespace oz {

class Printer final
{
public:
    [[nodiscard]] static Printer fromJson(const tk::JsonNode &json);
    // Leaves out the current job, the work minutes and the job count.
    [[nodiscard]] tk::Json toJson() const;

    // Takes the job and makes the printer active; std::runtime_error "Printer is already
    // assigned to a job." when it has one, changing nothing.
    void assignJob(int taskId);
    void unassignJob();
    void setFloorPosition(double x, double y);

    [[nodiscard]] std::optional<int> currentJobId() const { return m_currentJobId; }
    [[nodiscard]] bool isBusy() const { return m_currentJobId.has_value(); }
    [[nodiscard]] bool isActive() const { return status == PrinterStatus::active; }
    [[nodiscard]] bool isAvailable() const { return isActive() && !isBusy(); }
    [[nodiscard]] QString statusName() const;
    [[nodiscard]] QString statusLabel() const;
    [[nodiscard]] RecordColor statusColor() const;
    [[nodiscard]] RecordColor statusBackgroundColor() const;
    [[nodiscard]] QString statusIcon() const; // a material icon name

    QString id;
    QString name;
    QString nickname;
    std::optional<QString> location;
    PrinterStatus status = PrinterStatus::active;
    int completedJobs = 0;
    std::optional<double> floorX;
    std::optional<double> floorY;
    std::optional<double> maxWidth;
    std::optional<double> printSpeed;
    DateTime createdAt;
    int workMinutes = 0;

    friend bool operator==(const Printer &, const Printer &) = default;

private:
    std::optional<int> m_currentJobId;
};

} // namespace oz
