// SPDX-License-Identifier: GPL-3.0-or-later
#include "oracle/catalogue.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct ReadmeFigure {
    std::string name, key, drawing;
};

std::vector<std::string> cellsOf(const std::string &row)
{
    std::vector<std::string> cells;
    std::stringstream in(row.substr(1));
    for (std::string cell; std::getline(in, cell, '|');) {
        const auto first = cell.find_first_not_of(' ');
        const auto last = cell.find_last_not_of(' ');
        cells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
    }
    return cells;
}

// The rows of the Readme's figure table: name, `key`, the drawing line by line, traditional name.
std::map<std::string, ReadmeFigure> figuresInReadme()
{
    std::ifstream readme(VADELUME_README);
    std::map<std::string, ReadmeFigure> figures;
    for (std::string line; std::getline(readme, line);) {
        if (!line.starts_with("| "))
            continue;
        const auto cells = cellsOf(line);
        if (cells.size() != 4 || cells[1].size() != 6 || cells[1].front() != '`')
            continue;
        const std::string key = cells[1].substr(1, 4);
        figures[key] = {cells[0], key, cells[2]};
    }
    return figures;
}

// Each line of the drawing is one dot or two; the figure's key writes them as 1 or 2.
std::string keyOfDrawing(const std::string &drawing)
{
    std::string key;
    std::string rest = drawing + "<br>";
    for (std::size_t at; (at = rest.find("<br>")) != std::string::npos; rest.erase(0, at + 4)) {
        const std::string line = rest.substr(0, at);
        std::size_t dots = 0;
        for (std::size_t i = line.find("●"); i != std::string::npos; i = line.find("●", i + 1))
            ++dots;
        key += static_cast<char>('0' + dots);
    }
    return key;
}

TEST(Readme, DrawsEveryFigureAsTheGameNamesIt)
{
    const auto figures = figuresInReadme();
    ASSERT_EQ(figures.size(), oracle::kFigureCount);
    for (const auto &entry : oracle::kFigureCatalogue) {
        const auto found = figures.find(std::string(entry.key));
        ASSERT_NE(found, figures.end()) << entry.key;
        EXPECT_EQ("Figura: " + found->second.name, entry.caption);
        EXPECT_EQ(keyOfDrawing(found->second.drawing), entry.key);
    }
}

} // namespace
