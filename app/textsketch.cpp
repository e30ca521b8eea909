// SPDX-License-Identifier: GPL-3.0-or-later
#include "textsketch.h"

#include <QRawFont>

#include <algorithm>
#include <cmath>

namespace textfit {
namespace {

// A carriage return shows as a blank; a line feed ends the paragraph.
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\r';
}

// A word may break after a hyphen only between two letters: "bem-vindo" can split after "bem-",
// while "-5" and "a--b" stay whole.
bool breaksAfterHyphen(QStringView text, qsizetype at)
{
    return text[at] == u'-' && at > 0 && text[at - 1].isLetter() && at + 1 < text.size() &&
           text[at + 1].isLetter();
}

} // namespace

qreal heightOfLines(const QRawFont &font, int lines)
{
    // Starting at minus the leading cancels the first line's leading. Later line tops are rounded
    // up to a whole pixel: with no leading and ascent plus descent of 13.7, two lines take 14 +
    // 13.7 = 27.7.
    qreal height = -font.leading();
    for (int line = 0; line < lines; ++line)
        height = std::ceil(height + font.leading()) + font.ascent() + font.descent();
    return height;
}

// Splits the texts without needing a font, into flat lists that run on across the texts. Only end
// indexes are kept; a start is the end before it. "ab cd\r\n\r\nef" gives three words, paragraph
// ends 2, 2, 3 and text end 3.
Sketch::Sketch(const QList<QStringView> &texts)
    : m_texts(texts)
{
    qsizetype characters = 0;
    for (QStringView text : texts)
        characters += text.size();
    m_letters.reserve(std::size_t(characters));
    m_words.reserve(std::size_t(characters / 4));
    m_textEnds.reserve(std::size_t(texts.size()));
    // The loop below never passes a blank to letterOf(), yet judged() finds the space's advance
    // through m_latin1, so the space must be entered here.
    letterOf(u' ');
    for (QStringView text : texts) {
        bool inWord = false;
        int blanks = 0;
        for (qsizetype at = 0; at < text.size(); ++at) {
            const QChar c = text[at];
            if (isBlank(c)) {
                inWord = false;
                ++blanks;
            } else if (c == u'\n') {
                inWord = false;
                blanks = 0;
                // An empty paragraph repeats the end before it; wrapped() still counts one line
                // for it.
                m_paragraphEnds.push_back(qint32(m_words.size()));
            } else {
                if (!inWord) {
                    m_words.push_back({0, blanks});
                    inWord = true;
                    blanks = 0;
                }
                m_letters.push_back(letterOf(c));
                m_words.back().endLetter = qint32(m_letters.size());
                // What follows the hyphen becomes a word with no blanks before it, so it can move
                // to the next line alone.
                if (breaksAfterHyphen(text, at))
                    inWord = false;
            }
        }
        m_paragraphEnds.push_back(qint32(m_words.size()));
        m_textEnds.push_back(qint32(m_paragraphEnds.size()));
    }
}

// Gives the character's index in m_alphabet, appending it at first sight. m_latin1 holds the index
// plus one, so that 0 can mean not seen yet; characters beyond that table are searched for in the
// alphabet.
qint16 Sketch::letterOf(QChar c)
{
    const char16_t code = c.unicode();
    if (code < m_latin1.size() && m_latin1[code] > 0)
        return qint16(m_latin1[code] - 1);
    if (code >= m_latin1.size()) {
        const qsizetype found = m_alphabet.indexOf(c);
        if (found >= 0)
            return qint16(found);
    }
    m_alphabet.append(c);
    const auto letter = qint16(m_alphabet.size() - 1);
    if (code < m_latin1.size())
        m_latin1[code] = qint16(letter + 1);
    return letter;
}

// Wrapped as QTextLayout wraps: a word goes on the line if the line, the blanks before the word,
// the word and the ink its last letter puts past its advance fit; the blanks at a break hang past
// the line's end.
Sketch::Wrapped Sketch::wrapped(qsizetype text, const Sized &sized, qreal width) const
{
    Wrapped result;
    qsizetype word = 0;
    qsizetype paragraph = text > 0 ? m_textEnds[std::size_t(text - 1)] : 0;
    if (paragraph > 0)
        word = m_paragraphEnds[std::size_t(paragraph - 1)];
    for (; paragraph < m_textEnds[std::size_t(text)]; ++paragraph) {
        const qsizetype first = word;
        const qsizetype end = m_paragraphEnds[std::size_t(paragraph)];
        ++result.lines;
        qreal line = 0;
        qreal overhang = 0;
        for (; word < end; ++word) {
            const auto w = std::size_t(word);
            const qreal next = m_words[w].blanksBefore * sized.blank + sized.widths[w];
            // A paragraph's first word is placed however wide it is, and then shows in widest.
            // With width 100, a blank of 5, no overhang and words of 60 and 50, 60 + 5 + 50 is too
            // much: the second word opens a line at 50, without its blank.
            if (word > first && line + next + sized.overhangs[w] > width) {
                result.widest = std::max(result.widest, line + overhang);
                ++result.lines;
                line = sized.widths[w];
            } else {
                line += next;
            }
            overhang = sized.overhangs[w];
        }
        result.widest = std::max(result.widest, line + overhang);
    }
    return result;
}

// Measures each distinct character once for this font, then builds the word widths from those
// advances, so no text is laid out.
QList<Sketch::Judgement> Sketch::judged(const QRawFont &font, QSize box) const
{
    const QList<quint32> glyphs = font.glyphIndexesForString(m_alphabet);
    // A letter outside the Basic Multilingual Plane takes two characters but one glyph: such
    // texts are left to the layout.
    if (glyphs.size() != m_alphabet.size())
        return QList<Judgement>(m_texts.size());
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
    // How far each letter's ink reaches past its advance, as QTextLayout counts it at a line's end.
    std::vector<qreal> overhangs(std::size_t(glyphs.size()));
    for (qsizetype l = 0; l < glyphs.size(); ++l)
        overhangs[std::size_t(l)] =
            std::max<qreal>(0, font.boundingRect(glyphs[l]).right() - advances[l].x());

    Sized sized;
    sized.widths.resize(m_words.size());
    sized.overhangs.resize(m_words.size());
    // Runs on from word to word, since their letters lie back to back in m_letters.
    qint32 letter = 0;
    for (std::size_t w = 0; w < m_words.size(); ++w) {
        qreal width = 0;
        for (; letter < m_words[w].endLetter; ++letter)
            width += advances[m_letters[std::size_t(letter)]].x();
        sized.widths[w] = width;
        // A word is created together with its first letter, so letter - 1 is its own last letter,
        // never the previous word's.
        sized.overhangs[w] = overhangs[std::size_t(m_letters[std::size_t(letter - 1)])];
    }
    sized.blank = advances[m_latin1[u' '] - 1].x();

    // Summed advances can differ slightly from a real layout, so each text is wrapped at two
    // widths: with margins of 1 %, a box of 200 is tried at 198 and 202. A text that passes only
    // the wider one keeps the verdict Judgement starts with.
    const qreal narrower = box.width() * (1 - kNarrowerThanLaidOut);
    const qreal wider = box.width() * (1 + kWiderThanLaidOut);
    QList<Judgement> result;
    result.reserve(m_texts.size());
    for (qsizetype text = 0; text < m_texts.size(); ++text) {
        const Wrapped most = wrapped(text, sized, narrower);
        const Wrapped fewest = wrapped(text, sized, wider);
        const qreal fewestHeight = heightOfLines(font, fewest.lines);
        Judgement judgement;
        judgement.lines = fewest.lines;
        judgement.extent = QSize(int(std::ceil(fewest.widest)), int(std::ceil(fewestHeight)));
        // The width test catches a single word wider than the line, which wrapping cannot shorten.
        if (heightOfLines(font, most.lines) <= box.height() && most.widest <= narrower)
            judgement.verdict = Verdict::Fits;
        else if (fewestHeight > box.height() || fewest.widest > wider)
            judgement.verdict = Verdict::Overflows;
        result.append(judgement);
    }
    return result;
}

} // namespace textfit
