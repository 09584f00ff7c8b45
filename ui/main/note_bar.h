#pragma once

#include <QFrame>
#include <QStringList>

class QFont;
class QLabel;
class QScrollArea;
class QToolButton;

namespace tallivo {

class LessonDocument;

// The note broken into the lines it takes at `width` pixels in `font`: at
// word boundaries, anywhere in a word longer than a line, and at each line
// break of the note's own.
QStringList WrappedNoteLines(const QString& note, const QFont& font, int width);

// The lesson's note above the charts, for the class to read: hidden while the
// note is empty, shown whole up to three lines, and a longer one folded to
// three, the last ending in an ellipsis. Its button (or Alt+N) unfolds the
// rest, which scrolls beyond ten lines or a quarter of the window's height,
// and folds it again. A lesson opened starts folded. It follows the lesson's
// note; Presentation enlarges it with the window's fonts.
class NoteBar : public QFrame {
    Q_OBJECT

public:
    NoteBar(const LessonDocument* document, QWidget* parent);

    static constexpr int FoldedLines = 3;
    static constexpr int UnfoldedLines = 10;

    bool folded() const { return m_folded; }

    QScrollArea* noteScroll;
    QLabel* noteText;
    // Shown only while the note is longer than the folded lines.
    QToolButton* noteToggle;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showNote();
    void documentLessonReplaced();
    void noteToggleClick(bool checked);
    // The lines shown, for the note, the fold and the width as they are now.
    void fit();
    void fitTo(int width);

    const LessonDocument* m_document;
    bool m_folded = true;
    bool m_fitting = false;
};

} // namespace tallivo
