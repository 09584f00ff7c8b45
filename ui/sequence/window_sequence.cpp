/*
 * The order of the windows is set here: each form receives its successor as a callback, so
 * changing the sequence means changing these functions.
 */
#include "ui/sequence/window_sequence.h"

#include "ui/common/design_scale.h"
#include "ui/main/form1.h"
#include "ui/sequence/sequence_windows.h"

#include <QApplication>

namespace tallivo {

void OpenForm2()
{
    ShowMaximized(new Form2(&OpenForm3), Form2::DesignTwips);
}

void OpenForm3()
{
    ShowMaximized(new Form3(&OpenForm1), Form3::DesignTwips);
}

void OpenForm1()
{
    ShowMaximized(new Form1(&OpenForm4), Form1::DesignTwips);
}

void OpenLesson(const QString& path)
{
    auto* form = new Form1(&OpenForm4);
    ShowMaximized(form, Form1::DesignTwips);
    // Runs once the window is showing, so a lesson that fails to open still leaves a main window
    // up.
    form->openLesson(path);
}

// Both OpenForm1 and OpenLesson hand this on, so either start leads to the same farewell.
void OpenForm4()
{
    // Ending the program closes every window at once.
    ShowMaximized(new Form4([] { QCoreApplication::quit(); }), Form4::DesignTwips);
}

} // namespace tallivo
