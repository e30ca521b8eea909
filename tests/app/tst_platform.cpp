// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

class tst_Platform : public QObject
{
    Q_OBJECT

private slots:
    void earlyLoadReadsTheFontConfiguration();
    void earlyLoadGoesAlongWithQtsFontDatabase();
};

// What the early load is for: the font configuration is read, and the fonts listed, before Qt
// asks. It is seen from outside through a configuration of the test's own (the system's, and a
// font folder of its own first) whose cache folder fontconfig fills as it lists that folder.
// Needs a process in which nothing has read the font configuration yet: the suite's first test.
void tst_Platform::earlyLoadReadsTheFontConfiguration()
{
#ifndef Q_OS_LINUX
    QSKIP("the early load reads fontconfig's configuration on Linux only");
#endif
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir root(dir.path());
    QVERIFY(root.mkdir(QStringLiteral("fonts")) && root.mkdir(QStringLiteral("cache")));
    QFile config(root.filePath(QStringLiteral("fonts.conf")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(
        QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig>\n"
                       "  <cachedir>%1</cachedir>\n  <dir>%2</dir>\n"
                       "  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
                       "</fontconfig>\n")
            .arg(root.filePath(QStringLiteral("cache")), root.filePath(QStringLiteral("fonts")))
            .toUtf8());
    config.close();
    qputenv("FONTCONFIG_FILE", QFile::encodeName(config.fileName()));
    const QDir cache(root.filePath(QStringLiteral("cache")));
    QVERIFY2(cache.isEmpty(), "nothing has read the font configuration yet");

    platform::EarlyLoad early;
    early.wait();
    QVERIFY2(!cache.isEmpty(), "the early load listed the fonts of the configuration");
}

// The early load runs beside Qt's own use of the font configuration; the font database Qt then
// fills is the system's, whichever of the two finished first.
void tst_Platform::earlyLoadGoesAlongWithQtsFontDatabase()
{
    int argc = 1;
    char name[] = "tst_platform";
    char *argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    platform::EarlyLoad early;
    const QStringList families = QFontDatabase::families();
    early.wait();
    early.wait(); // waiting again, and at the end, is harmless
    QVERIFY(!families.isEmpty());
    QVERIFY(QFontDatabase::families() == families);
}

QTEST_APPLESS_MAIN(tst_Platform)
#include "tst_platform.moc"
