// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the game's start-up: a plain Qt window with one label and one push button.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Vadelume"), &window));
    layout->addWidget(new QPushButton(QStringLiteral("Começar"), &window));
    window.show();
    return app.exec();
}
