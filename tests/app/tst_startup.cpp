// SPDX-License-Identifier: GPL-3.0-or-later
// The game started where there is no window system to show it on: over ssh, on a console.

#include <QProcess>
#include <QtTest>

class tst_Startup : public QObject
{
    Q_OBJECT

private slots:
    void saysWhyWithoutAGraphicalSession_data();
    void saysWhyWithoutAGraphicalSession();
};

void tst_Startup::saysWhyWithoutAGraphicalSession_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::newRow("no display at all") << QStringList{};
    QTest::newRow("an X display that does not answer") << QStringList{"DISPLAY=:9999"};
    QTest::newRow("Wayland asked for, and no compositor")
        << QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=vadelume-none"};
}

void tst_Startup::saysWhyWithoutAGraphicalSession()
{
    QFETCH(QStringList, environment);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    for (const QString &setting : environment)
        env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));

    QProcess game;
    game.setProcessEnvironment(env);
    game.start(QStringLiteral(VADELUME_EXECUTABLE), {});
    QVERIFY(game.waitForFinished(30000));
    QCOMPARE(game.exitStatus(), QProcess::NormalExit); // no abort, no core dump
    QCOMPARE(game.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(game.readAllStandardError()),
             QStringLiteral("Vadelume: o jogo precisa de uma sessão gráfica (X11 ou Wayland) e "
                            "não encontrou nenhuma.\n"));
    QCOMPARE(game.readAllStandardOutput(), QByteArray());
}

QTEST_GUILESS_MAIN(tst_Startup)
#include "tst_startup.moc"
