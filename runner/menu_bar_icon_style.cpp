/*
 * Replaces the pictures of two standard icons and hands the rest to the base style. standardIcon()
 * returns a QIcon around a ChevronEngine that holds just a name and a list of sizes. Painting and
 * size queries all go through icon(), which reads the pictures the first time and keeps them in
 * that engine.
 */
#include "runner/menu_bar_icon_style.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QStyleOption>

#include <optional>
#include <utility>
#include <vector>

namespace {

// One chevron, read from the base style's own pictures when it is first drawn or measured: the
// buttons show only when entries overflow, so most runs never read them. Read as PNG, which the
// files are, without asking the image plug-ins first.
class ChevronEngine final : public QIconEngine
{
public:
    ChevronEngine(QString name, std::vector<int> sizes) : m_name(std::move(name)), m_sizes(std::move(sizes)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    // A clone made after the first read carries the pictures along; one made earlier reads them
    // for itself.
    QIconEngine *clone() const override { return new ChevronEngine(*this); }
    QString key() const override { return QStringLiteral("ChevronEngine"); }

private:
    const QIcon &icon()
    {
        // The optional tells "not read yet" from "read without result": a picture that fails to
        // read adds nothing to the icon and is not tried again.
        if (!m_icon) {
            m_icon.emplace();
            for (const int size : m_sizes) {
                // The name "h-rtl" with size 16 gives toolbar-ext-h-rtl-16.png.
                QImageReader reader(
                    QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-%1-%2.png").arg(m_name).arg(size),
                    "png");
                reader.setAutoDetectImageFormat(false);
                m_icon->addPixmap(QPixmap::fromImage(reader.read()));
            }
        }
        return *m_icon;
    }

    QString m_name;
    std::vector<int> m_sizes;
    std::optional<QIcon> m_icon;
};

} // namespace

MenuBarIconStyle::MenuBarIconStyle(QStyle *base) : QProxyStyle(base) {}

QIcon MenuBarIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option, const QWidget *widget) const
{
    // Without an option there is no direction to take from the caller, so the application's
    // decides. Only the horizontal chevron depends on it.
    const bool rightToLeft = option ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
    switch (standardIcon) {
    case SP_ToolBarHorizontalExtensionButton:
        return QIcon(new ChevronEngine(rightToLeft ? QStringLiteral("h-rtl") : QStringLiteral("h"), {8, 16, 32}));
    case SP_ToolBarVerticalExtensionButton: return QIcon(new ChevronEngine(QStringLiteral("v"), {5, 10, 20}));
    default: return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
}
