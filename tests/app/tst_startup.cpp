// SPDX-License-Identifier: GPL-3.0-or-later
// The game started where its window cannot open: over ssh, on a console, or with a Qt whose
// graphical side will not start.

#include <QDir>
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

struct Run {
    QProcess::ExitStatus exitStatus;
    int exitCode;
    QByteArray out;
    QString error;
};

Run run(const QString &program, const QStringList &arguments, const QProcessEnvironment &env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        qFatal("%s did not end", qPrintable(program));
    return {process.exitStatus(), process.exitCode(), process.readAllStandardOutput(),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

void tst_Startup::saysWhyTheWindowCannotOpen_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("firstLine");
    // Qt's own message follows; its wording is Qt's, but it names what it failed to start.
    QTest::addColumn<QString>("qtNames");

    QTest::newRow("no display at all") << QStringList{} << QStringList{} << noSession << "xcb";
    QTest::newRow("an X display that does not answer")
        << QStringList{"DISPLAY=:9999"} << QStringList{} << noSession << ":9999";
    QTest::newRow("-display, one that does not answer")
        << QStringList{} << QStringList{"-display", ":9999"} << noSession << ":9999";
    const QString runtimeDir = QStringLiteral("XDG_RUNTIME_DIR=") + QDir::tempPath();
    QTest::newRow("Wayland asked for, and no compositor")
        << QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=vadelume-none", runtimeDir}
        << QStringList{} << noSession << "wayland";
    QTest::newRow("-platform wayland, and no compositor")
        << QStringList{"WAYLAND_DISPLAY=vadelume-none", runtimeDir}
        << QStringList{"-platform", "wayland"} << noSession << "wayland";
    // libwayland, where Qt's Wayland plugin is installed, says so itself before the game does.
    QTest::newRow("Wayland asked for, and no runtime folder")
        << QStringList{"QT_QPA_PLATFORM=wayland"} << QStringList{} << noSession << "wayland";
    QTest::newRow("a platform plugin that does not exist")
        << QStringList{"QT_QPA_PLATFORM=doesnotexist"} << QStringList{} << libraryFailed
        << "doesnotexist";
    QTest::newRow("a plugin that does not exist, with a display that does not answer")
        << QStringList{"QT_QPA_PLATFORM=doesnotexist", "DISPLAY=:9999"} << QStringList{}
        << libraryFailed << "doesnotexist";
    // The command line's platform is the one Qt tries, whatever QT_QPA_PLATFORM says.
    QTest::newRow("-platform, one that does not exist")
        << QStringList{"QT_QPA_PLATFORM=xcb"} << QStringList{"-platform", "doesnotexist"}
        << libraryFailed << "doesnotexist";
}

void tst_Startup::saysWhyTheWindowCannotOpen()
{
    QFETCH(QStringList, environment);
    QFETCH(QStringList, arguments);
    QFETCH(QString, firstLine);
    QFETCH(QString, qtNames);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name :
         {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "QT_QPA_PLATFORM", "QT_MESSAGE_PATTERN"})
        env.remove(QString::fromLatin1(name));
    for (const QString &setting : environment)
        env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));

    const Run game = run(QStringLiteral(VADELUME_EXECUTABLE), arguments, env);
    QCOMPARE(game.exitStatus, QProcess::NormalExit); // no abort, no core dump
    QCOMPARE(game.exitCode, 1);
    QCOMPARE(game.out, QByteArray());
    QVERIFY2(game.error.endsWith(u'\n'), qPrintable(game.error));

    // The game's line comes first of what Qt's side says, once; the libraries beneath Qt write
    // straight to the terminal, before it.
    QStringList lines = game.error.split(u'\n');
    const qsizetype own = lines.indexOf(firstLine);
    QVERIFY2(own >= 0, qPrintable(game.error));
    lines.removeAt(own);
    const QString others = lines.join(u'\n');
    QVERIFY2(!others.contains(QStringLiteral("Vadelume:")), qPrintable(game.error));
    QVERIFY2(QStringList(lines.mid(own)).join(u'\n').contains(qtNames), qPrintable(game.error));

    // Apart from its own line, the game prints what Qt alone prints; with no session, Qt's
    // reason without its last word, which says to reinstall the game.
    const Run alone = run(QStringLiteral(QT_ALONE_EXECUTABLE), arguments, env);
    QCOMPARE(alone.exitStatus, QProcess::CrashExit); // Qt aborts
    if (firstLine == noSession) {
        QVERIFY2(alone.error.startsWith(others), qPrintable(others));
        QVERIFY2(alone.error.contains(u"Reinstalling"), qPrintable(alone.error));
        QVERIFY2(!others.contains(u"Reinstalling"), qPrintable(others));
    } else {
        QCOMPARE(others, alone.error);
    }
}

QTEST_GUILESS_MAIN(tst_Startup)
#include "tst_startup.moc"
