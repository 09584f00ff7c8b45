#pragma once

#include "model/cost_tables.h"

#include <QLabel>
#include <QString>

namespace tallivo {

// Which handling wrote a formula caption last decides its wording: the
// wordings differ in what the class reads (a blank after "=", the brackets).
enum class CaptionWording {
    AtLoad,
    // After a change of any Text2 field.
    AfterVariableInput,
    // After a change of the caption's own exponent (Text3 for Y, Text4 for Z).
    AfterExponent,
};

// The wording in force of each caption that has more than one; the fixed
// cost's caption has one wording. The X caption has no exponent.
struct CaptionWordings {
    CaptionWording x = CaptionWording::AtLoad;
    CaptionWording y = CaptionWording::AtLoad;
    CaptionWording z = CaptionWording::AtLoad;
};

// The four formula captions: Label8, Label20, Label21 and Label22; and the
// taxes' two, Label25 and Label26.
struct FormulaCaptionTexts {
    QString fixed, x, y, z;
    QString lumpSumTax, perUnitTax;
};

// The captions of the fields' texts in the given wordings, each text inserted
// as typed. The panel writes these, and a handout prints those of the
// calculation it shows, so that the two read alike.
FormulaCaptionTexts FormulaCaptions(const ParameterTexts& texts, const CaptionWordings& wordings);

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
