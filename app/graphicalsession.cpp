// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphicalsession.h"

#include "texts.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
bool holding = false;
std::vector<HeldMessage> held;

void holdOrGiveUp(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        std::fputs(texts::kNoGraphicalSession.toString().toLocal8Bit().append('\n').constData(),
                   stderr);
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    held.push_back({type, context.category ? context.category : "", text});
}

} // namespace

GraphicalSessionCheck::GraphicalSessionCheck()
{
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
        previousHandler(message.type,
                        QMessageLogContext(nullptr, 0, nullptr, message.category.c_str()),
                        message.text);
    held.clear();
}
