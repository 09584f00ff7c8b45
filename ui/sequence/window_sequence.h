#pragma once

namespace tallivo {

// The run of the program: title, instructions, main window, farewell. Each
// opens its window maximized and wires it to the next one.
void OpenForm2();
void OpenForm3();
void OpenForm1();
void OpenForm4();

} // namespace tallivo
