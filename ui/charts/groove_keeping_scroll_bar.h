#pragma once

#include <QPixmap>
#include <QScrollBar>

namespace tallivo {

// A scroll bar that keeps its groove and arrows, as the style paints them,
// from one paint to the next, and paints the slider over them anew: a scroll
// of the table moves the slider alone, while the style's groove may be a
// gradient the whole length of the bar. Under the mouse or pressed, or with
// the slider at an end, against an arrow, it paints as any scroll bar does.
class GrooveKeepingScrollBar : public QScrollBar {
    Q_OBJECT

public:
    explicit GrooveKeepingScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_groove;
    // What the groove and arrows were painted for: the style, the palette,
    // the size and the state.
    QString m_grooveKey;
};

} // namespace tallivo
