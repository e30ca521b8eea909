// SPDX-License-Identifier: GPL-3.0-or-later
#include "caption.h"
#include "texts.h"

#include <gtest/gtest.h>

#include <cctype>

namespace {

// Each row gives a marked caption to game::plainCaption and game::accessKey, which must agree on
// which ampersands are marks. The captions the window uses come first, then the edge cases.
struct CaptionCase {
    const char *name;
    std::string_view caption;
    std::string_view plain;
    // Lower case whatever the caption has, and 0 where no key is offered.
    char key;
};

class Caption : public testing::TestWithParam<CaptionCase>
{};

TEST_P(Caption, ReadsWithoutItsMarksAndKeepsItsKey)
{
    EXPECT_EQ(game::plainCaption(GetParam().caption), GetParam().plain);
    EXPECT_EQ(game::accessKey(GetParam().caption), GetParam().key);
}

INSTANTIATE_TEST_SUITE_P(
    Captions, Caption,
    testing::Values(CaptionCase{"start", game::texts::kCaptionStart, "Começar", 'c'},
                    CaptionCase{"register", game::texts::kCaptionRegister, "Registrar", 'r'},
                    CaptionCase{"exit", game::texts::kCaptionExit, "Sair", 's'},
                    // Alt+S must reach nothing while the button pages.
                    CaptionCase{"next page has no key", game::texts::kCaptionNextPage, "Avançar >",
                                0},
                    CaptionCase{"doubled ampersand is a real one", "A&&B &Cd", "A&B Cd", 'c'},
                    CaptionCase{"trailing ampersand stays", "Fim&", "Fim&", 0},
                    CaptionCase{"accented letter is no key", "&Ébano", "Ébano", 0},
                    CaptionCase{"empty", "", "", 0}),
    [](const testing::TestParamInfo<CaptionCase> &row) {
        // GoogleTest takes only letters, digits and underscores here, so "next page has no key"
        // becomes next_page_has_no_key. Names must still differ after that. The cast is needed
        // because isalnum is undefined for negative char values.
        std::string name = row.param.name;
        for (char &c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

} // namespace
