// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the game's start-up: a plain Qt window of the game's size with one label and
// one push button, where the game shows its text and its first button and with the same texts,
// placed by hand as the game places them, in the platform's font as it comes: nothing is
// measured before the window maps.
#include "layout.h"
#include "qtext.h"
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
    namespace layout = game::layout;
    namespace texts = game::texts;
    window.setWindowTitle(qtext(texts::kWindowCaption));
    const auto pixels = [&window](const layout::Place &place) {
        return toPixels(place, window.logicalDpiX(), window.logicalDpiY());
    };
    // The game's client area, its text label and its first button.
    window.setFixedSize(pixels(layout::kClientArea).size());
    auto *label = new QLabel(qtext(texts::kWelcome), &window);
    label->setGeometry(pixels(layout::kTextPlace));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    auto *button = new QPushButton(qtext(texts::kCaptionStart), &window);
    button->setGeometry(pixels(layout::kRegistrarPlace));
    window.show();
    return app.exec();
}
