// Times the whole click of the calculate button offscreen, with one rendered
// frame of a 1920 x 1080 window, at three capacities. What a calculation costs
// should follow the pixels on screen, not the number of rows.

#include "bench_timing.h"
#include "ui/main/form1.h"

#include <QApplication>
#include <QCheckBox>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include <cstdio>

using namespace tallivo;

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));

    Form1 form;
    form.resize(1920, 1080);
    form.show();
    form.mnuprofit->trigger();
    form.Option2->click();
    form.Check1->click();
    QApplication::processEvents();

    double first = 0;
    double last = 0;
    for (const int capacity : {20, 1000, 32767}) {
        form.capacity = std::int16_t(capacity);
        const int repeats = capacity <= 1000 ? 40 : 15;
        const double calculate = bench::MedianMicroseconds(repeats, [&] {
            form.Command1->click();
            QApplication::processEvents();
        }) / 1000.0;
        const double frame = bench::MedianMicroseconds(repeats, [&] { form.grab(); }) / 1000.0;
        const double both = bench::MedianMicroseconds(repeats, [&] {
            form.Command1->click();
            QApplication::processEvents();
            form.grab();
        }) / 1000.0;
        std::printf("calculate at Q=%d: %.2f ms\n", capacity, calculate);
        std::printf("frame at Q=%d: %.2f ms\n", capacity, frame);
        std::printf("calculate+frame at Q=%d: %.2f ms\n", capacity, both);
        if (capacity == 20)
            first = both;
        last = both;
    }
    std::printf("growth 32767/20: %.2f\n", last / first);
    return 0;
}
