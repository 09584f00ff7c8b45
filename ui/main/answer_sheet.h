#pragma once

#include "model/practice_exercise.h"

#include <QDate>
#include <QPageSize>
#include <QString>
#include <QStringList>

#include <expected>
#include <vector>

class QPagedPaintDevice;

namespace tallivo {

// One exercise on the teacher's answer sheet: its code (or what it is, for a
// lesson's own firm), the firm's inputs as the panel's captions word them,
// and every question with its exact answer.
struct AnswerSheetEntry {
    QString heading;
    QStringList inputs;
    struct Line {
        QString question;
        QString answer;
    };
    std::vector<Line> questions;
};

struct AnswerSheet {
    QString title;
    QDate date;
    std::vector<AnswerSheetEntry> entries;
};

// The entry of an exercise: "Code 23AJQG", or the lesson's exercise where it
// has no code; the captions at load, the price model with its typed texts,
// the capacity; each question's text and AnswerText.
AnswerSheetEntry AnswerSheetEntryOf(const Exercise& exercise);

// Paints the sheet on the device, which must be open for painting: the
// entries one after another, a page begun before an entry that does not fit
// in what is left of one (an entry longer than a page goes on over pages),
// every page numbered. Returns the number of pages, or 0 when the device
// could not be painted on.
int PaintAnswerSheet(QPagedPaintDevice& device, const AnswerSheet& sheet);

// Writes the sheet as a PDF at the path, whole or not at all; the failure is
// a sentence that names the file by its full path.
std::expected<int, QString> WriteAnswerSheetPdf(const QString& path, const AnswerSheet& sheet, const QPageSize& pageSize);

} // namespace tallivo
