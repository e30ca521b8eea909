// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the game's start-up: a plain Qt window of the game's size with one label and
// one push button, where the game shows its text and its first button and with the same texts,
// placed by hand as the game places them, in the platform's font as it comes: nothing is
// measured before the window maps.
#include "texts.h"
#include "twips.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(texts::kWindowCaption.toString());
    const auto pixels = [&window](const Twips &place) {
        return place.toPixels(window.logicalDpiX(), window.logicalDpiY());
    };
    // The game's client area, its text label and its first button (app/frmMain.cpp).
    window.setFixedSize(pixels({0, 0, 5895, 3960}).size());
    auto *label = new QLabel(texts::kWelcome.toString(), &window);
    label->setGeometry(pixels({2520, 600, 3255, 2775}));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    auto *button = new QPushButton(texts::kCaptionStart.toString(), &window);
    button->setGeometry(pixels({3240, 3480, 1215, 375}));
    window.show();
    return app.exec();
}
