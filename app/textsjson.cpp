// SPDX-License-Identifier: GPL-3.0-or-later
// Writes every text the game can show and the window's layout, from the very constants it
// compiles, as JSON for the checks, the page and the benchmarks that read the window from
// outside (OCR, the Readmes, the accessibility tree), so that none of them parses C++ or keeps a
// copy of its own.
//   vadelume_texts_json OUT.json
#include "answer.h"
#include "catalogue.h"
#include "game.h"
#include "layout.h"
#include "qtext.h"
#include "texts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTextStream>

#include <string_view>

namespace {

namespace texts = game::texts;
namespace layout = game::layout;

struct NamedText {
    const char *name;
    std::string_view text;
};

struct NamedPlace {
    const char *name;
    layout::Place place;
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

// In twips, by the names of the window's parts.
const NamedPlace kNamedPlaces[] = {
    {"frmMain", layout::kClientArea}, {"labTítulo", layout::kTitlePlace},
    {"labTexto", layout::kTextPlace}, {"cmdRegistrar", layout::kRegistrarPlace},
    {"cmdSys", layout::kSysPlace},    {"ImageLogo", layout::kLogoPlace},
};

// What the window fits its fonts to, as the model lists it.
QJsonArray list(const auto &texts)
{
    QJsonArray array;
    for (std::string_view text : texts)
        array.append(qtext(text));
    return array;
}

QJsonObject layoutOfWindow()
{
    QJsonObject places;
    for (const NamedPlace &entry : kNamedPlaces)
        places.insert(QString::fromUtf8(entry.name),
                      QJsonObject{{QStringLiteral("left"), entry.place.left},
                                  {QStringLiteral("top"), entry.place.top},
                                  {QStringLiteral("width"), entry.place.width},
                                  {QStringLiteral("height"), entry.place.height}});
    return {{QStringLiteral("twipsPerInch"), layout::kTwipsPerInch},
            {QStringLiteral("tickMilliseconds"), layout::kTickMilliseconds},
            {QStringLiteral("places"), places}};
}

QJsonDocument allTexts()
{
    QJsonObject named;
    for (const NamedText &entry : kNamedTexts)
        named.insert(QLatin1String(entry.name), qtext(entry.text));
    QJsonArray pages;
    for (std::string_view page : texts::kIntroPages)
        pages.append(qtext(page));
    QJsonArray figures;
    for (const oracle::FigureEntry &entry : oracle::kFigureCatalogue)
        figures.append(QJsonObject{
            {QStringLiteral("key"), qtext(entry.key)},
            {QStringLiteral("caption"), qtext(entry.caption)},
            {QStringLiteral("reading"), qtext(entry.reading)},
            {QStringLiteral("answer"), qtext(oracle::ComposeAnswer(entry.key, entry.key))},
        });
    return QJsonDocument(QJsonObject{
        {QStringLiteral("texts"), named},
        {QStringLiteral("introPages"), pages},
        {QStringLiteral("figures"), figures},
        {QStringLiteral("notFound"), qtext(oracle::kNotFoundMessage)},
        {QStringLiteral("layout"), layoutOfWindow()},
        {QStringLiteral("everyText"), list(game::everyText())},
        {QStringLiteral("everyTitle"), list(game::everyTitle())},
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
