// SPDX-License-Identifier: GPL-3.0-or-later
// Writes every text the game can show, from the very constants it compiles, as JSON for the checks
// that read the window from outside (OCR, the Readmes), so that none of them parses C++.
//   vadelume_texts_json OUT.json
#include "answer.h"
#include "catalogue.h"
#include "texts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTextStream>

#include <string_view>

namespace {

struct NamedText {
    const char *name;
    QStringView text;
};

// By the names the checks ask for. A text added to texts.h goes here too; a check that asks for
// a name missing here fails, saying which.
const NamedText kNamedTexts[] = {
    {"kWindowCaption", texts::kWindowCaption},
    {"kTitleAtStart", texts::kTitleAtStart},
    {"kTitleAnswer", texts::kTitleAnswer},
    {"kTextPlaceholder", texts::kTextPlaceholder},
    {"kCaptionStart", texts::kCaptionStart},
    {"kCaptionRegister", texts::kCaptionRegister},
    {"kCaptionNextPage", texts::kCaptionNextPage},
    {"kCaptionExit", texts::kCaptionExit},
    {"kWelcome", texts::kWelcome},
    {"kPrompt", texts::kPrompt},
    {"kWindowDescription", texts::kWindowDescription},
    {"kLogoName", texts::kLogoName},
    {"kLogoDescription", texts::kLogoDescription},
    {"kCloseBoxName", texts::kCloseBoxName},
    {"kNoGraphicalSession", texts::kNoGraphicalSession},
    {"kGraphicsLibraryFailed", texts::kGraphicsLibraryFailed},
};

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QJsonDocument allTexts()
{
    QJsonObject named;
    for (const NamedText &entry : kNamedTexts)
        named.insert(QLatin1String(entry.name), entry.text.toString());
    QJsonArray pages;
    for (QStringView page : texts::kIntroPages)
        pages.append(page.toString());
    QJsonArray figures;
    for (const oracle::FigureEntry &entry : oracle::kFigureCatalogue)
        figures.append(QJsonObject{
            {QStringLiteral("key"), fromUtf8(entry.key)},
            {QStringLiteral("caption"), fromUtf8(entry.caption)},
            {QStringLiteral("reading"), fromUtf8(entry.reading)},
            {QStringLiteral("answer"), fromUtf8(oracle::ComposeAnswer(entry.key, entry.key))},
        });
    return QJsonDocument(QJsonObject{
        {QStringLiteral("texts"), named},
        {QStringLiteral("introPages"), pages},
        {QStringLiteral("figures"), figures},
        {QStringLiteral("notFound"), fromUtf8(oracle::kNotFoundMessage)},
    });
}

} // namespace

int main(int argc, char *argv[])
{
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: vadelume_texts_json OUT.json\n";
        return 2;
    }
    // Whole or not at all: a check may be reading the last copy while a build writes the next.
    QSaveFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly) ||
        out.write(allTexts().toJson(QJsonDocument::Indented)) < 0 || !out.commit()) {
        err << "vadelume_texts_json: cannot write " << out.fileName() << ": " << out.errorString()
            << "\n";
        return 1;
    }
    return 0;
}
