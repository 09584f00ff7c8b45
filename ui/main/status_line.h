#pragma once

#include <QLabel>

namespace tallivo {

// One line under the charts that tells why a live change could not be
// drawn. A sentence longer than the line (one naming a pasted page) is cut
// with an ellipsis; the whole of it is the line's tooltip and accessible name.
class StatusLine : public QLabel {
    Q_OBJECT

public:
    explicit StatusLine(QWidget* parent = nullptr);

    void setMessage(const QString& message);
    QString message() const { return m_message; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void keepOneLine();
    void fit();

    QString m_message;
};

} // namespace tallivo
