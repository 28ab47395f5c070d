/*
 * Words the local-books banner from the upload's progress: without a value it makes the offer, and
 * a fraction of 0.426 reads "Uploading books… 43%".
 */
#include "accounting/src/ui/screens/setup/setup_activity.h"

#include <cmath>

namespace oz::accounting {

QString localBooksBannerText(const std::optional<double> &uploadProgress)
{
    if (!uploadProgress)
        return QStringLiteral("Books from an earlier version of Ozmira are saved on this computer. "
                              "Upload them instead of starting new books.");
    return QStringLiteral("Uploading books… %1%").arg(std::lround(*uploadProgress * 100));
}

} // namespace oz::accounting
