// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue.h"

#include "expected_figures.h"
#include "utf8.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// What a Readme says of one figure: its name in the game, its lines of dots written as 1 or 2,
// and its traditional name.
struct ReadmeFigure {
    std::string name, key, traditionalName;
};
using ReadmeFigures = std::map<std::string, ReadmeFigure>; // by key

std::string contentsOf(const char *path)
{
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file) << path;
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<std::string> linesOf(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.ends_with('\r'))
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::string trimmed(const std::string &text)
{
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

// Splits where `gap` or more blanks stand in a row.
std::vector<std::string> splitAtGaps(const std::string &line, std::size_t gap)
{
    std::vector<std::string> parts;
    std::string part, blanks;
    for (const char c : line) {
        if (c == ' ') {
            blanks += c;
            continue;
        }
        if (blanks.size() >= gap && !part.empty()) {
            parts.push_back(part);
            part.clear();
        } else if (!part.empty()) {
            part += blanks;
        }
        blanks.clear();
        part += c;
    }
    if (!part.empty())
        parts.push_back(part);
    return parts;
}

std::string keyOfDots(std::size_t dots)
{
    return std::string(1, static_cast<char>('0' + dots));
}

// The front page's Markdown table: name | `key` | drawing, a line per <br> | traditional name.
ReadmeFigures figuresInFrontPage()
{
    ReadmeFigures figures;
    for (const std::string &line : linesOf(contentsOf(VADELUME_README))) {
        if (!line.starts_with("| "))
            continue;
        std::vector<std::string> cells;
        std::stringstream in(line.substr(1));
        for (std::string cell; std::getline(in, cell, '|');)
            cells.push_back(trimmed(cell));
        if (cells.size() != 4 || cells[1].size() != 6 || cells[1].front() != '`')
            continue;
        std::string drawn;
        std::string rest = cells[2] + "<br>";
        for (std::size_t at; (at = rest.find("<br>")) != std::string::npos; rest.erase(0, at + 4)) {
            std::size_t dots = 0;
            for (auto i = rest.find("●"); i < at; i = rest.find("●", i + 1))
                ++dots;
            drawn += keyOfDots(dots);
        }
        figures[cells[1].substr(1, 4)] = {cells[0], drawn, cells[3]};
    }
    return figures;
}

bool isDrawingLine(const std::string &line)
{
    return line.find('*') != std::string::npos && line.find_first_not_of(" *") == std::string::npos;
}

// The player's plain-text grid: rows of figures side by side, each a line of names, four lines of
// dots ("*" or "* *"), and a line of traditional names, with blank lines between them.
ReadmeFigures figuresInPlainText(const std::string &text)
{
    const auto lines = linesOf(text);
    ReadmeFigures figures;
    for (std::size_t at = 0; at + 4 <= lines.size(); ++at) {
        if (!isDrawingLine(lines[at]) || (at > 0 && isDrawingLine(lines[at - 1])))
            continue;
        std::size_t above = at, below = at + 4;
        while (above > 0 && trimmed(lines[above - 1]).empty())
            --above;
        while (below < lines.size() && trimmed(lines[below]).empty())
            ++below;
        if (above == 0 || below == lines.size())
            continue;
        const auto names = splitAtGaps(lines[above - 1], 2);
        const auto traditionalNames = splitAtGaps(lines[below], 2);
        std::vector<std::string> keys(names.size());
        for (std::size_t row = at; row < at + 4; ++row) {
            const auto dots = splitAtGaps(lines[row], 3); // "* *" is one figure's line
            EXPECT_EQ(dots.size(), names.size()) << lines[row];
            for (std::size_t i = 0; i < dots.size() && i < keys.size(); ++i)
                keys[i] += keyOfDots(std::string(dots[i]).find(' ') == std::string::npos ? 1 : 2);
        }
        EXPECT_EQ(traditionalNames.size(), names.size()) << lines[below];
        for (std::size_t i = 0; i < names.size() && i < traditionalNames.size(); ++i)
            figures[keys[i]] = {names[i], keys[i], traditionalNames[i]};
    }
    return figures;
}

void expectEveryFigureAsTheGameNamesIt(const ReadmeFigures &figures)
{
    ASSERT_EQ(figures.size(), oracle::kFigureCount);
    for (const auto &expected : kExpectedFigures) {
        const auto found = figures.find(std::string(expected.key));
        ASSERT_NE(found, figures.end()) << expected.key;
        EXPECT_EQ(found->second.key, expected.key) << "the drawing of " << found->second.name;
        EXPECT_EQ("Figura: " + found->second.name, expected.caption) << expected.key;
        EXPECT_EQ(found->second.traditionalName, expected.traditionalName) << expected.key;
    }
    for (const auto &entry : oracle::kFigureCatalogue)
        EXPECT_EQ("Figura: " + figures.at(std::string(entry.key)).name, entry.caption);
}

// Notepad and a terminal show the text as it is: no markup, no tabs, no line wider than a
// terminal's 80 columns.
void expectPlainText(const std::string &text, const char *path)
{
    for (const char *markup : {"**", "`", "<br>", "&nbsp;", "|", "#", "\t", "●"})
        EXPECT_EQ(text.find(markup), std::string::npos) << path << ": " << markup;
    for (const std::string &line : linesOf(text))
        EXPECT_LE(codePoints(line), 78U) << path << ": " << line;
}

TEST(Readme, FrontPageDrawsEveryFigureAsTheGameNamesIt)
{
    expectEveryFigureAsTheGameNamesIt(figuresInFrontPage());
}

TEST(Readme, PlayersReadmeDrawsEveryFigureAsTheGameNamesIt)
{
    expectEveryFigureAsTheGameNamesIt(figuresInPlainText(contentsOf(VADELUME_PLAYERS_README)));
}

// The sources as the player reads them, with the version written in.
std::string withVersion(std::string text)
{
    const std::string placeholder = "@PROJECT_VERSION@";
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder))
        text.replace(at, placeholder.size(), VADELUME_VERSION);
    return text;
}

TEST(Readme, PlayersReadmeIsPlainText)
{
    for (const char *path :
         {VADELUME_PLAYERS_README, VADELUME_PLAYERS_README_WINDOWS, VADELUME_PLAYERS_README_LINUX,
          VADELUME_PLAYERS_README_WEB})
        expectPlainText(withVersion(contentsOf(path)), path);
}

#ifdef VADELUME_PLAYERS_README_BUILT
// The copy that is installed: its platform's part filled in, with its platform's line endings;
// on Windows marked as UTF-8, which Notepad otherwise takes for the ANSI code page.
TEST(Readme, InstalledCopyIsWholeWithItsPlatformsLineEndings)
{
    const std::string text = contentsOf(VADELUME_PLAYERS_README_BUILT);
    const bool forWindows = VADELUME_PLAYERS_README_FOR_WINDOWS;
    EXPECT_EQ(text.starts_with("\xEF\xBB\xBF"), forWindows);
    EXPECT_EQ(text.find('@'), std::string::npos); // every placeholder filled in
    EXPECT_NE(text.find("6. INSTALAR E DESINSTALAR"), std::string::npos);
    std::size_t lineFeeds = 0, pairs = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n') {
            ++lineFeeds;
            pairs += i > 0 && text[i - 1] == '\r';
        }
    EXPECT_GT(lineFeeds, 0U);
    EXPECT_EQ(pairs, forWindows ? lineFeeds : 0U);
    expectEveryFigureAsTheGameNamesIt(figuresInPlainText(text));
}
#endif

} // namespace
