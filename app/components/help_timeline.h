#pragma once
// Explains the project timeline where a project has no progress entries yet: an information
// mark, a heading, a picture of a timeline and one sentence, centred. No arguments, no state.
#include <QWidget>

namespace oz {

class HelpTimeline final : public QWidget
{
public:
    static inline const QString kPicture = QStringLiteral("assets/images/help_timeline.png");

    explicit HelpTimeline(QWidget *parent = nullptr);
};

} // namespace oz
