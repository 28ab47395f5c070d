#pragma once
// The line icons of the sign-in, splash, onboarding and shell screens: our own 24-point drawings,
// stroked in any colour. Renderers are cached per icon and colour.
#include <QColor>
#include <QIcon>
#include <QRectF>

class QPainter;

namespace oz {

enum class AppIcon {
    Person, Envelope, Lock, Eye, EyeOff, Laptop, Phone, Check, Cross,
    Printer, Inventory, Receipt, Kanban,
    AddCircle, Compass, Building, Description, MailRead, Refresh, ArrowBack, ArrowForward,
    BarChart, FolderOpen, Assignment, Bank, Menu, MenuOpen, Pin, PinOff, Plus, Fullscreen,
    AdminPanel, ChevronDown, People, Checklist, PeopleOutline, Supervisor, Settings, Calendar,
    Keyboard, SignOut,
    Stop, Wrench, Block, Edit, RemoveCircle, Delete, Play, Swap,
    Shield, Palette, AccountTree, Truck, Badge, ManageAccounts, Upload, EllipsisCircle, MoreDots,
};

// Paints `icon` scaled into `bounds` (kept square, centred).
void paintAppIcon(QPainter &painter, AppIcon icon, const QRectF &bounds, const QColor &colour);
// Paints SVG stroke elements drawn on the same 24-point grid (`<path d="..."/>`): other icon
// sets of the kit draw through this, so every line icon has one stroke and one cache.
void paintLineDrawing(QPainter &painter, const char *lines, const QRectF &bounds, const QColor &colour);
// The icon as a QIcon of `side` logical pixels, for buttons and text fields.
[[nodiscard]] QIcon appIcon(AppIcon icon, const QColor &colour, int side);
[[nodiscard]] QIcon lineDrawingIcon(const char *lines, const QColor &colour, int side);

} // namespace oz
