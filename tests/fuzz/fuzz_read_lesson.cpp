// The lesson reader on arbitrary bytes: it never crashes, and it gives either
// a lesson, which is written within the limit and read back equal, or a
// failure that says what is wrong.

#include "model/lesson_file.h"
#include "table_invariants.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tallivo;
    const auto lesson = ReadLesson(QByteArrayView(data, qsizetype(size)));
    if (!lesson) {
        fuzz::Check(!lesson.error().message.isEmpty(), "a failure without a message");
        fuzz::Check(lesson.error().fault != LessonFault::NotJson || (lesson.error().line >= 1 && lesson.error().column >= 1),
                    "a JSON failure without its line and column");
        return 0;
    }
    fuzz::Check(lesson->capacity >= 1, "a lesson with a capacity below 1");
    fuzz::Check(!lesson->markerQuantity || (*lesson->markerQuantity >= 0 && *lesson->markerQuantity <= lesson->capacity),
                "a marker outside 0 to the capacity");
    const auto written = WriteLesson(*lesson);
    // A lesson read is written back, unless its note is longer than a note
    // may now be (an earlier version kept no room): then it is told.
    if (LessonTextBytes(lesson->note) > LessonMaxNoteBytes()) {
        fuzz::Check(!written && written.error().fault == LessonFault::TooLarge && written.error().part == "note",
                    "a note over its room written");
        return 0;
    }
    fuzz::Check(written.has_value(), "a lesson read that the writer refuses");
    fuzz::Check(written->size() <= LessonMaxBytes, "a lesson written larger than a lesson may be");
    // The note's count is the writer's: the same lesson without its note is that much shorter.
    Lesson withoutNote = *lesson;
    withoutNote.note.clear();
    fuzz::Check(written->size() - WriteLesson(withoutNote)->size() == LessonTextBytes(lesson->note),
                "a note whose bytes are not counted as written");
    const auto again = ReadLesson(*written);
    fuzz::Check(again.has_value(), "a written lesson that cannot be read back");
    fuzz::Check(*again == *lesson, "a lesson that reads back different");
    return 0;
}
