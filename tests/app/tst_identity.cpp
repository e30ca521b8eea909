// SPDX-License-Identifier: GPL-3.0-or-later
#include "identity.h"

#include <QtTest>

// The identity this release carries, written out. Everything else that names it is generated from
// project() and compared with the build; here the build is compared with what was meant, so a
// wrong value in project() cannot pass unnoticed. A release changes this table on purpose.
class tst_Identity : public QObject
{
    Q_OBJECT

private slots:
    void isTheReleasedOne_data();
    void isTheReleasedOne();
};

void tst_Identity::isTheReleasedOne_data()
{
    QTest::addColumn<QString>("built");
    QTest::addColumn<QString>("released");
    QTest::newRow("version") << QString::fromUtf8(identity::kVersion) << QStringLiteral("1.0.0.1");
    QTest::newRow("version as text")
        << QString::fromUtf8(identity::kVersionText) << QStringLiteral("1.00.0001");
    QTest::newRow("description") << QString::fromUtf8(identity::kDescription)
                                 << QStringLiteral("Jogo de Advinhação por oráculo.");
    QTest::newRow("product and internal name")
        << QString::fromUtf8(identity::kName) << QStringLiteral("Vadelume");
    QTest::newRow("executable") << QStringLiteral(VADELUME_EXECUTABLE_NAME)
                                << QStringLiteral("Vadelume");
}

void tst_Identity::isTheReleasedOne()
{
    QFETCH(QString, built);
    QFETCH(QString, released);
    QCOMPARE(built, released);
}

QTEST_MAIN(tst_Identity)
#include "tst_identity.moc"
