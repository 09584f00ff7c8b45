#pragma once

#include <QRect>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QTimer;

namespace tallivo {

class DesignPicture;

// A window of the sequence that moves on once, after its timer or at the first
// click of the left button (pressed and released on the window); whatever
// triggers the move again has no further effect.
class SequenceWindow : public QWidget {
    Q_OBJECT

public:
    QTimer* Timer1;

protected:
    SequenceWindow(const char* name, const QString& caption, const QColor& background, int timerMilliseconds,
                   std::function<void()> onward);
    // Shows what comes next and closes this window, the first time only.
    void advance();

    // The window's texts for a screen reader.
    void announce(const QStringList& texts);

    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> m_onward;
    bool m_advanced = false;
    bool m_pressed = false;
};

// The title window.
class Form2 : public SequenceWindow {
    Q_OBJECT

public:
    explicit Form2(std::function<void()> openInstructions);
    static constexpr QRect DesignTwips{1665, 900, 11625, 5820};

    DesignPicture* Picture1;
    QLabel* Label1;
    QLabel* Label2;
};

// The instructions window: seven short texts on the model.
class Form3 : public SequenceWindow {
    Q_OBJECT

public:
    explicit Form3(std::function<void()> openMainWindow);
    static constexpr QRect DesignTwips{180, 600, 8565, 7845};

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QPushButton* Command1;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The farewell window, which ends the program.
class Form4 : public SequenceWindow {
    Q_OBJECT

public:
    explicit Form4(std::function<void()> endProgram);
    static constexpr QRect DesignTwips{3045, 1125, 7365, 5820};

    DesignPicture* Picture1;
    DesignPicture* Picture2;
};

} // namespace tallivo
