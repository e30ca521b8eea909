// SPDX-License-Identifier: GPL-3.0-or-later
// The game started where its window cannot open: over ssh, on a console, or with a Qt whose
// graphical side will not start.

#include <QProcess>
#include <QtTest>

class tst_Startup : public QObject
{
    Q_OBJECT

private slots:
    void saysWhyTheWindowCannotOpen_data();
    void saysWhyTheWindowCannotOpen();
};

namespace {

const QString noSession = QStringLiteral(
    "Vadelume: o jogo precisa de uma sessão gráfica (X11 ou Wayland) e não encontrou nenhuma.");
const QString libraryFailed = QStringLiteral(
    "Vadelume: a biblioteca gráfica do jogo (Qt) não conseguiu iniciar. Segue a mensagem do Qt:");

} // namespace

void tst_Startup::saysWhyTheWindowCannotOpen_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("firstLine");
    // Qt's own message follows; its wording is Qt's, but it names what it failed to start.
    QTest::addColumn<QString>("qtNames");

    QTest::newRow("no display at all") << QStringList{} << noSession << "xcb";
    QTest::newRow("an X display that does not answer")
        << QStringList{"DISPLAY=:9999"} << noSession << ":9999";
    QTest::newRow("Wayland asked for, and no compositor")
        << QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=vadelume-none"} << noSession
        << "wayland";
    QTest::newRow("a platform plugin that does not exist")
        << QStringList{"QT_QPA_PLATFORM=doesnotexist"} << libraryFailed << "doesnotexist";
    QTest::newRow("a plugin that does not exist, with a display that does not answer")
        << QStringList{"QT_QPA_PLATFORM=doesnotexist", "DISPLAY=:9999"} << libraryFailed
        << "doesnotexist";
}

void tst_Startup::saysWhyTheWindowCannotOpen()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, firstLine);
    QFETCH(QString, qtNames);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_MESSAGE_PATTERN"})
        env.remove(QString::fromLatin1(name));
    for (const QString &setting : environment)
        env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));

    QProcess game;
    game.setProcessEnvironment(env);
    game.start(QStringLiteral(VADELUME_EXECUTABLE), {});
    QVERIFY(game.waitForFinished(30000));
    QCOMPARE(game.exitStatus(), QProcess::NormalExit); // no abort, no core dump
    QCOMPARE(game.exitCode(), 1);
    QCOMPARE(game.readAllStandardOutput(), QByteArray());

    const QString error = QString::fromUtf8(game.readAllStandardError());
    QVERIFY2(error.endsWith(u'\n'), qPrintable(error));
    QCOMPARE(error.section(u'\n', 0, 0), firstLine);
    const QString fromQt = error.section(u'\n', 1).trimmed();
    QVERIFY2(fromQt.contains(qtNames), qPrintable(error));
    QVERIFY2(!fromQt.contains(QStringLiteral("Vadelume:")), qPrintable(error)); // said once
}

QTEST_GUILESS_MAIN(tst_Startup)
#include "tst_startup.moc"
