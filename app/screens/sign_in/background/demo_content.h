#pragma once
// The fixed demo content of the sign-in backdrop's showcase: invented clients, the sample board
// and the printer. Nothing here is loaded or belongs to a user.
#include <QRgb>
#include <QString>

#include <array>

namespace oz::demo {

struct Priority {
    QString label;
    QRgb colour;
};

struct SampleTask {
    QString title;
    QString label;  // client or project
    QRgb dot;       // used as it is, not toned
    int priority;   // index into kPriorities
};

struct Lane {
    QString name;
    QRgb stage;
    std::array<SampleTask, 2> tasks;
};

inline const QString kBakery = QStringLiteral("Crumb & Co. Bakery");
inline const QString kLogisticsFirm = QStringLiteral("Northway Freight");
inline const QString kCafe = QStringLiteral("Café Amberleaf");
inline const QString kPrinterModel = QStringLiteral("Vantor JX-1600");

// The stage palette: slate, violet, amber, emerald, blue.
inline constexpr std::array<QRgb, 5> kStages = {0xFF94A3B8, 0xFF8B5CF6, 0xFFF59E0B, 0xFF10B981, 0xFF2563EB};

inline const std::array<Priority, 3> kPriorities = {{
    {QStringLiteral("Normal"), 0xFF64748B},
    {QStringLiteral("High"), 0xFFF59E0B},
    {QStringLiteral("Urgent"), 0xFFEF4444},
}};

inline const std::array<Lane, 3> kLanes = {{
    {QStringLiteral("Designing"), kStages[1],
     {{{QStringLiteral("Shopfront fascia"), kBakery, 0xFF10B981, 1},
       {QStringLiteral("Roll-up banners ×4"), QStringLiteral("Spring Campaign"), 0xFF2563EB, 0}}}},
    {QStringLiteral("Awaiting Approval"), kStages[2],
     {{{QStringLiteral("Van wrap – Unit 02"), kLogisticsFirm, 0xFFEF4444, 2},
       {QStringLiteral("Menu boards"), kCafe, 0xFF8B5CF6, 0}}}},
    {QStringLiteral("Printing"), kStages[4],
     {{{QStringLiteral("Window vinyl"), QStringLiteral("Spring Campaign"), 0xFF2563EB, 1},
       {QStringLiteral("Event backdrop"), QStringLiteral("Expo Hall B"), 0xFFF59E0B, 0}}}},
}};

} // namespace oz::demo
