#include "ui/common/presentation.h"

#include "ui/common/design_scale.h"

#include <QApplication>
#include <QVariant>
#include <QWidget>

namespace tallivo {

namespace {

// Each widget keeps the size of its own font before the enlargement, so that
// turning Presentation off gives back exactly the size it had.
const char* const DesignPoints = "tallivoDesignPoints";

double applicationDesignPoints = 0.0;

} // namespace

bool Presentation()
{
    return FontEnlargement() != 1.0;
}

void SetPresentation(bool on)
{
    const double before = FontEnlargement();
    const double after = on ? PresentationEnlargement : 1.0;
    if (before == after)
        return;
    SetFontEnlargement(after);

    QFont application = QApplication::font();
    if (application.pointSizeF() > 0) {
        // Set anew by the program since the last change: take it as it is now.
        if (application.pointSizeF() != applicationDesignPoints * before)
            applicationDesignPoints = application.pointSizeF() / before;
        application.setPointSizeF(applicationDesignPoints * after);
        QApplication::setFont(application);
    }
    // A widget with a font of its own keeps it through the application's
    // change; the others take their parents' and follow on their own.
    for (QWidget* widget : QApplication::allWidgets()) {
        if (!widget->testAttribute(Qt::WA_SetFont))
            continue;
        QFont font = widget->font();
        if (font.pointSizeF() <= 0)
            continue;
        const QVariant stored = widget->property(DesignPoints);
        const double design = stored.isValid() && stored.toDouble() * before == font.pointSizeF()
                                  ? stored.toDouble()
                                  : font.pointSizeF() / before;
        widget->setProperty(DesignPoints, design);
        font.setPointSizeF(design * after);
        widget->setFont(font);
    }
    // A style sheet keeps the fonts it worked out for its widgets until it is set again.
    for (QWidget* widget : QApplication::allWidgets())
        if (!widget->styleSheet().isEmpty())
            widget->setStyleSheet(widget->styleSheet());
}

} // namespace tallivo
