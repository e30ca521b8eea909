// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphicalsession.h"

#include "platform.h"
#include "qtext.h"
#include "texts.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Qt prints a message's category unless it has none, which differs from an empty one.
struct HeldMessage {
    QtMsgType type;
    bool hasCategory;
    std::string category;
    QString text;

    QMessageLogContext context() const
    {
        return QMessageLogContext(nullptr, 0, nullptr, hasCategory ? category.c_str() : nullptr);
    }
};

QtMessageHandler previousHandler = nullptr;
bool holding = false;
std::vector<HeldMessage> held;
QByteArray platformArgument; // -platform's, which Qt takes over QT_QPA_PLATFORM

bool isDisplayServersPlatform(const QByteArray &name)
{
    return name == "xcb" || name.startsWith("wayland");
}

// Qt has given up. It did so for want of a display when every platform asked for talks to a
// display server and none of those servers answers; a platform Qt does not know, or a display
// that answers, leaves the library itself at fault. Qt's wording is never read: it changes from
// version to version, and it is printed whole anyway.
bool lacksDisplay()
{
    QByteArrayList platforms;
    const QByteArray asked =
        platformArgument.isEmpty() ? qgetenv("QT_QPA_PLATFORM") : platformArgument;
    for (const QByteArray &entry : asked.split(';'))
        if (!entry.isEmpty())
            platforms.append(entry.split(':').front()); // options follow the name
    if (platforms.isEmpty())
        platforms = platform::defaultDisplayPlatforms();
    return !platforms.isEmpty() &&
           std::all_of(platforms.cbegin(), platforms.cend(), isDisplayServersPlatform) &&
           std::none_of(platforms.cbegin(), platforms.cend(), platform::displayServerAnswers);
}

void writeLine(const QString &line)
{
    std::fputs(line.toLocal8Bit().append('\n').constData(), stderr);
}

void holdOrGiveUp(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtFatalMsg) {
        held.push_back(
            {type, context.category != nullptr, context.category ? context.category : "", text});
        return;
    }
    const bool noDisplay = lacksDisplay();
    writeLine(
        qtext(noDisplay ? game::texts::kNoGraphicalSession : game::texts::kGraphicsLibraryFailed));
    for (const HeldMessage &message : held)
        writeLine(qFormatLogMessage(message.type, message.context(), message.text));
    // Without a display, the messages above hold Qt's reason; its last word blames its plugins
    // and advises reinstalling the game, which would not help.
    if (!noDisplay)
        writeLine(qFormatLogMessage(type, context, text));
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

} // namespace

GraphicalSessionCheck::GraphicalSessionCheck(int argc, char **argv)
{
    for (int i = 1; i + 1 < argc; ++i) {
        const QByteArray option(argv[i]);
        if (option == "-platform" || option == "--platform")
            platformArgument = argv[i + 1];
    }
    previousHandler = qInstallMessageHandler(holdOrGiveUp);
    holding = true;
}

GraphicalSessionCheck::~GraphicalSessionCheck()
{
    passed();
}

void GraphicalSessionCheck::passed()
{
    if (!holding)
        return;
    holding = false;
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage &message : held)
        previousHandler(message.type, message.context(), message.text);
    held.clear();
}
