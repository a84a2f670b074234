// The floor of start-up that bench/time_to_window.sh measures beside the program: a bare Qt
// Widgets window with the program's client size and dialog frame, always on top, shown and
// nothing else.

#include <QApplication>
#include <QWidget>

#include "window/form_layout.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // The frame of the program's form: caption, system menu and close button, on top.
    QWidget window(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                Qt::WindowStaysOnTopHint);
    window.setFixedSize(kClientWidth, kClientHeight);
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.show();
    return QApplication::exec();
}
