#pragma once

#include <QLabel>

namespace tallivo {

// A formula caption of the panel. It shows what was typed, wrapped, in at
// most three lines: a longer text (a pasted page) is cut at the end of the
// third line with an ellipsis, so that no edit waits for a page to be laid out.
class FormulaCaption : public QLabel {
    Q_OBJECT

public:
    static constexpr int MaximumLines = 3;

    explicit FormulaCaption(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    // The whole caption, as composed; text() is what fits.
    QString caption() const { return m_caption; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fit();

    QString m_caption;
};

} // namespace tallivo
