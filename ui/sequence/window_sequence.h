#pragma once

class QString;

namespace tallivo {

// The run of the program: title, instructions, main window, farewell. Each
// opens its window maximized and wires it to the next one.
void OpenForm2();
void OpenForm3();
void OpenForm1();
void OpenForm4();

// Start-up with a lesson: straight to the main window, the title and
// instructions being for a fresh start, with the lesson open in it. One that
// cannot be opened is told, and the window stays as fresh.
void OpenLesson(const QString& path);

} // namespace tallivo
