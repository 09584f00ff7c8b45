#pragma once

#include <QPixmap>
#include <QScrollBar>

namespace tallivo {

// A scroll bar that keeps its groove, as the style paints it, from one paint
// to the next, and paints the slider and the arrows over it anew: a scroll
// of the table moves the slider alone, while the style's groove may be a
// gradient the whole length of the bar. Under the mouse or pressed, it
// paints as any scroll bar does, hovered or sunken parts and all.
class GrooveKeepingScrollBar : public QScrollBar {
    Q_OBJECT

public:
    explicit GrooveKeepingScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_groove;
    // What the groove was painted for: the style, the palette, the size and
    // the state.
    QString m_grooveKey;
};

} // namespace tallivo
