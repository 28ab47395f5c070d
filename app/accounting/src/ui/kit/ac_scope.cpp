#include "accounting/src/ui/kit/ac_scope.h"

#include <QObject>
#include <QWidget>

namespace oz::accounting {
namespace {

// The mark: a child object of the module's page that holds the Ref.
class ScopeMark final : public QObject
{
public:
    ScopeMark(tk::Ref ref, QObject *parent) : QObject(parent), ref(std::move(ref)) {}

    tk::Ref ref;
};

} // namespace

void setAcScope(QWidget *root, tk::Ref ref)
{
    new ScopeMark(std::move(ref), root);
}

std::optional<tk::Ref> acScopeOf(const QWidget *context)
{
    for (const QWidget *each = context; each; each = each->parentWidget()) {
        for (QObject *child : each->children())
            if (const auto *mark = dynamic_cast<ScopeMark *>(child))
                return mark->ref;
    }
    return std::nullopt;
}

} // namespace oz::accounting
