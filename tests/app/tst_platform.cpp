// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform.h"

#include <QFontDatabase>
#include <QtTest>

class tst_Platform : public QObject
{
    Q_OBJECT

private slots:
    void earlyLoadGoesAlongWithQtsFontDatabase();
};

// The early load runs beside Qt's own use of the font configuration; the font database Qt then
// fills is the system's, whichever of the two finished first.
void tst_Platform::earlyLoadGoesAlongWithQtsFontDatabase()
{
    platform::EarlyLoad early;
    const QStringList families = QFontDatabase::families();
    early.wait();
    early.wait(); // waiting again, and at the end, is harmless
    QVERIFY(!families.isEmpty());
    QVERIFY(QFontDatabase::families() == families);
}

QTEST_MAIN(tst_Platform)
#include "tst_platform.moc"
