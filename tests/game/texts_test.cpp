// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the design fixes, against the reference copy kept beside this test: one word
// changed in the code, in a page or in a reading, fails here.
#include "answer.h"
#include "catalogue.h"
#include "texts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

namespace {

// The reference copy's sections by name, their line breaks made CR LF.
std::map<std::string, std::string> referenceTexts()
{
    std::ifstream file(VADELUME_REFERENCE_TEXTS, std::ios::binary);
    if (!file)
        ADD_FAILURE() << "cannot read " << VADELUME_REFERENCE_TEXTS;
    std::map<std::string, std::string> sections;
    std::string line, name;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back(); // a checkout that turned the copy's line breaks into CR LF
        if (name.empty() && (line.empty() || line.front() == '#'))
            continue;
        if (line.size() > 2 && line.front() == '[' && line.back() == ']') {
            name = line.substr(1, line.size() - 2);
            if (sections.count(name))
                ADD_FAILURE() << "the section [" << name << "] is there twice";
            sections[name];
            continue;
        }
        std::string &text = sections[name];
        if (!text.empty() || !line.empty())
            text += text.empty() ? line : "\r\n" + line;
    }
    return sections;
}

const std::map<std::string, std::string> &reference()
{
    static const std::map<std::string, std::string> texts = referenceTexts();
    return texts;
}

std::string referenceOf(const std::string &name)
{
    const auto found = reference().find(name);
    if (found == reference().end()) {
        ADD_FAILURE() << "the reference copy has no section [" << name << "]";
        return {};
    }
    return found->second;
}

TEST(Texts, WindowTextsAreTheReferenceCopy)
{
    namespace texts = game::texts;
    const std::pair<std::string, std::string_view> named[] = {
        {"kTitleAtStart", texts::kTitleAtStart},
        {"kTitleAnswer", texts::kTitleAnswer},
        {"kCaptionStart", texts::kCaptionStart},
        {"kCaptionRegister", texts::kCaptionRegister},
        {"kCaptionNextPage", texts::kCaptionNextPage},
        {"kCaptionExit", texts::kCaptionExit},
        {"kWelcome", texts::kWelcome},
        {"kPrompt", texts::kPrompt},
        {"page 1", texts::kIntroPages[0]},
        {"page 2", texts::kIntroPages[1]},
        {"page 3", texts::kIntroPages[2]},
        {"notFound", oracle::kNotFoundMessage},
    };
    ASSERT_EQ(std::size(texts::kIntroPages), 3u);
    for (const auto &[name, text] : named)
        EXPECT_EQ(text, referenceOf(name)) << "[" << name << "]";
}

TEST(Texts, EveryFigureIsTheReferenceCopy)
{
    for (const oracle::FigureEntry &entry : oracle::kFigureCatalogue) {
        const std::string figure = "figure " + std::string(entry.key);
        EXPECT_EQ(entry.caption, referenceOf(figure + " caption")) << figure;
        EXPECT_EQ(entry.reading, referenceOf(figure + " reading")) << figure;
    }
}

// A section the code no longer has would go unchecked, silently.
TEST(Texts, ReferenceCopyHoldsNothingElse)
{
    EXPECT_EQ(reference().size(), 12 + 2 * oracle::kFigureCount);
}

} // namespace
