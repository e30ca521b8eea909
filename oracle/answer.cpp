// SPDX-License-Identifier: GPL-3.0-or-later
#include "answer.h"

#include "catalogue.h"

namespace oracle {

// Builds the text of an answer by searching kFigureCatalogue from the front and joining the
// caption and reading of the first entry whose key matches. The two arguments are forms of one
// key, as ComputeFigureKey returns them: figureKey is trimmed and used for the comparison, rawKey
// keeps its leading blank and is used only in the not-found message. The result is a string of its
// own, independent of the views passed in.
std::string ComposeAnswer(std::string_view figureKey, std::string_view rawKey)
{
    for (const FigureEntry &entry : kFigureCatalogue) {
        // The comparison is exact, so a key with its leading blank, such as " 2222", matches no
        // entry.
        if (entry.key == figureKey) {
            std::string answer{entry.caption};
            answer += kParagraphBreak;
            answer += entry.reading;
            return answer;
        }
    }
    // The message ends in a colon without a blank; the blank that opens rawKey separates the two.
    // With " 2222" the text ends in "encontrada: 2222."
    std::string notFound{kNotFoundMessage};
    notFound += rawKey;
    notFound += '.';
    return notFound;
}

} // namespace oracle
