// SPDX-License-Identifier: GPL-3.0-or-later
// Qt started as the game starts it, without the game's check: what Qt itself prints when it
// cannot start, for tst_startup to compare the game's replay with.

#include <QGuiApplication>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    return 0;
}
