#include "frmMain.h"
#include "identity.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QString::fromUtf8(identity::kName));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(identity::kVersionText));
    QGuiApplication::setApplicationDisplayName(QString::fromUtf8(identity::kName));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(identity::kAppId));

    frmMain form;
    form.show();
    return app.exec();
}
