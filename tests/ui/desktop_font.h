#pragma once

// The desktop's font while a test runs, as the program reads it at start-up;
// the one before comes back at the end.

#include "ui/common/design_scale.h"

#include <QApplication>
#include <QFont>

namespace tallivo::testing {

class DesktopFont {
public:
    explicit DesktopFont(double points)
    {
        QFont font = m_saved;
        font.setPointSizeF(points);
        QApplication::setFont(font);
        SetSystemFontSize(points);
    }
    ~DesktopFont()
    {
        QApplication::setFont(m_saved);
        SetSystemFontSize(m_saved.pointSizeF());
    }
    DesktopFont(const DesktopFont&) = delete;
    DesktopFont& operator=(const DesktopFont&) = delete;

private:
    const QFont m_saved = QApplication::font();
};

} // namespace tallivo::testing
